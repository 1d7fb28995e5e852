// Edits that take only the characters of a number and write their text back
// as a formatted number on Enter and when they lose the focus.
#pragma once

#include "ui/controls/FilteredEdit.h"

#include <QString>
#include <QValidator>

class QLineEdit;

// The value printed with "%<width>.<decimals>f" in the C locale: blanks in
// front up to `width` characters, a minus sign for negative values.
QString FormatFixed(double value, int width, int decimals);

// The value with `precision` decimals ("%1.<precision>f"): no fill.
QString FormatDecimal(double value, int precision);

// Refuses every text whose leading number lies outside what the edited value
// can hold, typed or pasted, so that an edit never shows a number that would
// be stored as another one. A whole number reads sign and digits; otherwise
// the number is read as zqString::ToDouble reads it. Text without a leading
// number passes (it reads as 0).
class CNumberLimitValidator : public QValidator {
    Q_OBJECT
public:
    // digitsOnly: every character must be a digit as well.
    CNumberLimitValidator(double lowest, double highest, bool whole, QObject* parent = nullptr,
                          bool digitsOnly = false);

    State validate(QString& text, int& position) const override;
    bool Holds(const QString& text) const;
    double GetLowest() const { return lowest_; }
    double GetHighest() const { return highest_; }

private:
    double lowest_;
    double highest_;
    bool whole_;
    bool digitsOnly_;
};

// A whole-number edit of a 32-bit value: a number beyond it cannot be typed;
// with digitsOnly, nothing but digits either (so no sign: 0 to its maximum).
void LimitToInt32(QLineEdit* edit, bool digitsOnly = false);

// A decimal number with a number of decimal places, optionally held in a range.
class zqNumericEdit : public CFilteredEdit {
    Q_OBJECT
public:
    explicit zqNumericEdit(QWidget* parent = nullptr);

    // A negative count becomes 0; the text is not rewritten.
    int SetPrecision(int decimals);
    int GetPrecision() const { return m_precision; }
    void SetMinValue(double value) { m_minValue = value; }
    double GetMinValue() const { return m_minValue; }
    void SetMaxValue(double value) { m_maxValue = value; }
    double GetMaxValue() const { return m_maxValue; }
    void EnableRange(bool enable) { m_range = enable; }
    bool IsRangeEnabled() const { return m_range; }

    // What the edited value can hold: text beyond it is refused, and a value
    // beyond it that reaches the edit (a model's, say) is shown held to it.
    void SetValueLimits(double lowest, double highest);

    // Shows the value; the edit counts as unedited until the user types.
    void SetValue(double value);
    // The value as displayed after Reformat.
    double GetValue();
    // Whether the user changed the text since the last SetValue (or since the
    // caller took its value with setModified(false)): what tells typing from
    // a click through is the keys that reached the edit, not its text, so
    // that a number typed as it was shown is still the number typed.
    bool IsEdited() const { return isModified(); }
    // The number the edit shows: text typed since it was last formatted is
    // formatted first, as Enter does; a number already formatted is read as
    // it stands, whatever precision was set since, so that a change of
    // places never rewrites a number the user typed.
    double GetValueAsTyped();
    // `stored` itself while the user has not edited the number SetValue
    // showed for it, so that a value shown rounded to the places or held to
    // the limits is kept as it was; otherwise GetValueAsTyped.
    double GetValueOrStored(double stored);
    // Reads the text as a number, clamps it, writes it back formatted and
    // returns the clamped value. The edited state stays as it was.
    double Reformat();
    // Within the range when it is on; with a minimum above the maximum the
    // minimum wins. Always within the value limits when there are any.
    double ClampValue(double value) const;
    QString FormatValue(double value) const { return FormatDecimal(value, m_precision); }

protected:
    bool OnChar(QChar ch) override;
    void OnKillFocus() override;

private:
    // Enter and the focus loss format what was typed.
    void FinishTyping();

    int m_precision = 1;
    double m_minValue = 0.0;
    double m_maxValue = 0.0;
    bool m_range = false;
    const CNumberLimitValidator* m_limits = nullptr;
    QChar m_decimalSeparator = QLatin1Char('.');
    // The text is a number this edit formatted (SetValue, Reformat) and
    // nothing changed it since.
    bool m_formatted = false;
};

// The pages' numeric fields use the same edit.
using CQnNumericEdit = zqNumericEdit;

// An unsigned number of up to 32 bits as eight hexadecimal digits, keeping
// the low bit-count bits (0 and 32 keep all).
class zqHexadecimalEdit : public CFilteredEdit {
    Q_OBJECT
public:
    explicit zqHexadecimalEdit(QWidget* parent = nullptr, int bitCount = 32);

    void SetBitCount(int bitCount) { m_bitCount = bitCount; }
    int GetBitCount() const { return m_bitCount; }

    // Parses the text, writes it back formatted and returns the value.
    int Reformat();
    // At most 8 leading hexadecimal digits, masked; 0 when there are none.
    int ParseValue(const QString& text) const;
    int MaskValue(int value) const;
    // Eight upper-case digits with leading zeros, masked.
    QString FormatValue(int value) const;

protected:
    bool OnChar(QChar ch) override;
    void OnKillFocus() override;

private:
    int m_bitCount;
};
