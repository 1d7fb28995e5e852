// The value parsers of the storage templates (templates/projectStorage and
// templates/projectStorageAtl), which read back every value the generated
// classes write, and the split of a text into CDATA sections. Each is
// compiled here against minimal stand-ins for the few string operations they
// use, where a long may be wider than the 32 bits of Windows.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

// The stand-ins, once for each template's copy of the functions.
#define STORAGE_TEMPLATE_STANDINS                                                                                 \
    using TCHAR = wchar_t;                                                                                        \
    using LPTSTR = wchar_t*;                                                                                      \
    using LPCTSTR = const wchar_t*;                                                                               \
    class CString {                                                                                               \
    public:                                                                                                       \
        CString() = default;                                                                                      \
        CString(const wchar_t* text) : s_(text) {}                                                                \
        operator LPCTSTR() const { return s_.c_str(); }                                                           \
        bool IsEmpty() const { return s_.empty(); }                                                               \
        int GetLength() const { return static_cast<int>(s_.size()); }                                             \
        int Find(const wchar_t* part) const                                                                       \
        {                                                                                                         \
            const auto at = s_.find(part);                                                                        \
            return at == std::wstring::npos ? -1 : static_cast<int>(at);                                          \
        }                                                                                                         \
        CString Left(int count) const { return CString(s_.substr(0, static_cast<size_t>(count)).c_str()); }       \
        void TrimLeft() { s_.erase(0, s_.find_first_not_of(L" \t\r\n")); }                                       \
        void TrimRight() { s_.erase(s_.find_last_not_of(L" \t\r\n") + 1); }                                      \
        int CompareNoCase(const wchar_t* other) const                                                             \
        {                                                                                                         \
            std::wstring a = s_;                                                                                  \
            std::wstring b = other;                                                                               \
            for (wchar_t& c : a)                                                                                  \
                c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));                                  \
            for (wchar_t& c : b)                                                                                  \
                c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));                                  \
            return a.compare(b);                                                                                  \
        }                                                                                                         \
                                                                                                                  \
    protected:                                                                                                    \
        std::wstring s_;                                                                                          \
    };                                                                                                            \
    /* As the templates' string class: "0x" and one to eight hexadecimal digits, */                              \
    /* read as the 32 bits they write. */                                                                         \
    class zqString : public CString {                                                                             \
    public:                                                                                                       \
        zqString() = default;                                                                                     \
        zqString(const wchar_t* text) : CString(text) {}                                                          \
        explicit zqString(const CString& text) : CString(text) {}                                                 \
        bool IsHexadecimalNumber() const                                                                          \
        {                                                                                                         \
            if (s_.size() < 3 || s_.size() > 10 || s_[0] != L'0' || (s_[1] != L'x' && s_[1] != L'X'))             \
                return false;                                                                                     \
            return s_.find_first_not_of(L"0123456789abcdefABCDEF", 2) == std::wstring::npos;                      \
        }                                                                                                         \
        long HexStringToNumber() const                                                                            \
        {                                                                                                         \
            return static_cast<int32_t>(static_cast<uint32_t>(std::wcstoul(s_.c_str() + 2, nullptr, 16)));      \
        }                                                                                                         \
    };                                                                                                            \
    class CXmlSerializable {                                                                                      \
    public:                                                                                                       \
        static bool ParseValue(const zqString& text, long& value);                                                \
        static bool ParseValue(const zqString& text, bool& value);                                                \
        static bool ParseValue(const zqString& text, double& value);                                              \
        static zqString NextCDATASection(const zqString& text, int& start);                                       \
    };

#define _T(x) L##x
#define _tcstol std::wcstol
#define _tcstod std::wcstod
#define _finite(x) std::isfinite(x)

namespace storage_template {
STORAGE_TEMPLATE_STANDINS
#include "StorageParsers.inc"
} // namespace storage_template

namespace storage_template_atl {
STORAGE_TEMPLATE_STANDINS
#include "StorageParsers.atl.inc"
} // namespace storage_template_atl

