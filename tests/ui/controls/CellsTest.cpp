/*
 * Tests for the concrete cells: check box, generic text, numeric text and gradient. Each
 * interactive case puts a cell on a shown Owner with a RecordingListener through Placed, drives it
 * with Click and Key messages, and types into the editor the cell opens on the owner while
 * editing. The listener records the field name and old and new values as strings and answers with
 * its accept flag, so a test can refuse a change and check that the cell restores its old value.
 * Editors that end are deleted later, so SettleEditors flushes deferred deletions before a test
 * looks for leftover editors.
 */
#include "ui/controls/Bitmaps.h"
#include "ui/controls/Cells.h"
#include "ui/controls/NumericEdit.h"

#include "CellTestSupport.h"
#include "UiTestSupport.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using uitest::Click;
using uitest::Key;
using uitest::Placed;

namespace {

// Lets the editors that ended go.
void SettleEditors()
{
    // Delivers pending deleteLater requests, so an editor the cell has closed is actually
    // destroyed before the owner's children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QLineEdit* EditorOf(zqBaseCell& cell)
{
    // The cast gives nullptr when no editor is open or the editor is not a QLineEdit.
    return qobject_cast<QLineEdit*>(cell.GetEditorWindow());
}

// ---- check box ----

TEST(zqCheckBoxCell, GrowsToItsSmallestSizeAndCentresTheBox)
{
    zqCheckBoxCell cell;
    cell.SetRect(CRect(10, 10, 20, 20));
    // A rectangle that is too small grows to the minimum of 28 by 20 and keeps its top-left
    // corner: (10,10,20,20) becomes (10,10,38,30).
    EXPECT_EQ(cell.GetRect(), CRect(10, 10, 38, 30));
    // The 16-pixel box sits 6 pixels in from the left and is centred vertically: (20-16)/2 = 2
    // gives y 12..28.
    EXPECT_EQ(cell.GetBoxRect(), CRect(16, 12, 32, 28));
    EXPECT_EQ(cell.GetSize(), QSize(28, 20));

    cell.SetRect(CRect(0, 0, 100, 31));
    EXPECT_EQ(cell.GetRect(), CRect(0, 0, 100, 31));
    // With a height of 31 the box is centred at (31-16)/2 = 7, rounded down; a rectangle larger
    // than the minimum stays as given.
    EXPECT_EQ(cell.GetBoxRect(), CRect(6, 7, 22, 23));
    // GetSize reports the minimum size, not the rectangle's, so it is (28,20) in both cases.
    EXPECT_EQ(cell.GetSize(), QSize(28, 20));

    cell.SetVisible(false);
    cell.SetRect(CRect(50, 50, 60, 60));
    EXPECT_EQ(cell.GetRect(), CRect(0, 0, 100, 31)) << "an invisible cell keeps its place";
}

TEST(zqCheckBoxCell, AClickInTheBoxTogglesUnlessReadOnly)
{
    Placed<zqCheckBoxCell> placed(CRect(0, 0, 100, 20), QStringLiteral("Enabled"));
    auto& [owner, listener, cell] = placed;
    // Points are taken at the centre of the box so they fall inside it whatever the rectangle.
    const QPoint box = cell.GetBoxRect().ToQRect().center();

    // Down then up inside the box selects the cell and toggles it once, and the button-up returns
    // false.
    Click(cell, box);
    EXPECT_FALSE(uitest::Send(cell, WM_LBUTTONUP, box).result);
    EXPECT_TRUE(cell.IsSelected());
    EXPECT_TRUE(cell.GetChecked());
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].field, "Enabled");
    // The listener receives bools, which RecordingListener writes as "false" and "true".
    EXPECT_EQ(listener.calls[0].oldValue, "false");
    EXPECT_EQ(listener.calls[0].newValue, "true");

    uitest::Send(cell, WM_LBUTTONUP, {60, 10});
    EXPECT_TRUE(cell.GetChecked()) << "outside the box nothing toggles";

