// What the XML DOM's source files share (private to the platform layer): the
// casts between the DOM's opaque handles and libxml2's types, and the steps
// one part of the DOM takes for another.
#pragma once

#include "platform/XmlDom.h"

#include <libxml/tree.h>

#include <string>
#include <string_view>

namespace pellacor::xmldom_detail {

class TreeBuilder;

inline xmlNodePtr N(void* p) { return static_cast<xmlNodePtr>(p); }
inline xmlDocPtr D(void* p) { return static_cast<xmlDocPtr>(p); }
inline const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
inline CString FromXml(const xmlChar* s) { return s ? CString::FromUtf8(reinterpret_cast<const char*>(s)) : CString(); }

// Links child as parent's last child, without merging adjacent text.
void Link(xmlNodePtr parent, xmlNodePtr child);

// An empty document owned by owner.
xmlDocPtr NewDocument(XmlDocument* owner);

// The whole file; false with error filled in when it cannot be read.
bool ReadDocumentFile(const CString& path, std::string& bytes, XmlParseError& error);

// Parses bytes into libxml2's DOM or, with a builder, into a read-only tree;
// null with error filled in when the bytes are no well-formed document.
xmlDocPtr ParseBytes(std::string_view bytes, const CString& url, TreeBuilder* builder, XmlParseError& error);

} // namespace pellacor::xmldom_detail
