// The grid dialog's behaviour: the table set up in OnInitDialog, sizes,
// display, the Append, Insert and Delete commands and the rows' cells.

#include "generation/GridDialogWriter.h"

#include "generation/DialogLines.h"
#include "generation/LiteralText.h"
#include "model/MemberValidation.h"
#include "model/XmlMemberInfo.h"

// ---------------------------------------------------------------------------
// Source: table, display, commands and layout

void CGridDialogWriter::WriteOnInitDialog(CCodeEmitter& out)
{
    WriteDialogBanner(out, names_.dialog + L" message handlers");
    // initialized_ is set first, so a later SetData does not run OnInitDialog again. The client
    // rectangle taken here is the size the table is created with.
    out.Lines(LR"(
BOOL $Dlg$::OnInitDialog()
{
    initialized_ = true;
    CDialog::OnInitDialog();

    CRect rc;

    GetClientRect(rc);
    font_.CreateFont(-11, 
)");
    // The font's arguments after the height go out one per line, each indented by four more
    // spaces, continuing the CreateFont call opened above.
    for (const wchar_t* argument : {
             L"                 0,                      /* width */ ",
             L"                 0,\t\t\t\t\t  /* escapement */ ",
             L"                 0,\t\t\t\t\t  /* orientation */ ",
             L"                 FW_NORMAL,\t\t\t  /* weight*/ ",
             L"                 0,\t\t\t\t\t  /* italic*/ ",
             L"                 0,\t\t\t\t\t  /* underline */ ",
             L"                 0,\t\t\t\t\t  /* strikeout */ ",
             L"                 ANSI_CHARSET,\t\t\t  /* charset */ ",
             L"                 OUT_DEFAULT_PRECIS,\t  /* out precision */ ",
             L"                 CLIP_DEFAULT_PRECIS,\t  /* clip precision */ ",
             L"                 DEFAULT_QUALITY,\t\t  /* quality */ ",
             L"                 DEFAULT_PITCH,\t\t  /* pitch family */ ",
             L"                 _T(\"tahoma\"));",
         })
        out.Line(L"    $A$", {{L"A", argument}});
    // The dialog becomes a child window so it can sit inside the dialog hosting it, and
    // WS_CLIPCHILDREN keeps its own painting off the table and the buttons.
    out.Lines(LR"(
    ModifyStyle(WS_POPUP, WS_CHILD | WS_CLIPCHILDREN);

)");
    if (names_.buttonBar) {
        // The buttons start with an empty rectangle; UpdateWindowSize gives them their places.
        out.Lines(LR"(
    // create buttons
    //
    cmdAppend_.Create(_T("Append"), WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this, IDC_BTN_APPEND);
    cmdAppend_.SetFont(&font_);
    cmdInsert_.Create(_T("Insert"), WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this, IDC_BTN_INSERT);
    cmdInsert_.SetFont(&font_);
    cmdDelete_.Create(_T("Delete"), WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this, IDC_BTN_DELETE);
    cmdDelete_.SetFont(&font_);
)");
    }
    out.Lines(LR"(
    // create and configure table
    //
    zqTableRow* newRow;
    zqBaseCell* baseCell;

    table_->Create(rc, this, WS_CHILD | WS_VISIBLE, -1);
    table_->SetColumnsNumber($N$);
)");
    if (names_.layout.rowNumbers)
        out.Line(L"    table_->SetFixedColumnsNumber(1);");
    // The single fixed row is the caption row. DisplayData and StoreData offset rows by
    // GetFixedRowsNumber, and Insert and Delete map a table row to array index row - 1 on the same
    // basis.
    out.Lines(LR"(
    table_->SetFixedRowsNumber(1);

    newRow = table_->AppendRow($N$);
)");
    // Each header cell is a caption cell in the system's button colours.
    auto captionCell = [&out](int column) {
        out.Lines(LR"(
    baseCell = newRow->CreateCell($Col$, enZqTableCellType_Caption);
    baseCell->SetBackColor(HEADER_BACK_COLOR);
    baseCell->SetForeColor(HEADER_FORE_COLOR);
)",
                  {{L"Col", FormatZq(L"%d", column)}});
    };
    // The row-number column's header cell gets the colours but no text.
    if (names_.layout.rowNumbers) {
        captionCell(0);
        out.Blank();
    }
    // Hidden columns get no header cell. Captions come from the model and are escaped because they
    // go inside a _T("...") literal.
    for (const GridColumn& column : names_.layout.columns) {
        if (column.kind == CellKind::Hidden)
            continue;
        captionCell(column.column);
        out.Line(L"    baseCell->SetText(_T(\"$Caption$\"));",
                 {{L"Caption", EscapeCStringLiteral(column.member->GetCaption())}});
        out.Blank();
    }
    // UpdateWindowSize runs after the table and buttons exist. DisplayData shows nothing yet
    // unless SetData has already given an array.
    out.Lines(LR"(
    UpdateWindowSize();

    // display data
    //
    DisplayData();

)");
    WriteInitDialogReturn(out);
    out.Lines(LR"(
}

)");
}

