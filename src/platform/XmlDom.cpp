/*
 * Gives XmlNode handles over two backings: nodes of an XmlReadTree, addressed by an index, and
 * libxml2 nodes that an XmlDocument creates and edits. Each read accessor checks tree_ first and
 * otherwise reads the libxml2 node, so an empty handle answers with empty values. XmlDocument owns
 * the libxml2 document, whose _private field points back to it. Nodes it creates, and children
 * that SetText detaches, wait on an orphan list until AppendChild links them or Reset frees them.
 * Links are made by hand so that adjacent text nodes are never merged under a caller's handle.
 */
#include "platform/XmlDom.h"

#include "platform/Utf.h"
#include "platform/XmlDomInternal.h"
#include "platform/XmlReadTree.h"

#include <libxml/tree.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

using namespace pellacor::xmldom_detail;

namespace {

// XML 1.0's Char set: tab, line feed, carriage return and three ranges; other control characters,
// surrogate halves and U+FFFE/U+FFFF fail.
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
    // Only the offending units change: "a" followed by ESC (0x1B) becomes "a" then EF BF BD, the
    // UTF-8 of U+FFFD.
    std::wstring cleaned = w;
    for (wchar_t& c : cleaned) {
        if (!IsXmlChar(static_cast<char32_t>(c)))
            c = L'\uFFFD';
    }
    return pellacor::WideToUtf8(cleaned);
}

bool IsContainer(xmlNodePtr n) { return n && (n->type == XML_ELEMENT_NODE || n->type == XML_DOCUMENT_NODE); }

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
        // Climb until a node has a next sibling; reaching top ends the walk, so top's own siblings
        // are never visited.
        while (n && !n->next) {
            n = n->parent;
            if (n == top)
                n = nullptr;
        }
        if (n)
            n = n->next;
    }
}

// The node after n in a pre-order walk of top's elements and their
// children (top itself excluded); null at the end of the walk.
xmlNodePtr NextBelow(xmlNodePtr n, xmlNodePtr top)
{
    // Only elements are descended into, so children of other kinds, such as entity references, are
    // skipped.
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
    // Both walks advance one step per pass, so the loop stops as soon as the shorter one runs out;
    // a non-element candidate has no downward walk and yields false at once.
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

} // namespace

namespace pellacor::xmldom_detail {

// Links by hand: xmlAddChild merges adjacent text nodes and frees one of
// them, which would leave a caller's handle dangling.
void Link(xmlNodePtr parent, xmlNodePtr child)
{
    // Constant-time append at the end of the list; child must already be unlinked, because its old
    // neighbours and old parent are not updated here.
    child->parent = parent;
    child->next = nullptr;
    child->prev = parent->last;
    if (parent->last)
        parent->last->next = child;
    else
        parent->children = child;
    parent->last = child;
}

// An empty document owned by owner. Element names go through a dictionary, as
// in a parsed document: a saved project repeats a few dozen names many
// thousand times, and each would otherwise be a string of its own.
xmlDocPtr NewDocument(XmlDocument* owner)
{
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    if (!doc)
        return nullptr;
    // _private points back to the owner, so code holding only a node can reach its XmlDocument
    // through node->doc.
    doc->dict = xmlDictCreate();
    doc->_private = owner;
    return doc;
}

} // namespace pellacor::xmldom_detail

// --- XmlNode ----------------------------------------------------------------

