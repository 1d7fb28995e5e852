// The grid columns of a class rendered as "Grid": the members shown as
// columns, the row-number column and the button bar, with a preview of the
// generated table. The page edits a working copy; only StoreElement writes.
#pragma once

#include "model/zqString.h"
#include "ui/app/PropertyEditorDlg.h"

#include <QDialog>

#include <vector>

class CXmlClassInfo;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

// Picks the member of a new column among the class's members not yet shown.
class CGridColumnSelectorDlg : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 150 };
    explicit CGridColumnSelectorDlg(QWidget* parent = nullptr);

    // Before it opens: the class and the working column list it appends to.
    void SetData(CXmlClassInfo* classInfo, std::vector<zqString>* columns);

    QComboBox* GetMemberList() const { return m_memberList; }

    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FillMemberList();

    QComboBox* m_memberList;
    CXmlClassInfo* m_classInfo = nullptr;
    std::vector<zqString>* m_columns = nullptr;
    bool m_filled = false;
};

class CClassInfoDlg_Gui_Grid : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 145 };
    explicit CClassInfoDlg_Gui_Grid(QWidget* parent = nullptr);
    ~CClassInfoDlg_Gui_Grid() override;

    void LoadElement(CXmlBaseElement* element) override;
    void StoreElement() override;
    void RefreshElement() override;

    QTableWidget* GetPreview() const { return m_grid; }
    const std::vector<zqString>& GetWorkingColumns() const { return m_columns; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void OnAddColumn();
    void OnNumberColumn();
    void OnZeroAligned();
    void OnNumberedFromOne();
    void OnRemoveColumn();
    void OnMoveLeft();
    void OnMoveRight();

    // Rebuilds the preview from the working state.
    void UpdateGrid();
    void SetRadioButtons();
    void EnableRadioButtons(bool enable);
    // The right-most column of the grid's selection; -1 when nothing is selected.
    int SelectedColumn() const;
    int NumberColumns() const;
    void SelectHeaderCell(int column);
    void Layout();

    QPushButton* m_removeColumn;
    QPushButton* m_moveRight;
    QPushButton* m_moveLeft;
    QPushButton* m_addColumn;
    QCheckBox* m_numberColumn;
    QCheckBox* m_buttonBar;
    QRadioButton* m_zeroAligned;
    QRadioButton* m_fromOne;
    CXmlClassInfo* m_classInfo = nullptr;
    std::vector<zqString> m_columns;
    QTableWidget* m_grid;
    bool m_zeroAlignedCount = false;
};
