// The categories of a class rendered as "Category List": a list of category
// rows, each followed by the rows of its fields unless it is contracted, and
// the commands that edit them. Every command changes the model at once; only
// "Sort groups" waits for StoreElement.
#pragma once

#include "ui/app/PropertyEditorDlg.h"

#include <vector>

class CBaseListCtrl;
class CXmlClassInfo;
class CXmlGuiCategoryField;
class CXmlGuiCategoryInfo;
class CXmlGuiCategoryInfoList;
class QCheckBox;
class QPushButton;

class CClassInfoDlg_Gui_CatList : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 143 };
    explicit CClassInfoDlg_Gui_CatList(QWidget* parent = nullptr);
    ~CClassInfoDlg_Gui_CatList() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

    CBaseListCtrl* GetListCtrl() const { return m_list; }
    // What a row shows: its category, and its field on a field row.
    struct RowRef {
        CXmlGuiCategoryInfo* category = nullptr;
        CXmlGuiCategoryField* field = nullptr;
    };
    const std::vector<RowRef>& GetRows() const { return m_rows; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void OnInsertCategory();
    void OnDeleteCategory();
    void OnEditCategory();
    void OnAddField();
    void OnDeleteField();
    void OnEditField();
    void OnMoveUp();
    void OnMoveDown();
    void OnDblclkList();

    // The row selected, or -1.
    int SelectedRow() const;
    // The category and field of the selected row; false when none is selected.
    bool GetSelection(RowRef& row) const;
    int CategoryIndex(const CXmlGuiCategoryInfo* category) const;
    static int FieldIndex(const CXmlGuiCategoryInfo* category, const CXmlGuiCategoryField* field);
    // Opens the field editor; true on OK.
    bool EditField(CXmlGuiCategoryInfo* category, CXmlGuiCategoryField* field);
    // Rebuilds the rows from the model, keeping the selection where it can.
    // A command of the page gives the list the focus as well; a load or
    // refresh leaves the focus where it is.
    void UpdateList(bool takeFocus = true);
    void AppendRow(const RowRef& ref, const QString& caption, const QString& member, const QString& description);
    void Layout();

    QCheckBox* m_sortGroups;
    QPushButton* m_editCategory;
    QPushButton* m_editField;
    CBaseListCtrl* m_list;
    QPushButton* m_moveUp;
    QPushButton* m_moveDown;
    QPushButton* m_deleteField;
    QPushButton* m_deleteCategory;
    QPushButton* m_addField;
    QPushButton* m_insertCategory;
    CXmlGuiCategoryInfoList* m_categoryList = nullptr;
    CXmlClassInfo* m_classInfo = nullptr;
    // One entry per row, in row order: the rows act on these, whatever
    // fields have no row.
    std::vector<RowRef> m_rows;
    bool m_initialized = false;
};
