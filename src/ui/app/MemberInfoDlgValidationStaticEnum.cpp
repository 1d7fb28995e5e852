/*
 * The Static Enumerative sub-page: a table with one row per enumeration item (number, name, enum
 * value, associated value, description) plus Remove, Append and Insert buttons. Fill builds the
 * rows from the member's items and records, per row, the stored item and the text each cell
 * showed. StoreElement rewrites the whole item list only when rows were added, removed or retyped,
 * or a cell's text differs from that record; a cell still showing its recorded text gives back the
 * stored value unchanged. The associated-value cell follows the data type: numeric for Long and
 * Double, text for String. RefreshElement replaces it on a type change, and FollowDecimalPlaces
 * reformats Double values.
 */
#include "ui/app/MemberInfoDlgValidationStaticEnum.h"

#include "model/XmlMemberInfo.h"
#include "ui/app/MemberPageSupport.h"
#include "ui/controls/Cells.h"
#include "ui/controls/NumericEdit.h"
#include "ui/controls/StringConvert.h"
#include "ui/controls/Table.h"
#include "ui/controls/Theme.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwctype>
#include <string>

namespace {

// Columns: the fixed row number, then name, enum value, associated value and description.
constexpr int ColumnCount = 5;
const QColor NumberColor(80, 80, 150);

zqFontInfo CellFont()
{
    zqFontInfo font;
    font.SetFaceName(QStringLiteral("tahoma"));
    font.SetSize(11);
    font.SetBold(false);
    return font;
}

// Truncated toward zero; beyond the target's 32-bit long it saturates.
long TruncateToLong(double value)
{
    if (std::isnan(value))
        return 0;
    // For example, 3.9 gives 3, -3.9 gives -3, and 5e9 gives 2147483647; NaN gives 0.
    const double limited = std::clamp(std::trunc(value), double(INT32_MIN), double(INT32_MAX));
    return static_cast<long>(limited);
}

// The number an associated value stands for in the generated code: decimal,
// or hexadecimal ("0x10") as C reads it, either with a sign. A Long's
// hexadecimal value is the 32-bit pattern it names ("0xFFFFFFFF" is -1).
double StoredNumber(const zqString& text, int dataType)
{
    const std::wstring& s = text.str();
    size_t i = 0;
    // The sign is read once and skipped, so "-0x10" and "+0x10" reach the hexadecimal branch.
    const bool negative = !s.empty() && s[0] == L'-';
    if (!s.empty() && (s[0] == L'-' || s[0] == L'+'))
        ++i;
    if (i + 1 < s.size() && s[i] == L'0' && (s[i + 1] == L'x' || s[i + 1] == L'X')) {
        std::uint64_t bits = 0;
        // Digits are read up to the first non-hex character; "0x" alone gives 0.
        for (i += 2; i < s.size() && std::iswxdigit(s[i]); ++i) {
            const int digit = std::iswdigit(s[i]) ? s[i] - L'0' : std::towlower(s[i]) - L'a' + 10;
            // The value saturates at 32 bits, so "0x1FFFFFFFF" reads as 0xFFFFFFFF.
            bits = std::min<std::uint64_t>(bits * 16 + digit, UINT32_MAX);
        }
        if (dataType == enDataType_Long) {
            // A Long negates the pattern, then reads it as signed: "-0x1" becomes pattern
            // 0xFFFFFFFF, which gives -1, the same result as "0xFFFFFFFF".
            const auto pattern = static_cast<std::uint32_t>(negative ? 0u - bits : bits);
            return static_cast<double>(static_cast<std::int32_t>(pattern));
        }
        // A Double applies the sign to the magnitude: "-0x10" gives -16.
        return negative ? -static_cast<double>(bits) : static_cast<double>(bits);
    }
    return dataType == enDataType_Long ? static_cast<double>(text.ToLong()) : text.ToDouble();
}

// The text a cell shows, an open edit taken first (a numeric cell's text is
// the one from before the edit until its value is read).
QString ShownText(zqTableRow* row, int column)
{
    // A missing cell reads as empty text.
    zqBaseCell* cell = row->GetCell(column);
    if (!cell)
        return QString();
    if (auto* numeric = dynamic_cast<zqNumericTextCell*>(cell))
        numeric->GetValue();
    return cell->GetText();
}

}  // namespace

