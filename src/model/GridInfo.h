// Table layout of a class rendered as a grid: the member Ids shown as
// columns, in order, and three display options.
#pragma once

#include "model/XmlBaseElement.h"
#include "model/zqString.h"

#include <vector>

class CXmlGuiGridInfo : public CXmlBaseElement {
public:
    CXmlGuiGridInfo() = default;
    ~CXmlGuiGridInfo() override = default;

    // node is the "GuiGridInfo" element; reads its "BaseInfo" too.
    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // ZeroAlignedCount survives: only its setter and a file change it.
    void Clear() override;
    void SetDefaults() override;
    zqString GetXmlNodeName() override { return L"GuiGridInfo"; }

    // Member Ids in column order; not checked against the class's members.
    std::vector<zqString>* GetColumnList() { return &columnList_; }
    const std::vector<zqString>* GetColumnList() const { return &columnList_; }

    // A leading fixed column with row numbers.
    bool GetColumnCountEnabled() const { return columnCountEnabled_; }
    void SetColumnCountEnabled(bool enabled) { columnCountEnabled_ = enabled; }
    // Append, insert and delete buttons in the generated dialog.
    bool GetButtonBarEnabled() const { return buttonBarEnabled_; }
    void SetButtonBarEnabled(bool enabled) { buttonBarEnabled_ = enabled; }
    // Row numbers start at 0 instead of 1.
    bool GetZeroAlignedCount() const { return zeroAlignedCount_; }
    void SetZeroAlignedCount(bool zeroAligned) { zeroAlignedCount_ = zeroAligned; }

private:
    std::vector<zqString> columnList_;
    bool columnCountEnabled_ = false;
    bool buttonBarEnabled_ = false;
    bool zeroAlignedCount_ = false;
};
