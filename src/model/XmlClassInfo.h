// A configuration class of the project: a node of the class tree that owns its
// members and nested classes, with everything the generators need to write the
// class, its container and its dialogs. Also the element factory through which
// every class and member element is created.
#pragma once

#include "model/CategoryInfo.h"
#include "model/ClassCardinality.h"
#include "model/FormInfo.h"
#include "model/GridInfo.h"
#include "model/TreeIcons.h"
#include "model/XmlBaseElement.h"
#include "model/XmlMemberInfo.h"
#include "model/zqString.h"

#include <map>

// Members and nested classes of a class, keyed by text and walked in ascending
// key order (UTF-16 code unit by code unit, case-sensitive). The key is the element's
// Name when it was read from a file or attached, its Id when it was created in
// the editor; keys do not follow later renames.
using CXmlElementMap = std::map<zqString, CXmlBaseElement*, CodeUnitLess>;

// Element factory: a class for data type 5, a member otherwise, with a fresh
// Name and Id from the element counter. The caller owns the result.
CXmlBaseElement* CreateProjectElement(int dataType);
// Deletes an element made by the factory; null is ignored.
void DeleteProjectElement(CXmlBaseElement* element);

// "ClassInfo" and "TreeIcons" ("MemberInfo" comes with the member element).
zqString GetClassInfoNodeName();
zqString GetTreeIconsNodeName();

// The most levels of classes a project holds, the root class being the first.
// A file nests two elements for each level and a few more below the deepest
// class, and a load refuses a file nested too deep: the editor and the save
// go no further, so that whatever is saved loads again.
constexpr int MaxClassNesting = 1000;

class CXmlClassInfo : public CXmlBaseElement {
public:
    CXmlClassInfo();
    CXmlClassInfo(const CXmlClassInfo&) = delete;
    CXmlClassInfo& operator=(const CXmlClassInfo&) = delete;
    ~CXmlClassInfo() override;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // Deletes every member and nested class and resets the category list and
    // the grid; captions, modes, inheritance, ids and icon sets stay.
    void Clear() override;
    void SetDefaults() override {}
    // Empties the COM ids of the class and of its containers (and of every
    // nested class when recursive), so the next ATL run makes new ones.
    virtual void ResetGuids(bool recursive);

    CXmlElementMap* GetMemberList() { return &memberList_; }
    const CXmlElementMap* GetMemberList() const { return &memberList_; }

    // Levels of classes from this one down: 1 when no nested class.
    int GetClassNesting() const;

    // Creates a member (or a class for data type 5) and enters it under its Id.
    CXmlBaseElement* AppendNewElement(int dataType);
    // Deletes the first direct member with this Id; nested classes are not
    // searched.
    void RemoveElementById(const zqString& id);
    // Enters element under its Name and takes ownership; refuses (false, the
    // caller keeps it) when a direct member has that Name or the key is taken.
    bool AttachElement(CXmlBaseElement* element);
    // Whether AttachElement would take the element, asked before it leaves
    // its old class.
    bool CanAttachElement(const CXmlBaseElement* element) const;
    // Takes the direct member with this Id out of the map without deleting it;
    // the caller owns it. Null when there is none.
    CXmlBaseElement* DetachElement(const zqString& id);

    // Depth-first, pre-order search in key order; the class itself is never a
    // candidate. dataType 0 matches any element.
    CXmlBaseElement* FindElementByName(const zqString& name, int dataType, bool recursive) const;
    CXmlBaseElement* FindElementById(const zqString& id, bool recursive) const;
    // The member that keys the class's map: the first direct member in key
    // order (never a nested class) whose Name is the MapSortKey; null when
    // the key is empty or names no such member.
    CXmlBaseElement* FindMapKeyMember() const;
    // All entries for 0, else the direct members of that data type.
    int GetElementCount(int dataType) const;
    bool HasNoNestedClasses() const { return GetElementCount(enDataType_Class) == 0; }
    // Enters every matching element (0 = any) in out under its Id.
    void CollectElements(CXmlElementMap& out, int dataType, bool recursive) const;
    // ExpandedAtStartup of the class's own tree icons (not the container ones).
    void SetExpandedAtStartup(bool expanded, bool recursive);

