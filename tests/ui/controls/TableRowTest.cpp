/*
 * Tests how zqTableRow holds and lays out its cells. A row has a fixed number of slots that
 * CreateCell fills in order, inserting and shifting later cells. Slots made from None or unknown
 * type codes stay empty but keep their column's width. SetRect places cells left to right with one
 * pixel between columns and skips scrolled-away columns after the fixed ones. HitTest, OnMessage
 * and the find methods work on those placed rectangles, and PlacedRow gives each test a laid-out
 * row to start from.
 */
#include "ui/controls/Cells.h"
#include "ui/controls/TableRow.h"

#include "CellTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A row of `count` slots at left 1 on a bare owner, as a table lays it out.
struct PlacedRow {
    uitest::Owner owner{600, 200};
    zqTableRow row;

    explicit PlacedRow(int count, std::vector<int> widths)
    {
        row.SetCellCount(count);
        row.SetColumnWidths(widths);
        row.SetOwner(&owner);
        row.SetRect(CRect(1, 1, 599, 22), false);
    }
};

TEST(zqTableRow, CreateCellFillsTheSlotsItAcceptsAndNoMore)
{
    PlacedRow placed(3, {80, 80, 80, 80});
    zqTableRow& row = placed.row;
    // CreateCell accepts only an index from 0 to the number of filled slots, so on an empty row
    // only 0 works. A refused call leaves the count at 0.
    EXPECT_EQ(row.CreateCell(1, enZqTableCellType_Caption), nullptr) << "beyond the slots";
    EXPECT_EQ(row.CreateCell(-1, enZqTableCellType_Caption), nullptr);
    EXPECT_EQ(row.GetSlotCount(), 0);

    zqBaseCell* first = row.CreateCell(0, enZqTableCellType_Caption);
    zqBaseCell* second = row.CreateCell(1, enZqTableCellType_TextBox);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // A check box inserted at column 1 moves the text cell to column 2.
    zqBaseCell* box = row.CreateCell(1, enZqTableCellType_CheckBox);
    EXPECT_NE(dynamic_cast<zqCheckBoxCell*>(box), nullptr);
    EXPECT_EQ(row.GetCell(1), box);
    EXPECT_EQ(row.GetCell(2), second);
    // With all three slots filled, no index is accepted, not even the end.
    EXPECT_EQ(row.CreateCell(3, enZqTableCellType_Caption), nullptr) << "the row is full";
    EXPECT_EQ(row.GetSlotCount(), 3);
    EXPECT_EQ(row.GetCell(3), nullptr);

    // Every cell starts in the row's font, whatever its own constructor chose.
    EXPECT_EQ(second->GetFontInfo().GetFaceName(), QStringLiteral("tahoma"));
    EXPECT_EQ(second->GetFontInfo().GetSize(), 10);
    EXPECT_EQ(second->GetOwner(), &placed.owner);
}

TEST(zqTableRow, NoneAndUnknownCodesMakeEmptySlots)
{
    PlacedRow placed(4, {80, 80, 80, 80});
    zqTableRow& row = placed.row;
    EXPECT_EQ(row.CreateCell(0, enZqTableCellType_None), nullptr);
    // Code 9 is not a known type. Like None, it returns null but still fills a slot, which makes
    // two slots.
    EXPECT_EQ(row.CreateCell(1, 9), nullptr);
    EXPECT_EQ(row.GetSlotCount(), 2);
    zqBaseCell* gradient = row.CreateCell(2, enZqTableCellType_Gradient);
    EXPECT_NE(dynamic_cast<zqGradientCell*>(gradient), nullptr);
    // Column 2 starts at 1 + 80 + 1 + 80 + 1 = 163 and ends at 163 + 80 = 243.
    EXPECT_EQ(gradient->GetRect(), CRect(163, 1, 243, 22)) << "empty slots keep their column's room";

    // ReplaceCell works only on an existing slot, so 4 is refused. Replacing slot 1 leaves the
    // gradient at 2. DeleteCell(0) removes the slot itself: later cells move left, and three slots
    // become two.
    EXPECT_EQ(row.ReplaceCell(4, enZqTableCellType_Caption), nullptr);
    zqBaseCell* combo = row.ReplaceCell(1, enZqTableCellType_ComboBox);
    EXPECT_NE(combo, nullptr);
    EXPECT_EQ(row.GetCell(1), combo);
    EXPECT_EQ(row.GetCell(2), gradient);
    row.DeleteCell(0);
    EXPECT_EQ(row.GetCell(0), combo);
    EXPECT_EQ(row.GetSlotCount(), 2);
}

TEST(zqTableRow, PlacesCellsSideBySideWithAPixelBetween)
{
    PlacedRow placed(2, {30, 200});
    zqTableRow& row = placed.row;
    row.CreateCell(0, enZqTableCellType_Caption);
    row.CreateCell(1, enZqTableCellType_Caption);
    // Column 0 spans 1 to 31. Column 1 starts one pixel later at 32 and ends at 32 + 200 = 232.
    // The row's right edge then becomes 232 instead of 599, and its height is 22 - 1 = 21.
    EXPECT_EQ(row.GetCell(0)->GetRect(), CRect(1, 1, 31, 22));
    EXPECT_EQ(row.GetCell(1)->GetRect(), CRect(32, 1, 232, 22));
    EXPECT_EQ(row.GetRect(), CRect(1, 1, 232, 22)) << "a taller rectangle is cut to the row's height";
    EXPECT_EQ(row.GetHeight(), 21);
}

