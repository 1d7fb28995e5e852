// The option-list dialog's source frame: includes, construction, layout
// constants, the data exchange with the main dialog (SetData, StoreData), the
// value-change handlers with the map key's guard and the message map.

#include "generation/CatListDialogWriter.h"

#include "generation/DialogLines.h"
#include "generation/DllBaseGenerator.h"
#include "generation/LiteralText.h"
#include "generation/MapKey.h"
#include "model/CategoryInfo.h"
#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

// ---------------------------------------------------------------------------
// Source: head, construction and layout

void CCatListDialogWriter::WriteSource()
{
    source_.TakeText();
    source_.ClearVars();
    if (!classElement_)
        return;
    Prepare(source_);
    WriteSourceComment();
    WriteSourceIncludes();
    WriteDynCreateImplementation();
    WriteConstructor();
    WriteDestructor();
    WriteDataAccess();
    WriteMessageMap();
    WriteOnInitDialog();
    WriteOnSize();
    WriteDisplayData();
}

void CCatListDialogWriter::WriteSourceComment()
{
    WriteDialogSourceComment(source_, dialog_, generator_.MakeGeneratedOnStamp());
}

void CCatListDialogWriter::WriteSourceIncludes()
{
    source_.Lines(LR"(
#include "stdafx.h"
#include "$Dlg$.h"
#include "$Cls$.h"
)");
    if (classElement_->GetCardinality()->GetCardinality() != enCardinality_SingleInstance)
        source_.Line(LR"(#include "$Cont$.h")");
    source_.Lines(LR"(
#include "$Main$.h"
#include "resource.h"
#include "zqBaseCell.h"
#include "zqGenericTextCell.h"
#include "zqCheckBoxCell.h"
#include "zqComboBoxCell.h"
#include "zqNumericTextCell.h"
#include "zqHexadecimalTextCell.h"
)");
    // The ATL dialog names the smart cell's header only where it makes such
    // a cell: none of the other headers declares that class.
    if (!com_ || HasSmartCell())
        source_.Line(LR"(#include "zqSmartNumericTextCell.h")");
    source_.Lines(LR"(
#include "zqOptionListWnd.h"
#include "zqOptionList.h"
#include "zqOptionGroup.h"
#include "zqOptionRow.h"
#include "zqCellEnum.h"

)");
}

void CCatListDialogWriter::WriteDynCreateImplementation()
{
    ::WriteDynCreateImplementation(source_, element_, dialog_);
}

void CCatListDialogWriter::WriteConstructor()
{
    source_.Lines(LR"(
$Dlg$::$Dlg$(CWnd* pParent /*=NULL*/):
    CDialog($Dlg$::IDD, pParent),
    $obj$_(NULL),
    initialized_(false),
)");
    // Every initialiser but the last ends with a comma.
    std::vector<zqString> initialisers = {L"optionList_"};
    for (const OptionField* field : Fields())
        initialisers.push_back(CellOf(*field));
    // The ATL destructor gives back the map a SetData took: it must start
    // out NULL like the object.
    if (com_ && IsMapItem())
        initialisers.insert(initialisers.end(), {L"parentItem_", L"mainDialog_", L"map_"});
    for (size_t i = 0; i < initialisers.size(); ++i)
        source_.Line(L"    $I$(NULL)$Comma$",
                     {{L"I", initialisers[i]}, {L"Comma", i + 1 < initialisers.size() ? L"," : L""}});
    source_.Lines(LR"(
{
    //{{AFX_DATA_INIT($Dlg$)
        // NOTE: the ClassWizard will add member initialization here
    //}}AFX_DATA_INIT
}

)");
}

void CCatListDialogWriter::WriteDestructor()
{
    source_.Lines(LR"(
$Dlg$::~$Dlg$()
{
    if (optionList_)
        delete optionList_;
)");
    // A dialog closed without a StoreData still holds what SetData took.
    if (com_) {
        source_.Lines(LR"(
    if ($obj$_ != NULL)
        $obj$_->Release();
)");
        if (IsMapItem()) {
            source_.Lines(LR"(
    if (map_ != NULL)
        map_->Release();
)");
        }
    }
    source_.Lines(LR"(
}

)");
}

