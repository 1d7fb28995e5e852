// Wide-character string with the class-library semantics the tool is written
// against: indices and lengths in characters, -1 for "not found", Format with
// the Windows wide-printf rules (%s takes a wide string, %S a narrow one).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class CString;

namespace pellacor {
// -1, 0 or 1 as a orders before, equal to or after b by UTF-16 code units.
int CompareCodeUnits(std::wstring_view a, std::wstring_view b);
} // namespace pellacor

namespace pellacor::fmt {

// One argument of Format, captured by type so that a mismatched or missing
// argument can never read past what the caller passed.
struct Arg {
    enum class Kind { Int, UInt, Double, WideText, NarrowText, Pointer };
    Kind kind = Kind::Int;
    long long i = 0;
    unsigned long long u = 0;
    double d = 0.0;
    const wchar_t* ws = nullptr;
    const char* ns = nullptr;
    const void* p = nullptr;
};

Arg MakeArg(const CString& v);
inline Arg MakeArg(const wchar_t* v) { Arg a; a.kind = Arg::Kind::WideText; a.ws = v; return a; }
inline Arg MakeArg(wchar_t* v) { return MakeArg(static_cast<const wchar_t*>(v)); }
inline Arg MakeArg(const char* v) { Arg a; a.kind = Arg::Kind::NarrowText; a.ns = v; return a; }
inline Arg MakeArg(char* v) { return MakeArg(static_cast<const char*>(v)); }
inline Arg MakeArg(const std::wstring& v) { return MakeArg(v.c_str()); }
inline Arg MakeArg(double v) { Arg a; a.kind = Arg::Kind::Double; a.d = v; return a; }
inline Arg MakeArg(float v) { return MakeArg(static_cast<double>(v)); }
inline Arg MakeArg(bool v) { Arg a; a.kind = Arg::Kind::Int; a.i = v ? 1 : 0; return a; }
inline Arg MakeArg(wchar_t v) { Arg a; a.kind = Arg::Kind::UInt; a.u = static_cast<unsigned long long>(v); return a; }
template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
Arg MakeArg(T v)
{
    Arg a;
    if constexpr (std::is_enum_v<T>) {
        a.kind = Arg::Kind::Int;
        a.i = static_cast<long long>(v);
    } else if constexpr (std::is_signed_v<T>) {
        a.kind = Arg::Kind::Int;
        a.i = v;
    } else {
        a.kind = Arg::Kind::UInt;
        a.u = v;
    }
    return a;
}
template <typename T>
    requires(!std::is_same_v<std::remove_cv_t<T>, wchar_t> && !std::is_same_v<std::remove_cv_t<T>, char>)
Arg MakeArg(T* v)
{
    Arg a;
    a.kind = Arg::Kind::Pointer;
    a.p = v;
    return a;
}

// Formats with the C locale whatever the process locale is.
std::wstring FormatArgs(const wchar_t* format, const std::vector<Arg>& args);

} // namespace pellacor::fmt

class CString {
public:
    CString() = default;
    CString(const wchar_t* text) : s_(text ? text : L"") {}
    CString(const wchar_t* text, int count);
    CString(wchar_t ch, int repeat = 1) : s_(repeat > 0 ? static_cast<size_t>(repeat) : 0, ch) {}
    explicit CString(std::wstring text) : s_(std::move(text)) {}
    explicit CString(std::wstring_view text) : s_(text) {}
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const wchar_t* text);
    CString& operator=(wchar_t ch);
    ~CString() = default;

    // UTF-8 bridges for the places where the tool meets this machine (file
    // names, libxml2, Qt).
    static CString FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    int GetLength() const { return static_cast<int>(s_.size()); }
    // The length as Windows counts it: UTF-16 code units, so a character
    // above U+FFFF counts two.
    int GetUtf16Length() const;
    bool IsEmpty() const { return s_.empty(); }
    void Empty() { s_.clear(); }
    wchar_t GetAt(int index) const;
    void SetAt(int index, wchar_t ch);
    wchar_t operator[](int index) const { return GetAt(index); }
    operator const wchar_t*() const { return s_.c_str(); }
    const wchar_t* GetString() const { return s_.c_str(); }
    const std::wstring& str() const { return s_; }

    CString& operator+=(const CString& other);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(wchar_t ch);

    // Ordered by UTF-16 code units, as wcscmp orders on Windows, whatever the
    // width of wchar_t here: a character above U+FFFF sorts as its surrogate
    // pair, below U+E000..U+FFFF.
    int Compare(const wchar_t* other) const;
    int CompareNoCase(const wchar_t* other) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    CString& TrimLeft();
    CString& TrimLeft(wchar_t target);
    CString& TrimLeft(const wchar_t* targets);
    CString& TrimRight();
    CString& TrimRight(wchar_t target);
    CString& TrimRight(const wchar_t* targets);
    CString& Trim();

    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int FindOneOf(const wchar_t* charSet) const;
    int ReverseFind(wchar_t ch) const;

    int Replace(wchar_t oldCh, wchar_t newCh);
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Remove(wchar_t ch);
    int Insert(int index, wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);

    // Buffer access: the buffer holds at least minLength characters plus the
    // terminator until ReleaseBuffer, which cuts the text at newLength or, with
    // -1, at the first NUL.
    wchar_t* GetBuffer(int minLength = 0);
    wchar_t* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    wchar_t* LockBuffer() { return GetBuffer(); }
    void UnlockBuffer() {}

    // Text of the program's own string table (platform/StringTable.h).
    bool LoadString(unsigned int id);

    template <typename... Args>
    void Format(const wchar_t* format, const Args&... args)
    {
        s_ = pellacor::fmt::FormatArgs(format, {pellacor::fmt::MakeArg(args)...});
    }
    template <typename... Args>
    void AppendFormat(const wchar_t* format, const Args&... args)
    {
        s_ += pellacor::fmt::FormatArgs(format, {pellacor::fmt::MakeArg(args)...});
    }

    friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.s_ == (b ? b : L""); }
    friend bool operator==(const wchar_t* a, const CString& b) { return b == a; }
    friend bool operator<(const CString& a, const CString& b) { return pellacor::CompareCodeUnits(a.s_, b.s_) < 0; }

private:
    std::wstring s_;
};

// Orders texts by their UTF-16 code units, case-sensitively and without any
// locale (what Compare does): the order of every text-keyed map.
struct CodeUnitLess {
    bool operator()(const CString& a, const CString& b) const { return a < b; }
};

// Writes the text as UTF-8 (test failure messages, logs).
std::ostream& operator<<(std::ostream& os, const CString& s);

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const wchar_t* b);
CString operator+(const wchar_t* a, const CString& b);
CString operator+(const CString& a, wchar_t b);
CString operator+(wchar_t a, const CString& b);

namespace pellacor::fmt {
inline Arg MakeArg(const CString& v) { return MakeArg(v.GetString()); }
} // namespace pellacor::fmt

// Formats a CString in one expression (the tool builds many one-off lines).
template <typename... Args>
CString FormatString(const wchar_t* format, const Args&... args)
{
    CString s;
    s.Format(format, args...);
    return s;
}
