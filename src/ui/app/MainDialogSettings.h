// "Main Dialog Settings": the project's description of the generated main
// dialog on two tabs, "General" (size, icon, caption, splitter) and "Tree"
// (the navigation tree's styles and indent, with a live preview). OK stores
// both pages; the icon chosen through "..." is stored at once.
#pragma once

#include "ui/app/PropertyEditorDlg.h"

#include <QDialog>
#include <QTreeWidget>

#include <array>

class CCfgComboBox;
class CCfgEdit;
class CCoolButton;
class CEnTabCtrl;
class CXmlMainDialog;
class CXmlMainDialogTree;
class CXmlProject;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The tree styles the preview shows, with the values of the tree control's
// window styles.
enum enTreeStyle : unsigned {
    TVS_HASBUTTONS = 0x0001,
    TVS_HASLINES = 0x0002,
    TVS_LINESATROOT = 0x0004,
    TVS_SHOWSELALWAYS = 0x0020,
    TVS_SINGLEEXPAND = 0x0400,
    TVS_FULLROWSELECT = 0x1000,
};

// A tree that draws its branches as the generated dialog's tree would with
// the given styles: dotted lines, plus/minus buttons, lines at the root, the
// selection over the full row, the selection kept while unfocused, and one
// expanded branch per level.
class CTreeStylePreview : public QTreeWidget {
    Q_OBJECT
public:
    explicit CTreeStylePreview(QWidget* parent = nullptr);

    void SetTreeStyles(unsigned styles);
    unsigned GetTreeStyles() const { return styles_; }
    // The indent of one level; a negative one counts as 0.
    void SetIndent(int indent);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    void OnExpanded(QTreeWidgetItem* item);

    unsigned styles_ = 0;
};

class CMainDialogSettings_General : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 200 };
    explicit CMainDialogSettings_General(QWidget* parent = nullptr);
    ~CMainDialogSettings_General() override;

    // The element is the project.
    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override {}

    void OnChooseIcon();

    CCfgComboBox* GetSizeList() const { return sizeList_; }
    CCfgComboBox* GetSplitterList() const { return splitterList_; }
    CCfgEdit* GetIconEdit() const { return iconEdit_; }
    CCfgEdit* GetCaptionEdit() const { return captionEdit_; }
    CCoolButton* GetIconButton() const { return iconButton_; }
    // Whether "..." added or removed icons of the library.
    bool IsIconLibraryChanged() const { return iconLibraryChanged_; }

private:
    void CheckIcon();

    CXmlProject* project_ = nullptr;
    CXmlMainDialog* mainDialog_ = nullptr;
    CCfgComboBox* sizeList_;
    CCfgEdit* iconEdit_;
    CCoolButton* iconButton_;
    CCfgEdit* captionEdit_;
    CCfgComboBox* splitterList_;
    bool iconLibraryChanged_ = false;
};

class CMainDialogSettings_Tree : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 201 };
    explicit CMainDialogSettings_Tree(QWidget* parent = nullptr);
    ~CMainDialogSettings_Tree() override;

    // The element is the main dialog's tree description.
    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override {}

    // The check box of a style flag, by control id.
    QCheckBox* GetCheckBox(int id) const;
    QLineEdit* GetIndentEdit() const { return indentEdit_; }
    CTreeStylePreview* GetPreview() const { return preview_; }

    void RebuildPreview();
    void UpdatePreviewStyles();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Layout();

    CXmlMainDialogTree* tree_ = nullptr;
    QCheckBox* hideRootNode_;
    QCheckBox* hasButtons_;
    QCheckBox* hasLines_;
    QCheckBox* fullRowSelect_;
    QCheckBox* showSelectionAlways_;
    QCheckBox* singleNodeExpand_;
    QCheckBox* linesAtRoot_;
    QLabel* indentLabel_;
    QLineEdit* indentEdit_;
    QLabel* previewLabel_;
    CTreeStylePreview* preview_;
    bool initialised_ = false;
};

class CMainDialogSettings : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 180 };
    explicit CMainDialogSettings(QWidget* parent = nullptr);
    ~CMainDialogSettings() override;

    // Given before the dialog is shown.
    void SetProject(CXmlProject* project) { project_ = project; }
    void SetMainDialog(CXmlMainDialog* mainDialog) { mainDialog_ = mainDialog; }

    CEnTabCtrl* GetTabCtrl() const { return tabCtrl_; }
    CMainDialogSettings_General* GetGeneralPage() const { return general_; }
    CMainDialogSettings_Tree* GetTreePage() const { return tree_; }
    QPushButton* GetOkButton() const { return okButton_; }
    QPushButton* GetCancelButton() const { return cancelButton_; }
    // The page of the selected tab.
    CPropertyEditorDlg* GetShownPage() const { return shownPage_; }

    // Stores both pages, then closes.
    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void OnInitDialog();
    void Layout();

    CXmlProject* project_ = nullptr;
    CXmlMainDialog* mainDialog_ = nullptr;
    CEnTabCtrl* tabCtrl_;
    CMainDialogSettings_General* general_;
    CMainDialogSettings_Tree* tree_;
    std::array<CPropertyEditorDlg*, 2> pages_{};
    CPropertyEditorDlg* shownPage_ = nullptr;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    bool initialised_ = false;
};
