/*
 * Drives a zqTable through real Qt input in a shown window and checks its layout, scrolling,
 * keyboard navigation, editing, column sizing and painting. Each test builds a StaticEnumTable
 * fixture: a page holding a table with one fixed header row, one fixed numbering column and four
 * editable columns, and a listener that records each committed change. Helpers turn row and column
 * indices into viewport points for clicks, send keys to whichever widget a user would be typing
 * into, and send moves and wheel events carrying exactly the buttons a test needs. SettleEditors
 * and SettleLayout flush posted events, so closed editors and scroll-bar visibility are current
 * before they are checked.
 */
#include "ui/controls/Cells.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/ComboBoxCell.h"
#include "ui/controls/Table.h"
#include "ui/controls/Theme.h"

#include "CellTestSupport.h"
#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <utility>

namespace {

// The colour the selection frame is expected to have; the paint tests compare grabbed pixels
// against it.
constexpr QColor kFrameColour(80, 80, 80);

// The static-enumeration table of the member pages: one fixed row of
// headers, one fixed column of row numbers, five columns.
struct StaticEnumTable {
    QWidget page;
    zqTable* table = new zqTable;
    // Every data cell reports to this listener, and tests read its calls for the field name and
    // the old and new values of each committed edit.
    uitest::RecordingListener listener;

    // Builds the header, sets the widths (30 for the numbering column, 200 for each other one),
    // adds the items, then waits until the page is exposed and active, because clicks and key
    // presses need a live, focused window. With the default 900 by 200 size every column fits, and
    // the last one ends at x = 835.
    explicit StaticEnumTable(int items, QSize size = QSize(900, 200))
    {
        page.resize(size);
        // The table covers the whole page, and the geometry checks rely on its viewport having the
        // page's size: a 900 by 120 page gives a viewport 120 high.
        table->Create(CRect(0, 0, size.width(), size.height()), &page, 0, static_cast<unsigned>(-1));
        table->SetFixedColumnsNumber(1);
        table->SetFixedRowsNumber(1);
        // Every column width is set again below, so the 80 passed here never shows in the layout
        // checks.
        table->SetColumnsNumber(5, 80);
        table->SetBackColor(THEME_BACK_COLOR);
        // Row 0 is the fixed header, made of gradient caption cells that have no listener.
        zqTableRow* header = table->AppendRow(5, false);
        const char* captions[] = {"", "Name", "Enum value", "Associated value", "Description"};
        for (int column = 0; column < 5; ++column) {
            zqBaseCell* cell = header->CreateCell(column, enZqTableCellType_Gradient);
            cell->SetForeColor(QColor(80, 80, 150));
            cell->SetText(QString::fromLatin1(captions[column]), false);
            cell->SetFont(QStringLiteral("tahoma"), 11, true);
        }
        table->SetColumnWidth(0, 30);
        for (int column = 1; column < 5; ++column)
            table->SetColumnWidth(column, 200);
        // Items are numbered from 1 because row 0 is the header; each one goes in at its own
        // index, after the rows already there.
        for (int item = 1; item <= items; ++item)
            AddItem(item);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
        page.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
    }

    void AddItem(int index)
    {
        // Inserts a five-cell row at index: a gradient number cell, then text, numeric and text
        // cells, each named so the listener can tell the fields apart.
        zqTableRow* row = table->InsertRow(index, 5, true);
        zqFontInfo font;
        font.SetFaceName(QStringLiteral("tahoma"));
        font.SetSize(11);
        const std::pair<int, const char*> cells[] = {{enZqTableCellType_Gradient, ""},
                                                     {enZqTableCellType_TextBox, "Name"},
                                                     {enZqTableCellType_NumTextBox, "Value"},
                                                     {enZqTableCellType_TextBox, "Associated"},
                                                     {enZqTableCellType_TextBox, "Description"}};
        for (int column = 0; column < 5; ++column) {
            zqBaseCell* cell = row->CreateCell(column, cells[column].first);
            cell->SetName(QString::fromLatin1(cells[column].second));
            cell->SetCellListener(&listener);
            // The number column keeps its default font; only the data cells get 11-point tahoma.
            if (column > 0)
                cell->SetFontInfo(font);
        }
        // Renumbers every non-fixed row after each insertion, so inserting at 1 after
        // DeleteNonFixedRows and then at 2 leaves row 2 reading "2".
        for (int number = 1; number < table->GetRowCount(); ++number)
            table->GetRow(number)->GetCell(0)->SetText(QString::number(number), false);
    }

