// The static enumeration of a member, edited in a table: one row per item
// with its name, enumerator value, associated value and description.
#pragma once

#include "ui/app/PropertyEditorDlg.h"

class CXmlMemberInfo;
class QLabel;
class QPushButton;
class zqTable;

class CMemberInfoDlg_ValidationStaticEnum : public CPropertyEditorDlg {
    Q_OBJECT
public:
    enum { IDD = 173 };
    // Table columns; row 0 holds the captions.
    enum { COL_NUMBER = 0, COL_NAME = 1, COL_ENUM_VALUE = 2, COL_VALUE = 3, COL_DESCRIPTION = 4 };

    explicit CMemberInfoDlg_ValidationStaticEnum(QWidget* parent = nullptr);
    ~CMemberInfoDlg_ValidationStaticEnum() override;

    void LoadElement(CXmlBaseElement* element) override;
    // Rewrites the member's enumeration from the table.
    void StoreElement() override;
    // Follows a change of the member's data type in the associated values.
    void RefreshElement() override;

    zqTable* GetTable() const { return table_; }

    void OnInsert();
    void OnAppend();
    void OnRemove();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void NewRow(int index, bool redraw);
    // The associated-value cell of a row for the member's data type; none for
    // a type without associated values.
    void CreateValueCell(class zqTableRow* row, bool replace);
    void Renumber();
    void Fill();
    void Retype();
    void Layout();
    int DataTypeOfMember() const;

    CXmlMemberInfo* member_ = nullptr;
    int dataType_ = 0;
    zqTable* table_ = nullptr;
    bool tableCreated_ = false;
    QLabel* prefix_;
    QPushButton* remove_;
    QPushButton* append_;
    QPushButton* insert_;
};
