/*
 * Drives three small controls through Qt Test and checks what a user would see: the name edit's
 * keystroke filter, the bitmap button's per-state picture and click count, and the list control's
 * report layout. The bitmap test first registers solid-colour images under fixed numbers, so a
 * single grabbed pixel shows which picture was drawn. Each test builds its own widget, shows it
 * and checks it.
 */
#include "ui/controls/BaseListCtrl.h"
#include "ui/controls/Bitmaps.h"
#include "ui/controls/CfgItemName.h"
#include "ui/controls/CoolButton.h"

#include "UiTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One keystroke scenario: the starting text, where the caret or selection sits, the characters
// typed, and the text the filter must leave.
struct NameCase {
    const char* name;
    const char* text;
    int selectionStart;  // -1: no selection, the caret at `caret`
    int selectionLength;
    int caret;
    const char* typed;
    const char* expected;
};

TEST(CCfgItemName, KeystrokesGiveText)
{
    const NameCase cases[] = {
        {"empty: digit and underscore refused, letter passes", "", -1, 0, 0, "1_a", "a"},
        {"after a letter digits and underscore pass", "", -1, 0, 0, "a1_Z9", "a1_Z9"},
        {"blank and punctuation refused", "abc", -1, 0, 3, " -.$", "abc"},
        {"digit in front of everything refused", "abc", -1, 0, 0, "7_", "abc"},
        {"letter in front passes", "abc", -1, 0, 0, "x", "xabc"},
        {"digit inside passes", "ab", -1, 0, 1, "9", "a9b"},
        {"whole text selected: a digit would land first", "abc", 0, 3, 3, "1", "abc"},
        {"whole text selected: a letter replaces it", "abc", 0, 3, 3, "q", "q"},
        {"selection from position 1: digit passes", "abc", 1, 2, 3, "1", "a1"},
        {"backspace passes", "abc", -1, 0, 3, "\b", "ab"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh edit, so no text or selection carries over from the previous row.
        CCfgItemName edit;
        edit.setText(QString::fromLatin1(c.text));
        if (c.selectionStart >= 0)
            edit.setSelection(c.selectionStart, c.selectionLength);
        else
            edit.setCursorPosition(c.caret);
        // keyClicks sends each character as its own key press. With "1_a" on empty text, the digit
        // and the underscore arrive while the text is still empty and are refused, and then the
        // letter is accepted.
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(CCfgItemName, EscapePassesAccentsAreRefusedPastingIsNotFiltered)
{
    CCfgItemName edit;
    edit.setText(QStringLiteral("ab"));
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(edit.text(), "ab");
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
    QCoreApplication::sendEvent(&edit, &accented);
    EXPECT_EQ(edit.text(), "ab") << "a letter outside A to Z is refused";

    // Typing would refuse every character of this text except the x and y, but the paste is
    // expected to arrive whole.
    QApplication::clipboard()->setText(QStringLiteral("1 x-y"));
    edit.clear();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "1 x-y");
}

// Three solid pictures under numbers of their own.
constexpr unsigned kNormal = 60001;
constexpr unsigned kHover = 60002;
constexpr unsigned kPressed = 60003;
const QColor kNormalColour(200, 40, 40);
const QColor kHoverColour(40, 160, 40);
const QColor kPressedColour(40, 40, 200);

// Registers a 24 by 12 image filled with one colour under each of kNormal, kHover and kPressed, so
// any pixel of a grab tells the states apart.
void RegisterSolidBitmaps()
{
    const struct {
        unsigned id;
        QColor colour;
    } solids[] = {{kNormal, kNormalColour}, {kHover, kHoverColour}, {kPressed, kPressedColour}};
    for (const auto& s : solids) {
        QImage image(24, 12, QImage::Format_RGB32);
        image.fill(s.colour);
        RegisterBitmapResource(s.id, image);
    }
}

TEST(CCoolButton, DrawsTheCurrentStatesBitmap)
{
    RegisterSolidBitmaps();
    QWidget host;
    host.setFixedSize(80, 40);
    auto* button = new CCoolButton(kNormal, kHover, kPressed, &host);
    button->move(10, 10);
    button->SizeToBitmap();
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // SizeToBitmap must size the button to its 24 by 12 picture and keep the position set by move.
    EXPECT_EQ(button->geometry(), QRect(10, 10, 24, 12));

    // The strip is three pictures wide and collects each state's grab side by side for the saved
    // picture.
    QImage strip(3 * 24, 12, QImage::Format_RGB32);
    QPainter dc(&strip);
    const QColor expected[] = {kNormalColour, kHoverColour, kPressedColour};
    const int states[] = {enCoolButtonState_Normal, enCoolButtonState_Hover, enCoolButtonState_Pressed};
    for (int i = 0; i < 3; ++i) {
        button->SetState(states[i]);
        const QImage grab = button->grab().toImage();
        // Both opposite corners are checked, so a picture that is smaller or offset would fail.
        EXPECT_EQ(grab.pixelColor(0, 0), expected[i]) << i;
        EXPECT_EQ(grab.pixelColor(23, 11), expected[i]) << i;
        dc.drawImage(i * 24, 0, grab);
    }
    // The painter must be ended before the strip is saved.
    dc.end();
    uitest::SaveGrab(strip, QStringLiteral("CoolButtonStates"));
}

TEST(CCoolButton, ADoubleClickCountsTwoClicks)
{
    QWidget host;
    auto* button = new CCoolButton(171, 171, 171, &host);
    button->SizeToBitmap();
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // As the window system delivers it: the second press comes with the double click.
    const QPoint at(5, 5);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(button, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, at);
    // The press and the double click together make the second click. That gives two clicked
    // signals, not three, and the button ends in the Normal state.
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(button->GetState(), enCoolButtonState_Normal);
}

TEST(CBaseListCtrl, IsAFlatReportListWithAHeader)
{
    CBaseListCtrl list;
    list.setColumnCount(2);
    list.setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type")});
    for (int i = 0; i < 3; ++i)
        new QTreeWidgetItem(&list, {QStringLiteral("Field%1").arg(i), QStringLiteral("Long")});
    list.resize(240, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // A flat report list has no expand decoration, a visible header, and the three rows as
    // top-level items.
    EXPECT_FALSE(list.rootIsDecorated());
    EXPECT_FALSE(list.header()->isHidden());
    EXPECT_EQ(list.topLevelItemCount(), 3);
    uitest::Grab(list, QStringLiteral("BaseListCtrl"));
}

}  // namespace
