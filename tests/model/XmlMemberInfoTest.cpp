/*
 * Tests CXmlMemberInfo, the element for one class member. The tests cover its XML round trip for
 * each data type, which display block is written and read back, the two spellings of the
 * digit-places child, the defaults kept for missing or bad children, and IsHidden. The expected
 * file holds the base info first, then the member's own fields and validation, then the one
 * display block chosen by the data type.
 */
#include "model/ElementId.h"
#include "model/XmlMemberInfo.h"

#include "ElementXmlTestSupport.h"

#include <gtest/gtest.h>

TEST(XmlMemberInfo, RoundTripPerDataType)
{
    // Data type 4 has no display block. Each other type writes the block for its type, holding the
    // text of the display mode.
    struct Case {
        int dataType;
        int displayMode;
        const wchar_t* displayElement;  // null: none written
        const char* displayText;
        bool hidden;
    } cases[] = {
        {1, 2, L"MemberGui_Long", "<DisplayModeStr>Hexadecimal</DisplayModeStr>", false},
        {2, 1, L"MemberGui_Double", "<DisplayModeStr>Generic number</DisplayModeStr>", false},
        {3, 0, L"MemberGui_String", "<DisplayModeStr>None</DisplayModeStr>", true},
        {6, 1, L"MemberGui_Boolean", "<DisplayModeStr>Checkbox</DisplayModeStr>", false},
        {4, 1, nullptr, nullptr, true},
    };
    for (const auto& c : cases) {
        CXmlMemberInfo written;
        written.SetName(L"Speed");
        written.SetId(L"Member_9");
        written.SetDataType(c.dataType);
        written.SetCaption(L"Speed <km/h>");
        // Fields are set away from their defaults, so each read-back check shows the value came
        // from the file.
        written.SetPersistanceMode(enPersistanceMode_CData);
        written.SetDecimalPlaces(3);
        written.SetDigitPlaces(5);
        written.SetMaxChar(40);
        written.SetReadOnly(true);
        written.GetMemberValidation()->SetValidationMode(enValidationMode_Interval);
        written.GetMemberValidation()->GetInterval()->SetMaxValue(2.5);
        // All four display blocks get the same mode; the writer is expected to write only the
        // block that matches the data type.
        written.GetMemberGui_Long()->SetDisplayMode(c.displayMode);
        written.GetMemberGui_Long()->SetHexBitCount(16);
        written.GetMemberGui_Double()->SetDisplayMode(c.displayMode);
        written.GetMemberGui_String()->SetDisplayMode(c.displayMode);
        written.GetMemberGui_Boolean()->SetDisplayMode(c.displayMode);
        // A member is hidden when its own type's display mode is 0, or when its type has no
        // display block.
        EXPECT_EQ(written.IsHidden(), c.hidden) << c.dataType;

        ReloadedElement file = SaveAndReload(written);
        ASSERT_TRUE(file.Root());
        EXPECT_EQ(file.Root().NodeName(), L"MemberInfo");
        // Digit places are written under DigitPlaces_; the test further down shows the reader also
        // accepts DigitPlaces.
        std::vector<CString> expected{L"BaseInfo", L"PersistanceMode", L"DecimalPlaces", L"DigitPlaces_",
                                      L"MaxChar",  L"Caption",         L"MultilineString", L"ReadOnly",
                                      L"MemberValidation"};
        if (c.displayElement) {
            expected.push_back(c.displayElement);
            EXPECT_TRUE(file.FileHolds(c.displayText)) << file.fileText;
        }
        EXPECT_EQ(ChildNames(file.Root()), expected) << c.dataType;
        // MaxValue is written with three decimals, matching DecimalPlaces, and the interval reads
        // back with precision 3.
        EXPECT_TRUE(file.FileHolds("<MaxValue>2.500</MaxValue>")) << file.fileText;

        CXmlMemberInfo read;
        read.SetDataType(enDataType_String);  // as the class reader creates it
        read.BuildFromXml(file.Root());
        EXPECT_EQ(read.GetName(), L"Speed");
        EXPECT_EQ(read.GetDataType(), c.dataType);
        EXPECT_EQ(read.GetCaption(), L"Speed <km/h>");
        EXPECT_EQ(read.GetPersistanceMode(), enPersistanceMode_CData);
        EXPECT_EQ(read.GetDecimalPlaces(), 3);
        EXPECT_EQ(read.GetDigitPlaces(), 5);
        EXPECT_EQ(read.GetMaxChar(), 40);
        EXPECT_TRUE(read.GetReadOnly());
        EXPECT_EQ(read.GetMemberValidation()->GetValidationMode(), enValidationMode_Interval);
        EXPECT_EQ(read.GetMemberValidation()->GetInterval()->GetPrecision(), 3);
        EXPECT_EQ(read.IsHidden(), c.hidden) << c.dataType;
        // Only the display element of the member's own type survives.
        EXPECT_EQ(read.GetMemberGui_Long()->GetDisplayMode(), c.dataType == 1 ? c.displayMode : 0);
        // A block that was not written leaves the reader's defaults: mode 0 and a hex bit count of
        // 32.
        EXPECT_EQ(read.GetMemberGui_Long()->GetHexBitCount(), c.dataType == 1 ? 16 : 32);
        EXPECT_EQ(read.GetMemberGui_Boolean()->GetDisplayMode(), c.dataType == 6 ? c.displayMode : 0);
    }
}

