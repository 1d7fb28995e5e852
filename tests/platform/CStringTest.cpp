/*
 * Exercises CString formatting under the Windows wide-character printf conventions, along with
 * search and edit operations, buffer access, UTF-8 conversion and ordering. Formatting rows
 * compare FormatString or Format output with the expected wide text. Ordering cases fix comparison
 * to UTF-16 code units, and length cases fix GetUtf16Length against GetLength.
 */
#include "platform/CString.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(CStringFormat, FollowsWindowsWideRules)
{
    const CString name(L"Root");
    // Here %s takes wide text, including a CString passed by value, and %S takes narrow text. "%d
    // %s" with one argument yields "1 ": the missing string formats as empty. %hX of 0x12345 keeps
    // the low 16 bits, giving 2345. %ld of 4000000000 is cut to 32 bits: 4000000000 - 4294967296 =
    // -294967296.
    struct Case {
        CString got;
        const wchar_t* want;
    } cases[] = {
        {FormatString(L"%s-%c", name, L'x'), L"Root-x"},
        {FormatString(L"%S", "narrow"), L"narrow"},
        {FormatString(L"%d %ld %X %08X", -5, 70000L, 255, 0xABCu), L"-5 70000 FF 00000ABC"},
        {FormatString(L"%02d|%1.2f|%%", 7, 2.345), L"07|2.35|%"},
        {FormatString(L"%1.0f", 2.6), L"3"},
        {FormatString(L"%04d.%02d.%02d", 2026, 1, 9), L"2026.01.09"},
        {FormatString(L"%-5s|", L"ab"), L"ab   |"},
        {FormatString(L"%d %s", 1), L"1 "},  // a missing argument never reads past the list
        {FormatString(L"%02d (0x%08X)", -1, -1), L"-1 (0xFFFFFFFF)"},  // int is 32 bits wide
        {FormatString(L"%I64X %llx", -1LL, 0x123456789LL), L"FFFFFFFFFFFFFFFF 123456789"},
        {FormatString(L"%hX %ld", 0x12345, 4000000000LL), L"2345 -294967296"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.got.ToUtf8();
}

TEST(CStringFormat, LongArgumentsDoNotOverflow)
{
    // The 100000-character argument plus the two angle brackets gives a length of 100002, so
    // Format must grow its buffer rather than truncate.
    CString big(L'a', 100000);
    CString s;
    s.Format(L"<%s>", big);
    EXPECT_EQ(s.GetLength(), 100002);
}

TEST(CStringFormat, UsesPointWhateverTheLocale)
{
    // Tries a locale whose decimal separator is a comma. If neither locale is installed, the check
    // still runs in the current locale.
    const char* set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!set)
        set = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(FormatString(L"%1.3f", 1.5), L"1.500");
    // Resets to C so that later tests in the process do not inherit a comma locale.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(CStringOps, SearchAndEdit)
{
    CString s(L"  Alpha.Beta.Gamma  ");
    s.Trim();
    EXPECT_EQ(s, L"Alpha.Beta.Gamma");
    // Find returns a zero-based index or -1. With a start of 6, the search skips the dot at 5 and
    // finds the one at 10. Mid past the end gives empty text, and Replace returns the number of
    // replacements, here 2.
    EXPECT_EQ(s.Find(L'.'), 5);
    EXPECT_EQ(s.Find(L"Beta"), 6);
    EXPECT_EQ(s.Find(L".", 6), 10);
    EXPECT_EQ(s.Find(L"zz"), -1);
    EXPECT_EQ(s.FindOneOf(L"xyB"), 6);
    EXPECT_EQ(s.ReverseFind(L'.'), 10);
    EXPECT_EQ(s.Mid(6), L"Beta.Gamma");
    EXPECT_EQ(s.Mid(6, 4), L"Beta");
    EXPECT_EQ(s.Mid(99), L"");
    EXPECT_EQ(s.Left(5), L"Alpha");
    EXPECT_EQ(s.Replace(L".", L"::"), 2);
    EXPECT_EQ(s, L"Alpha::Beta::Gamma");
    s.Insert(0, L"X");
    s.SetAt(0, L'Y');
    EXPECT_EQ(s.Left(6), L"YAlpha");
    CString t(L"xxabcxx");
    // TrimLeft removes the leading x's, giving "abcxx". TrimRight removes trailing characters
    // found in the set "xc" and stops at b.
    t.TrimLeft(L'x');
    t.TrimRight(L"xc");
    EXPECT_EQ(t, L"ab");
    CString u(L"MiXed");
    EXPECT_EQ(u.MakeUpper(), L"MIXED");
    EXPECT_EQ(u.MakeLower(), L"mixed");
    EXPECT_EQ(u.CompareNoCase(L"MIXED"), 0);
}

TEST(CStringOps, BufferAccess)
{
    CString s;
    // GetBuffer(10) gives room for at least 10 characters. ReleaseBuffer with no length takes the
    // length from the terminating null, which gives 2.
    wchar_t* buf = s.GetBuffer(10);
    buf[0] = L'h';
    buf[1] = L'i';
    buf[2] = L'\0';
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"hi");
    EXPECT_EQ(s.GetLength(), 2);
}

TEST(CStringOps, Utf8RoundTrip)
{
    CString s(L"caf\u00e9 \u20ac \U0001F600");
    EXPECT_EQ(CString::FromUtf8(s.ToUtf8()), s);
    // The invalid byte 0xFF decodes to U+FFFD, and decoding goes on with "a".
    EXPECT_EQ(CString::FromUtf8("\xff" "a"), L"\uFFFD" L"a");
}

TEST(CStringFormat, DecimalTiesRoundAwayFromZero)
{
    // Halfway cases round away from zero: 0.125 is exact in binary and gives 0.13, not the 0.12 of
    // round-to-even. 1.005 and 0.15 are stored slightly below the tie and round down, while 0.05
    // is stored slightly above it and gives 0.1. -0.0 keeps its sign, and %#.0f keeps the point.
    struct Case {
        const wchar_t* format;
        double value;
        const wchar_t* want;
    } cases[] = {
        {L"%1.0f", 2.5, L"3"},         {L"%1.2f", 0.125, L"0.13"},   {L"%1.0f", -2.5, L"-3"},
        {L"%1.0f", 0.5, L"1"},         {L"%1.1f", -0.25, L"-0.3"},   {L"%1.0f", 99.5, L"100"},
        {L"%1.2f", 1.005, L"1.00"},    {L"%1.1f", 0.15, L"0.1"},     {L"%1.1f", 0.05, L"0.1"},
        {L"%1.2f", -0.0, L"-0.00"},    {L"%1.3f", 1e-10, L"0.000"},  {L"%f", 1.0, L"1.000000"},
        {L"%5.1f|", 2.25, L"  2.3|"},  {L"%-6.1f|", 0.25, L"0.3   |"}, {L"%+.1f", 0.25, L"+0.3"},
        {L"% .0f", 1.5, L" 2"},        {L"%06.1f", -0.25, L"-000.3"}, {L"%#.0f", 2.5, L"3."},
        {L"%.0e", 2.5, L"3e+00"},      {L"%.1e", 99.5, L"1.0e+02"},  {L"%.2E", 1.125, L"1.13E+00"},
        {L"%.1e", 9.95, L"9.9e+00"},   {L"%.0e", 9.5, L"1e+01"},     {L"%.1e", -1.25e-5, L"-1.3e-05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatString(c.format, c.value), c.want) << CString(c.format).ToUtf8() << " " << c.value;
}

TEST(CStringOrder, ComparesUtf16CodeUnits)
{
    // U+1F600 is the pair D83D DE00 in UTF-16: below U+E000..U+FFFF, above the
    // rest of the basic plane.
    const CString astral(L"\U0001F600");
    const CString privateUse(L"\uE000");
    const CString replacement(L"\uFFFD");
    const CString cjk(L"\u4E2D");
    EXPECT_LT(astral.Compare(privateUse), 0);
    EXPECT_LT(astral.Compare(replacement), 0);
    EXPECT_GT(astral.Compare(cjk), 0);
    EXPECT_GT(CString(L"\U0001F601").Compare(astral), 0);
    EXPECT_EQ(astral.Compare(L"\U0001F600"), 0);
    EXPECT_LT(CString(L"ab").Compare(L"abc"), 0);
    // Case-sensitive order puts "B" (0x42) before "a" (0x61).
    EXPECT_LT(CString(L"B").Compare(L"a"), 0);
    // After case folding, the surrogate D83D sorts below FFFD, so the result is negative.
    EXPECT_LT(CString(L"x\U0001F600").CompareNoCase(L"X\uFFFD"), 0);
    EXPECT_EQ(CString(L"X\U0001F600").CompareNoCase(L"x\U0001F600"), 0);

    EXPECT_TRUE(astral < replacement);
    EXPECT_FALSE(replacement < astral);
    // CodeUnitLess gives the same order as operator< for use in containers.
    EXPECT_TRUE(CodeUnitLess()(cjk, astral));
    EXPECT_FALSE(CodeUnitLess()(astral, astral));
}

TEST(CStringOrder, LengthInUtf16CodeUnits)
{
    EXPECT_EQ(CString(L"").GetUtf16Length(), 0);
    EXPECT_EQ(CString(L"abc").GetUtf16Length(), 3);
    // The astral character counts as two UTF-16 units but as one wchar_t element, so 4 against 3.
    EXPECT_EQ(CString(L"a\U0001F600\uFFFD").GetUtf16Length(), 4);
    EXPECT_EQ(CString(L"a\U0001F600\uFFFD").GetLength(), 3);
}
