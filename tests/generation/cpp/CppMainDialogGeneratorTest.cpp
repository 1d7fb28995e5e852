/*
 * Tests the C++ main-dialog generator by running it over the MainDialogFixture project and
 * comparing its header and source text against expected files and fragments. The stamp is removed
 * from each text before it is compared. A subclass makes GenerateHeader and GenerateSource public
 * so the fixture's RunOn can drive it. Header and Source each start a fresh run, so a test changes
 * the model (size, tree flags, rendering modes, keys) and then reads the new output. Other cases
 * check the class numbering against the ids the resource generator writes. Shared fixture checks
 * cover file registration, insert routing and a clean second run.
 */
#include "generation/cpp/CppMainDialogGenerator.h"

#include "generation/GenerationChecks.h"
#include "generation/MainDialogClassWalk.h"
#include "generation/cpp/MainDialogFixture.h"
#include "generation/cpp/CppGenerationManager.h"
#include "generation/cpp/CppResourceGenerator.h"
#include "model/MainDialog.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace main_dialog_test;

// Using-declarations only lift the protected generate methods to public; no behaviour is
// overridden, so the output is the base generator's own.
class MainDialogUnderTest : public CCppMainDialogGenerator {
public:
    using CCppMainDialogGenerator::GenerateHeader;
    using CCppMainDialogGenerator::GenerateSource;
};

class CppMainDialogGeneratorTest : public MainDialogFixture {
protected:
    // Every call builds a new generator over the project as it stands now, so settings changed
    // before the call show up in its text.
    std::unique_ptr<MainDialogUnderTest> Run() { return RunOn<MainDialogUnderTest>(); }
    // Both helpers run the generator again and strip the stamp, so texts from separate runs can be
    // compared with EXPECT_EQ.
    std::wstring Header() { return WithoutStamp(Run()->GetHeaderText().str()); }
    std::wstring Source() { return WithoutStamp(Run()->GetSourceText().str()); }
};

TEST_F(CppMainDialogGeneratorTest, HeaderAndSource)
{
    // The fixture is a project the run accepts.
    EXPECT_TRUE(CheckClassTree(&project_, [](const zqString& line) { ADD_FAILURE() << CString(line).ToUtf8(); }));
    // One generator serves both checks, so the header and the source compared here come from the
    // same run.
    auto generator = Run();
    EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected("DemoCfgManagerDlg.h.txt"));
    EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected("DemoCfgManagerDlg.cpp.txt"));
}

// The classes are numbered as the resource-id header numbers them, also
// below an inheriting class and below a grid.
TEST_F(CppMainDialogGeneratorTest, WalkNumbersClassesAsTheResourceHeader)
{
    // The resource generator runs first so the walk below can find each class number among the
    // IDD_DEMO defines it wrote to DemoResource.h.
    CCppResourceGenerator resources;
    resources.SetProject(&project_);
    resources.SetClass(root_class_, {});
    resources.Generate();
    const std::wstring ids = ReadText(L"C:\\Out\\Demo\\include\\DemoResource.h");

    std::vector<std::wstring> visits;
    // Each visit is recorded as number, tree path, "own" or "-", then " grid" and " root" flags;
    // its define must also exist and name the visited definition.
    WalkMainDialogClasses(root_class_, [&](const MainDialogClassVisit& v) {
        visits.push_back(FormatZq(L"%d %s %s%s%s", v.number, v.treePath, v.hasOwnDialogs ? L"own" : L"-",
                                  v.belowGrid ? L" grid" : L"", v.IsRoot() ? L" root" : L"")
                             .str());
        // %04d pads the number, so 8 becomes "IDD_DEMO_0008 "; the trailing blank keeps the search
        // off the "_ARRAY" and "_MAP" variants of the same number.
        const std::wstring id = FormatZq(L"#define IDD_DEMO_%04d ", v.number).str();
        const size_t at = ids.find(id);
        ASSERT_NE(at, std::wstring::npos) << v.number;
        // The header uses CRLF, so the line runs from the match up to the next "\r\n".
        const std::wstring line = ids.substr(at, ids.find(L"\r\n", at) - at);
        EXPECT_TRUE(Holds(line, v.definition->GetName().str())) << CString(line).ToUtf8();
    });
    EXPECT_EQ(visits, (std::vector<std::wstring>{
                          L"1 Root own root",
                          L"2 Root_Holder own",
                          L"3 Root_Holder_Item -",
                          L"4 Root_Holder_Item_Note -",
                          L"5 Root_Item own",
                          L"6 Root_Item_Note own",
                          L"7 Root_Table own",
                          L"8 Root_Table_Cell own grid",
                          L"9 Root_User own",
                          L"10 Root_User_Address own",
                          L"11 Root_User_Address_Tag own",
                      }));
    // The walk stops at eleven classes and so does the header: no twelfth dialog id exists.
    EXPECT_FALSE(Holds(ids, L"IDD_DEMO_0012"));
}

