// zqNumericTextCell.cpp : cell holding a decimal number
//

#include "stdafx.h"
#include <math.h>
#include "zqNumericTextCell.h"

zqNumericTextCell::zqNumericTextCell()
    : value_(0.0),
      precision_(0)
{
    editable_ = true;
}

zqNumericTextCell::~zqNumericTextCell()
{
}

void zqNumericTextCell::SetPrecision(int precision)
{
    // Clamped to 0..15 decimals, so -1 gives 0 and 20 gives 15; Round and GetDisplayText both use
    // this value.
    precision_ = (precision < 0) ? 0 : ((precision > 15) ? 15 : precision);
}

int zqNumericTextCell::GetPrecision() const
{
    return precision_;
}

void zqNumericTextCell::SetValue(long value, bool redraw /*= true*/)
{
    SetValue((double)value, redraw);
}

void zqNumericTextCell::SetValue(double value, bool redraw /*= true*/)
{
    value_ = value;
    if (redraw)
        Redraw();
}

double zqNumericTextCell::GetValue() const
{
    return value_;
}

double zqNumericTextCell::Round(double value) const
{
    double scale = pow(10.0, precision_);

    // Rounds half up at precision_ decimals: with precision 0, 2.5 gives floor(3.0) = 3 and -2.5
    // gives floor(-2.0) = -2.
    return floor(value * scale + 0.5) / scale;
}

bool zqNumericTextCell::FitsLong(double value)
{
    return value >= -2147483648.0 && value <= 2147483647.0;
}

zqString zqNumericTextCell::GetDisplayText() const
{
    zqString text;

    // The precision is passed as the field's digit count, so 3.14159 with precision 2 shows 3.14
    // while value_ keeps all its digits.
    text.Format(_T("%.*f"), precision_, value_);
    return text;
}

UINT zqNumericTextCell::GetTextFormat() const
{
    return DT_RIGHT;
}

void zqNumericTextCell::BeginEdit(const CRect& rect)
{
    StartTextEdit(rect, GetDisplayText());
}

void zqNumericTextCell::OnEditEnd(const zqString& text, bool accept)
{
    zqBaseCell::OnEditEnd(text, accept);
    if (!accept)
        return;

    CString trimmed(text);
    LPTSTR end = NULL;
    double entered;

    trimmed.TrimLeft();
    trimmed.TrimRight();
    entered = _tcstod((LPCTSTR)trimmed, &end);
    // The whole trimmed text must parse: for "12abc" end stops at 'a', so the user hears a beep
    // and the value stays as it was.
    if (trimmed.IsEmpty() || end == NULL || *end != 0) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    entered = Round(entered);
    // the value as shown: nothing was changed
    if (entered == Round(value_))
        return;
    if (listener_ != NULL) {
        // A whole number beyond a long's range goes as a double: made a
        // long it would be another number.
        bool accepted = (precision_ == 0 && FitsLong(value_) && FitsLong(entered))
            ? listener_->OnValueChanged(name_, (long)value_, (long)entered)
            : listener_->OnValueChanged(name_, value_, entered);
        // A listener that refuses the change keeps the old value and skips the redraw.
        if (!accepted)
            return;
    }
    // Stored rounded, unlike a value given by SetValue, so an edited cell gives back what was
    // shown.
    value_ = entered;
    Redraw();
}
