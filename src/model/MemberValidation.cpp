/*
 * Reads and writes a member's validation rule as XML. CXmlMemberValidation holds a mode together
 * with both an interval and a static enumeration. The reader fills whichever parts the element
 * holds, and the writer emits only the part that matches the mode. The static enumeration owns
 * heap-allocated items and deep-copies them on copy and assignment, while the interval and the
 * items are plain value types. The Get...NodeName functions supply the element names that reader
 * and writer share.
 */
#include "model/MemberValidation.h"

// Reader and writer both take these names from here, so renaming one makes that part of existing
// files unreadable.
zqString GetMemberValidationNodeName()
{
    return L"MemberValidation";
}

zqString GetStaticEnumNodeName()
{
    return L"StaticEnum";
}

zqString GetIntervalNodeName()
{
    return L"Interval";
}

zqString GetStaticEnumItemNodeName()
{
    return L"StaticEnumItem";
}

// ---------------------------------------------------------------------------

void CXmlMemberValidation_Interval::SetDefaults()
{
    minValue_ = 0;
    maxValue_ = 0;
    precision_ = 0;
}

bool CXmlMemberValidation_Interval::BuildFromXml(XmlNode node)
{
    // "BaseInfo" is written but carries nothing the interval needs back.
    Clear();
    ExtractMemberNode(node, L"MinValue", minValue_);
    ExtractMemberNode(node, L"MaxValue", maxValue_);
    ExtractMemberNode(node, L"Precision", precision_);
    return true;
}

bool CXmlMemberValidation_Interval::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetIntervalNodeName());
    // The base element's own part goes into the new element before the fields; the reader never
    // reads it back.
    CXmlBaseElement::AppendToDOMDocument(document, element);
    // Both bounds are written with precision_ decimals, so a bound finer than that, such as 0.125
    // with precision 2, does not survive a write and read unchanged.
    AppendMemberNode(L"MinValue", minValue_, precision_, element, document);
    AppendMemberNode(L"MaxValue", maxValue_, precision_, element, document);
    AppendMemberNode(L"Precision", precision_, element, document);
    // The element is attached to the parent only after all its children are in place.
    AppendToParent(document, parent, element);
    return true;
}

// ---------------------------------------------------------------------------

bool CXmlMemberValidation_StaticEnumItem::BuildFromXml(XmlNode node)
{
    // Called by the enumeration's reader on a freshly created item, so every field starts from its
    // default before these reads.
    ExtractMemberNode(node, L"ItemName", itemName_);
    ExtractMemberNode(node, L"ItemEnumValue", itemEnumValue_);
    ExtractMemberNode(node, L"ItemValue", itemValue_);
    ExtractMemberNode(node, L"ItemDescription", itemDescription_);
    return true;
}

bool CXmlMemberValidation_StaticEnumItem::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetStaticEnumItemNodeName());
    AppendMemberNode(L"ItemName", itemName_, element, document);
    AppendMemberNode(L"ItemEnumValue", itemEnumValue_, element, document);
    AppendMemberNode(L"ItemValue", itemValue_, element, document);
    AppendMemberNode(L"ItemDescription", itemDescription_, element, document);
    AppendToParent(document, parent, element);
    return true;
}

zqString CXmlMemberValidation_StaticEnumItem::GetEnumIdentifier() const
{
    zqString identifier;
    // Only the space character is dropped; tabs and other blanks are kept. Example: "v1.2 beta"
    // gives "v1_dot_2beta", and an empty name gives an empty identifier.
    for (int i = 0; i < itemName_.GetLength(); ++i) {
        const wchar_t ch = itemName_[i];
        if (ch == L' ')
            continue;
        if (ch == L'.')
            identifier += L"_dot_";
        else
            identifier += ch;
    }
    return identifier;
}

// ---------------------------------------------------------------------------

CXmlMemberValidation_StaticEnum::~CXmlMemberValidation_StaticEnum()
{
    Clear();
}

