/*
 * Keeps how a class is held (single instance, array or map) together with the array and map size
 * limits, map key, toolbar and container-node switches and the container ids. The size setters
 * keep each minimum and maximum consistent as they are changed; reading from XML stores values as
 * read and does not apply these rules. Writing keeps only the settings of the container kind in
 * use, so a single instance writes none of them.
 */
#include "model/ClassCardinality.h"

#include <climits>

void CXmlClassCardinality::SetDefaults()
{
    cardinality_ = enCardinality_SingleInstance;
    arrayMinSize_ = 0;
    // Both containers start with a 0 to 100 size range.
    arrayMaxSize_ = 100;
    mapMinSize_ = 0;
    mapMaxSize_ = 100;
    mapSortKey_.Empty();
    mapInterfaceGuid_.Empty();
    arrayInterfaceGuid_.Empty();
    mapClassGuid_.Empty();
    arrayClassGuid_.Empty();
    displayToolbar_ = false;
    useContainerNode_ = true;
}

void CXmlClassCardinality::SetMinSize(int& minSize, int maxSize, int size)
{
    // A maximum of -1 accepts any minimum. Otherwise, with a maximum of 100, a size of 150 makes
    // the minimum 0 while a size of 50 is stored.
    if (maxSize == -1)
        minSize = size;
    else if (size > maxSize)
        minSize = 0;
    else
        minSize = size;
}

void CXmlClassCardinality::SetMaxSize(int minSize, int& maxSize, int size)
{
    // With a minimum of 10, a size of 5 makes the maximum 11; a minimum of INT_MAX keeps the
    // maximum at INT_MAX, since adding 1 would overflow.
    if (size >= minSize || size == -1)
        maxSize = size;
    else
        maxSize = minSize == INT_MAX ? minSize : minSize + 1;
}

bool CXmlClassCardinality::BuildFromXml(XmlNode node)
{
    // Each child is read by name; absent children leave the current values, defaults included.
    ExtractMemberNode(node, L"Cardinality", cardinality_);
    ExtractMemberNode(node, L"ArrayMinSize", arrayMinSize_);
    ExtractMemberNode(node, L"ArrayMaxSize", arrayMaxSize_);
    ExtractMemberNode(node, L"MapMinSize", mapMinSize_);
    ExtractMemberNode(node, L"MapMaxSize", mapMaxSize_);
    ExtractMemberNode(node, L"MapSortKey", mapSortKey_);
    ExtractMemberNode(node, L"MapInterfaceGuid", mapInterfaceGuid_);
    ExtractMemberNode(node, L"ArrayInterfaceGuid", arrayInterfaceGuid_);
    ExtractMemberNode(node, L"MapClassGuid", mapClassGuid_);
    ExtractMemberNode(node, L"ArrayClassGuid", arrayClassGuid_);
    ExtractMemberNode(node, L"DisplayToolbar", displayToolbar_);
    ExtractMemberNode(node, L"UseContainerNode", useContainerNode_);
    return true;
}

bool CXmlClassCardinality::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetXmlNodeName());
    const bool result = CXmlBaseElement::AppendToDOMDocument(document, element);
    AppendMemberNode(L"Cardinality", cardinality_, element, document);
    // CardinalityStr is the text form of the kind and is only written; BuildFromXml reads
    // Cardinality alone.
    AppendMemberNode(L"CardinalityStr", GetCardinalityStr(cardinality_), element, document);
    if (cardinality_ == enCardinality_Array) {
        AppendMemberNode(L"ArrayMinSize", arrayMinSize_, element, document);
        AppendMemberNode(L"ArrayMaxSize", arrayMaxSize_, element, document);
        AppendMemberNode(L"ArrayInterfaceGuid", arrayInterfaceGuid_, element, document);
        AppendMemberNode(L"ArrayClassGuid", arrayClassGuid_, element, document);
        AppendMemberNode(L"DisplayToolbar", displayToolbar_, element, document);
        AppendMemberNode(L"UseContainerNode", useContainerNode_, element, document);
    } else if (cardinality_ == enCardinality_Map) {
        AppendMemberNode(L"MapMinSize", mapMinSize_, element, document);
        AppendMemberNode(L"MapMaxSize", mapMaxSize_, element, document);
        AppendMemberNode(L"MapSortKey", mapSortKey_, element, document);
        AppendMemberNode(L"MapInterfaceGuid", mapInterfaceGuid_, element, document);
        AppendMemberNode(L"MapClassGuid", mapClassGuid_, element, document);
        AppendMemberNode(L"DisplayToolbar", displayToolbar_, element, document);
        AppendMemberNode(L"UseContainerNode", useContainerNode_, element, document);
    }
    AppendToParent(document, parent, element);
    // The result is the base element's result; the member nodes do not affect it.
    return result;
}
