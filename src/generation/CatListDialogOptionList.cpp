// The option-list dialog's behaviour: the option list built in OnInitDialog,
// sizes, display of the fields and the OK and Cancel commands.

#include "generation/CatListDialogWriter.h"

#include "generation/DialogLines.h"
#include "generation/DllBaseGenerator.h"
#include "generation/LiteralText.h"
#include "model/CategoryInfo.h"
#include "model/MemberValidation.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

// ---------------------------------------------------------------------------
// Source: option list construction and display

void CCatListDialogWriter::WriteOnInitDialog()
{
    WriteDialogBanner(source_, dialog_ + L" message handlers");
    // initialized_ is set first, which stops SetData from calling OnInitDialog a second time. The
    // dialog becomes a hidden child window until every row exists. In the COM variant the $Trace$
    // prefix comments out the TRACE0 line.
    source_.Lines(LR"(
BOOL $Dlg$::OnInitDialog()
{
    initialized_ = true;

    CDialog::OnInitDialog();

    ModifyStyle(WS_POPUP, WS_CHILD | WS_CLIPCHILDREN);
    ShowWindow(SW_HIDE);

    // create optionList_
    //
    CRect rc;

    GetClientRect(rc);
    optionList_ = new zqOptionListWnd;
    if (!optionList_->Create(rc, this)) {
        $Trace$TRACE0("Failed to create options control.\r\n");
        return FALSE;
    }
    optionList_->SetFontInfo(_T("tahoma"), 11, false);

    zqOptionList* optionList = NULL;
    zqOptionGroup* newGroup = NULL;
    zqOptionRow* newRow = NULL;

    optionList = optionList_->GetOptionList();
    optionList->SetSorted($Sorted$);

)",
                  {{L"Trace", com_ ? L"// " : L""},
                   {L"Sorted", classElement_->GetGuiCategoryList()->GetSorted() ? L"true" : L"false"}});
    // Each category becomes one group, in the order of categories_, and its fields become rows in
    // their own order.
    for (const OptionCategory& category : categories_) {
        source_.Lines(LR"(
    // category "$Caption$"
    //
    newGroup = optionList->AddGroup(_T("$Caption$"));
    newGroup->SetDescription(_T("$Description$"));
    newGroup->SetSorted($Sorted$);

)",
                      {{L"Caption", EscapeCStringLiteral(category.category->GetCaption())},
                       {L"Description", EscapeCStringLiteral(category.category->GetDescription())},
                       {L"Sorted", category.category->GetSorted() ? L"true" : L"false"}});
        for (const OptionField& field : category.fields) {
            // Fields without a cell get no row. DisplayData and StoreData skip them the same way,
            // so rows and exchanged fields stay in step.
            if (!HasCell(field.kind))
                continue;
            const CellKindNames& cell = NamesOf(field.kind);
            // These variables hold for every line this field emits. $M$ is escaped here because it
            // only appears inside _T() literals.
            source_.Set({{L"Cell", CellOf(field)}, {L"M", EscapeCStringLiteral(field.member->GetName())}});
            // Both row labels use the member's caption, while the description comes from the
            // field, not the member.
            source_.Lines(LR"(
    newRow = newGroup->AddRow(_T("$Caption$"), _T("$Caption$"), enZqCellType_$T$);
    newRow->SetDescription(_T("$Description$"));
)",
                          {{L"Caption", EscapeCStringLiteral(field.member->GetCaption())},
                           {L"Description", EscapeCStringLiteral(field.field->GetDescription())},
                           {L"T", cell.typeName}});
            // A Caption row keeps the base cell; every other kind is dynamic_cast to its cell
            // class, and the generated code uses the result unchecked.
            if (field.kind == CellKind::Caption)
                source_.Line(L"    $Cell$ = newRow->GetValueCell();");
            else
                source_.Line(L"    $Cell$ = dynamic_cast<$Class$*>(newRow->GetValueCell());",
                             {{L"Class", cell.cellClass}});
            // Precision comes from NumCellPrecision; the hexadecimal bit count comes from the
            // member's Long display settings.
            if (field.kind == CellKind::Num) {
                source_.Line(L"    $Cell$->SetPrecision($P$);", {{L"P", FormatZq(L"%d", NumCellPrecision(*field.member))}});
            } else if (field.kind == CellKind::Hex) {
                source_.Line(L"    $Cell$->SetBitCount($Bits$);",
                             {{L"Bits", FormatZq(L"%d", field.member->GetMemberGui_Long()->GetHexBitCount())}});
            }
            // Caption cells never get SetReadOnly; every other kind gets it when the member is
            // read-only.
            if (field.member->GetReadOnly() && field.kind != CellKind::Caption)
                source_.Line(L"    $Cell$->SetReadOnly(true);");
            // A combo box reports no change: no listener, no name.
            if (field.kind != CellKind::ComboBox) {
                // The listener makes the cell call the OnValueChanged overloads, and the name set
                // here is the fieldName that the key guard compares against.
                source_.Lines(LR"(
    newRow->GetValueCell()->SetCellListener(this);
    newRow->GetValueCell()->SetName(_T("$M$"));

)");
            }
        }
    }
    source_.Lines(LR"(
    ShowWindow(SW_SHOW);

)");
    WriteInitDialogReturn(source_);
    source_.Lines(LR"(
}

)");
}

