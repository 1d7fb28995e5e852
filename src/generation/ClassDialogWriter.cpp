/*
 * Writes the header and source of a form dialog for the generator's current class: one control per
 * form item, placed at the item's rectangle, with StoreData and DisplayData moving values between
 * the controls and the bound members. SetVars loads the shared emitter variables, and ItemVars
 * resets the per-item ones before each item's lines, so every raw-text template expands against
 * the item being written. ForEachBoundItem drives both exchange methods and skips items with no
 * related member, while ValueType picks the lines each item gets. The com flag switches the object
 * to its interface, property calls to get_/put_, strings to BSTR conversions, and adds reference
 * counting between SetData and StoreData.
 */
#include "generation/ClassDialogWriter.h"

#include "generation/CppKeywords.h"
#include "generation/DialogLines.h"
#include "generation/DllBaseGenerator.h"
#include "generation/LiteralText.h"
#include "model/FormInfo.h"
#include "model/MemberValidation.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

namespace {

// Only static and check-box items carry a caption. Every other item type gives an empty string,
// which becomes an empty _T("") literal.
zqString ItemText(const CXmlBaseFormItem& item)
{
    if (auto* text = dynamic_cast<const CXmlFormItem_Static*>(&item))
        return text->GetText();
    if (auto* check = dynamic_cast<const CXmlFormItem_CheckBox*>(&item))
        return check->GetText();
    return zqString();
}

} // namespace

CClassDialogWriter::CClassDialogWriter(const CDllBaseGenerator& generator, bool com, CCodeEmitter& header,
                                       CCodeEmitter& source)
    : generator_(generator), com_(com), header_(header), source_(source), classElement_(generator.GetClassElement())
{
    // dialog_ is named only when a class is set, because the WriteHeader and WriteSource calls
    // return early otherwise.
    if (classElement_)
        dialog_ = generator_.MakeDialogClassName(nullptr);
}

void CClassDialogWriter::SetVars(CCodeEmitter& out) const
{
    const zqString object = generator_.LowerFirstLetter(classElement_->GetName());
    const zqString element = generator_.MakeClassName(L"");
    // Clears first, so variables from an earlier item or class cannot leak into this file's
    // templates.
    out.ClearVars();
    out.Set({
        {L"Dlg", dialog_},
        {L"Elem", element},
        // The ATL dialog holds its object by its interface.
        {L"Ref", com_ ? L"I" + element : element},
        {L"object", object},
        // A class named like a keyword once lower-cased ("Class") must not
        // give SetData's parameter that name.
        {L"Param", IsCppKeyword(object) ? object + L"Object" : object},
        {L"Guard", generator_.MakeIncludeGuard(dialog_)},
        {L"Resource", generator_.MakeResourceClassName()},
    });
}

const CXmlMemberInfo* CClassDialogWriter::BoundMember(const CXmlBaseFormItem& item) const
{
    // Looks up the item's related member by name in the class. The dynamic_cast yields null when
    // the element found is not member info, and callers treat null as unbound.
    return dynamic_cast<const CXmlMemberInfo*>(
        classElement_->FindElementByName(item.GetRelatedClassMemberName(), 0, false));
}

bool CClassDialogWriter::IsNumericTextBox(const CXmlBaseFormItem& item) const
{
    const CXmlMemberInfo* member = BoundMember(item);
    // Only text boxes bound to a double member count as numeric. These get CAMSNumericEdit in the
    // header and decimal-place setup in OnInitDialog.
    return item.GetItemType() == enFormItemType_TextBox && member && member->GetDataType() == enDataType_Double;
}

int CClassDialogWriter::ValueType(const CXmlBaseFormItem& item) const
{
    const CXmlMemberInfo* member = BoundMember(item);
    // Gives 0 instead of a data type for an unbound item or a member validated as a static enum.
    // Otherwise it returns the member's data type, which selects the exchange lines in
    // WriteStoreLines and WriteDisplayLines.
    if (!member || member->GetMemberValidation()->GetValidationMode() == enValidationMode_StaticEnum)
        return 0;
    return member->GetDataType();
}

void CClassDialogWriter::ForEachBoundItem(const wchar_t* comment,
                                          const std::function<void(const CXmlBaseFormItem&, int)>& writeLines)
{
    // Items are visited in the order of the form-item map. Items whose related member name is
    // empty get no banner and no lines.
    for (const auto& [name, item] : *classElement_->GetFormInfo()->GetFormItems()) {
        if (item->GetRelatedClassMemberName().IsEmpty())
            continue;
        // ItemVars must run before the banner, so that $Member$ in it names this item's member and
        // not the previous one's.
        ItemVars(*item);
        source_.Lines(LR"(
    // $Comment$ $Member$
    //
)",
                      {{L"Comment", comment}});
        // Lines that would name a member the class lacks, or pass a value
        // its accessors do not take, are left out.
        writeLines(*item, ValueType(*item));
        source_.Blank();
    }
}

