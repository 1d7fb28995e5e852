// The value parsers of the storage template (templates/projectStorage), which
// read back every value the generated classes write. They are compiled here
// against minimal stand-ins for the few string operations they use.
#include <gtest/gtest.h>

#include <cwchar>
#include <cwctype>
#include <string>

namespace storage_template {

using TCHAR = wchar_t;
using LPTSTR = wchar_t*;
using LPCTSTR = const wchar_t*;
#define _T(x) L##x
#define _tcstol std::wcstol
#define _tcstod std::wcstod

class CString {
public:
    CString() = default;
    CString(const wchar_t* text) : s_(text) {}
    operator LPCTSTR() const { return s_.c_str(); }
    bool IsEmpty() const { return s_.empty(); }
    void TrimLeft() { s_.erase(0, s_.find_first_not_of(L" \t\r\n")); }
    void TrimRight() { s_.erase(s_.find_last_not_of(L" \t\r\n") + 1); }
    int CompareNoCase(const wchar_t* other) const
    {
        std::wstring a = s_;
        std::wstring b = other;
        for (wchar_t& c : a)
            c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
        for (wchar_t& c : b)
            c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
        return a.compare(b);
    }

protected:
    std::wstring s_;
};

class zqString : public CString {
public:
    zqString() = default;
    zqString(const wchar_t* text) : CString(text) {}
    explicit zqString(const CString& text) : CString(text) {}
    // "0x" and at least one hexadecimal digit.
    bool IsHexadecimalNumber() const
    {
        if (s_.size() < 3 || s_[0] != L'0' || (s_[1] != L'x' && s_[1] != L'X'))
            return false;
        return s_.find_first_not_of(L"0123456789abcdefABCDEF", 2) == std::wstring::npos;
    }
    long HexStringToNumber() const { return std::wcstol(s_.c_str() + 2, nullptr, 16); }
};

class CXmlSerializable {
public:
    static bool ParseValue(const zqString& text, long& value);
    static bool ParseValue(const zqString& text, bool& value);
    static bool ParseValue(const zqString& text, double& value);
};

#include "StorageParsers.inc"

} // namespace storage_template

namespace {

using storage_template::CXmlSerializable;
using storage_template::zqString;

// How a whole-number reader takes each text; the Double writer of an
// enumerated member writes its enumerator with the member's decimals.
TEST(StorageTemplateParsers, WholeNumbersReadBackAlsoWhenWrittenWithDecimals)
{
    const struct {
        const wchar_t* text;
        bool read;
        long value;
    } cases[] = {
        {L"12", true, 12},     {L" -7 ", true, -7}, {L"0x1F", true, 31},  {L"1.000", true, 1},
        {L"2.", true, 2},      {L"-3.00", true, -3}, {L"1.500", false, 0}, {L"1.0x", false, 0},
        {L".000", false, 0},   {L"", false, 0},     {L"abc", false, 0},   {L"1e3", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << std::string(c.text, c.text + std::wcslen(c.text)) << "\"");
        long value = 99;
        EXPECT_EQ(CXmlSerializable::ParseValue(zqString(c.text), value), c.read);
        EXPECT_EQ(value, c.read ? c.value : 99);
    }
}

TEST(StorageTemplateParsers, OtherReadersKeepTheirTexts)
{
    double number = 0;
    EXPECT_TRUE(CXmlSerializable::ParseValue(zqString(L"1.250"), number));
    EXPECT_EQ(number, 1.25);
    bool flag = false;
    EXPECT_TRUE(CXmlSerializable::ParseValue(zqString(L"yes"), flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(CXmlSerializable::ParseValue(zqString(L"0.000"), flag));
    EXPECT_FALSE(flag);
}

} // namespace
