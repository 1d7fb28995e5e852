/*
 * Tests the main dialog model: its construction values, the two ways to reset them, the XML
 * element names and their order on save, and how the reader starts from defaults before it applies
 * what it finds. Each test compares a one-line text snapshot of every field, so a change to any
 * default or any read shows up as one failed string.
 */
#include "model/MainDialog.h"

#include "ElementXmlTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Every field in table order, as text.
CString Snapshot(CXmlMainDialog& d)
{
    // The tree part is read through the dialog, so both objects are compared in one string, and
    // the seven tree flags print as adjacent digits.
    CXmlMainDialogTree* t = d.GetMainDialogTree();
    return FormatString(L"%d|%s|%s|%d|%d%d%d%d%d%d%d|%d", d.GetInitialSize(), d.GetCaption(), d.GetIconFileName(),
                        d.GetSplitterPos(), t->GetHideRootNode(), t->GetSingleNodeExpand(), t->GetHasButtons(),
                        t->GetHasLines(), t->GetFullRowSelect(), t->GetShowSelectionAlways(), t->GetLinesAtRoot(),
                        t->GetIndent());
}

// Read through Snapshot: initial size 0, empty caption and icon file, splitter at 30, flags
// HideRootNode through LinesAtRoot as 0,0,1,1,0,1,1, and indent 20.
const wchar_t* const kDefaults = L"0|||30|0011011|20";

// Moves every field away from its default, including a negative indent and a caption with XML
// special characters, so a reset or read that leaves any field alone is caught.
void ChangeEverything(CXmlMainDialog& d)
{
    d.SetInitialSize(5);
    d.SetCaption(L"Settings <& more>");
    d.SetIconFileName(L"app.ico");
    d.SetSplitterPos(140);
    CXmlMainDialogTree* t = d.GetMainDialogTree();
    t->SetHideRootNode(true);
    t->SetSingleNodeExpand(true);
    t->SetHasButtons(false);
    t->SetHasLines(false);
    t->SetFullRowSelect(true);
    t->SetShowSelectionAlways(false);
    t->SetLinesAtRoot(false);
    t->SetIndent(-7);
}

} // namespace

TEST(MainDialog, DefaultsAndResets)
{
    CXmlMainDialog dialog;
    EXPECT_EQ(Snapshot(dialog), kDefaults);
    ChangeEverything(dialog);
    dialog.Clear();
    EXPECT_EQ(Snapshot(dialog), kDefaults);
    ChangeEverything(dialog);
    dialog.SetDefaults();
    EXPECT_EQ(Snapshot(dialog), kDefaults);
}

TEST(MainDialog, WrittenInOrderAndReadBack)
{
    CXmlMainDialog written;
    ChangeEverything(written);
    // The name is written into BaseInfo on save, but the last check shows it does not come back.
    written.SetName(L"ignored");
    ReloadedElement file = SaveAndReload(written);
    XmlNode root = file.Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root.NodeName(), L"MainDialog");
    EXPECT_EQ(ChildNames(root), (std::vector<CString>{L"BaseInfo", L"IconFileName", L"InitialSize", L"Caption",
                                                       L"SplitterPos", L"MainDialogTree"}));
    EXPECT_EQ(ChildNames(root.ChildNodes().back()),
              (std::vector<CString>{L"BaseInfo", L"HideRootNode", L"SingleNodeExpand", L"HasButtons", L"HasLines",
                                    L"FullRowSelect", L"ShowSelectionAlways", L"LinesAtRoot", L"Indent"}));
    EXPECT_TRUE(file.FileHolds("<SplitterPos>140</SplitterPos>"));

    CXmlMainDialog read;
    read.BuildFromXml(root);
    EXPECT_EQ(Snapshot(read), Snapshot(written));
    EXPECT_EQ(read.GetName(), L"");  // "BaseInfo" is not read
}

TEST(MainDialog, ReaderStartsFromDefaults)
{
    struct Case {
        const char* xml;
        const wchar_t* expected;
    } cases[] = {
        {"<MainDialog><Caption>C</Caption></MainDialog>", L"0|C||30|0011011|20"},
        {"<MainDialog><MAINDIALOGTREE><Indent>12</Indent></MAINDIALOGTREE></MainDialog>", L"0|||30|0011011|12"},
        {"<MainDialog><SplitterPos>wide</SplitterPos><splitterpos>50</splitterpos>"
         "<MainDialogTree><HasLines>true</HasLines><HideRootNode>1</HideRootNode></MainDialogTree></MainDialog>",
         L"0|||0|1010011|20"},
    };
    // The second case shows the tree element is found despite its upper-case name; in the third,
    // "wide" and "true" both read as 0, and the splitter ends at 0 instead of taking the
    // lower-case element's 50.
    for (const Case& c : cases) {
        CXmlMainDialog dialog;
        // Every field is changed first, so a matching snapshot proves the reader restores defaults
        // before reading.
        ChangeEverything(dialog);
        dialog.BuildFromXml(ParseXml(c.xml)->DocumentElement());
        EXPECT_EQ(Snapshot(dialog), c.expected) << c.xml;
    }
}