void CClassDialogWriter::ItemVars(const CXmlBaseFormItem& item)
{
    // Example: a rect of left 10, top 20, right 110, bottom 40 gives Rect as CRect(10, 20, 110,
    // 40) and Box as ", 10, 20, 100, 20", that is, position followed by width and height. N is the
    // member's decimal places, or 0 when unbound.
    const FormItemRect r = item.GetRect();
    const CXmlMemberInfo* member = BoundMember(item);
    source_.Set({
        {L"item", generator_.LowerFirstLetter(item.GetName())},
        {L"Member", item.GetRelatedClassMemberName()},
        {L"ControlId", generator_.MakeControlId(const_cast<CXmlBaseFormItem*>(&item), classElement_)},
        {L"Text", EscapeCStringLiteral(ItemText(item))},
        {L"Rect", FormatZq(L"CRect(%d, %d, %d, %d)", r.left, r.top, r.right, r.bottom)},
        {L"Box", FormatZq(L", %d, %d, %d, %d", r.left, r.top, r.right - r.left, r.bottom - r.top)},
        {L"N", FormatZq(L"%d", member ? member->GetDecimalPlaces() : 0)},
    });
}

// ---------------------------------------------------------------------------
// Header

void CClassDialogWriter::WriteHeader()
{
    // Starts from empty text and no variables, so a missing class element yields an empty header.
    header_.TakeText();
    header_.ClearVars();
    if (!classElement_)
        return;
    SetVars(header_);
    WriteHeaderComment();
    WriteIncludeGuard();
    WriteHeaderIncludes();
    WriteForwardDeclarations();
    WriteDialogTemplateId();
    WriteClassHead();
    WriteConstructorDeclaration();
    WriteDestructorDeclaration();
    WriteDataAccessDeclarations();
    WriteDialogData();
    WriteOverrides();
    WriteMessageMapDeclarations();
    WriteImplementationDeclarations();
    WriteDataMembers();
    WriteClassEnd();
    WriteIncludeGuardEnd();
}

void CClassDialogWriter::WriteHeaderComment()
{
    WriteDialogHeaderComment(header_, dialog_, generator_.MakeGeneratedOnStamp());
}

void CClassDialogWriter::WriteIncludeGuard()
{
    WriteIncludeGuardBegin(header_, generator_.MakeIncludeGuard(dialog_));
}

void CClassDialogWriter::WriteHeaderIncludes()
{
    // The ATL header also includes resource.h and AmsEdit.h. The C++ header includes only stdafx.h
    // and the resource class header.
    if (com_) {
        header_.Lines(LR"(
#include "stdafx.h"
#include "resource.h"
#include "$Resource$.h"
#include "AmsEdit.h"

)");
        return;
    }
    header_.Lines(LR"(
#include "stdafx.h"
#include "$Resource$.h"

)");
}

void CClassDialogWriter::WriteForwardDeclarations()
{
    header_.Lines(LR"(
// forward declarations
//
class $Elem$;

)");
}

void CClassDialogWriter::WriteDialogTemplateId()
{
    // The C++ dialog takes its template from the main dialog's Create call.
    if (com_)
        WriteCfgTemplateIdDefinition(header_);
}

void CClassDialogWriter::WriteClassHead()
{
    WriteDialogClassHead(header_, dialog_);
}

void CClassDialogWriter::WriteConstructorDeclaration()
{
    WriteDialogConstructorDeclaration(header_, dialog_);
}

void CClassDialogWriter::WriteDestructorDeclaration()
{
    WriteDialogDestructorDeclaration(header_, dialog_);
}

void CClassDialogWriter::WriteDataAccessDeclarations()
{
    header_.Lines(LR"(
    public:
    virtual void SetData($Ref$* $Param$);
    virtual void StoreData();

)");
}