namespace {

// Turns a wide text into a narrow one by converting each wchar_t to a char, one character at a
// time. It is used only for trace messages, and only ASCII texts come through unchanged.
std::string Narrow(const wchar_t* text)
{
    // std::wcslen stops at the first null character. The iterator-range constructor then converts
    // every code unit in between.
    return std::string(text, text + std::wcslen(text));
}

// How a whole-number reader takes each text; the Double writer of an
// enumerated member writes its enumerator with the member's decimals. A
// long holds 32 bits: a text beyond them is refused, as is any text with
// something after the number.
template <class Serializable, class String>
void CheckWholeNumbers()
{
    const struct {
        const wchar_t* text;
        bool read;
        long value;
    } cases[] = {
        {L"12", true, 12},
        {L" -7 ", true, -7},
        {L"0x1F", true, 31},
        {L"1.000", true, 1},
        {L"2.", true, 2},
        {L"-3.00", true, -3},
        {L"1.500", false, 0},
        {L"1.0x", false, 0},
        {L".000", false, 0},
        {L"", false, 0},
        {L"abc", false, 0},
        {L"1e3", false, 0},
        {L"12abc", false, 0},
        {L"2147483647", true, 2147483647L},
        {L"-2147483648", true, -2147483647L - 1},
        {L"2147483648", false, 0},
        {L"-2147483649", false, 0},
        {L"99999999999999999999", false, 0},
        {L"-99999999999999999999", false, 0},
        {L"0xFFFFFFFF", true, -1},
        {L"0x7FFFFFFF", true, 2147483647L},
        {L"0x1FFFFFFFF", false, 0},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE tags every failure in this iteration with the quoted text, so a failing
        // case can be identified.
        SCOPED_TRACE(testing::Message() << "\"" << Narrow(c.text) << "\"");
        // The value starts at 99 so the test can see whether a refused text left the output
        // untouched. The next check expects 99 after every refusal and the case's value after
        // every success.
        long value = 99;
        EXPECT_EQ(Serializable::ParseValue(String(c.text), value), c.read);
        EXPECT_EQ(value, c.read ? c.value : 99);
    }
}

// Infinity and NaN are no values a Double member is saved with.
template <class Serializable, class String>
void CheckDoubles()
{
    // These cases use the same layout as the whole-number ones. "1e400" and "-1e400" lie beyond
    // the largest double, and "inf" and "nan" are spelled-out infinities and NaN. The reader must
    // refuse all of them. "-1e308" is still within range and is read as written.
    const struct {
        const wchar_t* text;
        bool read;
        double value;
    } cases[] = {
        {L"1.250", true, 1.25}, {L"-1e308", true, -1e308}, {L"1e400", false, 0}, {L"-1e400", false, 0},
        {L"inf", false, 0},     {L"-INF", false, 0},       {L"nan", false, 0},   {L"12abc", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << Narrow(c.text) << "\"");
        // As above, 99 is kept after every refusal. Equality is exact, so "1.250" must give
        // exactly 1.25, which is representable in binary.
        double value = 99;
        EXPECT_EQ(Serializable::ParseValue(String(c.text), value), c.read);
        EXPECT_EQ(value, c.read ? c.value : 99);
    }
    // The bool reader is checked here as well. "yes" must give true, and "0.000" must give false.
    // So a number whose value is zero reads as false, even when written with decimals.
    bool flag = false;
    EXPECT_TRUE(Serializable::ParseValue(String(L"yes"), flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(Serializable::ParseValue(String(L"0.000"), flag));
    EXPECT_FALSE(flag);
    // The text 4294967296 is 2^32, one past what 32 bits hold. The bool reader must refuse it
    // outright instead of yielding a flag.
    EXPECT_FALSE(Serializable::ParseValue(String(L"4294967296"), flag));
}

// The sections a text is written in: a "]]>" is split after its "]]", so no
// section holds one, and the sections together are the text.
template <class Serializable, class String>
void CheckCDATASections()
{
    // Each case holds a text and the sections that repeated calls of NextCDATASection must return,
    // in order. In "]]>]]>", the split after each "]]" gives "]]", then ">]]", then ">". The text
    // "a]] b]>" holds no "]]>" and so comes back whole.
    const struct {
        const wchar_t* text;
        std::vector<std::wstring> sections;
    } cases[] = {
        {L"", {L""}},
        {L"plain <text> & more", {L"plain <text> & more"}},
        {L"before ]]> after", {L"before ]]", L"> after"}},
        {L"]]>]]>", {L"]]", L">]]", L">"}},
        {L"a]] b]>", {L"a]] b]>"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << Narrow(c.text) << "\"");
        // The zqString is built once and kept, because start indexes into this same text across
        // calls.
        const String text(c.text);
        std::vector<std::wstring> sections;
        // start begins at 0. Each call moves start past the section it returns, until start
        // reaches the text's length.
        int start = 0;
        // A do-while makes even an empty text yield one empty section, as the first case expects.
        // The cap of ten sections stops the loop if start never advances.
        do
            sections.push_back(static_cast<const wchar_t*>(Serializable::NextCDATASection(text, start)));
        while (start < text.GetLength() && sections.size() < 10);
        // Comparing the vectors checks the number, order and content of the sections all at once.
        EXPECT_EQ(sections, c.sections);
    }
}

// Each test runs its check once per template copy. A failure then names the namespace through the
// template arguments in the trace.
TEST(StorageTemplateParsers, WholeNumbersReadBackAlsoWhenWrittenWithDecimals)
{
    CheckWholeNumbers<storage_template::CXmlSerializable, storage_template::zqString>();
    CheckWholeNumbers<storage_template_atl::CXmlSerializable, storage_template_atl::zqString>();
}

// These are the double and bool readers, checked with the same texts in both template copies.
TEST(StorageTemplateParsers, OtherReadersKeepTheirTexts)
{
    CheckDoubles<storage_template::CXmlSerializable, storage_template::zqString>();
    CheckDoubles<storage_template_atl::CXmlSerializable, storage_template_atl::zqString>();
}

// The CDATA split must give the same sections in both template copies.
TEST(StorageTemplateParsers, ATextHoldingTheCDATAEndIsSplitAcrossSections)
{
    CheckCDATASections<storage_template::CXmlSerializable, storage_template::zqString>();
    CheckCDATASections<storage_template_atl::CXmlSerializable, storage_template_atl::zqString>();
}

} // namespace
