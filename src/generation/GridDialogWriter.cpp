#include "generation/GridDialogWriter.h"

#include "generation/CppKeywords.h"
#include "generation/DialogLines.h"
#include "generation/DllBaseGenerator.h"
#include "generation/GeneratedFileWriter.h"
#include "generation/LiteralText.h"
#include "model/GridInfo.h"
#include "model/MemberValidation.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

GridDialogNames MakeGridDialogNames(const CDllBaseGenerator& generator, bool com)
{
    GridDialogNames names;
    CXmlClassInfo* classElement = generator.GetClassElement();
    if (!classElement)
        return names;
    const zqString suffix = generator.MakeCardinalitySuffix(classElement);
    const zqString object = generator.LowerFirstLetter(classElement->GetName());
    const CXmlGuiGridInfo* grid = classElement->GetGuiGridInfo();

    names.com = com;
    names.stamp = generator.MakeGeneratedOnStamp();
    names.dialog = generator.MakeDialogClassName(nullptr);
    names.element = generator.MakeClassName(L"");
    names.container = names.element + suffix;
    // A class named like a keyword once lower-cased ("Class") must not give
    // the parameter that name.
    names.parameter = IsCppKeyword(object) ? object + L"_" : object;
    names.definitionParameter = object + suffix;
    names.member = object + suffix + L"_";
    names.resourceHeader = generator.MakeResourceClassName() + L".h";
    names.guard = generator.MakeIncludeGuard(names.dialog);
    names.buttonBar = grid->GetButtonBarEnabled();
    names.zeroAligned = grid->GetZeroAlignedCount();
    names.layout = ResolveGridColumns(*classElement);
    return names;
}

void CGridDialogWriter::SetVars(CCodeEmitter& out) const
{
    const GridDialogNames& n = names_;
    out.Set({
        {L"Dlg", n.dialog},
        {L"Elem", n.element},
        {L"Cont", n.container},
        {L"ContRef", n.com ? L"I" + n.container : n.container},
        {L"ItemParam", n.com ? L"I" + n.element + L"* item" : L"const " + n.element + L"& item"},
        {L"Param", n.parameter},
        {L"DefParam", n.definitionParameter},
        {L"Member", n.member},
        {L"Resource", n.resourceHeader},
        {L"Guard", n.guard},
        {L"N", FormatZq(L"%d", n.layout.columnCount)},
    });
}

// ---------------------------------------------------------------------------
// Header

void CGridDialogWriter::WriteHeader(CCodeEmitter& out)
{
    SetVars(out);
    WriteHeaderComment(out);
    WriteIncludeGuardBegin(out);
    WriteHeaderIncludes(out);
    WriteForwardDeclarations(out);
    WriteTemplateIdDefinition(out);
    WriteClassHead(out);
    WriteConstructorDeclaration(out);
    WriteDestructorDeclaration(out);
    WriteDataExchangeDeclarations(out);
    WriteDialogData(out);
    WriteOverridesBlock(out);
    WriteMessageMapDeclarations(out);
    WriteImplementationDeclarations(out);
    WriteLayoutDeclarations(out);
    WriteSetupRowDeclaration(out);
    WriteDataMembers(out);
    WriteClassEnd(out);
    WriteIncludeGuardEnd(out);
}

void CGridDialogWriter::WriteHeaderComment(CCodeEmitter& out)
{
    WriteDialogHeaderComment(out, names_.dialog, names_.stamp);
}

void CGridDialogWriter::WriteIncludeGuardBegin(CCodeEmitter& out)
{
    ::WriteIncludeGuardBegin(out, names_.guard);
}

void CGridDialogWriter::WriteHeaderIncludes(CCodeEmitter& out)
{
    // The element class only: the container is declared below and included
    // by the source.
    out.Lines(LR"(
#include "stdafx.h"
#include "resource.h"
#include "$Resource$"
)");
    // The COM interfaces come from the header the IDL compiler makes.
    out.Line(names_.com ? L"#include \"ProjectConfigAtl.h\"" : L"#include \"$Elem$.h\"");
    out.Blank();
}

void CGridDialogWriter::WriteForwardDeclarations(CCodeEmitter& out)
{
    out.Lines(LR"(
// forward declarations
//
class $Cont$;
class zqTable;
class zqTableRow;

)");
}

void CGridDialogWriter::WriteTemplateIdDefinition(CCodeEmitter& out)
{
    WriteCfgTemplateIdDefinition(out);
}

void CGridDialogWriter::WriteClassHead(CCodeEmitter& out)
{
    WriteDialogClassHead(out, names_.dialog);
}

void CGridDialogWriter::WriteConstructorDeclaration(CCodeEmitter& out)
{
    WriteDialogConstructorDeclaration(out, names_.dialog);
}

void CGridDialogWriter::WriteDestructorDeclaration(CCodeEmitter& out)
{
    WriteDialogDestructorDeclaration(out, names_.dialog);
}

void CGridDialogWriter::WriteDataExchangeDeclarations(CCodeEmitter& out)
{
    out.Lines(LR"(
    public:
    virtual void SetData($ContRef$* $Param$);
    virtual void StoreData();

)");
}

void CGridDialogWriter::WriteDialogData(CCodeEmitter& out)
{
    WriteCfgTemplateDialogData(out, names_.dialog);
}

void CGridDialogWriter::WriteOverridesBlock(CCodeEmitter& out)
{
    WriteCommentedOverrides(out, names_.dialog);
}

void CGridDialogWriter::WriteMessageMapDeclarations(CCodeEmitter& out)
{
    WriteInitAndSizeMessageMapDeclarations(out, names_.dialog);
}