TEST_F(CppMainDialogGeneratorTest, SizeSplitterStylesIconAndCaption)
{
    // The first pass sets 1024x768 and indent 7 on top of the fixture defaults and checks the
    // size, splitter, indent, style and empty-caption lines.
    CXmlMainDialogTree* tree = MainDialog()->GetMainDialogTree();
    MainDialog()->SetInitialSize(enInitialSize_1024x768);
    tree->SetIndent(7);
    std::wstring source = Source();
    for (const wchar_t* line : {L"    width = 1024;\r\n    height = 768;\r\n", L"    splitterPos_ = 307;\r\n",
                                L"    tree_.SetIndent(7);\r\n",
                                L"    tree_.ModifyStyle(TVS_FULLROWSELECT | TVS_SINGLEEXPAND, TVS_HASBUTTONS | "
                                L"TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);\r\n",
                                L"    splitterPos_ = 307;\r\n\r\n    SetWindowText(_T(\"\"));\r\n"})
        EXPECT_TRUE(Holds(source, line)) << CString(line).ToUtf8();
    // No icon file name is set yet, so the source loads no icon.
    EXPECT_FALSE(Holds(source, L"SetIcon("));

    // An unknown size code is the first size; every flag set or clear gives
    // the empty style mask 0; the caption is escaped; an icon loads.
    MainDialog()->SetInitialSize(9);
    MainDialog()->SetSplitterPos(50);
    MainDialog()->SetCaption(L"Say \"100%\" C:\\x");
    MainDialog()->SetIconFileName(L"main.ico");
    // With every flag set the remove mask is 0 and all six flags are added; with every flag clear
    // all six are removed and the add mask is 0.
    for (bool set : {true, false}) {
        tree->SetFullRowSelect(set);
        tree->SetHasButtons(set);
        tree->SetHasLines(set);
        tree->SetLinesAtRoot(set);
        tree->SetShowSelectionAlways(set);
        tree->SetSingleNodeExpand(set);
        source = Source();
        const std::wstring styles = L"TVS_FULLROWSELECT | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | "
                                    L"TVS_SHOWSELALWAYS | TVS_SINGLEEXPAND";
        // ModifyStyle takes the styles to remove first and the styles to add second, as MFC's
        // CWnd::ModifyStyle does.
        const std::wstring modify = set ? L"tree_.ModifyStyle(0, " + styles + L");"
                                        : L"tree_.ModifyStyle(" + styles + L", 0);";
        EXPECT_TRUE(Holds(source, modify));
        EXPECT_TRUE(Holds(source, L"    width = 640;\r\n    height = 480;\r\n"));
        // The 320 is 50 percent of the 640 width that the unknown size code falls back to. In the
        // C string literal the caption's quotes become \" and its backslash becomes \\, while %
        // stays as it is.
        EXPECT_TRUE(Holds(source, L"    splitterPos_ = 320;\r\n\r\n"
                                  L"    SetIcon(AfxGetApp()->LoadIcon(MAIN_DIALOG_ICON), FALSE);\r\n"
                                  L"    SetWindowText(_T(\"Say \\\"100%\\\" C:\\\\x\"));\r\n"));
    }
}