    zqBaseCell* Cell(int row, int column) const { return table->GetRow(row)->GetCell(column); }
    // The centre of the cell's current rectangle in viewport coordinates; a scrolled-out cell has
    // an empty rectangle, so only cells on screen can be clicked this way.
    QPoint Centre(int row, int column) const { return Cell(row, column)->GetRect().ToQRect().center(); }
    void ClickCell(int row, int column) const
    {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(row, column));
    }
    // Row and column of the selected cell, (-1, -1) when none.
    std::pair<int, int> Selected() const
    {
        int row = -1;
        int column = -1;
        zqTableRow* r = nullptr;
        zqBaseCell* c = nullptr;
        // False when nothing counts as selected, which includes a clicked cell in a fixed row or a
        // fixed column.
        if (!table->GetSelectedItem(&r, &c, row, column))
            return {-1, -1};
        // The returned pointers must match the cells at the returned indices, so any disagreement
        // between the two kinds of result fails the test.
        EXPECT_EQ(r, table->GetRow(row));
        EXPECT_EQ(c, Cell(row, column));
        return {row, column};
    }
    // The key as the user types it: to the focused window, or to the list
    // while a list is dropped down.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // While a combo list is open it is the active popup, and keys must reach its focus widget
        // rather than the table.
        QWidget* target = QApplication::activePopupWidget();
        target = target ? target->focusWidget() : QApplication::focusWidget();
        // A fatal assertion in a void helper returns only from Press; the calling test carries on
        // with the failure recorded.
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }
    void Drag(Qt::MouseButtons buttons, QPoint to) const
    {
        // Sent directly with the given buttons held, because a plain QTest move carries none and
        // so could not continue a column drag; moves with NoButton test the cursor shape and end a
        // drag.
        QMouseEvent move(QEvent::MouseMove, to, table->viewport()->mapToGlobal(to), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &move);
    }
    void Wheel(int delta) const
    {
        // A point inside the scrolling rows of a 120-high table; the tests check that one event
        // moves one row whatever its angle delta.
        const QPoint at(100, 60);
        QWheelEvent wheel(at, table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(table->viewport(), &wheel);
    }
};

// Null when the cell has no open editor or its editor is not a QLineEdit, so tests assert on it
// before they type.
QLineEdit* LineEditorOf(zqBaseCell* cell)
{
    return qobject_cast<QLineEdit*>(cell->GetEditorWindow());
}

