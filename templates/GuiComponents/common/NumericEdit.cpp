// NumericEdit.cpp : edit control that takes only a signed decimal number
//

#include "stdafx.h"
#include "NumericEdit.h"

CAMSNumericEdit::CAMSNumericEdit()
    : maxDecimalPlaces_(2),
      decimalSeparator_(_T('.')),
      groupSeparator_(_T(','))
{
}

CAMSNumericEdit::~CAMSNumericEdit()
{
}

BEGIN_MESSAGE_MAP(CAMSNumericEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CAMSNumericEdit::SetMaxDecimalPlaces(int decimals)
{
    maxDecimalPlaces_ = (decimals < 0) ? 0 : decimals;
}

int CAMSNumericEdit::GetMaxDecimalPlaces() const
{
    return maxDecimalPlaces_;
}

void CAMSNumericEdit::SetSeparators(TCHAR decimalSeparator, TCHAR groupSeparator)
{
    decimalSeparator_ = decimalSeparator;
    groupSeparator_ = groupSeparator;
}

double CAMSNumericEdit::GetValue() const
{
    CString text;
    CString plain;

    GetWindowText(text);
    for (int i = 0; i < text.GetLength(); i++) {
        if (text[i] == groupSeparator_)
            continue;
        plain += (text[i] == decimalSeparator_) ? _T('.') : text[i];
    }
    return _tcstod((LPCTSTR)plain, NULL);
}

bool CAMSNumericEdit::Accepts(const CString& text) const
{
    int decimals = -1;

    for (int i = 0; i < text.GetLength(); i++) {
        TCHAR c = text[i];

        if (c == _T('-') && i == 0)
            continue;
        if (c == groupSeparator_ && decimals < 0)
            continue;
        if (c == decimalSeparator_ && decimals < 0 && maxDecimalPlaces_ > 0) {
            decimals = 0;
            continue;
        }
        if (c < _T('0') || c > _T('9'))
            return false;
        if (decimals >= 0 && ++decimals > maxDecimalPlaces_)
            return false;
    }
    return true;
}

void CAMSNumericEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // control characters (backspace, clipboard keys) pass unchecked
    if (nChar < 32) {
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }

    CString text;
    int start;
    int end;

    GetWindowText(text);
    GetSel(start, end);
    text = text.Left(start) + (TCHAR)nChar + text.Mid(end);
    if (!Accepts(text)) {
        ::MessageBeep(MB_OK);
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}