// A root without a class dialog shows the empty view, which has a value;
// nested classes keep their dialogs. A hidden root has no node: its nested
// classes' nodes are the top-level items.
TEST_F(CppMainDialogGeneratorTest, RootRenderedNoneOrHidden)
{
    // Baseline texts with the root node shown, used to prove that hiding the root leaves the
    // header unchanged.
    const std::wstring header = Header();
    const std::wstring source = Source();
    EXPECT_TRUE(Holds(source, L"    SelectChild(viewIndex_demoRootDlg_);\r\n"));
    MainDialog()->GetMainDialogTree()->SetHideRootNode(true);
    EXPECT_EQ(Header(), header);
    const std::wstring hidden = Source();
    // With the root hidden, every nested builder gets TVI_ROOT as its parent, and TVI_ROOT is also
    // what the root builder returns.
    EXPECT_TRUE(Holds(hidden, L"::BuildNode_Root(DemoRoot& root, HTREEITEM parentItem)\r\n{\r\n"
                              L"    BuildNode_Root_Holder(root.GetHolder(), TVI_ROOT);\r\n"
                              L"    BuildNode_Root_ItemArray(root.GetItemArray(), TVI_ROOT);\r\n"
                              L"    BuildNode_Root_Table(TVI_ROOT);\r\n"
                              L"    BuildNode_Root_UserMap(root.GetUserMap(), TVI_ROOT);\r\n"
                              L"\r\n    return TVI_ROOT;\r\n}\r\n"));
    MainDialog()->GetMainDialogTree()->SetHideRootNode(false);

    // Each of these three modes leaves the root without a dialog class, so neither text may
    // mention DemoRootDlg. The holder dialog still gets the first appended view index.
    for (int mode : {enRenderingMode_None, enRenderingMode_FlatList, enRenderingMode_CustomDialog}) {
        root_class_->SetRenderingMode(mode);
        const std::wstring s = Source();
        EXPECT_TRUE(Holds(s, L"    viewIndex_EmptyDlg_ = -1;\r\n    viewIndex_demoHolderDlg_ = AppendChild(demoHolderDlg_);"));
        EXPECT_TRUE(Holds(s, L"    SelectChild(viewIndex_EmptyDlg_);\r\n"));
        EXPECT_FALSE(Holds(s, L"DemoRootDlg"));
        EXPECT_FALSE(Holds(Header(), L"DemoRootDlg"));
    }
    // A root rendered None has no node and builds nothing below it.
    root_class_->SetRenderingMode(enRenderingMode_None);
    // After the loop the mode is CustomDialog, so it is set back to None to check the empty node
    // builder.
    EXPECT_TRUE(Holds(Source(), L"::BuildNode_Root(DemoRoot& root, HTREEITEM parentItem)\r\n{\r\n"
                                L"    HTREEITEM newItem = NULL;\r\n\r\n    return newItem;\r\n}\r\n"));
}

// A root holding no class: the per-class sections hold the root alone.
TEST_F(CppMainDialogGeneratorTest, RootAloneRenderedNone)
{
    // ClearRoot leaves DemoRoot as the only class, so each per-class section below holds one entry
    // or is empty.
    ClearRoot();
    root_class_->SetRenderingMode(enRenderingMode_None);
    const std::wstring header = Header();
    // The blank lines stand where the includes for nested classes would go; with none, they stay
    // empty.
    EXPECT_TRUE(Holds(header, L"#include \"zqSplitDialog.h\"\r\n\r\n\r\nusing namespace std;\r\n"));
    EXPECT_TRUE(Holds(header, L"\r\nclass DemoRoot;\r\n\r\n////"));
    EXPECT_TRUE(Holds(header, L"    int viewIndex_EmptyDlg_;\r\n\r\n\r\n    void SetData(DemoRoot& root);\r\n"));
    EXPECT_TRUE(Holds(header, L"protected:\r\n\r\n    HTREEITEM BuildNode_Root(DemoRoot& root, HTREEITEM parentItem);\r\n"
                              L"\r\nprotected:\r\n\r\n    DemoRoot* GetItem_Root(HTREEITEM treeItem);\r\n"));
    EXPECT_TRUE(Holds(header, L"    void SelectMapItemNode(HTREEITEM parentItem, const zqString& itemKey);\r\n"
                              L"// Overrides\r\n"));
    const std::wstring source = Source();
    EXPECT_TRUE(Holds(source, L"#include \"DemoRoot.h\"\r\n\r\n////"));
    EXPECT_TRUE(Holds(source, L"(CWnd* pParent /*=NULL*/):\r\n        zqSplitDialog(pParent),\r\n"));
    // The destructor body holds only blank lines, because no nested class has anything to clean
    // up.
    EXPECT_TRUE(Holds(source, L"::~DemoCfgManagerDlg()\r\n{\r\n\r\n\r\n}\r\n"));
    EXPECT_TRUE(Holds(source, L"    //\r\n\r\n    // setup child list\r\n    //\r\n    viewIndex_EmptyDlg_ = -1;\r\n\r\n"));
}

