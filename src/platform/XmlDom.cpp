#include "platform/XmlDom.h"

#include "platform/Codepage.h"
#include "platform/FileReplace.h"
#include "platform/Path.h"
#include "platform/Utf.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

xmlNodePtr N(void* p) { return static_cast<xmlNodePtr>(p); }
xmlDocPtr D(void* p) { return static_cast<xmlDocPtr>(p); }
const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
CString FromXml(const xmlChar* s) { return s ? CString::FromUtf8(reinterpret_cast<const char*>(s)) : CString(); }

bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// UTF-8 for libxml2, with what XML 1.0 cannot carry replaced.
std::string ToXml(const CString& text)
{
    const std::wstring& w = text.str();
    // Nearly every text is clean: convert it without a copy.
    auto bad = std::find_if(w.begin(), w.end(), [](wchar_t c) { return !IsXmlChar(static_cast<char32_t>(c)); });
    if (bad == w.end())
        return pellacor::WideToUtf8(w);
    std::wstring cleaned = w;
    for (wchar_t& c : cleaned) {
        if (!IsXmlChar(static_cast<char32_t>(c)))
            c = L'\uFFFD';
    }
    return pellacor::WideToUtf8(cleaned);
}

bool IsContainer(xmlNodePtr n) { return n && (n->type == XML_ELEMENT_NODE || n->type == XML_DOCUMENT_NODE); }

bool IsWhitespaceOnly(const xmlChar* s)
{
    if (!s)
        return true;
    for (; *s; ++s) {
        if (*s != ' ' && *s != '\t' && *s != '\r' && *s != '\n')
            return false;
    }
    return true;
}

// Text and CDATA below an element, in document order. Entity references are
// not followed: their content is never expanded.
void CollectText(xmlNodePtr top, std::string& out)
{
    xmlNodePtr n = top->children;
    while (n) {
        if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
            if (n->content)
                out += reinterpret_cast<const char*>(n->content);
        } else if (n->type == XML_ELEMENT_NODE && n->children) {
            n = n->children;
            continue;
        }
        while (n && !n->next) {
            n = n->parent;
            if (n == top)
                n = nullptr;
        }
        if (n)
            n = n->next;
    }
}

// Links by hand: xmlAddChild merges adjacent text nodes and frees one of
// them, which would leave a caller's handle dangling.
void Link(xmlNodePtr parent, xmlNodePtr child)
{
    child->parent = parent;
    child->next = nullptr;
    child->prev = parent->last;
    if (parent->last)
        parent->last->next = child;
    else
        parent->children = child;
    parent->last = child;
}

// The node after n in a pre-order walk of top's elements and their
// children (top itself excluded); null at the end of the walk.
xmlNodePtr NextBelow(xmlNodePtr n, xmlNodePtr top)
{
    if (n->type == XML_ELEMENT_NODE && n->children)
        return n->children;
    while (n != top && !n->next)
        n = n->parent;
    return n == top ? nullptr : n->next;
}

// Whether candidate is node or one of its ancestors. Looked for from both
// ends at once, up from node and down through candidate's subtree, so that
// it costs what the shorter way does: writers append small filled elements
// far down a deep tree and large subtrees near its top, and walking only
// up made every append in a deep tree cost its depth.
bool IsAncestorOrSelf(xmlNodePtr candidate, xmlNodePtr node)
{
    if (candidate == node)
        return true;
    xmlNodePtr up = node->parent;
    xmlNodePtr down = candidate->type == XML_ELEMENT_NODE ? candidate->children : nullptr;
    while (up && down) {
        if (up == candidate || down == node)
            return true;
        up = up->parent;
        down = NextBelow(down, candidate);
    }
    // One way ended without meeting: either every ancestor of node was seen,
    // or every node below candidate.
    return false;
}

// Code points above U+00FF: what ISO-8859-1 cannot hold.
bool AllBeyondLatin1(const xmlChar* s)
{
    if (!s || !*s)
        return false;
    std::wstring w = CString::FromUtf8(reinterpret_cast<const char*>(s)).str();
    return std::all_of(w.begin(), w.end(), [](wchar_t c) { return static_cast<char32_t>(c) > 0xFF; });
}

bool AnyBeyondLatin1(const xmlChar* s)
{
    // Lead bytes 0xC4 and up start code points above U+00FF.
    for (; s && *s; ++s) {
        if (*s >= 0xC4)
            return true;
    }
    return false;
}

// CDATA cannot hold character references, so a section with characters
// ISO-8859-1 cannot hold is written as CDATA parts with those characters as
// text between them (always starting and ending with a CDATA part); the load
// joins such a run again. The parts go in just before the section; the first
// and last part are returned (null when none could be made).
std::pair<xmlNodePtr, xmlNodePtr> InsertLatin1Parts(xmlDocPtr doc, xmlNodePtr cdata)
{
    std::wstring w = CString::FromUtf8(reinterpret_cast<const char*>(cdata->content)).str();
    std::vector<std::pair<bool, std::wstring>> runs{{true, std::wstring()}};
    for (wchar_t c : w) {
        bool latin1 = static_cast<char32_t>(c) <= 0xFF;
        if (runs.back().first != latin1)
            runs.emplace_back(latin1, std::wstring());
        runs.back().second += c;
    }
    if (!runs.back().first)
        runs.emplace_back(true, std::wstring());
    xmlNodePtr first = nullptr;
    xmlNodePtr last = nullptr;
    for (const auto& [isCdata, text] : runs) {
        std::string piece = CString(text).ToUtf8();
        xmlNodePtr p = isCdata ? xmlNewCDataBlock(doc, X(piece), static_cast<int>(piece.size()))
                               : xmlNewDocText(doc, X(piece));
        if (!p)
            continue;
        p->parent = cdata->parent;
        p->prev = cdata->prev;
        p->next = cdata;
        if (cdata->prev)
            cdata->prev->next = p;
        else
            cdata->parent->children = p;
        cdata->prev = p;
        if (!first)
            first = p;
        last = p;
    }
    return {first, last};
}

// Joins each run of CDATA, text beyond Latin-1, CDATA, ... into its first
// section. A run is gathered and written once: joining part by part would copy
// the growing text again for every part.
void JoinSplitCdata(xmlNodePtr parent)
{
    std::string joined;
    for (xmlNodePtr n = parent->children; n; n = n->next) {
        if (n->type != XML_CDATA_SECTION_NODE)
            continue;
        xmlNodePtr last = n;
        while (last->next && last->next->type == XML_TEXT_NODE && last->next->next &&
               last->next->next->type == XML_CDATA_SECTION_NODE && AllBeyondLatin1(last->next->content))
            last = last->next->next;
        if (last == n)
            continue;
        joined.clear();
        for (xmlNodePtr part = n;; part = part->next) {
            if (part->content)
                joined += reinterpret_cast<const char*>(part->content);
            if (part == last)
                break;
        }
        xmlNodeSetContent(n, X(joined));
        const xmlNodePtr after = last->next;
        while (n->next != after) {
            xmlNodePtr part = n->next;
            xmlUnlinkNode(part);
            xmlFreeNode(part);
        }
    }
}

