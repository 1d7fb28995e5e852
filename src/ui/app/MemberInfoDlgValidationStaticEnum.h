// The static enumeration of a member, edited in a table: one row per item
// with its name, enumerator value, associated value and description.
#pragma once

#include "ui/app/PropertyEditorDlg.h"

#include <map>

class CXmlMemberInfo;
class QLabel;
class QPushButton;
class zqBaseCell;
class zqTable;
class zqTableRow;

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
    // Decimal places chosen but not yet stored: a Double's associated values
    // typed from now on are formatted with them; the cells keep their texts.
    void FollowDecimalPlaces(int places);

    zqTable* GetTable() const { return table_; }

    void OnInsert();
    void OnAppend();
    void OnRemove();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // What a row's item holds in the member (as filled, or as the last store
    // wrote it) and what its cells showed of it then: a cell still showing
    // that gives the item's own text back, whatever form it is in.
    struct StoredItem {
        zqString name;
        long enumValue = 0;
        zqString value;
        zqString description;
        QString shown[5];
        // False once the associated values were retyped.
        bool valueApplies = true;
    };

    void NewRow(int index, bool redraw);
    // A row added or removed, values retyped, or a cell showing another text
    // than the fill gave it.
    bool IsTableChanged() const;
    // Whether the cell shows what the fill gave it; an open edit is taken first.
    bool ShowsStored(zqTableRow* row, int column) const;
    // Shows an item's associated value as stored, holding the number it
    // stands for.
    void FillValueCell(zqBaseCell* cell, int type, const zqString& stored);
    // The associated-value cell of a row for the member's data type; none for
    // a type without associated values.
    void CreateValueCell(zqTableRow* row, bool replace);
    void Renumber();
    void Fill();
    void Retype();
    void Layout();
    int DataTypeOfMember() const;

    CXmlMemberInfo* member_ = nullptr;
    int dataType_ = 0;
    // The decimal places chosen: the member's, or typed on the Data Format page.
    int decimalPlaces_ = 0;
    zqTable* table_ = nullptr;
    bool tableCreated_ = false;
    QLabel* prefix_;
    QPushButton* remove_;
    QPushButton* append_;
    QPushButton* insert_;
    std::map<const zqTableRow*, StoredItem> storedItems_;
    bool rowsChanged_ = false;
};
