// How the configuration holds a class (once, as an array or as a map), the
// container's size limits, the map key, the container's user-interface
// switches and the COM ids the ATL target keeps for the container classes.
#pragma once

#include "model/XmlBaseElement.h"
#include "model/zqString.h"

class CXmlClassCardinality : public CXmlBaseElement {
public:
    CXmlClassCardinality() { SetDefaults(); }
    ~CXmlClassCardinality() override = default;

    // node is the "Cardinality" element. Nothing is reset first: absent
    // children keep their values, and limits are stored as read.
    bool BuildFromXml(XmlNode node) override;
    // Writes "BaseInfo", the cardinality and only the settings of the
    // container kind in use.
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    void Clear() override {}
    void SetDefaults() override;
    zqString GetXmlNodeName() override { return L"Cardinality"; }

    int GetCardinality() const { return cardinality_; }
    void SetCardinality(int cardinality) { cardinality_ = cardinality; }

    // A maximum of -1 means no maximum. A minimum above the maximum becomes 0;
    // a maximum below the minimum becomes the minimum + 1.
    int GetArrayMinSize() const { return arrayMinSize_; }
    void SetArrayMinSize(int size) { SetMinSize(arrayMinSize_, arrayMaxSize_, size); }
    int GetArrayMaxSize() const { return arrayMaxSize_; }
    void SetArrayMaxSize(int size) { SetMaxSize(arrayMinSize_, arrayMaxSize_, size); }
    int GetMapMinSize() const { return mapMinSize_; }
    void SetMapMinSize(int size) { SetMinSize(mapMinSize_, mapMaxSize_, size); }
    int GetMapMaxSize() const { return mapMaxSize_; }
    void SetMapMaxSize(int size) { SetMaxSize(mapMinSize_, mapMaxSize_, size); }

    // Name of the member whose value keys the map.
    zqString GetMapSortKey() const { return mapSortKey_; }
    void SetMapSortKey(const zqString& key) { mapSortKey_ = key; }
    zqString GetMapInterfaceGuid() const { return mapInterfaceGuid_; }
    void SetMapInterfaceGuid(const zqString& guid) { mapInterfaceGuid_ = guid; }
    zqString GetMapClassGuid() const { return mapClassGuid_; }
    void SetMapClassGuid(const zqString& guid) { mapClassGuid_ = guid; }
    zqString GetArrayInterfaceGuid() const { return arrayInterfaceGuid_; }
    void SetArrayInterfaceGuid(const zqString& guid) { arrayInterfaceGuid_ = guid; }
    zqString GetArrayClassGuid() const { return arrayClassGuid_; }
    void SetArrayClassGuid(const zqString& guid) { arrayClassGuid_ = guid; }

    bool GetDisplayToolbar() const { return displayToolbar_; }
    void SetDisplayToolbar(bool display) { displayToolbar_ = display; }
    // The generated container stores its items inside an element of its own.
    bool GetUseContainerNode() const { return useContainerNode_; }
    void SetUseContainerNode(bool use) { useContainerNode_ = use; }

private:
    static void SetMinSize(int& minSize, int maxSize, int size);
    static void SetMaxSize(int minSize, int& maxSize, int size);

    int cardinality_ = enCardinality_SingleInstance;
    int arrayMinSize_ = 0;
    int arrayMaxSize_ = 100;
    int mapMinSize_ = 0;
    int mapMaxSize_ = 100;
    zqString mapSortKey_;
    zqString mapInterfaceGuid_;
    zqString arrayInterfaceGuid_;
    zqString mapClassGuid_;
    zqString arrayClassGuid_;
    bool displayToolbar_ = false;
    bool useContainerNode_ = true;
};
