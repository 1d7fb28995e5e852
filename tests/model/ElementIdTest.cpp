/*
 * Tests the ids and default names built from a kind and a number, and the global element counter
 * that hands out numbers and is raised past numbers read from ids. Because the counter is shared,
 * each test sets or resets it before use and resets it afterwards.
 */
#include "model/ElementId.h"

#include <gtest/gtest.h>

#include <climits>

TEST(ElementId, IdsAndNames)
{
    // Kind 5 gives the Class prefix, and kinds 3 and 0 both give Member.
    EXPECT_EQ(MakeElementId(5, 0), L"Class_0");
    EXPECT_EQ(MakeElementId(3, 12), L"Member_12");
    EXPECT_EQ(MakeElementId(0, 7), L"Member_7");
    EXPECT_EQ(MakeElementName(5, 2), L"NewClass_2");
    EXPECT_EQ(MakeElementName(1, 1), L"NewMember_1");
}

TEST(ElementId, UpdateRaisesCounterAboveReadNumber)
{
    // The counter becomes the number after the first underscore plus one when that is larger:
    // Member_7 gives 8 from 3 or 7 and leaves 9 alone. "x" reads as 0 and raises 0 to 1, a
    // negative number lowers nothing, "4_9" reads as 4, and values that would pass INT_MAX stop at
    // INT_MAX.
    struct Case {
        int counter;
        const wchar_t* id;
        int expected;
    } cases[] = {
        {3, L"Member_7", 8},
        {9, L"Member_7", 9},
        {7, L"Member_7", 8},
        {5, L"Member7", 5},
        {0, L"", 0},
        {0, L"Member_x", 1},
        {3, L"Member_x", 3},
        {0, L"Member_-4", 0},
        {0, L"Member_4_9", 5},
        {0, L"Class_2147483647", INT_MAX},
        {INT_MAX, L"Member_2147483647", INT_MAX},
        {0, L"Member_99999999999", INT_MAX},
    };
    for (const auto& c : cases) {
        SetElementCounter(c.counter);
        UpdateElementCounter(c.id);
        EXPECT_EQ(GetElementCounter(), c.expected) << zqString(c.id).ToUtf8() << " from " << c.counter;
    }
    ResetElementCounter();
    EXPECT_EQ(GetElementCounter(), 0);
}

TEST(ElementId, TakeElementNumberAdvancesAndSaturates)
{
    ResetElementCounter();
    // Returns the current value, then advances the counter by one.
    EXPECT_EQ(TakeElementNumber(), 0);
    EXPECT_EQ(TakeElementNumber(), 1);
    EXPECT_EQ(GetElementCounter(), 2);

    SetElementCounter(INT_MAX);
    // At INT_MAX the same number is handed out again instead of wrapping.
    EXPECT_EQ(TakeElementNumber(), INT_MAX);
    EXPECT_EQ(GetElementCounter(), INT_MAX);
    ResetElementCounter();
}