// After a load: indentation is not content, and CDATA split by our own save
// becomes one section again.
void Normalise(xmlNodePtr top)
{
    std::vector<xmlNodePtr> stack{top};
    while (!stack.empty()) {
        xmlNodePtr parent = stack.back();
        stack.pop_back();
        for (xmlNodePtr n = parent->children; n;) {
            xmlNodePtr next = n->next;
            if (n->type == XML_TEXT_NODE && IsWhitespaceOnly(n->content)) {
                xmlUnlinkNode(n);
                xmlFreeNode(n);
            } else if (n->type == XML_ELEMENT_NODE) {
                stack.push_back(n);
            }
            n = next;
        }
        JoinSplitCdata(parent);
    }
}

// Links node as the child of parent just before next (last when next is null).
void LinkBefore(xmlNodePtr parent, xmlNodePtr next, xmlNodePtr node)
{
    if (!next) {
        Link(parent, node);
        return;
    }
    node->parent = parent;
    node->next = next;
    node->prev = next->prev;
    if (next->prev)
        next->prev->next = node;
    else
        parent->children = node;
    next->prev = node;
}

// Puts the document into the shape it is serialised in, without copying it:
// declaration processing instructions are taken out (libxml2 writes its own
// declaration) and CDATA sections ISO-8859-1 cannot hold are swapped for their
// split parts. The destructor puts every node back where it was, so handles
// the caller holds stay valid and the document is unchanged afterwards.
class SerialisedShape {
public:
    explicit SerialisedShape(xmlDocPtr doc)
    {
        xmlNodePtr top = reinterpret_cast<xmlNodePtr>(doc);
        for (xmlNodePtr n = top->children; n;) {
            xmlNodePtr next = n->next;
            if (n->type == XML_PI_NODE && n->name && xmlStrcasecmp(n->name, BAD_CAST "xml") == 0)
                TakeOut(n, nullptr, nullptr);
            n = next;
        }
        std::vector<xmlNodePtr> found;
        std::vector<xmlNodePtr> stack{top};
        while (!stack.empty()) {
            xmlNodePtr parent = stack.back();
            stack.pop_back();
            for (xmlNodePtr n = parent->children; n; n = n->next) {
                if (n->type == XML_ELEMENT_NODE)
                    stack.push_back(n);
                else if (n->type == XML_CDATA_SECTION_NODE && AnyBeyondLatin1(n->content))
                    found.push_back(n);
            }
        }
        for (xmlNodePtr n : found) {
            auto [first, last] = InsertLatin1Parts(doc, n);
            TakeOut(n, first, last);
        }
    }
    ~SerialisedShape()
    {
        for (auto it = removed_.rbegin(); it != removed_.rend(); ++it) {
            for (xmlNodePtr p = it->firstPart; p;) {
                xmlNodePtr next = p == it->lastPart ? nullptr : p->next;
                xmlUnlinkNode(p);
                xmlFreeNode(p);
                p = next;
            }
            LinkBefore(it->parent, it->next, it->node);
        }
    }
    SerialisedShape(const SerialisedShape&) = delete;
    SerialisedShape& operator=(const SerialisedShape&) = delete;

private:
    struct Removed {
        xmlNodePtr node;
        xmlNodePtr parent;
        xmlNodePtr next;
        xmlNodePtr firstPart;
        xmlNodePtr lastPart;
    };

    void TakeOut(xmlNodePtr node, xmlNodePtr firstPart, xmlNodePtr lastPart)
    {
        // Room first, so that nothing can fail once the node is out; grown
        // by doubling, as many sections may be taken out.
        if (removed_.size() == removed_.capacity())
            removed_.reserve(2 * removed_.size() + 16);
        xmlNodePtr parent = node->parent;
        xmlNodePtr next = node->next;
        xmlUnlinkNode(node);
        removed_.push_back({node, parent, next, firstPart, lastPart});
    }

    std::vector<Removed> removed_;
};

} // namespace

// --- the read-only tree -----------------------------------------------------

// Nodes live in fixed chunks, so that the tree never moves what it holds as
// it grows; contents are UTF-8 in one buffer.
struct XmlReadTree {
    enum Kind : unsigned char { Document, Element, Text, CData, Comment, Pi, Reference, Dtd };
    static constexpr unsigned None = 0xFFFFFFFFu;
    struct Node {
        unsigned parent = None;
        unsigned next = None;
        // The first child of a container; the offset of a content in text.
        unsigned first = None;
        // The name of an element, processing instruction, entity reference
        // or document type; the length of a content.
        unsigned second = 0;
    };
    static constexpr unsigned ChunkBits = 14;
    static constexpr unsigned ChunkMask = (1u << ChunkBits) - 1;
    struct Chunk {
        Node nodes[1u << ChunkBits];
        Kind kinds[1u << ChunkBits];
    };

    std::vector<std::unique_ptr<Chunk>> chunks;
    unsigned count = 0;
    std::string text;
    std::vector<CString> names;
    // The target of each processing instruction (its data is its content).
    std::unordered_map<unsigned, unsigned> piTargets;

    Node& At(unsigned i) { return chunks[i >> ChunkBits]->nodes[i & ChunkMask]; }
    const Node& At(unsigned i) const { return chunks[i >> ChunkBits]->nodes[i & ChunkMask]; }
    Kind KindOf(unsigned i) const { return chunks[i >> ChunkBits]->kinds[i & ChunkMask]; }
    std::string_view Content(unsigned i) const { return std::string_view(text).substr(At(i).first, At(i).second); }
    bool IsContainer(unsigned i) const { return KindOf(i) == Document || KindOf(i) == Element; }

    unsigned Add(Kind kind)
    {
        if ((count & ChunkMask) == 0)
            chunks.push_back(std::make_unique<Chunk>());
        const unsigned index = count++;
        chunks[index >> ChunkBits]->kinds[index & ChunkMask] = kind;
        return index;
    }

    // Text and CDATA below a container in document order, as CollectText
    // gathers them from a DOM.
    std::string CollectText(unsigned top) const
    {
        std::string out;
        unsigned n = At(top).first;
        while (n != None) {
            const Kind kind = KindOf(n);
            if (kind == Text || kind == CData) {
                out += Content(n);
            } else if (kind == Element && At(n).first != None) {
                n = At(n).first;
                continue;
            }
            while (n != None && At(n).next == None) {
                n = At(n).parent;
                if (n == top)
                    n = None;
            }
            if (n != None)
                n = At(n).next;
        }
        return out;
    }
};

namespace {

// Builds an XmlReadTree from the parser's events, shaping it as a DOM load
// followed by Normalise would: adjacent text (and adjacent CDATA) is one node,
// white-space-only text is dropped and split CDATA is joined.
class TreeBuilder {
public:
    explicit TreeBuilder(XmlReadTree& tree) : tree_(tree) { open_.push_back({tree_.Add(XmlReadTree::Document), None}); }

    // False when the contents outgrow what the tree can address.
    bool StartElement(const xmlChar* prefix, const xmlChar* localName)
    {
        std::string name;
        if (prefix) {
            name = reinterpret_cast<const char*>(prefix);
            name += ':';
        }
        name += reinterpret_cast<const char*>(localName);
        const unsigned node = tree_.Add(XmlReadTree::Element);
        tree_.At(node).second = Intern(name);
        Append(node);
        open_.push_back({node, None});
        return true;
    }

