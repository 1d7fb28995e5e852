/*
 * Reads and writes a grid layout as XML. It holds the ordered list of column entries and three
 * flags, inside a node that also carries the base element's part.
 */
#include "model/GridInfo.h"

void CXmlGuiGridInfo::Clear()
{
    columnList_.clear();
    columnCountEnabled_ = false;
    buttonBarEnabled_ = false;
}

void CXmlGuiGridInfo::SetDefaults()
{
    Clear();
    columnCountEnabled_ = false;
    buttonBarEnabled_ = false;
}

bool CXmlGuiGridInfo::BuildFromXml(XmlNode node)
{
    // Clearing first keeps columns from an earlier load from piling up, but it leaves
    // zeroAlignedCount_ as it was.
    Clear();
    if (XmlNode baseInfo = FindChildNode(node, GetBaseInfoNodeName()))
        CXmlBaseElement::BuildFromXml(baseInfo);
    ExtractMemberNode(node, L"ColumnCountEnabled", columnCountEnabled_);
    ExtractMemberNode(node, L"ButtonBarEnabled", buttonBarEnabled_);
    ExtractMemberNode(node, L"ZeroAlignedCount", zeroAlignedCount_);
    if (XmlNode columns = FindChildNode(node, L"ColumnList")) {
        for (XmlNode child = columns.FirstChild(); child; child = child.NextSibling()) {
            // Entries are matched exactly, unlike the field names.
            if (child.NodeName() == L"Column")
                columnList_.push_back(zqString(child.Text()));
        }
    }
    return true;
}

bool CXmlGuiGridInfo::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetXmlNodeName());
    // The base element writes its part first, then the flags follow. A ColumnList element is
    // always written, even when it is empty.
    CXmlBaseElement::AppendToDOMDocument(document, element);
    AppendMemberNode(L"ColumnCountEnabled", columnCountEnabled_, element, document);
    AppendMemberNode(L"ButtonBarEnabled", buttonBarEnabled_, element, document);
    AppendMemberNode(L"ZeroAlignedCount", zeroAlignedCount_, element, document);
    XmlNode columns = document.CreateElement(L"ColumnList");
    for (const zqString& column : columnList_)
        AppendMemberNode(L"Column", column, columns, document);
    element.AppendChild(columns);
    AppendToParent(document, parent, element);
    return true;
}
