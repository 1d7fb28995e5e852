// Common base of project elements (classes, members and their descriptions):
// name, description, data type, id and path, stored as the "BaseInfo" child of
// the element's XML element. Also the element code sets and their texts.
#pragma once

#include "model/XmlSerializable.h"
#include "model/zqString.h"

enum enDataType {
    enDataType_Long = 1,
    enDataType_Double = 2,
    enDataType_String = 3,
    enDataType_Date = 4,
    enDataType_Class = 5,
    enDataType_Boolean = 6,
};

enum enCardinality {
    enCardinality_SingleInstance = 0,
    enCardinality_Array = 1,
    enCardinality_Map = 2,
};

enum enValidationMode {
    enValidationMode_None = 0,
    enValidationMode_Interval = 1,
    enValidationMode_StaticEnum = 2,
    enValidationMode_DynamicEnum = 3,
};

enum enRenderingMode {
    enRenderingMode_None = 0,
    enRenderingMode_FlatList = 1,
    enRenderingMode_CategoryList = 2,
    enRenderingMode_Grid = 3,
    enRenderingMode_CustomDialog = 4,
};

// Display mode 0 of every display code set hides the member in the generated
// user interface.
enum enLongDisplayMode {
    enLongDisplayMode_None = 0,
    enLongDisplayMode_Decimal = 1,
    enLongDisplayMode_Hexadecimal = 2,
    enLongDisplayMode_Binary = 3,
    enLongDisplayMode_Smart = 4,
};

enum enStringDisplayMode {
    enStringDisplayMode_None = 0,
    enStringDisplayMode_GenericString = 1,
};

enum enDoubleDisplayMode {
    enDoubleDisplayMode_None = 0,
    enDoubleDisplayMode_GenericNumber = 1,
};

enum enBooleanDisplayMode {
    enBooleanDisplayMode_None = 0,
    enBooleanDisplayMode_Checkbox = 1,
};

// How generated code stores a member; written as the integer only.
enum enPersistanceMode {
    enPersistanceMode_None = 0,
    enPersistanceMode_ChildNode = 1,
    enPersistanceMode_Attribute = 2,
    enPersistanceMode_TextNode = 3,
    enPersistanceMode_CData = 4,
};

// Texts written beside the codes (never read back); unknown codes get a
// fallback text.
zqString GetDataTypeStr(int dataType);
zqString GetCardinalityStr(int cardinality);
zqString GetValidationModeStr(int validationMode);
zqString GetRenderingModeStr(int renderingMode);
zqString GetLongDisplayModeStr(int displayMode);
zqString GetStringDisplayModeStr(int displayMode);
zqString GetDoubleDisplayModeStr(int displayMode);
zqString GetBooleanDisplayModeStr(int displayMode);

// "BaseInfo".
zqString GetBaseInfoNodeName();

class CXmlBaseElement : public CXmlSerializable {
public:
    CXmlBaseElement() = default;
    CXmlBaseElement(const CXmlBaseElement&) = default;
    CXmlBaseElement& operator=(const CXmlBaseElement&) = default;
    ~CXmlBaseElement() override = default;

    // node is the "BaseInfo" element. Clears the element (its own Clear) first,
    // then reads the common fields and raises the element counter by the Id.
    bool BuildFromXml(XmlNode node) override;
    // Writes a "BaseInfo" element into parent (into the document when parent
    // is null). Derived writers call this first on their own new element.
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    void Clear() override {}
    void SetDefaults() override {}

    // A carriage return is stored as "&#10;" and a line feed as "&#13;";
    // existing project files depend on this pairing.
    virtual zqString EscapeNewLines(const zqString& text) const;
    virtual zqString UnescapeNewLines(const zqString& text) const;

    zqString GetName() const { return name_; }
    void SetName(const zqString& name) { name_ = name; }
    zqString GetDescription() const { return description_; }
    void SetDescription(const zqString& description) { description_ = description; }
    int GetDataType() const { return dataType_; }
    void SetDataType(int dataType) { dataType_ = dataType; }
    zqString GetId() const { return id_; }
    void SetId(const zqString& id) { id_ = id; }

protected:
    zqString name_;
    zqString description_;
    // Only classes and members get a real data type; the other elements keep 0.
    int dataType_ = 0;
    zqString id_;
    // Carried through the file unchanged.
    zqString path_;
};