CMemberInfoDlg_ValidationStaticEnum::CMemberInfoDlg_ValidationStaticEnum(QWidget* parent)
    : CPropertyEditorDlg(IDD, parent)
{
    SetUpPage(this, QStringLiteral("Tahoma"), QSize(307, 191));
    AddPageLabel(this, 0, QStringLiteral("Enumerative prefix:"), {7, 7, 71, 10});
    // This label shows "en", the member's name and "_" once Fill has run with a member.
    prefix_ = AddPageLabel(this, 1105, QStringLiteral("Static"), {85, 7, 208, 10});
    remove_ = new QPushButton(QStringLiteral("Remove"), this);
    PlaceControl(remove_, 1095, {142, 171, 50, 13});
    append_ = new QPushButton(QStringLiteral("Append"), this);
    PlaceControl(append_, 1108, {197, 171, 50, 13});
    insert_ = new QPushButton(QStringLiteral("Insert"), this);
    PlaceControl(insert_, 1106, {250, 171, 50, 13});
    // Auto-default is off so that Enter pressed on the page does not click one of these buttons.
    for (QPushButton* button : {remove_, append_, insert_})
        button->setAutoDefault(false);
    connect(remove_, &QPushButton::clicked, this, &CMemberInfoDlg_ValidationStaticEnum::OnRemove);
    connect(append_, &QPushButton::clicked, this, &CMemberInfoDlg_ValidationStaticEnum::OnAppend);
    connect(insert_, &QPushButton::clicked, this, &CMemberInfoDlg_ValidationStaticEnum::OnInsert);

    table_ = new zqTable;
    table_->setObjectName(QStringLiteral("zqTable"));
    table_->Create(CRect(), this, 0, static_cast<unsigned>(-1));
    // Layout returns early until the table exists.
    tableCreated_ = true;
    // One fixed column for the row number and one fixed header row, so item rows start at index 1.
    table_->SetFixedColumnsNumber(1);
    table_->SetFixedRowsNumber(1);
    table_->SetColumnsNumber(ColumnCount, 80);
    table_->SetBackColor(THEME_BACK_COLOR);
    zqTableRow* header = table_->AppendRow(ColumnCount, false);
    // The number column is narrow; each other column is 200 wide.
    table_->SetColumnWidth(COL_NUMBER, 30);
    for (int column = COL_NAME; column < ColumnCount; ++column)
        table_->SetColumnWidth(column, 200);
    const char* captions[ColumnCount] = {"", "Name", "Enum value", "Associated value", "Description"};
    for (int column = 0; column < ColumnCount; ++column) {
        zqBaseCell* cell = header->CreateCell(column, enZqTableCellType_Gradient);
        cell->SetForeColor(NumberColor);
        cell->SetText(QString::fromLatin1(captions[column]), false);
        cell->SetFont(QStringLiteral("tahoma"), 11, true);
    }
    Layout();
}

CMemberInfoDlg_ValidationStaticEnum::~CMemberInfoDlg_ValidationStaticEnum() = default;

// 0 with no member; CreateValueCell then makes a cell of no type.
int CMemberInfoDlg_ValidationStaticEnum::DataTypeOfMember() const
{
    return member_ ? member_->GetDataType() : 0;
}

// Without a member, dataType_ and decimalPlaces_ keep their previous values, and Fill leaves the
// table empty.
void CMemberInfoDlg_ValidationStaticEnum::LoadElement(CXmlBaseElement* element)
{
    member_ = dynamic_cast<CXmlMemberInfo*>(element);
    if (member_) {
        dataType_ = member_->GetDataType();
        decimalPlaces_ = member_->GetDecimalPlaces();
    }
    Fill();
}

// Compares texts, not numbers: "1.50" against a recorded "1.5" counts as changed. A row with no
// record, added since the last fill or store, is never "stored".
bool CMemberInfoDlg_ValidationStaticEnum::ShowsStored(zqTableRow* row, int column) const
{
    const auto found = storedItems_.find(row);
    return found != storedItems_.end() && ShownText(row, column) == found->second.shown[column];
}

// rowsChanged_ covers added, removed and retyped rows; every other change shows up as a cell whose
// text differs from its record.
bool CMemberInfoDlg_ValidationStaticEnum::IsTableChanged() const
{
    if (rowsChanged_)
        return true;
    for (int index = table_->GetFixedRowsNumber(); index < table_->GetRowCount(); ++index) {
        zqTableRow* row = table_->GetRow(index);
        for (int column = COL_NAME; row && column < ColumnCount; ++column) {
            if (!ShowsStored(row, column))
                return true;
        }
    }
    return false;
}

