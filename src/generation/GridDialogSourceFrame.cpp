// The grid dialog's source frame: includes, construction, the data exchange
// with the main dialog (SetData, StoreData) and the message map.

#include "generation/GridDialogWriter.h"

#include "generation/DialogLines.h"
#include "model/XmlMemberInfo.h"

// ---------------------------------------------------------------------------
// Source: head, construction and storing

void CGridDialogWriter::WriteSource(CCodeEmitter& out)
{
    // SetVars must come first: every $Name$ placeholder in the sections below, such as Dlg, Elem,
    // Member and N, is resolved from the emitter's variables. The remaining calls follow the order
    // of the generated source file.
    SetVars(out);
    WriteSourceComment(out);
    WriteSourceIncludes(out);
    WriteDynCreateAndConstants(out);
    WriteConstructor(out);
    WriteDestructor(out);
    WriteDataExchange(out);
    WriteMessageMap(out);
    WriteOnInitDialog(out);
    WriteOnSize(out);
    WriteDisplayAndCommands(out);
    WriteUpdateWindowSize(out);
    WriteSetupRow(out);
}

void CGridDialogWriter::WriteSourceComment(CCodeEmitter& out)
{
    WriteDialogSourceComment(out, names_.dialog, names_.stamp);
}

void CGridDialogWriter::WriteSourceIncludes(CCodeEmitter& out)
{
    // All six cell classes are included whatever the layout holds, because StoreData and SetupRow
    // declare a pointer of each kind. The container's header comes in here because the dialog
    // header only forward-declares it.
    out.Lines(LR"(
#include "stdafx.h"
#include "$Dlg$.h"
#include "$Cont$.h"
#include "resource.h"
#include "zqTable.h"
#include "zqTableRow.h"
#include "zqBaseCell.h"
#include "zqGenericTextCell.h"
#include "zqNumericTextCell.h"
#include "zqHexadecimalTextCell.h"
#include "zqSmartNumericTextCell.h"
#include "zqCheckBoxCell.h"
#include "zqComboBoxCell.h"

)");
}

void CGridDialogWriter::WriteDynCreateAndConstants(CCodeEmitter& out)
{
    WriteDynCreateImplementation(out, names_.element, names_.dialog);
    // The three size constants are always defined; without a button bar each is 0.
    // UpdateWindowSize's table height rc.Height() - BUTTON_HEIGHT - 2 * BUTTON_DISTANCE then keeps
    // the whole client height. With the bar it leaves 23 + 2 * 5 = 33 pixels below the table.
    const bool bar = names_.buttonBar;
    const struct {
        const wchar_t* name;
        const wchar_t* pad;
        int value;
    } sizes[] = {
        {L"BUTTON_WIDTH", L"     ", 75},
        {L"BUTTON_HEIGHT", L"    ", 23},
        {L"BUTTON_DISTANCE", L"  ", 5},
    };
    // The #ifdef/#undef drops any earlier definition, so the value given here is the one used.
    // Name plus pad always come to 17 characters, which aligns the values: BUTTON_WIDTH is 12 + 5,
    // BUTTON_HEIGHT 13 + 4 and BUTTON_DISTANCE 15 + 2.
    for (const auto& size : sizes) {
        out.Lines(LR"(
#ifdef $Name$
#undef $Name$
#endif $Name$
#define $Name$$Pad$$Value$

)",
                  {{L"Name", size.name}, {L"Pad", size.pad}, {L"Value", FormatZq(L"%d", bar ? size.value : 0)}});
    }
    // These ids are the ones OnInitDialog creates the buttons with and the message map routes to
    // OnAppend, OnInsert and OnDelete, all under the same flag.
    if (bar) {
        out.Lines(LR"(
#define IDC_BTN_APPEND    1000
#define IDC_BTN_INSERT    1001
#define IDC_BTN_DELETE    1002
)");
    }
    out.Lines(LR"(
#define HEADER_BACK_COLOR ::GetSysColor(COLOR_BTNFACE)
#define HEADER_FORE_COLOR ::GetSysColor(COLOR_BTNTEXT)

)");
}