void CCatListDialogWriter::WriteOnSize()
{
    source_.Lines(LR"(
void $Dlg$::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);

    if (GetSafeHwnd() && $OptionList$optionList_->GetSafeHwnd()) {
        CRect rc;

        GetClientRect(rc);
        optionList_->SetWindowPos(&CWnd::wndTop, rc.left, rc.top, rc.Width(), rc.Height(), SWP_SHOWWINDOW);
    }
}

)",
                  // A resize may come before OnInitDialog has made the list.
                  {{L"OptionList", com_ ? L"optionList_ != NULL && " : L""}});
}

// WriteExchangeHead emits the early return taken when the window or the object is missing. After
// that, each category is written either per field through the COM path or by the MFC switch.
void CCatListDialogWriter::WriteDisplayData()
{
    WriteExchangeHead(L"DisplayData");
    for (const OptionCategory& category : categories_) {
        WriteCategoryBanner(L"format field of", category);
        if (com_)
            source_.Blank();
        // The indentation lasts until the end of this category's iteration. It supplies the
        // leading spaces that the lines emitted below, COM ones included, leave out.
        CCodeEmitter::Indented in(source_);
        for (const OptionField& field : category.fields) {
            if (!HasCell(field.kind))
                continue;
            // $M$ is unescaped here because it forms the Get$M$ identifiers.
            source_.Set({{L"M", field.member->GetName()}, {L"Cell", CellOf(field)}});
            if (com_) {
                WriteComDisplayField(field);
                continue;
            }
            switch (field.kind) {
            case CellKind::ComboBox:
                // In MFC the enumerator names are qualified with the element's class; the COM path
                // leaves them unqualified.
                WriteStaticEnumItems(
                    source_, CellOf(field), *field.member,
                    [&](const CXmlMemberValidation_StaticEnumItem& item) {
                        return element_ + L"::" + generator_.MakeEnumeratorName(field.member, &item);
                    },
                    source_.Substitute(L"$obj$_->Get$M$()"));
                break;
            case CellKind::Text:
            case CellKind::Caption:
                source_.Line(L"$Cell$->SetText($obj$_->Get$M$());");
                break;
            case CellKind::CheckBox:
                source_.Line(L"$Cell$->SetChecked($obj$_->Get$M$());");
                break;
            case CellKind::Smart:
                // A smart cell gets its hexadecimal display mode as well as its value; StoreData
                // writes both back.
                source_.Line(L"$Cell$->SetHexDisplayMode($obj$_->__GetHexDisplay_$M$());");
                source_.Line(L"$Cell$->SetValue($obj$_->Get$M$());");
                break;
            default:
                source_.Line(L"$Cell$->SetValue($obj$_->Get$M$());");
                break;
            }
        }
    }
    // OnOK and OnCancel are emitted empty, so Enter and Escape inside the embedded dialog do not
    // end it.
    source_.Lines(LR"(

    optionList_->RedrawWindow();
    optionList_->GetOptionList()->RedrawWindow();
}

void $Dlg$::OnOK()
{
}
void $Dlg$::OnCancel()
{
}
)");
}

// Each value is read through get_ into a local named by ValueLocalOf and then handed to the cell.
// W2T in the text case depends on the USES_CONVERSION that WriteExchangeHead emits for COM.
void CCatListDialogWriter::WriteComDisplayField(const OptionField& field)
{
    const zqString& cell = CellOf(field);
    source_.Set({{L"Value", ValueLocalOf(field)},
                 {L"ComType", generator_.MakeMemberTypeName(field.member->GetDataType())}});
    source_.Lines(LR"(
// display field "$M$"
//
)");
    switch (field.kind) {
    case CellKind::ComboBox: {
        // The enumerators are those the type library declares for the
        // enumeration's name.
        const CXmlMemberInfo* items = enumItemsOf_ ? enumItemsOf_(field.member) : nullptr;
        source_.Lines(LR"(
en$M$ $Value$;

$obj$_->get_$M$(&$Value$);
)");
        // When enumItemsOf_ is unset or finds nothing, the member's own items are used.
        WriteStaticEnumItems(
            source_, cell, items ? *items : *field.member,
            [&](const CXmlMemberValidation_StaticEnumItem& item) {
                return generator_.MakeEnumeratorName(field.member, &item);
            },
            source_.Substitute(L"$Value$"));
        // A combo field ends with one blank line; every other kind ends with the two emitted
        // below.
        source_.Blank();
        return;
    }
    case CellKind::Text:
    case CellKind::Caption:
        source_.Lines(LR"(
CComBSTR $Value$;

$obj$_->get_$M$(&$Value$);
$Cell$->SetText(W2T($Value$));
)");
        break;
    case CellKind::CheckBox:
        source_.Lines(LR"(
VARIANT_BOOL $Value$;

$obj$_->get_$M$(&$Value$);
$Cell$->SetChecked($Value$ != VARIANT_FALSE);
)");
        break;
    default:
        source_.Lines(LR"(
$ComType$ $Value$;

$obj$_->get_$M$(&$Value$);
$Cell$->SetValue($Value$);
)");
        break;
    }
    source_.Blank();
    source_.Blank();
}
