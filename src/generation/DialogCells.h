// The cell rules that the grid and category-list dialogs of every family
// share: which member a column entry or a category field shows, which kind of
// cell shows it, and, for a grid, the column each member lands in. Every
// section of a dialog (declarations, set-up, display, store) asks these
// functions, so they cannot disagree on a member's cell or column.
#pragma once

#include "model/zqString.h"

#include <vector>

class CXmlClassInfo;
class CXmlGuiCategoryField;
class CXmlGuiCategoryInfo;
class CXmlMemberInfo;

enum class CellKind {
    Hidden,   // the member is not shown (display mode None, Date, Class)
    None,     // shown, but no cell edits it (a Long in Binary display)
    ComboBox, // static enumeration, whatever the data type
    Caption,  // a read-only text shown as a caption (option lists only)
    Text,
    Num, // Long in decimal, Double
    Hex,
    Smart,
    CheckBox,
};

// The member that an Id from a column list or a category field shows: a
// direct member of owner (never a nested class, nor a member of one, which
// the dialog's object does not hold) whose Id is id; null when there is none.
const CXmlMemberInfo* FindShownMember(const CXmlClassInfo& owner, const zqString& id);

// The cell of a member, tested in this order: hidden; static enumeration
// (combo box); then by data type and display mode. ReadOnly is not looked at:
// a read-only member keeps its kind and the cell refuses edits.
CellKind ClassifyCell(const CXmlMemberInfo& member);

// The option-list form: a read-only text becomes a caption cell.
CellKind ClassifyOptionCell(const CXmlMemberInfo& member);

// What a cell of a kind is called in the generated code; empty texts for
// Hidden and None, which have no cell.
struct CellKindNames {
    const wchar_t* cellClass; // "zqNumericTextCell"
    const wchar_t* typeName;  // "NumTextBox", after "enZqTableCellType_" or "enZqCellType_"
    const wchar_t* variable;  // "numCell", the grid's local of that class
};
const CellKindNames& NamesOf(CellKind kind);
bool HasCell(CellKind kind);

// The decimals a numeric cell of member is given: a Double's DecimalPlaces,
// 0 for a Long.
int NumCellPrecision(const CXmlMemberInfo& member);

// The value type of the OnValueChanged overload that the cell of a kind calls
// for member, as a data type: a numeric cell without decimals (its precision
// 0 or below) reports whole numbers, so a Long. 0 for a cell that reports no
// change (combo box, caption) and for none.
int ReportedDataType(const CXmlMemberInfo& member, CellKind kind);

// The value of a cell is written back into the object. A read-only combo box
// is not: its key is only shown.
bool IsStoredBack(const CXmlMemberInfo& member, CellKind kind);

// One entry of a grid's column list that names a member.
struct GridColumn {
    const CXmlMemberInfo* member = nullptr;
    CellKind kind = CellKind::Hidden;
    // The table column of a shown member; -1 for a hidden one, which takes none.
    int column = -1;
};

struct GridLayout {
    // The entries that name a member, in column-list order; entries naming
    // nothing leave no trace here.
    std::vector<GridColumn> columns;
    // Table columns: every entry of the column list, plus the row-number
    // column when there is one.
    int columnCount = 0;
    bool rowNumbers = false;
};

// Shown members take the columns from 0 in column-list order, from 1 behind
// the row-number column; hidden members and entries naming no member take none.
GridLayout ResolveGridColumns(const CXmlClassInfo& gridClass);

// One field of a category list that names a member, and that member's cell.
struct OptionField {
    const CXmlGuiCategoryField* field = nullptr;
    const CXmlMemberInfo* member = nullptr;
    CellKind kind = CellKind::Hidden; // ClassifyOptionCell
};

struct OptionCategory {
    const CXmlGuiCategoryInfo* category = nullptr;
    // The fields that name a member, in field order; the others leave no trace.
    std::vector<OptionField> fields;
};

// The categories of a class's category list in list order, each field's
// member resolved once by FindShownMember.
std::vector<OptionCategory> ResolveOptionCategories(const CXmlClassInfo& owner);
