/*
 * Checks zqNumericEdit, zqHexadecimalEdit, CQnNumericEdit and CNumberLimitValidator, line edits
 * that filter keystrokes as they are typed and reformat their text when editing finishes. Most
 * tests type keys with QTest, finish with Apply (Enter, a focus-out event or nothing) and compare
 * the result with a table of cases. Numeric edits round to their precision and clamp to a range or
 * to value limits; hexadecimal edits mask to a bit count and show eight upper-case digits; the
 * validator judges whether the number read from a text fits its limits.
 */
#include "ui/controls/NumericEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

enum class Finish { None, Enter, FocusOut };

// Focus loss is sent as an event instead of moving real focus, so no shown window is needed;
// Finish::None leaves the text as typed.
void Apply(QLineEdit& edit, Finish finish)
{
    if (finish == Finish::Enter) {
        QTest::keyClick(&edit, Qt::Key_Return);
    } else if (finish == Finish::FocusOut) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&edit, &out);
    }
}

// range switches EnableRange on or off; with it off, as in most rows, the 0 and 0 limits clamp
// nothing.
struct NumericCase {
    const char* name;
    int precision;
    bool range;
    double minimum;
    double maximum;
    const char* typed;
    Finish finish;
    const char* expected;
};

TEST(zqNumericEdit, KeystrokesGiveText)
{
    // Digits typed without a finish stay as typed, and a finish writes precision decimals. A minus
    // may be typed anywhere, but reading stops at one after a digit, so 1-2 becomes 1.0. A range
    // starting at 0 refuses the minus key. A minimum above the maximum wins, so 5 is held at 8.0.
    const NumericCase cases[] = {
        {"digits pass", 1, false, 0, 0, "0123456789", Finish::None, "0123456789"},
        {"no separator at precision 0", 0, false, 0, 0, "3.14", Finish::None, "314"},
        {"one separator only", 2, false, 0, 0, "3.1.4", Finish::None, "3.14"},
        {"precision 2 on focus loss", 2, false, 0, 0, "3.14159", Finish::FocusOut, "3.14"},
        {"precision 0 on Enter", 0, false, 0, 0, "27", Finish::Enter, "27"},
        {"minus anywhere and often", 1, false, 0, 0, "1-2-", Finish::None, "1-2-"},
        {"minus inside reads as its prefix", 1, false, 0, 0, "1-2", Finish::FocusOut, "1.0"},
        {"leading minus", 1, false, 0, 0, "-4.26", Finish::Enter, "-4.3"},
        {"minus refused from 0 up", 2, true, 0, 10, "-12", Finish::None, "12"},
        {"clamped on Enter", 2, true, 0, 10, "12", Finish::Enter, "10.00"},
        {"clamped on focus loss", 1, true, 0, 10, "25", Finish::FocusOut, "10.0"},
        {"minus passes below 0", 1, true, -5, 5, "-3", Finish::None, "-3"},
        {"held at the minimum", 1, true, -5, 5, "-9", Finish::Enter, "-5.0"},
        {"minimum above maximum wins", 1, true, 8, 2, "5", Finish::Enter, "8.0"},
        {"others refused", 1, false, 0, 0, "%'a+e,x 7", Finish::None, "7"},
        {"backspace passes", 1, false, 0, 0, "12\b3", Finish::None, "13"},
        {"empty reads 0", 1, false, 0, 0, "", Finish::FocusOut, "0.0"},
    };
    for (const auto& c : cases) {
        // A fresh edit for each case, so no text or settings carry over.
        zqNumericEdit edit;
        edit.SetPrecision(c.precision);
        edit.EnableRange(c.range);
        edit.SetMinValue(c.minimum);
        edit.SetMaxValue(c.maximum);
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        Apply(edit, c.finish);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(zqNumericEdit, ControlCharactersAndEscapeAreDroppedButNavigationKeysWork)
{
    // The clipboard holds 99, so a paste that got through would show in the text.
    QApplication::clipboard()->setText(QStringLiteral("99"));
    zqNumericEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("123"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "123");

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QCoreApplication::sendEvent(&edit, &escape);
    // Escape is left unaccepted, so it reaches the window around the edit.
    EXPECT_FALSE(escape.isAccepted()) << "Esc goes on to the window around the edit";
    EXPECT_EQ(edit.text(), "123");

    // Home and Delete remove the 1, leaving 23; End and then Left put the caret between 2 and 3,
    // where 5 gives 253.
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, '5');
    EXPECT_EQ(edit.text(), "253");
}

// Ctrl+A selects the whole text, so that what is typed next replaces it.
TEST(FilteredEdits, CtrlASelectsAllAndTypingReplacesIt)
{
    zqNumericEdit numeric;
    numeric.SetPrecision(2);
    zqHexadecimalEdit hexadecimal;
    const struct {
        QLineEdit* edit;
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {{&numeric, "0.00", "0.5", "0.5"}, {&hexadecimal, "0000001F", "ab", "ab"}};
    for (const auto& c : cases) {
        c.edit->setText(QString::fromLatin1(c.before));
        // The caret is moved inside the text first, so the check shows that Ctrl+A selects
        // everything and not just from the caret.
        c.edit->setCursorPosition(1);
        QTest::keyClick(c.edit, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(c.edit->selectedText(), QString::fromLatin1(c.before));
        QTest::keyClicks(c.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.after));
    }
}

TEST(zqNumericEdit, AValueShownRoundedIsKeptUntilTheUserChangesIt)
{
    zqNumericEdit edit;
    edit.SetPrecision(2);
    edit.SetValueLimits(INT32_MIN, INT32_MAX);
    // The tie 0.125 is shown as 0.13, but the edit is not marked edited, so GetValueOrStored
    // returns the caller's 0.125 unchanged.
    edit.SetValue(0.125);
    EXPECT_EQ(edit.text(), "0.13");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&edit, &out);
    EXPECT_FALSE(edit.IsEdited());
    EXPECT_EQ(edit.GetValueOrStored(0.125), 0.125);
    // Held to the limits: shown at the limit, kept as it was.
    edit.SetValue(5e9);
    EXPECT_EQ(edit.GetValueOrStored(5e9), 5e9);
    // Typing 0.125 over the selection counts as an edit, and the value then reads rounded to the
    // precision as 0.13.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, QStringLiteral("0.125"));
    EXPECT_TRUE(edit.IsEdited());
    EXPECT_EQ(edit.GetValueOrStored(5e9), 0.13);

    // Typing is told by the keys, not by the text: the text shown typed
    // again is an edit, and reformatting (focus loss, Enter) keeps it one.
    edit.SetValue(0.125);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, QStringLiteral("0.13"));
    QCoreApplication::sendEvent(&edit, &out);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_TRUE(edit.IsEdited());
    EXPECT_EQ(edit.GetValueOrStored(0.125), 0.13);
    // A caller that took the value counts what is typed from then on.
    edit.setModified(false);
    EXPECT_EQ(edit.GetValueOrStored(0.125), 0.125);
}

