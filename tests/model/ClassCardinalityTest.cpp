/*
 * Checks that a cardinality setting writes only the size and class settings that belong to its
 * kind: single instance, array or map. It also checks that reading restores them, that the reader
 * takes values as found without validating or resetting, and that the size setters keep minimum
 * and maximum consistent. Filled sets every setting away from a fresh object's value, so anything
 * not written shows up after reading as that fresh value.
 */
#include "model/ClassCardinality.h"

#include "model/ElementXmlTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Array maximum -1 is paired with minimum 2; the setter rules tested below accept any minimum when
// the maximum is -1.
CXmlClassCardinality Filled(int cardinality)
{
    CXmlClassCardinality c;
    c.SetCardinality(cardinality);
    c.SetArrayMinSize(2);
    c.SetArrayMaxSize(-1);
    c.SetMapMinSize(1);
    c.SetMapMaxSize(9);
    c.SetMapSortKey(L"Key");
    c.SetMapInterfaceGuid(L"{MI}");
    c.SetMapClassGuid(L"{MC}");
    c.SetArrayInterfaceGuid(L"{AI}");
    c.SetArrayClassGuid(L"{AC}");
    c.SetDisplayToolbar(true);
    c.SetUseContainerNode(false);
    return c;
}

} // namespace

TEST(CXmlClassCardinality, WritesOnlyTheSettingsOfItsKind)
{
    // Every kind starts with these three children. Kinds 1 and 2 append their own settings, while
    // 0 and the unknown value 7 add nothing.
    const std::vector<CString> head{L"BaseInfo", L"Cardinality", L"CardinalityStr"};
    struct Case {
        int cardinality;
        const wchar_t* text;
        std::vector<CString> more;
    } cases[] = {
        {0, L"Single Instance", {}},
        {1,
         L"Array",
         {L"ArrayMinSize", L"ArrayMaxSize", L"ArrayInterfaceGuid", L"ArrayClassGuid", L"DisplayToolbar",
          L"UseContainerNode"}},
        {2,
         L"Map",
         {L"MapMinSize", L"MapMaxSize", L"MapSortKey", L"MapInterfaceGuid", L"MapClassGuid", L"DisplayToolbar",
          L"UseContainerNode"}},
        {7, L"UnknownCardinality", {}},
    };
    for (const auto& c : cases) {
        CXmlClassCardinality cardinality = Filled(c.cardinality);
        ReloadedElement file = SaveAndReload(cardinality);
        XmlNode root = file.Root();
        EXPECT_EQ(root.NodeName(), L"Cardinality");
        std::vector<CString> expected = head;
        expected.insert(expected.end(), c.more.begin(), c.more.end());
        EXPECT_EQ(ChildNames(root), expected) << c.cardinality;
        // Child 2 is CardinalityStr, whose text is compared with the case's label.
        EXPECT_EQ(root.ChildNodes()[2].Text(), c.text);
    }
}

TEST(CXmlClassCardinality, RoundTripKeepsOnlyTheKindInUse)
{
    // After reading, settings of the kind not in use come back as a fresh object's values: sizes
    // 0..100, empty key and GUIDs, no toolbar and a container node. The kind in use keeps Filled's
    // values.
    struct Case {
        int cardinality;
        int arrayMin, arrayMax, mapMin, mapMax;
        const wchar_t* sortKey;
        const wchar_t* arrayGuid;
        const wchar_t* mapGuid;
        bool toolbar, containerNode;
    } cases[] = {
        {0, 0, 100, 0, 100, L"", L"", L"", false, true},
        {1, 2, -1, 0, 100, L"", L"{AC}", L"", true, false},
        {2, 0, 100, 1, 9, L"Key", L"", L"{MC}", true, false},
    };
    for (const auto& c : cases) {
        CXmlClassCardinality written = Filled(c.cardinality);
        ReloadedElement file = SaveAndReload(written);
        CXmlClassCardinality read;
        // read is a fresh object, so anything absent from the file keeps its initial value.
        ASSERT_TRUE(read.BuildFromXml(file.Root()));
        SCOPED_TRACE(c.cardinality);
        EXPECT_EQ(read.GetCardinality(), c.cardinality);
        EXPECT_EQ(read.GetArrayMinSize(), c.arrayMin);
        EXPECT_EQ(read.GetArrayMaxSize(), c.arrayMax);
        EXPECT_EQ(read.GetMapMinSize(), c.mapMin);
        EXPECT_EQ(read.GetMapMaxSize(), c.mapMax);
        EXPECT_EQ(read.GetMapSortKey(), c.sortKey);
        EXPECT_EQ(read.GetArrayClassGuid(), c.arrayGuid);
        EXPECT_EQ(read.GetMapClassGuid(), c.mapGuid);
        EXPECT_EQ(read.GetDisplayToolbar(), c.toolbar);
        EXPECT_EQ(read.GetUseContainerNode(), c.containerNode);
    }
}

