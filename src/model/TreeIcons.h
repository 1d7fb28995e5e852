// The four icon names with which a node of the generated main dialog's tree
// is drawn, and whether the node starts expanded.
#pragma once

#include "model/XmlSerializable.h"
#include "model/zqString.h"

class CXmlTreeIcons : public CXmlSerializable {
public:
    CXmlTreeIcons() = default;
    ~CXmlTreeIcons() override = default;

    // node is the "TreeIcons" element.
    bool BuildFromXml(XmlNode node) override;
    // Writes a "TreeIcons" element into parent (into the document when null).
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    void Clear() override;
    void SetDefaults() override { Clear(); }

    zqString GetIconExpandedSelected() const { return iconExpandedSelected_; }
    void SetIconExpandedSelected(const zqString& name) { iconExpandedSelected_ = name; }
    zqString GetIconExpandedNotSelected() const { return iconExpandedNotSelected_; }
    void SetIconExpandedNotSelected(const zqString& name) { iconExpandedNotSelected_ = name; }
    zqString GetIconCollapsedSelected() const { return iconCollapsedSelected_; }
    void SetIconCollapsedSelected(const zqString& name) { iconCollapsedSelected_ = name; }
    zqString GetIconCollapsedNotSelected() const { return iconCollapsedNotSelected_; }
    void SetIconCollapsedNotSelected(const zqString& name) { iconCollapsedNotSelected_ = name; }
    bool GetExpandedAtStartup() const { return expandedAtStartup_; }
    void SetExpandedAtStartup(bool expanded) { expandedAtStartup_ = expanded; }

private:
    // Icon file names of the project's icon library; empty means no icon.
    zqString iconExpandedSelected_;
    zqString iconExpandedNotSelected_;
    zqString iconCollapsedSelected_;
    zqString iconCollapsedNotSelected_;
    bool expandedAtStartup_ = true;
};