// A new precision formats what is typed next; a number already formatted
// keeps its text through focus loss and Enter and reads as it stands.
TEST(zqNumericEdit, ANewPrecisionFormatsOnlyWhatIsTypedNext)
{
    zqNumericEdit edit;
    edit.SetPrecision(3);
    QTest::keyClicks(&edit, QStringLiteral("0.375"));
    Apply(edit, Finish::FocusOut);
    edit.SetPrecision(1);
    Apply(edit, Finish::FocusOut);
    Apply(edit, Finish::Enter);
    EXPECT_EQ(edit.text(), "0.375");
    EXPECT_EQ(edit.GetValueAsTyped(), 0.375);
    EXPECT_EQ(edit.GetValueOrStored(2), 0.375);

    // Once typing resumes the new precision applies: appending 9 leaves 0.4 as both the text and
    // the value read.
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, QStringLiteral("9"));
    EXPECT_EQ(edit.GetValueAsTyped(), 0.4);
    EXPECT_EQ(edit.text(), "0.4");
    // Text from code is formatted on focus loss as before.
    edit.setText(QStringLiteral("1.26"));
    Apply(edit, Finish::FocusOut);
    EXPECT_EQ(edit.text(), "1.3");
}

TEST(zqNumericEdit, PastedTextIsNotFilteredAndReadsAsItsNumericStart)
{
    zqNumericEdit edit;
    // insert() bypasses the keystroke filter, so letters get in; Reformat reads a text with no
    // numeric start as 0 and writes it at the default precision of 1.
    edit.insert(QStringLiteral("abc"));
    EXPECT_EQ(edit.text(), "abc");
    EXPECT_EQ(edit.Reformat(), 0.0);
    EXPECT_EQ(edit.text(), "0.0");

    // 7.25 is an exact tie: decimals round away from zero, as on the target.
    edit.setText(QStringLiteral("7.25kg"));
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(&edit, &out);
    EXPECT_EQ(edit.text(), "7.3");
}

