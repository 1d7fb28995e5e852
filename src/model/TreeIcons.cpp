/*
 * Reads and writes a class node's four tree icon names and its expand flag as children of a
 * "TreeIcons" element. Reading clears first, so nothing from an earlier read survives, and stored
 * full paths are cut down to bare file names.
 */
#include "model/TreeIcons.h"

#include "model/FileUtils.h"

namespace {

// Older projects stored full icon paths (D:\icons\open.ico); the icon library
// knows only file names, so such a path is cut to its last component.
void ReadIconName(XmlNode node, const wchar_t* name, zqString& value)
{
    CXmlSerializable::ExtractMemberNode(node, name, value);
    // A drive separator marks a full path; a bare name such as open.ico has none and is kept as
    // read.
    if (value.Find(L":\\") >= 0) {
        PathParts parts(value);
        // Title plus extension rebuilds the file name without its folders.
        value = parts.GetFileTitle() + parts.GetExtension();
    }
}

} // namespace

void CXmlTreeIcons::Clear()
{
    iconExpandedSelected_.Empty();
    iconExpandedNotSelected_.Empty();
    iconCollapsedSelected_.Empty();
    iconCollapsedNotSelected_.Empty();
    // Reset to true, the same value as its initializer, not to false.
    expandedAtStartup_ = true;
}

bool CXmlTreeIcons::BuildFromXml(XmlNode node)
{
    Clear();
    ReadIconName(node, L"IconExpandedSelected", iconExpandedSelected_);
    ReadIconName(node, L"IconExpandedNotSelected", iconExpandedNotSelected_);
    ReadIconName(node, L"IconCollapsedSelected", iconCollapsedSelected_);
    ReadIconName(node, L"IconCollapsedNotSelected", iconCollapsedNotSelected_);
    ExtractMemberNode(node, L"ExpandedAtStartup", expandedAtStartup_);
    return true;
}

bool CXmlTreeIcons::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(L"TreeIcons");
    AppendMemberNode(L"IconExpandedSelected", iconExpandedSelected_, element, document);
    AppendMemberNode(L"IconExpandedNotSelected", iconExpandedNotSelected_, element, document);
    AppendMemberNode(L"IconCollapsedSelected", iconCollapsedSelected_, element, document);
    AppendMemberNode(L"IconCollapsedNotSelected", iconCollapsedNotSelected_, element, document);
    AppendMemberNode(L"ExpandedAtStartup", expandedAtStartup_, element, document);
    // The children are added first and the finished element is then attached to parent.
    AppendToParent(document, parent, element);
    return true;
}