void SettleEditors()
{
    // Delivers pending deferred deletions, so any editor window whose deletion was posted when its
    // edit ended is gone before IsEditing, focus and selection are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The scroll area shows or hides a scroll bar once its layout request is handled.
void SettleLayout()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TEST(zqTable, RowsAndCellsLieOnePixelApartInsideTheClientArea)
{
    StaticEnumTable t(3);
    // Rows lie 22 pixels apart from y = 1, and each cell starts one pixel past its left neighbour:
    // column 0 spans 1 to 31, column 1 spans 32 to 232, column 2 spans 233 to 433, and so on up to
    // 835. Only the four non-fixed columns count as visible columns.
    EXPECT_EQ(t.table->GetRow(0)->GetRect(), CRect(1, 1, 835, 22));
    EXPECT_EQ(t.table->GetRow(1)->GetRect(), CRect(1, 23, 835, 44));
    EXPECT_EQ(t.table->GetRow(3)->GetRect(), CRect(1, 67, 835, 88));
    EXPECT_EQ(t.Cell(1, 0)->GetRect(), CRect(1, 23, 31, 44));
    EXPECT_EQ(t.Cell(1, 1)->GetRect(), CRect(32, 23, 232, 44));
    EXPECT_EQ(t.Cell(2, 4)->GetRect(), CRect(635, 45, 835, 66));
    EXPECT_EQ(t.table->GetVisibleRowCount(), 3);
    EXPECT_EQ(t.table->GetVisibleColumnCount(), 4);
    EXPECT_FALSE(t.table->verticalScrollBar()->isVisible()) << "every row fits";
    EXPECT_FALSE(t.table->horizontalScrollBar()->isVisible());
    // Indices past the last row, or below zero, give null instead of failing.
    EXPECT_EQ(t.table->GetRow(4), nullptr);
    EXPECT_EQ(t.table->GetRow(-1), nullptr);
}

TEST(zqTable, ScrollsByWholeRowsWithinItsRange)
{
    // 120 high: the fixed row takes 22 of 118, four rows of 22 fit.
    StaticEnumTable t(10, QSize(900, 120));
    EXPECT_EQ(t.table->viewport()->height(), 120);
    // Ranges count the non-fixed rows, so ten items give 0 to 9; the bar's maximum is maximum −
    // page + 1 = 9 − 4 + 1 = 6.
    const zqTable::ScrollRange range = t.table->GetVerticalRange();
    EXPECT_EQ(range.minimum, 0);
    EXPECT_EQ(range.maximum, 9);
    EXPECT_EQ(range.page, 4);
    QScrollBar* bar = t.table->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 6);
    EXPECT_EQ(bar->pageStep(), 4);

    // Thumb position 3 shows row 4 first, because positions are offset by the fixed row. Row 4
    // takes the slot at y = 23, and row 2, now scrolled out, has an empty rectangle.
    t.table->OnVScroll(zqTable::SB_THUMBTRACK, 3);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 4);
    EXPECT_EQ(bar->value(), 3);
    EXPECT_EQ(t.table->GetRow(4)->GetRect(), CRect(1, 23, 835, 44));
    EXPECT_TRUE(t.table->GetRow(2)->GetRect().IsRectEmpty());
    // SB_THUMBPOSITION leaves the view where tracking put it.
    t.table->OnVScroll(zqTable::SB_THUMBPOSITION, 0);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 4);
    // A page down from row 4 would reach 8, but with ten rows and a page of four the last page
    // starts at row 7.
    t.table->OnVScroll(zqTable::SB_PAGEDOWN, 0);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 7) << "held at the last page";
    t.table->OnVScroll(zqTable::SB_LINEDOWN, 0);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 7);
    // Two pages up from row 7 would reach -1, so the view stops at row 1.
    t.table->OnVScroll(zqTable::SB_PAGEUP, 0);
    t.table->OnVScroll(zqTable::SB_PAGEUP, 0);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 1) << "held at the first scrolling row";

    // The bar's own buttons scroll a row.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 2);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 2) << "a jump to the end changes nothing";
    EXPECT_EQ(bar->value(), 1);

    // One row per wheel event, whatever its size.
    t.Wheel(-120);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 3);
    t.Wheel(-360);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 4);
    t.Wheel(120);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 3);

    // Enlarged until every row fits: back to the top and no scroll bar.
    t.table->resize(900, 400);
    SettleLayout();
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 1);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(t.table->GetRow(1)->GetRect(), CRect(1, 23, 835, 44));
}

