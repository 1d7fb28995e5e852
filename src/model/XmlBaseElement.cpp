/*
 * Turns each element code set into display texts by position in a list. Reads and writes the
 * common "BaseInfo" fields, escaping line breaks in the description on the way out and restoring
 * them on the way in. Reading also passes the Id to UpdateElementCounter.
 */
#include "model/XmlBaseElement.h"

#include "model/ElementId.h"

#include <initializer_list>

namespace {

// Indexes the list by code: a negative code, or one at or beyond the list size, yields the
// fallback. Example: GetCardinalityStr(1) gives "Array" and GetCardinalityStr(3) the fallback.
zqString PickText(int code, std::initializer_list<const wchar_t*> texts, const wchar_t* fallback)
{
    if (code < 0 || code >= static_cast<int>(texts.size()))
        return fallback;
    return texts.begin()[code];
}

}  // namespace

zqString GetDataTypeStr(int dataType)
{
    // No data type 0 exists.
    if (dataType == 0)
        return L"UnknownDataType";
    // The empty first entry only pads index 0 so that positions match enDataType. Code 6 gives
    // "Boolean"; 7 or more gives the fallback.
    return PickText(dataType, {L"", L"Long", L"Double", L"String", L"Date", L"Class", L"Boolean"}, L"UnknownDataType");
}

zqString GetCardinalityStr(int cardinality)
{
    return PickText(cardinality, {L"Single Instance", L"Array", L"Map"}, L"UnknownCardinality");
}

zqString GetValidationModeStr(int validationMode)
{
    return PickText(validationMode, {L"None", L"Interval", L"Static Enum", L"Dynamic Enum"},
                    L"Unknown Validation Mode");
}

zqString GetRenderingModeStr(int renderingMode)
{
    return PickText(renderingMode, {L"None", L"Flat List", L"Category List", L"Grid", L"Custom Dialog"},
                    L"Unknown Rendering Mode");
}

zqString GetLongDisplayModeStr(int displayMode)
{
    return PickText(displayMode, {L"None", L"Decimal", L"Hexadecimal", L"Binary", L"Smart"}, L"Unknown Display Mode");
}

zqString GetStringDisplayModeStr(int displayMode)
{
    return PickText(displayMode, {L"None", L"Generic string"}, L"Unknown Display Mode");
}

zqString GetDoubleDisplayModeStr(int displayMode)
{
    return PickText(displayMode, {L"None", L"Generic number"}, L"Unknown Display Mode");
}

zqString GetBooleanDisplayModeStr(int displayMode)
{
    return PickText(displayMode, {L"None", L"Checkbox"}, L"Unknown Display Mode");
}

zqString GetBaseInfoNodeName()
{
    return L"BaseInfo";
}

bool CXmlBaseElement::BuildFromXml(XmlNode node)
{
    Clear();
    ExtractMemberNode(node, L"Name", name_);
    ExtractMemberNode(node, L"Description", description_);
    // Stored descriptions carry escaped line breaks, which are turned back into real ones right
    // after reading.
    description_ = UnescapeNewLines(description_);
    ExtractMemberNode(node, L"DataType", dataType_);
    ExtractMemberNode(node, L"Id", id_);
    // Also without an "Id" child: the element keeps its number reserved.
    UpdateElementCounter(id_);
    ExtractMemberNode(node, L"Path", path_);
    return true;
}

bool CXmlBaseElement::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    // The element is filled before it is attached to parent.
    XmlNode element = document.CreateElement(GetBaseInfoNodeName());
    AppendMemberNode(L"Name", name_, element, document);
    AppendMemberNode(L"Description", EscapeNewLines(description_), element, document);
    AppendMemberNode(L"DataType", dataType_, element, document);
    // Only readers of the file use this text; BuildFromXml does not read "DataTypeStr".
    AppendMemberNode(L"DataTypeStr", GetDataTypeStr(dataType_), element, document);
    AppendMemberNode(L"Id", id_, element, document);
    AppendMemberNode(L"Path", path_, element, document);
    AppendToParent(document, parent, element);
    return true;
}

zqString CXmlBaseElement::EscapeNewLines(const zqString& text) const
{
    zqString result(text);
    result.Replace(L"\r", L"&#10;");
    result.Replace(L"\n", L"&#13;");
    return result;
}

zqString CXmlBaseElement::UnescapeNewLines(const zqString& text) const
{
    zqString result(text);
    result.Replace(L"&#10;", L"\r");
    result.Replace(L"&#13;", L"\n");
    return result;
}
