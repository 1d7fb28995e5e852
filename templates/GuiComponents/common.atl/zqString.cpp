// zqString.cpp : string class of the configuration library
//

#include "stdafx.h"
#include "zqString.h"

zqString::zqString()
{
}

zqString::zqString(const zqString& text) : CString(text)
{
}

zqString::zqString(const CString& text) : CString(text)
{
}

zqString::zqString(LPCTSTR text) : CString(text)
{
}

const zqString& zqString::operator=(const zqString& text)
{
    CString::operator=(text);
    return *this;
}

const zqString& zqString::operator=(const CString& text)
{
    CString::operator=(text);
    return *this;
}

const zqString& zqString::operator=(LPCTSTR text)
{
    CString::operator=(text);
    return *this;
}

LPCTSTR zqString::c_str() const
{
    return (LPCTSTR)*this;
}

bool zqString::IsHexadecimalNumber() const
{
    CString text(*this);

    text.TrimLeft();
    text.TrimRight();
    if (text.GetLength() < 3 || text.GetLength() > 10)
        return false;
    if (text[0] != _T('0') || (text[1] != _T('x') && text[1] != _T('X')))
        return false;
    for (int i = 2; i < text.GetLength(); i++) {
        TCHAR c = text[i];
        bool digit = (c >= _T('0') && c <= _T('9')) || (c >= _T('a') && c <= _T('f')) ||
                     (c >= _T('A') && c <= _T('F'));
        if (!digit)
            return false;
    }
    return true;
}

long zqString::HexStringToNumber() const
{
    if (!IsHexadecimalNumber())
        return 0;

    CString text(*this);

    text.TrimLeft();
    // the full unsigned range maps back onto long, as "0x%X" wrote it
    return (long)_tcstoul((LPCTSTR)text + 2, NULL, 16);
}

long zqString::ToLong() const
{
    return _tcstol((LPCTSTR)*this, NULL, 10);
}

double zqString::ToDouble() const
{
    return _tcstod((LPCTSTR)*this, NULL);
}

zqString zqString::FromDouble(double value, int decimals)
{
    zqString text;

    text.Format(_T("%.*f"), decimals, value);
    for (int digits = 15; text.ToDouble() != value && digits <= 17; digits++)
        text.Format(_T("%.*g"), digits, value);
    return text;
}

zqString::operator long() const
{
    return ToLong();
}

zqString::operator double() const
{
    return ToDouble();
}
