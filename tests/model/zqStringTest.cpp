/*
 * Checks zqString's numeric conversions, the 32-bit clamping of its long conversion, and its
 * equality and concatenation operators against tables of expected results. Each row is built into
 * a zqString, and every failure message prints the input as UTF-8 so the failing row can be found.
 */
#include "model/zqString.h"

#include <gtest/gtest.h>

#include <cfloat>

TEST(zqString, Conversions)
{
    struct Case {
        const wchar_t* text;
        int asInt;
        double asDouble;
    } cases[] = {
        {L"12abc", 12, 12.0},    {L" -7", -7, -7.0},          {L"abc", 0, 0.0},
        {L"", 0, 0.0},           {L"Class_12", 0, 0.0},       {L"3.50x", 3, 3.5},
        {L"+4", 4, 4.0},         {L"1e3", 1, 1000.0},         {L"99999999999", 2147483647, 99999999999.0},
        {L"-99999999999", -2147483647 - 1, -99999999999.0},
    };
    for (const auto& c : cases) {
        zqString s(c.text);
        EXPECT_EQ(s.ToInt(), c.asInt) << s.ToUtf8();
        EXPECT_DOUBLE_EQ(s.ToDouble(), c.asDouble) << s.ToUtf8();
    }
}

TEST(zqString, LongSaturatesAtThe32BitLimits)
{
    // ToLong clamps to the signed 32-bit range, so one past the maximum, "2147483648", stays
    // 2147483647. The minimum is written as -2147483647 - 1 because the literal 2147483648 does
    // not fit in an int.
    struct Case {
        const wchar_t* text;
        long asLong;
    } cases[] = {
        {L"2147483647", 2147483647L},         {L"2147483648", 2147483647L},
        {L"3000000000", 2147483647L},         {L"-2147483648", -2147483647L - 1},
        {L"-2147483649", -2147483647L - 1},   {L"-3000000000x", -2147483647L - 1},
        {L"99999999999999999999999", 2147483647L}, {L" +42", 42L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zqString(c.text).ToLong(), c.asLong) << CString(c.text).ToUtf8();
    // SaturateToTargetLong applies the same clamp to a 64-bit value, and an in-range value such as
    // -12 passes through unchanged.
    EXPECT_EQ(SaturateToTargetLong(5000000000LL), 2147483647L);
    EXPECT_EQ(SaturateToTargetLong(-5000000000LL), -2147483647L - 1);
    EXPECT_EQ(SaturateToTargetLong(-12), -12L);
}

TEST(zqString, DoubleReadsOnlyDecimalNumbers)
{
    struct Case {
        const wchar_t* text;
        double value;
    } cases[] = {
        {L"0x10", 0.0},     {L"inf", 0.0},       {L"-INF", 0.0},     {L"nan", 0.0},      {L"Infinity", 0.0},
        {L"\t -1.5e3x", -1500.0}, {L"1e", 1.0},    {L"2E+", 2.0},      {L"5E-1", 0.5},     {L".5", 0.5},
        {L"-.25", -0.25},   {L"1.e2", 100.0},    {L".", 0.0},        {L"+", 0.0},        {L"-e5", 0.0},
        {L"007.50", 7.5},   {L"1,5", 1.0},       {L"1e-400", 0.0},   {L"1e400", DBL_MAX}, {L"-1e999", -DBL_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zqString(c.text).ToDouble(), c.value) << CString(c.text).ToUtf8();
}

TEST(zqString, EqualityIsExactAndOperatorsKeepOperands)
{
    zqString root(L"Root");
    // Equality is case-sensitive and yields the int 1 or 0.
    EXPECT_EQ(root == L"Root", 1);
    EXPECT_EQ(root == L"root", 0);
    EXPECT_EQ(root == zqString(L"Root"), 1);

    zqString left(L"a");
    // Each operator+ returns a new string, so left still holds "a" afterwards.
    zqString sum = left + zqString(L"b") + L"c" + L'd';
    EXPECT_EQ(sum == L"abcd", 1);
    EXPECT_EQ(left == L"a", 1);

    zqString twice(L"xy");
    // Appending a string to itself must read the old contents before growing, which gives "xyxy".
    twice += twice;
    EXPECT_EQ(twice == L"xyxy", 1);
}