    cell.SetReadOnly(true);
    EXPECT_TRUE(cell.IsReadOnly());
    uitest::Send(cell, WM_LBUTTONUP, box);
    EXPECT_TRUE(cell.GetChecked());
    cell.SetChecked(false, true);
    EXPECT_FALSE(cell.GetChecked()) << "read-only stops the mouse only";
}

TEST(zqCheckBoxCell, OnlyARealChangeAsksTheListenerAndARefusalStillRedraws)
{
    Placed<zqCheckBoxCell> placed(CRect(0, 0, 100, 20));
    auto& [owner, listener, cell] = placed;

    int before = owner.paints;
    // Setting the value the cell already has neither calls the listener nor paints.
    cell.SetChecked(false, true);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(owner.paints, before);

    listener.accept = false;
    // The listener refuses, so the value stays false, yet the owner is still repainted.
    cell.SetChecked(true, true);
    EXPECT_FALSE(cell.GetChecked());
    EXPECT_EQ(listener.calls.size(), 1u);
    EXPECT_GT(owner.paints, before);
}

TEST(zqCheckBoxCell, DrawsTheIconOfItsStateAndItsCaption)
{
    zqCheckBoxCell cell;
    cell.SetBackColor(Qt::white);
    cell.SetRect(CRect(0, 0, 120, 20));
    cell.SetCheckedText(QStringLiteral("On"), false);
    cell.SetUncheckedText(QStringLiteral("Off"), false);
    EXPECT_EQ(cell.GetCheckedText(), "On");
    EXPECT_EQ(cell.GetUncheckedText(), "Off");

    // The two icons must differ at the sampled pixel, or the state checks below could not tell
    // them apart.
    const QImage checkedIcon = LoadIconResource(177).pixmap(16, 16).toImage();
    const QImage uncheckedIcon = LoadIconResource(176).pixmap(16, 16).toImage();
    const QPoint inBox(8, 8);
    ASSERT_NE(checkedIcon.pixelColor(inBox), uncheckedIcon.pixelColor(inBox));

    const QImage off = uitest::Painted(120, 20, [&](QPainter& dc) { cell.Draw(dc); });
    cell.SetChecked(true, false);
    const QImage on = uitest::SaveGrab(uitest::Painted(120, 20, [&](QPainter& dc) { cell.Draw(dc); }),
                                       "check-box-cell");
    // Pixels are compared at the same offset inside the cell's box as in the 16-pixel icon images.
    const QPoint boxTopLeft = cell.GetBoxRect().TopLeft();
    EXPECT_EQ(off.pixelColor(boxTopLeft + inBox), uncheckedIcon.pixelColor(inBox));
    EXPECT_EQ(on.pixelColor(boxTopLeft + inBox), checkedIcon.pixelColor(inBox));
    int inked = 0;
    // Columns 28..113 lie right of the box area, so any ink there comes from the caption.
    for (int x = 28; x < 114; ++x)
        for (int y = 0; y < 20; ++y)
            inked += on.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_GT(inked, 0) << "the checked caption is drawn right of the box";
}

// ---- text ----

TEST(zqGenericTextCell, OneClickSelectsAndOpensTheEditorWithTheCaretAtTheEnd)
{
    Placed<zqGenericTextCell> placed;
    auto& [owner, listener, cell] = placed;
    // A text cell starts with courier at size 10, unlike the base cell's tahoma 8.
    EXPECT_EQ(cell.GetFontInfo().GetFaceName(), "courier");
    EXPECT_EQ(cell.GetFontInfo().GetSize(), 10);
    cell.SetText(QStringLiteral("Alpha"), false);

    // On a text cell a single click both selects and opens the editor, where the base cell needs a
    // second click to edit.
    const auto click = Click(cell, {20, 20});
    EXPECT_TRUE(click.needsRedraw);
    EXPECT_TRUE(cell.IsSelected());
    EXPECT_TRUE(cell.IsEditing());
    QLineEdit* editor = EditorOf(cell);
    ASSERT_NE(editor, nullptr);
    // The editor is a child of the owner window and sits at the cell's edit rectangle, with the
    // cell's text, the caret after its 5 characters and the cell's 10-pixel font.
    EXPECT_EQ(editor->parentWidget(), &owner);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(CRect::FromQRect(editor->geometry()), cell.GetEditRect());
    EXPECT_EQ(editor->text(), "Alpha");
    EXPECT_EQ(editor->cursorPosition(), 5);
    EXPECT_EQ(editor->font().pixelSize(), 10);
    uitest::Grab(owner, "text-cell-editing");
}

