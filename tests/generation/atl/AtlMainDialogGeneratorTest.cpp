#include "generation/atl/AtlMainDialogGenerator.h"

#include "generation/GenerationChecks.h"
#include "generation/MainDialogClassWalk.h"
#include "generation/atl/AtlGenerationManager.h"
#include "generation/atl/AtlResourceGenerator.h"
#include "generation/cpp/MainDialogFixture.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using namespace main_dialog_test;

class AtlMainDialogGeneratorTest : public MainDialogFixture {
protected:
    std::unique_ptr<CAtlMainDialogGenerator> Run() { return RunOn<CAtlMainDialogGenerator>(); }
    std::wstring Header() { return WithoutStamp(Run()->GetHeaderText().str()); }
    std::wstring Source() { return WithoutStamp(Run()->GetSourceText().str()); }
};

// The fixture holds a single class (Holder), an array (Item), a map (User),
// an array in a map (Address), a map in an array in a map (Tag), a grid
// (Table) with a class below it and a class taking another's definition
// (Copy).
TEST_F(AtlMainDialogGeneratorTest, HeaderAndSource)
{
    EXPECT_TRUE(CheckClassTree(&project_, [](const zqString& line) { ADD_FAILURE() << CString(line).ToUtf8(); }));
    auto generator = Run();
    EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected("atl/DemoCfgManagerDlg.h.txt"));
    EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected("atl/DemoCfgManagerDlg.cpp.txt"));
}

// Every class id the main dialog names is the one the resource-id header
// defines for that class, below an inheriting class and a grid too.
TEST_F(AtlMainDialogGeneratorTest, ClassIdsAreThoseOfTheResourceHeader)
{
    CAtlResourceGenerator resources;
    resources.SetProject(&project_);
    resources.SetClass(root_class_, {});
    resources.Generate();
    const std::wstring ids = ReadText(L"C:\\Out\\Demo\\include\\DemoResource.h");
    const std::wstring source = Source();

    int classes = 0;
    WalkMainDialogClasses(root_class_, [&](const MainDialogClassVisit& v) {
        ++classes;
        const std::wstring id = FormatZq(L"#define IDD_DEMO_%04d ", v.number).str();
        const size_t at = ids.find(id);
        ASSERT_NE(at, std::wstring::npos) << v.number;
        const std::wstring line = ids.substr(at, ids.find(L"\r\n", at) - at);
        EXPECT_TRUE(Holds(line, v.definition->GetName().str())) << CString(line).ToUtf8();
    });
    EXPECT_EQ(classes, 11);
    const std::wregex classId(LR"(\bIDD_DEMO_\d{4}(_ARRAY|_MAP)?\b)");
    int named = 0;
    for (auto it = std::wsregex_iterator(source.begin(), source.end(), classId); it != std::wsregex_iterator(); ++it) {
        ++named;
        EXPECT_TRUE(Holds(ids, L"#define " + it->str() + L" ")) << CString(it->str()).ToUtf8();
    }
    EXPECT_GT(named, 0);
    // The class below the grid and the inheriting class's nested class are
    // numbered as the header numbers them.
    EXPECT_TRUE(Holds(source, L"        case IDD_DEMO_0008:\r\n            {\r\n                DemoCellDlg* dlg;"));
    EXPECT_TRUE(Holds(source, L"    newNodeInfo.SetClassId(IDD_DEMO_0010_ARRAY);"));
}