int XmlNode::NodeType() const
{
    // Read-tree handles map their kind, libxml2 handles map their node type, and an empty handle
    // is Other.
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
        // Read-tree elements and processing instructions keep an index into the shared names
        // table; the other kinds use fixed DOM names.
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
        // A namespaced element or attribute is reported as prefix:local, e.g. xsi:type.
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
    // Read-tree elements compare their stored name directly, skipping the switch in NodeName.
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
            // E.g. <a>x</a> returns x at once, while <a>x<b>y</b></a> has two children and is
            // gathered by the tree's CollectText.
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
    // For these kinds libxml2 keeps the value in content itself.
    case XML_PI_NODE: return FromXml(n->content);
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
    // An attribute's value is held in text children of the attribute node, so CollectText gathers
    // it the same way as an element's text.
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
    // Leaf kinds take the new text as their content in place.
    case XML_PI_NODE: xmlNodeSetContent(n, X(utf8)); return;
    case XML_ELEMENT_NODE: break;
    default: return;
    }
    // Old children are detached, not freed: a caller may still hold them.
    auto* owner = n->doc ? static_cast<XmlDocument*>(n->doc->_private) : nullptr;
    // An element loses every child and gets at most one new text child; an empty text leaves it
    // empty.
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
    // Text, attribute and other non-container nodes, and empty handles, have no children here.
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
    // An attribute's next link leads to the next attribute, not to a sibling node, so attributes
    // and the document stop here.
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
    // A document has no parent; any other libxml2 node returns its parent link as stored.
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
    // Appends to a document go to its XmlDocument, which enforces a single root element.
    if (parent->type == XML_DOCUMENT_NODE && parent->_private)
        return static_cast<XmlDocument*>(parent->_private)->AppendChild(child);
    // Refused: non-element parents, nodes of another document, and moves that would put a node
    // inside itself, e.g. appending an element to its own child.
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
    // Unlink before Link, which overwrites the child's links without repairing its old siblings'
    // list.
    xmlUnlinkNode(c);
    Link(parent, c);
    // The orphan entry is removed when it is the latest one, as for a node appended right after it
    // was created.
    if (auto* owner = c->doc ? static_cast<XmlDocument*>(c->doc->_private) : nullptr)
        owner->ReleaseOrphan(c);
    return child;
}

void XmlNode::SetAttribute(const CString& name, const CString& value)
{
    if (!node_ || N(node_)->type != XML_ELEMENT_NODE)
        return;
    std::string n = name.ToUtf8();
    // Invalid names are ignored, so no malformed attribute name reaches libxml2.
    if (xmlValidateName(X(n), 0) != 0)
        return;
    // xmlSetProp replaces the value of an attribute already present under that name.
    xmlSetProp(N(node_), X(n), X(ToXml(value)));
}

namespace {

xmlAttrPtr FindAttribute(xmlNodePtr node, const CString& name)
{
    if (!node || node->type != XML_ELEMENT_NODE)
        return nullptr;
    for (xmlAttrPtr a = node->properties; a; a = a->next) {
        // Matching goes through NodeName, so a namespaced attribute must be asked for as
        // prefix:name.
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
    // An attribute's value comes from its text children via Text.
    return a ? XmlNode(a).Text() : CString();
}

// --- XmlDocument ------------------------------------------------------------

XmlDocument::XmlDocument() : doc_(NewDocument(this)) {}

XmlDocument::~XmlDocument() { Reset(); }

void XmlDocument::Reset()
{
    // Parentless roots are disjoint trees; collect before freeing any of them.
    std::vector<xmlNodePtr> roots;
    // An orphan that was later attached has a parent and is freed with its tree, so only
    // parentless ones are roots here.
    for (void* p : orphans_) {
        if (!N(p)->parent)
            roots.push_back(N(p));
    }
    // One node can be listed twice, e.g. created, appended when it was not the latest entry, then
    // detached again by SetText; sorting and unique keep each root once so that none is freed
    // twice.
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    for (xmlNodePtr r : roots)
        xmlFreeNode(r);
    orphans_.clear();
    if (doc_)
        xmlFreeDoc(D(doc_));
    // Nulling doc_ makes a second Reset, such as the destructor's after an explicit one, free
    // nothing again.
    doc_ = nullptr;
}

void XmlDocument::AdoptOrphan(void* node)
{
    // Null is skipped, so a failed libxml2 creation leaves no entry.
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
    // An invalid name, or a document already reset, yields an empty node; a created element waits
    // on the orphan list until appended.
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
    // xmlNewCDataBlock takes an int length, so texts longer than INT_MAX bytes are refused.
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
        // One root element only: a second is refused, while appending the current root again moves
        // it to the end.
        if (xmlDocGetRootElement(doc) && xmlDocGetRootElement(doc) != c)
            return XmlNode();
        break;
    case XML_PI_NODE:
    case XML_COMMENT_NODE: break;
    default: return XmlNode();
    }
    xmlUnlinkNode(c);
    // libxml2's document struct begins with the same link fields as a node, so Link can treat it
    // as the parent.
    Link(reinterpret_cast<xmlNodePtr>(doc), c);
    ReleaseOrphan(c);
    return child;
}

XmlNode XmlDocument::DocumentElement() const { return doc_ ? XmlNode(xmlDocGetRootElement(D(doc_))) : XmlNode(); }

std::vector<XmlNode> XmlDocument::ChildNodes() const
{
    // Wrapping the document pointer reuses XmlNode's libxml2 branch, whose IsContainer accepts a
    // document.
    return doc_ ? XmlNode(doc_).ChildNodes() : std::vector<XmlNode>();
}
