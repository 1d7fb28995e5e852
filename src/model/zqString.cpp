#include "model/zqString.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cwchar>
#include <locale.h>

zqString& zqString::operator=(const wchar_t* text)
{
    CString::operator=(text);
    return *this;
}

zqString& zqString::operator=(const zqString& other)
{
    CString::operator=(other);
    return *this;
}

zqString& zqString::operator=(zqString&& other) noexcept
{
    CString::operator=(std::move(other));
    return *this;
}

zqString& zqString::operator=(const CString& other)
{
    CString::operator=(other);
    return *this;
}

zqString& zqString::operator+=(const wchar_t* text)
{
    CString::operator+=(text);
    return *this;
}

zqString& zqString::operator+=(const zqString& other)
{
    CString::operator+=(other);
    return *this;
}

zqString& zqString::operator+=(wchar_t ch)
{
    CString::operator+=(ch);
    return *this;
}

zqString& zqString::operator+=(const CString& other)
{
    CString::operator+=(other);
    return *this;
}

namespace {

long long ParseInteger(const wchar_t* p, long long lo, long long hi)
{
    while (*p == L' ' || *p == L'\t' || *p == L'\n' || *p == L'\r' || *p == L'\v' || *p == L'\f')
        ++p;
    bool negative = false;
    if (*p == L'+' || *p == L'-')
        negative = *p++ == L'-';
    long long value = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p) {
        int digit = *p - L'0';
        if (!negative && value > (hi - digit) / 10)
            return hi;
        if (negative && -value < (lo + digit) / 10)
            return lo;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

} // namespace

int zqString::ToInt() const { return static_cast<int>(ParseInteger(GetString(), INT_MIN, INT_MAX)); }

long zqString::ToLong() const { return static_cast<long>(ParseInteger(GetString(), LONG_MIN, LONG_MAX)); }

double zqString::ToDouble() const
{
    // wcstod follows the process locale; the project file always uses ".".
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return wcstod_l(GetString(), nullptr, c);
}

int zqString::operator==(const wchar_t* text) const { return Compare(text) == 0 ? 1 : 0; }

int zqString::operator==(const zqString& other) const { return Compare(other) == 0 ? 1 : 0; }

int zqString::operator==(const CString& other) const { return Compare(other) == 0 ? 1 : 0; }

zqString operator+(const zqString& a, const wchar_t* b)
{
    zqString r(a);
    r += b;
    return r;
}

zqString operator+(const wchar_t* a, const zqString& b)
{
    zqString r(a);
    r += b;
    return r;
}

zqString operator+(const zqString& a, const zqString& b)
{
    zqString r(a);
    r += b;
    return r;
}

zqString operator+(const zqString& a, const CString& b)
{
    zqString r(a);
    r += b;
    return r;
}

zqString operator+(const zqString& a, wchar_t b)
{
    zqString r(a);
    r += b;
    return r;
}
