/*
 * Tests the member validation model, which holds a mode number, a numeric interval and a list of
 * named enum items. A save writes only the part that the mode selects. Interval bounds are written
 * rounded to the interval's precision, and item values clamp to 32 bits. Each reader resets what
 * it reads before it fills it from the element. SetItem finds items by exact, case-sensitive name,
 * while some element names are read regardless of case, as the cases show.
 */
#include "model/MemberValidation.h"

#include "ElementXmlTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Fills both the interval and the enum list, whatever the mode, so a round trip shows which of
// them the writer drops; the second item's description holds a newline to check that it survives.
void FillBothModes(CXmlMemberValidation& validation)
{
    validation.GetInterval()->SetMinValue(-1.5);
    validation.GetInterval()->SetMaxValue(9.25);
    validation.GetInterval()->SetPrecision(2);
    validation.GetStaticEnum()->SetItem(L"Low", 1, L"l", L"low level");
    validation.GetStaticEnum()->SetItem(L"High", -7, L"h", L"high\nlevel");
}

}  // namespace

TEST(MemberValidation, RoundTripWritesOnlyTheSelectedMode)
{
    struct Case {
        int mode;
        std::vector<CString> children;
        bool intervalKept;
        bool enumKept;
    } cases[] = {
        {0, {L"ValidationModeStr", L"ValidationMode"}, false, false},
        {1, {L"ValidationModeStr", L"ValidationMode", L"Interval"}, true, false},
        {2, {L"ValidationModeStr", L"ValidationMode", L"StaticEnum"}, false, true},
        {3, {L"ValidationModeStr", L"ValidationMode"}, false, false},
    };
    // Mode 1 keeps only the interval and mode 2 only the enum; modes 0 and 3 write neither, so a
    // fresh reader keeps its zero interval and empty list.
    for (const auto& c : cases) {
        CXmlMemberValidation written;
        FillBothModes(written);
        written.SetValidationMode(c.mode);
        ReloadedElement file = SaveAndReload(written);
        ASSERT_TRUE(file.Root());
        EXPECT_EQ(file.Root().NodeName(), L"MemberValidation");
        EXPECT_EQ(ChildNames(file.Root()), c.children) << "mode " << c.mode;

        CXmlMemberValidation read;
        read.BuildFromXml(file.Root());
        EXPECT_EQ(read.GetValidationMode(), c.mode);
        const auto* interval = read.GetInterval();
        EXPECT_EQ(interval->GetMinValue(), c.intervalKept ? -1.5 : 0.0);
        EXPECT_EQ(interval->GetMaxValue(), c.intervalKept ? 9.25 : 0.0);
        EXPECT_EQ(interval->GetPrecision(), c.intervalKept ? 2 : 0);
        const auto* items = read.GetStaticEnum()->GetItems();
        // ASSERT stops the case here, so the indexing below never runs on a short list.
        ASSERT_EQ(items->size(), c.enumKept ? 2u : 0u);
        if (c.enumKept) {
            // Item 1 carries the negative value and the newline, the parts most likely to be lost
            // as text.
            EXPECT_EQ((*items)[1]->GetItemName(), L"High");
            EXPECT_EQ((*items)[1]->GetItemEnumValue(), -7);
            EXPECT_EQ((*items)[1]->GetItemValue(), L"h");
            EXPECT_EQ((*items)[1]->GetItemDescription(), L"high\nlevel");
        }
    }
}

