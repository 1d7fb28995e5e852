// Validation of a member's value: none, a numeric interval, a static
// enumeration of named values, or a dynamic enumeration (no data of its own).
// Interval and enumeration always exist; the mode picks the one that is used
// and written.
#pragma once

#include "model/XmlBaseElement.h"
#include "model/XmlSerializable.h"
#include "model/zqString.h"

#include <vector>

zqString GetMemberValidationNodeName();  // "MemberValidation"
zqString GetStaticEnumNodeName();        // "StaticEnum"
zqString GetIntervalNodeName();          // "Interval"
zqString GetStaticEnumItemNodeName();    // "StaticEnumItem"

class CXmlMemberValidation_Interval : public CXmlBaseElement {
public:
    CXmlMemberValidation_Interval() { SetDefaults(); }
    ~CXmlMemberValidation_Interval() override = default;
    CXmlMemberValidation_Interval(const CXmlMemberValidation_Interval&) = default;
    CXmlMemberValidation_Interval& operator=(const CXmlMemberValidation_Interval&) = default;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    void Clear() override { SetDefaults(); }
    void SetDefaults() override;

    double GetMinValue() const { return minValue_; }
    void SetMinValue(double value) { minValue_ = value; }
    double GetMaxValue() const { return maxValue_; }
    void SetMaxValue(double value) { maxValue_ = value; }
    int GetPrecision() const { return precision_; }
    // Decimals used to write the bounds; the member keeps it equal to its
    // decimal places.
    void SetPrecision(int precision) { precision_ = precision; }

private:
    double minValue_ = 0;
    double maxValue_ = 0;
    int precision_ = 0;
};

class CXmlMemberValidation_StaticEnumItem : public CXmlSerializable {
public:
    CXmlMemberValidation_StaticEnumItem() = default;
    ~CXmlMemberValidation_StaticEnumItem() override = default;
    CXmlMemberValidation_StaticEnumItem(const CXmlMemberValidation_StaticEnumItem&) = default;
    CXmlMemberValidation_StaticEnumItem& operator=(const CXmlMemberValidation_StaticEnumItem&) = default;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    void Clear() override {}
    void SetDefaults() override {}

    zqString GetItemName() const { return itemName_; }
    void SetItemName(const zqString& name) { itemName_ = name; }
    long GetItemEnumValue() const { return itemEnumValue_; }
    // Saturates at the 32-bit limits of the target's long.
    void SetItemEnumValue(long value) { itemEnumValue_ = SaturateToTargetLong(value); }
    zqString GetItemValue() const { return itemValue_; }
    void SetItemValue(const zqString& value) { itemValue_ = value; }
    zqString GetItemDescription() const { return itemDescription_; }
    void SetItemDescription(const zqString& description) { itemDescription_ = description; }

    // The item name as part of a generated enumerator: blanks dropped, each
    // "." spelled "_dot_", everything else kept.
    zqString GetEnumIdentifier() const;

private:
    zqString itemName_;
    long itemEnumValue_ = 0;
    zqString itemValue_;
    zqString itemDescription_;
};

class CXmlMemberValidation_StaticEnum : public CXmlSerializable {
public:
    using ItemList = std::vector<CXmlMemberValidation_StaticEnumItem*>;

    CXmlMemberValidation_StaticEnum() = default;
    ~CXmlMemberValidation_StaticEnum() override;
    CXmlMemberValidation_StaticEnum(const CXmlMemberValidation_StaticEnum& other);
    CXmlMemberValidation_StaticEnum& operator=(const CXmlMemberValidation_StaticEnum& other);

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // Deletes every item.
    void Clear() override;
    void SetDefaults() override {}

    // Items in insertion (and file) order; the enumeration owns them.
    ItemList* GetItems() { return &items_; }
    const ItemList* GetItems() const { return &items_; }

    // Updates the first item named exactly name, or appends a new one.
    void SetItem(const zqString& name, long enumValue, const zqString& value, const zqString& description);

private:
    ItemList items_;
};

class CXmlMemberValidation : public CXmlSerializable {
public:
    CXmlMemberValidation() = default;
    ~CXmlMemberValidation() override = default;
    CXmlMemberValidation(const CXmlMemberValidation&) = default;
    CXmlMemberValidation& operator=(const CXmlMemberValidation&) = default;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // Only the mode is reset; interval and enumeration keep their data.
    void Clear() override { validationMode_ = enValidationMode_None; }
    void SetDefaults() override { validationMode_ = enValidationMode_None; }

    int GetValidationMode() const { return validationMode_; }
    void SetValidationMode(int mode) { validationMode_ = mode; }
    CXmlMemberValidation_StaticEnum* GetStaticEnum() { return &staticEnum_; }
    const CXmlMemberValidation_StaticEnum* GetStaticEnum() const { return &staticEnum_; }
    CXmlMemberValidation_Interval* GetInterval() { return &interval_; }
    const CXmlMemberValidation_Interval* GetInterval() const { return &interval_; }

private:
    int validationMode_ = enValidationMode_None;
    CXmlMemberValidation_StaticEnum staticEnum_;
    CXmlMemberValidation_Interval interval_;
};
