/*
 * Tests the grid settings element: its file layout, round trips of the column list and flags, how
 * loosely names are matched on reading, which flag Clear and reading leave alone, and how an id
 * read from BaseInfo raises the shared element counter.
 */
#include "model/GridInfo.h"

#include "model/ElementId.h"
#include "model/ElementXmlTestSupport.h"

#include <gtest/gtest.h>

TEST(CXmlGuiGridInfo, RoundTripThroughFile)
{
    struct Case {
        std::vector<const wchar_t*> columns;
        bool countEnabled, buttonBar, zeroAligned;
    } cases[] = {
        {{}, false, false, false},
        {{L"Member_3", L"Member_1"}, true, false, true},
        {{L"Member_1", L"Member_1", L""}, false, true, false},
    };
    // Duplicate and empty column ids are written and read back as given, in order.
    for (const auto& c : cases) {
        CXmlGuiGridInfo grid;
        for (const wchar_t* column : c.columns)
            grid.GetColumnList()->push_back(column);
        grid.SetColumnCountEnabled(c.countEnabled);
        grid.SetButtonBarEnabled(c.buttonBar);
        grid.SetZeroAlignedCount(c.zeroAligned);

        ReloadedElement file = SaveAndReload(grid);
        std::vector<XmlNode> children = file.Root().ChildNodes();
        // Five children: BaseInfo first, ColumnList last, and three more between them whose names
        // are not checked here.
        ASSERT_EQ(children.size(), 5u);
        EXPECT_EQ(file.Root().NodeName(), L"GuiGridInfo");
        EXPECT_EQ(children[0].NodeName(), L"BaseInfo");
        EXPECT_EQ(children[4].NodeName(), L"ColumnList");
        EXPECT_EQ(children[4].ChildNodes().size(), c.columns.size());

        CXmlGuiGridInfo read;
        // The stale column and the inverted flag must both be overwritten by reading.
        read.GetColumnList()->push_back(L"stale");
        read.SetZeroAlignedCount(!c.zeroAligned);
        ASSERT_TRUE(read.BuildFromXml(file.Root()));
        ASSERT_EQ(read.GetColumnList()->size(), c.columns.size());
        for (size_t i = 0; i < c.columns.size(); ++i)
            EXPECT_EQ((*read.GetColumnList())[i], c.columns[i]);
        EXPECT_EQ(read.GetColumnCountEnabled(), c.countEnabled);
        EXPECT_EQ(read.GetButtonBarEnabled(), c.buttonBar);
        EXPECT_EQ(read.GetZeroAlignedCount(), c.zeroAligned);
    }
}

TEST(CXmlGuiGridInfo, ReadsColumnListLooselyAndColumnsExactly)
{
    // ColumnList is found in any letter case, but only children spelled exactly Column are taken;
    // other children are skipped and the order is kept.
    struct Case {
        const char* xml;
        std::vector<const wchar_t*> columns;
    } cases[] = {
        {"<GuiGridInfo><columnlist><Column>Member_2</Column><column>Member_5</column>"
         "<Other>x</Other><Column>Member_1</Column></columnlist></GuiGridInfo>",
         {L"Member_2", L"Member_1"}},
        {"<GuiGridInfo><ColumnCountEnabled>1</ColumnCountEnabled></GuiGridInfo>", {}},
    };
    for (const auto& c : cases) {
        auto document = ParseXml(c.xml);
        CXmlGuiGridInfo grid;
        grid.BuildFromXml(document->DocumentElement());
        // Without a ColumnList element, the list stays empty.
        ASSERT_EQ(grid.GetColumnList()->size(), c.columns.size()) << c.xml;
        for (size_t i = 0; i < c.columns.size(); ++i)
            EXPECT_EQ((*grid.GetColumnList())[i], c.columns[i]);
    }
}

TEST(CXmlGuiGridInfo, ZeroAlignedCountSurvivesResets)
{
    CXmlGuiGridInfo grid;
    grid.SetZeroAlignedCount(true);
    grid.SetColumnCountEnabled(true);
    // Clear resets the column count flag but keeps ZeroAlignedCount.
    grid.Clear();
    EXPECT_TRUE(grid.GetZeroAlignedCount());
    EXPECT_FALSE(grid.GetColumnCountEnabled());

    auto document = ParseXml("<GuiGridInfo><ButtonBarEnabled>1</ButtonBarEnabled></GuiGridInfo>");
    // XML without ZeroAlignedCount leaves it as it was, while ButtonBarEnabled is read.
    grid.BuildFromXml(document->DocumentElement());
    EXPECT_TRUE(grid.GetZeroAlignedCount());
    EXPECT_TRUE(grid.GetButtonBarEnabled());
}

TEST(CXmlGuiGridInfo, BaseInfoIdRaisesElementCounter)
{
    ResetElementCounter();
    // BaseInfo is matched in any letter case; its Id Member_40 raises the counter to 41.
    auto document = ParseXml("<GuiGridInfo><baseinfo><Name>Grid</Name><Id>Member_40</Id></baseinfo></GuiGridInfo>");
    CXmlGuiGridInfo grid;
    grid.BuildFromXml(document->DocumentElement());
    EXPECT_EQ(grid.GetName(), L"Grid");
    EXPECT_EQ(GetElementCounter(), 41);
    // Resets the global counter so that it does not carry into other tests.
    ResetElementCounter();
}
