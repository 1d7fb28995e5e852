#include "generation/cpp/CppClassDialogGenerator.h"

#include "generation/CppKeywords.h"
#include "generation/DialogLines.h"
#include "generation/GeneratedFileWriter.h"
#include "generation/LiteralText.h"
#include "model/FormInfo.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

namespace {

zqString ItemText(const CXmlBaseFormItem& item)
{
    if (auto* text = dynamic_cast<const CXmlFormItem_Static*>(&item))
        return text->GetText();
    if (auto* check = dynamic_cast<const CXmlFormItem_CheckBox*>(&item))
        return check->GetText();
    return zqString();
}

} // namespace

void CCppClassDialogGenerator::SetVars(CCodeEmitter& out) const
{
    const zqString dialog = MakeDialogClassName(nullptr);
    const zqString object = LowerFirstLetter(classElement_->GetName());
    out.ClearVars();
    out.Set({
        {L"Dlg", dialog},
        {L"Elem", MakeClassName(L"")},
        {L"object", object},
        // A class named like a keyword once lower-cased ("Class") must not
        // give SetData's parameter that name.
        {L"Param", IsCppKeyword(object) ? object + L"Object" : object},
        {L"Guard", MakeIncludeGuard(dialog)},
        {L"Resource", MakeResourceClassName()},
    });
}

const CXmlMemberInfo* CCppClassDialogGenerator::BoundMember(const CXmlBaseFormItem& item) const
{
    return dynamic_cast<const CXmlMemberInfo*>(
        classElement_->FindElementByName(item.GetRelatedClassMemberName(), 0, false));
}

bool CCppClassDialogGenerator::IsNumericTextBox(const CXmlBaseFormItem& item) const
{
    const CXmlMemberInfo* member = BoundMember(item);
    return item.GetItemType() == enFormItemType_TextBox && member && member->GetDataType() == enDataType_Double;
}

int CCppClassDialogGenerator::ValueType(const CXmlBaseFormItem& item) const
{
    const CXmlMemberInfo* member = BoundMember(item);
    if (!member || member->GetMemberValidation()->GetValidationMode() == enValidationMode_StaticEnum)
        return 0;
    return member->GetDataType();
}

void CCppClassDialogGenerator::ForEachBoundItem(const wchar_t* comment,
                                                const std::function<void(const CXmlBaseFormItem&, int)>& writeLines)
{
    for (const auto& [name, item] : *classElement_->GetFormInfo()->GetFormItems()) {
        if (item->GetRelatedClassMemberName().IsEmpty())
            continue;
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

void CCppClassDialogGenerator::ItemVars(const CXmlBaseFormItem& item)
{
    const FormItemRect r = item.GetRect();
    const CXmlMemberInfo* member = BoundMember(item);
    source_.Set({
        {L"item", LowerFirstLetter(item.GetName())},
        {L"Member", item.GetRelatedClassMemberName()},
        {L"ControlId", MakeControlId(const_cast<CXmlBaseFormItem*>(&item), classElement_)},
        {L"Text", EscapeCStringLiteral(ItemText(item))},
        {L"Rect", FormatZq(L"CRect(%d, %d, %d, %d)", r.left, r.top, r.right, r.bottom)},
        {L"Box", FormatZq(L", %d, %d, %d, %d", r.left, r.top, r.right - r.left, r.bottom - r.top)},
        {L"N", FormatZq(L"%d", member ? member->GetDecimalPlaces() : 0)},
    });
}

// ---------------------------------------------------------------------------
// Header

void CCppClassDialogGenerator::GenerateHeader()
{
    header_.TakeText();
    if (!classElement_)
        return;
    SetVars(header_);
    WriteHeaderComment();
    WriteIncludeGuard();
    WriteHeaderIncludes();
    WriteForwardDeclarations();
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
    WriteHeaderFile(MakeDialogClassName(nullptr), header_.Text());
}

void CCppClassDialogGenerator::WriteHeaderComment()
{
    WriteDialogHeaderComment(header_, MakeDialogClassName(nullptr), MakeGeneratedOnStamp());
}

void CCppClassDialogGenerator::WriteIncludeGuard()
{
    WriteIncludeGuardBegin(header_, MakeIncludeGuard(MakeDialogClassName(nullptr)));
}

void CCppClassDialogGenerator::WriteHeaderIncludes()
{
    header_.Lines(LR"(
#include "stdafx.h"
#include "$Resource$.h"

)");
}

void CCppClassDialogGenerator::WriteForwardDeclarations()
{
    header_.Lines(LR"(
// forward declarations
//
class $Elem$;

)");
}

void CCppClassDialogGenerator::WriteClassHead()
{
    WriteDialogClassHead(header_, MakeDialogClassName(nullptr));
}

void CCppClassDialogGenerator::WriteConstructorDeclaration()
{
    WriteDialogConstructorDeclaration(header_, MakeDialogClassName(nullptr));
}

void CCppClassDialogGenerator::WriteDestructorDeclaration()
{
    WriteDialogDestructorDeclaration(header_, MakeDialogClassName(nullptr));
}

void CCppClassDialogGenerator::WriteDataAccessDeclarations()
{
    header_.Lines(LR"(
    public:
    virtual void SetData($Elem$* $Param$);
    virtual void StoreData();

)");
}

void CCppClassDialogGenerator::WriteDialogData()
{
    header_.Lines(LR"(
// Dialog Data
    //{{AFX_DATA($Dlg$)
enum { IDD = 0 };
        // NOTE: the ClassWizard will add data members here
    //}}AFX_DATA

)");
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
        header_.Line(L"    $C$ $item$_;", {{L"C", control}, {L"item", LowerFirstLetter(item->GetName())}});
    }
}

void CCppClassDialogGenerator::WriteOverrides()
{
    WriteCommentedOverrides(header_, MakeDialogClassName(nullptr));
}

void CCppClassDialogGenerator::WriteMessageMapDeclarations()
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

void CCppClassDialogGenerator::WriteImplementationDeclarations()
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

void CCppClassDialogGenerator::WriteDataMembers()
{
    header_.Lines(LR"(
    // data members
    //
    protected:
    $Elem$* $object$_;
    bool initialized_;

)");
}

void CCppClassDialogGenerator::WriteClassEnd()
{
    header_.Lines(LR"(
};

)");
}