// A hidden root has no node: its nested classes' nodes are top-level items.
// A root without a class dialog shows the empty view, which has a value.
TEST_F(AtlMainDialogGeneratorTest, HiddenRootAndRootRenderedNone)
{
    MainDialog()->GetMainDialogTree()->SetHideRootNode(true);
    EXPECT_TRUE(Holds(Source(), L"::BuildNode_Root(IDemoRoot* root, HTREEITEM parentItem)\r\n{\r\n"
                                L"    USES_CONVERSION;\r\n\r\n"
                                L"    // build node for \"Holder\"\r\n    //\r\n"
                                L"    IDemoHolder* holder;\r\n\r\n"
                                L"    root->get_Holder(&holder);\r\n"
                                L"    BuildNode_Root_Holder(holder, TVI_ROOT);\r\n"
                                L"    holder->Release();\r\n\r\n"));
    EXPECT_TRUE(Holds(Source(), L"    // build node for \"Table\"\r\n    //\r\n    BuildNode_Root_Table(TVI_ROOT);\r\n"
                                L"    // build node for \"User\"\r\n"));
    EXPECT_TRUE(Holds(Source(), L"    userMap->Release();\r\n\r\n\r\n    return TVI_ROOT;\r\n}\r\n"));
    MainDialog()->GetMainDialogTree()->SetHideRootNode(false);

    root_class_->SetRenderingMode(enRenderingMode_None);
    const std::wstring source = Source();
    EXPECT_TRUE(Holds(source, L"    viewIndex_EmptyDlg_ = -1;\r\n    viewIndex_demoHolderDlg_ = AppendChild(demoHolderDlg_);"));
    EXPECT_TRUE(Holds(source, L"    SelectChild(viewIndex_EmptyDlg_);\r\n"));
    EXPECT_FALSE(Holds(source, L"DemoRootDlg"));
    EXPECT_TRUE(Holds(source, L"::BuildNode_Root(IDemoRoot* root, HTREEITEM parentItem)\r\n{\r\n"
                              L"    HTREEITEM newItem = NULL;\r\n\r\n    return newItem;\r\n}\r\n"));
}

// A root holding no class, rendered None: the per-class sections hold the
// root alone; the root object is still made and released.
TEST_F(AtlMainDialogGeneratorTest, RootAloneRenderedNone)
{
    while (!root_class_->GetMemberList()->empty())
        root_class_->RemoveElementById(root_class_->GetMemberList()->begin()->second->GetId());
    root_class_->SetRenderingMode(enRenderingMode_None);
    EXPECT_EQ(Header(), Expected("atl/DemoCfgManagerDlg.alone.h.txt"));
    const std::wstring source = Source();
    for (const wchar_t* part : {
             L"(CWnd* pParent /*=NULL*/):\r\n        zqSplitDialog(pParent),\r\n",
             L"    //}}AFX_DATA_INIT\r\n\r\n    HRESULT hRes;\r\n\r\n"
             L"    hRes = CComObject<DemoRoot>::CreateInstance(&root_);\r\n    root_->AddRef();\r\n}\r\n",
             L"::~DemoCfgManagerDlg()\r\n{\r\n\r\n\r\n    root_->Release();\r\n\r\n}\r\n",
             L"    // create dialogs\r\n    //\r\n\r\n    // setup child list\r\n    //\r\n    viewIndex_EmptyDlg_ = -1;\r\n\r\n",
             L"HRESULT DemoCfgManagerDlg::GetItem_Root(HTREEITEM treeItem, IDemoRoot** root)\r\n{\r\n"
             L"    return root_->QueryInterface(IID_IDemoRoot, (void**) root);\r\n}\r\n",
             L"        case IDD_DEMO_0001:\r\n            break;\r\n\r\n        }\r\n",
         })
        EXPECT_TRUE(Holds(source, part)) << CString(part).ToUtf8();
    EXPECT_FALSE(Holds(source, L"InsertArrayItem_") || Holds(source, L"ReplaceMapKey_"));
}

// The frame's computed lines: any size code outside the list is the first
// size, an empty style list is the mask 0, the caption is escaped, the window
// stays on the screen.
TEST_F(AtlMainDialogGeneratorTest, SizeStylesAndCaption)
{
    CXmlMainDialogTree* tree = MainDialog()->GetMainDialogTree();
    MainDialog()->SetInitialSize(9);
    MainDialog()->SetSplitterPos(33);
    MainDialog()->SetCaption(L"Say \"100%\" C:\\x");
    for (auto flag : {&CXmlMainDialogTree::SetFullRowSelect, &CXmlMainDialogTree::SetHasButtons,
                      &CXmlMainDialogTree::SetHasLines, &CXmlMainDialogTree::SetLinesAtRoot,
                      &CXmlMainDialogTree::SetShowSelectionAlways, &CXmlMainDialogTree::SetSingleNodeExpand})
        (tree->*flag)(true);
    const std::wstring source = Source();
    for (const wchar_t* part : {
             L"    tree_.ModifyStyle(0, TVS_FULLROWSELECT | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | "
             L"TVS_SHOWSELALWAYS | TVS_SINGLEEXPAND);\r\n",
             L"    width = 640;\r\n    height = 480;\r\n",
             L"        left = rc.CenterPoint().x - (width / 2);\r\n        if (left < 0)\r\n            left = 0;\r\n"
             L"        top = rc.CenterPoint().y - (height / 2);\r\n        if (top < 0)\r\n            top = 0;\r\n    }\r\n",
             L"    splitterPos_ = 211;\r\n\r\n    SetWindowText(_T(\"Say \\\"100%\\\" C:\\\\x\"));\r\n",
         })
        EXPECT_TRUE(Holds(source, part)) << CString(part).ToUtf8();
}