TEST(MemberValidation, IntervalBoundsUseItsPrecision)
{
    struct Case {
        double value;
        int precision;
        const char* written;
        double read;
    } cases[] = {
        {1.26, 1, "<MinValue>1.3</MinValue>", 1.3},
        {2.6, 0, "<MinValue>3</MinValue>", 3.0},
        {-0.5, 3, "<MinValue>-0.500</MinValue>", -0.5},
        {2.5, 0, "<MinValue>3</MinValue>", 3.0},          // ties away from zero
        {0.125, 2, "<MinValue>0.13</MinValue>", 0.13},
        {-0.125, 2, "<MinValue>-0.13</MinValue>", -0.13},
    };
    for (const auto& c : cases) {
        CXmlMemberValidation_Interval interval;
        // SetMinValue comes before SetPrecision and the file still holds the rounded text, so
        // rounding happens when writing, not when setting; for example 1.26 at precision 1 writes
        // 1.3 and reads back as 1.3.
        interval.SetMinValue(c.value);
        interval.SetPrecision(c.precision);
        ReloadedElement file = SaveAndReload(interval);
        EXPECT_TRUE(file.FileHolds(c.written)) << file.fileText;
        // The interval is written as an element of its own, with BaseInfo as its first child.
        EXPECT_TRUE(file.FileHolds("<Interval><BaseInfo>")) << file.fileText;
        CXmlMemberValidation_Interval read;
        read.BuildFromXml(file.Root());
        EXPECT_DOUBLE_EQ(read.GetMinValue(), c.read);
        EXPECT_EQ(read.GetPrecision(), c.precision);
    }
}

TEST(MemberValidation, ReadersResetFirst)
{
    // The mode is reset and read; a non-numeric value gives 0. The interval is
    // only replaced when the file holds one.
    CXmlMemberValidation validation;
    FillBothModes(validation);
    validation.SetValidationMode(2);
    // The element name is lower-case and its text is not a number; the mode still ends at 0, while
    // the interval and enum, absent here, keep their earlier contents.
    auto noMode = ParseXml("<MemberValidation><validationmode>x</validationmode></MemberValidation>");
    validation.BuildFromXml(noMode->DocumentElement());
    EXPECT_EQ(validation.GetValidationMode(), 0);
    EXPECT_EQ(validation.GetInterval()->GetMaxValue(), 9.25);
    EXPECT_EQ(validation.GetStaticEnum()->GetItems()->size(), 2u);

    auto partial = ParseXml(
        "<MemberValidation><ValidationMode>1</ValidationMode>"
        "<INTERVAL><maxvalue>4</maxvalue></INTERVAL></MemberValidation>");
    // The upper-case interval element and its lower-case max are both read, and the interval is
    // reset first: min and precision fall to 0 though they were -1.5 and 2.
    validation.BuildFromXml(partial->DocumentElement());
    EXPECT_EQ(validation.GetValidationMode(), 1);
    EXPECT_EQ(validation.GetInterval()->GetMinValue(), 0.0);
    EXPECT_EQ(validation.GetInterval()->GetMaxValue(), 4.0);
    EXPECT_EQ(validation.GetInterval()->GetPrecision(), 0);
}

TEST(MemberValidation, StaticEnumReadsOnlyExactItemNames)
{
    CXmlMemberValidation_StaticEnum staticEnum;
    staticEnum.SetItem(L"Old", 1, L"", L"");
    auto document = ParseXml(
        "<StaticEnum><StaticEnumItem><itemname>A</itemname><ItemEnumValue>5</ItemEnumValue></StaticEnumItem>"
        "<staticenumitem><ItemName>skipped</ItemName></staticenumitem>"
        "<StaticEnumItem><ItemName>B</ItemName><ItemEnumValue>oops</ItemEnumValue></StaticEnumItem>"
        "</StaticEnum>");
    // The lower-case item element is skipped, so only two items result; inside an item the
    // lower-case itemname is still read, the non-numeric value gives 0, and the item Old set
    // earlier is gone.
    staticEnum.BuildFromXml(document->DocumentElement());
    const auto& items = *staticEnum.GetItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->GetItemName(), L"A");
    EXPECT_EQ(items[0]->GetItemEnumValue(), 5);
    EXPECT_EQ(items[1]->GetItemName(), L"B");
    EXPECT_EQ(items[1]->GetItemEnumValue(), 0);
}

