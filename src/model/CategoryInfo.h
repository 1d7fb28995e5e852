// Category list of a class rendered as "Category List": categories, each with
// fields that show one member of the class. A field names its member by Id, so
// renaming a member keeps its fields.
#pragma once

#include "model/XmlBaseElement.h"
#include "model/zqString.h"

#include <vector>

class CXmlClassInfo;

// "GuiCategoryInfo" and "GuiCategoryField".
zqString GetGuiCategoryInfoNodeName();
zqString GetGuiCategoryFieldNodeName();

class CXmlGuiCategoryField : public CXmlBaseElement {
public:
    CXmlGuiCategoryField() = default;
    CXmlGuiCategoryField(const CXmlGuiCategoryField&) = delete;
    CXmlGuiCategoryField& operator=(const CXmlGuiCategoryField&) = delete;
    ~CXmlGuiCategoryField() override = default;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    void Clear() override {}
    void SetDefaults() override {}

    zqString GetMemberId() const { return memberId_; }
    void SetMemberId(const zqString& id) { memberId_ = id; }
    zqString GetDescription() const { return fieldDescription_; }
    void SetDescription(const zqString& text) { fieldDescription_ = text; }
    void SetClassInfo(CXmlClassInfo* classInfo) { classInfo_ = classInfo; }
    CXmlClassInfo* GetClassInfo() const { return classInfo_; }

    // Name and Caption of the member that MemberId names (searched in the
    // owner class and its nested classes); empty when there is no such member
    // or no owner class yet.
    zqString GetMemberName() const;
    zqString GetMemberCaption() const;

private:
    zqString memberId_;
    // Independent of the base Description; may hold line breaks.
    zqString fieldDescription_;
    CXmlClassInfo* classInfo_ = nullptr;
};

class CXmlGuiCategoryInfo : public CXmlBaseElement {
public:
    CXmlGuiCategoryInfo() = default;
    CXmlGuiCategoryInfo(const CXmlGuiCategoryInfo&) = delete;
    CXmlGuiCategoryInfo& operator=(const CXmlGuiCategoryInfo&) = delete;
    ~CXmlGuiCategoryInfo() override;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // Deletes the fields; texts, flags and the owner class stay.
    void Clear() override;
    void SetDefaults() override {}

    // Inserts before index when 0 <= index < count, else appends.
    CXmlGuiCategoryField* InsertNewField(int index);
    void MoveFieldUp(int index);
    void MoveFieldDown(int index);
    void MoveField(int from, int to);
    int GetFieldCount() const { return static_cast<int>(fields_.size()); }
    CXmlGuiCategoryField* GetField(int index) const;
    void DeleteFieldAt(int index);
    void DeleteField(CXmlGuiCategoryField* field);
    // First field whose member (resolved in the owner class) has this Name.
    CXmlGuiCategoryField* FindFieldByMemberName(const zqString& name) const;

    zqString GetCaption() const { return caption_; }
    void SetCaption(const zqString& caption) { caption_ = caption; }
    zqString GetDescription() const { return categoryDescription_; }
    void SetDescription(const zqString& text) { categoryDescription_ = text; }
    bool GetContracted() const { return contracted_; }
    void SetContracted(bool contracted) { contracted_ = contracted; }
    bool GetSorted() const { return sorted_; }
    void SetSorted(bool sorted) { sorted_ = sorted; }
    // Existing fields keep their own owner class.
    void SetClassInfo(CXmlClassInfo* classInfo) { classInfo_ = classInfo; }
    CXmlClassInfo* GetClassInfo() const { return classInfo_; }

private:
    zqString caption_;
    zqString categoryDescription_;
    std::vector<CXmlGuiCategoryField*> fields_;
    bool contracted_ = false;
    bool sorted_ = false;
    CXmlClassInfo* classInfo_ = nullptr;
};

class CXmlGuiCategoryInfoList : public CXmlBaseElement {
public:
    CXmlGuiCategoryInfoList() = default;
    CXmlGuiCategoryInfoList(const CXmlGuiCategoryInfoList&) = delete;
    CXmlGuiCategoryInfoList& operator=(const CXmlGuiCategoryInfoList&) = delete;
    ~CXmlGuiCategoryInfoList() override;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // Deletes the categories; Sorted and the owner class stay.
    void Clear() override;
    void SetDefaults() override {}
    zqString GetXmlNodeName() override { return L"GuiCategoryList"; }

    // Null for a negative index; inserts before index when it is below the
    // count, else appends. The new category has no owner class yet.
    CXmlGuiCategoryInfo* InsertNewCategory(int index);
    void MoveCategoryUp(int index);
    void MoveCategoryDown(int index);
    void MoveCategory(int from, int to);
    int GetCategoryCount() const { return static_cast<int>(categories_.size()); }
    CXmlGuiCategoryInfo* GetCategory(int index) const;
    void DeleteCategoryAt(int index);
    void DeleteCategory(CXmlGuiCategoryInfo* category);
    CXmlGuiCategoryInfo* FindCategoryByCaption(const zqString& caption) const;
    CXmlGuiCategoryField* FindFieldByMemberName(const zqString& name) const;
    // Sets the owner class of the list and of every category now in it.
    void SetClassInfo(CXmlClassInfo* classInfo);
    CXmlClassInfo* GetClassInfo() const { return classInfo_; }
    bool GetSorted() const { return sorted_; }
    void SetSorted(bool sorted) { sorted_ = sorted; }

private:
    std::vector<CXmlGuiCategoryInfo*> categories_;
    CXmlClassInfo* classInfo_ = nullptr;
    bool sorted_ = true;
};
