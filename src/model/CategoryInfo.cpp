/*
 * Holds a class's category list as owned pointers: the list owns its categories and each category
 * owns its fields, and Clear and the destructors delete them. Each field keeps only a member Id
 * and resolves it through its owner class whenever a name or caption is asked for. Reading from
 * XML sets the owner class on each new category or field before building it, so fields read from a
 * file can resolve their members at once. The shared helpers below give fields and categories the
 * same index rules for moving, fetching and deleting.
 */
#include "model/CategoryInfo.h"

#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <algorithm>

namespace {

// Only text that converts to the integer 1 counts as true; any other value reads as false.
bool IsOne(const CString& text)
{
    return zqString(text).ToInt() == 1;
}

// The member that memberId names in the owner class or its nested classes;
// null without an owner class or when the Id names no member.
CXmlMemberInfo* ResolveMember(const CXmlClassInfo* classInfo, const zqString& memberId)
{
    if (classInfo == nullptr || memberId.IsEmpty())
        return nullptr;
    // The dynamic_cast yields null when the Id names an element that is not a member.
    return dynamic_cast<CXmlMemberInfo*>(classInfo->FindElementById(memberId, true));
}

// Moves the entry at from before the entry then at to (after taking it out),
// or to the end when to is past the shortened list. Out-of-range from or a
// negative to leaves the list unchanged.
template <typename T>
void MoveEntry(std::vector<T*>& list, int from, int to)
{
    // Example with [A,B,C,D]: from 1, to 2 takes B out to give [A,C,D] and inserts it at 2, giving
    // [A,C,B,D]; from 2, to 1 gives the same result, which is how the up and down moves swap
    // neighbours.
    if (from < 0 || from >= static_cast<int>(list.size()) || to < 0)
        return;
    T* entry = list[from];
    list.erase(list.begin() + from);
    if (to >= static_cast<int>(list.size()))
        list.push_back(entry);
    else
        list.insert(list.begin() + to, entry);
}

template <typename T>
T* EntryAt(const std::vector<T*>& list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return list[index];
}

template <typename T>
void DeleteEntryAt(std::vector<T*>& list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size()))
        return;
    // The entry is deleted as well as removed, since the list owns it.
    delete list[index];
    list.erase(list.begin() + index);
}

template <typename T>
void DeleteEntry(std::vector<T*>& list, T* entry)
{
    // Only the first match is removed; a pointer that is not in the list is neither removed nor
    // deleted.
    auto it = std::find(list.begin(), list.end(), entry);
    if (it != list.end())
        DeleteEntryAt(list, static_cast<int>(it - list.begin()));
}

} // namespace

zqString GetGuiCategoryInfoNodeName()
{
    return L"GuiCategoryInfo";
}

zqString GetGuiCategoryFieldNodeName()
{
    return L"GuiCategoryField";
}

// ---------------------------------------------------------------------------
// Field

zqString CXmlGuiCategoryField::GetMemberName() const
{
    CXmlMemberInfo* member = ResolveMember(classInfo_, memberId_);
    return member ? member->GetName() : zqString();
}

zqString CXmlGuiCategoryField::GetMemberCaption() const
{
    CXmlMemberInfo* member = ResolveMember(classInfo_, memberId_);
    return member ? member->GetCaption() : zqString();
}

bool CXmlGuiCategoryField::BuildFromXml(XmlNode node)
{
    // Nothing is reset first: unknown children are ignored, absent ones keep their values, and a
    // repeated child overwrites the earlier one.
    for (XmlNode child : node.ChildNodes()) {
        const zqString name = child.NodeName();
        if (name == L"MemberId")
            memberId_ = child.TypedValue();
        else if (name == L"Description")
            fieldDescription_ = UnescapeNewLines(child.TypedValue());
    }
    return true;
}

