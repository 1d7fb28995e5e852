/*
 * Checks Windows-1252 conversion in both directions, IsWindows1252's test of whether text fits
 * that codepage, and that GetLocalTime reports the current local wall-clock time with
 * milliseconds.
 */
#include "platform/Codepage.h"
#include "platform/LocalTime.h"

#include <gtest/gtest.h>

#include <ctime>

TEST(Codepage, MapsTheWindowsBlockBothWays)
{
    struct Case {
        unsigned char byte;
        wchar_t ch;
    };
    // The rows cover bytes 0x80 to 0x9F, which map to typographic characters, and unassigned bytes
    // such as 0x81 and 0x9D, which map to the control character of the same value and back.
    const Case cases[] = {{0x41, L'A'},      {0x80, L'\u20ac'}, {0x85, L'\u2026'}, {0x8A, L'\u0160'},
                          {0x92, L'\u2019'}, {0x99, L'\u2122'}, {0x9F, L'\u0178'}, {0x81, L'\u0081'},
                          {0x9D, L'\u009d'}, {0xA0, L'\u00a0'}, {0xE9, L'\u00e9'}, {0xFF, L'\u00ff'}};
    for (const Case& c : cases) {
        std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(pellacor::FromWindows1252(byte).str(), std::wstring(1, c.ch)) << int(c.byte);
        EXPECT_EQ(pellacor::ToWindows1252(CString(c.ch)), byte) << int(c.byte);
    }
}

TEST(Codepage, EveryByteRoundTripsAndTheUnmappableBecomeQuestionMarks)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(pellacor::ToWindows1252(pellacor::FromWindows1252(all)), all);
    // Characters without a byte become '?'. This includes U+0080, because byte 0x80 decodes to the
    // euro sign and no byte decodes to U+0080.
    EXPECT_EQ(pellacor::ToWindows1252(L"a\u4e2d\u0080\u0100b"), "a???b");
    EXPECT_TRUE(pellacor::IsWindows1252(pellacor::FromWindows1252(all)));
    for (const wchar_t* text : {L"a\u4e2d", L"\u0080", L"\u0100", L"C:\\Out\\g\u00e9n \u4e2d"})
        EXPECT_FALSE(pellacor::IsWindows1252(text)) << CString(text).ToUtf8();
}

TEST(LocalTime, IsTodaysWallClockWithMilliseconds)
{
    // The clock is read before GetLocalTime, and the two readings may differ by at most 2 seconds
    // of the day.
    std::time_t before = std::time(nullptr);
    pellacor::LocalTime t = pellacor::GetLocalTime();
    std::tm now{};
    localtime_r(&before, &now);
    EXPECT_EQ(t.year, now.tm_year + 1900);
    EXPECT_GE(t.month, 1);
    EXPECT_LE(t.month, 12);
    EXPECT_GE(t.milliseconds, 0);
    EXPECT_LT(t.milliseconds, 1000);
    int secondsOfDay = t.hour * 3600 + t.minute * 60 + t.second;
    int expected = now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec;
    EXPECT_LE(std::abs(secondsOfDay - expected), 2);
}
