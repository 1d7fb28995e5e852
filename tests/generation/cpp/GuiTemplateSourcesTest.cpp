// Template sources of the generated projects' user interface: the string
// class's FromDouble (both families' copies), compiled here against a small
// stand-in of the class, and the split dialog of both skeletons.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>

#define _T(x) L##x

// What FromDouble uses of the class.
#define STRING_STAND_IN                                                                                               \
    class zqString {                                                                                                  \
    public:                                                                                                           \
        void Format(const wchar_t* format, ...)                                                                       \
        {                                                                                                             \
            wchar_t buffer[512];                                                                                      \
            va_list args;                                                                                             \
            va_start(args, format);                                                                                   \
            std::vswprintf(buffer, sizeof buffer / sizeof buffer[0], format, args);                                   \
            va_end(args);                                                                                             \
            s_ = buffer;                                                                                              \
        }                                                                                                             \
        double ToDouble() const { return std::wcstod(s_.c_str(), nullptr); }                                          \
        static zqString FromDouble(double value, int decimals);                                                       \
        std::wstring s_;                                                                                              \
    };

namespace cpp_template {
STRING_STAND_IN
#include "FromDouble.cpp.inc"
} // namespace cpp_template

namespace atl_template {
STRING_STAND_IN
#include "FromDouble.atl.inc"
} // namespace atl_template

namespace {

// A key's text has the key's decimals when they hold it exactly, and every
// digit it needs otherwise: each text reads back to its own number, and two
// numbers never share a text.
template <typename String>
void ExpectTextsReadBackExactly()
{
    const struct {
        double value;
        int decimals;
        const wchar_t* text;
    } cases[] = {
        {1.5, 2, L"1.50"},
        {3.0, 0, L"3"},
        {-0.25, 2, L"-0.25"},
        {1.2345, 2, L"1.2345"},
        {0.1 + 0.2, 1, L"0.30000000000000004"},
        {2.5, 0, L"2.5"},
        {0.1, 1, L"0.1"},
        {1e20, 0, L"100000000000000000000"},
    };
    for (const auto& c : cases) {
        const String text = String::FromDouble(c.value, c.decimals);
        EXPECT_EQ(text.s_, c.text) << c.value;
        EXPECT_EQ(text.ToDouble(), c.value) << c.value;
    }
    EXPECT_NE(String::FromDouble(1.234, 2).s_, String::FromDouble(1.231, 2).s_);
}

TEST(StringTemplate, FromDoubleReadsBackToExactlyTheNumber)
{
    ExpectTextsReadBackExactly<cpp_template::zqString>();
    ExpectTextsReadBackExactly<atl_template::zqString>();
}

} // namespace

namespace {

// The body of OnInitDialog in a template file.
std::string InitDialogOf(const char* file)
{
    std::ifstream in(testsupport::SourceRoot() / "templates" / file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t begin = text.find("BOOL zqSplitDialog::OnInitDialog()");
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find("\r\n}\r\n", begin) - begin);
}

// The split dialog of both skeletons registers its views anew when a dialog
// object runs again: the view list of a run before (whose views are gone)
// is emptied and no view is shown.
TEST(SplitDialogTemplate, ARunStartsWithoutTheViewsOfTheRunBefore)
{
    for (const char* file : {"ProjectConfigDll/zqSplitDialog.cpp", "ProjectConfigAtl/zqSplitDialog.cpp"}) {
        const std::string init = InitDialogOf(file);
        EXPECT_NE(init.find("    children_.RemoveAll();\r\n    activeChild_ = -1;\r\n"), std::string::npos) << file;
    }
}

} // namespace