void CGridDialogWriter::WriteOnSize(CCodeEmitter& out)
{
    // Every resize lays the table and buttons out again; UpdateWindowSize checks the windows exist
    // itself.
    out.Lines(LR"(
void $Dlg$::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);

    UpdateWindowSize();
}

)");
}

void CGridDialogWriter::WriteDisplayAndCommands(CCodeEmitter& out)
{
    if (names_.com) {
        WriteComDisplayData(out);
    } else {
        // DisplayData empties the non-fixed rows, then gives element i the row i +
        // GetFixedRowsNumber(), appending a row where none exists. With one header row, 3 elements
        // fill rows 1 to 3. SetupRow fills each row's cells.
        out.Lines(LR"(
void $Dlg$::DisplayData()
{
    if (!GetSafeHwnd() || $Member$ == NULL)
        return;

    zqTableRow* row;

    table_->DeleteNonFixedRows();

    for (int i = 0; i < $Member$->GetSize(); i++) {
        row = table_->GetRow(i + table_->GetFixedRowsNumber());
        if(row == NULL)
            row = table_->AppendRow($N$, false);
        SetupRow(row, i + table_->GetFixedRowsNumber(), (*$Member$)[i]);
    }

    table_->RedrawWindow();
}

)");
    }
    // Empty OnOK and OnCancel keep Enter and Escape from ending the hosted dialog, since CDialog's
    // versions would close it.
    out.Lines(LR"(
void $Dlg$::OnOK()
{
}

void $Dlg$::OnCancel()
{
}

)");
    // Without the button bar no command handlers are written, matching the message map.
    if (!names_.buttonBar)
        return;
    if (names_.com)
        WriteComOnAppend(out);
    else
        WriteOnAppend(out);
    WriteOnInsert(out);
    WriteOnDelete(out);
}

void CGridDialogWriter::WriteComDisplayData(CCodeEmitter& out)
{
    // GetItem returns a reference on each element, which is given up once SetupRow has shown it.
    out.Lines(LR"(
void $Dlg$::DisplayData()
{
    if (!GetSafeHwnd() || $Member$ == NULL)
        return;

    zqTableRow* row;
    I$Elem$* item;
    long size;

    table_->DeleteNonFixedRows();

    $Member$->GetSize(&size);
    for (long i = 0; i < size; i++) {
        row = table_->GetRow(i + table_->GetFixedRowsNumber());
        if(row == NULL)
            row = table_->AppendRow($N$, false);
        $Member$->GetItem(i, &item);
        SetupRow(row, i + table_->GetFixedRowsNumber(), item);
        item->Release();
    }

    table_->RedrawWindow();
}

)");
}

void CGridDialogWriter::WriteOnAppend(CCodeEmitter& out)
{
    // The default element goes to the end of the array, and the new last row shows the new last
    // element. With a header and 2 rows the count becomes 4, so row 3 gets element 2.
    out.Lines(LR"(
void $Dlg$::OnAppend()
{
    $Elem$ newItem;
    zqTableRow* newRow;

    newRow = table_->AppendRow($N$, false);
    $Member$->Insert($Member$->GetSize(), newItem);
    SetupRow(newRow, table_->GetRowCount() - 1, (*$Member$)[$Member$->GetSize() - 1]);
    table_->RedrawWindow();
}

)");
}