TEST(zqNumericEdit, AMenuOfItsOwnIsNoFocusLoss)
{
    zqNumericEdit edit;
    edit.setText(QStringLiteral("1.234"));
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    // A focus loss for a popup does not count as finishing, so the text is not reformatted.
    QCoreApplication::sendEvent(&edit, &popup);
    EXPECT_EQ(edit.text(), "1.234");
}

TEST(zqNumericEdit, ValuesAreClampedFormattedAndReadAsDisplayed)
{
    zqNumericEdit edit;
    EXPECT_EQ(edit.GetPrecision(), 1);
    // A negative precision is held at 0, which SetPrecision returns.
    EXPECT_EQ(edit.SetPrecision(-3), 0);
    edit.setText(QStringLiteral("2.75"));
    EXPECT_EQ(edit.text(), "2.75") << "a new precision does not rewrite the text";

    edit.SetPrecision(1);
    edit.SetValue(2.26);
    EXPECT_EQ(edit.text(), "2.3");
    EXPECT_DOUBLE_EQ(edit.GetValue(), 2.3);

    edit.EnableRange(true);
    edit.SetMinValue(-1.5);
    edit.SetMaxValue(4);
    const struct {
        double in, out;
    } clamps[] = {{5, 4}, {4, 4}, {-2, -1.5}, {-1.5, -1.5}, {0.5, 0.5}};
    for (const auto& c : clamps)
        EXPECT_EQ(edit.ClampValue(c.in), c.out) << c.in;
    edit.SetValue(100);
    EXPECT_EQ(edit.text(), "4.0");

    const struct {
        int precision;
        double value;
        const char* text;
    } formats[] = {{0, 3.14159, "3"}, {2, 3.14159, "3.14"}, {3, -0.5, "-0.500"}, {1, 12345.678, "12345.7"}};
    for (const auto& f : formats) {
        edit.SetPrecision(f.precision);
        EXPECT_EQ(edit.FormatValue(f.value), f.text);
        // The edit's FormatValue and the free FormatDecimal give the same text for the same
        // precision.
        EXPECT_EQ(FormatDecimal(f.value, f.precision), f.text);
    }
}

TEST(CQnNumericEdit, IsTheSameEdit)
{
    CQnNumericEdit edit;
    // The x is refused, keypad Enter finishes like Return, and 12.5 already matches the default
    // precision of 1.
    QTest::keyClicks(&edit, QStringLiteral("12x.5"));
    QTest::keyClick(&edit, Qt::Key_Enter);
    EXPECT_EQ(edit.text(), "12.5");
}

struct HexCase {
    int bits;
    const char* typed;
    Finish finish;
    const char* expected;
};

TEST(zqHexadecimalEdit, KeystrokesGiveText)
{
    // Finishing masks the value to the bit count and writes eight upper-case digits: 1FF at 8 bits
    // becomes 000000FF and ab at 4 bits 0000000B. While typing only hexadecimal digits pass, in
    // the case typed, and a ninth digit is refused; 0 bits keep all 32.
    const HexCase cases[] = {
        {8, "1FF", Finish::Enter, "000000FF"},
        {16, "FFFFFFFF", Finish::Enter, "0000FFFF"},
        {32, "", Finish::FocusOut, "00000000"},
        {32, "a1g%'.-xZ", Finish::None, "a1"},
        {32, "abcdef", Finish::FocusOut, "00ABCDEF"},
        {32, "123456789", Finish::Enter, "12345678"},
        {0, "FFFFFFFF", Finish::Enter, "FFFFFFFF"},
        {4, "ab", Finish::Enter, "0000000B"},
        {32, "1\b2", Finish::None, "2"},
    };
    for (const auto& c : cases) {
        zqHexadecimalEdit edit(nullptr, c.bits);
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        Apply(edit, c.finish);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.expected)) << c.bits << " " << c.typed;
    }
}

