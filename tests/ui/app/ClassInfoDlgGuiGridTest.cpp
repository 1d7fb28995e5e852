/*
 * Drives the grid page of the class GUI settings through its buttons, check boxes and the column
 * selector dialog, then reads the results from the page's preview table and from the item's grid
 * info. Row 0 of the preview holds the column captions and the rows below it are sample rows.
 * Columns are seeded by rewriting the model's column list and then calling LoadElement, because
 * the page works on its own copy. The tests check that edits stay in that working copy until
 * StoreElement writes them back.
 */
#include "ClassGuiTestSupport.h"
#include "ui/app/ClassInfoDlgGuiGrid.h"
#include "ui/controls/GridCellNumeric.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTableWidget>

#include <memory>

namespace {

using classgui::Click;
using classgui::Ctl;
using classgui::WhenModal;

// Control ids, used with Ctl to look a control up and with Click to press it.
enum {
    IDC_ADD_COLUMN = 1044,
    IDC_REMOVE_COLUMN = 1073,
    IDC_MOVE_LEFT = 1043,
    IDC_MOVE_RIGHT = 1045,
    IDC_NUMBER_COLUMN = 1072,
    IDC_BUTTON_BAR = 1074,
    IDC_ZERO_ALIGNED = 1098,
    IDC_FROM_ONE = 1099,
};

class GridPageTest : public classgui::ClassGuiTest {
protected:
    // The fixture waits until the window is exposed, so that clicks and geometry act on a mapped
    // window; the preview table pointer is fetched once per test.
    void SetUp() override
    {
        ClassGuiTest::SetUp();
        page = std::make_unique<CClassInfoDlg_Gui_Grid>();
        page->resize(600, 360);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        grid = page->GetPreview();
    }
    void TearDown() override
    {
        // The page is destroyed before the base TearDown runs, while everything the base set up
        // still exists.
        page.reset();
        ClassGuiTest::TearDown();
    }

    // Writes straight into the model's list of member ids, replacing its contents; the page only
    // sees the change at the next LoadElement.
    void SetColumns(std::initializer_list<CXmlMemberInfo*> members)
    {
        std::vector<zqString>* columns = item->GetGuiGridInfo()->GetColumnList();
        columns->clear();
        for (CXmlMemberInfo* member : members)
            columns->push_back(member->GetId());
    }
    // Returns the texts of one preview row, left to right; a cell with no item reads "?", so a
    // missing cell shows up in the failure message instead of crashing.
    QStringList Row(int row) const
    {
        QStringList texts;
        for (int column = 0; column < grid->columnCount(); ++column)
            texts << (grid->item(row, column) ? grid->item(row, column)->text() : QStringLiteral("?"));
        return texts;
    }
    // Reads column 0 of every sample row and skips header row 0: with 11 rows this gives ten
    // numbers.
    QStringList NumberColumn() const
    {
        QStringList numbers;
        for (int row = 1; row < grid->rowCount(); ++row)
            numbers << grid->item(row, 0)->text();
        return numbers;
    }
    // Makes a cell in sample row 2 current, and the move and remove buttons take its column as the
    // chosen one.
    void SelectColumn(int column) { grid->setCurrentCell(2, column); }
    int SelectedColumn() const
    {
        const auto ranges = grid->selectedRanges();
        // Returns -1 when nothing is selected; otherwise it returns the right edge of the first
        // selection range, which for one selected cell is that cell's column.
        return ranges.isEmpty() ? -1 : ranges.front().rightColumn();
    }
    bool RadiosEnabled() const
    {
        // True only when both counting radios are enabled, so a single enabled radio still fails
        // the check.
        return Ctl<QRadioButton>(page.get(), IDC_ZERO_ALIGNED)->isEnabled() &&
               Ctl<QRadioButton>(page.get(), IDC_FROM_ONE)->isEnabled();
    }

    std::unique_ptr<CClassInfoDlg_Gui_Grid> page;
    QTableWidget* grid = nullptr;
};

TEST_F(GridPageTest, WithoutColumnsOnlyTheHeaderRowIsShown)
{
    page->LoadElement(item);
    // Header row 0 is present even when there are no columns.
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->columnCount(), 0);
    EXPECT_FALSE(RadiosEnabled());
}

