/*
 * CString keeps its text in one std::wstring s_ behind an index-based interface: negative or too
 * large indices and counts are clamped or ignored rather than throwing. Ordering goes through
 * CompareCodeUnits, which compares UTF-16 code units even where wchar_t holds whole code points.
 * Case mapping handles ASCII directly and leaves other characters to the C library. The
 * pellacor::fmt part is a printf interpreter: FormatArgs parses each conversion, takes arguments
 * from a vector of Arg in order, narrows integers to the width a prefix gives, and formats numbers
 * through snprintf under a C locale, rounding %f and %e by hand.
 */
#include "platform/CString.h"

#include "platform/StringTable.h"
#include "platform/Utf.h"

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <clocale>
#include <cstdio>
#include <cwctype>
#include <locale.h>
#include <ostream>

namespace {

bool IsSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

// ASCII letters are mapped by arithmetic and other characters below 0x80 come back unchanged. Only
// the rest goes to towupper, which follows the LC_CTYPE of the current locale.
wchar_t ToUpperChar(wchar_t c)
{
    if (c >= L'a' && c <= L'z')
        return static_cast<wchar_t>(c - L'a' + L'A');
    if (c < 0x80)
        return c;
    return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
}

wchar_t ToLowerChar(wchar_t c)
{
    if (c >= L'A' && c <= L'Z')
        return static_cast<wchar_t>(c - L'A' + L'a');
    if (c < 0x80)
        return c;
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

// The 16-bit code units of a text, one at a time: a character above U+FFFF
// gives its two surrogates.
class Utf16Units {
public:
    explicit Utf16Units(std::wstring_view text) : text_(text) {}

    bool AtEnd() const { return index_ >= text_.size(); }

    // Call this only while !AtEnd. A character above U+FFFF is read twice: the first call gives
    // its high surrogate and sets lowPending_ without advancing, and the second gives the low
    // surrogate and moves on. For U+1F600, c - 0x10000 is 0xF600, which gives 0xD83D and then
    // 0xDE00.
    char16_t Next()
    {
        char32_t c = static_cast<char32_t>(text_[index_]);
        if (c <= 0xFFFF) {
            ++index_;
            return static_cast<char16_t>(c);
        }
        c -= 0x10000;
        if (!lowPending_) {
            lowPending_ = true;
            return static_cast<char16_t>(0xD800 + ((c >> 10) & 0x3FF));
        }
        lowPending_ = false;
        ++index_;
        return static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }

private:
    std::wstring_view text_;
    size_t index_ = 0;
    bool lowPending_ = false;
};

} // namespace

// The result is -1, 0 or 1, and a text that ends first sorts lower ("a" before "ab"). Surrogates
// lie in 0xD800-0xDFFF, so U+10000 sorts before U+FFFD here even though its code point is larger.
int pellacor::CompareCodeUnits(std::wstring_view a, std::wstring_view b)
{
    // Equal characters are equal units: only the rest from the first
    // difference needs the unit walk.
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    Utf16Units ua(a.substr(static_cast<size_t>(ia - a.begin())));
    Utf16Units ub(b.substr(static_cast<size_t>(ib - b.begin())));
    while (!ua.AtEnd() && !ub.AtEnd()) {
        const char16_t ca = ua.Next();
        const char16_t cb = ub.Next();
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (ua.AtEnd() && ub.AtEnd())
        return 0;
    return ua.AtEnd() ? -1 : 1;
}

// At most count characters are copied, stopping at the first NUL, so a count larger than the text
// reads only up to its terminator. Null text or a count of 0 or less leaves the string empty.
CString::CString(const wchar_t* text, int count)
{
    if (text && count > 0) {
        size_t n = 0;
        while (n < static_cast<size_t>(count) && text[n])
            ++n;
        s_.assign(text, n);
    }
}

CString& CString::operator=(const wchar_t* text)
{
    s_ = text ? text : L"";
    return *this;
}

CString& CString::operator=(wchar_t ch)
{
    s_.assign(1, ch);
    return *this;
}

CString CString::FromUtf8(std::string_view utf8) { return CString(pellacor::Utf8ToWide(utf8)); }

std::string CString::ToUtf8() const { return pellacor::WideToUtf8(s_); }

// An index out of range gives L'\0' instead of failing; SetAt ignores such an index in the same
// way.
wchar_t CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return L'\0';
    return s_[static_cast<size_t>(index)];
}

void CString::SetAt(int index, wchar_t ch)
{
    if (index >= 0 && index < GetLength())
        s_[static_cast<size_t>(index)] = ch;
}

CString& CString::operator+=(const CString& other)
{
    s_ += other.s_;
    return *this;
}

CString& CString::operator+=(const wchar_t* text)
{
    if (text)
        s_ += text;
    return *this;
}

CString& CString::operator+=(wchar_t ch)
{
    s_ += ch;
    return *this;
}

// Each character above U+FFFF counts as two units, so "a" followed by U+1F600 stored as one
// wchar_t gives 3 here but 2 from GetLength. The count is capped at INT_MAX.
int CString::GetUtf16Length() const
{
    size_t units = s_.size();
    for (wchar_t c : s_) {
        if (static_cast<char32_t>(c) > 0xFFFF)
            ++units;
    }
    return static_cast<int>(std::min<size_t>(units, INT_MAX));
}

int CString::Compare(const wchar_t* other) const
{
    return pellacor::CompareCodeUnits(s_, other ? std::wstring_view(other) : std::wstring_view());
}

// Both sides are lowered one character at a time, and the first pair that differs decides, in
// code-unit order. The terminating NUL lowers to 0, which puts a shorter text first. Because s_ is
// read through c_str, only the part before its first NUL is compared.
int CString::CompareNoCase(const wchar_t* other) const
{
    const wchar_t* a = s_.c_str();
    const wchar_t* b = other ? other : L"";
    for (;; ++a, ++b) {
        const wchar_t ca = ToLowerChar(*a);
        const wchar_t cb = ToLowerChar(*b);
        if (ca != cb) {
            const wchar_t pa[] = {ca, L'\0'};
            const wchar_t pb[] = {cb, L'\0'};
            const int r = pellacor::CompareCodeUnits(pa, pb);
            return r != 0 ? r : (ca < cb ? -1 : 1);
        }
        if (!ca)
            return 0;
    }
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

// Negative first and count are treated as 0, and substr cuts a count that runs past the end, so
// "hello".Mid(3, 10) is "lo". A first at or beyond the length gives an empty string, where substr
// would throw once first exceeds the size.
CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    if (first >= GetLength())
        return CString();
    return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    if (count >= GetLength())
        return *this;
    return CString(s_.substr(s_.size() - static_cast<size_t>(count)));
}

CString& CString::MakeUpper()
{
    for (auto& c : s_)
        c = ToUpperChar(c);
    return *this;
}

CString& CString::MakeLower()
{
    for (auto& c : s_)
        c = ToLowerChar(c);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(s_.begin(), s_.end());
    return *this;
}

CString& CString::TrimLeft()
{
    size_t i = 0;
    while (i < s_.size() && IsSpace(s_[i]))
        ++i;
    s_.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(wchar_t target)
{
    size_t i = 0;
    while (i < s_.size() && s_[i] == target)
        ++i;
    s_.erase(0, i);
    return *this;
}

// Every leading character that appears in targets is stripped, so a text made only of them becomes
// empty. Null targets leave the text unchanged.
CString& CString::TrimLeft(const wchar_t* targets)
{
    if (!targets)
        return *this;
    size_t i = s_.find_first_not_of(targets);
    s_.erase(0, i == std::wstring::npos ? s_.size() : i);
    return *this;
}

CString& CString::TrimRight()
{
    size_t n = s_.size();
    while (n > 0 && IsSpace(s_[n - 1]))
        --n;
    s_.resize(n);
    return *this;
}

CString& CString::TrimRight(wchar_t target)
{
    size_t n = s_.size();
    while (n > 0 && s_[n - 1] == target)
        --n;
    s_.resize(n);
    return *this;
}

CString& CString::TrimRight(const wchar_t* targets)
{
    if (!targets)
        return *this;
    size_t i = s_.find_last_not_of(targets);
    s_.resize(i == std::wstring::npos ? 0 : i + 1);
    return *this;
}

CString& CString::Trim()
{
    TrimRight();
    return TrimLeft();
}

int CString::Find(wchar_t ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    size_t pos = s_.find(ch, static_cast<size_t>(start));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

// A start equal to the length is allowed, so Find(L"", 5) on "hello" returns 5. The
// single-character Find gives -1 for that start, and a null sub gives -1 here.
int CString::Find(const wchar_t* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    size_t pos = s_.find(sub, static_cast<size_t>(start));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const wchar_t* charSet) const
{
    if (!charSet || !*charSet)
        return -1;
    size_t pos = s_.find_first_of(charSet);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(wchar_t ch) const
{
    size_t pos = s_.rfind(ch);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Replace(wchar_t oldCh, wchar_t newCh)
{
    int n = 0;
    for (auto& c : s_) {
        if (c == oldCh) {
            c = newCh;
            ++n;
        }
    }
    return n;
}

// The result is built in one pass, and the search resumes after each replacement, so matches never
// overlap and inserted text is not searched again. Replacing "aa" with "b" in "aaa" gives "ba" and
// returns 1. s_ is left untouched when nothing matches, and a null newText deletes each match.
int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    if (!oldText || !*oldText)
        return 0;
    std::wstring_view from(oldText);
    std::wstring_view to(newText ? newText : L"");
    std::wstring out;
    int n = 0;
    size_t pos = 0;
    for (;;) {
        size_t hit = s_.find(from, pos);
        if (hit == std::wstring::npos)
            break;
        out.append(s_, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
        ++n;
    }
    if (n) {
        out.append(s_, pos, std::wstring::npos);
        s_ = std::move(out);
    }
    return n;
}

int CString::Remove(wchar_t ch)
{
    size_t before = s_.size();
    std::erase(s_, ch);
    return static_cast<int>(before - s_.size());
}

// The index is clamped into 0..length, so inserting at -3 prepends and at 100 appends; the new
// length is returned.
int CString::Insert(int index, wchar_t ch)
{
    index = std::clamp(index, 0, GetLength());
    s_.insert(s_.begin() + index, ch);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text)
{
    index = std::clamp(index, 0, GetLength());
    if (text)
        s_.insert(static_cast<size_t>(index), text);
    return GetLength();
}

// erase stops at the end, so a count that runs past it deletes the rest, and an index at or past
// the end deletes nothing.
int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    if (count > 0 && index < GetLength())
        s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

// s_ grows to minLength with NUL fill and never shrinks here. The pointer stays valid only until
// s_ next changes, and ReleaseBuffer then sets the length the writer left.
wchar_t* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        s_.resize(static_cast<size_t>(minLength));
    return s_.data();
}

wchar_t* CString::GetBufferSetLength(int length)
{
    s_.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return s_.data();
}

// A negative length cuts at the first NUL, as left by a C-style writer; a length beyond the
// current size is ignored.
void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0) {
        size_t nul = s_.find(L'\0');
        if (nul != std::wstring::npos)
            s_.resize(nul);
    } else if (static_cast<size_t>(newLength) <= s_.size()) {
        s_.resize(static_cast<size_t>(newLength));
    }
}

bool CString::LoadString(unsigned int id)
{
    const wchar_t* text = pellacor::LookupString(id);
    if (!text)
        return false;
    s_ = text;
    return true;
}

std::ostream& operator<<(std::ostream& os, const CString& s) { return os << s.ToUtf8(); }

CString operator+(const CString& a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, const wchar_t* b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const wchar_t* a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, wchar_t b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(wchar_t a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

namespace pellacor::fmt {

namespace {

// One C locale serves all formatting; it is created on first use and kept for the life of the
// process.
locale_t CLocale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Formats one numeric conversion through snprintf under the C locale.
template <typename T>
std::wstring FormatNumber(const std::string& spec, T value)
{
    // uselocale swaps only this thread's locale, so the decimal point is "." whatever the process
    // locale, and the old locale is restored afterwards. The first snprintf measures and the
    // second writes; a negative result gives an empty string. Each byte widens to one wchar_t.
    locale_t old = uselocale(CLocale());
    int n = std::snprintf(nullptr, 0, spec.c_str(), value);
    std::string buf(n > 0 ? static_cast<size_t>(n) + 1 : 1, '\0');
    if (n > 0)
        std::snprintf(buf.data(), buf.size(), spec.c_str(), value);
    uselocale(old);
    buf.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return std::wstring(buf.begin(), buf.end());
}

// %f and %e as Windows' runtime writes them: a decimal tie is rounded away
// from zero (2.5 with no decimals is "3", 0.125 with two is "0.13"), where
// glibc rounds it to even. The exact digits are taken truncated, one more than
// asked, and rounded by hand; whatever is no tie comes out as glibc writes it.
std::wstring FormatRoundedAway(const std::string& flags, int width, int precision, char conv, double value)
{
    // Trace 2.5 at precision 0: "%.1f" gives "2.5", the final 5 rounds up, and "2." becomes "3."
    // and then "3". A precision of -1 means the default of 6. The sign comes from signbit rather
    // than from the digits, so -0.0 keeps its "-".
    const int decimals = precision < 0 ? 6 : precision;
    const bool exponent = conv == 'e' || conv == 'E';
    std::string digits;
    {
        locale_t old = uselocale(CLocale());
        // Under FE_TOWARDZERO, snprintf truncates past the extra digit, so that digit alone tells
        // whether the rest reaches half. For example, 0.1249 at two decimals gives "0.124" and
        // stays 0.12.
        const int mode = std::fegetround();
        std::fesetround(FE_TOWARDZERO);
        const char* spec = exponent ? "%.*e" : "%.*f";
        const int n = std::snprintf(nullptr, 0, spec, decimals + 1, std::fabs(value));
        digits.assign(n > 0 ? static_cast<size_t>(n) + 1 : 1, '\0');
        if (n > 0)
            std::snprintf(digits.data(), digits.size(), spec, decimals + 1, std::fabs(value));
        std::fesetround(mode);
        uselocale(old);
        digits.resize(n > 0 ? static_cast<size_t>(n) : 0);
    }
    int exp10 = 0;
    if (exponent) {
        const size_t e = digits.find('e');
        exp10 = std::atoi(digits.c_str() + e + 1);
        digits.resize(e);
    }
    // digits is "D...D.d...d" with one decimal more than asked.
    const bool up = digits.back() >= '5';
    // A dropped digit of 5 or more means the rest is at least half, so the kept digits are rounded
    // away from zero by carrying from the right past the point. A carry out of the first digit
    // prepends a 1, so "9.9" with no decimals becomes "10".
    digits.pop_back();
    if (up) {
        size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '.')
                continue;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0)
                digits.insert(digits.begin(), '1');
        }
        // 9.99e+01 rounded up is 1.00e+02.
        if (exponent && digits.size() > 1 && digits[1] != '.') {
            // The carry gave the mantissa two integer digits. Dropping the point and the last
            // digit, then putting the point back after the first digit, renormalises it, so
            // 9.99e+01 at one decimal becomes 1.0e+02.
            digits.erase(digits.find('.'), 1);
            digits.pop_back();
            if (digits.size() > 1)
                digits.insert(1, ".");
            ++exp10;
        }
    }
    if (digits.back() == '.' && flags.find('#') == std::string::npos)
        digits.pop_back();
    if (exponent) {
        digits += conv;
        digits += exp10 < 0 ? '-' : '+';
        const std::string e = std::to_string(exp10 < 0 ? -exp10 : exp10);
        if (e.size() < 2)
            digits += '0';
        digits += e;
    }

    std::string sign;
    if (std::signbit(value))
        sign = "-";
    else if (flags.find('+') != std::string::npos)
        sign = "+";
    else if (flags.find(' ') != std::string::npos)
        sign = " ";
    const size_t length = sign.size() + digits.size();
    std::string text;
    // The width covers sign and digits together. A '-' flag pads on the right, a '0' flag puts
    // zeros between the sign and the digits, and otherwise spaces go before the sign.
    if (width > 0 && length < static_cast<size_t>(width)) {
        const size_t fill = static_cast<size_t>(width) - length;
        if (flags.find('-') != std::string::npos)
            text = sign + digits + std::string(fill, ' ');
        else if (flags.find('0') != std::string::npos)
            text = sign + std::string(fill, '0') + digits;
        else
            text = std::string(fill, ' ') + sign + digits;
    } else {
        text = sign + digits;
    }
    return std::wstring(text.begin(), text.end());
}

void Pad(std::wstring& out, std::wstring text, int width, bool left)
{
    if (width > 0 && static_cast<int>(text.size()) < width) {
        std::wstring fill(static_cast<size_t>(width) - text.size(), L' ');
        text = left ? text + fill : fill + text;
    }
    out += text;
}

// A double is truncated toward zero, and text, pointers or any other kind give 0.
long long AsSigned(const Arg& a)
{
    switch (a.kind) {
    case Arg::Kind::Int: return a.i;
    case Arg::Kind::UInt: return static_cast<long long>(a.u);
    case Arg::Kind::Double: return static_cast<long long>(a.d);
    default: return 0;
    }
}

unsigned long long AsUnsigned(const Arg& a)
{
    switch (a.kind) {
    case Arg::Kind::Int: return static_cast<unsigned long long>(a.i);
    case Arg::Kind::UInt: return a.u;
    case Arg::Kind::Double: return static_cast<unsigned long long>(static_cast<long long>(a.d));
    case Arg::Kind::Pointer: return reinterpret_cast<uintptr_t>(a.p);
    default: return 0;
    }
}

// The value as an integer of the given width would hold it.
long long ToWidth(long long v, int bits)
{
    switch (bits) {
    case 8: return static_cast<signed char>(v);
    case 16: return static_cast<short>(v);
    case 32: return static_cast<int>(v);
    default: return v;
    }
}

// The value is masked to the width, so -1 read as unsigned is 0xFFFFFFFF at 32 bits and 0xFFFF at
// 16.
unsigned long long ToWidth(unsigned long long v, int bits)
{
    return bits >= 64 ? v : v & ((1ULL << bits) - 1);
}

double AsDouble(const Arg& a)
{
    switch (a.kind) {
    case Arg::Kind::Double: return a.d;
    case Arg::Kind::Int: return static_cast<double>(a.i);
    case Arg::Kind::UInt: return static_cast<double>(a.u);
    default: return 0.0;
    }
}

// A null text pointer writes "(null)", narrow text is read as UTF-8, and an argument that is not
// text gives an empty string.
std::wstring AsText(const Arg& a, bool wideExpected)
{
    if (a.kind == Arg::Kind::WideText)
        return a.ws ? std::wstring(a.ws) : std::wstring(L"(null)");
    if (a.kind == Arg::Kind::NarrowText)
        return a.ns ? Utf8ToWide(a.ns) : std::wstring(L"(null)");
    (void)wideExpected;
    return std::wstring();
}

} // namespace

// The spec string is rebuilt in narrow form without the size prefix, and take consumes arguments
// in order. Once the vector runs out, conversions use the value-initialised none instead of
// reading past its end. A null format gives an empty result.
std::wstring FormatArgs(const wchar_t* format, const std::vector<Arg>& args)
{
    std::wstring out;
    if (!format)
        return out;
    size_t next = 0;
    auto take = [&]() -> const Arg* { return next < args.size() ? &args[next++] : nullptr; };
    const Arg none{};

    for (const wchar_t* p = format; *p; ++p) {
        if (*p != L'%') {
            out += *p;
            continue;
        }
        const wchar_t* start = p++;
        if (*p == L'%') {
            out += L'%';
            continue;
        }
        std::string flags;
        while (*p == L'-' || *p == L'+' || *p == L' ' || *p == L'#' || *p == L'0')
            flags += static_cast<char>(*p++);
        int width = -1;
        // A * width comes from the next argument and is clamped to ±4096; a negative value becomes
        // the '-' flag, as in printf.
        if (*p == L'*') {
            const Arg* a = take();
            width = static_cast<int>(std::clamp<long long>(a ? AsSigned(*a) : 0, -4096, 4096));
            if (width < 0) {
                flags += '-';
                width = -width;
            }
            ++p;
        } else if (*p >= L'0' && *p <= L'9') {
            width = 0;
            while (*p >= L'0' && *p <= L'9')
                width = std::min(width * 10 + (*p++ - L'0'), 4096);
        }
        int precision = -1;
        // A point with no digits means precision 0, and a * precision is clamped to 0..4096.
        if (*p == L'.') {
            ++p;
            precision = 0;
            if (*p == L'*') {
                const Arg* a = take();
                precision = static_cast<int>(std::clamp<long long>(a ? AsSigned(*a) : 0, 0, 4096));
                ++p;
            } else {
                while (*p >= L'0' && *p <= L'9')
                    precision = std::min(precision * 10 + (*p++ - L'0'), 4096);
            }
        }
        // Size prefixes give the width an integer has on Windows: int and
        // long are 32 bits, "ll"/"I64" 64, "h" 16 (so -1 with %X is FFFFFFFF).
        int bits = 32;
        // Prefixes may repeat, and the last one counts. l, L and w keep 32 bits, so "%ld" with a
        // value beyond int range prints its low 32 bits as signed.
        for (;;) {
            if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
                bits = 64;
                p += 3;
            } else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') {
                bits = 32;
                p += 3;
            } else if (*p == L'l' && p[1] == L'l') {
                bits = 64;
                p += 2;
            } else if (*p == L'h') {
                bits = p[1] == L'h' ? 8 : 16;
                p += p[1] == L'h' ? 2 : 1;
            } else if (*p == L'q' || *p == L'j' || *p == L'z' || *p == L't' || *p == L'I') {
                bits = 64;
                ++p;
            } else if (*p == L'l' || *p == L'L' || *p == L'w') {
                ++p;
            } else {
                break;
            }
        }
        wchar_t conv = *p;
        if (!conv) {
            out.append(start);
            break;
        }
        std::string spec = "%" + flags;
        if (width >= 0)
            spec += std::to_string(width);
        if (precision >= 0) {
            spec += '.';
            spec += std::to_string(precision);
        }
        bool left = flags.find('-') != std::string::npos;

        switch (conv) {
        case L'd':
        case L'i': {
            const Arg* a = take();
            // The value is narrowed to the prefix's width and then printed as a long long. "%d"
            // given 4294967295 writes -1, while "%I64d" writes the full value.
            out += FormatNumber(spec + "lld", ToWidth(AsSigned(a ? *a : none), bits));
            break;
        }
        case L'u':
        case L'x':
        case L'X':
        case L'o': {
            const Arg* a = take();
            // The conversion letter is reused after "ll", so -1 prints as FFFF with "%hX" and as
            // FFFFFFFF with "%X".
            out += FormatNumber(spec + "ll" + static_cast<char>(conv), ToWidth(AsUnsigned(a ? *a : none), bits));
            break;
        }
        case L'f':
        case L'F':
        case L'e':
        case L'E': {
            const Arg* a = take();
            const double value = AsDouble(a ? *a : none);
            // Only finite values get the hand rounding; infinities and NaN keep snprintf's text,
            // and F is rounded like f.
            if (std::isfinite(value))
                out += FormatRoundedAway(flags, width, precision, static_cast<char>(conv == L'F' ? L'f' : conv), value);
            else
                out += FormatNumber(spec + static_cast<char>(conv), value);
            break;
        }
        case L'g':
        case L'G':
        case L'a':
        case L'A': {
            const Arg* a = take();
            // These conversions go straight to snprintf, without the away-from-zero rounding used
            // for %f and %e.
            out += FormatNumber(spec + static_cast<char>(conv), AsDouble(a ? *a : none));
            break;
        }
        case L'c':
        case L'C': {
            const Arg* a = take();
            wchar_t ch = a ? static_cast<wchar_t>(AsUnsigned(*a)) : L'\0';
            Pad(out, std::wstring(1, ch), width, left);
            break;
        }
        case L's':
        case L'S': {
            const Arg* a = take();
            std::wstring text = a ? AsText(*a, conv == L's') : std::wstring();
            if (precision >= 0 && static_cast<size_t>(precision) < text.size())
                text.resize(static_cast<size_t>(precision));
            Pad(out, std::move(text), width, left);
            break;
        }
        case L'p': {
            const Arg* a = take();
            // Pointers are written in uppercase hex, zero-padded to two digits per byte of a
            // pointer, whatever flags, width or precision were given.
            out += FormatNumber("%0" + std::to_string(sizeof(void*) * 2) + "llX", AsUnsigned(a ? *a : none));
            break;
        }
        case L'n':
            take();
            break;
        default:
            // Unknown conversion: keep the text as written.
            out.append(start, p + 1);
            break;
        }
    }
    return out;
}

} // namespace pellacor::fmt