    zqString GetCaption() const { return caption_; }
    void SetCaption(const zqString& caption) { caption_ = caption; }
    zqString GetContainerCaption() const { return containerCaption_; }
    void SetContainerCaption(const zqString& caption) { containerCaption_ = caption; }
    int GetRenderingMode() const { return renderingMode_; }
    void SetRenderingMode(int mode) { renderingMode_ = mode; }
    CXmlGuiCategoryInfoList* GetGuiCategoryList() { return &guiCategoryList_; }
    const CXmlGuiCategoryInfoList* GetGuiCategoryList() const { return &guiCategoryList_; }
    CXmlGuiGridInfo* GetGuiGridInfo() { return &guiGridInfo_; }
    const CXmlGuiGridInfo* GetGuiGridInfo() const { return &guiGridInfo_; }
    CXmlClassCardinality* GetCardinality() { return &cardinality_; }
    CXmlFormInfo* GetFormInfo() { return &formInfo_; }
    bool GetDefinitionInheritance() const { return definitionInheritance_; }
    void SetDefinitionInheritance(bool inherit) { definitionInheritance_ = inherit; }
    zqString GetInheritClassId() const { return inheritClassId_; }
    void SetInheritClassId(const zqString& id) { inheritClassId_ = id; }
    bool GetLockedByInheritance() const { return lockedByInheritance_; }
    // A class that others inherit from inherits nothing itself.
    void SetLockedByInheritance(bool locked);
    CXmlTreeIcons* GetTreeIcons() { return &treeIcons_; }
    CXmlTreeIcons* GetMapIcons() { return &mapIcons_; }
    CXmlTreeIcons* GetArrayIcons() { return &arrayIcons_; }
    zqString GetAtlClassGuid() const { return atlClassGuid_; }
    void SetAtlClassGuid(const zqString& guid) { atlClassGuid_ = guid; }
    zqString GetAtlInterfaceGuid() const { return atlInterfaceGuid_; }
    void SetAtlInterfaceGuid(const zqString& guid) { atlInterfaceGuid_ = guid; }

private:
    // Per key, the suffix at which the next free-key search starts; one for
    // every member list of the class, as they all fill one map.
    using SuffixStarts = std::map<zqString, int, CodeUnitLess>;
    void ReadMemberList(XmlNode memberList, SuffixStarts& nextSuffix);

    CXmlElementMap memberList_;
    zqString caption_;
    zqString containerCaption_;
    int renderingMode_ = enRenderingMode_None;
    CXmlGuiCategoryInfoList guiCategoryList_;
    CXmlGuiGridInfo guiGridInfo_;
    CXmlClassCardinality cardinality_;
    // Held in memory only; never written or read with the class.
    CXmlFormInfo formInfo_;
    bool definitionInheritance_ = false;
    zqString inheritClassId_;
    bool lockedByInheritance_ = false;
    CXmlTreeIcons treeIcons_;
    CXmlTreeIcons mapIcons_;
    CXmlTreeIcons arrayIcons_;
    zqString atlClassGuid_;
    zqString atlInterfaceGuid_;
};

// The class whose member map holds element, searched from rootClass down;
// null for rootClass itself and for an element not in its tree.
CXmlClassInfo* FindHoldingClass(CXmlClassInfo* rootClass, const CXmlBaseElement* element);

// Gives element (rootClass or an element of its tree) its new Name. The map
// key names its member by Name, so a member that keys its class's map takes
// the key along; no other rename touches a key. The editor renames every
// element through here.
void RenameElement(CXmlClassInfo* rootClass, CXmlBaseElement* element, const zqString& name);

// The class whose definition a nested class element uses: the element itself,
// or, when it inherits a definition, the class that rootClass finds by its
// InheritClassId at any depth. Null when that class does not exist.
CXmlClassInfo* GetDefinitionClass(const CXmlClassInfo* rootClass, CXmlClassInfo* classInfo);