void CGridDialogWriter::WriteOnInsert(CCodeEmitter& out)
{
    // The selected table row gives both positions. The new row is inserted at it, pushing the
    // selection down, and the element goes to index selRowIndex - 1 because of the header row.
    // Selecting row 2 inserts element 1. Nothing happens without a selection.
    out.Lines(LR"(
void $Dlg$::OnInsert()
{
    zqTableRow* newRow;
    zqTableRow* selRow;
    zqBaseCell* selCell;
    int selRowIndex;
    int selColIndex;
)");
    if (names_.com) {
        out.Lines(LR"(
    CComObject<$Elem$>* newItem;
    I$Elem$* newItemInterface;
)");
    } else {
        out.Line(L"    $Elem$ newItem;");
    }
    out.Lines(LR"(

    if (!table_->GetSelectedItem(&selRow, &selCell, selRowIndex, selColIndex))
        return;

    newRow = table_->InsertRow(selRowIndex, $N$, false);
)");
    if (names_.com) {
        out.Lines(LR"(
    CComObject<$Elem$>::CreateInstance(&newItem);
    newItem->QueryInterface(IID_I$Elem$, (void**)&newItemInterface);
)");
    }
    out.Lines(LR"(
    $Member$->Insert(selRowIndex - 1, newItem);

    SetupRow(newRow, selRowIndex, newItem);
)");
    // The new element's own reference is given up once the array holds its
    // copy and the row shows it.
    if (names_.com)
        out.Line(L"    newItemInterface->Release();");
    out.Lines(LR"(

    table_->RedrawWindow();
}

)");
}

// The new element's own reference is given up once the array holds its copy
// and the row shows it, as in OnInsert.
void CGridDialogWriter::WriteComOnAppend(CCodeEmitter& out)
{
    // Append adds at the array's end, so the new last table row, GetRowCount() - 1, is the one
    // that shows it.
    out.Lines(LR"(
void $Dlg$::OnAppend()
{
    CComObject<$Elem$>* newItem;
    I$Elem$* newItemInterface;
    zqTableRow* newRow;

    newRow = table_->AppendRow($N$, false);
    CComObject<$Elem$>::CreateInstance(&newItem);
    newItem->QueryInterface(IID_I$Elem$, (void**)&newItemInterface);

    $Member$->Append(newItemInterface);
    SetupRow(newRow, table_->GetRowCount() - 1, newItemInterface);
    newItemInterface->Release();
    table_->RedrawWindow();
}

)");
}

void CGridDialogWriter::WriteOnDelete(CCodeEmitter& out)
{
    // After a confirmed OK, the selected row and the element at selRowIndex - 1 are both removed,
    // keeping table rows and array elements paired.
    out.Lines(LR"(
void $Dlg$::OnDelete()
{
    zqTableRow* selRow;
    zqBaseCell* selCell;
    int selRowIndex;
    int selColIndex;
    int ret;

    if (!table_->GetSelectedItem(&selRow, &selCell, selRowIndex, selColIndex))
        return;

    ret = MessageBox(_T("Delete selected row ?"), _T("Delete row"), MB_OKCANCEL | MB_ICONQUESTION);
    if (ret == IDOK) {
        table_->DeleteRow(selRowIndex, true);
        $Member$->Delete(selRowIndex - 1);
)");
    if (!names_.com)
        out.Line(L"        AfxGetMainWnd()->RedrawWindow();");
    // The rows after the deleted one move up, so every data row is renumbered from row 1.
    // zeroAligned shows i - 1, so rows 1 to 3 read 0, 1, 2 instead of 1, 2, 3, the same rule as
    // SetupRow.
    if (names_.layout.rowNumbers) {
        out.Lines(LR"(
        // renumber rows
        //
        zqString tmp;
        zqTableRow* row;
        zqBaseCell* cell;

        for (int i = 1; i < table_->GetRowCount(); i++) {
            tmp.Format(_T("%d"), $Number$);
            row = table_->GetRow(i);
            cell = row->GetCell(0);
            cell->SetText(tmp);
        }
)",
                  {{L"Number", names_.zeroAligned ? L"i - 1" : L"i"}});
    }
    out.Lines(LR"(

        table_->RedrawWindow();
    }
}

)");
}