void CGridDialogWriter::WriteImplementationDeclarations(CCodeEmitter& out)
{
    WriteChildViewImplementationDeclarations(out, names_.dialog, names_.buttonBar);
}

void CGridDialogWriter::WriteLayoutDeclarations(CCodeEmitter& out)
{
    out.Lines(LR"(
    void UpdateWindowSize();

)");
}

void CGridDialogWriter::WriteSetupRowDeclaration(CCodeEmitter& out)
{
    out.Lines(LR"(
    void SetupRow(zqTableRow* row, int rowIndex, $ItemParam$);

)");
}

void CGridDialogWriter::WriteDataMembers(CCodeEmitter& out)
{
    out.Lines(LR"(
    // data members
    //
    protected:
    $ContRef$* $Member$;
    zqTable* table_;
)");
    if (names_.buttonBar) {
        out.Lines(LR"(
    CButton cmdAppend_;
    CButton cmdInsert_;
    CButton cmdDelete_;
)");
    }
    out.Lines(LR"(
    bool initialized_;
    CFont font_;

)");
}

void CGridDialogWriter::WriteClassEnd(CCodeEmitter& out)
{
    out.Lines(LR"(
};

)");
}

void CGridDialogWriter::WriteIncludeGuardEnd(CCodeEmitter& out)
{
    WriteDialogIncludeGuardEnd(out, names_.guard);
}

// ---------------------------------------------------------------------------
// Source: head, construction and storing

void CGridDialogWriter::WriteSource(CCodeEmitter& out)
{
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
    for (const auto& size : sizes) {
        out.Lines(LR"(
#ifdef $Name$
#undef $Name$
#endif $Name$
#define $Name$$Pad$$Value$

)",
                  {{L"Name", size.name}, {L"Pad", size.pad}, {L"Value", FormatZq(L"%d", bar ? size.value : 0)}});
    }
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

void CGridDialogWriter::WriteStoreRowItem(CCodeEmitter& out)
{
    // The reading of a cell: the getter that gives its value.
    auto getter = [](CellKind kind) -> const wchar_t* {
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
    CCodeEmitter::Indented level1(out), level2(out), level3(out);
    for (const GridColumn& column : names_.layout.columns) {
        const zqString name = column.member->GetName();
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

// ---------------------------------------------------------------------------
// Source: table, display, commands and layout

void CGridDialogWriter::WriteOnInitDialog(CCodeEmitter& out)
{
    WriteDialogBanner(out, names_.dialog + L" message handlers");
    out.Lines(LR"(
BOOL $Dlg$::OnInitDialog()
{
    initialized_ = true;
    CDialog::OnInitDialog();

    CRect rc;

    GetClientRect(rc);
    font_.CreateFont(-11, 
)");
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
    out.Lines(LR"(
    ModifyStyle(WS_POPUP, WS_CHILD | WS_CLIPCHILDREN);

)");
    if (names_.buttonBar) {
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
    out.Lines(LR"(
    table_->SetFixedRowsNumber(1);

    newRow = table_->AppendRow($N$);
)");
    auto captionCell = [&out](int column) {
        out.Lines(LR"(
    baseCell = newRow->CreateCell($Col$, enZqTableCellType_Caption);
    baseCell->SetBackColor(HEADER_BACK_COLOR);
    baseCell->SetForeColor(HEADER_FORE_COLOR);
)",
                  {{L"Col", FormatZq(L"%d", column)}});
    };
    if (names_.layout.rowNumbers) {
        captionCell(0);
        out.Blank();
    }
    for (const GridColumn& column : names_.layout.columns) {
        if (column.kind == CellKind::Hidden)
            continue;
        captionCell(column.column);
        out.Line(L"    baseCell->SetText(_T(\"$Caption$\"));",
                 {{L"Caption", EscapeCStringLiteral(column.member->GetCaption())}});
        out.Blank();
    }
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
    out.Lines(LR"(
void $Dlg$::OnOK()
{
}

void $Dlg$::OnCancel()
{
}

)");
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
    out.Lines(LR"(
void $Dlg$::SetupRow(zqTableRow* row, int rowIndex, $ItemParam$)
{
)");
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
    if (const zqString type = LocalValueType(column); !type.IsEmpty()) {
        out.Lines(LR"(
$Type$ $Value$;

item->get_$M$(&$Value$);
)",
                  {{L"Type", type}, {L"Value", ValueOf(member)}, {L"M", member.GetName()}});
    }
    if (HasCell(column.kind)) {
        const CellKindNames& cell = NamesOf(column.kind);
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
            out.Line(
                L"numCell->SetPrecision($P$);",
                {{L"P", FormatZq(L"%d", member.GetDataType() == enDataType_Double ? member.GetDecimalPlaces() : 0)}});
            out.Line(L"numCell->SetValue($Value$, false);");
            break;
        case CellKind::Hex:
            out.Line(L"hexCell->SetBitCount($Bits$);",
                     {{L"Bits", FormatZq(L"%d", member.GetMemberGui_Long()->GetHexBitCount())}});
            out.Line(L"hexCell->SetValue($Value$, false);");
            break;
        case CellKind::Smart:
            out.Line(L"smartCell->SetValue($Value$, false);");
            break;
        case CellKind::Text:
            out.Line(names_.com ? L"textCell->SetText(W2T($Value$), false);" : L"textCell->SetText($Value$, false);");
            break;
        case CellKind::CheckBox:
            out.Line(names_.com ? L"chkCell->SetChecked($Value$ != VARIANT_FALSE, false);"
                                : L"chkCell->SetChecked((BOOL)$Value$, false);");
            break;
        default:
            break;
        }
        if (member.GetReadOnly())
            out.Line(L"$Var$->SetReadOnly(true);");
    }
    out.Blank();
}
