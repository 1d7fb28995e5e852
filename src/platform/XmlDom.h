// A small document object model over libxml2: what the project model needs of
// an XML DOM (elements, text, CDATA, processing instructions, typed child
// enumeration, save and load with a parse-error record).
//
// Loading never touches the network, never loads a DTD and never expands
// external entities. Whitespace-only text nodes are dropped after a load, so an
// indented file reads as if it were unindented. Files are saved with the
// declaration version 1.0 / ISO-8859-1; characters Latin-1 cannot hold become
// character references.
#pragma once

#include "platform/CString.h"

#include <memory>
#include <string_view>
#include <vector>

enum XmlNodeType {
    XmlNodeType_Element = 1,
    XmlNodeType_Attribute = 2,
    XmlNodeType_Text = 3,
    XmlNodeType_CData = 4,
    XmlNodeType_ProcessingInstruction = 7,
    XmlNodeType_Comment = 8,
    XmlNodeType_Document = 9,
    XmlNodeType_Other = 0,
};

// The seven fields of a failed load, as the project model reports them.
struct XmlParseError {
    long errorCode = 0;
    long filePos = 0;
    long line = 0;
    long linePos = 0;
    CString reason;
    CString srcText;
    CString url;
};

class XmlDocument;

// Non-owning handle of a node; valid while its document lives. A default
// handle is null (tests false).
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(void* raw) : node_(raw) {}

    explicit operator bool() const { return node_ != nullptr; }
    bool IsNull() const { return node_ == nullptr; }

    int NodeType() const;
    // Element name; "#text", "#cdata-section", "#comment" for those nodes; the
    // target of a processing instruction.
    CString NodeName() const;
    // Text content: for an element the concatenated text of its descendants,
    // for text, CDATA, comment and processing-instruction nodes their data.
    CString Text() const;
    // The typed value; elements carry no data type here, so it is Text().
    CString TypedValue() const { return Text(); }
    // Replaces an element's content by one text node (markup is escaped on save).
    void SetText(const CString& text);

    std::vector<XmlNode> ChildNodes() const;
    XmlNode FirstChild() const;
    XmlNode NextSibling() const;
    XmlNode Parent() const;
    // Appends child (created by the same document) as the last child; returns it.
    XmlNode AppendChild(XmlNode child);

    void SetAttribute(const CString& name, const CString& value);
    bool HasAttribute(const CString& name) const;
    CString GetAttribute(const CString& name) const;

    void* raw() const { return node_; }
    friend bool operator==(const XmlNode& a, const XmlNode& b) { return a.node_ == b.node_; }

private:
    void* node_ = nullptr;
};

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    XmlNode CreateElement(const CString& name);
    XmlNode CreateTextNode(const CString& text);
    XmlNode CreateCDATASection(const CString& text);
    XmlNode CreateProcessingInstruction(const CString& target, const CString& data);

    // Appends a node at document level (the first element becomes the root).
    XmlNode AppendChild(XmlNode child);
    XmlNode DocumentElement() const;
    std::vector<XmlNode> ChildNodes() const;

    // Serialises the document (ISO-8859-1, no added white space) to the
    // Windows-style or native path; writes a temporary file beside the target
    // and renames it over the target, so a failed save keeps the old file.
    bool Save(const CString& path) const;
    // Serialised bytes as Save would write them.
    std::string SaveToString() const;

    // Replaces the document by the file's content; on failure ParseError()
    // holds the first error found and the document is empty.
    bool Load(const CString& path);
    bool LoadFromMemory(std::string_view bytes, const CString& url);
    const XmlParseError& ParseError() const { return error_; }

private:
    void* doc_ = nullptr;
    XmlParseError error_;
};