TEST(zqHexadecimalEdit, MasksParsesAndFormats)
{
    zqHexadecimalEdit edit;
    EXPECT_EQ(edit.GetBitCount(), 32);
    const struct {
        int bits;
        unsigned mask;
    } masks[] = {{0, 0xFFFFFFFFu}, {1, 0x1u}, {8, 0xFFu}, {31, 0x7FFFFFFFu}, {32, 0xFFFFFFFFu}, {40, 0xFFu}};
    for (const auto& m : masks) {
        edit.SetBitCount(m.bits);
        EXPECT_EQ(static_cast<unsigned>(edit.MaskValue(-1)), m.mask) << m.bits;
    }
    edit.SetBitCount(32);
    // Parsing reads the longest hexadecimal start, so an empty text or zz read 0 and 1fz reads
    // 0x1F.
    EXPECT_EQ(edit.ParseValue(QString()), 0);
    EXPECT_EQ(edit.ParseValue(QStringLiteral("zz")), 0);
    EXPECT_EQ(edit.ParseValue(QStringLiteral("1fz")), 0x1F);
    EXPECT_EQ(static_cast<unsigned>(edit.ParseValue(QStringLiteral("FFFFFFFF"))), 0xFFFFFFFFu);
    EXPECT_EQ(edit.FormatValue(-1), "FFFFFFFF");
    EXPECT_EQ(edit.FormatValue(0xAB), "000000AB");
    edit.setText(QStringLiteral("beef"));
    // Reformat returns the value it read and writes it back padded to eight digits.
    EXPECT_EQ(edit.Reformat(), 0xBEEF);
    EXPECT_EQ(edit.text(), "0000BEEF");
}

}  // namespace

namespace {

TEST(CNumberLimitValidator, HoldsOnlyNumbersItsValueCanHold)
{
    const CNumberLimitValidator whole(INT32_MIN, INT32_MAX, true);
    const CNumberLimitValidator digits(INT32_MIN, INT32_MAX, true, nullptr, true);
    const CNumberLimitValidator decimal(-10.5, 10.5, false);
    const struct {
        const CNumberLimitValidator* validator;
        const char* text;
        bool holds;
    } cases[] = {
        {&whole, "2147483647", true},       {&whole, "2147483648", false},
        {&whole, "-2147483648", true},      {&whole, "-2147483649", false},
        {&whole, "99999999999999", false},  {&whole, " 42abc", true},
        {&whole, "", true},                 {&whole, "-", true},
        {&whole, "12.9e99", true},  // a whole number reads 12
        {&digits, "12", true},              {&digits, "1a", false},
        {&digits, "-1", false},             {&decimal, "10.5", true},
        {&decimal, "10.51", false},         {&decimal, "1e2", false},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        int position = 0;
        EXPECT_EQ(c.validator->validate(text, position) == QValidator::Acceptable, c.holds) << c.text;
    }
}

TEST(CNumberLimitValidator, AWholeNumberEditRefusesTheDigitThatWouldOverflow)
{
    QLineEdit edit;
    LimitToInt32(&edit);
    // The tenth 9 would make 9999999999, above INT32_MAX, so it and every 9 after it are refused.
    QTest::keyClicks(&edit, "99999999999999");
    EXPECT_EQ(edit.text(), "999999999");
    edit.clear();
    // QLineEdit::insert also goes through the validator, so a pasted number out of range is
    // refused whole.
    edit.insert(QStringLiteral("3000000000"));  // pasted
    EXPECT_EQ(edit.text(), "");
}

TEST(zqNumericEdit, ValueLimitsRefuseTypingAndHoldValuesThatReachTheEdit)
{
    zqNumericEdit edit;
    edit.SetPrecision(0);
    edit.SetValueLimits(INT32_MIN, INT32_MAX);
    // The tenth digit would make 6010000000, above INT32_MAX, so typing stops at 601000000.
    QTest::keyClicks(&edit, "601000000000000000000000000");
    EXPECT_EQ(edit.text(), "601000000");
    EXPECT_EQ(edit.GetValue(), 601000000.0);

    // A value set from code is not refused but held at the upper limit.
    edit.SetValue(6.01e25);  // a model's value beyond a long
    EXPECT_EQ(edit.text(), "2147483647");
    EXPECT_EQ(edit.GetValue(), 2147483647.0);
}

}  // namespace