TEST(zqTableRow, HitTestFindsBordersBeforeCells)
{
    PlacedRow placed(2, {30, 200});
    zqTableRow& row = placed.row;
    row.SetFixedColumns(1);
    row.CreateCell(0, enZqTableCellType_Caption);
    row.CreateCell(1, enZqTableCellType_Caption);

    struct Case {
        int x;
        int result;
        int column;
    };
    // Column 0's right edge is 31, and its border zone runs from 27 to 35. Borders are tested
    // first, so that zone also covers column 1's pixels 32 to 35. Column 1's right edge is 232, so
    // 228 to 231 is its border. A fixed column reports HitFixedCell instead of HitCell.
    const Case cases[] = {
        {5, zqTableRow::HitFixedCell, 0}, {26, zqTableRow::HitFixedCell, 0}, {27, zqTableRow::HitBorder, 0},
        {31, zqTableRow::HitBorder, 0},   {35, zqTableRow::HitBorder, 0},   {36, zqTableRow::HitCell, 1},
        {227, zqTableRow::HitCell, 1},    {228, zqTableRow::HitBorder, 1},  {231, zqTableRow::HitBorder, 1},
    };
    for (const Case& c : cases) {
        int column = -1;
        EXPECT_EQ(row.HitTest(QPoint(c.x, 10), column), c.result) << "x = " << c.x;
        EXPECT_EQ(column, c.column) << "x = " << c.x;
    }
    int column = -1;
    EXPECT_EQ(row.HitTest(QPoint(100, 30), column), zqTableRow::HitNothing) << "below the row";
}

TEST(zqTableRow, ScrolledAwayColumnsGetEmptyRectangles)
{
    PlacedRow placed(5, {30, 50, 60, 70, 80});
    zqTableRow& row = placed.row;
    for (int column = 0; column < 5; ++column)
        row.CreateCell(column, enZqTableCellType_Caption);
    row.SetFixedColumns(1);
    // Column 0 stays at 1 to 31 and columns 1 and 2 are scrolled past. Column 3 follows at 32 and
    // ends at 32 + 70 = 102; column 4 starts at 103.
    row.SetFirstVisibleColumn(3);
    row.SetRect(CRect(1, 1, 599, 22), false);
    EXPECT_EQ(row.GetCell(0)->GetRect(), CRect(1, 1, 31, 22));
    EXPECT_EQ(row.GetCell(1)->GetRect(), CRect());
    EXPECT_EQ(row.GetCell(2)->GetRect(), CRect());
    EXPECT_EQ(row.GetCell(3)->GetRect(), CRect(32, 1, 102, 22));
    EXPECT_EQ(row.GetCell(4)->GetRect(), CRect(103, 1, 183, 22));

    // Scrolled out of view: zero height at the top, kept on the next time.
    row.SetRect(CRect(), false);
    // With an empty row rectangle, the layout starts at 0: column 3 starts at 0 + 30 + 1 = 31,
    // ends at 101, and has zero height.
    EXPECT_EQ(row.GetCell(3)->GetRect(), CRect(31, 0, 101, 0));
    row.GetCell(3)->SetRect(CRect(7, 7, 8, 8));
    row.SetRect(CRect(), false);
    EXPECT_EQ(row.GetCell(3)->GetRect(), CRect(7, 7, 8, 8));
}

TEST(zqTableRow, MessagesAndSearchesPassEmptySlotsAndSkipFixedColumns)
{
    PlacedRow placed(4, {30, 80, 80, 80});
    zqTableRow& row = placed.row;
    row.SetFixedColumns(1);
    row.CreateCell(0, enZqTableCellType_Caption);
    row.CreateCell(1, enZqTableCellType_None);
    row.CreateCell(2, enZqTableCellType_Caption);
    row.CreateCell(3, enZqTableCellType_Caption);

    int column = -1;
    EXPECT_EQ(row.FindSelectedCell(column), nullptr);
    bool redraw = false;
    // Every cell sees a click: the one under it is selected.
    EXPECT_FALSE(row.OnMessage(WM_LBUTTONDOWN, 0, 0, QPoint(220, 10), CRect(0, 0, 600, 200), redraw));
    EXPECT_TRUE(redraw);
    EXPECT_EQ(row.FindSelectedCell(column), row.GetCell(3));
    EXPECT_EQ(column, 3);
    row.OnMessage(WM_LBUTTONDOWN, 0, 0, QPoint(220, 10), CRect(0, 0, 600, 200), redraw);
    EXPECT_EQ(row.FindEditedCell(column), row.GetCell(3));

    // A selected fixed cell is never found.
    row.OnMessage(WM_LBUTTONDOWN, 0, 0, QPoint(10, 10), CRect(0, 0, 600, 200), redraw);
    EXPECT_TRUE(row.GetCell(0)->IsSelected());
    EXPECT_EQ(row.FindSelectedCell(column), nullptr);
    EXPECT_EQ(row.FindEditedCell(column), nullptr);
    EXPECT_EQ(row.HitTest(QPoint(50, 10), column), zqTableRow::HitNothing) << "an empty slot has no cell to hit";
}

}  // namespace
