/*
 * Decides which member each grid column or category field shows and which kind of cell shows it.
 * ResolveGridColumns and ResolveOptionCategories look each Id up with FindShownMember and classify
 * it with ClassifyCell or its option-list form. The remaining functions derive everything else
 * from a kind: the names used in the generated code, the type a cell reports and whether its value
 * is written back. None of them keeps state, so every section of a dialog that asks again gets the
 * same answer.
 */
#include "generation/DialogCells.h"

#include "model/CategoryInfo.h"
#include "model/GridInfo.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

const CXmlMemberInfo* FindShownMember(const CXmlClassInfo& owner, const zqString& id)
{
    // An element found under the Id that is not a CXmlMemberInfo casts to null, so callers treat
    // it as naming no member.
    return dynamic_cast<const CXmlMemberInfo*>(owner.FindElementById(id, false));
}

CellKind ClassifyCell(const CXmlMemberInfo& member)
{
    // Hidden is tested first, so a hidden member that also has a static enumeration still gets no
    // cell.
    if (member.IsHidden())
        return CellKind::Hidden;
    // The enumeration outranks the data type: a Long and a String with a static enumeration both
    // become a ComboBox.
    if (member.GetMemberValidation()->GetValidationMode() == enValidationMode_StaticEnum)
        return CellKind::ComboBox;
    switch (member.GetDataType()) {
    case enDataType_Long:
        switch (member.GetMemberGui_Long()->GetDisplayMode()) {
        case enLongDisplayMode_Decimal:
            return CellKind::Num;
        case enLongDisplayMode_Hexadecimal:
            return CellKind::Hex;
        case enLongDisplayMode_Smart:
            return CellKind::Smart;
        // Any other Long display mode is shown but gets no editing cell.
        default:
            return CellKind::None;
        }
    case enDataType_Double:
        return CellKind::Num;
    case enDataType_String:
        return CellKind::Text;
    case enDataType_Boolean:
        return CellKind::CheckBox;
    // Any other data type falls to None as well.
    default:
        return CellKind::None;
    }
}

int NumCellPrecision(const CXmlMemberInfo& member)
{
    // Only a Double reads DecimalPlaces; a Long gets 0 whatever its decimals say.
    return member.GetDataType() == enDataType_Double ? member.GetDecimalPlaces() : 0;
}

int ReportedDataType(const CXmlMemberInfo& member, CellKind kind)
{
    switch (kind) {
    case CellKind::Num:
        // The precision alone decides the reported type. A Double with 2 decimals reports Double,
        // but a Double with 0 decimals reports Long, as a Long in decimal display does.
        return NumCellPrecision(member) > 0 ? enDataType_Double : enDataType_Long;
    case CellKind::Hex:
    case CellKind::Smart:
        return enDataType_Long;
    case CellKind::Text:
        return enDataType_String;
    case CellKind::CheckBox:
        return enDataType_Boolean;
    default:
        // ComboBox, Caption, Hidden and None all give 0.
        return 0;
    }
}

CellKind ClassifyOptionCell(const CXmlMemberInfo& member)
{
    const CellKind kind = ClassifyCell(member);
    // Only Text turns into Caption; a read-only member of any other kind keeps its kind.
    return kind == CellKind::Text && member.GetReadOnly() ? CellKind::Caption : kind;
}

const CellKindNames& NamesOf(CellKind kind)
{
    // The name sets are function-local statics, so the returned reference stays valid for the rest
    // of the run.
    static const CellKindNames none{L"", L"", L""};
    static const CellKindNames comboBox{L"zqComboBoxCell", L"ComboBox", L"comboCell"};
    static const CellKindNames caption{L"zqBaseCell", L"Caption", L"cell"};
    static const CellKindNames text{L"zqGenericTextCell", L"TextBox", L"textCell"};
    static const CellKindNames num{L"zqNumericTextCell", L"NumTextBox", L"numCell"};
    static const CellKindNames hex{L"zqHexadecimalTextCell", L"HexTextBox", L"hexCell"};
    static const CellKindNames smart{L"zqSmartNumericTextCell", L"SmartNumTextBox", L"smartCell"};
    static const CellKindNames checkBox{L"zqCheckBoxCell", L"CheckBox", L"chkCell"};
    switch (kind) {
    case CellKind::ComboBox:
        return comboBox;
    case CellKind::Caption:
        return caption;
    case CellKind::Text:
        return text;
    case CellKind::Num:
        return num;
    case CellKind::Hex:
        return hex;
    case CellKind::Smart:
        return smart;
    case CellKind::CheckBox:
        return checkBox;
    default:
        return none;
    }
}

bool HasCell(CellKind kind)
{
    return kind != CellKind::Hidden && kind != CellKind::None;
}

bool IsStoredBack(const CXmlMemberInfo& member, CellKind kind)
{
    // A caption only shows its text, and Hidden and None have no cell, so none of these is written
    // back.
    if (!HasCell(kind) || kind == CellKind::Caption)
        return false;
    return !(kind == CellKind::ComboBox && member.GetReadOnly());
}

GridLayout ResolveGridColumns(const CXmlClassInfo& gridClass)
{
    const CXmlGuiGridInfo& grid = *gridClass.GetGuiGridInfo();
    GridLayout layout;
    layout.rowNumbers = grid.GetColumnCountEnabled();
    const std::vector<zqString>& ids = *grid.GetColumnList();
    // The count takes every Id, even one naming no member or a hidden member. For example, Ids {A,
    // B, C} with row numbers on and B hidden give columnCount 4, A in column 1, B at -1 and C in
    // column 2.
    layout.columnCount = static_cast<int>(ids.size()) + (layout.rowNumbers ? 1 : 0);
    int next = layout.rowNumbers ? 1 : 0;
    for (const zqString& id : ids) {
        const CXmlMemberInfo* member = FindShownMember(gridClass, id);
        // An Id naming no direct member adds no entry.
        if (!member)
            continue;
        GridColumn column{member, ClassifyCell(*member), -1};
        // A hidden member is still recorded, with column -1, so later sections see it but give it
        // no column.
        if (column.kind != CellKind::Hidden)
            column.column = next++;
        layout.columns.push_back(column);
    }
    return layout;
}

std::vector<OptionCategory> ResolveOptionCategories(const CXmlClassInfo& owner)
{
    const CXmlGuiCategoryInfoList& list = *owner.GetGuiCategoryList();
    std::vector<OptionCategory> categories;
    for (int c = 0; c < list.GetCategoryCount(); ++c) {
        OptionCategory category{list.GetCategory(c), {}};
        for (int f = 0; f < category.category->GetFieldCount(); ++f) {
            const CXmlGuiCategoryField* field = category.category->GetField(f);
            // A category whose fields name no members is still kept, with an empty field list.
            if (const CXmlMemberInfo* member = FindShownMember(owner, field->GetMemberId()))
                category.fields.push_back({field, member, ClassifyOptionCell(*member)});
        }
        categories.push_back(std::move(category));
    }
    return categories;
}