// A definition that cannot be found, or a map key member that is missing,
// never stops the generator: the element stands for itself.
TEST_F(CppMainDialogGeneratorTest, MissingDefinitionOrKeyMember)
{
    // copy_ inherits from an id that names no class here, and user_'s map key names no member.
    copy_->SetInheritClassId(L"Class_9999");
    user_->GetCardinality()->SetMapSortKey(L"Missing");
    const std::wstring header = Header();
    EXPECT_TRUE(Holds(header, L"    DemoCopy* GetItem_Root_Holder_Copy(HTREEITEM treeItem);\r\n"));
    // Without a found definition, the copy class still gets an item getter, but no dialog class is
    // forward-declared for it.
    EXPECT_FALSE(Holds(header, L"class DemoCopyDlg;"));
}

// A key that is no String is shown, recorded and looked up through its text.
TEST_F(CppMainDialogGeneratorTest, NumericMapKeyGoesThroughItsText)
{
    // A Long member named Id is attached to user_ and made its map key. The expected parts show
    // %ld formatting for the tree text, a long key variable, and ToLong when the key is read back
    // from node info.
    auto* id = static_cast<CXmlMemberInfo*>(CreateProjectElement(enDataType_Long));
    id->SetName(L"Id");
    ASSERT_TRUE(user_->AttachElement(id));
    user_->GetCardinality()->SetMapSortKey(L"Id");
    const std::wstring source = Source();
    for (const wchar_t* part : {L"    zqString keyText;\r\n    keyText.Format(_T(\"%ld\"), user.GetId());\r\n"
                                L"    newItem = tree_.InsertItem(keyText, parentItem);\r\n",
                                L"    newNodeInfo.SetMapKey(keyText);\r\n",
                                L"    long key;\r\n    DemoUser* value;\r\n",
                                L"    parentItem->Find(GetNodeInfo(treeItem)->GetMapKey().ToLong(), &ret);\r\n"})
        EXPECT_TRUE(Holds(source, part)) << CString(part).ToUtf8();
}

// Whole runs over the fixture and the example project: every call finds its
// one declaration and definition, every class id its definition.
TEST_F(CppMainDialogGeneratorTest, GeneratedProjectsFitTogether)
{
    // The lambda selects the C++ settings for each project the whole run covers.
    ExpectWholeRunsFitTogether<CCppGenerationManager>(
        [](CXmlProject* project) { return project->GetProjectSettings()->GetProjectSettings_Cpp(); });
}

TEST_F(CppMainDialogGeneratorTest, FilesAreWrittenRegisteredAndKeptWhenUnchanged)
{
    // The static registries of generated header and source files are passed so the check can see
    // what a run registered.
    ExpectWrittenRegisteredAndKeptWhenUnchanged<MainDialogUnderTest>(CCppBaseGenerator::GeneratedHeaderFiles,
                                                                     CCppBaseGenerator::GeneratedSourceFiles);
}

// An item inserted through a container dialog that a class taking another's
// definition shares lands in the container the dialog was opened on.
TEST_F(CppMainDialogGeneratorTest, InsertsRoutedByTheContainerTheDialogShows)
{
    ExpectInsertsRoutedByTheirContainer<MainDialogUnderTest>();
}

TEST_F(CppMainDialogGeneratorTest, ASecondRunStartsClean)
{
    ExpectASecondRunStartsClean<MainDialogUnderTest>();
}

} // namespace