CXmlMemberValidation_StaticEnum::CXmlMemberValidation_StaticEnum(const CXmlMemberValidation_StaticEnum& other)
    : CXmlSerializable(other)
{
    // Deep copy: each item is duplicated on the heap, so two enumerations never share an item or
    // delete the same one twice.
    items_.reserve(other.items_.size());
    for (const auto* item : other.items_)
        items_.push_back(new CXmlMemberValidation_StaticEnumItem(*item));
}

CXmlMemberValidation_StaticEnum& CXmlMemberValidation_StaticEnum::operator=(const CXmlMemberValidation_StaticEnum& other)
{
    if (this != &other) {
        // The copy is built before anything changes, so a throwing allocation leaves this object
        // as it was; after the swap, the copy's destructor deletes the old items.
        CXmlMemberValidation_StaticEnum copy(other);
        CXmlSerializable::operator=(other);
        items_.swap(copy.items_);
    }
    return *this;
}

void CXmlMemberValidation_StaticEnum::Clear()
{
    for (auto* item : items_)
        delete item;
    items_.clear();
}

void CXmlMemberValidation_StaticEnum::SetItem(const zqString& name, long enumValue, const zqString& value,
                                              const zqString& description)
{
    // Linear search by exact equality, so with duplicate names only the first one is ever updated.
    // A new item receives the name only; the three other fields are then set the same way for new
    // and existing items.
    CXmlMemberValidation_StaticEnumItem* target = nullptr;
    for (auto* item : items_) {
        if (item->GetItemName() == name) {
            target = item;
            break;
        }
    }
    if (!target) {
        target = new CXmlMemberValidation_StaticEnumItem;
        target->SetItemName(name);
        items_.push_back(target);
    }
    target->SetItemEnumValue(enumValue);
    target->SetItemValue(value);
    target->SetItemDescription(description);
}

bool CXmlMemberValidation_StaticEnum::BuildFromXml(XmlNode node)
{
    // The old items are deleted first, so reading replaces the list rather than adding to it.
    Clear();
    const zqString itemNodeName = GetStaticEnumItemNodeName();
    for (XmlNode child : node.ChildNodes()) {
        // Items match by exact name, unlike the field readers.
        if (child.NodeType() != XmlNodeType_Element || child.NodeName().Compare(itemNodeName) != 0)
            continue;
        // Each matching child becomes a new item appended in file order, which is the order
        // GetItems returns.
        auto* item = new CXmlMemberValidation_StaticEnumItem;
        item->BuildFromXml(child);
        items_.push_back(item);
    }
    return true;
}

bool CXmlMemberValidation_StaticEnum::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetStaticEnumNodeName());
    // Items are written in list order, so a write followed by a read keeps their order.
    for (auto* item : items_)
        item->AppendToDOMDocument(document, element);
    AppendToParent(document, parent, element);
    return true;
}

// ---------------------------------------------------------------------------

bool CXmlMemberValidation::BuildFromXml(XmlNode node)
{
    // Clear resets only the mode; the interval's and the enumeration's BuildFromXml methods each
    // start with their own Clear.
    Clear();
    ExtractMemberNode(node, L"ValidationMode", validationMode_);
    // Both are read whatever the mode; the writer only stores the one in use.
    ExtractMemberNode(node, GetStaticEnumNodeName(), staticEnum_);
    ExtractMemberNode(node, GetIntervalNodeName(), interval_);
    return true;
}

bool CXmlMemberValidation::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetMemberValidationNodeName());
    // The mode is written twice, as text and as a number; the reader reads back only the number.
    AppendMemberNode(L"ValidationModeStr", GetValidationModeStr(validationMode_), element, document);
    AppendMemberNode(L"ValidationMode", validationMode_, element, document);
    // Any other mode, such as none or dynamic, writes neither part, so that data is left out of
    // the file although the object still holds it.
    if (validationMode_ == enValidationMode_Interval)
        interval_.AppendToDOMDocument(document, element);
    else if (validationMode_ == enValidationMode_StaticEnum)
        staticEnum_.AppendToDOMDocument(document, element);
    AppendToParent(document, parent, element);
    return true;
}
