#include "model/zqString.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <string>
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

bool IsSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The magnitude is built up as a positive number, and before each step the code checks whether
// value*10+digit would pass the bound. With INT_MAX, 214748364 followed by 7 gives 2147483647,
// while followed by 8 it returns INT_MAX at once. The negative limit -2147483648 is still reached
// because its magnitude fits a long long. Text with no digits gives 0.
long long ParseInteger(const wchar_t* p, long long lo, long long hi)
{
    while (IsSpace(*p))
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

// The result is bounded by TargetLongMin and TargetLongMax, so even a 64-bit long holds only
// values a 32-bit one could.
long zqString::ToLong() const { return ParseInteger(GetString(), TargetLongMin, TargetLongMax); }

double zqString::ToDouble() const
{
    // Only white space, sign, digits, ".", fraction and exponent: the C
    // library would also take hexadecimal numbers, "inf" and "nan".
    const wchar_t* p = GetString();
    while (IsSpace(*p))
        ++p;
    std::string number;
    if (*p == L'+' || *p == L'-')
        number += static_cast<char>(*p++);
    // digits counts integer and fraction digits together, so "." or "-" alone gives 0, while ".5"
    // and "5." read as numbers.
    size_t digits = 0;
    for (; IsDigit(*p); ++p, ++digits)
        number += static_cast<char>(*p);
    if (*p == L'.') {
        number += '.';
        for (++p; IsDigit(*p); ++p, ++digits)
            number += static_cast<char>(*p);
    }
    if (digits == 0)
        return 0.0;
    // An exponent is kept only when a digit follows the e and its optional sign, so "2e" and "2e+"
    // read as 2. p[1] tells which sign that was, and a "+" needs no copy.
    if (*p == L'e' || *p == L'E') {
        const wchar_t* e = p + 1;
        if (*e == L'+' || *e == L'-')
            ++e;
        if (IsDigit(*e)) {
            number += 'e';
            if (p[1] == L'-')
                number += '-';
            for (; IsDigit(*e); ++e)
                number += static_cast<char>(*e);
        }
    }
    // strtod follows the process locale; the project file always uses ".".
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const double value = strtod_l(number.c_str(), nullptr, c);
    // Too large for a double: the largest one, which is written as a number
    // again (an infinity would be written as a word that reads as 0).
    return std::isinf(value) ? std::copysign(DBL_MAX, value) : value;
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
