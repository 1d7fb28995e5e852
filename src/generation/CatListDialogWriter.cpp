#include "generation/CatListDialogWriter.h"

#include "generation/CppKeywords.h"
#include "generation/DialogLines.h"
#include "generation/DllBaseGenerator.h"
#include "generation/LiteralText.h"
#include "generation/MapKey.h"
#include "model/CategoryInfo.h"
#include "model/ClassCardinality.h"
#include "model/MemberValidation.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <set>

CCatListDialogWriter::CCatListDialogWriter(const CDllBaseGenerator& generator, bool com, CCodeEmitter& header,
                                           CCodeEmitter& source)
    : generator_(generator), com_(com), header_(header), source_(source), classElement_(generator.GetClassElement())
{
    if (classElement_) {
        categories_ = ResolveOptionCategories(*classElement_);
        dialog_ = generator_.MakeDialogClassName(nullptr);
        element_ = generator_.MakeClassName(L"");
    }
}

bool CCatListDialogWriter::IsMapItem() const
{
    return classElement_->GetCardinality()->GetCardinality() == enCardinality_Map;
}

void CCatListDialogWriter::Prepare(CCodeEmitter& out)
{
    const zqString object = generator_.LowerFirstLetter(classElement_->GetName());
    const zqString suffix = generator_.MakeCardinalitySuffix(classElement_);
    const zqString mapParameter = generator_.LowerFirstLetter(element_) + L"Map";

    // A cell pointer must not take the name of the dialog's own members, nor
    // that of another cell ("Value" and "value" lower-case alike).
    std::set<zqString> taken = {object + L"_",  L"optionList_", L"initialized_",
                                L"parentItem_", L"mainDialog_", L"map_"};
    cells_.clear();
    for (const OptionField* field : Fields()) {
        zqString stem = generator_.LowerFirstLetter(field->member->GetName());
        while (taken.count(stem + L"_"))
            stem += L"Cell";
        taken.insert(stem + L"_");
        cells_[field->member] = stem + L"_";
    }
    // SetData's object parameter beside the fixed ones.
    zqString parameter = object;
    if (IsCppKeyword(parameter) || parameter == L"parentItem" || parameter == L"mainDialog" ||
        parameter == mapParameter)
        parameter += L"Object";

    // The ATL dialog holds the object and its map by their interfaces.
    const zqString interfacePrefix = com_ ? L"I" : L"";
    out.Set({
        {L"Dlg", dialog_},
        {L"Cls", element_},
        {L"Ref", interfacePrefix + element_},
        {L"Cont", element_ + suffix},
        {L"Map", element_ + L"Map"},
        {L"MapRef", interfacePrefix + element_ + L"Map"},
        {L"MapParam", mapParameter},
        {L"Main", generator_.MakeMainDialogClassName()},
        {L"Res", generator_.MakeResourceClassName()},
        {L"Guard", generator_.MakeIncludeGuard(dialog_)},
        {L"obj", object},
        {L"Param", parameter},
    });
}

std::vector<const OptionField*> CCatListDialogWriter::Fields() const
{
    std::vector<const OptionField*> fields;
    for (const OptionCategory& category : categories_) {
        for (const OptionField& field : category.fields) {
            if (HasCell(field.kind))
                fields.push_back(&field);
        }
    }
    return fields;
}

bool CCatListDialogWriter::HasSmartCell() const
{
    for (const OptionField* field : Fields()) {
        if (field->kind == CellKind::Smart)
            return true;
    }
    return false;
}

const zqString& CCatListDialogWriter::CellOf(const OptionField& field) const
{
    return cells_.at(field.member);
}

zqString CCatListDialogWriter::ValueLocalOf(const OptionField& field) const
{
    const zqString& cell = CellOf(field);
    return zqString(cell.Left(cell.GetLength() - 1)) + L"Value";
}

// ---------------------------------------------------------------------------
// Header

