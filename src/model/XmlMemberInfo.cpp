/*
 * Reads and writes a configuration member and its four display elements as XML. On load, a member
 * takes its common fields from "BaseInfo", then its own fields, its validation and all four
 * display elements. On save it writes the common fields, its own fields and the validation, then
 * only the display element that matches its data type. Reading never fails: a node the file lacks
 * leaves the value it replaces as it was. The node-name functions give the names that both
 * directions use.
 */
#include "model/XmlMemberInfo.h"

namespace {

// The three single-mode display elements differ only in name and texts.
bool AppendDisplayMode(XmlDocument& document, XmlNode parent, const zqString& nodeName, const zqString& modeText,
                       int displayMode)
{
    XmlNode element = document.CreateElement(nodeName);
    CXmlSerializable::AppendMemberNode(L"DisplayModeStr", modeText, element, document);
    CXmlSerializable::AppendMemberNode(L"DisplayMode", displayMode, element, document);
    CXmlSerializable::AppendToParent(document, parent, element);
    return true;
}

}  // namespace

// Saving writes these names and loading looks them up, so a file saved under an older name no
// longer fills that element on load.
zqString GetMemberInfoNodeName()
{
    return L"MemberInfo";
}

zqString GetMemberGuiLongNodeName()
{
    return L"MemberGui_Long";
}

zqString GetMemberGuiDoubleNodeName()
{
    return L"MemberGui_Double";
}

zqString GetMemberGuiStringNodeName()
{
    return L"MemberGui_String";
}

zqString GetMemberGuiBooleanNodeName()
{
    return L"MemberGui_Boolean";
}

// ---------------------------------------------------------------------------

bool CXmlMemberGui_Long::BuildFromXml(XmlNode node)
{
    // Clear sets the mode to None, so a node without DisplayMode reads as hidden. HexBitCount
    // survives Clear, so when the file lacks it, it keeps its previous value (32 in a new
    // element).
    Clear();
    ExtractMemberNode(node, L"DisplayMode", displayMode_);
    ExtractMemberNode(node, L"HexBitCount", hexBitCount_);
    return true;
}

bool CXmlMemberGui_Long::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetMemberGuiLongNodeName());
    AppendMemberNode(L"DisplayModeStr", GetLongDisplayModeStr(displayMode_), element, document);
    AppendMemberNode(L"DisplayMode", displayMode_, element, document);
    // Written only in hexadecimal mode: a Long member in decimal mode saves no HexBitCount, and
    // reloading it leaves the field as it was.
    if (displayMode_ == enLongDisplayMode_Hexadecimal)
        AppendMemberNode(L"HexBitCount", hexBitCount_, element, document);
    AppendToParent(document, parent, element);
    return true;
}

bool CXmlMemberGui_Double::BuildFromXml(XmlNode node)
{
    Clear();
    ExtractMemberNode(node, L"DisplayMode", displayMode_);
    return true;
}

bool CXmlMemberGui_Double::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    return AppendDisplayMode(document, parent, GetMemberGuiDoubleNodeName(), GetDoubleDisplayModeStr(displayMode_),
                             displayMode_);
}

bool CXmlMemberGui_String::BuildFromXml(XmlNode node)
{
    Clear();
    ExtractMemberNode(node, L"DisplayMode", displayMode_);
    return true;
}

bool CXmlMemberGui_String::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    return AppendDisplayMode(document, parent, GetMemberGuiStringNodeName(), GetStringDisplayModeStr(displayMode_),
                             displayMode_);
}

bool CXmlMemberGui_Boolean::BuildFromXml(XmlNode node)
{
    Clear();
    ExtractMemberNode(node, L"DisplayMode", displayMode_);
    return true;
}

bool CXmlMemberGui_Boolean::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    return AppendDisplayMode(document, parent, GetMemberGuiBooleanNodeName(),
                             GetBooleanDisplayModeStr(displayMode_), displayMode_);
}

// ---------------------------------------------------------------------------

void CXmlMemberInfo::SetDecimalPlaces(int places)
{
    decimalPlaces_ = places;
    memberValidation_.GetInterval()->SetPrecision(places);
}