TEST(zqGenericTextCell, EnterAppliesEscDiscardsAndTheListenerHearsRealChangesOnly)
{
    Placed<zqGenericTextCell> placed(CRect(10, 10, 210, 35), QStringLiteral("Caption"));
    auto& [owner, listener, cell] = placed;
    cell.SetText(QStringLiteral("Alpha"), false);

    // Enter without a change tells nobody.
    Click(cell, {20, 20});
    // Enter consumes the key (result true), closes the editor and asks for a redraw, while the
    // selection remains.
    auto enter = Key(cell, VK_RETURN);
    EXPECT_TRUE(enter.result);
    EXPECT_TRUE(enter.needsRedraw);
    EXPECT_FALSE(cell.IsEditing());
    EXPECT_TRUE(cell.IsSelected()) << "Enter keeps the selection";
    EXPECT_TRUE(listener.calls.empty());

    // A click on the still selected cell opens it again.
    Click(cell, {20, 20});
    EXPECT_TRUE(cell.IsEditing());
    ASSERT_NE(EditorOf(cell), nullptr);
    // keyClicks types at the caret, which sits at the end, so " Beta" is appended.
    QTest::keyClicks(EditorOf(cell), QStringLiteral(" Beta"));
    EXPECT_EQ(Key(cell, VK_RETURN).result, true);
    EXPECT_EQ(cell.GetText(), "Alpha Beta");
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].field, "Caption");
    EXPECT_EQ(listener.calls[0].oldValue, "Alpha");
    EXPECT_EQ(listener.calls[0].newValue, "Alpha Beta");

    cell.BeginEdit(false);
    QTest::keyClicks(EditorOf(cell), QStringLiteral("!!"));
    // Escape closes the editor without applying the typed "!!", so the text and the call count
    // stay as they were.
    auto escape = Key(cell, VK_ESCAPE);
    EXPECT_TRUE(escape.result);
    EXPECT_FALSE(cell.IsEditing());
    EXPECT_EQ(cell.GetText(), "Alpha Beta");
    EXPECT_EQ(listener.calls.size(), 1u);

    SettleEditors();
    EXPECT_TRUE(owner.findChildren<QLineEdit*>().isEmpty()) << "the editor lives only while editing";
}

TEST(zqGenericTextCell, ARefusedEditKeepsTheOldText)
{
    Placed<zqGenericTextCell> placed(CRect(10, 10, 210, 35));
    auto& [owner, listener, cell] = placed;
    listener.accept = false;
    cell.SetText(QStringLiteral("Keep"), false);

    Click(cell, {20, 20});
    QLineEdit* editor = EditorOf(cell);
    // Because the listener refuses, GetText's commit of the open edit is rolled back in both the
    // cell and the editor, and that one refusal is the only call recorded.
    QTest::keyClicks(editor, QStringLiteral("Lost"));
    EXPECT_EQ(cell.GetText(), "Keep") << "reading the text applies the open edit";
    EXPECT_EQ(editor->text(), "Keep") << "the editor shows the old text again";
    EXPECT_TRUE(cell.IsEditing());
    Key(cell, VK_RETURN);
    EXPECT_EQ(cell.GetText(), "Keep");
    EXPECT_EQ(listener.calls.size(), 1u);
}