bool CXmlGuiCategoryField::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetGuiCategoryFieldNodeName());
    CXmlBaseElement::AppendToDOMDocument(document, element);
    AppendMemberNode(L"MemberId", memberId_, element, document);
    // The description is escaped on writing and unescaped on reading, so line breaks survive the
    // round trip.
    AppendMemberNode(L"Description", EscapeNewLines(fieldDescription_), element, document);
    AppendToParent(document, parent, element);
    return true;
}

// ---------------------------------------------------------------------------
// Category

CXmlGuiCategoryInfo::~CXmlGuiCategoryInfo()
{
    Clear();
}

void CXmlGuiCategoryInfo::Clear()
{
    for (CXmlGuiCategoryField* field : fields_)
        delete field;
    fields_.clear();
}

CXmlGuiCategoryField* CXmlGuiCategoryInfo::InsertNewField(int index)
{
    auto* field = new CXmlGuiCategoryField;
    // A new field gets the category's current owner class so its member can be resolved.
    field->SetClassInfo(classInfo_);
    if (index >= 0 && index < GetFieldCount())
        fields_.insert(fields_.begin() + index, field);
    else
        fields_.push_back(field);
    return field;
}

void CXmlGuiCategoryInfo::MoveFieldUp(int index)
{
    // Index 0 is already at the top; other out-of-range values are rejected by MoveEntry.
    if (index > 0)
        MoveEntry(fields_, index, index - 1);
}

void CXmlGuiCategoryInfo::MoveFieldDown(int index)
{
    // The last field cannot move down; a negative index passes this test but MoveEntry rejects it.
    if (index < GetFieldCount() - 1)
        MoveEntry(fields_, index, index + 1);
}

void CXmlGuiCategoryInfo::MoveField(int from, int to)
{
    MoveEntry(fields_, from, to);
}

CXmlGuiCategoryField* CXmlGuiCategoryInfo::GetField(int index) const
{
    return EntryAt(fields_, index);
}

void CXmlGuiCategoryInfo::DeleteFieldAt(int index)
{
    DeleteEntryAt(fields_, index);
}

void CXmlGuiCategoryInfo::DeleteField(CXmlGuiCategoryField* field)
{
    DeleteEntry(fields_, field);
}

CXmlGuiCategoryField* CXmlGuiCategoryInfo::FindFieldByMemberName(const zqString& name) const
{
    for (CXmlGuiCategoryField* field : fields_) {
        // Members are resolved through the category's owner class, not the field's own.
        CXmlMemberInfo* member = ResolveMember(classInfo_, field->GetMemberId());
        if (member && member->GetName() == name)
            return field;
    }
    return nullptr;
}

bool CXmlGuiCategoryInfo::BuildFromXml(XmlNode node)
{
    // Only the fields are replaced; caption, description and flags that the node lacks keep their
    // values.
    Clear();
    for (XmlNode child : node.ChildNodes()) {
        const zqString name = child.NodeName();
        if (name == L"Contracted") {
            contracted_ = IsOne(child.TypedValue());
        } else if (name == L"Sorted") {
            sorted_ = IsOne(child.TypedValue());
        } else if (name == L"Caption") {
            caption_ = child.TypedValue();
        } else if (name == L"Description") {
            categoryDescription_ = child.TypedValue();
        } else if (name == L"FieldList") {
            for (XmlNode item : child.ChildNodes()) {
                // Only GuiCategoryField children of FieldList become fields; other children are
                // skipped.
                if (!(zqString(item.NodeName()) == GetGuiCategoryFieldNodeName()))
                    continue;
                auto* field = new CXmlGuiCategoryField;
                field->SetClassInfo(classInfo_);
                field->BuildFromXml(item);
                fields_.push_back(field);
            }
        }
    }
    return true;
}

bool CXmlGuiCategoryInfo::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetGuiCategoryInfoNodeName());
    CXmlBaseElement::AppendToDOMDocument(document, element);
    AppendMemberNode(L"Contracted", contracted_, element, document);
    AppendMemberNode(L"Caption", caption_, element, document);
    AppendMemberNode(L"Description", categoryDescription_, element, document);
    AppendMemberNode(L"Sorted", sorted_, element, document);
    // FieldList is written even when the category has no fields.
    XmlNode fieldList = element.AppendChild(document.CreateElement(L"FieldList"));
    for (CXmlGuiCategoryField* field : fields_)
        field->AppendToDOMDocument(document, fieldList);
    AppendToParent(document, parent, element);
    return true;
}