    void EndElement()
    {
        if (open_.size() <= 1)
            return;
        Normalise(open_.back().node);
        open_.pop_back();
    }

    bool Characters(const xmlChar* data, int length, XmlReadTree::Kind kind)
    {
        // Text outside the document element is not kept, as in a DOM.
        if (open_.size() <= 1 || length < 0)
            return true;
        if (tree_.text.size() + static_cast<size_t>(length) > None)
            return false;
        Open& parent = open_.back();
        if (parent.last != None && tree_.KindOf(parent.last) == kind) {
            // The last child's content ends the buffer: nothing was added
            // after it without becoming the last child itself.
            tree_.At(parent.last).second += static_cast<unsigned>(length);
        } else {
            const unsigned node = tree_.Add(kind);
            tree_.At(node).first = static_cast<unsigned>(tree_.text.size());
            tree_.At(node).second = static_cast<unsigned>(length);
            Append(node);
        }
        tree_.text.append(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
        return true;
    }

    bool Comment(const xmlChar* content) { return AddContent(XmlReadTree::Comment, content); }

    bool ProcessingInstruction(const xmlChar* target, const xmlChar* data)
    {
        if (!AddContent(XmlReadTree::Pi, data))
            return false;
        tree_.piTargets[open_.back().last] = Intern(reinterpret_cast<const char*>(target));
        return true;
    }

    void Named(XmlReadTree::Kind kind, const xmlChar* name)
    {
        const unsigned node = tree_.Add(kind);
        tree_.At(node).second = Intern(name ? reinterpret_cast<const char*>(name) : "");
        Append(node);
    }

    bool AtDocumentLevel() const { return open_.size() <= 1; }

private:
    static constexpr unsigned None = XmlReadTree::None;
    struct Open {
        unsigned node;
        unsigned last;
    };

    unsigned Intern(const std::string& name)
    {
        auto [at, added] = nameIds_.try_emplace(name, static_cast<unsigned>(tree_.names.size()));
        if (added)
            tree_.names.push_back(CString::FromUtf8(name));
        return at->second;
    }

    void Append(unsigned node)
    {
        Open& parent = open_.back();
        tree_.At(node).parent = parent.node;
        if (parent.last == None)
            tree_.At(parent.node).first = node;
        else
            tree_.At(parent.last).next = node;
        parent.last = node;
    }

    bool AddContent(XmlReadTree::Kind kind, const xmlChar* content)
    {
        const size_t length = content ? std::strlen(reinterpret_cast<const char*>(content)) : 0;
        if (tree_.text.size() + length > None)
            return false;
        const unsigned node = tree_.Add(kind);
        tree_.At(node).first = static_cast<unsigned>(tree_.text.size());
        tree_.At(node).second = static_cast<unsigned>(length);
        if (length > 0)
            tree_.text.append(reinterpret_cast<const char*>(content), length);
        Append(node);
        return true;
    }

    bool WhitespaceOnly(unsigned node) const
    {
        for (char c : tree_.Content(node)) {
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                return false;
        }
        return true;
    }

    bool BeyondLatin1(unsigned node) const
    {
        const std::string_view content = tree_.Content(node);
        if (content.empty())
            return false;
        const std::wstring w = CString::FromUtf8(content).str();
        return std::all_of(w.begin(), w.end(), [](wchar_t c) { return static_cast<char32_t>(c) > 0xFF; });
    }

    // The element's children as Normalise leaves them in a DOM.
    void Normalise(unsigned parent)
    {
        unsigned previous = None;
        for (unsigned n = tree_.At(parent).first; n != None; n = tree_.At(n).next) {
            if (tree_.KindOf(n) == XmlReadTree::Text && WhitespaceOnly(n)) {
                if (previous == None)
                    tree_.At(parent).first = tree_.At(n).next;
                else
                    tree_.At(previous).next = tree_.At(n).next;
            } else {
                previous = n;
            }
        }
        for (unsigned n = tree_.At(parent).first; n != None; n = tree_.At(n).next) {
            if (tree_.KindOf(n) != XmlReadTree::CData)
                continue;
            unsigned last = n;
            for (;;) {
                const unsigned between = tree_.At(last).next;
                if (between == None || tree_.KindOf(between) != XmlReadTree::Text)
                    break;
                const unsigned after = tree_.At(between).next;
                if (after == None || tree_.KindOf(after) != XmlReadTree::CData || !BeyondLatin1(between))
                    break;
                last = after;
            }
            if (last == n)
                continue;
            std::string joined;
            for (unsigned part = n;; part = tree_.At(part).next) {
                joined += tree_.Content(part);
                if (part == last)
                    break;
            }
            if (tree_.text.size() + joined.size() > None)
                continue;
            tree_.At(n).first = static_cast<unsigned>(tree_.text.size());
            tree_.At(n).second = static_cast<unsigned>(joined.size());
            tree_.text += joined;
            tree_.At(n).next = tree_.At(last).next;
        }
    }

    XmlReadTree& tree_;
    std::vector<Open> open_;
    std::unordered_map<std::string, unsigned> nameIds_;
};

// --- parse errors -----------------------------------------------------------

struct ErrorCollector {
    bool have = false;
    // The parse was ended on purpose (OnEntityDecl).
    bool stopped = false;
    int code = 0;
    int line = 0;
    int column = 0;
    std::string message;
    // Set when the parse builds a read-only tree instead of a DOM.
    TreeBuilder* builder = nullptr;
};

// Records an error that ends the parse on purpose.
void StopParse(xmlParserCtxtPtr ctxt, int code, std::string message)
{
    auto* collector = static_cast<ErrorCollector*>(ctxt->_private);
    if (collector && !collector->have) {
        collector->have = true;
        collector->code = code;
        collector->line = xmlSAX2GetLineNumber(ctxt);
        collector->column = xmlSAX2GetColumnNumber(ctxt);
        collector->message = std::move(message);
    }
    if (collector)
        collector->stopped = true;
    ctxt->wellFormed = 0;
    xmlStopParser(ctxt);
}

void OnStructuredError(void* userData, xmlErrorPtr error)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (!ctxt || !error || error->level < XML_ERR_ERROR)
        return;
    auto* collector = static_cast<ErrorCollector*>(ctxt->_private);
    if (!collector || collector->have)
        return;
    collector->have = true;
    collector->code = error->code;
    collector->line = error->line;
    collector->column = error->int2;
    collector->message = error->message ? error->message : "";
}

// An entity whose text refers to other entities can grow without bound as the
// parser checks it; with the size limits lifted for large projects nothing
// else stops that, so such a declaration ends the parse. The tool's own files
// declare no entities at all.
bool RefersToEntities(const xmlChar* content, int type)
{
    for (const xmlChar* c = content; c && *c; ++c) {
        if (*c == '&' && c[1] != '#')
            return true;
        if (*c == '%' && type == XML_INTERNAL_PARAMETER_ENTITY)
            return true;
    }
    return false;
}

void OnEntityDecl(void* userData, const xmlChar* name, int type, const xmlChar* publicId, const xmlChar* systemId,
                  xmlChar* content)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    const bool internal = type == XML_INTERNAL_GENERAL_ENTITY || type == XML_INTERNAL_PARAMETER_ENTITY;
    if (internal && RefersToEntities(content, type)) {
        std::string message = "Entity '";
        message += name ? reinterpret_cast<const char*>(name) : "";
        message += "' refers to other entities; nested entities are not loaded";
        StopParse(ctxt, XML_ERR_ENTITY_LOOP, std::move(message));
        return;
    }
    xmlSAX2EntityDecl(userData, name, type, publicId, systemId, content);
}