// HexBitCount is written only in hexadecimal mode, so in decimal mode the 8 is lost and the
// default of 32 comes back.
TEST(XmlMemberInfo, LongHexBitCountOnlyInHexadecimalMode)
{
    CXmlMemberInfo member;
    member.SetDataType(enDataType_Long);
    member.GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Decimal);
    member.GetMemberGui_Long()->SetHexBitCount(8);
    ReloadedElement file = SaveAndReload(member);
    EXPECT_FALSE(file.FileHolds("HexBitCount")) << file.fileText;
    CXmlMemberInfo read;
    read.BuildFromXml(file.Root());
    EXPECT_EQ(read.GetMemberGui_Long()->GetDisplayMode(), enLongDisplayMode_Decimal);
    EXPECT_EQ(read.GetMemberGui_Long()->GetHexBitCount(), 32);
}

TEST(XmlMemberInfo, DigitPlacesReadUnderEitherName)
{
    // Both names are read, ignoring case. In the case that holds both, the DigitPlaces_ value 4 is
    // the one kept, and with neither the default is 1.
    struct Case {
        const char* children;
        int digitPlaces;
    } cases[] = {
        {"<DigitPlaces_>5</DigitPlaces_>", 5},
        {"<DigitPlaces>6</DigitPlaces>", 6},
        {"<digitplaces>7</digitplaces><DigitPlaces_>4</DigitPlaces_>", 4},
        {"", 1},
    };
    for (const auto& c : cases) {
        auto document = ParseXml(std::string("<MemberInfo>") + c.children + "</MemberInfo>");
        CXmlMemberInfo member;
        member.BuildFromXml(document->DocumentElement());
        EXPECT_EQ(member.GetDigitPlaces(), c.digitPlaces) << c.children;
    }
}

TEST(XmlMemberInfo, MissingChildrenKeepDefaultsAndBadNumbersGiveZero)
{
    ResetElementCounter();
    // BASEINFO and maxchar test names that match ignoring case. The text many is no number, so
    // MaxChar is 0, and ReadOnly true reads as false. Children that are missing keep their
    // defaults.
    auto document = ParseXml(
        "<MemberInfo><BASEINFO><Id>Member_12</Id><DataType>1</DataType></BASEINFO>"
        "<maxchar>many</maxchar><ReadOnly>true</ReadOnly>"
        "<MemberGui_Long><DisplayMode>2</DisplayMode></MemberGui_Long></MemberInfo>");
    CXmlMemberInfo member;
    member.BuildFromXml(document->DocumentElement());
    EXPECT_EQ(member.GetId(), L"Member_12");
    // The Id Member_12 raises the counter to 13.
    EXPECT_EQ(GetElementCounter(), 13);
    EXPECT_EQ(member.GetMaxChar(), 0);
    EXPECT_FALSE(member.GetReadOnly());
    EXPECT_EQ(member.GetPersistanceMode(), enPersistanceMode_ChildNode);
    EXPECT_EQ(member.GetDecimalPlaces(), 2);
    EXPECT_EQ(member.GetDigitPlaces(), 1);
    // DataType 1 makes the Long block the member's own, so its DisplayMode 2 is read. With no
    // HexBitCount child, the bit count stays 32.
    EXPECT_EQ(member.GetMemberGui_Long()->GetDisplayMode(), enLongDisplayMode_Hexadecimal);
    EXPECT_EQ(member.GetMemberGui_Long()->GetHexBitCount(), 32);
    EXPECT_FALSE(member.IsHidden());

    // A display element resets its mode before reading and keeps HexBitCount.
    auto empty = ParseXml("<MemberGui_Long/>");
    member.GetMemberGui_Long()->SetHexBitCount(12);
    member.GetMemberGui_Long()->BuildFromXml(empty->DocumentElement());
    EXPECT_EQ(member.GetMemberGui_Long()->GetDisplayMode(), 0);
    EXPECT_EQ(member.GetMemberGui_Long()->GetHexBitCount(), 12);
    // Mode 0 on the block of its own type now hides the member.
    EXPECT_TRUE(member.IsHidden());
    ResetElementCounter();
}

TEST(XmlMemberInfo, IsHiddenByDataType)
{
    // Setting all four blocks to mode 1 unhides only the types that have a block: 1, 2, 3 and 6.
    // Types 4, 5 and the unknown 0 stay hidden.
    struct Case {
        int dataType;
        bool hiddenAtModeZero;
        bool hiddenAtModeOne;
    } cases[] = {
        {1, true, false}, {2, true, false}, {3, true, false}, {6, true, false},
        {4, true, true},  {5, true, true},  {0, true, true},
    };
    for (const auto& c : cases) {
        CXmlMemberInfo member;
        member.SetDataType(c.dataType);
        EXPECT_EQ(member.IsHidden(), c.hiddenAtModeZero) << c.dataType;
        member.GetMemberGui_Long()->SetDisplayMode(1);
        member.GetMemberGui_Double()->SetDisplayMode(1);
        member.GetMemberGui_String()->SetDisplayMode(1);
        member.GetMemberGui_Boolean()->SetDisplayMode(1);
        EXPECT_EQ(member.IsHidden(), c.hiddenAtModeOne) << c.dataType;
    }
}
