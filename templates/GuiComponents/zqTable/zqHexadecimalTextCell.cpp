// zqHexadecimalTextCell.cpp : cell holding a whole number shown in hexadecimal
//

#include "stdafx.h"
#include "zqHexadecimalTextCell.h"

zqHexadecimalTextCell::zqHexadecimalTextCell()
    : value_(0),
      bitCount_(32)
{
    editable_ = true;
}

zqHexadecimalTextCell::~zqHexadecimalTextCell()
{
}

void zqHexadecimalTextCell::SetBitCount(int bitCount)
{
    bitCount_ = (bitCount < 4) ? 4 : ((bitCount > 32) ? 32 : bitCount);
}

int zqHexadecimalTextCell::GetBitCount() const
{
    return bitCount_;
}

long zqHexadecimalTextCell::Mask(long value) const
{
    if (bitCount_ >= 32)
        return value;
    return (long)((unsigned long)value & ((1UL << bitCount_) - 1));
}

void zqHexadecimalTextCell::SetValue(long value, bool redraw /*= true*/)
{
    value_ = value;
    if (redraw)
        Redraw();
}

long zqHexadecimalTextCell::GetValue() const
{
    return value_;
}

zqString zqHexadecimalTextCell::GetDisplayText() const
{
    zqString text;

    text.Format(_T("0x%0*lX"), (bitCount_ + 3) / 4, (unsigned long)value_);
    return text;
}

UINT zqHexadecimalTextCell::GetTextFormat() const
{
    return DT_RIGHT;
}

void zqHexadecimalTextCell::BeginEdit(const CRect& rect)
{
    StartTextEdit(rect, GetDisplayText());
}

void zqHexadecimalTextCell::OnEditEnd(const zqString& text, bool accept)
{
    zqBaseCell::OnEditEnd(text, accept);
    if (!accept)
        return;

    CString digits(text);
    LPTSTR end = NULL;
    long entered;

    digits.TrimLeft();
    digits.TrimRight();
    // the "0x" is optional while typing
    if (digits.GetLength() > 1 && digits[0] == _T('0') && (digits[1] == _T('x') || digits[1] == _T('X')))
        digits = digits.Mid(2);
    entered = (long)_tcstoul((LPCTSTR)digits, &end, 16);
    if (digits.IsEmpty() || end == NULL || *end != 0) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    // the value as shown, wider than the bit count: nothing was changed
    if (entered == value_)
        return;
    entered = Mask(entered);
    if (entered == value_)
        return;
    if (listener_ != NULL && !listener_->OnValueChanged(name_, value_, entered))
        return;
    value_ = entered;
    Redraw();
}
