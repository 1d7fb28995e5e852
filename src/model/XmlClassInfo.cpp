/*
 * Models a class of the project tree: its own fields and child sets, plus a map of the member and
 * nested class elements it owns. That map is keyed by Name, or by Id variants on a clash and for
 * new elements. Loading clears the class, reads BaseInfo and its own fields, then builds each
 * member through CreateProjectElement and that member's reader. Writing emits the same children in
 * a fixed order. Free functions find an element's holding class, rename while keeping the map sort
 * key in step, and resolve definition inheritance.
 */
#include "model/XmlClassInfo.h"

#include "model/ElementId.h"
#include "model/XmlMemberInfo.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Returns the first child that is an element, skipping text and comment nodes. With none it
// returns an empty XmlNode, which callers test as false.
XmlNode FirstElementChild(XmlNode node)
{
    for (XmlNode child : node.ChildNodes()) {
        if (child.NodeType() == XmlNodeType_Element)
            return child;
    }
    return XmlNode();
}

// key itself when free, else key + "~2", "~3", ... (never written to a file).
// next, when given, is where the search for this key goes on: a load that
// only adds entries need not try again the suffixes it already found taken,
// which would make thousands of copies of one key quadratic.
zqString FreeKey(const CXmlElementMap& map, const zqString& key, int* next = nullptr)
{
    // Example: with A and A~2 taken and next null, the loop tries A~2, then A~3, and returns A~3.
    // A next of 0 would also start at 2 and be left at 4.
    if (map.count(key) == 0)
        return key;
    int n = next ? std::max(*next, 2) : 2;
    zqString free;
    for (;; ++n) {
        free = FormatZq(L"%s~%d", key, n);
        if (map.count(free) == 0)
            break;
    }
    if (next)
        *next = n + 1;
    return free;
}

} // namespace

CXmlBaseElement* CreateProjectElement(int dataType)
{
    // Any data type other than 5 gives a CXmlMemberInfo. The caller owns the result until it frees
    // it with DeleteProjectElement or stores it in a class's member list.
    CXmlBaseElement* element = nullptr;
    if (dataType == enDataType_Class)
        element = new CXmlClassInfo;
    else
        element = new CXmlMemberInfo;
    // One number feeds both Name and Id. Every call consumes a number, including calls made during
    // a load whose read may then replace both texts.
    const int n = TakeElementNumber();
    element->SetName(MakeElementName(dataType, n));
    element->SetId(MakeElementId(dataType, n));
    element->SetDataType(dataType);
    return element;
}

void DeleteProjectElement(CXmlBaseElement* element)
{
    delete element;
}

zqString GetClassInfoNodeName()
{
    return L"ClassInfo";
}

zqString GetTreeIconsNodeName()
{
    return L"TreeIcons";
}

CXmlClassInfo::CXmlClassInfo()
{
    dataType_ = enDataType_Class;
    guiCategoryList_.SetClassInfo(this);
}

CXmlClassInfo::~CXmlClassInfo()
{
    Clear();
}

void CXmlClassInfo::Clear()
{
    // The class owns its members and deletes each one here, so an element must not sit in two
    // member lists or be used after its class is cleared.
    for (auto& entry : memberList_)
        delete entry.second;
    memberList_.clear();
    cardinality_.Clear();
    guiCategoryList_.Clear();
    guiGridInfo_.Clear();
}

void CXmlClassInfo::ResetGuids(bool recursive)
{
    // Empties both ATL GUIDs of the class and the four array and map GUIDs of its cardinality.
    // With recursive set, every nested class at any depth does the same.
    atlClassGuid_.Empty();
    atlInterfaceGuid_.Empty();
    cardinality_.SetArrayClassGuid(L"");
    cardinality_.SetArrayInterfaceGuid(L"");
    cardinality_.SetMapClassGuid(L"");
    cardinality_.SetMapInterfaceGuid(L"");
    if (!recursive)
        return;
    for (auto& entry : memberList_) {
        if (auto* nested = dynamic_cast<CXmlClassInfo*>(entry.second))
            nested->ResetGuids(true);
    }
}

void CXmlClassInfo::SetLockedByInheritance(bool locked)
{
    // The inherited class Id is emptied whether locked is true or false.
    lockedByInheritance_ = locked;
    inheritClassId_.Empty();
}