TEST(zqTable, TypingEnterArrowsEscAndF2FollowTheKeyboardProtocol)
{
    StaticEnumTable t(3);
    // A single click both selects a text cell and opens its line editor with focus.
    t.ClickCell(1, 1);
    EXPECT_EQ(t.Selected(), std::make_pair(1, 1));
    QLineEdit* editor = LineEditorOf(t.Cell(1, 1));
    ASSERT_NE(editor, nullptr) << "a click opens a text cell's editor";
    EXPECT_TRUE(editor->hasFocus());
    QTest::keyClicks(editor, QStringLiteral("Alpha"));
    // The commit reports one change with an empty old value, returns focus to the table and leaves
    // the selection where it was.
    StaticEnumTable::Press(Qt::Key_Return);
    SettleEditors();
    ASSERT_EQ(t.listener.calls.size(), 1u);
    EXPECT_EQ(t.listener.calls[0].field, QStringLiteral("Name"));
    EXPECT_EQ(t.listener.calls[0].oldValue, QString());
    EXPECT_EQ(t.listener.calls[0].newValue, QStringLiteral("Alpha"));
    EXPECT_EQ(t.Cell(1, 1)->GetText(), QStringLiteral("Alpha"));
    EXPECT_FALSE(t.Cell(1, 1)->IsEditing());
    EXPECT_EQ(t.Selected(), std::make_pair(1, 1)) << "Enter in an editor keeps the selection";
    EXPECT_EQ(QApplication::focusWidget(), t.table);

    // With no editor open, Enter and the arrows move the selection; moves stop at the last row and
    // at the fixed column.
    StaticEnumTable::Press(Qt::Key_Return);
    EXPECT_EQ(t.Selected(), std::make_pair(2, 1)) << "Enter on a selected cell moves down";
    StaticEnumTable::Press(Qt::Key_Down);
    StaticEnumTable::Press(Qt::Key_Down);
    EXPECT_EQ(t.Selected(), std::make_pair(3, 1)) << "no move past the last row";
    StaticEnumTable::Press(Qt::Key_Right);
    EXPECT_EQ(t.Selected(), std::make_pair(3, 2));
    StaticEnumTable::Press(Qt::Key_Left);
    StaticEnumTable::Press(Qt::Key_Left);
    EXPECT_EQ(t.Selected(), std::make_pair(3, 1)) << "no move into the fixed column";
    StaticEnumTable::Press(Qt::Key_Up);
    EXPECT_EQ(t.Selected(), std::make_pair(2, 1));

    // F2 opens the editor; Right moves its caret, Down commits and moves.
    StaticEnumTable::Press(Qt::Key_F2);
    editor = LineEditorOf(t.Cell(2, 1));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("xy"));
    // While the editor is open, Home and Right act on its caret and leave the selection alone, but
    // Down commits the edit and moves.
    StaticEnumTable::Press(Qt::Key_Home);
    StaticEnumTable::Press(Qt::Key_Right);
    EXPECT_EQ(editor->cursorPosition(), 1);
    EXPECT_EQ(t.Selected(), std::make_pair(2, 1));
    StaticEnumTable::Press(Qt::Key_Down);
    SettleEditors();
    EXPECT_EQ(t.Cell(2, 1)->GetText(), QStringLiteral("xy"));
    EXPECT_FALSE(t.Cell(2, 1)->IsEditing());
    EXPECT_EQ(t.Selected(), std::make_pair(3, 1));
    EXPECT_EQ(t.listener.calls.size(), 2u);

    // Esc ends an edit without taking it.
    StaticEnumTable::Press(Qt::Key_F2);
    ASSERT_NE(LineEditorOf(t.Cell(3, 1)), nullptr);
    QTest::keyClicks(LineEditorOf(t.Cell(3, 1)), QStringLiteral("zz"));
    StaticEnumTable::Press(Qt::Key_Escape);
    SettleEditors();
    EXPECT_FALSE(t.Cell(3, 1)->IsEditing());
    EXPECT_EQ(t.Cell(3, 1)->GetText(), QString());
    EXPECT_EQ(t.listener.calls.size(), 2u);
    EXPECT_EQ(t.Selected(), std::make_pair(3, 1));

    // A click on another cell commits an open edit there.
    StaticEnumTable::Press(Qt::Key_F2);
    QTest::keyClicks(LineEditorOf(t.Cell(3, 1)), QStringLiteral("q"));
    t.ClickCell(1, 4);
    SettleEditors();
    EXPECT_EQ(t.Cell(3, 1)->GetText(), QStringLiteral("q"));
    EXPECT_EQ(t.Selected(), std::make_pair(1, 4));
}

TEST(zqTable, MovingDownFromTheLastVisibleRowScrollsOneRow)
{
    StaticEnumTable t(10, QSize(900, 120));
    // Row 4 is the last of the four rows that fit in a 120-high table.
    t.ClickCell(4, 2);
    // Enter closes the editor that the click opened and keeps the selection, so the next Down is a
    // table move.
    StaticEnumTable::Press(Qt::Key_Return);
    EXPECT_EQ(t.Selected(), std::make_pair(4, 2));
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 1);
    // Moving to row 5 scrolls one row and puts row 5 in the fourth slot, at y = 89.
    StaticEnumTable::Press(Qt::Key_Down);
    EXPECT_EQ(t.Selected(), std::make_pair(5, 2));
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 2);
    EXPECT_EQ(t.table->GetRow(5)->GetRect(), CRect(1, 89, 835, 110));
    StaticEnumTable::Press(Qt::Key_Up);
    StaticEnumTable::Press(Qt::Key_Up);
    StaticEnumTable::Press(Qt::Key_Up);
    EXPECT_EQ(t.Selected(), std::make_pair(2, 2));
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 2);
    // Only a move above the first visible row scrolls back.
    StaticEnumTable::Press(Qt::Key_Up);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 1);
}