void CMemberInfoDlg_ValidationStaticEnum::StoreElement()
{
    // Viewing changes nothing: the enumeration stays exactly as stored.
    if (!member_ || !IsTableChanged())
        return;
    CXmlMemberValidation_StaticEnum* items = member_->GetMemberValidation()->GetStaticEnum();
    // The list is rebuilt in table order, so the items' order follows the rows.
    items->Clear();
    const int type = member_->GetDataType();
    // Negative places are formatted as 0.
    const int decimals = std::max(member_->GetDecimalPlaces(), 0);
    std::map<const zqTableRow*, StoredItem> written;
    for (int index = table_->GetFixedRowsNumber(); index < table_->GetRowCount(); ++index) {
        zqTableRow* row = table_->GetRow(index);
        if (!row)
            break;
        // A missing cell reads as empty text; a non-numeric or missing cell in the number lookup
        // reads as 0.
        const auto text = [row](int column) {
            zqBaseCell* cell = row->GetCell(column);
            return cell ? cell->GetText() : QString();
        };
        const auto number = [row](int column) {
            auto* cell = dynamic_cast<zqNumericTextCell*>(row->GetCell(column));
            return cell ? cell->GetValue() : 0.0;
        };
        // A cell still showing what the fill gave it gives back the stored text.
        const auto found = storedItems_.find(row);
        const StoredItem* stored = found == storedItems_.end() ? nullptr : &found->second;
        const auto kept = [&](int column) { return ShowsStored(row, column); };

        StoredItem item;
        item.name = kept(COL_NAME) ? stored->name : ToZqString(text(COL_NAME));
        const bool keptEnumValue = kept(COL_ENUM_VALUE);
        // An edited enum value is truncated and saturated; for example, 2.7 stores 2.
        item.enumValue = keptEnumValue ? stored->enumValue : TruncateToLong(number(COL_ENUM_VALUE));
        // A value recorded under the old data type (valueApplies cleared by Retype) is never
        // written back. A type other than Long, Double or String leaves item.value as constructed.
        const bool keptValue = kept(COL_VALUE) && stored->valueApplies;
        if (keptValue)
            item.value = stored->value;
        else if (type == enDataType_Long)
            item.value = ToZqString(FormatDecimal(number(COL_VALUE), 0));
        else if (type == enDataType_Double)
            item.value = ToZqString(FormatDecimal(number(COL_VALUE), decimals));
        else if (type == enDataType_String)
            item.value = ToZqString(text(COL_VALUE));
        item.description = kept(COL_DESCRIPTION) ? stored->description : ToZqString(text(COL_DESCRIPTION));
        items->SetItem(item.name, item.enumValue, item.value, item.description);
        // A number the store wrote is shown as the file holds it (a number
        // typed in other places, a blank cell's 0) and is the item's from
        // now on.
        auto* enumValue = dynamic_cast<zqNumericTextCell*>(row->GetCell(COL_ENUM_VALUE));
        if (enumValue && (!keptEnumValue || enumValue->IsTyped()))
            enumValue->SetValue(static_cast<double>(item.enumValue), false);
        auto* value = dynamic_cast<zqNumericTextCell*>(row->GetCell(COL_VALUE));
        if (value && (!keptValue || value->IsTyped()))
            FillValueCell(value, type, item.value);
        // Shown texts are recorded after the cells were rewritten, so the next comparison matches
        // what is shown now.
        for (int column = COL_NAME; column < ColumnCount; ++column)
            item.shown[column] = ShownText(row, column);
        written[row] = item;
    }
    // From now on the table compares with what the member holds, so that a
    // value typed back after this store is a change like any other.
    storedItems_ = std::move(written);
    rowsChanged_ = false;
    table_->viewport()->update();
}

void CMemberInfoDlg_ValidationStaticEnum::RefreshElement()
{
    // Acts only on a change of data type. Retype reads the member's type itself; dataType_ is
    // updated afterwards for FollowDecimalPlaces.
    if (!member_ || member_->GetDataType() == dataType_)
        return;
    // A new type comes with the places stored beside it.
    decimalPlaces_ = member_->GetDecimalPlaces();
    Retype();
    dataType_ = member_->GetDataType();
}

void CMemberInfoDlg_ValidationStaticEnum::FollowDecimalPlaces(int places)
{
    // The places are kept even without a member or for a non-Double type, so value cells created
    // later use them.
    decimalPlaces_ = places;
    if (!member_ || dataType_ != enDataType_Double)
        return;
    for (int index = table_->GetFixedRowsNumber(); index < table_->GetRowCount(); ++index) {
        zqTableRow* row = table_->GetRow(index);
        auto* cell = dynamic_cast<zqNumericTextCell*>(row->GetCell(COL_VALUE));
        if (!cell)
            continue;
        // What is being typed is taken in the places it was typed with.
        cell->GetValue();
        // A number typed or made here is shown in the places chosen, and
        // keeps its value; an item's value as stored keeps its form.
        const auto found = storedItems_.find(row);
        // An untyped value still as stored only changes precision, so text like "0x10" keeps its
        // form. Typed or new values are redrawn in the new places with their number kept.
        const bool asStored = found != storedItems_.end() && found->second.valueApplies && !cell->IsTyped();
        if (asStored)
            cell->SetPrecision(places);
        else
            cell->ShowWithPrecision(places, false);
    }
    table_->viewport()->update();
}