TreeBuilder* BuilderOf(xmlParserCtxtPtr ctxt)
{
    auto* collector = static_cast<ErrorCollector*>(ctxt->_private);
    return collector && !ctxt->node ? collector->builder : nullptr;
}

// Deeper nesting is refused, as libxml2 itself does under its large-document
// option from 2.11 on (the older one sets no bound at all): the tree is freed
// and read by recursive walks, which a hostile file must not exhaust.
constexpr int MaxElementDepth = XmlMaxElementDepth;

void OnStartElementNs(void* userData, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                      int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                      const xmlChar** attributes)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (ctxt->nameNr >= MaxElementDepth) {
        StopParse(ctxt, XML_ERR_INTERNAL_ERROR,
                  "Excessive depth in document: more than " + std::to_string(MaxElementDepth) + " nested elements");
        return;
    }
    if (TreeBuilder* builder = BuilderOf(ctxt)) {
        builder->StartElement(prefix, localName);
        return;
    }
    xmlSAX2StartElementNs(userData, localName, prefix, uri, namespaceCount, namespaces, attributeCount,
                          defaultedCount, attributes);
}

// The handlers of a read-only load. Inside libxml2's own parse of an entity's
// content (a node of its own is open then) its DOM builders stay in charge,
// as they do in a DOM load.

void OnEndElementNs(void* userData, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri)
{
    if (TreeBuilder* builder = BuilderOf(static_cast<xmlParserCtxtPtr>(userData)))
        builder->EndElement();
    else
        xmlSAX2EndElementNs(userData, localName, prefix, uri);
}

void TooLarge(xmlParserCtxtPtr ctxt) { StopParse(ctxt, XML_ERR_INTERNAL_ERROR, "Document too large"); }

// Text (or CDATA) into the tree, or to the DOM builder given.
template <XmlReadTree::Kind kind, void (*toDom)(void*, const xmlChar*, int)>
void OnCharacterData(void* userData, const xmlChar* data, int length)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (TreeBuilder* builder = BuilderOf(ctxt)) {
        if (!builder->Characters(data, length, kind))
            TooLarge(ctxt);
    } else {
        toDom(userData, data, length);
    }
}

constexpr auto OnCharacters = OnCharacterData<XmlReadTree::Text, xmlSAX2Characters>;
constexpr auto OnCdataBlock = OnCharacterData<XmlReadTree::CData, xmlSAX2CDataBlock>;

void OnComment(void* userData, const xmlChar* content)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    TreeBuilder* builder = ctxt->inSubset == 0 ? BuilderOf(ctxt) : nullptr;
    if (!builder)
        xmlSAX2Comment(userData, content);
    else if (!builder->Comment(content))
        TooLarge(ctxt);
}

void OnProcessingInstruction(void* userData, const xmlChar* target, const xmlChar* data)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    TreeBuilder* builder = ctxt->inSubset == 0 ? BuilderOf(ctxt) : nullptr;
    if (!builder)
        xmlSAX2ProcessingInstruction(userData, target, data);
    else if (!builder->ProcessingInstruction(target, data))
        TooLarge(ctxt);
}

void OnReference(void* userData, const xmlChar* name)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (TreeBuilder* builder = BuilderOf(ctxt)) {
        if (!builder->AtDocumentLevel())
            builder->Named(XmlReadTree::Reference, name);
    } else {
        xmlSAX2Reference(userData, name);
    }
}

void OnInternalSubset(void* userData, const xmlChar* name, const xmlChar* externalId, const xmlChar* systemId)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    xmlSAX2InternalSubset(userData, name, externalId, systemId);
    if (TreeBuilder* builder = BuilderOf(ctxt); builder && ctxt->myDoc && ctxt->myDoc->intSubset)
        builder->Named(XmlReadTree::Dtd, name);
}

void IgnoreMessage(void*, const char*, ...) {}

// Errors libxml2 raises without a parser context (the encoders') go to its
// generic channel, stderr by default; silence it for one parse and put the
// caller's channel back afterwards.
class QuietGenericErrors {
public:
    QuietGenericErrors() : function_(xmlGenericError), context_(xmlGenericErrorContext)
    {
        xmlSetGenericErrorFunc(nullptr, IgnoreMessage);
    }
    ~QuietGenericErrors() { xmlSetGenericErrorFunc(context_, function_); }
    QuietGenericErrors(const QuietGenericErrors&) = delete;
    QuietGenericErrors& operator=(const QuietGenericErrors&) = delete;

private:
    xmlGenericErrorFunc function_;
    void* context_;
};

std::string DeclaredEncoding(std::string_view bytes)
{
    std::string_view head = bytes.substr(0, 256);
    if (head.substr(0, 5) != "<?xml")
        return {};
    size_t end = head.find("?>");
    size_t at = head.find("encoding");
    if (at == std::string_view::npos || (end != std::string_view::npos && at > end))
        return {};
    size_t q = head.find_first_of("'\"", at);
    if (q == std::string_view::npos)
        return {};
    size_t q2 = head.find(head[q], q + 1);
    if (q2 == std::string_view::npos)
        return {};
    std::string enc(head.substr(q + 1, q2 - q - 1));
    for (char& c : enc)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return enc;
}

bool IsSingleByte(const std::string& encoding)
{
    return encoding == "ISO-8859-1" || encoding == "ISO_8859-1" || encoding == "LATIN1" ||
           encoding == "ISO-LATIN-1" || encoding == "L1" || encoding == "WINDOWS-1252" || encoding == "CP1252";
}

CString Decode(std::string_view bytes, const std::string& encoding)
{
    if (encoding == "WINDOWS-1252" || encoding == "CP1252")
        return pellacor::FromWindows1252(bytes);
    if (IsSingleByte(encoding)) {
        std::wstring w;
        for (unsigned char c : bytes)
            w += static_cast<wchar_t>(c);
        return CString(std::move(w));
    }
    return CString::FromUtf8(bytes);
}

// The byte offset count characters after byte from (UTF-8 unless each byte
// is a character).
size_t SkipChars(std::string_view bytes, size_t from, size_t count, bool singleByte)
{
    if (singleByte)
        return std::min(bytes.size(), from + count);
    size_t pos = from;
    for (; count > 0 && pos < bytes.size(); --count) {
        ++pos;
        while (pos < bytes.size() && (static_cast<unsigned char>(bytes[pos]) & 0xC0) == 0x80)
            ++pos;
    }
    return pos;
}