TEST(zqGenericTextCell, AClickElsewhereCommitsAndTextFromCodeReachesAnOpenEditor)
{
    Placed<zqGenericTextCell> placed(CRect(10, 10, 210, 35));
    auto& [owner, listener, cell] = placed;
    Click(cell, {20, 20});
    QTest::keyClicks(EditorOf(cell), QStringLiteral("typed"));
    // (250,100) lies outside the cell, so this click commits the typed text and clears the
    // selection.
    Click(cell, {250, 100});
    EXPECT_FALSE(cell.IsSelected());
    EXPECT_EQ(cell.GetText(), "typed");

    Click(cell, {20, 20});
    const int before = owner.paints;
    // Text set from code while editing goes into the open editor and repaints the whole owner, not
    // just the cell.
    cell.SetText(QStringLiteral("code"), true);
    EXPECT_EQ(EditorOf(cell)->text(), "code");
    EXPECT_EQ(owner.lastPainted, owner.rect()) << "the whole table is redrawn";
    EXPECT_GT(owner.paints, before);

    // Moving the cell, changing its font or hiding it carries over to the open editor.
    cell.SetRect(CRect(10, 40, 210, 65));
    EXPECT_EQ(CRect::FromQRect(EditorOf(cell)->geometry()), cell.GetEditRect());
    cell.SetFont(QStringLiteral("courier"), 14, true);
    EXPECT_EQ(EditorOf(cell)->font().pixelSize(), 14);
    cell.SetVisible(false);
    EXPECT_FALSE(EditorOf(cell)->isVisible());
}

// ---- numeric ----

TEST(zqNumericTextCell, PrecisionAndValueFromCode)
{
    zqNumericTextCell cell;
    // A negative precision is clamped to 0, so 2.7 shows as "3" while the stored value stays 2.7.
    cell.SetPrecision(-3);
    EXPECT_EQ(cell.GetPrecision(), 0);
    cell.SetValue(2.7, true);
    EXPECT_EQ(cell.GetText(), "3");
    EXPECT_DOUBLE_EQ(cell.GetValue(), 2.7);

    cell.SetPrecision(2);
    EXPECT_EQ(cell.GetText(), "3") << "a new precision does not reformat";
    // SetValue formats with the current precision: 3.14159 at 2 places gives "3.14", and the value
    // keeps all its digits.
    cell.SetValue(3.14159, false);
    EXPECT_EQ(cell.GetText(), "3.14");

    cell.SetText(QStringLiteral("n/a"));
    EXPECT_EQ(cell.GetText(), "n/a");
    EXPECT_DOUBLE_EQ(cell.GetValue(), 3.14159) << "text alone leaves the value";

    // With the range enabled, 12 is clamped to 10 against [0,10]; once the minimum is raised to
    // 20, above the maximum, the result is 20.
    cell.EnableRange(true);
    cell.SetMinValue(0);
    cell.SetMaxValue(10);
    cell.SetValue(12, false);
    EXPECT_DOUBLE_EQ(cell.GetValue(), 10);
    cell.SetMinValue(20);
    cell.SetValue(12, false);
    EXPECT_DOUBLE_EQ(cell.GetValue(), 20) << "a minimum above the maximum wins";
}

TEST(zqNumericTextCell, AClickOpensTheEditorAndEnterTellsTheNewValue)
{
    Placed<zqNumericTextCell> placed(CRect(10, 10, 210, 35), QStringLiteral("Limit"));
    auto& [owner, listener, cell] = placed;
    cell.SetPrecision(2);
    cell.SetValue(1.5, false);

    Click(cell, {20, 20});
    EXPECT_TRUE(cell.IsSelected());
    EXPECT_TRUE(cell.IsEditing());
    // The numeric editor is a zqNumericEdit with the cell's precision; it shows "1.50" and puts
    // the caret after its 4 characters.
    auto* editor = qobject_cast<zqNumericEdit*>(cell.GetEditorWindow());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "1.50");
    EXPECT_EQ(editor->GetPrecision(), 2);
    EXPECT_EQ(editor->cursorPosition(), 4);

    editor->selectAll();
    // The whole text is replaced; the expected result shows the leading x has no effect and that
    // 7.126 is rounded at 2 places to 7.13.
    QTest::keyClicks(editor, QStringLiteral("x7.126"));
    const auto enter = Key(cell, VK_RETURN);
    EXPECT_TRUE(enter.result);
    EXPECT_FALSE(cell.IsEditing());
    EXPECT_EQ(cell.GetText(), "7.13");
    EXPECT_DOUBLE_EQ(cell.GetValue(), 7.13);
    ASSERT_EQ(listener.calls.size(), 1u);
    EXPECT_EQ(listener.calls[0].field, "Limit");
    // Values reach the listener as doubles through QString::number, so 1.5 prints as "1.5", not
    // the "1.50" on screen.
    EXPECT_EQ(listener.calls[0].oldValue, "1.5");
    EXPECT_EQ(listener.calls[0].newValue, "7.13");
}

