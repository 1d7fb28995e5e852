// The class page "Tree View": the icon sets of the class's node, map container
// node and array container node in the generated main dialog's tree. One
// chooser edits one icon slot of the set shown.
#pragma once

#include "model/zqString.h"
#include "ui/app/PropertyEditorDlg.h"
#include "ui/controls/Rect.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class CXmlClassInfo;
class CXmlProject;
class CXmlTreeIcons;
class QCheckBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// One icon slot: an "Enable" box, a description, the chosen icon with its
// name, and "Choose ..." that picks the icon from the project's library.
class CClassInfoDlg_TreeIcons_Chooser : public QWidget {
    Q_OBJECT
public:
    enum { IDD = 157 };
    explicit CClassInfoDlg_TreeIcons_Chooser(QWidget* parent = nullptr);
    ~CClassInfoDlg_TreeIcons_Chooser() override;

    void SetDescription(const zqString& text);
    zqString GetDescription() const { return description_; }
    void SetProject(CXmlProject* project) { project_ = project; }
    // Checks or clears "Enable" and enables "Choose ..." to match.
    void SetEnabledFlag(bool enabled);
    bool GetEnabledFlag() const { return enabled_; }
    void SetIconName(const zqString& name) { iconName_ = name; }
    zqString GetIconName() const { return iconName_; }
    // The 16x16 picture drawn beside the name; null for none.
    void SetIcon(const QPixmap& icon) { icon_ = icon; }
    QPixmap GetIcon() const { return icon_; }
    // Whether "Enable" or "Choose ..." changed the slot since the page last
    // showed a set in it.
    bool IsChangedByUser() const { return changedByUser_; }
    void SetChangedByUser(bool changed) { changedByUser_ = changed; }

    QCheckBox* GetEnableBox() const { return enableBox_; }
    QPushButton* GetChooseButton() const { return chooseButton_; }
    // Where the description is drawn, and a click toggles "Enable".
    CRect GetDescriptionRect() const { return descriptionRect_; }

    void OnEnable();
    void OnChoose();

    // Draws the chooser as it paints itself.
    void Draw(QPainter& dc);

signals:
    // "Choose ..." added icons to the project's library or removed some.
    void iconLibraryChanged();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Layout();

    QPushButton* chooseButton_;
    QCheckBox* enableBox_;
    zqString description_;
    zqString iconName_;
    bool enabled_ = false;
    bool changedByUser_ = false;
    CXmlProject* project_ = nullptr;
    CRect descriptionRect_;
    QPixmap icon_;
};

class CClassInfoDlg_TreeIcons : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 156 };
    explicit CClassInfoDlg_TreeIcons(QWidget* parent = nullptr);
    ~CClassInfoDlg_TreeIcons() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

    // The project whose icon library the slots name, for a page that no
    // element editor view hosts; a hosted page uses its document's project.
    void SetProject(CXmlProject* project) { project_ = project; }
    CXmlProject* GetProject() const;

    QTreeWidget* GetNodeTree() const { return nodeTree_; }
    QCheckBox* GetExpandedBox() const { return expandedBox_; }
    QPushButton* GetApplyButton() const { return applyButton_; }
    CClassInfoDlg_TreeIcons_Chooser* GetChooser(int index) const { return choosers_[static_cast<size_t>(index)]; }
    CXmlTreeIcons* GetShownSet() const { return shownSet_; }

    void OnApplyToChildren();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void OnSelectionChanged(QTreeWidgetItem* current);
    CXmlTreeIcons* SetOfItem(QTreeWidgetItem* item) const;
    void ShowSet(CXmlTreeIcons* set);
    void StoreSet(CXmlTreeIcons* set);
    void Layout();

    QPushButton* applyButton_;
    QCheckBox* expandedBox_;
    QTreeWidget* nodeTree_;
    std::array<CClassInfoDlg_TreeIcons_Chooser*, 4> choosers_{};
    CXmlClassInfo* class_ = nullptr;
    CXmlProject* project_ = nullptr;
    std::array<QTreeWidgetItem*, 3> items_{};
    CXmlTreeIcons* shownSet_ = nullptr;
};
