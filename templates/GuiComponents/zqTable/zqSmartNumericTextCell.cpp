// zqSmartNumericTextCell.cpp : cell holding a whole number shown in decimal or hexadecimal
//

#include "stdafx.h"
#include "zqSmartNumericTextCell.h"

zqSmartNumericTextCell::zqSmartNumericTextCell()
    : value_(0),
      hexDisplay_(false)
{
    editable_ = true;
}

zqSmartNumericTextCell::~zqSmartNumericTextCell()
{
}

void zqSmartNumericTextCell::SetValue(long value, bool redraw /*= true*/)
{
    value_ = value;
    if (redraw)
        Redraw();
}

long zqSmartNumericTextCell::GetValue() const
{
    return value_;
}

void zqSmartNumericTextCell::SetHexDisplayMode(bool hexDisplay)
{
    hexDisplay_ = hexDisplay;
    Redraw();
}

bool zqSmartNumericTextCell::GetHexDisplayMode() const
{
    return hexDisplay_;
}

zqString zqSmartNumericTextCell::GetDisplayText() const
{
    zqString text;

    if (hexDisplay_)
        text.Format(_T("0x%lX"), (unsigned long)value_);
    else
        text.Format(_T("%ld"), value_);
    return text;
}

UINT zqSmartNumericTextCell::GetTextFormat() const
{
    return DT_RIGHT;
}

void zqSmartNumericTextCell::BeginEdit(const CRect& rect)
{
    StartTextEdit(rect, GetDisplayText());
}

void zqSmartNumericTextCell::OnEditEnd(const zqString& text, bool accept)
{
    zqBaseCell::OnEditEnd(text, accept);
    if (!accept)
        return;

    bool hex = text.IsHexadecimalNumber();
    long entered;

    if (hex) {
        entered = text.HexStringToNumber();
    } else {
        CString trimmed(text);
        LPTSTR end = NULL;

        trimmed.TrimLeft();
        trimmed.TrimRight();
        entered = _tcstol((LPCTSTR)trimmed, &end, 10);
        if (trimmed.IsEmpty() || end == NULL || *end != 0) {
            ::MessageBeep(MB_ICONEXCLAMATION);
            return;
        }
    }
    if (entered != value_ && listener_ != NULL && !listener_->OnValueChanged(name_, value_, entered))
        return;
    value_ = entered;
    hexDisplay_ = hex;
    Redraw();
}
