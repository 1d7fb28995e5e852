#include "generation/cpp/CppMainDialogGenerator.h"

#include "generation/GenerationChecks.h"
#include "generation/MainDialogClassWalk.h"
#include "generation/cpp/AssemblyTestSupport.h"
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

using namespace assembly_test;

class MainDialogUnderTest : public CCppMainDialogGenerator {
public:
    using CCppMainDialogGenerator::GenerateHeader;
    using CCppMainDialogGenerator::GenerateSource;
};

// Project with prefix Demo (member maps walk in Name order):
//   Root   category list
//     Holder category list
//       Copy   takes Item's definition
//     Item   category list, array, its definition taken by Copy, captions
//            holding ", \ and %
//       Note   category list
//     Table  grid, array
//       Cell   category list
//     User   category list, map keyed by the String Name
//       Address  flat list, array
//         Tag  category list, map keyed by the String Label
// Item's item nodes show the library's item.ico and an unknown icon; User's
// nodes start collapsed.
class CppMainDialogGeneratorTest : public ScratchDriveTest {
protected:
    CppMainDialogGeneratorTest()
    {
        root_class_->SetRenderingMode(enRenderingMode_CategoryList);
        CXmlClassInfo* holder = Shown(AddClass(root_class_, L"Holder"), enRenderingMode_CategoryList);
        copy_ = AddClass(holder, L"Copy");
        item_ = Shown(AddClass(root_class_, L"Item", enCardinality_Array), enRenderingMode_CategoryList);
        item_->SetCaption(L"Item \"A\" 5%");
        item_->SetContainerCaption(L"Items\\");
        SetIcons({"item.ico"});
        item_->GetTreeIcons()->SetIconExpandedSelected(L"item.ico");
        item_->GetTreeIcons()->SetIconCollapsedNotSelected(L"missing.ico");
        item_->SetLockedByInheritance(true);
        copy_->SetDefinitionInheritance(true);
        copy_->SetInheritClassId(item_->GetId());
        Shown(AddClass(item_, L"Note"), enRenderingMode_CategoryList);
        table_ = Shown(AddClass(root_class_, L"Table", enCardinality_Array), enRenderingMode_Grid);
        Shown(AddClass(table_, L"Cell"), enRenderingMode_CategoryList);
        user_ = Shown(AddClass(root_class_, L"User", enCardinality_Map), enRenderingMode_CategoryList);
        auto* name = static_cast<CXmlMemberInfo*>(CreateProjectElement(enDataType_String));
        name->SetName(L"Name");
        EXPECT_TRUE(user_->AttachElement(name));
        user_->GetCardinality()->SetMapSortKey(L"Name");
        CXmlClassInfo* address = Shown(AddClass(user_, L"Address", enCardinality_Array), enRenderingMode_FlatList);
        CXmlClassInfo* tag = Shown(AddClass(address, L"Tag", enCardinality_Map), enRenderingMode_CategoryList);
        auto* label = static_cast<CXmlMemberInfo*>(CreateProjectElement(enDataType_String));
        label->SetName(L"Label");
        label->SetCaption(L"Label \"x\"");
        EXPECT_TRUE(tag->AttachElement(label));
        tag->GetCardinality()->SetMapSortKey(L"Label");
        user_->GetMapIcons()->SetExpandedAtStartup(false);
        user_->GetTreeIcons()->SetExpandedAtStartup(false);
    }

    static CXmlClassInfo* Shown(CXmlClassInfo* c, int mode)
    {
        c->SetRenderingMode(mode);
        return c;
    }

    std::unique_ptr<MainDialogUnderTest> Run()
    {
        auto generator = std::make_unique<MainDialogUnderTest>();
        generator->SetProject(&project_);
        generator->SetClass(root_class_, {});
        generator->Generate();
        return generator;
    }

    std::wstring Header() { return WithoutStamp(Run()->GetHeaderText().str()); }
    std::wstring Source() { return WithoutStamp(Run()->GetSourceText().str()); }

    CXmlMainDialog* MainDialog() { return project_.GetMainDialog(); }