void CClassDialogWriter::WriteDialogData()
{
    // The ATL dialog writes the shared template dialog data, while the C++ dialog writes an
    // AFX_DATA block with IDD set to 0.
    if (com_) {
        WriteCfgTemplateDialogData(header_, dialog_);
    } else {
        header_.Lines(LR"(
// Dialog Data
    //{{AFX_DATA($Dlg$)
enum { IDD = 0 };
        // NOTE: the ClassWizard will add data members here
    //}}AFX_DATA

)");
    }
    // Every form item gets a control member, bound or not. An item type outside the switch keeps
    // the default CEdit.
    for (const auto& [name, item] : *classElement_->GetFormInfo()->GetFormItems()) {
        const wchar_t* control = L"CEdit";
        switch (item->GetItemType()) {
        case enFormItemType_Static:
            control = L"CStatic";
            break;
        case enFormItemType_TextBox:
            control = IsNumericTextBox(*item) ? L"CAMSNumericEdit" : L"CEdit";
            break;
        case enFormItemType_CheckBox:
            control = L"CButton";
            break;
        case enFormItemType_ComboBox:
            control = L"CComboBox";
            break;
        }
        header_.Line(L"    $C$ $item$_;", {{L"C", control}, {L"item", generator_.LowerFirstLetter(item->GetName())}});
    }
}

void CClassDialogWriter::WriteOverrides()
{
    WriteCommentedOverrides(header_, dialog_);
}

void CClassDialogWriter::WriteMessageMapDeclarations()
{
    header_.Lines(LR"(
// Implementation
//
protected:

    // Generated message map functions
    //{{AFX_MSG($Dlg$)
    virtual BOOL OnInitDialog();
    //}}AFX_MSG
    DECLARE_MESSAGE_MAP()

)");
}

void CClassDialogWriter::WriteImplementationDeclarations()
{
    header_.Lines(LR"(
    // Implementation
    //
    protected:
        DECLARE_DYNCREATE($Dlg$);
        virtual void DisplayData();
        virtual void OnOK();
        virtual void OnCancel();

)");
}

void CClassDialogWriter::WriteDataMembers()
{
    header_.Lines(LR"(
    // data members
    //
    protected:
    $Ref$* $object$_;
    bool initialized_;

)");
}

void CClassDialogWriter::WriteClassEnd()
{
    header_.Lines(LR"(
};

)");
}

void CClassDialogWriter::WriteIncludeGuardEnd()
{
    WriteDialogIncludeGuardEnd(header_, generator_.MakeIncludeGuard(dialog_));
}

// ---------------------------------------------------------------------------
// Source

void CClassDialogWriter::WriteSource()
{
    source_.TakeText();
    source_.ClearVars();
    if (!classElement_)
        return;
    SetVars(source_);
    WriteSourceComment();
    WriteSourceIncludes();
    WriteDynCreate();
    WriteConstructor();
    WriteDestructor();
    WriteDataAccess();
    WriteMessageMap();
    WriteOnInitDialog();
    WriteDisplayData();
}

void CClassDialogWriter::WriteSourceComment()
{
    WriteDialogSourceComment(source_, dialog_, generator_.MakeGeneratedOnStamp());
}

void CClassDialogWriter::WriteSourceIncludes()
{
    source_.Lines(LR"(
#include "stdafx.h"
#include "$Dlg$.h"
#include "$Elem$.h"
#include "resource.h"

)");
}

void CClassDialogWriter::WriteDynCreate()
{
    // Passes the element class name together with the dialog name to the shared DYNCREATE writer.
    WriteDynCreateImplementation(source_, generator_.MakeClassName(L""), dialog_);
}

void CClassDialogWriter::WriteConstructor()
{
    // The object pointer starts as NULL and initialized_ as false. SetData, StoreData, DisplayData
    // and the ATL destructor all test these values.
    source_.Lines(LR"(
$Dlg$::$Dlg$(CWnd* pParent /*=NULL*/):
    CDialog($Dlg$::IDD, pParent),
    $object$_(NULL),
    initialized_(false)
)");
    WriteDataInitBody(source_, dialog_);
}

void CClassDialogWriter::WriteDestructor()
{
    if (com_) {
        // A dialog left without a StoreData still holds what SetData took.
        source_.Lines(LR"(
$Dlg$::~$Dlg$()
{
    if ($object$_ != NULL)
        $object$_->Release();
}

)");
        return;
    }
    source_.Lines(LR"(
$Dlg$::~$Dlg$()
{

}

)");
}

