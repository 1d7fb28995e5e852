// The compact tree an XmlReadOnlyDocument holds, and the builder that fills it
// from the parser's events (private to the platform layer).
#pragma once

#include "platform/XmlDom.h"

#include <libxml/xmlstring.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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

namespace pellacor::xmldom_detail {

// Builds an XmlReadTree from the parser's events, shaping it as a DOM load
// followed by Normalise would: adjacent text (and adjacent CDATA) is one node,
// white-space-only text beside elements or CDATA is dropped and split CDATA
// is joined.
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

    // Whether the load ends at the declaration of a general entity.
    bool refuseGeneralEntities = false;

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
        bool indented = false;
        for (unsigned n = tree_.At(parent).first; n != None && !indented; n = tree_.At(n).next)
            indented = tree_.KindOf(n) == XmlReadTree::Element || tree_.KindOf(n) == XmlReadTree::CData;
        unsigned previous = None;
        for (unsigned n = tree_.At(parent).first; n != None; n = tree_.At(n).next) {
            if (indented && tree_.KindOf(n) == XmlReadTree::Text && WhitespaceOnly(n)) {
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

} // namespace pellacor::xmldom_detail
