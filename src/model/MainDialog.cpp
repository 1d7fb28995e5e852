/*
 * Reads and writes the main dialog settings and its navigation tree options as XML. Each object
 * starts from its defaults: the constructors call SetDefaults, and BuildFromXml first calls Clear,
 * which is SetDefaults again. The tree is stored by value inside the dialog, so the dialog's
 * defaults, its writing and its reading each pass on to the tree as well.
 */
#include "model/MainDialog.h"

zqString GetMainDialogNodeName() { return L"MainDialog"; }
zqString GetMainDialogTreeNodeName() { return L"MainDialogTree"; }

CXmlMainDialogTree::CXmlMainDialogTree() { SetDefaults(); }

void CXmlMainDialogTree::SetDefaults()
{
    // These values repeat the member initializers in the header, and since the constructor runs
    // this, they are the ones that count.
    hideRootNode_ = false;
    singleNodeExpand_ = false;
    hasButtons_ = true;
    hasLines_ = true;
    fullRowSelect_ = false;
    showSelectionAlways_ = true;
    linesAtRoot_ = true;
    indent_ = 20;
}

bool CXmlMainDialogTree::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetMainDialogTreeNodeName());
    // The element is attached to its parent before its children are filled in.
    AppendToParent(document, parent, element);
    CXmlBaseElement::AppendToDOMDocument(document, element);
    AppendMemberNode(L"HideRootNode", hideRootNode_, element, document);
    AppendMemberNode(L"SingleNodeExpand", singleNodeExpand_, element, document);
    AppendMemberNode(L"HasButtons", hasButtons_, element, document);
    AppendMemberNode(L"HasLines", hasLines_, element, document);
    AppendMemberNode(L"FullRowSelect", fullRowSelect_, element, document);
    AppendMemberNode(L"ShowSelectionAlways", showSelectionAlways_, element, document);
    AppendMemberNode(L"LinesAtRoot", linesAtRoot_, element, document);
    AppendMemberNode(L"Indent", indent_, element, document);
    return true;
}

bool CXmlMainDialogTree::BuildFromXml(XmlNode node)
{
    // Clear is SetDefaults here, so reading starts from the default values, not from the previous
    // ones.
    Clear();
    ExtractMemberNode(node, L"HideRootNode", hideRootNode_);
    ExtractMemberNode(node, L"SingleNodeExpand", singleNodeExpand_);
    ExtractMemberNode(node, L"HasButtons", hasButtons_);
    ExtractMemberNode(node, L"HasLines", hasLines_);
    ExtractMemberNode(node, L"FullRowSelect", fullRowSelect_);
    ExtractMemberNode(node, L"ShowSelectionAlways", showSelectionAlways_);
    ExtractMemberNode(node, L"LinesAtRoot", linesAtRoot_);
    ExtractMemberNode(node, L"Indent", indent_);
    return true;
}

// ---------------------------------------------------------------------------

CXmlMainDialog::CXmlMainDialog() { SetDefaults(); }

void CXmlMainDialog::SetDefaults()
{
    // The splitter starts at 30, with the smallest initial size and an empty caption and icon.
    splitterPos_ = 30;
    initialSize_ = enInitialSize_640x480;
    caption_.Empty();
    iconFileName_.Empty();
    mainDialogTree_.SetDefaults();
}

bool CXmlMainDialog::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetMainDialogNodeName());
    AppendToParent(document, parent, element);
    CXmlBaseElement::AppendToDOMDocument(document, element);
    AppendMemberNode(L"IconFileName", iconFileName_, element, document);
    AppendMemberNode(L"InitialSize", initialSize_, element, document);
    AppendMemberNode(L"Caption", caption_, element, document);
    AppendMemberNode(L"SplitterPos", splitterPos_, element, document);
    // The tree's element ends up nested inside the MainDialog element, after the four fields.
    mainDialogTree_.AppendToDOMDocument(document, element);
    return true;
}

bool CXmlMainDialog::BuildFromXml(XmlNode node)
{
    Clear();
    ExtractMemberNode(node, L"IconFileName", iconFileName_);
    ExtractMemberNode(node, L"InitialSize", initialSize_);
    ExtractMemberNode(node, L"Caption", caption_);
    ExtractMemberNode(node, L"SplitterPos", splitterPos_);
    // The tree is read from the child named by GetMainDialogTreeNodeName, the same name the writer
    // uses.
    ExtractMemberNode(node, GetMainDialogTreeNodeName(), mainDialogTree_);
    return true;
}