size_t CountChars(std::string_view bytes, bool singleByte)
{
    if (singleByte)
        return bytes.size();
    return static_cast<size_t>(std::count_if(bytes.begin(), bytes.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// How much of the offending line the report quotes: this many characters on
// either side of the column. A saved project is a single line, so the whole
// line could be the whole file.
constexpr size_t SourceWindow = 80;

// Fills position and source line from the raw bytes: libxml2 counts lines
// at LF, CR LF and lone CR, and columns in characters.
void LocateError(std::string_view bytes, int line, int column, XmlParseError& out)
{
    const std::string enc = DeclaredEncoding(bytes);
    const bool singleByte = IsSingleByte(enc);
    size_t pos = 0;
    int current = 1;
    while (current < line && pos < bytes.size()) {
        if (bytes[pos] == '\r') {
            if (pos + 1 < bytes.size() && bytes[pos + 1] == '\n')
                ++pos;
            ++current;
        } else if (bytes[pos] == '\n') {
            ++current;
        }
        ++pos;
    }
    const size_t before = CountChars(bytes.substr(0, pos), singleByte);
    if (current == line) {
        size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view text = bytes.substr(pos, end - pos);
        const size_t length = CountChars(text, singleByte);
        const size_t at = std::min(static_cast<size_t>(std::max(column, 1) - 1), length);
        const size_t firstChar = at > SourceWindow ? at - SourceWindow : 0;
        const size_t first = SkipChars(text, 0, firstChar, singleByte);
        const size_t last = SkipChars(text, first, at - firstChar + SourceWindow, singleByte);
        out.srcText = Decode(text.substr(first, last - first), enc);
        if (first > 0)
            out.srcText = CString(L"\u2026") + out.srcText;
        if (last < text.size())
            out.srcText += L'\u2026';
    }
    out.filePos = static_cast<long>(std::min<size_t>(before + static_cast<size_t>(std::max(column, 1) - 1), LONG_MAX));
}

// Where the byte at offset stands: its line (counted at LF, CR LF and lone
// CR, as libxml2 counts) and its column in bytes, both from 1.
std::pair<int, int> LineAndColumnOf(std::string_view bytes, size_t offset)
{
    int line = 1;
    size_t lineStart = 0;
    for (size_t pos = 0; pos < offset; ++pos) {
        if (bytes[pos] == '\n' || (bytes[pos] == '\r' && (pos + 1 >= bytes.size() || bytes[pos + 1] != '\n'))) {
            ++line;
            lineStart = pos + 1;
        }
    }
    return {line, static_cast<int>(std::min<size_t>(offset - lineStart + 1, INT_MAX))};
}

// The five bytes Windows-1252 leaves undefined stop the parser's converter
// with nothing better than a premature end of data; a file that declares the
// encoding and holds one is refused here with the byte and its place.
bool FindUndefinedWindows1252Byte(std::string_view bytes, const CString& url, XmlParseError& error)
{
    const std::string encoding = DeclaredEncoding(bytes);
    if (encoding != "WINDOWS-1252" && encoding != "CP1252")
        return false;
    const size_t at = bytes.find_first_of("\x81\x8D\x8F\x90\x9D");
    if (at == std::string_view::npos)
        return false;
    const auto [line, column] = LineAndColumnOf(bytes, at);
    error = XmlParseError();
    error.errorCode = XML_I18N_CONV_FAILED;
    error.line = line;
    error.linePos = column;
    error.reason = FormatString(L"The byte 0x%02X at line %d, position %d is not defined in windows-1252",
                                static_cast<unsigned>(static_cast<unsigned char>(bytes[at])), line, column);
    error.url = url;
    LocateError(bytes, line, column, error);
    return true;
}

std::atomic<unsigned> tempCounter{0};

bool WriteAll(int fd, const std::string& data)
{
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

// --- XmlNode ----------------------------------------------------------------

int XmlNode::NodeType() const
{
    if (tree_) {
        switch (tree_->KindOf(index_)) {
        case XmlReadTree::Document: return XmlNodeType_Document;
        case XmlReadTree::Element: return XmlNodeType_Element;
        case XmlReadTree::Text: return XmlNodeType_Text;
        case XmlReadTree::CData: return XmlNodeType_CData;
        case XmlReadTree::Comment: return XmlNodeType_Comment;
        case XmlReadTree::Pi: return XmlNodeType_ProcessingInstruction;
        default: return XmlNodeType_Other;
        }
    }
    if (!node_)
        return XmlNodeType_Other;
    switch (N(node_)->type) {
    case XML_ELEMENT_NODE: return XmlNodeType_Element;
    case XML_ATTRIBUTE_NODE: return XmlNodeType_Attribute;
    case XML_TEXT_NODE: return XmlNodeType_Text;
    case XML_CDATA_SECTION_NODE: return XmlNodeType_CData;
    case XML_PI_NODE: return XmlNodeType_ProcessingInstruction;
    case XML_COMMENT_NODE: return XmlNodeType_Comment;
    case XML_DOCUMENT_NODE: return XmlNodeType_Document;
    default: return XmlNodeType_Other;
    }
}

CString XmlNode::NodeName() const
{
    if (tree_) {
        switch (tree_->KindOf(index_)) {
        case XmlReadTree::Document: return L"#document";
        case XmlReadTree::Text: return L"#text";
        case XmlReadTree::CData: return L"#cdata-section";
        case XmlReadTree::Comment: return L"#comment";
        case XmlReadTree::Pi: return tree_->names[tree_->piTargets.at(index_)];
        default: return tree_->names[tree_->At(index_).second];
        }
    }
    if (!node_)
        return CString();
    xmlNodePtr n = N(node_);
    switch (n->type) {
    case XML_TEXT_NODE: return L"#text";
    case XML_CDATA_SECTION_NODE: return L"#cdata-section";
    case XML_COMMENT_NODE: return L"#comment";
    case XML_DOCUMENT_NODE: return L"#document";
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
        if (n->ns && n->ns->prefix)
            return FromXml(n->ns->prefix) + L":" + FromXml(n->name);
        return FromXml(n->name);
    case XML_PI_NODE:
    case XML_ENTITY_REF_NODE:
    case XML_DTD_NODE: return FromXml(n->name);
    default: return CString();
    }
}

bool XmlNode::HasNameNoCase(const wchar_t* name) const
{
    if (tree_ && tree_->KindOf(index_) == XmlReadTree::Element)
        return tree_->names[tree_->At(index_).second].CompareNoCase(name) == 0;
    return NodeName().CompareNoCase(name) == 0;
}

CString XmlNode::Text() const
{
    if (tree_) {
        switch (tree_->KindOf(index_)) {
        case XmlReadTree::Text:
        case XmlReadTree::CData:
        case XmlReadTree::Comment:
        case XmlReadTree::Pi: return CString::FromUtf8(tree_->Content(index_));
        case XmlReadTree::Element:
        case XmlReadTree::Document: {
            // Nearly always one text child: no gathering needed.
            const unsigned first = tree_->At(index_).first;
            if (first == XmlReadTree::None)
                return CString();
            const XmlReadTree::Kind kind = tree_->KindOf(first);
            if ((kind == XmlReadTree::Text || kind == XmlReadTree::CData) && tree_->At(first).next == XmlReadTree::None)
                return CString::FromUtf8(tree_->Content(first));
            return CString::FromUtf8(tree_->CollectText(index_));
        }
        default: return CString();
        }
    }
    if (!node_)
        return CString();
    xmlNodePtr n = N(node_);
    switch (n->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return FromXml(n->content);
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
    case XML_DOCUMENT_NODE: {
        std::string text;
        CollectText(n, text);
        return CString::FromUtf8(text);
    }
    default: return CString();
    }
}

void XmlNode::SetText(const CString& text)
{
    if (!node_)
        return;
    xmlNodePtr n = N(node_);
    std::string utf8 = ToXml(text);
    switch (n->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: xmlNodeSetContent(n, X(utf8)); return;
    case XML_ELEMENT_NODE: break;
    default: return;
    }
    // Old children are detached, not freed: a caller may still hold them.
    auto* owner = n->doc ? static_cast<XmlDocument*>(n->doc->_private) : nullptr;
    while (xmlNodePtr c = n->children) {
        xmlUnlinkNode(c);
        if (owner)
            owner->AdoptOrphan(c);
        else
            xmlFreeNode(c);
    }
    if (!utf8.empty()) {
        if (xmlNodePtr t = xmlNewDocText(n->doc, X(utf8)))
            Link(n, t);
    }
}

std::vector<XmlNode> XmlNode::ChildNodes() const
{
    std::vector<XmlNode> out;
    if (tree_) {
        if (tree_->IsContainer(index_)) {
            for (unsigned c = tree_->At(index_).first; c != XmlReadTree::None; c = tree_->At(c).next)
                out.emplace_back(tree_, c);
        }
        return out;
    }
    if (!IsContainer(N(node_)))
        return out;
    for (xmlNodePtr c = N(node_)->children; c; c = c->next)
        out.emplace_back(c);
    return out;
}

XmlNode XmlNode::FirstChild() const
{
    if (tree_) {
        const unsigned first = tree_->IsContainer(index_) ? tree_->At(index_).first : XmlReadTree::None;
        return first == XmlReadTree::None ? XmlNode() : XmlNode(tree_, first);
    }
    return IsContainer(N(node_)) ? XmlNode(N(node_)->children) : XmlNode();
}

XmlNode XmlNode::NextSibling() const
{
    if (tree_) {
        const unsigned next = tree_->At(index_).next;
        return next == XmlReadTree::None ? XmlNode() : XmlNode(tree_, next);
    }
    if (!node_ || N(node_)->type == XML_DOCUMENT_NODE || N(node_)->type == XML_ATTRIBUTE_NODE)
        return XmlNode();
    return XmlNode(N(node_)->next);
}

XmlNode XmlNode::Parent() const
{
    if (tree_) {
        const unsigned parent = tree_->At(index_).parent;
        return parent == XmlReadTree::None ? XmlNode() : XmlNode(tree_, parent);
    }
    if (!node_ || N(node_)->type == XML_DOCUMENT_NODE)
        return XmlNode();
    return XmlNode(N(node_)->parent);
}

XmlNode XmlNode::AppendChild(XmlNode child)
{
    xmlNodePtr parent = N(node_);
    xmlNodePtr c = N(child.node_);
    if (!parent || !c)
        return XmlNode();
    if (parent->type == XML_DOCUMENT_NODE && parent->_private)
        return static_cast<XmlDocument*>(parent->_private)->AppendChild(child);
    if (parent->type != XML_ELEMENT_NODE || c->doc != parent->doc || IsAncestorOrSelf(c, parent))
        return XmlNode();
    switch (c->type) {
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_PI_NODE:
    case XML_COMMENT_NODE: break;
    default: return XmlNode();
    }
    xmlUnlinkNode(c);
    Link(parent, c);
    if (auto* owner = c->doc ? static_cast<XmlDocument*>(c->doc->_private) : nullptr)
        owner->ReleaseOrphan(c);
    return child;
}

void XmlNode::SetAttribute(const CString& name, const CString& value)
{
    if (!node_ || N(node_)->type != XML_ELEMENT_NODE)
        return;
    std::string n = name.ToUtf8();
    if (xmlValidateName(X(n), 0) != 0)
        return;
    xmlSetProp(N(node_), X(n), X(ToXml(value)));
}

namespace {

xmlAttrPtr FindAttribute(xmlNodePtr node, const CString& name)
{
    if (!node || node->type != XML_ELEMENT_NODE)
        return nullptr;
    for (xmlAttrPtr a = node->properties; a; a = a->next) {
        if (XmlNode(a).NodeName() == name)
            return a;
    }
    return nullptr;
}

} // namespace

bool XmlNode::HasAttribute(const CString& name) const { return FindAttribute(N(node_), name) != nullptr; }

CString XmlNode::GetAttribute(const CString& name) const
{
    xmlAttrPtr a = FindAttribute(N(node_), name);
    return a ? XmlNode(a).Text() : CString();
}

// --- XmlDocument ------------------------------------------------------------

namespace {

// An empty document owned by owner. Element names go through a dictionary, as
// in a parsed document: a saved project repeats a few dozen names many
// thousand times, and each would otherwise be a string of its own.
xmlDocPtr NewDocument(XmlDocument* owner)
{
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    if (!doc)
        return nullptr;
    doc->dict = xmlDictCreate();
    doc->_private = owner;
    return doc;
}

} // namespace

XmlDocument::XmlDocument() : doc_(NewDocument(this)) {}

XmlDocument::~XmlDocument() { Reset(); }

void XmlDocument::Reset()
{
    // Parentless roots are disjoint trees; collect before freeing any of them.
    std::vector<xmlNodePtr> roots;
    for (void* p : orphans_) {
        if (!N(p)->parent)
            roots.push_back(N(p));
    }
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    for (xmlNodePtr r : roots)
        xmlFreeNode(r);
    orphans_.clear();
    if (doc_)
        xmlFreeDoc(D(doc_));
    doc_ = nullptr;
}

void XmlDocument::AdoptOrphan(void* node)
{
    if (node)
        orphans_.push_back(node);
}

void XmlDocument::ReleaseOrphan(void* node)
{
    // Only the last entry is looked at; an entry left behind for a node that
    // has a parent is skipped by Reset.
    if (!orphans_.empty() && orphans_.back() == node)
        orphans_.pop_back();
}

XmlNode XmlDocument::CreateElement(const CString& name)
{
    std::string n = name.ToUtf8();
    if (!doc_ || xmlValidateName(X(n), 0) != 0)
        return XmlNode();
    xmlNodePtr node = xmlNewDocNode(D(doc_), nullptr, X(n), nullptr);
    AdoptOrphan(node);
    return XmlNode(node);
}

XmlNode XmlDocument::CreateTextNode(const CString& text)
{
    if (!doc_)
        return XmlNode();
    xmlNodePtr node = xmlNewDocText(D(doc_), X(ToXml(text)));
    AdoptOrphan(node);
    return XmlNode(node);
}

XmlNode XmlDocument::CreateCDATASection(const CString& text)
{
    if (!doc_)
        return XmlNode();
    std::string utf8 = ToXml(text);
    if (utf8.size() > INT_MAX)
        return XmlNode();
    xmlNodePtr node = xmlNewCDataBlock(D(doc_), X(utf8), static_cast<int>(utf8.size()));
    AdoptOrphan(node);
    return XmlNode(node);
}

XmlNode XmlDocument::CreateProcessingInstruction(const CString& target, const CString& data)
{
    std::string t = target.ToUtf8();
    if (!doc_ || xmlValidateName(X(t), 0) != 0)
        return XmlNode();
    xmlNodePtr node = xmlNewDocPI(D(doc_), X(t), X(ToXml(data)));
    AdoptOrphan(node);
    return XmlNode(node);
}

XmlNode XmlDocument::AppendChild(XmlNode child)
{
    xmlNodePtr c = N(child.raw());
    xmlDocPtr doc = D(doc_);
    if (!doc || !c || c->doc != doc)
        return XmlNode();
    switch (c->type) {
    case XML_ELEMENT_NODE:
        if (xmlDocGetRootElement(doc) && xmlDocGetRootElement(doc) != c)
            return XmlNode();
        break;
    case XML_PI_NODE:
    case XML_COMMENT_NODE: break;
    default: return XmlNode();
    }
    xmlUnlinkNode(c);
    Link(reinterpret_cast<xmlNodePtr>(doc), c);
    ReleaseOrphan(c);
    return child;
}

XmlNode XmlDocument::DocumentElement() const { return doc_ ? XmlNode(xmlDocGetRootElement(D(doc_))) : XmlNode(); }

std::vector<XmlNode> XmlDocument::ChildNodes() const
{
    return doc_ ? XmlNode(doc_).ChildNodes() : std::vector<XmlNode>();
}

namespace {

// Serialises doc through write(context, bytes, length), ISO-8859-1, no added
// white space; false when libxml2 or the sink reports a failure.
bool Serialise(xmlDocPtr doc, xmlOutputWriteCallback write, void* context)
{
    SerialisedShape shape(doc);
    xmlSaveCtxtPtr save = xmlSaveToIO(write, nullptr, context, "ISO-8859-1", 0);
    if (!save)
        return false;
    long written = xmlSaveDoc(save, doc);
    return xmlSaveClose(save) >= 0 && written >= 0;
}

int AppendToString(void* context, const char* bytes, int length)
{
    if (length > 0)
        static_cast<std::string*>(context)->append(bytes, static_cast<size_t>(length));
    return length;
}

// Collects libxml2's small writes and passes them on to the file in blocks.
struct FileSink {
    int fd = -1;
    std::string pending;
    size_t total = 0;
    bool failed = false;

    bool Flush()
    {
        if (!failed && !pending.empty() && !WriteAll(fd, pending))
            failed = true;
        pending.clear();
        return !failed;
    }
    static int Write(void* context, const char* bytes, int length)
    {
        auto* sink = static_cast<FileSink*>(context);
        if (length <= 0)
            return length;
        sink->pending.append(bytes, static_cast<size_t>(length));
        sink->total += static_cast<size_t>(length);
        if (sink->pending.size() >= 256 * 1024 && !sink->Flush())
            return -1;
        return length;
    }
};

} // namespace

std::string XmlDocument::SaveToString() const
{
    std::string out;
    if (!doc_ || !Serialise(D(doc_), AppendToString, &out))
        out.clear();
    return out;
}

namespace {

// The deepest element below doc (the document element is 1), without
// recursion: the document may be as deep as the writer made it.
int ElementDepth(xmlDocPtr doc)
{
    int deepest = 0;
    int depth = 0;
    xmlNodePtr top = reinterpret_cast<xmlNodePtr>(doc);
    xmlNodePtr n = top->children;
    while (n) {
        if (n->type == XML_ELEMENT_NODE) {
            deepest = std::max(deepest, depth + 1);
            if (n->children) {
                ++depth;
                n = n->children;
                continue;
            }
        }
        while (n && !n->next) {
            n = n->parent;
            --depth;
            if (n == top)
                n = nullptr;
        }
        if (n)
            n = n->next;
    }
    return deepest;
}

// The mask new files get, read without changing it (umask() would, for a
// moment, for every thread).
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8)) & 0777;
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// A file nobody may write, or one this process may not write: saved over, it
// would be replaced behind its owner's back.
bool IsReadOnly(const std::filesystem::path& target, const struct stat& status)
{
    return (status.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0;
}

void SetFailure(CString* failure, const CString& reason)
{
    if (failure)
        *failure = reason;
}

CString ErrnoText(int error) { return CString::FromUtf8(std::strerror(error)); }

} // namespace

bool XmlDocument::Save(const CString& path, CString* failure) const
{
    if (!doc_)
        return false;
    std::filesystem::path target = pellacor::FollowLinks(pellacor::ToNativePath(path));
    if (target.empty() || !target.has_filename()) {
        SetFailure(failure, L"The path names no file.");
        return false;
    }
    if (ElementDepth(D(doc_)) > XmlMaxElementDepth) {
        SetFailure(failure, FormatString(L"Elements are nested more than %d deep, deeper than a load accepts.",
                                         XmlMaxElementDepth));
        return false;
    }
    // The new file takes the place of the old one with its permissions (and,
    // where allowed, its owner): a private project stays private.
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (replacing && IsReadOnly(target, old)) {
        SetFailure(failure, L"The file is read-only.");
        return false;
    }
    const mode_t mode = replacing ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
    // Private until it is complete: while it is written, and when a save is
    // killed half way, nobody else can read the project.
    std::filesystem::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = target;
        std::string suffix = ".";
        suffix += std::to_string(::getpid());
        suffix += '-';
        suffix += std::to_string(tempCounter++);
        suffix += ".tmp";
        temp += suffix;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) {
            SetFailure(failure, ErrnoText(errno));
            return false;
        }
    }
    if (fd < 0) {
        SetFailure(failure, ErrnoText(EEXIST));
        return false;
    }
    // Streamed to the file: a large project never exists as one string.
    FileSink sink;
    sink.fd = fd;
    sink.pending.reserve(256 * 1024 + 8192);
    bool ok = Serialise(D(doc_), FileSink::Write, &sink) && sink.Flush() && sink.total > 0;
    int error = ok ? 0 : (errno ? errno : EIO);
    if (ok && replacing) {
        // Owner and group as far as this process may give them: only a
        // privileged one may give a file away.
        const bool owned = ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
                           ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
        (void)owned;
    }
    const auto step = [&ok, &error](bool done) {
        if (ok && !done) {
            ok = false;
            error = errno;
        }
    };
    // The target's mode only now, when every byte is in.
    step(::fchmod(fd, mode) == 0);
    step(::fsync(fd) == 0);
    step(::close(fd) == 0);
    step(ok && ::rename(temp.c_str(), target.c_str()) == 0);
    if (ok) {
        pellacor::NoteCreated(target);
        return true;
    }
    ::unlink(temp.c_str());
    SetFailure(failure, ErrnoText(error));
    return false;
}

namespace {

// A document larger than this the parser cannot take (it counts in int).
constexpr std::uintmax_t MaxDocumentBytes = INT_MAX;

void SetReadError(const CString& path, int code, const CString& reason, XmlParseError& error)
{
    error = XmlParseError();
    error.errorCode = code;
    error.line = 0;
    error.linePos = 0;
    error.reason = reason;
    error.url = path;
}

CString OpenFailure(const CString& reason) { return CString(L"The file could not be opened: ") + reason; }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The whole file; false with error filled in when it cannot be read. Only a
// regular file is read, and only one the parser can take: a FIFO would block
// the open and the read for ever, a device would never end, and a huge
// (perhaps sparse) file would be read, or room made for it, before the
// parser refused it.
bool ReadDocumentFile(const CString& path, std::string& bytes, XmlParseError& error)
{
    const std::filesystem::path native = pellacor::ToNativePath(path);
    // Non-blocking, so that opening a FIFO returns at once; a regular file
    // reads as it would otherwise.
    FileDescriptor fd(::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) {
        SetReadError(path, XML_IO_LOAD_ERROR, OpenFailure(CString::FromUtf8(std::strerror(errno ? errno : ENOENT))),
                     error);
        return false;
    }
    if (S_ISDIR(status.st_mode)) {
        SetReadError(path, XML_IO_LOAD_ERROR, OpenFailure(CString::FromUtf8(std::strerror(EISDIR))), error);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        SetReadError(path, XML_IO_LOAD_ERROR, OpenFailure(L"it is not a regular file"), error);
        return false;
    }
    const auto tooLarge = [&] {
        SetReadError(path, XML_ERR_INTERNAL_ERROR, L"Document too large", error);
        return false;
    };
    if (static_cast<std::uintmax_t>(status.st_size) > MaxDocumentBytes)
        return tooLarge();
    // Room for the whole file at once: growing by doublings copies it again.
    bytes.reserve(static_cast<size_t>(status.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            SetReadError(path, XML_IO_LOAD_ERROR,
                         CString(L"The file could not be read: ") + CString::FromUtf8(std::strerror(errno)), error);
            return false;
        }
        // A file that grows while it is read is held to the same bound.
        if (bytes.size() + static_cast<size_t>(n) > MaxDocumentBytes)
            return tooLarge();
        bytes.append(chunk, static_cast<size_t>(n));
    }
    return true;
}

// Parses bytes into libxml2's DOM or, with a builder, into a read-only tree
// (the document returned then holds no content). Null with error filled in
// when the bytes are no well-formed document.
xmlDocPtr ParseBytes(std::string_view bytes, const CString& url, TreeBuilder* builder, XmlParseError& error)
{
    if (FindUndefinedWindows1252Byte(bytes, url, error))
        return nullptr;
    xmlDocPtr loaded = nullptr;
    ErrorCollector collector;
    collector.builder = builder;
    if (bytes.size() <= static_cast<size_t>(INT_MAX)) {
        QuietGenericErrors quiet;
        if (xmlParserCtxtPtr ctxt = xmlNewParserCtxt()) {
            ctxt->_private = &collector;
            ctxt->sax->serror = OnStructuredError;
            ctxt->sax->entityDecl = OnEntityDecl;
            ctxt->sax->startElementNs = OnStartElementNs;
            if (builder) {
                ctxt->sax->endElementNs = OnEndElementNs;
                ctxt->sax->characters = OnCharacters;
                // The same handler, so that libxml2 never asks whether
                // white space is ignorable (it would look for a DOM node).
                ctxt->sax->ignorableWhitespace = OnCharacters;
                ctxt->sax->cdataBlock = OnCdataBlock;
                ctxt->sax->comment = OnComment;
                ctxt->sax->processingInstruction = OnProcessingInstruction;
                ctxt->sax->reference = OnReference;
                ctxt->sax->internalSubset = OnInternalSubset;
            }
            std::string u = url.ToUtf8();
            // No NOENT (entities stay references), no DTDLOAD/DTDATTR, no
            // XInclude, no network. HUGE lifts the size and depth limits, so
            // whatever a save writes (a large icon's CDATA, deeply nested
            // classes) loads again; OnEntityDecl keeps entities harmless and
            // OnStartElementNs bounds the depth.
            loaded = xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()), u.c_str(), nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
            if (loaded && (!ctxt->wellFormed || collector.stopped)) {
                xmlFreeDoc(loaded);
                loaded = nullptr;
            }
            if (!loaded && !collector.have && ctxt->lastError.code != XML_ERR_OK) {
                collector.have = true;
                collector.code = ctxt->lastError.code;
                collector.line = ctxt->lastError.line;
                collector.column = ctxt->lastError.int2;
                collector.message = ctxt->lastError.message ? ctxt->lastError.message : "";
            }
            xmlFreeParserCtxt(ctxt);
        }
    } else {
        collector.have = true;
        collector.code = XML_ERR_INTERNAL_ERROR;
        collector.message = "Document too large";
    }
    if (!loaded) {
        error = XmlParseError();
        if (!collector.have) {
            collector.code = XML_ERR_INTERNAL_ERROR;
            collector.message = "The document could not be loaded";
        }
        while (!collector.message.empty() && (collector.message.back() == '\n' || collector.message.back() == '\r'))
            collector.message.pop_back();
        error.errorCode = collector.code;
        error.line = collector.line;
        error.linePos = collector.column;
        error.reason = CString::FromUtf8(collector.message);
        error.url = url;
        LocateError(bytes, collector.line, collector.column, error);
    }
    return loaded;
}

} // namespace