void CCppClassDialogGenerator::WriteIncludeGuardEnd()
{
    WriteDialogIncludeGuardEnd(header_, MakeIncludeGuard(MakeDialogClassName(nullptr)));
}

// ---------------------------------------------------------------------------
// Source

void CCppClassDialogGenerator::GenerateSource()
{
    source_.TakeText();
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
    WriteSourceFile(MakeDialogClassName(nullptr), source_.Text());
}

void CCppClassDialogGenerator::WriteSourceComment()
{
    WriteDialogSourceComment(source_, MakeDialogClassName(nullptr), MakeGeneratedOnStamp());
}

void CCppClassDialogGenerator::WriteSourceIncludes()
{
    source_.Lines(LR"(
#include "stdafx.h"
#include "$Dlg$.h"
#include "$Elem$.h"
#include "resource.h"

)");
}

void CCppClassDialogGenerator::WriteDynCreate()
{
    WriteDynCreateImplementation(source_, MakeClassName(L""), MakeDialogClassName(nullptr));
}

void CCppClassDialogGenerator::WriteConstructor()
{
    source_.Lines(LR"(
$Dlg$::$Dlg$(CWnd* pParent /*=NULL*/):
    CDialog($Dlg$::IDD, pParent),
    $object$_(NULL),
    initialized_(false)
)");
    WriteDataInitBody(source_, MakeDialogClassName(nullptr));
}

void CCppClassDialogGenerator::WriteDestructor()
{
    source_.Lines(LR"(
$Dlg$::~$Dlg$()
{

}

)");
}

void CCppClassDialogGenerator::WriteDataAccess()
{
    source_.Lines(LR"(
void $Dlg$::SetData($Elem$* $Param$)
{
    if (!initialized_)
        OnInitDialog();
    $object$_ = $Param$;

    // display data
    //
    DisplayData();

}

void $Dlg$::StoreData()
{
    if (!GetSafeHwnd() || $object$_ == NULL)
        return;

)");
    ForEachBoundItem(L"get data from", [this](const CXmlBaseFormItem& item, int type) {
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
                source_.Line(L"    $object$_->Set$Member$(_tcstod($item$Value, NULL));");
            else if (type == enDataType_String)
                source_.Line(L"    $object$_->Set$Member$($item$Value);");
            break;
        case enFormItemType_CheckBox:
            if (type == enDataType_Boolean || type == enDataType_Long || type == enDataType_Double)
                source_.Line(L"    $object$_->Set$Member$($item$_.GetCheck() == TRUE);");
            break;
        default:
            break;
        }
    });
    source_.Lines(LR"(
}

)");
}

void CCppClassDialogGenerator::WriteMessageMap()
{
    source_.Lines(LR"(
BEGIN_MESSAGE_MAP($Dlg$, CDialog)
	//{{AFX_MSG_MAP(getDlgName())
	ON_WM_CREATE()
	//}}AFX_MSG_MAP
END_MESSAGE_MAP()

)");
}

void CCppClassDialogGenerator::WriteOnInitDialog()
{
    WriteDialogBanner(source_, MakeDialogClassName(nullptr) + L" message handlers");
    source_.Lines(LR"(
BOOL $Dlg$::OnInitDialog()
{
    initialized_ = true;

    CDialog::OnInitDialog();

    ModifyStyle(WS_POPUP, WS_CHILD);

)");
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
        source_.Lines(LR"(
    $item$_.SetFont(GetFont());

)");
    }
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

void CCppClassDialogGenerator::WriteDisplayData()
{
    source_.Lines(LR"(
void $Dlg$::DisplayData()
{
    if (!GetSafeHwnd() || $object$_ == NULL)
        return;

)");
    ForEachBoundItem(L"set data on", [this](const CXmlBaseFormItem& item, int type) {
        switch (item.GetItemType()) {
        case enFormItemType_Static:
        case enFormItemType_TextBox:
            if (item.GetItemType() == enFormItemType_Static && type != enDataType_String)
                break;
            source_.Line(L"    CString $item$Value;");
            if (type == enDataType_Double)
                source_.Line(L"    $item$Value.Format(_T(\"%1.$N$f\"), $object$_->Get$Member$());");
            else if (type == enDataType_String)
                source_.Line(L"    $item$Value = $object$_->Get$Member$().c_str();");
            source_.Line(L"    $item$_.SetWindowText($item$Value);");
            break;
        case enFormItemType_CheckBox:
            if (type == enDataType_Boolean || type == enDataType_Long || type == enDataType_Double)
                source_.Line(L"    $item$_.SetCheck($object$_->Get$Member$());");
            break;
        default:
            break;
        }
    });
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
