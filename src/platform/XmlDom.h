// A small document object model over libxml2: what the project model needs of
// an XML DOM (elements, text, CDATA, processing instructions, typed child
// enumeration, save and load with a parse-error record).
//
// Loading never touches the network, never loads a DTD and never expands
// external entities. Whitespace-only text nodes beside elements or CDATA are
// dropped after a load, so an indented file reads as if it were unindented; a
// leaf element's blank text is kept. Files are saved with the
// declaration version 1.0 / ISO-8859-1; characters Latin-1 cannot hold become
// character references.
#pragma once

#include "platform/CString.h"

#include <memory>
#include <string>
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

// The deepest element nesting a load accepts (the document element is at
// depth 1); a save refuses anything deeper, so that whatever is saved loads.
constexpr int XmlMaxElementDepth = 2048;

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
struct XmlReadTree;

// Non-owning handle of a node; valid while its document lives (and, after a
// Load, only for nodes of the newly loaded content). A default handle is null
// (tests false); every operation on a null handle does nothing and returns an
// empty result.
//
// Texts given to the DOM are kept to what XML 1.0 can carry: characters it
// cannot hold at all (most control characters, lone surrogates) become U+FFFD,
// so a saved document always loads again.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(void* raw) : node_(raw) {}
    // A node of a read-only document (XmlReadOnlyDocument).
    XmlNode(const XmlReadTree* tree, unsigned index) : tree_(tree), index_(index) {}

    explicit operator bool() const { return node_ != nullptr || tree_ != nullptr; }
    bool IsNull() const { return !*this; }

    int NodeType() const;
    // Element name; "#text", "#cdata-section", "#comment" for those nodes; the
    // target of a processing instruction.
    CString NodeName() const;
    // NodeName().CompareNoCase(name) == 0, without making the name.
    bool HasNameNoCase(const wchar_t* name) const;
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
    // Appends child (created by the same document) as the last child, moving it
    // from where it was; returns it, or a null handle when the child cannot go
    // there (another document, an ancestor of this node, a parent that cannot
    // hold children).
    XmlNode AppendChild(XmlNode child);

    void SetAttribute(const CString& name, const CString& value);
    bool HasAttribute(const CString& name) const;
    CString GetAttribute(const CString& name) const;

    // Null for a node of a read-only document.
    void* raw() const { return node_; }
    friend bool operator==(const XmlNode& a, const XmlNode& b)
    {
        return a.node_ == b.node_ && a.tree_ == b.tree_ && a.index_ == b.index_;
    }

private:
    void* node_ = nullptr;
    const XmlReadTree* tree_ = nullptr;
    unsigned index_ = 0;
};

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // A null handle when name is not a valid XML name. Nodes that are never
    // appended are freed with the document.
    XmlNode CreateElement(const CString& name);
    XmlNode CreateTextNode(const CString& text);
    XmlNode CreateCDATASection(const CString& text);
    XmlNode CreateProcessingInstruction(const CString& target, const CString& data);

    // Appends a node at document level (the first element becomes the root; a
    // second element is refused with a null handle).
    XmlNode AppendChild(XmlNode child);
    XmlNode DocumentElement() const;
    std::vector<XmlNode> ChildNodes() const;

    // Serialises the document (ISO-8859-1, no added white space) to the file
    // at path, a path on this machine used as it is (a project file's path
    // comes from a file dialog or the command line, never from a project);
    // writes a temporary file beside the target and renames it over the
    // target, so a failed save keeps the old file.
    // A processing instruction with the target "xml" stands for the
    // declaration: exactly one declaration is written, whatever it says.
    // Refused, with the file as it was: a read-only target, a target that is
    // no regular file (a device, a FIFO), and a document nested deeper than a
    // load accepts. failure, when given, is set to the
    // reason of a failed save.
    bool Save(const CString& path, CString* failure = nullptr) const;
    // Serialised bytes as Save would write them.
    std::string SaveToString() const;

    // Replaces the document by the content of the file at path (a path on
    // this machine, as for Save); on failure ParseError()
    // holds the first error found and the document is empty.
    bool Load(const CString& path);
    bool LoadFromMemory(std::string_view bytes, const CString& url);
    const XmlParseError& ParseError() const { return error_; }

private:
    friend class XmlNode;
    void Reset();
    void AdoptOrphan(void* node);
    // Called when node has just been given a parent.
    void ReleaseOrphan(void* node);

    void* doc_ = nullptr;
    // Nodes created or detached by us that may have no parent; those still
    // without one are freed with the document. Writers create a node, fill it
    // and append it, so the node appended is nearly always the last one here
    // and is dropped again at once: the list stays short.
    std::vector<void*> orphans_;
    XmlParseError error_;
};

// A document loaded only to be read, as the project model reads a file: the
// nodes, names and texts XmlDocument::Load gives (the same white space dropped
// and split CDATA joined, the same parse errors), but no attributes, and held
// in a compact tree instead of libxml2's DOM, which needs several times the
// memory of the file. Its nodes refuse every change.
class XmlReadOnlyDocument {
public:
    XmlReadOnlyDocument();
    ~XmlReadOnlyDocument();
    XmlReadOnlyDocument(const XmlReadOnlyDocument&) = delete;
    XmlReadOnlyDocument& operator=(const XmlReadOnlyDocument&) = delete;

    // A reader that takes only text and CDATA would drop the references to
    // a general entity (internal or external) without a word: with refuse
    // set, a document that declares one fails to load instead, its
    // declaration the parse error. Declaring one of the five predefined
    // entities as XML recommends loses nothing and stays allowed.
    void RefuseGeneralEntities(bool refuse) { refuseGeneralEntities_ = refuse; }

    bool Load(const CString& path);
    bool LoadFromMemory(std::string_view bytes, const CString& url);
    const XmlParseError& ParseError() const { return error_; }

    XmlNode DocumentElement() const;
    std::vector<XmlNode> ChildNodes() const;

private:
    std::unique_ptr<XmlReadTree> tree_;
    XmlParseError error_;
    bool refuseGeneralEntities_ = false;
};