TEST(zqNumericTextCell, AnEditThatChangesNothingKeepsTheValueUnroundedAndTellsNobody)
{
    Placed<zqNumericTextCell> placed(CRect(10, 10, 210, 35));
    auto& [owner, listener, cell] = placed;
    cell.SetValue(2.26, false);
    // The default precision shows one place, so 2.26 displays as "2.3".
    EXPECT_EQ(cell.GetText(), "2.3");

    Click(cell, {20, 20});
    // Opening and closing the editor without typing leaves the value at 2.26, not the 2.3 on
    // screen.
    Key(cell, VK_RETURN);
    EXPECT_DOUBLE_EQ(cell.GetValue(), 2.26);
    EXPECT_TRUE(listener.calls.empty());

    // The text the cell showed stays too: a stored form, or blank.
    for (const QString& shown : {QStringLiteral("0x10"), QString()}) {
        // SetText after SetValue makes the shown text differ from the formatted number, and an
        // untouched edit must not replace it.
        cell.SetValue(16, false);
        cell.SetText(shown);
        Click(cell, {20, 20});
        Key(cell, VK_RETURN);
        EXPECT_EQ(cell.GetText(), shown);
        EXPECT_DOUBLE_EQ(cell.GetValue(), 16);
    }
    EXPECT_TRUE(listener.calls.empty());

    // Typing the very text the editor shows is an edit: the number typed.
    cell.SetValue(2.26, false);
    cell.SetText(QStringLiteral("2.26"));
    Click(cell, {20, 20});
    auto* editor = qobject_cast<QLineEdit*>(cell.GetEditorWindow());
    // The editor shows the value formatted, "2.3", rather than the cell's text "2.26".
    ASSERT_EQ(editor->text(), "2.3");
    editor->selectAll();
    // Retyping "2.3" over the selection counts as an edit, so the value becomes 2.3 and the
    // listener is told once.
    QTest::keyClicks(editor, QStringLiteral("2.3"));
    Key(cell, VK_RETURN);
    EXPECT_EQ(cell.GetText(), "2.3");
    EXPECT_DOUBLE_EQ(cell.GetValue(), 2.3);
    EXPECT_EQ(listener.calls.size(), 1u);
}

// A new precision is for what is typed next: a number typed before it, with
// the editor still open, is taken as typed.
TEST(zqNumericTextCell, ANumberTypedBeforeANewPrecisionIsTakenAsTyped)
{
    Placed<zqNumericTextCell> placed(CRect(10, 10, 210, 35));
    auto& [owner, listener, cell] = placed;
    cell.SetPrecision(3);
    cell.SetValue(1, false);
    Click(cell, {20, 20});
    QLineEdit* editor = EditorOf(cell);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("1.375"));
    // A focus-out is sent to the editor while it stays open; the expected result shows the typed
    // 1.375 is taken at the precision in force then, 3, before SetPrecision(1) runs.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(editor, &out);
    cell.SetPrecision(1);
    EXPECT_DOUBLE_EQ(cell.GetValue(), 1.375);
    EXPECT_EQ(cell.GetText(), "1.375");

    editor->selectAll();
    // The next number is typed under precision 1, so 2.26 is taken as 2.3.
    QTest::keyClicks(editor, QStringLiteral("2.26"));
    Key(cell, VK_RETURN);
    EXPECT_EQ(cell.GetText(), "2.3");
    EXPECT_DOUBLE_EQ(cell.GetValue(), 2.3);
}

