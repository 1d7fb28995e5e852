/*
 * Builds the header text of a category-list option dialog for the generator's current class, and
 * prepares the names that header and source share. The constructor resolves the option categories
 * and the dialog and element class names once. Prepare then gives each shown field a distinct
 * cell-pointer name in cells_ and loads the emitter variables ($Dlg$, $Ref$, $Param$ and the rest)
 * that the raw-text sections expand. WriteHeader runs its sections in a fixed order, each
 * appending to header_. CellOf and ValueLocalOf depend on Prepare having run, since cells_ is
 * filled only there.
 */
#include "generation/CatListDialogWriter.h"

#include "generation/CppKeywords.h"
#include "generation/DialogLines.h"
#include "generation/DllBaseGenerator.h"
#include "model/ClassCardinality.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <set>


CCatListDialogWriter::CCatListDialogWriter(const CDllBaseGenerator& generator, bool com, CCodeEmitter& header,
                                           CCodeEmitter& source)
    : generator_(generator), com_(com), header_(header), source_(source), classElement_(generator.GetClassElement())
{
    // Without a current class, the categories and names stay empty, and WriteHeader returns right
    // after clearing its emitter.
    if (classElement_) {
        categories_ = ResolveOptionCategories(*classElement_);
        dialog_ = generator_.MakeDialogClassName(nullptr);
        element_ = generator_.MakeClassName(L"");
    }
}

// Dereferences classElement_ and its cardinality without a check, so call it only after the null
// test that WriteHeader makes.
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
    // Cleared so that each Prepare starts from the current Fields and keeps no name from an
    // earlier call.
    cells_.clear();
    for (const OptionField* field : Fields()) {
        zqString stem = generator_.LowerFirstLetter(field->member->GetName());
        // Example: a member OptionList lower-cases to optionList, which the dialog already owns as
        // optionList_, so it becomes optionListCell_. A second member whose stem is also taken
        // gets Cell appended again until the name is free.
        while (taken.count(stem + L"_"))
            stem += L"Cell";
        taken.insert(stem + L"_");
        cells_[field->member] = stem + L"_";
    }
    // SetData's object parameter beside the fixed ones.
    zqString parameter = object;
    // Example: a class named Class lower-cases to the keyword class, so the parameter becomes
    // classObject. The fixed map-item parameters parentItem, mainDialog and the map parameter are
    // avoided the same way.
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

// Flattens the categories in order and keeps only the fields whose kind has a cell, so Hidden
// fields are dropped. The pointers point into categories_ and stay valid only while categories_ is
// unchanged.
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

// Scans the shown fields and returns true at the first Smart kind.
bool CCatListDialogWriter::HasSmartCell() const
{
    for (const OptionField* field : Fields()) {
        if (field->kind == CellKind::Smart)
            return true;
    }
    return false;
}

// map::at throws std::out_of_range for a field that Prepare did not name, such as a cell-less
// field or any field before Prepare has run.
const zqString& CCatListDialogWriter::CellOf(const OptionField& field) const
{
    return cells_.at(field.member);
}

zqString CCatListDialogWriter::ValueLocalOf(const OptionField& field) const
{
    const zqString& cell = CellOf(field);
    // Drops the trailing underscore and appends Value: a cell named length_ gives lengthValue, and
    // valueCell_ gives valueCellValue.
    return zqString(cell.Left(cell.GetLength() - 1)) + L"Value";
}

// ---------------------------------------------------------------------------
// Header

void CCatListDialogWriter::WriteHeader()
{
    // Discards text and variables left from an earlier class, so an empty class element yields an
    // empty header.
    header_.TakeText();
    header_.ClearVars();
    if (!classElement_)
        return;
    // Prepare must come first, because every section below expands its variables and the cell
    // section reads cells_.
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
    // The collection class is forward-declared only for classes that are not single-instance,
    // which are the only ones with a collection.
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
    // A map item's SetData also takes the map, the tree parent item and the main dialog, which
    // match the extra members that WriteDataMembers declares.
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
    // Walks every field rather than Fields(), so hidden fields leave a marker comment. A field
    // with neither a cell nor the Hidden kind writes nothing.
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
    // These three member names are the ones Prepare reserves in its taken set, so no cell pointer
    // can clash with them.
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
    // Uses the same guard name as the opening, both derived from dialog_.
    WriteDialogIncludeGuardEnd(header_, generator_.MakeIncludeGuard(dialog_));
}