TEST(CXmlClassCardinality, ReaderStoresValuesAsReadWithoutReset)
{
    // Element names are matched ignoring case here, unlike the category list. Minimum 50 above
    // maximum 10 is stored as read, and the non-numeric size "x" reads as 0.
    auto document = ParseXml("<Cardinality><cardinality>1</cardinality><ArrayMinSize>50</ArrayMinSize>"
                             "<ARRAYMAXSIZE>10</ARRAYMAXSIZE><MapMaxSize>x</MapMaxSize></Cardinality>");
    CXmlClassCardinality read;
    // Neither setting appears in the XML, and both must survive, showing that the reader does not
    // reset first.
    read.SetMapSortKey(L"kept");
    read.SetDisplayToolbar(true);
    read.BuildFromXml(document->DocumentElement());
    EXPECT_EQ(read.GetCardinality(), 1);
    EXPECT_EQ(read.GetArrayMinSize(), 50);
    EXPECT_EQ(read.GetArrayMaxSize(), 10);
    EXPECT_EQ(read.GetMapMaxSize(), 0);
    EXPECT_EQ(read.GetMapSortKey(), L"kept");
    EXPECT_TRUE(read.GetDisplayToolbar());
}

TEST(CXmlClassCardinality, SizeSetterRules)
{
    // Each case: the limits to start from (maximum set first so that the
    // minimum is accepted), the setter and its value, and the resulting pair.
    enum Setter { Min, Max };
    // In the cases, a minimum above the maximum is refused (11 against 10), an equal one is taken,
    // and a maximum of -1 accepts any minimum. A maximum of 3 under minimum 5 is expected to end
    // as 6, while -1 and a value equal to the minimum are taken as given.
    struct Case {
        int startMin, startMax;
        Setter setter;
        int value;
        int min, max;
    } cases[] = {
        {0, 10, Min, 11, 0, 10}, {0, 10, Min, 10, 10, 10}, {0, -1, Min, 5, 5, -1},
        {5, 100, Max, 3, 5, 6},  {5, 100, Max, -1, 5, -1}, {5, 100, Max, 5, 5, 5},
    };
    for (const auto& c : cases) {
        CXmlClassCardinality array;
        CXmlClassCardinality map;
        array.SetArrayMaxSize(c.startMax);
        array.SetArrayMinSize(c.startMin);
        map.SetMapMaxSize(c.startMax);
        map.SetMapMinSize(c.startMin);
        // Array and map limits follow the same rules, so both get identical calls and are checked
        // against one expected pair.
        if (c.setter == Min) {
            array.SetArrayMinSize(c.value);
            map.SetMapMinSize(c.value);
        } else {
            array.SetArrayMaxSize(c.value);
            map.SetMapMaxSize(c.value);
        }
        SCOPED_TRACE(::testing::Message() << c.startMin << ".." << c.startMax << " set " << c.value);
        EXPECT_EQ(array.GetArrayMinSize(), c.min);
        EXPECT_EQ(array.GetArrayMaxSize(), c.max);
        EXPECT_EQ(map.GetMapMinSize(), c.min);
        EXPECT_EQ(map.GetMapMaxSize(), c.max);
    }
}