void CClassDialogWriter::WriteDataAccess()
{
    // Controls are created in OnInitDialog, so SetData runs it first when the dialog is not yet
    // initialized, before DisplayData fills the controls.
    source_.Lines(LR"(
void $Dlg$::SetData($Ref$* $Param$)
{
    if (!initialized_)
        OnInitDialog();
)");
    // Taking the new reference before releasing the old one matters when the same object is passed
    // again: its count rises and then falls, so it never reaches zero in between.
    if (com_) {
        // One reference held at a time: the new one is taken before the
        // one an earlier SetData took is given back.
        source_.Lines(LR"(
    $Param$->AddRef();
    if ($object$_ != NULL)
        $object$_->Release();
)");
    }
    source_.Lines(LR"(
    $object$_ = $Param$;

    // display data
    //
    DisplayData();

}

void $Dlg$::StoreData()
{
)");
    if (com_)
        source_.Line(L"    USES_CONVERSION;");
    // The written guard makes StoreData a no-op before the window exists or before any SetData. In
    // the ATL family that also means nothing is released.
    source_.Lines(LR"(
    if (!GetSafeHwnd() || $object$_ == NULL)
        return;

)");
    ForEachBoundItem(L"get data from",
                     [this](const CXmlBaseFormItem& item, int type) { WriteStoreLines(item, type); });
    if (com_) {
        // The reference goes back, and the pointer with it: a second
        // StoreData finds nothing to give back.
        source_.Lines(LR"(
    $object$_->Release();
    $object$_ = NULL;

)");
    }
    source_.Lines(LR"(
}

)");
}

void CClassDialogWriter::WriteStoreLines(const CXmlBaseFormItem& item, int type)
{
    switch (item.GetItemType()) {
    case enFormItemType_Static:
    case enFormItemType_TextBox:
        if (item.GetItemType() == enFormItemType_Static && type != enDataType_String)
            break;
        source_.Lines(LR"(
    CString $item$Value;
    $item$_.GetWindowText($item$Value);
)");
        if (type == enDataType_Double)
            source_.Line(com_ ? L"    $object$_->put_$Member$(_tcstod($item$Value, NULL));"
                              : L"    $object$_->Set$Member$(_tcstod($item$Value, NULL));");
        else if (type == enDataType_String)
            // The BSTR is the temporary's: freed after the call.
            source_.Line(com_ ? L"    $object$_->put_$Member$(CComBSTR((const TCHAR*)$item$Value));"
                              : L"    $object$_->Set$Member$($item$Value);");
        break;
    case enFormItemType_CheckBox:
        // Check boxes store GetCheck() == TRUE for Boolean, Long and Double members. Any other
        // type, and any other item kind, writes no store line.
        if (com_ && type == enDataType_Boolean)
            // A COM true is VARIANT_TRUE, not 1; any non-zero value is true
            // and shown checked, so it is written back only when the box
            // says otherwise: viewing leaves such a value as it was.
            source_.Lines(LR"(
    VARIANT_BOOL $item$Value;
    $object$_->get_$Member$(&$item$Value);
    if (($item$Value != VARIANT_FALSE) != ($item$_.GetCheck() == TRUE))
        $object$_->put_$Member$($item$_.GetCheck() == TRUE ? VARIANT_TRUE : VARIANT_FALSE);
)");
        else if (type == enDataType_Boolean || type == enDataType_Long || type == enDataType_Double)
            source_.Line(com_ ? L"    $object$_->put_$Member$($item$_.GetCheck() == TRUE);"
                              : L"    $object$_->Set$Member$($item$_.GetCheck() == TRUE);");
        break;
    default:
        break;
    }
}

void CClassDialogWriter::WriteMessageMap()
{
    // The written map holds only ON_WM_CREATE. OnInitDialog is reached as the CDialog virtual and
    // through SetData, not through a map entry.
    source_.Lines(LR"(
BEGIN_MESSAGE_MAP($Dlg$, CDialog)
	//{{AFX_MSG_MAP(getDlgName())
	ON_WM_CREATE()
	//}}AFX_MSG_MAP
END_MESSAGE_MAP()

)");
}