void CCatListDialogWriter::WriteHeader()
{
    header_.TakeText();
    header_.ClearVars();
    if (!classElement_)
        return;
    Prepare(header_);
    WriteHeaderComment();
    WriteIncludeGuardBegin();
    WriteHeaderIncludes();
    WriteForwardDeclarations();
    WriteTemplateIdDefinition();
    WriteClassHead();
    WriteConstructorDeclaration();
    WriteDestructorDeclaration();
    WriteDataExchangeDeclarations();
    WriteDialogDataAndCells();
    WriteOverridesBlock();
    WriteMessageMapDeclarations();
    WriteImplementationDeclarations();
    WriteDataMembers();
    WriteClassEnd();
    WriteIncludeGuardEnd();
}

void CCatListDialogWriter::WriteHeaderComment()
{
    WriteDialogHeaderComment(header_, dialog_, generator_.MakeGeneratedOnStamp());
}

void CCatListDialogWriter::WriteIncludeGuardBegin()
{
    ::WriteIncludeGuardBegin(header_, generator_.MakeIncludeGuard(dialog_));
}

void CCatListDialogWriter::WriteHeaderIncludes()
{
    header_.Lines(LR"(
#include "stdafx.h"
#include "resource.h"
#include "$Res$.h"
#include "IZqCellListener.h"

)");
}

void CCatListDialogWriter::WriteForwardDeclarations()
{
    header_.Lines(LR"(
// forward declarations
//
class $Cls$;
class zqOptionListWnd;
class zqBaseCell;
class zqGenericTextCell;
class zqCheckBoxCell;
class zqNumericTextCell;
class zqComboBoxCell;
class zqHexadecimalTextCell;
class zqSmartNumericTextCell;

)");
    if (classElement_->GetCardinality()->GetCardinality() != enCardinality_SingleInstance)
        header_.Line(L"class $Cont$;");
    // The ATL dialog names its data class once more beside the collection.
    if (com_)
        header_.Line(L"class $Cls$;");
    header_.Lines(LR"(
class $Main$;

)");
}

void CCatListDialogWriter::WriteTemplateIdDefinition()
{
    WriteCfgTemplateIdDefinition(header_);
}

void CCatListDialogWriter::WriteClassHead()
{
    WriteDialogBanner(header_, dialog_ + L" dialog");
    header_.Lines(LR"(
class $Dlg$ : public CDialog,
            public IZqCellListener
{

)");
}

void CCatListDialogWriter::WriteConstructorDeclaration()
{
    WriteDialogConstructorDeclaration(header_, dialog_);
}

void CCatListDialogWriter::WriteDestructorDeclaration()
{
    WriteDialogDestructorDeclaration(header_, dialog_);
}

void CCatListDialogWriter::WriteDataExchangeDeclarations()
{
    header_.Line(L"    public:");
    if (IsMapItem())
        header_.Line(
            L"    virtual void SetData($MapRef$* $MapParam$, $Ref$* $Param$, HTREEITEM parentItem, $Main$* mainDialog);");
    else
        header_.Line(L"    virtual void SetData($Ref$* $Param$);");
    header_.Lines(LR"(
    virtual void StoreData();

    // implementation of IZqCellListener
    //
public:
    bool OnValueChanged(const zqString& fieldName, double oldValue, double newValue);
    bool OnValueChanged(const zqString& fieldName, long oldValue, long newValue);
    bool OnValueChanged(const zqString& fieldName, bool oldValue, bool newValue);
    bool OnValueChanged(const zqString& fieldName, zqString oldValue, zqString newValue);

)");
}

void CCatListDialogWriter::WriteDialogDataAndCells()
{
    WriteCfgTemplateDialogData(header_, dialog_);
    for (const OptionCategory& category : categories_) {
        for (const OptionField& field : category.fields) {
            if (field.kind == CellKind::Hidden)
                header_.Line(L"    // --- HIDDEN --- $m$_", {{L"m", generator_.LowerFirstLetter(field.member->GetName())}});
            else if (HasCell(field.kind))
                header_.Line(L"    $Class$* $Cell$;",
                             {{L"Class", NamesOf(field.kind).cellClass}, {L"Cell", CellOf(field)}});
        }
    }
}

void CCatListDialogWriter::WriteOverridesBlock()
{
    WriteCommentedOverrides(header_, dialog_);
}

void CCatListDialogWriter::WriteMessageMapDeclarations()
{
    WriteInitAndSizeMessageMapDeclarations(header_, dialog_);
}

void CCatListDialogWriter::WriteImplementationDeclarations()
{
    // The ATL dialog declares a tree notification handler it neither
    // defines nor maps: nothing calls it, so nothing needs its body.
    const wchar_t* const treeHandler = L"        LRESULT OnTreeItemChanged(NMHDR* pNotifyStruct, LRESULT* plResult);";
    WriteChildViewImplementationDeclarations(header_, dialog_, false, com_ ? treeHandler : nullptr);
}

void CCatListDialogWriter::WriteDataMembers()
{
    header_.Lines(LR"(
    // data members
    //
    protected:
    $Ref$* $obj$_;
    zqOptionListWnd* optionList_;
    bool initialized_;
)");
    if (IsMapItem()) {
        header_.Lines(LR"(
    HTREEITEM parentItem_;
    $Main$* mainDialog_;
    $MapRef$* map_;
)");
    }
    header_.Blank();
}

void CCatListDialogWriter::WriteClassEnd()
{
    header_.Lines(LR"(
};

)");
}

