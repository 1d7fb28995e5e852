// The tool's one string type: CString plus the conversions, equality tests and
// concatenation operators that the model and the generators build on.
#pragma once

#include "platform/CString.h"

// long is 32 bits on the target platform: every long of the model holds a
// value in this range, and values beyond it saturate.
inline constexpr long TargetLongMin = -2147483647L - 1;
inline constexpr long TargetLongMax = 2147483647L;
inline long SaturateToTargetLong(long long value)
{
    return value < TargetLongMin ? TargetLongMin : (value > TargetLongMax ? TargetLongMax : static_cast<long>(value));
}

class zqString : public CString {
public:
    zqString() = default;
    zqString(const wchar_t* text) : CString(text) {}
    zqString(const zqString&) = default;
    zqString(zqString&&) noexcept = default;
    zqString(const CString& other) : CString(other) {}
    explicit zqString(wchar_t ch, int repeat = 1) : CString(ch, repeat) {}
    virtual ~zqString() = default;

    zqString& operator=(const wchar_t* text);
    zqString& operator=(const zqString& other);
    zqString& operator=(zqString&& other) noexcept;
    zqString& operator=(const CString& other);

    zqString& operator+=(const wchar_t* text);
    zqString& operator+=(const zqString& other);
    zqString& operator+=(wchar_t ch);
    zqString& operator+=(const CString& other);

    // No error detection: text that does not begin with a number gives 0;
    // out-of-range values saturate (ToLong at the 32-bit limits, as ToInt).
    // ToDouble reads white space, sign, digits, "." and fraction and an
    // exponent, and ignores the rest; beyond the range of a double it gives
    // the largest one.
    int ToInt() const;
    long ToLong() const;
    double ToDouble() const;

    int operator==(const wchar_t* text) const;
    int operator==(const zqString& other) const;
    int operator==(const CString& other) const;
};

zqString operator+(const zqString& a, const wchar_t* b);
zqString operator+(const wchar_t* a, const zqString& b);
zqString operator+(const zqString& a, const zqString& b);
zqString operator+(const zqString& a, const CString& b);
zqString operator+(const zqString& a, wchar_t b);

// Formats a zqString in one expression.
template <typename... Args>
zqString FormatZq(const wchar_t* format, const Args&... args)
{
    zqString s;
    s.Format(format, args...);
    return s;
}