int CXmlClassInfo::GetClassNesting() const
{
    // A class without nested classes counts 1, and one holding a class that holds another counts
    // 3; the deepest branch decides.
    int below = 0;
    for (const auto& entry : memberList_) {
        if (const auto* nested = dynamic_cast<const CXmlClassInfo*>(entry.second))
            below = std::max(below, nested->GetClassNesting());
    }
    return below + 1;
}

CXmlBaseElement* CXmlClassInfo::AppendNewElement(int dataType)
{
    CXmlBaseElement* element = CreateProjectElement(dataType);
    // A fresh Id collides only with a Name key that spells it; the earlier
    // member keeps its entry and the new one gets a free key.
    memberList_[FreeKey(memberList_, element->GetId())] = element;
    return element;
}

void CXmlClassInfo::RemoveElementById(const zqString& id)
{
    // Only direct members are searched, and only the first with the Id is deleted; an unknown Id
    // does nothing.
    for (auto it = memberList_.begin(); it != memberList_.end(); ++it) {
        if (it->second->GetId() == id) {
            delete it->second;
            memberList_.erase(it);
            return;
        }
    }
}

bool CXmlClassInfo::AttachElement(CXmlBaseElement* element)
{
    if (!CanAttachElement(element))
        return false;
    // The class takes ownership and keys the element by its Name. A refused element stays with the
    // caller.
    memberList_[element->GetName()] = element;
    return true;
}

bool CXmlClassInfo::CanAttachElement(const CXmlBaseElement* element) const
{
    // Refused when null, or when the Name is already a direct member's Name or a map key (an
    // Id-keyed entry may spell it). Nested classes are not checked.
    if (element == nullptr)
        return false;
    const zqString name = element->GetName();
    return FindElementByName(name, 0, false) == nullptr && memberList_.count(name) == 0;
}

CXmlBaseElement* CXmlClassInfo::DetachElement(const zqString& id)
{
    // Only direct members are searched. The element is taken out of the map without being deleted,
    // so the caller owns it afterwards; an unknown Id gives null.
    CXmlBaseElement* element = FindElementById(id, false);
    if (element == nullptr)
        return nullptr;
    for (auto it = memberList_.begin(); it != memberList_.end(); ++it) {
        if (it->second == element) {
            memberList_.erase(it);
            break;
        }
    }
    return element;
}

CXmlBaseElement* CXmlClassInfo::FindElementByName(const zqString& name, int dataType, bool recursive) const
{
    // Depth-first and pre-order in map key order: an element is checked before its own members,
    // and the first match wins. Data type 0 matches any type; with a type given, nested classes
    // are still searched.
    for (const auto& entry : memberList_) {
        CXmlBaseElement* element = entry.second;
        if ((dataType == 0 || dataType == element->GetDataType()) && element->GetName() == name)
            return element;
        if (recursive) {
            if (auto* nested = dynamic_cast<const CXmlClassInfo*>(element)) {
                if (CXmlBaseElement* found = nested->FindElementByName(name, dataType, true))
                    return found;
            }
        }
    }
    return nullptr;
}

CXmlBaseElement* CXmlClassInfo::FindElementById(const zqString& id, bool recursive) const
{
    for (const auto& entry : memberList_) {
        CXmlBaseElement* element = entry.second;
        if (element->GetId() == id)
            return element;
        if (recursive) {
            if (auto* nested = dynamic_cast<const CXmlClassInfo*>(element)) {
                if (CXmlBaseElement* found = nested->FindElementById(id, true))
                    return found;
            }
        }
    }
    return nullptr;
}

CXmlBaseElement* CXmlClassInfo::FindMapKeyMember() const
{
    // The sort key names a direct non-class member; an empty key or no such member gives null.
    const zqString key = cardinality_.GetMapSortKey();
    if (key.IsEmpty())
        return nullptr;
    for (const auto& [entryKey, element] : memberList_) {
        if (element && element->GetDataType() != enDataType_Class && element->GetName() == key)
            return element;
    }
    return nullptr;
}

int CXmlClassInfo::GetElementCount(int dataType) const
{
    // Data type 0 counts every direct member; members of nested classes are never counted.
    if (dataType == 0)
        return static_cast<int>(memberList_.size());
    int count = 0;
    for (const auto& entry : memberList_) {
        if (entry.second->GetDataType() == dataType)
            ++count;
    }
    return count;
}