TEST(MemberValidation, EnumValuesSaturateAt32Bits)
{
    // The file, the model and the generated enumerator hold one value.
    CXmlMemberValidation_StaticEnum staticEnum;
    auto document = ParseXml(
        "<StaticEnum><StaticEnumItem><ItemName>Big</ItemName><ItemEnumValue>3000000000</ItemEnumValue>"
        "</StaticEnumItem><StaticEnumItem><ItemName>Small</ItemName><ItemEnumValue>-3000000000</ItemEnumValue>"
        "</StaticEnumItem></StaticEnum>");
    // Values outside the signed 32-bit range clamp to its ends: 3000000000 becomes 2147483647 and
    // -3000000000 becomes -2147483648, and the save writes those clamped numbers.
    staticEnum.BuildFromXml(document->DocumentElement());
    ASSERT_EQ(staticEnum.GetItems()->size(), 2u);
    EXPECT_EQ((*staticEnum.GetItems())[0]->GetItemEnumValue(), 2147483647L);
    EXPECT_EQ((*staticEnum.GetItems())[1]->GetItemEnumValue(), -2147483647L - 1);
    ReloadedElement file = SaveAndReload(staticEnum);
    EXPECT_TRUE(file.FileHolds("<ItemEnumValue>2147483647</ItemEnumValue>")) << file.fileText;
    EXPECT_TRUE(file.FileHolds("<ItemEnumValue>-2147483648</ItemEnumValue>")) << file.fileText;

    // SetItem with an existing name replaces its value, and the clamp applies there and in
    // SetItemEnumValue alike.
    staticEnum.SetItem(L"Big", 5000000000L, L"", L"");
    EXPECT_EQ((*staticEnum.GetItems())[0]->GetItemEnumValue(), 2147483647L);
    CXmlMemberValidation_StaticEnumItem item;
    item.SetItemEnumValue(-5000000000L);
    EXPECT_EQ(item.GetItemEnumValue(), -2147483647L - 1);
}

TEST(MemberValidation, SetItemUpdatesInPlaceOrAppends)
{
    CXmlMemberValidation_StaticEnum staticEnum;
    staticEnum.SetItem(L"Low", 1, L"l", L"first");
    staticEnum.SetItem(L"High", 2, L"h", L"");
    // Same name, same case: item 0 is updated in place and keeps its position before High.
    staticEnum.SetItem(L"Low", 10, L"L", L"changed");
    // Names compare case-sensitively, so low is appended as a third item.
    staticEnum.SetItem(L"low", 3, L"", L"");
    const auto& items = *staticEnum.GetItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->GetItemName(), L"Low");
    EXPECT_EQ(items[0]->GetItemEnumValue(), 10);
    EXPECT_EQ(items[0]->GetItemValue(), L"L");
    EXPECT_EQ(items[0]->GetItemDescription(), L"changed");
    EXPECT_EQ(items[1]->GetItemName(), L"High");
    EXPECT_EQ(items[2]->GetItemName(), L"low");

    // Copies own their items.
    CXmlMemberValidation_StaticEnum copy(staticEnum);
    // Clearing the source leaves the copy's three items, so the copy holds items of its own.
    staticEnum.Clear();
    ASSERT_EQ(copy.GetItems()->size(), 3u);
    EXPECT_EQ((*copy.GetItems())[2]->GetItemName(), L"low");
}

TEST(MemberValidation, EnumIdentifier)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* identifier;
    } cases[] = {
        {L"Level 1.5", L"Level1_dot_5"},
        {L"Very High", L"VeryHigh"},
        {L"a\tb-c", L"a\tb-c"},
        {L" . ", L"_dot_"},
        {L"", L""},
    };
    // Spaces are removed and each dot becomes _dot_, so Level 1.5 gives Level1_dot_5, while a tab
    // and a hyphen pass through unchanged; an empty name gives an empty identifier.
    for (const auto& c : cases) {
        CXmlMemberValidation_StaticEnumItem item;
        item.SetItemName(c.name);
        EXPECT_EQ(item.GetEnumIdentifier(), c.identifier) << zqString(c.name).ToUtf8();
    }
}
