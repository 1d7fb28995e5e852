/*
 * Drives a QTableWidget whose numeric cells are edited through an in-place editor, and checks how
 * an edit opens, what the editor accepts and shows, how it widens and how each way of ending it is
 * reported. Edits are opened by key, by mouse and by direct BeginEdit calls. GridFixture builds
 * the grid and a CGridNumericDelegate, and its helpers open the current cell's editor as a user
 * would before reading it back through the delegate's GetOpenEditor. Most tests watch the
 * delegate's editEnded signal, whose row, column, final text and last key Arguments unpacks into
 * Ended, and check the cell's BeginEdit, EndEdit and IsEditing alongside it.
 */
#include "ui/controls/GridCellNumeric.h"

#include "UiTestSupport.h"
#include "ui/controls/WindowCodes.h"

#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A shown, active 3 x 3 grid of 60-pixel columns without headers or scroll
// bars; cell (1, 1) is numeric with width 1 and 2 decimals, shows 12.50 and
// is the current cell.
struct GridFixture : ::testing::Test {
    QTableWidget grid{3, 3};
    CGridNumericDelegate* delegate = nullptr;
    CGridCellNumeric* cell = nullptr;

    void SetUp() override
    {
        // The fixed size, hidden headers and 60-pixel columns give known cell rectangles, so
        // column 1 starts at x 60, as the direct BeginEdit calls below assume.
        grid.setFixedSize(200, 100);
        // AnyKeyPressed lets a typed key open the editor, EditKeyPressed lets F2 open it and
        // DoubleClicked covers the mouse; KeysTheGridKeepsOpenNoEditor later clears these to show
        // that a digit then opens nothing.
        grid.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
        grid.horizontalHeader()->hide();
        grid.verticalHeader()->hide();
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int c = 0; c < 3; ++c)
            grid.setColumnWidth(c, 60);
        delegate = new CGridNumericDelegate(&grid);
        // The cell is added before it is made current, so the current cell is already numeric when
        // the first key arrives.
        cell = AddCell(1, 1, QStringLiteral("12.50"), 1, 2);
        grid.setCurrentCell(1, 1);
        grid.show();
        // Keyboard focus, which key-opened editors and the hasFocus check rely on, only goes to an
        // active window, so set-up waits for exposure and then activation and stops the test if
        // either wait fails.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        grid.setFocus();
    }

    // The format is set before the text, and setItem hands the item to the grid, which owns it
    // from then on; the returned pointer is valid only while the grid keeps the item.
    CGridCellNumeric* AddCell(int row, int column, const QString& text, int width, int decimals)
    {
        auto* added = new CGridCellNumeric;
        added->SetFormat(width, decimals);
        added->setText(text);
        grid.setItem(row, column, added);
        return added;
    }

    // Opens the current cell's editor with a key and lets the opening key be typed.
    CInPlaceNumericEdit* OpenWithKey(int key, const QString& text = QString())
    {
        // The event carries the key's text as well as its code, so the key that opens the editor
        // can also be typed into it; processEvents lets work posted by the opening finish before
        // the editor is fetched.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&grid, &press);
        EXPECT_TRUE(press.isAccepted());
        QCoreApplication::processEvents();
        return delegate->GetOpenEditor();
    }

    CInPlaceNumericEdit* OpenWithDoubleClick(int row, int column)
    {
        // The centre of the cell's visual rectangle in viewport coordinates, where every event of
        // the double click lands.
        const QPoint centre = grid.visualRect(grid.model()->index(row, column)).center();
        // A double click as the window system delivers it (QTest's is a lone event).
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QCoreApplication::processEvents();
        return delegate->GetOpenEditor();
    }

    // Counts editors under the viewport that still report IsOpen, so an editor that has closed but
    // is not yet deleted is not counted.
    int OpenEditors() const
    {
        int open = 0;
        for (const auto* editor : grid.viewport()->findChildren<CInPlaceNumericEdit*>())
            open += editor->IsOpen() ? 1 : 0;
        return open;
    }
};

// Holds one editEnded emission in argument order; lastKey is a key code such as VK_RETURN or
// VK_ESCAPE, or 0 when a click elsewhere ended the edit.
struct Ended {
    int row;
    int column;
    QString text;
    unsigned lastKey;
};

// Converts the i-th recorded emission; i must be below spy.count(), which is why the tests assert
// the count before calling it.
Ended Arguments(const QSignalSpy& spy, qsizetype i)
{
    const QList<QVariant>& a = spy.at(i);
    return {a.at(0).toInt(), a.at(1).toInt(), a.at(2).toString(), a.at(3).toUInt()};
}