void CXmlClassInfo::CollectElements(CXmlElementMap& out, int dataType, bool recursive) const
{
    // Same depth-first, pre-order walk as the searches: with duplicate Ids the
    // element met last in that walk keeps the entry.
    for (const auto& entry : memberList_) {
        // Entries are keyed by Id, so they merge with whatever the caller already put in out. A
        // matching nested class is added before its own members.
        if (dataType == 0 || entry.second->GetDataType() == dataType)
            out[entry.second->GetId()] = entry.second;
        if (!recursive)
            continue;
        if (auto* nested = dynamic_cast<const CXmlClassInfo*>(entry.second))
            nested->CollectElements(out, dataType, true);
    }
}

void CXmlClassInfo::SetExpandedAtStartup(bool expanded, bool recursive)
{
    treeIcons_.SetExpandedAtStartup(expanded);
    if (!recursive)
        return;
    for (auto& entry : memberList_) {
        if (auto* nested = dynamic_cast<CXmlClassInfo*>(entry.second))
            nested->SetExpandedAtStartup(expanded, true);
    }
}

bool CXmlClassInfo::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetClassInfoNodeName());
    AppendToParent(document, parent, element);
    if (!CXmlBaseElement::AppendToDOMDocument(document, element))
        return false;

    AppendMemberNode(L"Caption", caption_, element, document);
    AppendMemberNode(L"ContainerCaption", containerCaption_, element, document);
    AppendMemberNode(L"RenderingMode", renderingMode_, element, document);
    AppendMemberNode(L"RenderingModeStr", GetRenderingModeStr(renderingMode_), element, document);
    AppendMemberNode(L"LockedByInheritance", lockedByInheritance_, element, document);
    AppendMemberNode(L"DefinitionInheritance", definitionInheritance_, element, document);
    AppendMemberNode(L"InheritClassId", inheritClassId_, element, document);
    AppendMemberNode(L"AtlClassGuid", atlClassGuid_, element, document);
    AppendMemberNode(L"AtlInterfaceGuid", atlInterfaceGuid_, element, document);

    // Child order is BaseInfo, the own fields, tree icons, the map and then array icon sets each
    // inside its wrapper, cardinality, MemberList, and finally at most one of the category list or
    // grid.
    treeIcons_.AppendToDOMDocument(document, element);
    mapIcons_.AppendToDOMDocument(document, element.AppendChild(document.CreateElement(L"MapIcons")));
    arrayIcons_.AppendToDOMDocument(document, element.AppendChild(document.CreateElement(L"ArrayIcons")));
    cardinality_.AppendToDOMDocument(document, element);

    XmlNode memberList = element.AppendChild(document.CreateElement(L"MemberList"));
    for (auto& entry : memberList_)
        entry.second->AppendToDOMDocument(document, memberList);

    // Only the set used by the rendering mode is written, and the other is left out of the file.
    if (renderingMode_ == enRenderingMode_CategoryList)
        guiCategoryList_.AppendToDOMDocument(document, element);
    else if (renderingMode_ == enRenderingMode_Grid)
        guiGridInfo_.AppendToDOMDocument(document, element);
    return true;
}

bool CXmlClassInfo::BuildFromXml(XmlNode node)
{
    // Deletes the old members first, so a reload keeps no elements from the previous content.
    Clear();
    if (XmlNode baseInfo = FindChildNode(node, GetBaseInfoNodeName()))
        CXmlBaseElement::BuildFromXml(baseInfo);
    // A class element is a class whatever its "BaseInfo" claims: walks rely on
    // data type 5 meaning a CXmlClassInfo.
    dataType_ = enDataType_Class;

    ExtractMemberNode(node, L"Caption", caption_);
    ExtractMemberNode(node, L"ContainerCaption", containerCaption_);
    ExtractMemberNode(node, L"RenderingMode", renderingMode_);
    ExtractMemberNode(node, L"LockedByInheritance", lockedByInheritance_);
    ExtractMemberNode(node, L"DefinitionInheritance", definitionInheritance_);
    ExtractMemberNode(node, L"InheritClassId", inheritClassId_);
    ExtractMemberNode(node, L"AtlClassGuid", atlClassGuid_);
    ExtractMemberNode(node, L"AtlInterfaceGuid", atlInterfaceGuid_);

    ExtractMemberNode(node, guiCategoryList_.GetXmlNodeName(), guiCategoryList_);
    ExtractMemberNode(node, guiGridInfo_.GetXmlNodeName(), guiGridInfo_);
    ExtractMemberNode(node, cardinality_.GetXmlNodeName(), cardinality_);

    // One suffix counter per Id lasts over all MemberList children of this class, so repeated
    // clashes on one Id continue from the last suffix found.
    SuffixStarts nextSuffix;
    // Only direct children are examined, so nothing nested inside the MapIcons or ArrayIcons
    // wrappers is read as the class's own tree icons.
    for (XmlNode child : node.ChildNodes()) {
        const zqString name = child.NodeName();
        if (name == L"MemberList") {
            ReadMemberList(child, nextSuffix);
        } else if (name == GetTreeIconsNodeName()) {
            treeIcons_.BuildFromXml(child);
        } else if (name == L"MapIcons") {
            // The writer nests the set's element inside the wrapper, so the reader passes the
            // wrapper's first element child. An empty wrapper leaves the set untouched.
            if (XmlNode set = FirstElementChild(child))
                mapIcons_.BuildFromXml(set);
        } else if (name == L"ArrayIcons") {
            if (XmlNode set = FirstElementChild(child))
                arrayIcons_.BuildFromXml(set);
        }
    }
    return true;
}

