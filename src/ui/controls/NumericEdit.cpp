/*
 * Implements the numeric edits and the range validator declared in NumericEdit.h. A
 * CNumberLimitValidator installed on an edit refuses every text whose leading number falls outside
 * its inclusive bounds. zqNumericEdit keeps m_formatted: textChanged clears it, and SetValue and
 * Reformat set it after their setText, so Enter and focus loss rewrite only text that changed
 * since the edit last formatted it. Every value passes through ClampValue, first the optional
 * range and then the validator's limits, before FormatDecimal writes it. zqHexadecimalEdit parses
 * up to eight hex digits, masks them to the low m_bitCount bits and writes eight upper-case digits
 * back on Enter and on focus loss.
 */
#include "ui/controls/NumericEdit.h"

#include "ui/controls/StringConvert.h"

#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <string>

namespace {

// Character codes OnChar compares against: 8 is backspace and 13 is the carriage return that Enter
// produces.
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;

// ASCII digits only; QChar::isDigit would also accept digits of other scripts.
bool IsDigit(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

}  // namespace

QString FormatFixed(double value, int width, int decimals)
{
    // For example, width 8 and 2 decimals give "%8.2f", which prints 3.14159 as "    3.14".
    const std::wstring format = L"%" + std::to_wstring(width) + L"." + std::to_wstring(decimals) + L"f";
    return ToQString(FormatZq(format.c_str(), value));
}

QString FormatDecimal(double value, int precision)
{
    // Width 1 never pads, because any number takes at least one character; 3.0 with precision 2
    // gives "3.00".
    return FormatFixed(value, 1, precision);
}

CNumberLimitValidator::CNumberLimitValidator(double lowest, double highest, bool whole, QObject* parent,
                                             bool digitsOnly)
    : QValidator(parent), lowest_(lowest), highest_(highest), whole_(whole), digitsOnly_(digitsOnly)
{
}

bool CNumberLimitValidator::Holds(const QString& text) const
{
    // This check runs before the range check, so with digitsOnly "-5" fails even when -5 lies
    // within the bounds; an empty text passes all_of and then reads as 0.
    if (digitsOnly_ && !std::all_of(text.begin(), text.end(), IsDigit))
        return false;
    double value = 0.0;
    // Skips leading blanks, reads one sign, then accumulates digits up to the first non-digit, so
    // "  -12ab" reads as -12.
    if (whole_) {
        // As a double, so that any number of digits compares.
        int i = 0;
        while (i < text.size() && text[i].isSpace())
            ++i;
        const bool negative = i < text.size() && text[i] == QLatin1Char('-');
        if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
            ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            value = value * 10 + (text[i].unicode() - u'0');
        value = negative ? -value : value;
    } else {
        value = ToZqString(text).ToDouble();
    }
    // Both bounds are inclusive.
    return value >= lowest_ && value <= highest_;
}

QValidator::State CNumberLimitValidator::validate(QString& text, int&) const
{
    // No Intermediate state: with limits 0 to 100, the keystroke that would turn "100" into "1000"
    // is rejected outright.
    return Holds(text) ? Acceptable : Invalid;
}

void LimitToInt32(QLineEdit* edit, bool digitsOnly)
{
    // Parenting the validator to the edit ties its lifetime to the edit's; INT_MIN and INT_MAX
    // convert to double exactly.
    edit->setValidator(new CNumberLimitValidator(INT_MIN, INT_MAX, true, edit, digitsOnly));
}

zqNumericEdit::zqNumericEdit(QWidget* parent) : CFilteredEdit(parent)
{
    // Any text but the one the edit formats itself is still to be formatted.
    connect(this, &QLineEdit::textChanged, this, [this] { m_formatted = false; });
}

void zqNumericEdit::SetValueLimits(double lowest, double highest)
{
    auto* limits = new CNumberLimitValidator(lowest, highest, false, this);
    // The new validator is installed before the old one is deleted, so the edit is never left
    // holding the deleted one.
    setValidator(limits);
    if (m_limits)
        delete m_limits;
    m_limits = limits;
}

int zqNumericEdit::SetPrecision(int decimals)
{
    m_precision = decimals < 0 ? 0 : decimals;
    return m_precision;
}

void zqNumericEdit::SetValue(double value)
{
    setText(FormatValue(ClampValue(value)));
    // Set after setText, because setText emits textChanged and the handler connected in the
    // constructor clears the flag.
    m_formatted = true;
}

double zqNumericEdit::GetValue()
{
    Reformat();
    // Returns the number parsed from the rewritten text, so it is rounded to the precision: with 1
    // decimal, "2.46" becomes "2.5" and 2.5 is returned, not Reformat's 2.46.
    return ToZqString(text()).ToDouble();
}

double zqNumericEdit::GetValueAsTyped()
{
    if (!m_formatted)
        Reformat();
    return ToZqString(text()).ToDouble();
}

double zqNumericEdit::GetValueOrStored(double stored)
{
    // isModified is cleared by setText and set by user edits, so a value shown by SetValue and
    // never touched returns `stored` unchanged.
    return IsEdited() ? GetValueAsTyped() : stored;
}

double zqNumericEdit::Reformat()
{
    const double value = ClampValue(ToZqString(text()).ToDouble());
    // setText would count the edit as unedited again.
    const bool edited = isModified();
    setText(FormatValue(value));
    setModified(edited);
    // The flag is set last, after the textChanged that setText emitted has cleared it.
    m_formatted = true;
    return value;
}

double zqNumericEdit::ClampValue(double value) const
{
    if (m_range) {
        // The minimum is applied after the maximum, so it wins when the two cross: with min 5 and
        // max 3, the value 4 becomes 3 and then 5.
        if (value >= m_maxValue)
            value = m_maxValue;
        if (value <= m_minValue)
            value = m_minValue;
    }
    if (m_limits)
        value = std::clamp(value, m_limits->GetLowest(), m_limits->GetHighest());
    return value;
}


bool zqNumericEdit::OnChar(QChar ch)
{
    // A separator is accepted only when decimals are shown and the text has none yet.
    if (ch == m_decimalSeparator)
        return m_precision > 0 && !text().contains(m_decimalSeparator);
    // The minus sign is refused only when the range is on and its minimum is not negative.
    if (ch == QLatin1Char('-'))
        return !(m_range && m_minValue >= 0.0);
    if (IsDigit(ch) || ch.unicode() == kBackspace)
        return true;
    if (ch.unicode() == kEnter) {
        FinishTyping();
        return true;
    }
    return false;
}

void zqNumericEdit::OnKillFocus()
{
    FinishTyping();
}

void zqNumericEdit::FinishTyping()
{
    // A number formatted before the precision changed stays as it is.
    if (!m_formatted)
        Reformat();
}

zqHexadecimalEdit::zqHexadecimalEdit(QWidget* parent, int bitCount) : CFilteredEdit(parent), m_bitCount(bitCount) {}

int zqHexadecimalEdit::Reformat()
{
    const int value = ParseValue(text());
    setText(FormatValue(value));
    return value;
}

int zqHexadecimalEdit::ParseValue(const QString& text) const
{
    // An empty text is 0 without calling swscanf.
    if (text.isEmpty())
        return 0;
    unsigned int value = 0;
    // The format reads at most eight hex digits after leading white space, so "123456789" yields
    // 0x12345678; a text with no hex digit yields 0.
    if (std::swscanf(text.toStdWString().c_str(), L"%08X", &value) != 1)
        return 0;
    return MaskValue(static_cast<int>(value));
}

int zqHexadecimalEdit::MaskValue(int value) const
{
    // The shift is taken modulo 32 as the processor does, so that 0 and 32
    // both keep every bit.
    const unsigned shift = (32u - static_cast<unsigned>(m_bitCount)) & 31u;
    // With 12 bits the shift is 20 and the mask is 0xFFF, so 0xABCD keeps 0xBCD.
    return static_cast<int>(static_cast<std::uint32_t>(value) & (0xFFFFFFFFu >> shift));
}

QString zqHexadecimalEdit::FormatValue(int value) const
{
    // Masked again so that values set from code show the same bits as parsed ones; for example
    // 0xBCD prints as "00000BCD".
    return QStringLiteral("%1").arg(static_cast<std::uint32_t>(MaskValue(value)), 8, 16, QLatin1Char('0')).toUpper();
}

bool zqHexadecimalEdit::OnChar(QChar ch)
{
    const char16_t c = ch.unicode();
    // Both letter cases pass here; FormatValue writes them back in upper case.
    if (IsDigit(ch) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || c == kBackspace)
        return true;
    if (c == kEnter) {
        Reformat();
        return true;
    }
    return false;
}

void zqHexadecimalEdit::OnKillFocus()
{
    // Unlike zqNumericEdit, every focus loss reformats, whether or not the text changed.
    Reformat();
}