TEST_F(GridFixture, TypingOverACellReplacesItsTextAndEnterEndsTheEdit)
{
    QSignalSpy ended(delegate, &CGridNumericDelegate::editEnded);
    CInPlaceNumericEdit* editor = OpenWithKey(Qt::Key_5, QStringLiteral("5"));
    ASSERT_NE(editor, nullptr);
    // A key-opened editor replaces 12.50 with the typed 5 instead of appending to it.
    EXPECT_EQ(editor->text(), "5");
    // A key-opened editor gives arrow keys back to end the edit, unlike a mouse-opened or
    // F2-opened one.
    EXPECT_TRUE(editor->ExitsOnArrows());
    EXPECT_TRUE(cell->IsEditing());
    EXPECT_EQ(editor->geometry(), grid.visualRect(grid.model()->index(1, 1)));
    uitest::Grab(grid, QStringLiteral("GridCellNumericEditing"));

    // The QPointer becomes null once the editor is destroyed, so its deletion can be checked
    // without using a dangling pointer.
    const QPointer<CInPlaceNumericEdit> watched(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_EQ(ended.count(), 1);
    const Ended e = Arguments(ended, 0);
    EXPECT_EQ(e.row, 1);
    EXPECT_EQ(e.column, 1);
    // The cell's 2 decimals turn the typed 5 into 5.00 before it is reported and stored.
    EXPECT_EQ(e.text, "5.00");
    EXPECT_EQ(e.lastKey, VK_RETURN);
    EXPECT_EQ(cell->text(), "5.00");
    EXPECT_FALSE(cell->IsEditing());
    EXPECT_TRUE(grid.hasFocus());

    // No event loop runs in the test, so deferred deletes happen only when flushed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull()) << "the closed editor deletes itself";
    // A further EndEdit after the edit has ended must not emit editEnded a second time.
    cell->EndEdit();
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(GridFixture, EscapeRestoresTheInitialValueAndStillReportsTheEnd)
{
    QSignalSpy ended(delegate, &CGridNumericDelegate::editEnded);
    CInPlaceNumericEdit* editor = OpenWithKey(Qt::Key_5, QStringLiteral("5"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("7"));
    EXPECT_EQ(editor->text(), "57");
    QTest::keyClick(editor, Qt::Key_Escape);
    ASSERT_EQ(ended.count(), 1);
    // Escape throws away the typed 57 and reports the cell's initial text, though the end is still
    // signalled with VK_ESCAPE.
    EXPECT_EQ(Arguments(ended, 0).text, "12.50");
    EXPECT_EQ(Arguments(ended, 0).lastKey, VK_ESCAPE);
    EXPECT_EQ(cell->text(), "12.50");
}

TEST_F(GridFixture, TheOpeningKeyDecidesCaretAndTyping)
{
    // Each row gives the opening key, the text its event carries, the editor's text just after
    // opening and the cell's text after Enter; a lone separator or minus reads as 0.00, while a
    // refused letter, a space or a backspace keep the original number, which Enter reformats as
    // 12.50.
    const struct {
        const char* name;
        int key;
        const char* text;
        const char* shown;  // after the opening key
        const char* ended;  // after Enter
    } cases[] = {
        {"digit replaces the text", Qt::Key_7, "7", "7", "7.00"},
        {"separator replaces the text", Qt::Key_Period, ".", ".", "0.00"},
        {"minus replaces the text", Qt::Key_Minus, "-", "-", "0.00"},
        {"letter is refused over the selected text", Qt::Key_X, "x", "12.50", "12.50"},
        {"backspace at the end", Qt::Key_Backspace, "\b", "12.5", "12.50"},
        {"space selects all, types nothing", Qt::Key_Space, " ", "12.50", "12.50"},
    };
    for (const auto& c : cases) {
        // Each case starts again from 12.50, because the previous case's Enter stored its own
        // result.
        cell->setText(QStringLiteral("12.50"));
        // A new spy per case, so the count only sees this case's end.
        QSignalSpy ended(delegate, &CGridNumericDelegate::editEnded);
        CInPlaceNumericEdit* editor = OpenWithKey(c.key, QString::fromLatin1(c.text));
        ASSERT_NE(editor, nullptr) << c.name;
        EXPECT_EQ(editor->text(), c.shown) << c.name;
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_EQ(ended.count(), 1) << c.name;
        EXPECT_EQ(cell->text(), c.ended) << c.name;
    }
}

TEST_F(GridFixture, KeysTheGridKeepsOpenNoEditor)
{
    grid.setCurrentCell(1, 1);
    for (const int key : {Qt::Key_Tab, Qt::Key_Escape}) {
        QTest::keyClick(&grid, static_cast<Qt::Key>(key));
        EXPECT_EQ(delegate->GetOpenEditor(), nullptr);
    }
    // Tab moved the current cell away, so it is put back before Ctrl+C is tried.
    grid.setCurrentCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(delegate->GetOpenEditor(), nullptr);

    // With no edit triggers even a digit opens nothing, so whether a key opens an editor depends
    // on the grid's triggers.
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    QTest::keyClick(&grid, Qt::Key_5);
    EXPECT_EQ(delegate->GetOpenEditor(), nullptr);
}

TEST_F(GridFixture, ArrowsEndAKeyOpenedEditButMoveTheCaretOfAMouseOpenedOne)
{
    QSignalSpy ended(delegate, &CGridNumericDelegate::editEnded);
    CInPlaceNumericEdit* typed = OpenWithKey(Qt::Key_3, QStringLiteral("3"));
    ASSERT_NE(typed, nullptr);
    // Left at once ends the key-opened edit, is reported as the last key and stores 3 as 3.00.
    QTest::keyClick(typed, Qt::Key_Left);
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(Arguments(ended, 0).lastKey, VK_LEFT);
    EXPECT_EQ(cell->text(), "3.00");

    CInPlaceNumericEdit* clicked = OpenWithDoubleClick(1, 1);
    ASSERT_NE(clicked, nullptr);
    EXPECT_FALSE(clicked->ExitsOnArrows());
    EXPECT_EQ(clicked->text(), "3.00");
    // A mouse-opened editor starts with nothing selected and the caret after the fourth and last
    // character of 3.00.
    EXPECT_FALSE(clicked->hasSelectedText());
    EXPECT_EQ(clicked->cursorPosition(), 4);
    // Left moves the caret from 4 to 3 and Up changes nothing; neither ends a mouse-opened edit.
    QTest::keyClick(clicked, Qt::Key_Left);
    QTest::keyClick(clicked, Qt::Key_Up);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(clicked->IsOpen());
    EXPECT_EQ(clicked->cursorPosition(), 3);
    // Ctrl+PageDown does end it, reported as VK_NEXT.
    QTest::keyClick(clicked, Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(ended.count(), 2);
    EXPECT_EQ(Arguments(ended, 1).lastKey, VK_NEXT);

    // F2 opens an editor that, like a mouse-opened one, keeps arrow keys, and Tab ends it with
    // VK_TAB.
    QTest::keyClick(&grid, Qt::Key_F2);
    CInPlaceNumericEdit* f2 = delegate->GetOpenEditor();
    ASSERT_NE(f2, nullptr);
    EXPECT_TRUE(f2->IsOpen());
    EXPECT_FALSE(f2->ExitsOnArrows());
    QTest::keyClick(f2, Qt::Key_Tab);
    ASSERT_EQ(ended.count(), 3);
    EXPECT_EQ(Arguments(ended, 2).lastKey, VK_TAB);
}

TEST_F(GridFixture, TheEditorKeepsToTheNumbersRules)
{
    // Typed text against what the editor keeps: a third decimal, an eleventh digit, a minus after
    // a digit, a comma, a second separator, any separator at 0 decimals, and letters, blanks and
    // plus are refused, and the keys after a refused one are still taken.
    const struct {
        int decimals;
        const char* typed;
        const char* text;
    } cases[] = {
        {2, "12.345", "12.34"},       {2, "12345678901", "1234567890"}, {2, "-3", "-3"},
        {2, "3-", "3"},               {2, "1,5", "15"},                 {2, "1.2.3", "1.23"},
        {0, "1.5", "15"},             {2, "4e1 +", "41"},
    };
    for (const auto& c : cases) {
        cell->SetFormat(1, c.decimals);
        // Opens the editor directly with the cell's rectangle and VK_LBUTTON, so no key is typed
        // into it, and selectAll then lets the typed text replace what it opened with.
        ASSERT_TRUE(cell->BeginEdit(1, 1, CRect(60, 30, 120, 60), QPoint(), 0, VK_LBUTTON));
        CInPlaceNumericEdit* editor = cell->GetEditWnd();
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        EXPECT_EQ(editor->text(), c.text) << c.typed;
        // Each case closes its editor before the next BeginEdit.
        editor->EndEdit();
    }
}

TEST_F(GridFixture, WidthPadsTheTextWithBlanks)
{
    const struct {
        double value;
        int width;
        int decimals;
        const char* text;
    } cases[] = {{3.14159, 6, 2, "  3.14"}, {12.6, 1, 0, "13"}, {-0.26, 1, 1, "-0.3"}, {5, 1, 2, "5.00"},
                 {-1234.5, 3, 1, "-1234.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text) << c.value;

    QSignalSpy ended(delegate, &CGridNumericDelegate::editEnded);
    cell->SetFormat(6, 2);
    cell->setText(QStringLiteral("3.14"));
    // A mouse-opened editor shows the padded text with the caret at its end, so the next 9 would
    // be a third decimal.
    CInPlaceNumericEdit* editor = OpenWithDoubleClick(1, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "  3.14");
    QTest::keyClick(editor, Qt::Key_9);
    EXPECT_EQ(editor->text(), "  3.14") << "a third decimal is refused";
    // Backspace removes the 4 and the 5 takes its place, so the stored text keeps its two blanks.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_5);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(cell->text(), "  3.15");
}

TEST_F(GridFixture, TheEditorWidensWhileTypingUpToTheGridsRightEdge)
{
    // A narrower grid with a 30-pixel first column puts column 2 near the viewport's right edge,
    // so one editor can grow freely and the other must stop at the edge.
    grid.setFixedSize(160, 100);
    grid.setColumnWidth(0, 30);
    AddCell(0, 0, QStringLiteral("1"), 1, 2);
    AddCell(0, 2, QStringLiteral("1"), 1, 2);
    const int clientRight = grid.viewport()->width();

    grid.setCurrentCell(0, 0);
    CInPlaceNumericEdit* left = OpenWithKey(Qt::Key_1, QStringLiteral("1"));
    ASSERT_NE(left, nullptr);
    const QRect cellRect = left->geometry();
    QTest::keyClicks(left, QStringLiteral("2345678"));
    // The wanted width is the text's advance plus two blanks, measured in the editor's own font;
    // the two asserts check that the case really widens the editor and still fits inside the
    // viewport.
    const int wanted = left->fontMetrics().horizontalAdvance(left->text() + QStringLiteral("  "));
    ASSERT_GT(wanted, cellRect.width()) << "the test needs text wider than the cell";
    ASSERT_LT(cellRect.left() + wanted, clientRight);
    // Only the width grows; the left, top and height stay those of the cell.
    EXPECT_EQ(left->geometry(), QRect(cellRect.left(), cellRect.top(), wanted, cellRect.height()));
    EXPECT_EQ(left->GetRect(), CRect::FromQRect(left->geometry()));
    QTest::keyClick(left, Qt::Key_Return);

    grid.setCurrentCell(0, 2);
    CInPlaceNumericEdit* right = OpenWithKey(Qt::Key_1, QStringLiteral("1"));
    ASSERT_NE(right, nullptr);
    // Thirteen characters are wider than the room left of the edge, so the editor keeps its left
    // and is stopped at the viewport's right edge.
    QTest::keyClicks(right, QStringLiteral("234567890.12"));
    EXPECT_EQ(right->text(), "1234567890.12");
    EXPECT_EQ(right->geometry().left(), grid.visualRect(grid.model()->index(0, 2)).left());
    EXPECT_EQ(right->GetRect().right, clientRight) << "never beyond the grid's right edge";
    uitest::Grab(grid, QStringLiteral("GridCellNumericWidened"));
    QTest::keyClick(right, Qt::Key_Return);
}

TEST_F(GridFixture, ASecondBeginEditEndsTheOpenEditorFirst)
{
    QSignalSpy ended(delegate, &CGridNumericDelegate::editEnded);
    CInPlaceNumericEdit* first = OpenWithKey(Qt::Key_7, QStringLiteral("7"));
    ASSERT_NE(first, nullptr);
    // A second BeginEdit on the same cell while the key-opened editor is open first ends that edit
    // with one editEnded, keeping the typed 7 as 7.00, and only then opens a new editor on that
    // text.
    ASSERT_TRUE(cell->BeginEdit(1, 1, CRect::FromQRect(first->geometry()), QPoint(), 0, VK_LBUTTON));
    EXPECT_EQ(ended.count(), 1) << "what was typed is kept";
    EXPECT_EQ(cell->text(), "7.00");
    EXPECT_FALSE(first->IsOpen());
    // The first editor is closed but may not yet be deleted, so only open editors are counted.
    EXPECT_EQ(OpenEditors(), 1);
    CInPlaceNumericEdit* second = cell->GetEditWnd();
    EXPECT_EQ(second->text(), "7.00");
    EXPECT_TRUE(cell->IsEditing());
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(ended.count(), 2);
    EXPECT_EQ(delegate->GetOpenEditor(), nullptr);
    EXPECT_FALSE(cell->IsEditing());
    EXPECT_EQ(OpenEditors(), 0);
}

TEST(CGridCellNumeric, ACellInNoGridOpensNoEditor)
{
    // A cell that belongs to no table gets no editor: BeginEdit fails, and EndEdit afterwards
    // neither fails nor changes the text.
    CGridCellNumeric loose;
    loose.setText(QStringLiteral("4"));
    EXPECT_FALSE(loose.BeginEdit(0, 0, CRect(0, 0, 60, 20), QPoint(), 0, '4'));
    EXPECT_EQ(loose.GetEditWnd(), nullptr);
    EXPECT_FALSE(loose.IsEditing());
    loose.EndEdit();
    EXPECT_EQ(loose.text(), "4");
}

TEST_F(GridFixture, AnEndOfEditStartedWhileOneIsReportedIsIgnored)
{
    int heard = 0;
    // The handler calls EndEdit again from inside the editEnded emission and gives focus back to
    // the grid; this nested end is expected to be ignored, so heard stays at 1.
    QObject::connect(delegate, &CGridNumericDelegate::editEnded, delegate, [&] {
        ++heard;
        cell->EndEdit();
        grid.setFocus();
    });
    CInPlaceNumericEdit* editor = OpenWithKey(Qt::Key_8, QStringLiteral("8"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(cell->text(), "8.00");
    cell->EndEdit();
    EXPECT_EQ(heard, 1);
}

TEST_F(GridFixture, AClickElsewhereEndsTheEditWithLastKeyZero)
{
    QSignalSpy ended(delegate, &CGridNumericDelegate::editEnded);
    CInPlaceNumericEdit* editor = OpenWithKey(Qt::Key_9, QStringLiteral("9"));
    ASSERT_NE(editor, nullptr);
    // The point (10, 5) lies in cell (0, 0); the click ends the edit with no key, so lastKey is 0,
    // and the typed 9 is still kept as 9.00.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(Arguments(ended, 0).lastKey, 0u);
    EXPECT_EQ(cell->text(), "9.00");
}

TEST_F(GridFixture, TheCellGoingAwayClosesItsEditorSilently)
{
    QSignalSpy ended(delegate, &CGridNumericDelegate::editEnded);
    CInPlaceNumericEdit* editor = OpenWithKey(Qt::Key_9, QStringLiteral("9"));
    ASSERT_NE(editor, nullptr);
    const QPointer<CInPlaceNumericEdit> watched(editor);
    // Removing every row deletes the item being edited; its editor closes without any editEnded
    // and is deleted when the deferred deletes run.
    grid.setRowCount(0);
    EXPECT_EQ(ended.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

TEST(CGridCellNumeric, APrototypeMakesNumericCellsWithItsFormat)
{
    QTableWidget grid(2, 2);
    auto* prototype = new CGridCellNumeric;
    prototype->SetFormat(4, 3);
    prototype->SetSeparators(L',', L'.');
    grid.setItemPrototype(prototype);
    // Setting data on a cell that has no item makes QTableWidget clone the prototype, so the new
    // item is a CGridCellNumeric with the prototype's width, decimals and separators; its text is
    // stored as given, not reformatted to 3 decimals.
    grid.model()->setData(grid.model()->index(1, 0), QStringLiteral("2.5"));
    const auto* made = dynamic_cast<const CGridCellNumeric*>(grid.item(1, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->type(), CGridCellNumeric::CellType);
    EXPECT_EQ(made->GetWidth(), 4);
    EXPECT_EQ(made->GetDecimals(), 3);
    EXPECT_EQ(made->GetDecimalSeparator(), QLatin1Char(','));
    EXPECT_EQ(made->GetGroupSeparator(), QLatin1Char('.'));
    EXPECT_EQ(made->text(), "2.5");
}

}  // namespace
