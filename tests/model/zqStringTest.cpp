#include "model/zqString.h"

#include <gtest/gtest.h>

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

TEST(zqString, EqualityIsExactAndOperatorsKeepOperands)
{
    zqString root(L"Root");
    EXPECT_EQ(root == L"Root", 1);
    EXPECT_EQ(root == L"root", 0);
    EXPECT_EQ(root == zqString(L"Root"), 1);

    zqString left(L"a");
    zqString sum = left + zqString(L"b") + L"c" + L'd';
    EXPECT_EQ(sum == L"abcd", 1);
    EXPECT_EQ(left == L"a", 1);

    zqString twice(L"xy");
    twice += twice;
    EXPECT_EQ(twice == L"xyxy", 1);
}
