// Description of the generated main dialog (caption, icon, initial size,
// splitter position) and of the style options of its navigation tree.
#pragma once

#include "model/XmlBaseElement.h"

// These values are stored in a plain int, so the file and the setter can carry numbers outside 0
// to 2.
enum enInitialSize {
    enInitialSize_640x480 = 0,
    enInitialSize_800x600 = 1,
    enInitialSize_1024x768 = 2,
};

// "MainDialog" and "MainDialogTree".
zqString GetMainDialogNodeName();
// The writer and the reader both use these names, so changing one of them changes the file format
// in both directions.
zqString GetMainDialogTreeNodeName();

class CXmlMainDialogTree : public CXmlBaseElement {
public:
    // Calls SetDefaults, so SetDefaults, not the field initializers, sets the starting values.
    CXmlMainDialogTree();
    ~CXmlMainDialogTree() override = default;

    // Starts from the defaults; "BaseInfo" is written but not read back.
    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // Clearing restores the defaults shown below, not all false and zero: buttons, lines,
    // always-shown selection and lines at root come back as true, with indent 20.
    void Clear() override { SetDefaults(); }
    void SetDefaults() override;

    bool GetHideRootNode() const { return hideRootNode_; }
    void SetHideRootNode(bool value) { hideRootNode_ = value; }
    bool GetSingleNodeExpand() const { return singleNodeExpand_; }
    void SetSingleNodeExpand(bool value) { singleNodeExpand_ = value; }
    bool GetHasButtons() const { return hasButtons_; }
    void SetHasButtons(bool value) { hasButtons_ = value; }
    bool GetHasLines() const { return hasLines_; }
    void SetHasLines(bool value) { hasLines_ = value; }
    bool GetFullRowSelect() const { return fullRowSelect_; }
    void SetFullRowSelect(bool value) { fullRowSelect_ = value; }
    bool GetShowSelectionAlways() const { return showSelectionAlways_; }
    void SetShowSelectionAlways(bool value) { showSelectionAlways_ = value; }
    bool GetLinesAtRoot() const { return linesAtRoot_; }
    void SetLinesAtRoot(bool value) { linesAtRoot_ = value; }
    // The indent is not range-checked. Any int set here is written out as it is.
    int GetIndent() const { return indent_; }
    void SetIndent(int value) { indent_ = value; }

private:
    // Keep these in step with SetDefaults in the source file.
    bool hideRootNode_ = false;
    bool singleNodeExpand_ = false;
    bool hasButtons_ = true;
    bool hasLines_ = true;
    bool fullRowSelect_ = false;
    bool showSelectionAlways_ = true;
    bool linesAtRoot_ = true;
    int indent_ = 20;
};

class CXmlMainDialog : public CXmlBaseElement {
public:
    // Runs SetDefaults, which also resets the embedded tree.
    CXmlMainDialog();
    ~CXmlMainDialog() override = default;

    // Starts from the defaults (the tree's included); "BaseInfo" is not read.
    bool BuildFromXml(XmlNode node) override;
    bool AppendToDOMDocument(XmlDocument& document, XmlNode parent) override;
    // Clearing the dialog resets the tree as well, because SetDefaults calls the tree's
    // SetDefaults.
    void Clear() override { SetDefaults(); }
    void SetDefaults() override;

    // Returns an int meant to hold an enInitialSize value; neither the setter nor the reader
    // checks it.
    int GetInitialSize() const { return initialSize_; }
    void SetInitialSize(int value) { initialSize_ = value; }
    zqString GetCaption() const { return caption_; }
    void SetCaption(const zqString& value) { caption_ = value; }
    zqString GetIconFileName() const { return iconFileName_; }
    void SetIconFileName(const zqString& value) { iconFileName_ = value; }
    int GetSplitterPos() const { return splitterPos_; }
    void SetSplitterPos(int value) { splitterPos_ = value; }
    // Points into this object, so the pointer is valid only while the dialog lives. Changes made
    // through it are written out with the dialog.
    CXmlMainDialogTree* GetMainDialogTree() { return &mainDialogTree_; }

private:
    int initialSize_ = enInitialSize_640x480;
    zqString caption_;
    zqString iconFileName_;
    int splitterPos_ = 30;
    // Held by value, so copying the dialog copies the tree too.
    CXmlMainDialogTree mainDialogTree_;
};