// ---------------------------------------------------------------------------
// Source: data exchange and value changes

void CCatListDialogWriter::WriteDataAccess()
{
    WriteSetData();
    WriteStoreData();
    WriteValueChangedHandlers();
}

void CCatListDialogWriter::WriteSetData()
{
    if (IsMapItem())
        source_.Line(
            L"void $Dlg$::SetData($MapRef$* $MapParam$, $Ref$* $Param$, HTREEITEM parentItem, $Main$* mainDialog)");
    else
        source_.Line(L"void $Dlg$::SetData($Ref$* $Param$)");
    source_.Line(L"{");
    if (com_) {
        source_.Lines(LR"(
    USES_CONVERSION;

)");
    }
    source_.Lines(LR"(
    if (!initialized_)
        OnInitDialog();

)");
    if (com_) {
        // One reference held at a time: the new one is taken before the
        // one an earlier SetData took is given back.
        source_.Lines(LR"(
    $Param$->AddRef();
    if ($obj$_ != NULL)
        $obj$_->Release();
)");
    }
    source_.Line(L"    $obj$_ = $Param$;");
    if (IsMapItem()) {
        source_.Lines(LR"(
    parentItem_ = parentItem;
    mainDialog_ = mainDialog;
)");
        if (com_) {
            source_.Lines(LR"(
    $MapParam$->AddRef();
    if (map_ != NULL)
        map_->Release();
)");
        }
        source_.Line(L"    map_ = $MapParam$;");
    }
    source_.Lines(LR"(

    // display data
    //
    DisplayData();

}

)");
}

void CCatListDialogWriter::WriteExchangeHead(const wchar_t* method)
{
    source_.Line(L"void $Dlg$::$Method$()", {{L"Method", method}});
    source_.Line(L"{");
    if (com_)
        source_.Line(L"    USES_CONVERSION;");
    source_.Lines(LR"(
    if (!GetSafeHwnd() || $obj$_ == NULL)
        return;

)");
}

void CCatListDialogWriter::WriteStoreData()
{
    WriteExchangeHead(L"StoreData");
    for (const OptionCategory& category : categories_) {
        if (com_)
            source_.Blank();
        WriteCategoryBanner(L"get fields from", category);
        for (const OptionField& field : category.fields) {
            // What the user cannot change is not written back.
            if (!HasCell(field.kind) || field.member->GetReadOnly())
                continue;
            source_.Set({{L"M", field.member->GetName()},
                         {L"Cell", CellOf(field)},
                         {L"Enum", generator_.MakeEnumTypeName(field.member)}});
            if (com_) {
                switch (field.kind) {
                case CellKind::ComboBox:
                    source_.Line(L"    $obj$_->put_$M$(($Enum$)$Cell$->GetSelectedItemKey());");
                    break;
                case CellKind::Text:
                    // The BSTR is the temporary's: freed after the call.
                    source_.Line(L"    $obj$_->put_$M$(CComBSTR((const TCHAR*)$Cell$->GetText()));");
                    break;
                case CellKind::CheckBox:
                    // Any non-zero value is true and is shown checked: it is
                    // written back only when the box says otherwise, so that
                    // viewing the object leaves a true that is not
                    // VARIANT_TRUE as it was.
                    source_.Set(L"Value", ValueLocalOf(field));
                    source_.Lines(LR"(
    VARIANT_BOOL $Value$;
    $obj$_->get_$M$(&$Value$);
    if (($Value$ != VARIANT_FALSE) != $Cell$->GetChecked())
        $obj$_->put_$M$($Cell$->GetChecked() ? VARIANT_TRUE : VARIANT_FALSE);
)");
                    break;
                default:
                    source_.Line(L"    $obj$_->put_$M$($Cell$->GetValue());");
                    break;
                }
                continue;
            }
            switch (field.kind) {
            case CellKind::ComboBox:
                source_.Line(L"    $obj$_->Set$M$(($Cls$::$Enum$)$Cell$->GetSelectedItemKey());");
                break;
            case CellKind::Text:
                source_.Line(L"    $obj$_->Set$M$($Cell$->GetText());");
                break;
            case CellKind::CheckBox:
                source_.Line(L"    $obj$_->Set$M$($Cell$->GetChecked());");
                break;
            default:
                source_.Line(L"    $obj$_->Set$M$($Cell$->GetValue());");
                if (field.kind == CellKind::Smart)
                    source_.Line(L"    $obj$_->__SetHexDisplay_$M$($Cell$->GetHexDisplayMode());");
                break;
            }
        }
    }
    if (com_) {
        // The references go back, and the pointers with them: a second
        // StoreData finds nothing to give back.
        source_.Lines(LR"(
    $obj$_->Release();
    $obj$_ = NULL;
)");
        if (IsMapItem()) {
            source_.Lines(LR"(
    map_->Release();
    map_ = NULL;
)");
        }
        source_.Blank();
    }
    source_.Lines(LR"(
}

)");
}