TEST(zqTable, AComboCellEditsInItsListAndEnterMovesOn)
{
    StaticEnumTable t(3);
    // Swaps column 3 of row 1 for a combo cell; the name and the listener must be set again on the
    // new cell so its change is reported as Colour.
    auto* combo = static_cast<zqComboBoxCell*>(t.table->GetRow(1)->ReplaceCell(3, enZqTableCellType_ComboBox));
    ASSERT_NE(combo, nullptr);
    combo->SetName(QStringLiteral("Colour"));
    combo->SetCellListener(&t.listener);
    combo->AddItem(QStringLiteral("Red"), 1);
    combo->AddItem(QStringLiteral("Green"), 2);
    combo->AddItem(QStringLiteral("Blue"), 3);
    // SelectItem takes a key: key 1 is Red, which becomes the old value the listener reports
    // later.
    combo->SelectItem(1);

    // The first click only selects; the list opens on a click on a combo cell that is already
    // selected.
    t.ClickCell(1, 3);
    EXPECT_EQ(t.Selected(), std::make_pair(1, 3));
    EXPECT_FALSE(combo->IsEditing());
    t.ClickCell(1, 3);
    ASSERT_TRUE(combo->IsEditing()) << "a second click opens the list";
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);

    // Press goes to the open list, so Down changes the chosen item, not the table's selection.
    StaticEnumTable::Press(Qt::Key_Down);
    EXPECT_EQ(combo->GetSelectedItemKey(), 2) << "Down moves within the list";
    EXPECT_EQ(t.Selected(), std::make_pair(1, 3));
    // Enter commits the choice and, unlike Enter in a text editor, also moves the selection down.
    StaticEnumTable::Press(Qt::Key_Return);
    SettleEditors();
    EXPECT_FALSE(combo->IsEditing());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(combo->GetSelectedItemKey(), 2);
    EXPECT_EQ(combo->GetText(), QStringLiteral("Green"));
    ASSERT_EQ(t.listener.calls.size(), 1u);
    EXPECT_EQ(t.listener.calls[0].field, QStringLiteral("Colour"));
    EXPECT_EQ(t.listener.calls[0].oldValue, QStringLiteral("Red"));
    EXPECT_EQ(t.listener.calls[0].newValue, QStringLiteral("Green"));
    EXPECT_EQ(t.Selected(), std::make_pair(2, 3)) << "Enter in the list moves the selection down";
    EXPECT_EQ(QApplication::focusWidget(), t.table);

    // Esc in the list leaves the choice as it was.
    StaticEnumTable::Press(Qt::Key_Up);
    EXPECT_EQ(t.Selected(), std::make_pair(1, 3));
    t.ClickCell(1, 3);
    ASSERT_TRUE(combo->IsEditing());
    StaticEnumTable::Press(Qt::Key_Down);
    StaticEnumTable::Press(Qt::Key_Escape);
    SettleEditors();
    EXPECT_FALSE(combo->IsEditing());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(combo->GetSelectedItemKey(), 2);
    EXPECT_EQ(t.listener.calls.size(), 1u);
    EXPECT_EQ(t.Selected(), std::make_pair(1, 3));

    // Ctrl+Down drops the list of the selected cell from the keyboard.
    StaticEnumTable::Press(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(combo->IsEditing());
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(t.Selected(), std::make_pair(1, 3));
    StaticEnumTable::Press(Qt::Key_Escape);
    SettleEditors();
    EXPECT_FALSE(combo->IsEditing());
}