    CXmlClassInfo* copy_ = nullptr;
    CXmlClassInfo* item_ = nullptr;
    CXmlClassInfo* table_ = nullptr;
    CXmlClassInfo* user_ = nullptr;
};

bool Holds(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

// What does not fit together in a generated project: a node operation,
// builder or accessor of the main dialog called (by itself or by another
// dialog) but not declared once and defined once, or a class id that the
// resource-id header does not define.
std::vector<std::string> ConsistencyFaults(const fs::path& folder, const std::string& prefix)
{
    using testsupport::ReadBytes;
    const std::string header = ReadBytes(folder / "include" / (prefix + "CfgManagerDlg.h"));
    const std::string source = ReadBytes(folder / "src" / (prefix + "CfgManagerDlg.cpp"));
    const std::string ids = ReadBytes(folder / "include" / (prefix + "Resource.h"));
    const std::regex member(R"re((::|->|\b)((BuildNode_|GetItem_|InsertArrayItem_|InsertMapItem_|ReplaceMapKey_)\w+)\()re");
    std::map<std::string, int> declared, defined;
    std::set<std::string> called;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), member); it != std::sregex_iterator(); ++it)
        ++declared[(*it)[2]];
    for (auto it = std::sregex_iterator(source.begin(), source.end(), member); it != std::sregex_iterator(); ++it)
        (*it)[1] == "::" ? ++defined[(*it)[2]] : called.insert((*it)[2]).second;
    for (const auto& entry : fs::directory_iterator(folder / "src")) {
        const std::string text = ReadBytes(entry.path());
        const std::regex call(R"re(mainDialog_->(\w+)\()re");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            if (name.find("Insert") == 0 || name.find("ReplaceMapKey") == 0)
                called.insert(name);
        }
    }
    std::vector<std::string> faults;
    if (declared.empty() || called.empty())
        faults.push_back("nothing declared or called");
    for (const auto& [name, count] : declared) {
        if (count != 1 || defined[name] != 1)
            faults.push_back(name + " declared " + std::to_string(count) + ", defined " + std::to_string(defined[name]));
    }
    for (const auto& [name, count] : defined) {
        if (!declared.count(name))
            faults.push_back(name + " defined, not declared");
    }
    for (const std::string& name : called) {
        if (!declared.count(name))
            faults.push_back(name + " called, not declared");
    }
    // Every dialog named is one the run wrote: the container dialogs are
    // on disk; the class dialogs come from the category-list and grid
    // generators, which write nothing yet, so only their kind is checked.
    const std::regex dialog(R"re(\nclass (\w+Dlg);)re");
    for (auto it = std::sregex_iterator(header.begin(), header.end(), dialog); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        const bool container = name.ends_with("ArrayDlg") || name.ends_with("MapDlg");
        if (container && !fs::exists(folder / "include" / (name + ".h")))
            faults.push_back(name + " not written");
    }
    const std::regex classId(R"re(\bIDD_[A-Z0-9]+_\d{4}(_ARRAY|_MAP)?\b)re");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), classId); it != std::sregex_iterator(); ++it) {
        if (ids.find("#define " + it->str() + " ") == std::string::npos)
            faults.push_back(it->str() + " not defined");
    }
    return faults;
}

TEST_F(CppMainDialogGeneratorTest, HeaderAndSource)
{
    // The fixture is a project the run accepts.
    EXPECT_TRUE(CheckClassTree(&project_, [](const zqString& line) { ADD_FAILURE() << CString(line).ToUtf8(); }));
    auto generator = Run();
    EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected("DemoCfgManagerDlg.h.txt"));
    EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected("DemoCfgManagerDlg.cpp.txt"));
}

