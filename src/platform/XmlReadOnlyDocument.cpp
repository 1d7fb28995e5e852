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

namespace {

// A new tree built by parse, or null when parse fails. Room is made for the
// contents, which are rarely more than size bytes: pages never written take
// no memory. A file read as it is parsed passes 0 and grows its tree as it
// goes instead.
template <typename Parse>
std::unique_ptr<XmlReadTree> BuildTree(const Parse& parse, size_t size, bool refuseGeneralEntities)
{
    auto tree = std::make_unique<XmlReadTree>();
    tree->text.reserve(size / 2);
    TreeBuilder builder(*tree);
    builder.refuseGeneralEntities = refuseGeneralEntities;
    xmlDocPtr loaded = parse(builder);
    if (!loaded)
        return nullptr;
    xmlFreeDoc(loaded);
    return tree;
}

} // namespace

bool XmlReadOnlyDocument::Load(const CString& path)
{
    tree_.reset();
    tree_ = BuildTree([&](TreeBuilder& builder) { return ParseFile(path, &builder, error_); }, 0,
                      refuseGeneralEntities_);
    return tree_ != nullptr;
}

bool XmlReadOnlyDocument::LoadFromMemory(std::string_view bytes, const CString& url)
{
    tree_.reset();
    tree_ = BuildTree([&](TreeBuilder& builder) { return ParseBytes(bytes, url, &builder, error_); }, bytes.size(),
                      refuseGeneralEntities_);
    return tree_ != nullptr;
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