void CCatListDialogWriter::WriteValueChangedHandlers()
{
    // The handler that the key member's cell calls guards the rename: a
    // Double key in a cell without decimals reports whole numbers, and those
    // beyond a long's range as doubles. A Long key cannot take a number
    // beyond its range: the double handler refuses it.
    const CMapKey key(generator_, classElement_);
    int keyType = 0;
    int alsoGuarded = 0;
    int refused = 0;
    if (IsMapItem() && key.Exists()) {
        keyType = key.Member()->GetDataType();
        for (const OptionField* field : Fields()) {
            if (field->member != key.Member() || ReportedDataType(*field->member, field->kind) == 0)
                continue;
            keyType = ReportedDataType(*field->member, field->kind);
            if (field->kind == CellKind::Num && keyType == enDataType_Long) {
                if (key.Member()->GetDataType() == enDataType_Double)
                    alsoGuarded = enDataType_Double;
                else
                    refused = enDataType_Double;
            }
        }
    }
    const struct {
        int dataType;
        const wchar_t* type;
    } handlers[] = {
        {enDataType_Double, L"double"},
        {enDataType_Long, L"long"},
        {enDataType_Boolean, L"bool"},
    };
    for (const auto& handler : handlers) {
        source_.Line(L"bool $Dlg$::OnValueChanged(const zqString& fieldName, $T$ oldValue, $T$ newValue)",
                     {{L"T", handler.type}});
        source_.Line(L"{");
        if (keyType == handler.dataType || alsoGuarded == handler.dataType) {
            WriteKeyGuard(handler.dataType);
            source_.Blank();
        } else if (refused == handler.dataType) {
            source_.Lines(LR"(
    if (fieldName == _T("$Key$"))
        return false;

)",
                          {{L"Key", EscapeCStringLiteral(key.Name())}});
        }
        source_.Lines(LR"(
    return true;
}

)");
    }
    source_.Lines(LR"(
bool $Dlg$::OnValueChanged(const zqString& fieldName, zqString oldValue, zqString newValue)
{
)");
    if (keyType == enDataType_String)
        WriteKeyGuard(keyType);
    source_.Lines(LR"(

    return true;
}

)");
}

void CCatListDialogWriter::WriteCategoryBanner(const wchar_t* what, const OptionCategory& category)
{
    source_.Lines(LR"(
    /////////////////////////////////////////////////////////
    // $What$ category "$Caption$"
    //
)",
                  {{L"What", what}, {L"Caption", EscapeCStringLiteral(category.category->GetCaption())}});
}

CCatListDialogWriter::KeyGuardValues CCatListDialogWriter::GuardValues(const CMapKey& key, int dataType,
                                                                       const zqString& currentKey)
{
    // A Double key is shown rounded to its decimals while the map may hold
    // more of them (read from a file, set by a client): the old key is the
    // object's own, and a value the handler takes as a whole number is made
    // the key's type again.
    if (!key.Exists() || key.Member()->GetDataType() != enDataType_Double)
        return {L"oldValue", L"newValue"};
    if (dataType == enDataType_Double)
        return {currentKey, L"newValue"};
    return {currentKey, L"(" + key.TypeName() + L")newValue"};
}

