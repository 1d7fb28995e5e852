// What the XML DOM's source files share (private to the platform layer): the
// casts between the DOM's opaque handles and libxml2's types, and the steps
// one part of the DOM takes for another.
#pragma once

#include "platform/XmlDom.h"

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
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

// The bytes of a document, from memory or read from a file a chunk at a time
// as the parser asks for more: a file that cannot be a document is refused
// after its first chunk, however large it is. What was read stays, for the
// report of a parse error.
class DocumentInput {
public:
    explicit DocumentInput(std::string_view bytes) : memory_(bytes), atEnd_(true) {}
    // Takes fd (closed with the input), to be read from its start; nothing
    // is read before ReadMore.
    explicit DocumentInput(int fd) : fd_(fd) {}
    // The size the file had when it was opened.
    void SetExpectedSize(std::uintmax_t size) { size_ = size; }
    ~DocumentInput();
    DocumentInput(const DocumentInput&) = delete;
    DocumentInput& operator=(const DocumentInput&) = delete;

    // The bytes read so far.
    std::string_view Known() const { return fd_ < 0 ? memory_ : std::string_view(read_); }
    // Reads the next chunk: false at the end of the file or when the read
    // failed (Failure).
    bool ReadMore();
    // Reads on until count bytes are known or the file ends.
    void ReadUpTo(size_t count);
    // Why the read failed; empty while it has not.
    const CString& Failure() const { return failure_; }
    int FailureCode() const { return failureCode_; }

private:
    int fd_ = -1;
    std::uintmax_t size_ = 0;
    std::string_view memory_;
    std::string read_;
    bool atEnd_ = false;
    CString failure_;
    int failureCode_ = 0;
};

// The most attributes (namespace declarations included) one element may
// carry. The tool writes none; the parser checks each attribute of an element
// against all the others, which a start tag of a few megabytes turns into
// minutes.
constexpr size_t XmlMaxAttributes = 1000;

// Follows the markup of a byte stream fed in pieces and finds the first start
// tag with more than XmlMaxAttributes attributes, before the parser reads it
// whole. The stream is read in units of 1, 2 or 4 bytes (UTF-8 and the
// encodings that keep ASCII, UTF-16, UCS-4: see ReadableUnits), in which
// every character of markup is its own unit. A document type's internal
// subset is followed as XML reads it: its comments, instructions and quoted
// literals may hold any character.
class StartTagScanner {
public:
    void SetUnits(int width, bool bigEndian)
    {
        width_ = width;
        bigEndian_ = bigEndian;
    }
    // Takes the bytes of stream (the whole stream so far) beyond those taken
    // before. The offset of the byte at which a start tag first holds one
    // attribute too many; npos while none has.
    size_t Feed(std::string_view stream);
    // The width of its units in bytes, and their byte order.
    int Width() const { return width_; }
    bool BigEndian() const { return bigEndian_; }

private:
    enum class State { Text, Open, Bang, Comment, CData, Pi, EndTag, Doctype, Subset, Declaration, StartTag };
    void Step(unsigned unit);
    // Where a comment, instruction or declaration returns to.
    State Outside() const { return inSubset_ ? State::Subset : State::Text; }

    size_t pos_ = 0;
    int width_ = 1;
    bool bigEndian_ = false;
    State state_ = State::Text;
    bool inSubset_ = false;
    std::string bang_;
    unsigned quote_ = 0;
    unsigned last_[2] = {0, 0};
    size_t attributes_ = 0;
    bool overflow_ = false;
};

// How the parser will read a document's characters, told from its first
// bytes and its encoding declaration as libxml2 tells them: the width and
// byte order of the units StartTagScanner follows, or, for an encoding in
// which markup is not one unit per character (EBCDIC, UTF-7, Shift_JIS,
// ISO-2022-JP ...), the message that refuses the document.
struct ReadableUnits {
    int width = 1;
    bool bigEndian = false;
    // The declared encoding in upper case; empty when none is declared.
    std::string encoding;
    std::string refusal;
};
// Reads on as far as the encoding declaration needs.
ReadableUnits FindReadableUnits(DocumentInput& input);

// Parses the file at path as it is read, or bytes, into libxml2's DOM or,
// with a builder, into a read-only tree; null with error filled in when the
// file cannot be read or holds no well-formed document.
xmlDocPtr ParseFile(const CString& path, TreeBuilder* builder, XmlParseError& error);
xmlDocPtr ParseBytes(std::string_view bytes, const CString& url, TreeBuilder* builder, XmlParseError& error);

} // namespace pellacor::xmldom_detail
