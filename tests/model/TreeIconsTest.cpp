/*
 * Tests how CXmlTreeIcons writes its four icon file names and its expanded-at-startup flag to XML
 * and reads them back. Values are either set and passed through a real file with SaveAndReload, or
 * parsed from hand-written XML, then read with BuildFromXml and compared through the getters.
 */
#include "model/TreeIcons.h"

#include "model/ElementXmlTestSupport.h"

#include <gtest/gtest.h>

TEST(CXmlTreeIcons, RoundTripThroughFile)
{
    // Names are in setter order: expanded-selected, expanded-not-selected, collapsed-selected,
    // collapsed-not-selected. The cases cover empty names, relative and share-style paths, and
    // characters XML must escape.
    struct Case {
        const wchar_t* names[4];
        bool expanded;
    } cases[] = {
        {{L"", L"", L"", L""}, true},
        {{L"open.ico", L"closed.ico", L"res\\sel.ico", L"\\\\server\\share\\x.ico"}, false},
        {{L"a<&>\"b.ico", L"C:relative.ico", L"ü.ico", L""}, true},
    };
    for (const auto& c : cases) {
        CXmlTreeIcons icons;
        icons.SetIconExpandedSelected(c.names[0]);
        icons.SetIconExpandedNotSelected(c.names[1]);
        icons.SetIconCollapsedSelected(c.names[2]);
        icons.SetIconCollapsedNotSelected(c.names[3]);
        icons.SetExpandedAtStartup(c.expanded);

        ReloadedElement file = SaveAndReload(icons);
        // The writer is expected to emit the five children in setter order, with the flag last.
        EXPECT_EQ(ChildNames(file.Root()),
                  (std::vector<CString>{L"IconExpandedSelected", L"IconExpandedNotSelected", L"IconCollapsedSelected",
                                        L"IconCollapsedNotSelected", L"ExpandedAtStartup"}));
        EXPECT_EQ(file.Root().NodeName(), L"TreeIcons");

        CXmlTreeIcons read;
        // Stale values set before reading must be overwritten, so BuildFromXml replaces these
        // fields rather than merging into them.
        read.SetIconCollapsedSelected(L"stale.ico");
        read.SetExpandedAtStartup(!c.expanded);
        ASSERT_TRUE(read.BuildFromXml(file.Root()));
        EXPECT_EQ(read.GetIconExpandedSelected(), c.names[0]);
        EXPECT_EQ(read.GetIconExpandedNotSelected(), c.names[1]);
        EXPECT_EQ(read.GetIconCollapsedSelected(), c.names[2]);
        EXPECT_EQ(read.GetIconCollapsedNotSelected(), c.names[3]);
        EXPECT_EQ(read.GetExpandedAtStartup(), c.expanded);
    }
}

TEST(CXmlTreeIcons, ReadCutsFullPathsToFileNames)
{
    // Only a path that begins with a drive letter and colon is cut to its last component, and a
    // forward slash also counts as a separator. Relative and share-style paths are read unchanged.
    struct Case {
        const char* stored;
        const wchar_t* read;
    } cases[] = {
        {"D:\\work\\res\\closed.ico", L"closed.ico"},
        {"res\\closed.ico", L"res\\closed.ico"},
        {"\\\\server\\share\\closed.ico", L"\\\\server\\share\\closed.ico"},
        {"E:\\icon", L"icon"},
        {"E:\\dir.x\\icon", L"icon"},
        {"E:\\work/res/open.ico", L"open.ico"},
    };
    for (const auto& c : cases) {
        // The tag is lower case, so the reader must match child names without regard to case.
        auto document = ParseXml(std::string("<TreeIcons><iconcollapsednotselected>") + c.stored +
                                 "</iconcollapsednotselected></TreeIcons>");
        CXmlTreeIcons icons;
        icons.BuildFromXml(document->DocumentElement());
        EXPECT_EQ(icons.GetIconCollapsedNotSelected(), c.read) << c.stored;
    }
}

TEST(CXmlTreeIcons, ExpandedAtStartupReading)
{
    // With no child the flag reads as true. Of the texts tried, only 1 gives true, so both 0 and
    // true give false. The upper-case tag shows names match ignoring case.
    struct Case {
        const char* xml;
        bool expanded;
    } cases[] = {
        {"<TreeIcons/>", true},
        {"<TreeIcons><ExpandedAtStartup>0</ExpandedAtStartup></TreeIcons>", false},
        {"<TreeIcons><ExpandedAtStartup>true</ExpandedAtStartup></TreeIcons>", false},
        {"<TreeIcons><EXPANDEDATSTARTUP>1</EXPANDEDATSTARTUP></TreeIcons>", true},
    };
    for (const auto& c : cases) {
        auto document = ParseXml(c.xml);
        CXmlTreeIcons icons;
        // Starting from the opposite value proves the reader set the flag in each case.
        icons.SetExpandedAtStartup(!c.expanded);
        icons.BuildFromXml(document->DocumentElement());
        EXPECT_EQ(icons.GetExpandedAtStartup(), c.expanded) << c.xml;
    }
}