// ---------------------------------------------------------------------------
// List

CXmlGuiCategoryInfoList::~CXmlGuiCategoryInfoList()
{
    Clear();
}

void CXmlGuiCategoryInfoList::Clear()
{
    for (CXmlGuiCategoryInfo* category : categories_)
        delete category;
    categories_.clear();
}

CXmlGuiCategoryInfo* CXmlGuiCategoryInfoList::InsertNewCategory(int index)
{
    // Unlike InsertNewField, a negative index is refused instead of appending.
    if (index < 0)
        return nullptr;
    auto* category = new CXmlGuiCategoryInfo;
    if (index < GetCategoryCount())
        categories_.insert(categories_.begin() + index, category);
    else
        categories_.push_back(category);
    return category;
}

void CXmlGuiCategoryInfoList::MoveCategoryUp(int index)
{
    if (index > 0)
        MoveEntry(categories_, index, index - 1);
}

void CXmlGuiCategoryInfoList::MoveCategoryDown(int index)
{
    if (index < GetCategoryCount() - 1)
        MoveEntry(categories_, index, index + 1);
}

void CXmlGuiCategoryInfoList::MoveCategory(int from, int to)
{
    MoveEntry(categories_, from, to);
}

CXmlGuiCategoryInfo* CXmlGuiCategoryInfoList::GetCategory(int index) const
{
    return EntryAt(categories_, index);
}

void CXmlGuiCategoryInfoList::DeleteCategoryAt(int index)
{
    DeleteEntryAt(categories_, index);
}

void CXmlGuiCategoryInfoList::DeleteCategory(CXmlGuiCategoryInfo* category)
{
    DeleteEntry(categories_, category);
}

CXmlGuiCategoryInfo* CXmlGuiCategoryInfoList::FindCategoryByCaption(const zqString& caption) const
{
    for (CXmlGuiCategoryInfo* category : categories_) {
        if (category->GetCaption() == caption)
            return category;
    }
    return nullptr;
}

CXmlGuiCategoryField* CXmlGuiCategoryInfoList::FindFieldByMemberName(const zqString& name) const
{
    for (CXmlGuiCategoryInfo* category : categories_) {
        // Categories are searched in list order, so the first match wins across categories.
        if (CXmlGuiCategoryField* field = category->FindFieldByMemberName(name))
            return field;
    }
    return nullptr;
}

void CXmlGuiCategoryInfoList::SetClassInfo(CXmlClassInfo* classInfo)
{
    classInfo_ = classInfo;
    for (CXmlGuiCategoryInfo* category : categories_)
        category->SetClassInfo(classInfo);
}

bool CXmlGuiCategoryInfoList::BuildFromXml(XmlNode node)
{
    Clear();
    for (XmlNode child : node.ChildNodes()) {
        const zqString name = child.NodeName();
        if (name == L"Sorted") {
            sorted_ = IsOne(child.TypedValue());
        } else if (name == GetGuiCategoryInfoNodeName()) {
            auto* category = new CXmlGuiCategoryInfo;
            // The owner class is set before the category is built, so the fields it reads get it
            // too.
            category->SetClassInfo(classInfo_);
            category->BuildFromXml(child);
            categories_.push_back(category);
        }
    }
    return true;
}

bool CXmlGuiCategoryInfoList::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetXmlNodeName());
    // Sorted comes before the base info here; reading matches children by name, so the order does
    // not matter for BuildFromXml.
    AppendMemberNode(L"Sorted", sorted_, element, document);
    CXmlBaseElement::AppendToDOMDocument(document, element);
    for (CXmlGuiCategoryInfo* category : categories_)
        category->AppendToDOMDocument(document, element);
    AppendToParent(document, parent, element);
    return true;
}