void CCatListDialogWriter::WriteKeyGuard(int dataType)
{
    if (com_) {
        WriteComKeyGuard(dataType);
        return;
    }
    const CMapKey key(generator_, classElement_);
    source_.Set({
        {L"Key", EscapeCStringLiteral(key.Name())},
        {L"Replace", MakeReplaceMapKeyOperationName(generator_.GetElementPathName(nullptr, generator_.GetParents(), true),
                                                    classElement_->GetName())},
    });
    source_.Lines(LR"(
    if (fieldName == _T("$Key$")) {
        bool ret;
        $Cls$* item;
)");
    // The map, the item and the node are re-keyed by the key's text, the one
    // the node is labelled with.
    const bool text = dataType == enDataType_String;
    if (!text) {
        source_.Lines(LR"(
        zqString oldKey;
        zqString newKey;
)");
    }
    source_.Lines(LR"(

        if (map_->Find(newValue, &item)) {
            MessageBox(_T("Key already exists"), _T("Error"));
            return false;
        }
)");
    if (!text) {
        const KeyGuardValues values = GuardValues(key, dataType, source_.Substitute(L"$obj$_->Get$Key$()", {{L"Key", key.Name()}}));
        source_.Line(L"        $S$", {{L"S", key.TextStatement(L"oldKey", values.oldKey)}});
        source_.Line(L"        $S$", {{L"S", key.TextStatement(L"newKey", values.newKey)}});
    }
    source_.Lines(LR"(
        map_->ReplaceKey($Old$, $New$);
        map_->Find(newValue, &item);
        $obj$_ = item;
        ret = mainDialog_->$Replace$(parentItem_, $Old$, $New$);
        return ret;
    }
)",
                  {{L"Old", text ? L"oldValue" : L"oldKey"}, {L"New", text ? L"newValue" : L"newKey"}});
}

void CCatListDialogWriter::WriteComKeyGuard(int dataType)
{
    // Every key crosses the interface as its text, by the shared key rule;
    // the map re-files the item and sets its key property itself.
    const CMapKey key(generator_, classElement_);
    const bool text = dataType == enDataType_String;
    source_.Set({
        {L"Key", EscapeCStringLiteral(key.Name())},
        {L"Replace", MakeReplaceMapKeyOperationName(generator_.GetElementPathName(nullptr, generator_.GetParents(), true),
                                                    classElement_->GetName())},
        {L"Old", text ? L"oldValue" : L"oldKey"},
        {L"New", text ? L"newValue" : L"newKey"},
    });
    source_.Lines(LR"(
    if (fieldName == _T("$Key$")) {
        bool ret;
        $Ref$* item;
)");
    if (!text) {
        source_.Lines(LR"(
        zqString oldKey;
        zqString newKey;
)");
    }
    const KeyGuardValues values = GuardValues(key, dataType, L"currentKey");
    if (values.oldKey == L"currentKey")
        source_.Line(L"        $T$ currentKey;", {{L"T", key.TypeName()}});
    source_.Blank();
    if (values.oldKey == L"currentKey") {
        source_.Line(L"        $obj$_->get_$K$(&currentKey);", {{L"K", key.Name()}});
    }
    if (!text) {
        source_.Line(L"        $S$", {{L"S", key.TextStatement(L"oldKey", values.oldKey)}});
        source_.Line(L"        $S$", {{L"S", key.TextStatement(L"newKey", values.newKey)}});
    }
    // A key set to the text it has is no rename; the item the map hands
    // out for a taken key carries a reference.
    source_.Lines(LR"(
        if ($New$ == $Old$)
            return true;
        map_->FindItem(CComBSTR((const TCHAR*)$New$), &item);
        if (item != NULL) {
            item->Release();
            MessageBox(_T("Key already exists"), _T("Error"));
            return false;
        }
        map_->ReplaceKey(CComBSTR((const TCHAR*)$Old$), CComBSTR((const TCHAR*)$New$));
        ret = mainDialog_->$Replace$(parentItem_, $Old$, $New$);
        return ret;
    }
)");
}

void CCatListDialogWriter::WriteMessageMap()
{
    source_.Lines(LR"(
BEGIN_MESSAGE_MAP($Dlg$, CDialog)
    //{{AFX_MSG_MAP(getDlgName())
    ON_WM_CREATE()
    ON_WM_SIZE()
    //}}AFX_MSG_MAP
END_MESSAGE_MAP()

)");
}