// A key that is no String is shown and recorded as the text the shared key
// rule gives it; every key crosses the map's interface as a BSTR.
TEST_F(AtlMainDialogGeneratorTest, NumericMapKeyGoesThroughItsText)
{
    auto* id = static_cast<CXmlMemberInfo*>(CreateProjectElement(enDataType_Double));
    id->SetName(L"Id");
    id->SetDecimalPlaces(2);
    ASSERT_TRUE(user_->AttachElement(id));
    user_->GetCardinality()->SetMapSortKey(L"Id");
    const std::wstring source = Source();
    for (const wchar_t* part : {
             L"    double key;\r\n    zqString keyText;\r\n\r\n    user->get_Id(&key);\r\n"
             L"    keyText = zqString::FromDouble(key, 2);\r\n    newItem = tree_.InsertItem(keyText, parentItem);\r\n",
             L"    newNodeInfo.SetMapKey(keyText);\r\n",
             L"    CComBSTR key;\r\n    IDemoUser* value;\r\n",
             L"        key.Empty();\r\n        userMap->GetPair(&key, &value, &ret);\r\n",
             L"    res = parentItem->FindItem(CComBSTR((const TCHAR*)nodeInfo->GetMapKey()), item);\r\n",
         })
        EXPECT_TRUE(Holds(source, part)) << CString(part).ToUtf8();
}

// A definition that cannot be found, or a map key member that is missing,
// never stops the generator: the element stands for itself.
TEST_F(AtlMainDialogGeneratorTest, MissingDefinitionOrKeyMember)
{
    copy_->SetInheritClassId(L"Class_9999");
    user_->GetCardinality()->SetMapSortKey(L"Missing");
    EXPECT_TRUE(Holds(Header(), L"    HRESULT GetItem_Root_Holder_Copy(HTREEITEM treeItem, IDemoCopy** item);\r\n"));
    EXPECT_TRUE(Holds(Source(), L"    // insert node for class DemoUserMap\r\n    //\r\n"
                                L"    newItem = tree_.InsertItem(_T(\"\"), parentItem);\r\n"));
}

TEST_F(AtlMainDialogGeneratorTest, FilesAreWrittenRegisteredAndKeptWhenUnchanged)
{
    ExpectWrittenRegisteredAndKeptWhenUnchanged<CAtlMainDialogGenerator>(CAtlBaseGenerator::GeneratedHeaderFiles,
                                                                         CAtlBaseGenerator::GeneratedSourceFiles);
    EXPECT_TRUE(CCppBaseGenerator::GeneratedHeaderFiles.empty());
}

// Whole ATL runs over the fixture and the example project: every call finds
// its one declaration and definition, every class id its definition, every
// view its dialog.
TEST_F(AtlMainDialogGeneratorTest, GeneratedProjectsFitTogether)
{
    ExpectWholeRunsFitTogether<CAtlGenerationManager>(
        [](CXmlProject* project) { return project->GetProjectSettings()->GetProjectSettings_Atl(); });
}

// An item inserted through a container dialog that a class taking another's
// definition shares lands in the container the dialog was opened on.
TEST_F(AtlMainDialogGeneratorTest, InsertsRoutedByTheContainerTheDialogShows)
{
    ExpectInsertsRoutedByTheirContainer<CAtlMainDialogGenerator>();
}

TEST_F(AtlMainDialogGeneratorTest, ASecondRunStartsClean)
{
    ExpectASecondRunStartsClean<CAtlMainDialogGenerator>();
}

} // namespace