TEST(zqTable, ScrollsByWholeColumnsAndFollowsTheSelectionSideways)
{
    StaticEnumTable t(3, QSize(500, 200));
    // 498 less the fixed column's 31 leaves room for two columns of 200.
    const zqTable::ScrollRange range = t.table->GetHorizontalRange();
    // Four scrolling columns with a page of two give a maximum of 3, and the bar's maximum is 3 −
    // 2 + 1 = 2.
    EXPECT_EQ(range.maximum, 3);
    EXPECT_EQ(range.page, 2);
    // The bar shows only after its layout request has been handled.
    SettleLayout();
    EXPECT_TRUE(t.table->horizontalScrollBar()->isVisible());
    EXPECT_EQ(t.table->horizontalScrollBar()->maximum(), 2);

    t.ClickCell(1, 2);
    // Enter closes the editor opened by the click, so Right then moves the selection.
    StaticEnumTable::Press(Qt::Key_Return);
    SettleEditors();
    // Column 3 lay at 434 to 634, past the 498-pixel client area, so selecting it scrolls one
    // column. Column 2 moves to 32 to 232, column 3 to 233 to 433, and column 1 gets an empty
    // rectangle.
    StaticEnumTable::Press(Qt::Key_Right);
    EXPECT_EQ(t.Selected(), std::make_pair(1, 3));
    EXPECT_EQ(t.table->GetFirstVisibleColumn(), 2);
    EXPECT_EQ(t.Cell(1, 0)->GetRect(), CRect(1, 23, 31, 44)) << "fixed columns stay";
    EXPECT_EQ(t.Cell(1, 1)->GetRect(), CRect());
    EXPECT_EQ(t.Cell(2, 2)->GetRect(), CRect(32, 45, 232, 66));
    EXPECT_EQ(t.Cell(0, 3)->GetRect(), CRect(233, 1, 433, 22));
    t.table->OnHScroll(zqTable::SB_PAGERIGHT, 0);
    EXPECT_EQ(t.table->GetFirstVisibleColumn(), 3) << "held at the last page";
    // Thumb position 0 maps to column 1, the first scrolling column.
    t.table->OnHScroll(zqTable::SB_THUMBTRACK, 0);
    EXPECT_EQ(t.table->GetFirstVisibleColumn(), 1);
    EXPECT_EQ(t.Cell(1, 1)->GetRect(), CRect(32, 23, 232, 44));

    // Wide enough for every column: back to the first one.
    t.table->OnHScroll(zqTable::SB_LINERIGHT, 0);
    t.table->resize(900, 200);
    EXPECT_EQ(t.table->GetFirstVisibleColumn(), 1);
    SettleLayout();
    EXPECT_FALSE(t.table->horizontalScrollBar()->isVisible());
}

TEST(zqTable, ColumnBordersDragWithTheSizingCursorAndAMinimumWidth)
{
    StaticEnumTable t(3);
    QWidget* viewport = t.table->viewport();
    // Column 2 runs from 233 to 433 in every row.
    t.Drag(Qt::NoButton, QPoint(433, 30));
    // A move over a cell's right edge shows the sizing cursor; inside the cell the arrow comes
    // back.
    EXPECT_EQ(viewport->cursor().shape(), Qt::SizeHorCursor);
    t.Drag(Qt::NoButton, QPoint(300, 30));
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(433, 30));
    EXPECT_EQ(t.Selected(), std::make_pair(-1, -1)) << "a press on a border never reaches the cells";
    // The new width is the pointer's x less the column's left edge, 500 − 233 = 267, and every
    // column to the right shifts with it.
    t.Drag(Qt::LeftButton, QPoint(500, 30));
    EXPECT_EQ(t.table->GetColumnWidth(2), 267);
    EXPECT_EQ(t.Cell(3, 2)->GetRect(), CRect(233, 67, 500, 88));
    EXPECT_EQ(t.Cell(3, 3)->GetRect().left, 501);
    t.Drag(Qt::LeftButton, QPoint(100, 30));
    EXPECT_EQ(t.table->GetColumnWidth(2), 5) << "stops 5 pixels right of the column's left edge";
    EXPECT_EQ(t.Cell(0, 2)->GetRect(), CRect(233, 1, 238, 22));
    // After the release, moves with the button held no longer resize.
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
    t.Drag(Qt::LeftButton, QPoint(300, 30));
    EXPECT_EQ(t.table->GetColumnWidth(2), 5) << "the drag ended with the release";

    // Column 0 stops at x = 5.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(31, 10));
    t.Drag(Qt::LeftButton, QPoint(0, 10));
    EXPECT_EQ(t.table->GetColumnWidth(0), 4);
    EXPECT_EQ(t.Cell(2, 0)->GetRect(), CRect(1, 45, 5, 66));
    // A move without the button ends the drag too.
    t.Drag(Qt::NoButton, QPoint(50, 10));
    t.Drag(Qt::LeftButton, QPoint(60, 10));
    EXPECT_EQ(t.table->GetColumnWidth(0), 4);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
}