void CCatListDialogWriter::WriteIncludeGuardEnd()
{
    WriteDialogIncludeGuardEnd(header_, generator_.MakeIncludeGuard(dialog_));
}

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

// ---------------------------------------------------------------------------
// Source: option list construction and display

void CCatListDialogWriter::WriteOnInitDialog()
{
    WriteDialogBanner(source_, dialog_ + L" message handlers");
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
            if (!HasCell(field.kind))
                continue;
            const CellKindNames& cell = NamesOf(field.kind);
            source_.Set({{L"Cell", CellOf(field)}, {L"M", EscapeCStringLiteral(field.member->GetName())}});
            source_.Lines(LR"(
    newRow = newGroup->AddRow(_T("$Caption$"), _T("$Caption$"), enZqCellType_$T$);
    newRow->SetDescription(_T("$Description$"));
)",
                          {{L"Caption", EscapeCStringLiteral(field.member->GetCaption())},
                           {L"Description", EscapeCStringLiteral(field.field->GetDescription())},
                           {L"T", cell.typeName}});
            if (field.kind == CellKind::Caption)
                source_.Line(L"    $Cell$ = newRow->GetValueCell();");
            else
                source_.Line(L"    $Cell$ = dynamic_cast<$Class$*>(newRow->GetValueCell());",
                             {{L"Class", cell.cellClass}});
            if (field.kind == CellKind::Num) {
                source_.Line(L"    $Cell$->SetPrecision($P$);", {{L"P", FormatZq(L"%d", NumCellPrecision(*field.member))}});
            } else if (field.kind == CellKind::Hex) {
                source_.Line(L"    $Cell$->SetBitCount($Bits$);",
                             {{L"Bits", FormatZq(L"%d", field.member->GetMemberGui_Long()->GetHexBitCount())}});
            }
            if (field.member->GetReadOnly() && field.kind != CellKind::Caption)
                source_.Line(L"    $Cell$->SetReadOnly(true);");
            // A combo box reports no change: no listener, no name.
            if (field.kind != CellKind::ComboBox) {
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

void CCatListDialogWriter::WriteDisplayData()
{
    WriteExchangeHead(L"DisplayData");
    for (const OptionCategory& category : categories_) {
        WriteCategoryBanner(L"format field of", category);
        if (com_)
            source_.Blank();
        CCodeEmitter::Indented in(source_);
        for (const OptionField& field : category.fields) {
            if (!HasCell(field.kind))
                continue;
            source_.Set({{L"M", field.member->GetName()}, {L"Cell", CellOf(field)}});
            if (com_) {
                WriteComDisplayField(field);
                continue;
            }
            switch (field.kind) {
            case CellKind::ComboBox:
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
                source_.Line(L"$Cell$->SetHexDisplayMode($obj$_->__GetHexDisplay_$M$());");
                source_.Line(L"$Cell$->SetValue($obj$_->Get$M$());");
                break;
            default:
                source_.Line(L"$Cell$->SetValue($obj$_->Get$M$());");
                break;
            }
        }
    }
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
        WriteStaticEnumItems(
            source_, cell, items ? *items : *field.member,
            [&](const CXmlMemberValidation_StaticEnumItem& item) {
                return generator_.MakeEnumeratorName(field.member, &item);
            },
            source_.Substitute(L"$Value$"));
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
