#include "platform/XmlDom.h"

#include "platform/XmlDomInternal.h"
#include "platform/XmlReadTree.h"

#include <libxml/tree.h>

#include <memory>
#include <string>

using namespace pellacor::xmldom_detail;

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