bool CXmlMemberInfo::IsHidden() const
{
    switch (dataType_) {
    case enDataType_Long:
        return memberGuiLong_.GetDisplayMode() == enLongDisplayMode_None;
    case enDataType_Double:
        return memberGuiDouble_.GetDisplayMode() == enDoubleDisplayMode_None;
    case enDataType_String:
        return memberGuiString_.GetDisplayMode() == enStringDisplayMode_None;
    case enDataType_Boolean:
        return memberGuiBoolean_.GetDisplayMode() == enBooleanDisplayMode_None;
    default:
        return true;
    }
}

bool CXmlMemberInfo::BuildFromXml(XmlNode node)
{
    Clear();
    // Without a "BaseInfo" child, Name, Id and the other common fields keep their current values,
    // such as the fresh Name and Id that the factory gave a new member.
    if (XmlNode baseInfo = FindChildNode(node, GetBaseInfoNodeName()))
        CXmlBaseElement::BuildFromXml(baseInfo);
    // The results of these extractions are ignored, so each missing node leaves its field at the
    // value the member held before the read.
    ExtractMemberNode(node, L"PersistanceMode", persistanceMode_);
    ExtractMemberNode(node, L"DecimalPlaces", decimalPlaces_);
    // Files have always been written with "DigitPlaces_"; accept the plain
    // name as well.
    if (!ExtractMemberNode(node, L"DigitPlaces_", digitPlaces_))
        ExtractMemberNode(node, L"DigitPlaces", digitPlaces_);
    ExtractMemberNode(node, L"MaxChar", maxChar_);
    ExtractMemberNode(node, L"Caption", caption_);
    ExtractMemberNode(node, L"MultilineString", multilineString_);
    ExtractMemberNode(node, L"ReadOnly", readOnly_);
    // All four display elements are read whatever the data type, so a file that holds a
    // non-matching one still fills it in memory. The next save drops it, since only the matching
    // element is written.
    ExtractMemberNode(node, GetMemberValidationNodeName(), memberValidation_);
    ExtractMemberNode(node, GetMemberGuiLongNodeName(), memberGuiLong_);
    ExtractMemberNode(node, GetMemberGuiStringNodeName(), memberGuiString_);
    ExtractMemberNode(node, GetMemberGuiDoubleNodeName(), memberGuiDouble_);
    ExtractMemberNode(node, GetMemberGuiBooleanNodeName(), memberGuiBoolean_);
    return true;
}

bool CXmlMemberInfo::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetMemberInfoNodeName());
    // Only when the common fields were written does the element get the member's own fields. It is
    // appended to parent either way, and the method reports success.
    if (CXmlBaseElement::AppendToDOMDocument(document, element)) {
        AppendMemberNode(L"PersistanceMode", persistanceMode_, element, document);
        AppendMemberNode(L"DecimalPlaces", decimalPlaces_, element, document);
        // Written under the name the reader tries first, so a save and a reload keep the value.
        AppendMemberNode(L"DigitPlaces_", digitPlaces_, element, document);
        AppendMemberNode(L"MaxChar", maxChar_, element, document);
        AppendMemberNode(L"Caption", caption_, element, document);
        AppendMemberNode(L"MultilineString", multilineString_, element, document);
        AppendMemberNode(L"ReadOnly", readOnly_, element, document);
        memberValidation_.AppendToDOMDocument(document, element);
        // Date and any other type write no display element. After a reload, the display elements
        // of such a member keep their current values.
        switch (dataType_) {
        case enDataType_Long:
            memberGuiLong_.AppendToDOMDocument(document, element);
            break;
        case enDataType_Double:
            memberGuiDouble_.AppendToDOMDocument(document, element);
            break;
        case enDataType_String:
            memberGuiString_.AppendToDOMDocument(document, element);
            break;
        case enDataType_Boolean:
            memberGuiBoolean_.AppendToDOMDocument(document, element);
            break;
        default:
            break;
        }
    }
    AppendToParent(document, parent, element);
    return true;
}
