/*
 * Tests the GUID helpers: formatting sixteen bytes as text, recognising stored GUID texts and
 * stripping their braces, and the default source of new GUIDs.
 */
#include "generation/atl/GuidSource.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(GuidSource, TextFormIsUpperCaseGroupsOf8_4_4_4_12)
{
    // The bytes print in their given order as uppercase hex: 01 23 45 67 becomes "01234567" and 89
    // ab becomes "89AB", with no reordering inside the first groups.
    const GuidBytes guid{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0xfe, 0xdc, 0xba, 0x98, 0x76, 0x54, 0x32, 0x10};
    EXPECT_EQ(FormatGuidText(guid), L"01234567-89AB-CDEF-FEDC-BA9876543210");
}

TEST(GuidSource, StoredTextsThatAreGuids)
{
    // Lowercase digits count as a GUID and keep their case. Exactly one pair of braces is
    // stripped. A lone brace, a short last group, a missing dash, a non-hex digit, doubled braces
    // or an empty text are not GUIDs, and BareGuidText returns them unchanged.
    const struct {
        const wchar_t* text;
        bool guid;
        const wchar_t* bare;
    } cases[] = {
        {L"01234567-89AB-CDEF-FEDC-BA9876543210", true, L"01234567-89AB-CDEF-FEDC-BA9876543210"},
        {L"01234567-89ab-cdef-fedc-ba9876543210", true, L"01234567-89ab-cdef-fedc-ba9876543210"},
        {L"{01234567-89AB-CDEF-FEDC-BA9876543210}", true, L"01234567-89AB-CDEF-FEDC-BA9876543210"},
        {L"{01234567-89AB-CDEF-FEDC-BA9876543210", false, L"{01234567-89AB-CDEF-FEDC-BA9876543210"},
        {L"01234567-89AB-CDEF-FEDC-BA987654321", false, L"01234567-89AB-CDEF-FEDC-BA987654321"},
        {L"01234567-89AB-CDEF-FEDCBBA9876543210", false, L"01234567-89AB-CDEF-FEDCBBA9876543210"},
        {L"01234567-89AB-CDEF-FEDC-BA987654321G", false, L"01234567-89AB-CDEF-FEDC-BA987654321G"},
        {L"{{01234567-89AB-CDEF-FEDC-BA9876543210}}", false, L"{{01234567-89AB-CDEF-FEDC-BA9876543210}}"},
        {L"", false, L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsGuidText(c.text), c.guid) << CString(c.text).ToUtf8();
        EXPECT_EQ(BareGuidText(c.text), c.bare) << CString(c.text).ToUtf8();
    }
}

TEST(GuidSource, SystemSourceMakesNewGuids)
{
    std::set<std::wstring> made;
    // Twenty successful calls that give twenty distinct texts in the set show that no GUID
    // repeated within the run.
    for (int i = 0; i < 20; ++i) {
        GuidBytes guid{};
        ASSERT_TRUE(GetDefaultGuidSource().MakeGuid(guid));
        const zqString text = FormatGuidText(guid);
        EXPECT_TRUE(IsGuidText(text)) << text.ToUtf8();
        made.insert(text.str());
    }
    EXPECT_EQ(made.size(), 20u);
}

} // namespace