void CGridDialogWriter::WriteUpdateWindowSize(CCodeEmitter& out)
{
    // The table fills the client area except a strip of BUTTON_HEIGHT + 2 * BUTTON_DISTANCE at the
    // bottom. That strip is 33 pixels with the bar and 0 without, when the constants are all 0.
    out.Lines(LR"(
void $Dlg$::UpdateWindowSize()
{
    if (!GetSafeHwnd())
        return;

    CRect rc;

    GetClientRect(rc);

    if (table_->GetSafeHwnd())
        table_->SetWindowPos(&CWnd::wndTop, rc.left, rc.top, rc.Width(), rc.Height() - BUTTON_HEIGHT - 2 * BUTTON_DISTANCE, SWP_SHOWWINDOW);

)");
    if (names_.buttonBar) {
        // The buttons sit right-aligned 5 apart. At 75 wide each they need 235 pixels; below that
        // they share the width, so 200 gives (200 - 10) / 3 = 63. With right = 400 and width 75
        // their lefts are 165, 245 and 325. The strip from one gap above the buttons to the bottom
        // is painted in the button face colour.
        out.Lines(LR"(
    if (!cmdAppend_.GetSafeHwnd() || !cmdInsert_.GetSafeHwnd() || !cmdDelete_.GetSafeHwnd())
        return;

    int buttonBarMinWidth;
    int buttonWidth;
    int buttonLeft;
    int buttonTop;

    buttonBarMinWidth = BUTTON_WIDTH * 3 + BUTTON_DISTANCE * 2;
    if (rc.Width() >= buttonBarMinWidth)
        buttonWidth = BUTTON_WIDTH;
    else
        buttonWidth = (rc.Width() - BUTTON_DISTANCE * 2) / 3;

    buttonTop = rc.bottom - BUTTON_HEIGHT - BUTTON_DISTANCE;

    CPaintDC dc(this);
    CBrush b(::GetSysColor(COLOR_BTNFACE));

    dc.FillRect(CRect(0, buttonTop - BUTTON_DISTANCE, rc.right, rc.bottom), &b);

    buttonLeft = rc.right - buttonWidth * 3 - BUTTON_DISTANCE * 2;
    cmdAppend_.SetWindowPos(&CWnd::wndTop, buttonLeft, buttonTop, buttonWidth, BUTTON_HEIGHT, 0);

    buttonLeft = rc.right - buttonWidth * 2 - BUTTON_DISTANCE;
    cmdInsert_.SetWindowPos(&CWnd::wndTop, buttonLeft, buttonTop, buttonWidth, BUTTON_HEIGHT, 0);

    buttonLeft = rc.right - buttonWidth;
    cmdDelete_.SetWindowPos(&CWnd::wndTop, buttonLeft, buttonTop, buttonWidth, BUTTON_HEIGHT, 0);
)");
    }
    out.Lines(LR"(
}

)");
}

void CGridDialogWriter::WriteSetupRow(CCodeEmitter& out)
{
    // SetupRow gets each cell or creates it when missing, so the same code serves new rows and
    // rows shown before. DisplayData and every command use it.
    out.Lines(LR"(
void $Dlg$::SetupRow(zqTableRow* row, int rowIndex, $ItemParam$)
{
)");
    // USES_CONVERSION is needed for the W2T conversion the COM form's text cells use.
    if (names_.com) {
        out.Lines(LR"(
    USES_CONVERSION;

)");
    }
    out.Lines(LR"(
    zqNumericTextCell* numCell = NULL;
    zqHexadecimalTextCell* hexCell = NULL;
    zqSmartNumericTextCell* smartCell = NULL;
    zqCheckBoxCell* chkCell = NULL;
    zqGenericTextCell* textCell = NULL;
    zqComboBoxCell* comboCell = NULL;
    zqBaseCell* cell = NULL;
    zqString tmp;

)");
    if (names_.layout.rowNumbers) {
        // Column 0 shows the row's number as a caption cell. With one header row the first
        // element's row 1 shows 1, or 0 when zeroAligned.
        out.Lines(LR"(
    // row number "
    //
    tmp.Format(_T("%d"), $Number$);
    cell = row->GetCell(0);
    if (cell == NULL)
        cell = row->CreateCell(0, enZqTableCellType_Caption);
    cell->SetBackColor(HEADER_BACK_COLOR);
    cell->SetForeColor(HEADER_FORE_COLOR);
    cell->SetText(tmp, false);

)",
                  {{L"Number", names_.zeroAligned ? L"rowIndex - 1" : L"rowIndex"}});
    }
    {
        // One indent level for the function body; each column's lines follow in layout order.
        CCodeEmitter::Indented level1(out);
        for (const GridColumn& column : names_.layout.columns)
            WriteCellLines(out, column);
    }
    out.Lines(LR"(
}

)");
}