void CGridDialogWriter::WriteConstructor(CCodeEmitter& out)
{
    // The container pointer starts NULL, so DisplayData and StoreData return at once until SetData
    // gives them an array. initialized_ starts false so that SetData runs OnInitDialog itself if
    // the window has not been initialized. The table allocated here is deleted by the destructor.
    out.Lines(LR"(
$Dlg$::$Dlg$(CWnd* pParent /*=NULL*/):
    CDialog($Dlg$::IDD, pParent),
    $Member$(NULL),
    initialized_(false)

{
    //{{AFX_DATA_INIT($Dlg$)
        // NOTE: the ClassWizard will add member initialization here
    //}}AFX_DATA_INIT
    table_ = new zqTable;
}

)");
}

void CGridDialogWriter::WriteDestructor(CCodeEmitter& out)
{
    out.Lines(LR"(
$Dlg$::~$Dlg$()
{
)");
    // The reference SetData took is held until the next SetData or StoreData.
    if (names_.com) {
        out.Lines(LR"(
    if ($Member$ != NULL)
        $Member$->Release();
)");
    }
    // This deletes the table the constructor allocated, in both families.
    out.Lines(LR"(
    delete table_;
}

)");
}

void CGridDialogWriter::WriteDataExchange(CCodeEmitter& out)
{
    if (names_.com) {
        WriteComDataExchange(out);
        return;
    }
    // StoreData walks the table from the first row after the fixed header row, with arrayIndex
    // counting elements. Rows within the array's size are stored into the existing element through
    // a reference, and later rows go into a new element inserted at arrayIndex. For example, with
    // one header row, 4 rows and 2 elements, rows 1 and 2 update elements 0 and 1, and row 3
    // inserts element 2. Elements beyond the last row are left as they are.
    out.Lines(LR"(
void $Dlg$::SetData($Cont$* $DefParam$)
{
    if (!initialized_)
        OnInitDialog();

    $Member$ = $DefParam$;

    // display data
    //
    DisplayData();

}

void $Dlg$::StoreData()
{
    if (!GetSafeHwnd() || $Member$ == NULL)
        return;

    CString tmp;
    zqNumericTextCell* numCell = NULL;
    zqHexadecimalTextCell* hexCell = NULL;
    zqSmartNumericTextCell* smartCell = NULL;
    zqCheckBoxCell* chkCell = NULL;
    zqGenericTextCell* textCell = NULL;
    zqComboBoxCell* comboCell = NULL;
    zqTableRow* row;
    int i;
    int arrayIndex = 0;

    for (i = table_->GetFixedRowsNumber(); i < table_->GetRowCount(); i++) {
        row = table_->GetRow(i);
        if (arrayIndex < $Member$->GetSize()) {
            $Elem$& item = (*$Member$)[arrayIndex];

)");
    // The same cell reads are written into both branches. Both name the element item, a reference
    // in one and a fresh local in the other, so the store statements fit either.
    WriteStoreRowItem(out);
    out.Lines(LR"(
        } else {
            $Elem$ item;

)");
    WriteStoreRowItem(out);
    out.Lines(LR"(
            $Member$->Insert(arrayIndex, item);
        }
        arrayIndex++;
    }

}

)");
}

// The dialog holds at most one reference on the array: SetData takes the new
// one before it gives up the old (the same array may come again), StoreData
// gives it up and forgets the array, the destructor gives up what is left.
void CGridDialogWriter::WriteComDataExchange(CCodeEmitter& out)
{
    // In StoreData the array's size is asked again on every row, because inserting a new element
    // in the else branch grows it.
    out.Lines(LR"(
void $Dlg$::SetData($ContRef$* $DefParam$)
{
    if (!initialized_)
        OnInitDialog();

    $DefParam$->AddRef();
    if ($Member$ != NULL)
        $Member$->Release();
    $Member$ = $DefParam$;

    // display data
    //
    DisplayData();

}

void $Dlg$::StoreData()
{
    USES_CONVERSION;

    if (!GetSafeHwnd() || $Member$ == NULL)
        return;

    CString tmp;
    zqNumericTextCell* numCell = NULL;
    zqHexadecimalTextCell* hexCell = NULL;
    zqSmartNumericTextCell* smartCell = NULL;
    zqCheckBoxCell* chkCell = NULL;
    zqGenericTextCell* textCell = NULL;
    zqComboBoxCell* comboCell = NULL;
    zqTableRow* row;
    int i;
    int arrayIndex = 0;
    I$Elem$* arrayItem;
    long arraySize;
)");
    // The flags a check box may leave as they are read into these.
    for (const GridColumn& column : names_.layout.columns) {
        if (column.kind == CellKind::CheckBox && IsStoredBack(*column.member, column.kind))
            out.Line(L"    VARIANT_BOOL $Value$;", {{L"Value", ValueOf(*column.member)}});
    }
    out.Lines(LR"(

    for (i = table_->GetFixedRowsNumber(); i < table_->GetRowCount(); i++) {
        row = table_->GetRow(i);
        $Member$->GetSize(&arraySize);
        if (arrayIndex < arraySize) {
            $Member$->GetItem(arrayIndex, &arrayItem);
)");
    // GetItem hands back a reference on the existing element; it is given up right after the
    // stores.
    WriteStoreRowItem(out);
    out.Lines(LR"(
            arrayItem->Release();
        } else {
            CComObject<$Elem$>* newItem;

            CComObject<$Elem$>::CreateInstance(&newItem);
            newItem->AddRef();
            newItem->QueryInterface(IID_I$Elem$, (void**)&arrayItem);

)");
    WriteStoreRowItem(out);
    out.Lines(LR"(
            $Member$->Insert(arrayIndex, arrayItem);
            arrayItem->Release();
            newItem->Release();
        }
        arrayIndex++;
    }

    $Member$->Release();
    $Member$ = NULL;
}

)");
}