bool XmlDocument::Load(const CString& path)
{
    std::string bytes;
    if (!ReadDocumentFile(path, bytes, error_)) {
        Reset();
        doc_ = NewDocument(this);
        return false;
    }
    return LoadFromMemory(bytes, path);
}

bool XmlDocument::LoadFromMemory(std::string_view bytes, const CString& url)
{
    Reset();
    xmlDocPtr loaded = ParseBytes(bytes, url, nullptr, error_);
    if (!loaded) {
        doc_ = NewDocument(this);
        return false;
    }
    loaded->_private = this;
    doc_ = loaded;
    Normalise(reinterpret_cast<xmlNodePtr>(loaded));
    return true;
}

// --- XmlReadOnlyDocument ----------------------------------------------------

XmlReadOnlyDocument::XmlReadOnlyDocument() = default;

XmlReadOnlyDocument::~XmlReadOnlyDocument() = default;

bool XmlReadOnlyDocument::Load(const CString& path)
{
    tree_.reset();
    std::string bytes;
    if (!ReadDocumentFile(path, bytes, error_))
        return false;
    return LoadFromMemory(bytes, path);
}

bool XmlReadOnlyDocument::LoadFromMemory(std::string_view bytes, const CString& url)
{
    tree_.reset();
    auto tree = std::make_unique<XmlReadTree>();
    // Room for the contents, which are rarely more than the file: pages
    // never written take no memory.
    tree->text.reserve(bytes.size() / 2);
    bool ok = false;
    {
        TreeBuilder builder(*tree);
        xmlDocPtr loaded = ParseBytes(bytes, url, &builder, error_);
        ok = loaded != nullptr;
        if (loaded)
            xmlFreeDoc(loaded);
    }
    if (ok)
        tree_ = std::move(tree);
    return ok;
}

XmlNode XmlReadOnlyDocument::DocumentElement() const
{
    if (!tree_)
        return XmlNode();
    for (unsigned n = tree_->At(0).first; n != XmlReadTree::None; n = tree_->At(n).next) {
        if (tree_->KindOf(n) == XmlReadTree::Element)
            return XmlNode(tree_.get(), n);
    }
    return XmlNode();
}

std::vector<XmlNode> XmlReadOnlyDocument::ChildNodes() const
{
    return tree_ ? XmlNode(tree_.get(), 0).ChildNodes() : std::vector<XmlNode>();
}
