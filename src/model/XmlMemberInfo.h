// A data member of a configuration class, with the display settings of each
// value type. All four display elements exist in every member; only the one
// matching the member's data type is written and used.
#pragma once

#include "model/MemberValidation.h"
#include "model/XmlBaseElement.h"
#include "model/zqString.h"

zqString GetMemberInfoNodeName();        // "MemberInfo"
zqString GetMemberGuiLongNodeName();     // "MemberGui_Long"
zqString GetMemberGuiDoubleNodeName();   // "MemberGui_Double"
zqString GetMemberGuiStringNodeName();   // "MemberGui_String"
zqString GetMemberGuiBooleanNodeName();  // "MemberGui_Boolean"

// Display elements carry no "BaseInfo"; their common fields stay empty.
class CXmlMemberGui_Long : public CXmlBaseElement {
public:
    CXmlMemberGui_Long() = default;
    ~CXmlMemberGui_Long() override = default;
    CXmlMemberGui_Long(const CXmlMemberGui_Long&) = default;
    CXmlMemberGui_Long& operator=(const CXmlMemberGui_Long&) = default;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // HexBitCount survives a reset on purpose: a file only holds it in
    // hexadecimal mode.
    void Clear() override { displayMode_ = enLongDisplayMode_None; }
    void SetDefaults() override { displayMode_ = enLongDisplayMode_None; }

    int GetDisplayMode() const { return displayMode_; }
    void SetDisplayMode(int mode) { displayMode_ = mode; }
    int GetHexBitCount() const { return hexBitCount_; }
    void SetHexBitCount(int count) { hexBitCount_ = count; }

private:
    int displayMode_ = enLongDisplayMode_None;
    int hexBitCount_ = 32;
};

class CXmlMemberGui_Double : public CXmlBaseElement {
public:
    CXmlMemberGui_Double() = default;
    ~CXmlMemberGui_Double() override = default;
    CXmlMemberGui_Double(const CXmlMemberGui_Double&) = default;
    CXmlMemberGui_Double& operator=(const CXmlMemberGui_Double&) = default;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    void Clear() override { displayMode_ = enDoubleDisplayMode_None; }
    void SetDefaults() override { displayMode_ = enDoubleDisplayMode_None; }

    int GetDisplayMode() const { return displayMode_; }
    void SetDisplayMode(int mode) { displayMode_ = mode; }

private:
    int displayMode_ = enDoubleDisplayMode_None;
};

class CXmlMemberGui_String : public CXmlBaseElement {
public:
    CXmlMemberGui_String() = default;
    ~CXmlMemberGui_String() override = default;
    CXmlMemberGui_String(const CXmlMemberGui_String&) = default;
    CXmlMemberGui_String& operator=(const CXmlMemberGui_String&) = default;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    void Clear() override { displayMode_ = enStringDisplayMode_None; }
    void SetDefaults() override { displayMode_ = enStringDisplayMode_None; }

    int GetDisplayMode() const { return displayMode_; }
    void SetDisplayMode(int mode) { displayMode_ = mode; }

private:
    int displayMode_ = enStringDisplayMode_None;
};

class CXmlMemberGui_Boolean : public CXmlBaseElement {
public:
    CXmlMemberGui_Boolean() = default;
    ~CXmlMemberGui_Boolean() override = default;
    CXmlMemberGui_Boolean(const CXmlMemberGui_Boolean&) = default;
    CXmlMemberGui_Boolean& operator=(const CXmlMemberGui_Boolean&) = default;

    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    void Clear() override { displayMode_ = enBooleanDisplayMode_None; }
    void SetDefaults() override { displayMode_ = enBooleanDisplayMode_None; }

    int GetDisplayMode() const { return displayMode_; }
    void SetDisplayMode(int mode) { displayMode_ = mode; }

private:
    int displayMode_ = enBooleanDisplayMode_None;
};

class CXmlMemberInfo : public CXmlBaseElement {
public:
    CXmlMemberInfo() = default;
    ~CXmlMemberInfo() override = default;
    CXmlMemberInfo(const CXmlMemberInfo&) = default;
    CXmlMemberInfo& operator=(const CXmlMemberInfo&) = default;

    // node is the "MemberInfo" element. Starts from the member's current
    // values (a freshly created member holds the defaults).
    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    void Clear() override {}
    void SetDefaults() override {}

    zqString GetCaption() const { return caption_; }
    void SetCaption(const zqString& caption) { caption_ = caption; }
    int GetPersistanceMode() const { return persistanceMode_; }
    void SetPersistanceMode(int mode) { persistanceMode_ = mode; }
    int GetDecimalPlaces() const { return decimalPlaces_; }
    // Also the interval's precision, so its bounds are written with as many
    // decimals as the member shows.
    void SetDecimalPlaces(int places);
    int GetDigitPlaces() const { return digitPlaces_; }
    void SetDigitPlaces(int places) { digitPlaces_ = places; }
    int GetMaxChar() const { return maxChar_; }
    void SetMaxChar(int maxChar) { maxChar_ = maxChar; }
    bool GetReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    CXmlMemberValidation* GetMemberValidation() { return &memberValidation_; }
    const CXmlMemberValidation* GetMemberValidation() const { return &memberValidation_; }
    CXmlMemberGui_Long* GetMemberGui_Long() { return &memberGuiLong_; }
    const CXmlMemberGui_Long* GetMemberGui_Long() const { return &memberGuiLong_; }
    CXmlMemberGui_String* GetMemberGui_String() { return &memberGuiString_; }
    const CXmlMemberGui_String* GetMemberGui_String() const { return &memberGuiString_; }
    CXmlMemberGui_Double* GetMemberGui_Double() { return &memberGuiDouble_; }
    const CXmlMemberGui_Double* GetMemberGui_Double() const { return &memberGuiDouble_; }
    CXmlMemberGui_Boolean* GetMemberGui_Boolean() { return &memberGuiBoolean_; }
    const CXmlMemberGui_Boolean* GetMemberGui_Boolean() const { return &memberGuiBoolean_; }

    // True when the generated user interface leaves the member out: display
    // mode None for its type, and always for dates and any other type.
    bool IsHidden() const;

private:
    zqString caption_;
    CXmlMemberValidation memberValidation_;
    CXmlMemberGui_Long memberGuiLong_;
    CXmlMemberGui_String memberGuiString_;
    CXmlMemberGui_Double memberGuiDouble_;
    CXmlMemberGui_Boolean memberGuiBoolean_;
    int persistanceMode_ = enPersistanceMode_ChildNode;
    int decimalPlaces_ = 2;
    int digitPlaces_ = 1;
    int maxChar_ = 255;
    // Carried through the file only.
    bool multilineString_ = false;
    bool readOnly_ = false;
};