// A number typed is shown in the precision chosen and keeps its value, the
// editor still open or not, until the value is set from code.
TEST(zqNumericTextCell, ANumberTypedIsShownInANewPrecisionAndKeepsItsValue)
{
    Placed<zqNumericTextCell> placed(CRect(10, 10, 210, 35));
    auto& [owner, listener, cell] = placed;
    cell.SetPrecision(3);
    cell.SetValue(1, false);
    // IsTyped is false after a value set from code and true once a number has been typed.
    EXPECT_FALSE(cell.IsTyped());
    Click(cell, {20, 20});
    QLineEdit* editor = EditorOf(cell);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // Still being typed: taken in the places it was typed with.
    QTest::keyClicks(editor, QStringLiteral("3.1416"));
    const struct {
        int precision;
        const char* text;
    } steps[] = {{2, "3.14"}, {0, "3"}, {3, "3.142"}, {6, "3.142000"}};
    for (const auto& step : steps) {
        // ShowWithPrecision reformats both the cell text and the open editor while the value stays
        // 3.142, the typed 3.1416 rounded at the 3 places in force when typed, so 6 places pads
        // 3.142 with zeros.
        cell.ShowWithPrecision(step.precision, false);
        EXPECT_EQ(cell.GetText(), QString::fromLatin1(step.text));
        EXPECT_EQ(editor->text(), QString::fromLatin1(step.text));
        EXPECT_DOUBLE_EQ(cell.GetValue(), 3.142);
        EXPECT_TRUE(cell.IsTyped());
    }
    // After Enter the typed value still stands: precision 1 shows "3.1" over 3.142.
    Key(cell, VK_RETURN);
    cell.ShowWithPrecision(1, false);
    EXPECT_EQ(cell.GetText(), "3.1");
    EXPECT_DOUBLE_EQ(cell.GetValue(), 3.142);

    // A value set from code clears the typed state, and the new precision then formats 2.5 as
    // "2.50".
    cell.SetValue(2.5, false);
    EXPECT_FALSE(cell.IsTyped());
    cell.ShowWithPrecision(2, false);
    EXPECT_EQ(cell.GetText(), "2.50");
}

TEST(zqNumericTextCell, TypingIntoABlankCellGivesTheNumberTypedAndAFilledOneTakesItAfterItsText)
{
    const struct {
        bool blank;
        const char* typed;
        const char* text;
    } cases[] = {{true, "7", "7"}, {true, "100", "100"}, {true, "0", "0"}, {false, "5", "35"}};
    // At precision 0 a blank cell takes the digits as typed, even "0", while a cell holding 3 has
    // the caret after its text, so typing 5 gives 35.
    for (const auto& c : cases) {
        Placed<zqNumericTextCell> placed(CRect(10, 10, 210, 35));
        auto& [owner, listener, cell] = placed;
        cell.SetPrecision(0);
        if (!c.blank)
            cell.SetValue(3, false);
        Click(cell, {20, 20});
        QTest::keyClicks(qobject_cast<QLineEdit*>(cell.GetEditorWindow()), QString::fromLatin1(c.typed));
        Key(cell, VK_RETURN);
        EXPECT_EQ(cell.GetText(), QString::fromLatin1(c.text)) << c.typed;
        // In every case the value must equal the text read as a number.
        EXPECT_DOUBLE_EQ(cell.GetValue(), QString::fromLatin1(c.text).toDouble()) << c.typed;
    }
}