TEST(zqTable, EmptySlotsAreSkippedByClicksMovesAndDrags)
{
    StaticEnumTable t(2);
    // Replacing a cell with enZqTableCellType_None leaves an empty slot; RecalcLayout then
    // recomputes the rectangles.
    t.table->GetRow(1)->ReplaceCell(3, enZqTableCellType_None);
    t.table->RecalcLayout();
    EXPECT_EQ(t.Cell(1, 4)->GetRect(), CRect(635, 23, 835, 44)) << "the empty slot keeps its room";

    t.ClickCell(1, 2);
    // Enter commits the edit the click opened; the second Enter moves down to row 2.
    StaticEnumTable::Press(Qt::Key_Return);
    SettleEditors();
    StaticEnumTable::Press(Qt::Key_Return);
    EXPECT_EQ(t.Selected(), std::make_pair(2, 2));
    StaticEnumTable::Press(Qt::Key_Up);
    StaticEnumTable::Press(Qt::Key_Right);
    EXPECT_EQ(t.Selected(), std::make_pair(1, 2)) << "no move onto an empty slot";

    // Row 1 answers first for the border right of its empty slot: no drag.
    QTest::mousePress(t.table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(634, 30));
    t.Drag(Qt::LeftButton, QPoint(700, 30));
    QTest::mouseRelease(t.table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 30));
    EXPECT_EQ(t.table->GetColumnWidth(3), 200);
    // Saves a picture of the empty slot for a reader; nothing in it is checked.
    uitest::Grab(*t.table, QStringLiteral("zqTable-empty-slot"));
}

TEST(zqTable, CellsInFixedRowsAndColumnsAreNeverTheSelectedItem)
{
    StaticEnumTable t(2);
    // A click on a header or numbering cell marks that cell selected, yet GetSelectedItem reports
    // nothing, and the next click moves the mark.
    t.ClickCell(0, 2);
    EXPECT_TRUE(t.Cell(0, 2)->IsSelected());
    EXPECT_EQ(t.Selected(), std::make_pair(-1, -1));
    t.ClickCell(2, 0);
    EXPECT_TRUE(t.Cell(2, 0)->IsSelected());
    EXPECT_FALSE(t.Cell(0, 2)->IsSelected());
    EXPECT_EQ(t.Selected(), std::make_pair(-1, -1));
    // Without a selected item the arrows change nothing.
    StaticEnumTable::Press(Qt::Key_Down);
    EXPECT_TRUE(t.Cell(2, 0)->IsSelected());
    EXPECT_EQ(t.Selected(), std::make_pair(-1, -1));
}

TEST(zqTable, DeletingRowsWhileScrolledKeepsTheViewOnTheRows)
{
    StaticEnumTable t(10, QSize(900, 120));
    // Thumb position 6 shows rows 7 to 10.
    t.table->OnVScroll(zqTable::SB_THUMBTRACK, 6);
    ASSERT_EQ(t.table->GetFirstVisibleRow(), 7);
    // Deleting rows 10, 9 and 8 leaves row 7 first; deleting row 7, the last row left in view,
    // then puts row 6 first.
    t.table->DeleteRow(10, false);
    t.table->DeleteRow(9, false);
    t.table->DeleteRow(8, false);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 7);
    t.table->DeleteRow(7, true);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 6);
    EXPECT_EQ(t.table->GetVerticalRange().maximum, 9) << "the range waits for the next update";

    // Only the header remains, and the view goes back to row 1.
    t.table->DeleteNonFixedRows();
    EXPECT_EQ(t.table->GetRowCount(), 1);
    EXPECT_EQ(t.table->GetFirstVisibleRow(), 1);
    t.table->grab();
    t.AddItem(1);
    t.AddItem(2);
    // The new rows are laid out from the top again.
    EXPECT_EQ(t.table->GetRow(1)->GetRect(), CRect(1, 23, 835, 44));
    EXPECT_EQ(t.table->GetRow(2)->GetRect(), CRect(1, 45, 835, 66));
    SettleLayout();
    EXPECT_FALSE(t.table->verticalScrollBar()->isVisible());
    EXPECT_EQ(t.Cell(2, 0)->GetText(), QStringLiteral("2"));
}