// The classes are numbered as the resource-id header numbers them, also
// below an inheriting class and below a grid.
TEST_F(CppMainDialogGeneratorTest, WalkNumbersClassesAsTheResourceHeader)
{
    CCppResourceGenerator resources;
    resources.SetProject(&project_);
    resources.SetClass(root_class_, {});
    resources.Generate();
    const std::wstring ids = ReadText(L"C:\\Out\\Demo\\include\\DemoResource.h");

    std::vector<std::wstring> visits;
    WalkMainDialogClasses(root_class_, [&](const MainDialogClassVisit& v) {
        visits.push_back(FormatZq(L"%d %s %s%s%s", v.number, v.treePath, v.hasOwnDialogs ? L"own" : L"-",
                                  v.belowGrid ? L" grid" : L"", v.IsRoot() ? L" root" : L"")
                             .str());
        const std::wstring id = FormatZq(L"#define IDD_DEMO_%04d ", v.number).str();
        const size_t at = ids.find(id);
        ASSERT_NE(at, std::wstring::npos) << v.number;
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
    EXPECT_FALSE(Holds(ids, L"IDD_DEMO_0012"));
}

TEST_F(CppMainDialogGeneratorTest, SizeSplitterStylesIconAndCaption)
{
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
    EXPECT_FALSE(Holds(source, L"SetIcon("));

    // An unknown size code is the first size; every flag set or clear gives
    // the empty style mask 0; the caption is escaped; an icon loads.
    MainDialog()->SetInitialSize(9);
    MainDialog()->SetSplitterPos(50);
    MainDialog()->SetCaption(L"Say \"100%\" C:\\x");
    MainDialog()->SetIconFileName(L"main.ico");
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
        const std::wstring modify = set ? L"tree_.ModifyStyle(0, " + styles + L");"
                                        : L"tree_.ModifyStyle(" + styles + L", 0);";
        EXPECT_TRUE(Holds(source, modify));
        EXPECT_TRUE(Holds(source, L"    width = 640;\r\n    height = 480;\r\n"));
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
    const std::wstring header = Header();
    const std::wstring source = Source();
    EXPECT_TRUE(Holds(source, L"    SelectChild(viewIndex_demoRootDlg_);\r\n"));
    MainDialog()->GetMainDialogTree()->SetHideRootNode(true);
    EXPECT_EQ(Header(), header);
    const std::wstring hidden = Source();
    EXPECT_TRUE(Holds(hidden, L"::BuildNode_Root(DemoRoot& root, HTREEITEM parentItem)\r\n{\r\n"
                              L"    BuildNode_Root_Holder(root.GetHolder(), TVI_ROOT);\r\n"
                              L"    BuildNode_Root_ItemArray(root.GetItemArray(), TVI_ROOT);\r\n"
                              L"    BuildNode_Root_Table(TVI_ROOT);\r\n"
                              L"    BuildNode_Root_UserMap(root.GetUserMap(), TVI_ROOT);\r\n"
                              L"\r\n    return TVI_ROOT;\r\n}\r\n"));
    MainDialog()->GetMainDialogTree()->SetHideRootNode(false);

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
    EXPECT_TRUE(Holds(Source(), L"::BuildNode_Root(DemoRoot& root, HTREEITEM parentItem)\r\n{\r\n"
                                L"    HTREEITEM newItem = NULL;\r\n\r\n    return newItem;\r\n}\r\n"));
}

// A root holding no class: the per-class sections hold the root alone.
TEST_F(CppMainDialogGeneratorTest, RootAloneRenderedNone)
{
    while (!root_class_->GetMemberList()->empty())
        root_class_->RemoveElementById(root_class_->GetMemberList()->begin()->second->GetId());
    root_class_->SetRenderingMode(enRenderingMode_None);
    const std::wstring header = Header();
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
    EXPECT_TRUE(Holds(source, L"::~DemoCfgManagerDlg()\r\n{\r\n\r\n\r\n}\r\n"));
    EXPECT_TRUE(Holds(source, L"    //\r\n\r\n    // setup child list\r\n    //\r\n    viewIndex_EmptyDlg_ = -1;\r\n\r\n"));
}

// A definition that cannot be found, or a map key member that is missing,
// never stops the generator: the element stands for itself.
TEST_F(CppMainDialogGeneratorTest, MissingDefinitionOrKeyMember)
{
    copy_->SetInheritClassId(L"Class_9999");
    user_->GetCardinality()->SetMapSortKey(L"Missing");
    const std::wstring header = Header();
    EXPECT_TRUE(Holds(header, L"    DemoCopy* GetItem_Root_Holder_Copy(HTREEITEM treeItem);\r\n"));
    EXPECT_FALSE(Holds(header, L"class DemoCopyDlg;"));
}

// A key that is no String is shown, recorded and looked up through its text.
TEST_F(CppMainDialogGeneratorTest, NumericMapKeyGoesThroughItsText)
{
    auto* id = static_cast<CXmlMemberInfo*>(CreateProjectElement(enDataType_Long));
    id->SetName(L"Id");
    ASSERT_TRUE(user_->AttachElement(id));
    user_->GetCardinality()->SetMapSortKey(L"Id");
    const std::wstring source = Source();
    for (const wchar_t* part : {L"    zqString keyText;\r\n    keyText.Format(_T(\"%ld\"), user.GetId());\r\n"
                                L"    newItem = tree_.InsertItem(keyText, parentItem);\r\n",
                                L"    newNodeInfo.SetMapKey(keyText);\r\n",
                                L"    long key;\r\n    DemoUser* value;\r\n",
                                L"    ret = &(*parentItem)[GetNodeInfo(treeItem)->GetMapKey().ToLong()];\r\n"})
        EXPECT_TRUE(Holds(source, part)) << CString(part).ToUtf8();
}

// Whole runs over the fixture and the example project: every call finds its
// one declaration and definition, every class id its definition.
TEST_F(CppMainDialogGeneratorTest, GeneratedProjectsFitTogether)
{
    // Real folders: the run copies the templates of the source tree.
    ::unsetenv("PELLACOR_DRIVE_ROOT");
    for (bool sample : {false, true}) {
        SCOPED_TRACE(sample ? "example project" : "fixture");
        testsupport::TempFolder temp;
        CXmlProject loaded;
        CXmlProject* project = &project_;
        if (sample) {
            ASSERT_TRUE(loaded.LoadFromXmlFile(CString::FromUtf8((testsupport::SourceRoot() / "examples" / "Sample.xml").string())));
            project = &loaded;
        }
        CXmlProjectSettings_Cpp* cpp = project->GetProjectSettings()->GetProjectSettings_Cpp();
        cpp->SetGenerationPath(CString::FromUtf8((temp.Path() / "gen").string()));
        cpp->SetGenerateGui(true);
        cpp->SetEnabled(true);
        cpp->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
        CCppGenerationManager manager;
        ASSERT_TRUE(manager.Generate(CString::FromUtf8(testsupport::SourceRoot().string()), project));
        const std::string prefix = cpp->GetClassPrefix().ToUtf8();
        EXPECT_EQ(ConsistencyFaults(temp.Path() / "gen" / prefix, prefix), std::vector<std::string>{});
    }
}

TEST_F(CppMainDialogGeneratorTest, FilesAreWrittenRegisteredAndKeptWhenUnchanged)
{
    const zqString header = L"C:\\Out\\Demo\\include\\DemoCfgManagerDlg.h";
    const zqString source = L"C:\\Out\\Demo\\src\\DemoCfgManagerDlg.cpp";
    auto first = Run();
    EXPECT_EQ(ReadText(header), first->GetHeaderText().str());
    EXPECT_EQ(ReadText(source), first->GetSourceText().str());
    EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles, (GeneratedFileMap{{L"DemoCfgManagerDlg.h", header}}));
    EXPECT_EQ(CCppBaseGenerator::GeneratedSourceFiles, (GeneratedFileMap{{L"DemoCfgManagerDlg.cpp", source}}));

    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const zqString& path : {header, source})
        fs::last_write_time(Disk(path), old);
    CCppBaseGenerator::GeneratedHeaderFiles.clear();
    CCppBaseGenerator::GeneratedSourceFiles.clear();
    Run();
    for (const zqString& path : {header, source})
        EXPECT_EQ(fs::last_write_time(Disk(path)), old);
    EXPECT_EQ(ReadText(header), first->GetHeaderText().str());
    EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles.size(), 1u);
    EXPECT_EQ(CCppBaseGenerator::GeneratedSourceFiles.size(), 1u);
}

} // namespace