TEST(zqNumericTextCell, EscAndHidingDiscardARefusalRestoresAndReadOnlyNeverOpens)
{
    Placed<zqNumericTextCell> placed(CRect(10, 10, 210, 35));
    auto& [owner, listener, cell] = placed;
    cell.SetValue(4, false);

    // Escape drops the typed 9 and restores the formatted "4.0".
    Click(cell, {20, 20});
    QTest::keyClicks(qobject_cast<QLineEdit*>(cell.GetEditorWindow()), QStringLiteral("9"));
    EXPECT_TRUE(Key(cell, VK_ESCAPE).result);
    EXPECT_EQ(cell.GetText(), "4.0");
    EXPECT_DOUBLE_EQ(cell.GetValue(), 4);

    cell.BeginEdit(false);
    QTest::keyClicks(qobject_cast<QLineEdit*>(cell.GetEditorWindow()), QStringLiteral("9"));
    // Hiding the cell ends the edit without applying the typed 9, and showing it again reopens the
    // editor.
    cell.SetVisible(false);
    EXPECT_FALSE(cell.IsEditing());
    EXPECT_DOUBLE_EQ(cell.GetValue(), 4);
    cell.SetVisible(true);
    EXPECT_TRUE(cell.IsEditing()) << "showing the cell opens its editor";

    // With a refusing listener, typing 8 into the open editor already reports one change, and the
    // refusal puts "4.0" back in the editor.
    listener.accept = false;
    auto* editor = qobject_cast<QLineEdit*>(cell.GetEditorWindow());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("8"));
    EXPECT_DOUBLE_EQ(cell.GetValue(), 4);
    EXPECT_EQ(editor->text(), "4.0");
    EXPECT_EQ(listener.calls.size(), 1u);
    Key(cell, VK_ESCAPE);

    // A read-only numeric cell becomes selected on click but does not open an editor, even on a
    // second click.
    zqNumericTextCell fixed;
    fixed.SetOwner(&owner);
    fixed.SetReadOnly(true);
    fixed.SetRect(CRect(10, 40, 210, 65));
    Click(fixed, {20, 50});
    Click(fixed, {20, 50});
    EXPECT_TRUE(fixed.IsSelected());
    EXPECT_FALSE(fixed.IsEditing());
    EXPECT_EQ(fixed.GetEditorWindow(), nullptr);
}

TEST(zqNumericTextCell, AClickElsewhereCommits)
{
    Placed<zqNumericTextCell> placed(CRect(10, 10, 210, 35));
    auto& [owner, listener, cell] = placed;
    Click(cell, {20, 20});
    auto* editor = qobject_cast<QLineEdit*>(cell.GetEditorWindow());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("6"));
    // The click outside commits: the typed 6 is stored and shown at the default one place as
    // "6.0", and the click itself returns false.
    const auto away = Click(cell, {250, 100});
    EXPECT_FALSE(away.result);
    EXPECT_FALSE(cell.IsEditing());
    EXPECT_DOUBLE_EQ(cell.GetValue(), 6);
    EXPECT_EQ(cell.GetText(), "6.0");
}

// ---- gradient ----

TEST(zqGradientCell, DrawsTwoBandsAndItsCaptionEvenWhenInvisible)
{
    zqGradientCell cell;
    // The gradient cell defaults to an 11-pixel bold font.
    EXPECT_TRUE(cell.GetFontInfo().IsBold());
    EXPECT_EQ(cell.GetFontInfo().GetSize(), 11);
    cell.SetRect(CRect(0, 0, 80, 20));
    // The cell is hidden on purpose: unlike the base cell, it still draws.
    cell.SetVisible(false);
    const QImage image = uitest::SaveGrab(uitest::Painted(80, 20, [&](QPainter& dc) { cell.Draw(dc); }),
                                          "gradient-cell");
    // The top, middle and bottom rows sample the bands: near white at the top, grey 223 at the
    // middle, and lighter than 223 again at the bottom.
    EXPECT_EQ(image.pixelColor(3, 0), uitest::Rgb(253, 253, 253));
    EXPECT_EQ(image.pixelColor(3, 10), uitest::Rgb(223, 223, 223));
    EXPECT_GT(image.pixelColor(3, 19).red(), 223);
}

}  // namespace