TEST_F(GridPageTest, NumberColumnCountsFromOneOrZero)
{
    page->LoadElement(item);
    Click(page.get(), IDC_NUMBER_COLUMN);
    EXPECT_TRUE(RadiosEnabled());
    ASSERT_EQ(grid->columnCount(), 1);
    // One header row plus ten sample rows.
    ASSERT_EQ(grid->rowCount(), 11);
    EXPECT_EQ(grid->item(0, 0)->text(), QString());
    EXPECT_EQ(NumberColumn(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    Click(page.get(), IDC_ZERO_ALIGNED);
    // Zero-aligned numbering shifts every number down by one, so 1..10 becomes 0..9.
    EXPECT_EQ(NumberColumn(), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_FALSE(Ctl<QRadioButton>(page.get(), IDC_FROM_ONE)->isChecked());
    // Turning the number column off also removes the sample rows, because no column is left.
    Click(page.get(), IDC_NUMBER_COLUMN);
    EXPECT_FALSE(RadiosEnabled());
    EXPECT_EQ(grid->rowCount(), 1);

    // Nothing reaches the model before the page stores.
    EXPECT_FALSE(item->GetGuiGridInfo()->GetZeroAlignedCount());
    // Re-enabling the number column keeps the zero-aligned choice made above, and the store then
    // writes that choice out together with both boxes.
    Click(page.get(), IDC_NUMBER_COLUMN);
    Click(page.get(), IDC_BUTTON_BAR);
    EXPECT_FALSE(item->GetGuiGridInfo()->GetColumnCountEnabled());
    page->StoreElement();
    EXPECT_TRUE(item->GetGuiGridInfo()->GetZeroAlignedCount());
    EXPECT_TRUE(item->GetGuiGridInfo()->GetColumnCountEnabled());
    EXPECT_TRUE(item->GetGuiGridInfo()->GetButtonBarEnabled());
}

TEST_F(GridPageTest, PreviewShowsCaptionsNamesAndTheCellOfEachType)
{
    // Row 0 shows each member's caption and row 10 shows its name; with zero-aligned counting on,
    // the number cell of row 10 reads 9.
    SetColumns({count, ratio, label, enabled});
    item->GetGuiGridInfo()->SetColumnCountEnabled(true);
    item->GetGuiGridInfo()->SetZeroAlignedCount(true);
    page->LoadElement(item);
    EXPECT_TRUE(Ctl<QRadioButton>(page.get(), IDC_ZERO_ALIGNED)->isChecked());
    ASSERT_EQ(grid->rowCount(), 11);
    EXPECT_EQ(Row(0), (QStringList{"", "Number of parts", "Ratio", "Label text", "Enabled"}));
    EXPECT_EQ(Row(10), (QStringList{"9", "Count", "Ratio", "Label", "Enabled"}));

    // Cell (1,1) is the first sample cell of the Count column: a numeric cell of width 1 with no
    // decimals, against width 8 with 3 decimals for Ratio.
    auto* longCell = dynamic_cast<CGridCellNumeric*>(grid->item(1, 1));
    ASSERT_NE(longCell, nullptr);
    EXPECT_EQ(longCell->GetWidth(), 1);
    EXPECT_EQ(longCell->GetDecimals(), 0);
    auto* doubleCell = dynamic_cast<CGridCellNumeric*>(grid->item(1, 2));
    ASSERT_NE(doubleCell, nullptr);
    EXPECT_EQ(doubleCell->GetWidth(), 8);
    EXPECT_EQ(doubleCell->GetDecimals(), 3);
    EXPECT_EQ(doubleCell->GetDecimalSeparator(), QLatin1Char('.'));
    EXPECT_EQ(doubleCell->GetGroupSeparator(), QLatin1Char(','));
    // The Label column gets a plain cell: it is not numeric and, unlike the Enabled column, it has
    // no check state.
    EXPECT_EQ(dynamic_cast<CGridCellNumeric*>(grid->item(1, 3)), nullptr);
    EXPECT_TRUE(grid->item(1, 4)->data(Qt::CheckStateRole).isValid());
    EXPECT_FALSE(grid->item(1, 3)->data(Qt::CheckStateRole).isValid());
    uitest::Grab(*page, QStringLiteral("grid-columns-page"));
}

TEST_F(GridPageTest, SelectorOffersUnusedPlainMembersOnly)
{
    SetColumns({ratio});
    page->LoadElement(item);
    QStringList offered;
    // The handler runs while the selector is modal: it records every offered entry, checks that
    // the first entry is preselected, picks Label and presses button 1, which is OK according to
    // the comments further down.
    auto ran = WhenModal<CGridColumnSelectorDlg>([&](CGridColumnSelectorDlg& selector) {
        for (int i = 0; i < selector.GetMemberList()->count(); ++i)
            offered << selector.GetMemberList()->itemText(i);
        EXPECT_EQ(selector.GetMemberList()->currentIndex(), 0);
        selector.GetMemberList()->setCurrentIndex(selector.GetMemberList()->findText(QStringLiteral("Label")));
        Click(&selector, 1);
    });
    // The handler is registered before this click because the selector opens inside it.
    Click(page.get(), IDC_ADD_COLUMN);
    EXPECT_TRUE(*ran);
    // Ratio is already a column, so it is not offered.
    EXPECT_EQ(offered, (QStringList{"Count", "Enabled", "Hidden", "Label"}));
    // Label appears in the preview at once, while the model still holds one column: the addition
    // lives only in the working columns.
    EXPECT_EQ(Row(0), (QStringList{"Ratio", "Label text"}));
    EXPECT_EQ(item->GetGuiGridInfo()->GetColumnList()->size(), 1u);

    // Cancel adds nothing.
    WhenModal<CGridColumnSelectorDlg>([](CGridColumnSelectorDlg& selector) { Click(&selector, 2); });
    Click(page.get(), IDC_ADD_COLUMN);
    // There are still two working columns: Ratio and the Label added above.
    EXPECT_EQ(page->GetWorkingColumns().size(), 2u);

    // With every member used the list is empty and OK keeps the dialog open.
    SetColumns({count, ratio, label, enabled, uncaptioned});
    page->LoadElement(item);
    bool stayedOpen = false;
    WhenModal<CGridColumnSelectorDlg>([&](CGridColumnSelectorDlg& selector) {
        EXPECT_EQ(selector.GetMemberList()->count(), 0);
        Click(&selector, 1);
        // This is read right after the click, so it shows whether OK closed the dialog.
        stayedOpen = selector.isVisible();
    });
    Click(page.get(), IDC_ADD_COLUMN);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(page->GetWorkingColumns().size(), 5u);
}

TEST_F(GridPageTest, MovesKeepTheColumnSelectedAndStopAtTheEnds)
{
    SetColumns({count, ratio, label});
    item->GetGuiGridInfo()->SetColumnCountEnabled(true);
    page->LoadElement(item);
    // Header texts with the number column first; every move below is compared against this.
    const QStringList start{"", "Number of parts", "Ratio", "Label text"};
    // The number column, the first data column leftwards and the last one
    // rightwards stay where they are.
    const std::pair<int, int> stays[] = {
        {0, IDC_MOVE_LEFT}, {0, IDC_MOVE_RIGHT}, {1, IDC_MOVE_LEFT}, {3, IDC_MOVE_RIGHT}};
    // Each listed case is a move off an end, and each must leave the header row unchanged.
    for (const auto& [column, button] : stays) {
        SelectColumn(column);
        Click(page.get(), button);
        EXPECT_EQ(Row(0), start) << column << " " << button;
    }

    // Count moves from column 1 to column 3 in two steps and back to column 2 in one, and the
    // selection follows it every time.
    SelectColumn(1);
    Click(page.get(), IDC_MOVE_RIGHT);
    EXPECT_EQ(SelectedColumn(), 2);
    Click(page.get(), IDC_MOVE_RIGHT);
    EXPECT_EQ(Row(0), (QStringList{"", "Ratio", "Label text", "Number of parts"}));
    EXPECT_EQ(SelectedColumn(), 3);
    Click(page.get(), IDC_MOVE_LEFT);
    EXPECT_EQ(Row(0), (QStringList{"", "Ratio", "Number of parts", "Label text"}));
    EXPECT_EQ(SelectedColumn(), 2);
    // The model order stays untouched until StoreElement, which writes only the data columns in
    // their new order.
    EXPECT_EQ(*item->GetGuiGridInfo()->GetColumnList(),
              (std::vector<zqString>{count->GetId(), ratio->GetId(), label->GetId()}));
    page->StoreElement();
    EXPECT_EQ(*item->GetGuiGridInfo()->GetColumnList(),
              (std::vector<zqString>{ratio->GetId(), count->GetId(), label->GetId()}));
}

TEST_F(GridPageTest, RemoveColumnTakesTheColumnOrTheNumbersAway)
{
    SetColumns({count, ratio});
    item->GetGuiGridInfo()->SetColumnCountEnabled(true);
    page->LoadElement(item);
    // Right after loading, Remove leaves all three columns (numbers, Count and Ratio) in place.
    Click(page.get(), IDC_REMOVE_COLUMN);
    EXPECT_EQ(grid->columnCount(), 3);

    SelectColumn(1);
    Click(page.get(), IDC_REMOVE_COLUMN);
    EXPECT_EQ(Row(0), (QStringList{"", "Ratio"}));
    // Removing column 0 takes the number column away by clearing its check box, and that also
    // disables the counting radios.
    SelectColumn(0);
    Click(page.get(), IDC_REMOVE_COLUMN);
    EXPECT_FALSE(Ctl<QCheckBox>(page.get(), IDC_NUMBER_COLUMN)->isChecked());
    EXPECT_FALSE(RadiosEnabled());
    EXPECT_EQ(Row(0), (QStringList{"Ratio"}));
}

TEST_F(GridPageTest, RefreshKeepsUnstoredColumnsAndDropsMembersThatWentAway)
{
    // Label is added through the selector without being stored and is then renamed in the model;
    // the refresh must keep the unstored column and show its new caption.
    SetColumns({count});
    page->LoadElement(item);
    WhenModal<CGridColumnSelectorDlg>([](CGridColumnSelectorDlg& selector) {
        selector.GetMemberList()->setCurrentIndex(selector.GetMemberList()->findText(QStringLiteral("Label")));
        Click(&selector, 1);
    });
    Click(page.get(), IDC_ADD_COLUMN);
    label->SetCaption(L"Renamed");
    page->RefreshElement();
    EXPECT_EQ(Row(0), (QStringList{"Number of parts", "Renamed"}));

    // A member deleted in the tree leaves the preview at once and the model
    // at the next store; the grid keeps no column for it.
    item->RemoveElementById(count->GetId());
    // Count is gone from the item, so the refresh drops its column and leaves only Label, whose
    // name shows in sample row 1.
    page->RefreshElement();
    EXPECT_EQ(grid->columnCount(), 1);
    EXPECT_EQ(Row(1), (QStringList{"Label"}));
    page->StoreElement();
    EXPECT_EQ(*item->GetGuiGridInfo()->GetColumnList(), (std::vector<zqString>{label->GetId()}));

    // The last column of a list with a lost member cannot be moved past the end.
    SetColumns({ratio});
    // An id that matches no member is appended after Ratio; the load keeps no column for it, so
    // the working list holds Ratio alone and nothing lies to its right to swap with.
    item->GetGuiGridInfo()->GetColumnList()->push_back(L"Gone");
    page->LoadElement(item);
    EXPECT_EQ(grid->columnCount(), 1);
    SelectColumn(0);
    Click(page.get(), IDC_MOVE_RIGHT);
    EXPECT_EQ(page->GetWorkingColumns(), (std::vector<zqString>{ratio->GetId()}));
}

}  // namespace