void CXmlClassInfo::ReadMemberList(XmlNode memberList, SuffixStarts& nextSuffix)
{
    for (XmlNode child : memberList.ChildNodes()) {
        const zqString name = child.NodeName();
        int kind = 0;
        if (name == GetClassInfoNodeName())
            kind = enDataType_Class;
        else if (name == GetMemberInfoNodeName())
            kind = enDataType_String;
        else
            continue; // comments and unknown elements
        CXmlBaseElement* element = CreateProjectElement(kind);
        element->BuildFromXml(child);
        // Only class elements may carry data type 5 (see above).
        if (kind != enDataType_Class && element->GetDataType() == enDataType_Class)
            element->SetDataType(enDataType_String);

        // Two members of one Name are both kept: the later goes under its Id
        // (or a free variant of it) rather than replacing the earlier one.
        zqString key = element->GetName();
        // Example: two members named Count with Ids M7 and M9 are keyed Count and M9. If M9 were
        // already taken, the second would be keyed M9~2.
        if (memberList_.count(key) != 0) {
            const zqString id = element->GetId();
            key = FreeKey(memberList_, id, &nextSuffix[id]);
        }
        memberList_[key] = element;
    }
}

CXmlClassInfo* FindHoldingClass(CXmlClassInfo* rootClass, const CXmlBaseElement* element)
{
    // A stack rather than recursion: classes nest up to MaxClassNesting deep.
    std::vector<CXmlClassInfo*> pending;
    // A null root, or an element found in no member list, gives null; the root itself is never
    // returned as its own holder.
    if (rootClass)
        pending.push_back(rootClass);
    while (!pending.empty()) {
        CXmlClassInfo* current = pending.back();
        pending.pop_back();
        // Nested classes are pushed and visited only after the current list has been scanned, and
        // the first holder found is returned.
        for (const auto& [key, member] : *current->GetMemberList()) {
            if (member == element)
                return current;
            if (auto* nested = dynamic_cast<CXmlClassInfo*>(member))
                pending.push_back(nested);
        }
    }
    return nullptr;
}

void RenameElement(CXmlClassInfo* rootClass, CXmlBaseElement* element, const zqString& name)
{
    if (!element || element->GetName() == name)
        return;
    if (element->GetDataType() != enDataType_Class) {
        CXmlClassInfo* holder = FindHoldingClass(rootClass, element);
        // Keeps the holder's map sort key naming the element, so FindMapKeyMember still finds it
        // after the rename.
        if (holder && holder->FindMapKeyMember() == element)
            holder->GetCardinality()->SetMapSortKey(name);
    }
    element->SetName(name);
}

CXmlClassInfo* GetDefinitionClass(const CXmlClassInfo* rootClass, CXmlClassInfo* classInfo)
{
    if (classInfo == nullptr || !classInfo->GetDefinitionInheritance())
        return classInfo;
    if (rootClass == nullptr)
        return nullptr;
    // Looks up InheritClassId in the whole tree under rootClass. The result is null when no
    // element has that Id or the element found is not a class.
    return dynamic_cast<CXmlClassInfo*>(rootClass->FindElementById(classInfo->GetInheritClassId(), true));
}