// Long and Double get a numeric cell and String a text cell. On replace, another type leaves the
// row's current cell in place; on create, it gets a cell of no type.
void CMemberInfoDlg_ValidationStaticEnum::CreateValueCell(zqTableRow* row, bool replace)
{
    const int type = DataTypeOfMember();
    int cellType = enZqTableCellType_None;
    if (type == enDataType_Long || type == enDataType_Double)
        cellType = enZqTableCellType_NumTextBox;
    else if (type == enDataType_String)
        cellType = enZqTableCellType_TextBox;
    else if (replace)
        return;
    zqBaseCell* cell = replace ? row->ReplaceCell(COL_VALUE, cellType) : row->CreateCell(COL_VALUE, cellType);
    if (!cell)
        return;
    cell->SetFontInfo(CellFont());
    if (auto* numeric = dynamic_cast<zqNumericTextCell*>(cell)) {
        numeric->SetPrecision(type == enDataType_Double ? decimalPlaces_ : 0);
        const ValueLimits limits = ValueLimitsOf(type);
        numeric->SetValueLimits(limits.lowest, limits.highest);
        // A new Double cell starts at 0 in the chosen places; a Long cell starts blank.
        if (type == enDataType_Double)
            numeric->SetValue(0, false);
    }
}

void CMemberInfoDlg_ValidationStaticEnum::NewRow(int index, bool redraw)
{
    const zqFontInfo font = CellFont();
    // The index counts the header row, so 1 is the first item row.
    zqTableRow* row = table_->InsertRow(index, ColumnCount, redraw);
    zqBaseCell* number = row->CreateCell(COL_NUMBER, enZqTableCellType_Gradient);
    number->SetForeColor(NumberColor);
    number->SetFont(QStringLiteral("tahoma"), 11, true);
    row->CreateCell(COL_NAME, enZqTableCellType_TextBox)->SetFontInfo(font);
    auto* enumValue = static_cast<zqNumericTextCell*>(row->CreateCell(COL_ENUM_VALUE, enZqTableCellType_NumTextBox));
    enumValue->SetPrecision(0);
    // Enumeration values are the target's 32-bit longs.
    const ValueLimits whole = ValueLimitsOf(enDataType_Long);
    enumValue->SetValueLimits(whole.lowest, whole.highest);
    enumValue->SetFontInfo(font);
    CreateValueCell(row, false);
    row->CreateCell(COL_DESCRIPTION, enZqTableCellType_TextBox)->SetFontInfo(font);
    // An inserted row shifts the rows below it, so every row is renumbered.
    Renumber();
    // Fill passes false and updates the scroll bars once at the end instead.
    if (redraw)
        table_->UpdateScrollBars(true);
}

void CMemberInfoDlg_ValidationStaticEnum::Renumber()
{
    const int fixed = table_->GetFixedRowsNumber();
    // Numbers are 1-based: table row 1 shows "1".
    for (int index = fixed; index < table_->GetRowCount(); ++index)
        if (zqBaseCell* cell = table_->GetRow(index)->GetCell(COL_NUMBER))
            cell->SetText(QString::number(index - fixed + 1), false);
}

void CMemberInfoDlg_ValidationStaticEnum::FillValueCell(zqBaseCell* cell, int type, const zqString& stored)
{
    if (type == enDataType_String) {
        if (cell)
            cell->SetText(ToQString(stored), false);
        return;
    }
    auto* numeric = dynamic_cast<zqNumericTextCell*>(cell);
    if (!numeric)
        return;
    // The value is parsed with StoredNumber, so the cell holds 16 for "0x10".
    numeric->SetPrecision(type == enDataType_Double ? decimalPlaces_ : 0);
    numeric->SetValue(StoredNumber(stored, type), false);
    // "0x10", "+7" or "1.25E-2" are shown as they are stored, not as the
    // number formatted anew.
    if (numeric->GetText() != ToQString(stored))
        numeric->SetText(ToQString(stored));
}