void CClassDialogWriter::WriteOnInitDialog()
{
    WriteDialogBanner(source_, dialog_ + L" message handlers");
    // The written OnInitDialog sets initialized_ at entry, so a later SetData does not create the
    // controls a second time. ModifyStyle turns the popup into a child window so that it can sit
    // inside its parent.
    source_.Lines(LR"(
BOOL $Dlg$::OnInitDialog()
{
    initialized_ = true;

    CDialog::OnInitDialog();

    ModifyStyle(WS_POPUP, WS_CHILD);

)");
    // Creates a control for every form item, with ItemVars supplying the caption, rect and control
    // id. Text boxes use CreateEx, which takes position and size, hence $Box$ rather than $Rect$.
    for (const auto& [name, item] : *classElement_->GetFormInfo()->GetFormItems()) {
        ItemVars(*item);
        switch (item->GetItemType()) {
        case enFormItemType_Static:
            source_.Line(L"    $item$_.Create(_T(\"$Text$\"), WS_VISIBLE | WS_CHILD, $Rect$, this, $ControlId$);");
            break;
        case enFormItemType_TextBox:
            source_.Line(L"    $item$_.CreateEx(WS_EX_NOPARENTNOTIFY | WS_EX_CLIENTEDGE, _T(\"EDIT\"), "
                         L"_T(\"Editbox\"),\tWS_TABSTOP "
                         L"| WS_CHILD | WS_VISIBLE$Box$, GetSafeHwnd(), (HMENU) 1);");
            // Numeric boxes get the member's decimal places as their maximum and '.' and ',' as
            // their separators.
            if (IsNumericTextBox(*item)) {
                source_.Lines(LR"(
    $item$_.SetMaxDecimalPlaces($N$);
    $item$_.SetSeparators('.',',');
)");
            }
            break;
        case enFormItemType_CheckBox:
            source_.Line(L"    $item$_.Create(_T(\"$Text$\"), WS_VISIBLE | WS_CHILD | BS_AUTOCHECKBOX, $Rect$, this, "
                         L"$ControlId$);");
            break;
        case enFormItemType_ComboBox:
            source_.Line(L"    $item$_.Create(CBS_DROPDOWNLIST | WS_VISIBLE | WS_CHILD, $Rect$, this, $ControlId$);");
            break;
        }
        // Each control takes the dialog's font, whatever its type.
        source_.Lines(LR"(
    $item$_.SetFont(GetFont());

)");
    }
    // The written DisplayData shows an object that SetData has already set; its own guard returns
    // when the object is still NULL.
    source_.Lines(LR"(
    // display data
    //
    DisplayData();

)");
    WriteInitDialogReturn(source_);
    source_.Lines(LR"(
}

)");
}

void CClassDialogWriter::WriteDisplayData()
{
    source_.Line(L"void $Dlg$::DisplayData()");
    source_.Line(L"{");
    // W2T needs the conversion's locals.
    if (com_)
        source_.Line(L"    USES_CONVERSION;");
    // Same guard as StoreData: nothing is shown before the window exists or before an object is
    // set.
    source_.Lines(LR"(
    if (!GetSafeHwnd() || $object$_ == NULL)
        return;

)");
    ForEachBoundItem(L"set data on",
                     [this](const CXmlBaseFormItem& item, int type) { WriteDisplayLines(item, type); });
    source_.Lines(LR"(
    RedrawWindow();
}

void $Dlg$::OnOK()
{
}
void $Dlg$::OnCancel()
{
}
)");
}

void CClassDialogWriter::WriteDisplayLines(const CXmlBaseFormItem& item, int type)
{
    switch (item.GetItemType()) {
    case enFormItemType_Static:
    case enFormItemType_TextBox:
        if (item.GetItemType() == enFormItemType_Static && type != enDataType_String)
            break;
        if (com_ && type == enDataType_String) {
            source_.Lines(LR"(
    CComBSTR $item$Value;
    $object$_->get_$Member$(&$item$Value);
    $item$_.SetWindowText(W2T($item$Value));
)");
            break;
        }
        source_.Line(L"    CString $item$Value;");
        if (type == enDataType_Double) {
            if (com_) {
                source_.Lines(LR"(
    double $item$Number;
    $object$_->get_$Member$(&$item$Number);
    $item$Value.Format(_T("%1.$N$f"), $item$Number);
)");
            } else {
                source_.Line(L"    $item$Value.Format(_T(\"%1.$N$f\"), $object$_->Get$Member$());");
            }
        } else if (type == enDataType_String) {
            source_.Line(L"    $item$Value = $object$_->Get$Member$().c_str();");
        }
        source_.Line(L"    $item$_.SetWindowText($item$Value);");
        break;
    case enFormItemType_CheckBox:
        // Check boxes show Boolean, Long and Double members only. The C++ family passes the
        // getter's result straight to SetCheck.
        if (type != enDataType_Boolean && type != enDataType_Long && type != enDataType_Double)
            break;
        if (!com_) {
            source_.Line(L"    $item$_.SetCheck($object$_->Get$Member$());");
            break;
        }
        // $Type$ names the member's type for the local that the get_ call fills, so the local
        // matches the property's out parameter.
        source_.Set(L"Type", generator_.MakeMemberTypeName(type));
        source_.Lines(LR"(
    $Type$ $item$Value;
    $object$_->get_$Member$(&$item$Value);
)");
        // A COM true is VARIANT_TRUE, which is no check state; any non-zero
        // value is true.
        source_.Line(type == enDataType_Boolean ? L"    $item$_.SetCheck($item$Value != VARIANT_FALSE);"
                                                : L"    $item$_.SetCheck($item$Value);");
        break;
    default:
        break;
    }
}