// For each column, this writes the lines that copy one table row back into item. A stored-back
// column's cell is cast to its class and KillFocus is called on it before its value is read.
void CGridDialogWriter::WriteStoreRowItem(CCodeEmitter& out)
{
    // The reading of a cell: the getter that gives its value.
    auto getter = [](CellKind kind) -> const wchar_t* {
        // Combo boxes give their selected item's key, text cells their text and check boxes their
        // state. Every other kind, such as Num, Hex and Smart, is read with GetValue().
        switch (kind) {
        case CellKind::ComboBox:
            return L"GetSelectedItemKey()";
        case CellKind::Text:
            return L"GetText()";
        case CellKind::CheckBox:
            return L"GetChecked()";
        default:
            return L"GetValue()";
        }
    };
    // Three levels because the lines land inside the function, the for loop and the if or else
    // branch, which is 12 spaces in.
    CCodeEmitter::Indented level1(out), level2(out), level3(out);
    for (const GridColumn& column : names_.layout.columns) {
        const zqString name = column.member->GetName();
        // A hidden column has no cell to read, so it gets only its comment, plus a blank line in
        // the COM form.
        if (column.kind == CellKind::Hidden) {
            out.Lines(LR"(
// field "$M$" is hidden
//
)",
                      {{L"M", name}});
            if (names_.com)
                out.Blank();
            continue;
        }
        out.Lines(LR"(
// field "$M$"
//
)",
                  {{L"M", name}});
        if (IsStoredBack(*column.member, column.kind)) {
            const CellKindNames& cell = NamesOf(column.kind);
            // For a Text column the value expression is the cell variable followed by ->GetText();
            // StoreStatements turns it into the family's store lines.
            const zqString value = zqString(cell.variable) + L"->" + getter(column.kind);
            out.Lines(LR"(
$Var$ = dynamic_cast<$Class$*>(row->GetCell($Col$));
$Var$->KillFocus();
)",
                      {{L"Var", cell.variable}, {L"Class", cell.cellClass}, {L"Col", FormatZq(L"%d", column.column)}});
            for (const zqString& statement : StoreStatements(column, value))
                out.Line(L"$Store$", {{L"Store", statement}});
        }
        out.Blank();
    }
}

void CGridDialogWriter::WriteMessageMap(CCodeEmitter& out)
{
    // ON_WM_SIZE is always mapped because OnSize is always written. The button entries appear only
    // where the buttons and their handlers exist.
    out.Lines(LR"(
BEGIN_MESSAGE_MAP($Dlg$, CDialog)
    //{{AFX_MSG_MAP(getDlgName())
    ON_WM_SIZE()
)");
    if (names_.buttonBar) {
        out.Lines(LR"(
    ON_BN_CLICKED(IDC_BTN_APPEND, OnAppend)
    ON_BN_CLICKED(IDC_BTN_INSERT, OnInsert)
    ON_BN_CLICKED(IDC_BTN_DELETE, OnDelete)
)");
    }
    out.Lines(LR"(
    //}}AFX_MSG_MAP
END_MESSAGE_MAP()

)");
}