void CGridDialogWriter::WriteCellLines(CCodeEmitter& out, const GridColumn& column)
{
    const CXmlMemberInfo& member = *column.member;
    if (column.kind == CellKind::Hidden) {
        out.Lines(LR"(
// field "$M$" is hidden
//
)",
                  {{L"M", member.GetName()}});
        return;
    }
    out.Lines(LR"(
// field "$M$"
//
)",
              {{L"M", member.GetName()}});
    // Where the family names a local type, the member is first read into that local through get_,
    // and $Value$ then names the local. Otherwise no local is written and the value is read in
    // place.
    if (const zqString type = LocalValueType(column); !type.IsEmpty()) {
        out.Lines(LR"(
$Type$ $Value$;

item->get_$M$(&$Value$);
)",
                  {{L"Type", type}, {L"Value", ValueOf(member)}, {L"M", member.GetName()}});
    }
    if (HasCell(column.kind)) {
        const CellKindNames& cell = NamesOf(column.kind);
        // Var, Col and Value are set on the emitter for this column, so the lines below can use
        // them without passing them again.
        out.Set({{L"Var", cell.variable}, {L"Col", FormatZq(L"%d", column.column)}, {L"Value", ValueOf(member)}});
        out.Lines(LR"(
cell = row->GetCell($Col$);
if (cell == NULL)
    cell = row->CreateCell($Col$, enZqTableCellType_$Type$);
$Var$ = dynamic_cast<$Class$*>(cell);
)",
                  {{L"Type", cell.typeName}, {L"Class", cell.cellClass}});
        switch (column.kind) {
        case CellKind::ComboBox:
            WriteStaticEnumItems(
                out, L"comboCell", EnumItemsOwner(member),
                [&](const CXmlMemberValidation_StaticEnumItem& item) { return EnumeratorOf(member, item); },
                ValueOf(member));
            break;
        case CellKind::Num:
            // Only double members keep decimal places; every other type is shown with precision 0.
            out.Line(
                L"numCell->SetPrecision($P$);",
                {{L"P", FormatZq(L"%d", member.GetDataType() == enDataType_Double ? member.GetDecimalPlaces() : 0)}});
            out.Line(L"numCell->SetValue($Value$, false);");
            break;
        case CellKind::Hex:
            // The hex cell's bit count comes from the member's long GUI settings.
            out.Line(L"hexCell->SetBitCount($Bits$);",
                     {{L"Bits", FormatZq(L"%d", member.GetMemberGui_Long()->GetHexBitCount())}});
            out.Line(L"hexCell->SetValue($Value$, false);");
            break;
        case CellKind::Smart:
            out.Line(L"smartCell->SetValue($Value$, false);");
            break;
        case CellKind::Text:
            // COM strings are wide and go through W2T. COM check boxes compare against
            // VARIANT_FALSE, since a true VARIANT_BOOL is -1 rather than 1, while other families
            // cast the value to BOOL.
            out.Line(names_.com ? L"textCell->SetText(W2T($Value$), false);" : L"textCell->SetText($Value$, false);");
            break;
        case CellKind::CheckBox:
            out.Line(names_.com ? L"chkCell->SetChecked($Value$ != VARIANT_FALSE, false);"
                                : L"chkCell->SetChecked((BOOL)$Value$, false);");
            break;
        default:
            break;
        }
        // A read-only member leaves its cell read-only, whatever kind the cell is.
        if (member.GetReadOnly())
            out.Line(L"$Var$->SetReadOnly(true);");
    }
    out.Blank();
}