TEST(zqTable, PaintsRowsOnTheBackColourAndFramesTheSelectedCell)
{
    StaticEnumTable t(3);
    // Clicking, typing and pressing Enter leave (1, 1) selected with no editor open, so the grab
    // shows the frame rather than a line editor.
    t.ClickCell(1, 1);
    QTest::keyClicks(LineEditorOf(t.Cell(1, 1)), QStringLiteral("Alpha"));
    StaticEnumTable::Press(Qt::Key_Return);
    SettleEditors();
    ASSERT_EQ(t.Selected(), std::make_pair(1, 1));

    const QImage image = uitest::Grab(*t.table, QStringLiteral("zqTable-static-enumeration"));
    const QColor grid = t.table->GetGridColor();
    EXPECT_EQ(image.pixelColor(0, 0), grid) << "outline of the client area";
    EXPECT_EQ(image.pixelColor(899, 199), grid);
    // y = 44 is the bottom value of row 1's rectangle and is painted as a grid line, as is x =
    // 433, just right of column 2.
    EXPECT_EQ(image.pixelColor(400, 150), THEME_BACK_COLOR) << "below the rows";
    EXPECT_EQ(image.pixelColor(500, 44), grid) << "line between two rows";
    EXPECT_EQ(image.pixelColor(432 + 1, 50), grid) << "grid line right of column 2";
    EXPECT_EQ(image.pixelColor(500, 30), t.Cell(1, 2)->GetBackColor()) << "inside a cell";

    // The frame runs one pixel outside the cell (32, 23)-(232, 44), 3 pixels wide.
    const QPoint frame[] = {{31, 22}, {130, 22}, {232, 22}, {232, 33}, {232, 44},
                            {130, 44}, {31, 44},  {31, 33},  {30, 33},  {130, 21}};
    // Each point is checked on its own so that a failure names it.
    for (const QPoint& p : frame)
        EXPECT_EQ(image.pixelColor(p), kFrameColour) << p.x() << "," << p.y();
    EXPECT_NE(image.pixelColor(130, 33), kFrameColour) << "the cell itself is not covered";
    // y = 19 lies inside the header row, above the frame's outer edge at y = 21.
    EXPECT_NE(image.pixelColor(130, 19), kFrameColour);
}

TEST(zqTable, ASelectedCellBelowTheViewGetsNoFrame)
{
    StaticEnumTable t(10, QSize(900, 120));
    // Scrolls so row 9 can be clicked, closes its editor with Esc, then scrolls back to the top,
    // which leaves row 9 off screen with an empty rectangle.
    t.table->OnVScroll(zqTable::SB_THUMBTRACK, 6);
    t.ClickCell(9, 1);
    StaticEnumTable::Press(Qt::Key_Escape);
    SettleEditors();
    t.table->OnVScroll(zqTable::SB_THUMBTRACK, 0);
    ASSERT_EQ(t.Selected(), std::make_pair(9, 1));
    ASSERT_TRUE(t.table->GetRow(9)->GetRect().IsRectEmpty());
    const QImage image = uitest::Grab(*t.table, QStringLiteral("zqTable-selection-below"));
    // This x = 130 column crosses the frame's top and bottom whenever the frame is drawn, so no
    // pixel in it may have the frame colour.
    for (int y = 0; y < 120; y += 1)
        EXPECT_NE(image.pixelColor(130, y), kFrameColour) << "y = " << y;
}

}  // namespace
