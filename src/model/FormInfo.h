// Layout of a class rendered as a custom dialog: form items (static texts,
// text boxes, check boxes, combo boxes) tied to members of the class. Nothing
// in the tool creates items yet and the project file does not store them, so
// a form is empty unless a caller adds items in memory.
#pragma once

#include "model/XmlSerializable.h"
#include "model/zqString.h"

#include <map>
#include <string>
#include <vector>

enum enFormItemType {
    enFormItemType_Static = 0,
    enFormItemType_TextBox = 1,
    enFormItemType_CheckBox = 3,
    enFormItemType_ComboBox = 4,
};

struct FormItemRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class CXmlBaseFormItem : public CXmlSerializable {
public:
    CXmlBaseFormItem() = default;
    ~CXmlBaseFormItem() override = default;

    // Every item kind replaces these two by versions that store nothing.
    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    void Clear() override {}
    void SetDefaults() override {}
    zqString GetXmlNodeName() override { return L"BaseFormItem"; }

    virtual FormItemRect GetRect() const { return rect_; }
    virtual void SetRect(const FormItemRect& rect) { rect_ = rect; }
    virtual zqString GetRelatedClassMemberId() const { return relatedClassMemberId_; }
    virtual void SetRelatedClassMemberId(const zqString& id) { relatedClassMemberId_ = id; }
    virtual zqString GetRelatedClassMemberName() const { return relatedClassMemberName_; }
    virtual void SetRelatedClassMemberName(const zqString& name) { relatedClassMemberName_ = name; }
    virtual zqString GetName() const { return name_; }
    virtual void SetName(const zqString& name) { name_ = name; }
    virtual enFormItemType GetItemType() const = 0;

    // The item's number in its form; 0 until the form numbers it.
    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }

private:
    FormItemRect rect_;
    zqString name_;
    zqString relatedClassMemberName_;
    zqString relatedClassMemberId_;
    int id_ = 0;
};

class CXmlFormItem_Static : public CXmlBaseFormItem {
public:
    bool BuildFromXml(XmlNode) override { return true; }
    bool AppendToDOMDocument(XmlDocument&, XmlNode) override { return true; }
    zqString GetXmlNodeName() override { return L"FormItemStatic"; }
    enFormItemType GetItemType() const override { return enFormItemType_Static; }

    virtual void SetText(const zqString& text) { text_ = text; }
    virtual zqString GetText() const { return text_; }

private:
    zqString text_;
};

class CXmlFormItem_TextBox : public CXmlBaseFormItem {
public:
    bool BuildFromXml(XmlNode) override { return true; }
    bool AppendToDOMDocument(XmlDocument&, XmlNode) override { return true; }
    enFormItemType GetItemType() const override { return enFormItemType_TextBox; }

    virtual void SetText(const zqString& text) { text_ = text.str(); }
    virtual zqString GetText() const { return zqString(text_.c_str()); }

private:
    std::wstring text_;
};

class CXmlFormItem_CheckBox : public CXmlBaseFormItem {
public:
    bool BuildFromXml(XmlNode) override { return true; }
    bool AppendToDOMDocument(XmlDocument&, XmlNode) override { return true; }
    enFormItemType GetItemType() const override { return enFormItemType_CheckBox; }

    virtual void SetText(const zqString& text) { text_ = text; }
    virtual zqString GetText() const { return text_; }

private:
    zqString text_;
};

class CXmlFormItem_ComboBox : public CXmlBaseFormItem {
public:
    bool BuildFromXml(XmlNode) override { return true; }
    bool AppendToDOMDocument(XmlDocument&, XmlNode) override { return true; }
    zqString GetXmlNodeName() override { return L"FormItemComboBox"; }
    enFormItemType GetItemType() const override { return enFormItemType_ComboBox; }

    // One item per line; lines are separated (or ended) by CR LF.
    virtual void SetText(const zqString& text);
    // The items joined by CR LF: the combo box keeps no text of its own.
    virtual zqString GetText() const;
    virtual std::vector<zqString>* GetItems() { return &items_; }
    virtual void SetFlag(bool flag) { flag_ = flag; }
    virtual bool GetFlag() const { return flag_; }

private:
    std::vector<zqString> items_;
    bool flag_ = false;
};

class CXmlFormInfo : public CXmlSerializable {
public:
    using FormItemMap = std::map<zqString, CXmlBaseFormItem*, CodeUnitLess>;

    CXmlFormInfo() = default;
    ~CXmlFormInfo() override;
    // Owns its items.
    CXmlFormInfo(const CXmlFormInfo&) = delete;
    CXmlFormInfo& operator=(const CXmlFormInfo&) = delete;

    bool BuildFromXml(XmlNode node) override;
    // Writes a "form" element; the items themselves write nothing.
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // Deletes every item; the item numbering goes on.
    void Clear() override;
    void SetDefaults() override {}
    zqString GetXmlNodeName() override { return L"FormInfo"; }

    // Iterated in name order.
    FormItemMap* GetFormItems() { return &formItems_; }
    // Takes ownership; an item with Id 0 gets the next number.
    void AddFormItem(CXmlBaseFormItem* item);

private:
    FormItemMap formItems_;
    int nextItemId_ = 1;
};