void CMemberInfoDlg_ValidationStaticEnum::Fill()
{
    // Removes the item rows and keeps the header.
    table_->DeleteNonFixedRows();
    storedItems_.clear();
    rowsChanged_ = false;
    if (member_) {
        const int type = member_->GetDataType();
        const auto* items = member_->GetMemberValidation()->GetStaticEnum()->GetItems();
        int index = 0;
        for (const CXmlMemberValidation_StaticEnumItem* item : *items) {
            // index + 1 skips the header row.
            NewRow(index + 1, false);
            zqTableRow* row = table_->GetRow(index + 1);
            row->GetCell(COL_NAME)->SetText(ToQString(item->GetItemName()), false);
            static_cast<zqNumericTextCell*>(row->GetCell(COL_ENUM_VALUE))
                ->SetValue(static_cast<double>(item->GetItemEnumValue()), false);
            FillValueCell(row->GetCell(COL_VALUE), type, item->GetItemValue());
            row->GetCell(COL_DESCRIPTION)->SetText(ToQString(item->GetItemDescription()), false);
            StoredItem& stored = storedItems_[row];
            stored.name = item->GetItemName();
            stored.enumValue = item->GetItemEnumValue();
            stored.value = item->GetItemValue();
            stored.description = item->GetItemDescription();
            for (int column = COL_NAME; column < ColumnCount; ++column)
                stored.shown[column] = ShownText(row, column);
            ++index;
        }
    }
    table_->UpdateScrollBars(true);
    // With no member the prefix keeps its previous text.
    if (member_)
        prefix_->setText(QStringLiteral("en") + ToQString(member_->GetName()) + QStringLiteral("_"));
}

void CMemberInfoDlg_ValidationStaticEnum::Retype()
{
    // The stored associated values were of the old type.
    for (auto& [row, stored] : storedItems_)
        stored.valueApplies = false;
    // Forces the next store to rewrite every item under the new type.
    rowsChanged_ = true;
    for (int index = table_->GetFixedRowsNumber(); index < table_->GetRowCount(); ++index)
        CreateValueCell(table_->GetRow(index), true);
    table_->UpdateScrollBars(true);
}

void CMemberInfoDlg_ValidationStaticEnum::OnInsert()
{
    zqTableRow* row = nullptr;
    zqBaseCell* cell = nullptr;
    // The row count is the default, so the row is appended if GetSelectedItem leaves the index
    // unchanged. Otherwise the new row takes the selected row's index.
    int rowIndex = table_->GetRowCount();
    int columnIndex = 0;
    table_->GetSelectedItem(&row, &cell, rowIndex, columnIndex);
    NewRow(rowIndex, true);
    rowsChanged_ = true;
}

void CMemberInfoDlg_ValidationStaticEnum::OnAppend()
{
    NewRow(table_->GetRowCount(), true);
    rowsChanged_ = true;
}

void CMemberInfoDlg_ValidationStaticEnum::OnRemove()
{
    zqTableRow* row = nullptr;
    zqBaseCell* cell = nullptr;
    int rowIndex = 0;
    int columnIndex = 0;
    if (table_->GetSelectedItem(&row, &cell, rowIndex, columnIndex)) {
        // The record is erased before the row is deleted, while GetRow can still find it, so no
        // key is left for a deleted row.
        storedItems_.erase(table_->GetRow(rowIndex));
        table_->DeleteRow(rowIndex, false);
        rowsChanged_ = true;
    }
    // Renumbering runs even when nothing was selected.
    Renumber();
    table_->UpdateScrollBars(true);
}

void CMemberInfoDlg_ValidationStaticEnum::resizeEvent(QResizeEvent* e)
{
    CPropertyEditorDlg::resizeEvent(e);
    Layout();
}

void CMemberInfoDlg_ValidationStaticEnum::Layout()
{
    if (!tableCreated_)
        return;
    const QSize buttonSize = insert_->size();
    // The buttons are right-aligned at the bottom right: Insert first, then Append and Remove,
    // each one button width plus 5 to the left. For example, width 300 and 50-wide buttons place
    // Insert at x 245, Append at 190 and Remove at 135.
    QRect place(QPoint(width() - 5 - buttonSize.width(), height() - 5 - buttonSize.height()), buttonSize);
    insert_->setGeometry(place);
    const int shift = buttonSize.width() + 5;
    place.translate(-shift, 0);
    append_->move(place.topLeft());
    place.translate(-shift, 0);
    remove_->move(place.topLeft());
    // QRect::bottom() is one less than top + height, hence the +1. The table sits 5 below the
    // prefix label and ends 5 above the buttons.
    const int top = prefix_->geometry().bottom() + 1 + 5;
    table_->setGeometry(5, top, width() - 10, insert_->y() - 5 - top);
    table_->show();
    update();
}
