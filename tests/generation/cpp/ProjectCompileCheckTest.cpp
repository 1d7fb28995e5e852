// Generated projects compile: the MFC DLL (and, in GUI runs, its test
// project) of the example project and of fixtures built here, checked with
// the cross compiler in every configuration of their .dsp files.
#include "generation/cpp/ProjectCompileCheck.h"

#include "generation/ClientFaultModels.h"
#include "generation/GenerationRunTestSupport.h"
#include "generation/SharedDialogModels.h"
#include "generation/StoreModels.h"
#include "generation/atl/AtlGenerationManager.h"
#include "model/ElementId.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace gentest;

namespace {

struct Generated {
    TempFolder temp;
    std::string prefix;
    fs::path Tree() const { return temp.Path() / "gen"; }
    fs::path Project() const { return Tree() / prefix; }
};

// Generates project into a scratch folder; every reported error fails the test.
void Generate(CXmlProject& project, bool gui, Generated& out)
{
    CXmlProjectSettings_Cpp* cpp = project.GetProjectSettings()->GetProjectSettings_Cpp();
    cpp->SetGenerateTestProject(true);
    out.prefix = cpp->GetClassPrefix().ToUtf8();
    GenerateCpp(project, out.temp.Text("gen"), gui);

    // PELLACOR_KEEP_GENERATED=folder keeps a copy of each tree for a look by hand.
    if (const char* keep = std::getenv("PELLACOR_KEEP_GENERATED")) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        std::replace(name.begin(), name.end(), '/', '_');
        std::error_code ec;
        fs::remove_all(fs::path(keep) / name, ec);
        fs::create_directories(fs::path(keep) / name, ec);
        fs::copy(out.Tree(), fs::path(keep) / name, fs::copy_options::recursive, ec);
    }
}

compilecheck::Result Compile(const Generated& g, const fs::path& dsp, const std::set<std::string>& only = {},
                             const std::vector<fs::path>& extraSources = {})
{
    TempFolder scratch;
    return compilecheck::CompileProject({g.Tree(), dsp, scratch.Path(), only, extraSources});
}

fs::path DllProject(const Generated& g)
{
    return g.Project() / "project" / "ProjectConfigDll.dsp";
}

// The main dialog's header is written only by the main dialog generator, yet
// a GUI run's list dialogs (compiled through all.cpp) and test dialog include
// it. While the tree lacks it, its absence is the one error allowed, in that
// one file and in every configuration; once it is there, everything compiles.
void ExpectPassesButForTheMainDialogHeader(const Generated& g, bool gui, const compilecheck::Result& result,
                                           const std::string& includingFile)
{
    const std::string mainDialog = g.prefix + "CfgManagerDlg.h";
    if (!gui || fs::exists(g.Project() / "include" / mainDialog)) {
        EXPECT_TRUE(result.Passed()) << result.Describe();
        return;
    }
    // the copy that the check compiles spells every included name in lower case
    std::string missing = mainDialog;
    std::transform(missing.begin(), missing.end(), missing.begin(), ::tolower);
    missing += ": No such file or directory";
    ASSERT_TRUE(result.setupError.empty()) << result.setupError;
    EXPECT_EQ(result.failures.size(), 4u) << result.Describe();
    for (const compilecheck::Failure& failure : result.failures) {
        EXPECT_EQ(failure.file, includingFile) << result.Describe();
        EXPECT_FALSE(failure.errorLines.empty()) << result.Describe();
        for (const std::string& line : failure.errorLines)
            EXPECT_NE(line.find(missing), std::string::npos) << result.Describe();
    }
}

// The DLL in every configuration and, in GUI runs, the test project.
void ExpectCompiles(const Generated& g, bool gui, const std::vector<fs::path>& extraSources = {})
{
    const compilecheck::Result dll = Compile(g, DllProject(g), {}, extraSources);
    ExpectPassesButForTheMainDialogHeader(g, gui, dll, g.prefix + "/project/all.cpp");
    // a precompiled header, six sources and the resource script, in four configurations
    EXPECT_EQ(dll.compiled, 4 * (1 + 6 + 1 + static_cast<int>(extraSources.size())));
    // Each generated source also compiles alone, its own header first after
    // the precompiled one, not only after the sources all.cpp takes first.
    std::vector<fs::path> generated;
    for (const auto& entry : fs::directory_iterator(g.Project() / "src"))
        generated.push_back(entry.path());
    const std::string debug = "ProjectConfigDll - Win32 Debug";
    const compilecheck::Result alone = Compile(g, DllProject(g), {debug}, generated);
    ExpectPassesButForTheMainDialogHeader(g, gui, alone, g.prefix + "/project/all.cpp");
    EXPECT_EQ(alone.compiled, 1 + 6 + 1 + static_cast<int>(generated.size()));
    if (gui) {
        const compilecheck::Result test = Compile(g, g.Project() / "testProject" / "TestProject.dsp");
        ExpectPassesButForTheMainDialogHeader(g, gui, test, g.prefix + "/testProject/TestProjectDlg.cpp");
    }
}

// ---------------------------------------------------------------------------
// The example project

class SampleProjectCompiles : public ::testing::TestWithParam<bool> {};

TEST_P(SampleProjectCompiles, InEveryConfiguration)
{
    const bool gui = GetParam();
    ResetElementCounter();
    CXmlProject project;
    ASSERT_TRUE(project.LoadFromXmlFile(CString::FromUtf8((SourceRoot() / "examples" / "Sample.xml").string())));
    Generated g;
    Generate(project, gui, g);
    ExpectCompiles(g, gui);
}

INSTANTIATE_TEST_SUITE_P(GenerateGui, SampleProjectCompiles, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// ---------------------------------------------------------------------------
// Fixtures

CXmlBaseElement* Add(CXmlClassInfo* owner, int dataType, const wchar_t* name)
{
    CXmlBaseElement* element = owner->AppendNewElement(dataType);
    element->SetName(name);
    return element;
}

CXmlMemberInfo* Member(CXmlClassInfo* owner, int dataType, const wchar_t* name, int persistance,
                       const wchar_t* caption = L"", const wchar_t* description = L"")
{
    auto* member = static_cast<CXmlMemberInfo*>(Add(owner, dataType, name));
    member->SetPersistanceMode(persistance);
    member->SetCaption(caption);
    member->SetDescription(description);
    return member;
}

CXmlClassInfo* Class(CXmlClassInfo* owner, const wchar_t* name, int cardinality, int rendering,
                     const wchar_t* caption = L"")
{
    auto* c = static_cast<CXmlClassInfo*>(Add(owner, enDataType_Class, name));
    c->GetCardinality()->SetCardinality(cardinality);
    c->SetRenderingMode(rendering);
    c->SetCaption(caption);
    return c;
}

// Every member type but Date, in every persistance mode, display mode and
// validation; nested classes of every cardinality and rendering mode, maps
// keyed by a text and by numbers; texts full of quotes, backslashes, percent
// signs and characters beyond ASCII.
void BuildAllKinds(CXmlProject& project)
{
    ResetElementCounter();
    CXmlProjectSettings_Cpp* cpp = project.GetProjectSettings()->GetProjectSettings_Cpp();
    cpp->SetClassPrefix(L"Fx");
    CXmlClassInfo* root = project.GetRootClass();
    root->SetName(L"Settings");
    root->SetCaption(L"All \"kinds\" \\ 100% caf\u00e9");
    root->SetDescription(L"Line one.\r\nLine \"two\" with a \\ and a %s.");
    root->SetRenderingMode(enRenderingMode_FlatList);

    CXmlMemberInfo* count = Member(root, enDataType_Long, L"Count", enPersistanceMode_ChildNode,
                                   L"Count \"items\"", L"How many \\ items, in %.");
    count->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Decimal);
    CXmlMemberInfo* mask = Member(root, enDataType_Long, L"Mask", enPersistanceMode_Attribute, L"Mask");
    mask->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Hexadecimal);
    mask->GetMemberGui_Long()->SetHexBitCount(16);
    CXmlMemberInfo* smart = Member(root, enDataType_Long, L"Smart", enPersistanceMode_TextNode, L"Smart");
    smart->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Smart);
    CXmlMemberInfo* bits = Member(root, enDataType_Long, L"Bits", enPersistanceMode_CData, L"Bits");
    bits->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Binary);
    CXmlMemberInfo* ratio = Member(root, enDataType_Double, L"Ratio", enPersistanceMode_ChildNode, L"Ratio");
    ratio->GetMemberGui_Double()->SetDisplayMode(enDoubleDisplayMode_GenericNumber);
    ratio->SetDecimalPlaces(3);
    ratio->GetMemberValidation()->SetValidationMode(enValidationMode_Interval);
    ratio->GetMemberValidation()->GetInterval()->SetMinValue(-1.5);
    ratio->GetMemberValidation()->GetInterval()->SetMaxValue(2.25);
    CXmlMemberInfo* level = Member(root, enDataType_Long, L"Level", enPersistanceMode_ChildNode, L"Level");
    level->GetMemberGui_Long()->SetDisplayMode(enLongDisplayMode_Decimal);
    level->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
    level->GetMemberValidation()->GetStaticEnum()->SetItem(L"Low", 0, L"1", L"The \"low\" level \\ 10%");
    level->GetMemberValidation()->GetStaticEnum()->SetItem(L"High", 1, L"7", L"caf\u00e9");
    CXmlMemberInfo* mode = Member(root, enDataType_String, L"Mode", enPersistanceMode_Attribute, L"Mode");
    mode->GetMemberGui_String()->SetDisplayMode(enStringDisplayMode_GenericString);
    mode->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
    mode->GetMemberValidation()->GetStaticEnum()->SetItem(L"Fast", 0, L"2", L"");
    mode->GetMemberValidation()->GetStaticEnum()->SetItem(L"Safe", 1, L"3", L"");

    CXmlClassInfo* general = Class(root, L"General", enCardinality_SingleInstance, enRenderingMode_CategoryList,
                                   L"General \"options\"");
    Member(general, enDataType_String, L"Title", enPersistanceMode_ChildNode, L"Title")
        ->GetMemberGui_String()
        ->SetDisplayMode(enStringDisplayMode_GenericString);
    CXmlClassInfo* hidden = Class(general, L"Hidden", enCardinality_SingleInstance, enRenderingMode_None);
    Member(hidden, enDataType_Long, L"Secret", enPersistanceMode_Attribute);
    CXmlClassInfo* custom = Class(root, L"Custom", enCardinality_SingleInstance, enRenderingMode_CustomDialog);
    Member(custom, enDataType_Boolean, L"Enabled", enPersistanceMode_ChildNode, L"Enabled")
        ->GetMemberGui_Boolean()
        ->SetDisplayMode(enBooleanDisplayMode_Checkbox);

    CXmlClassInfo* server = Class(root, L"Server", enCardinality_Array, enRenderingMode_FlatList, L"Server");
    server->SetContainerCaption(L"Servers \"all\" \\ 100%");
    Member(server, enDataType_String, L"Host", enPersistanceMode_Attribute, L"Host")
        ->GetMemberGui_String()
        ->SetDisplayMode(enStringDisplayMode_GenericString);
    CXmlClassInfo* port = Class(server, L"Port", enCardinality_Array, enRenderingMode_Grid, L"Port");
    Member(port, enDataType_Long, L"Number", enPersistanceMode_Attribute, L"Number")
        ->GetMemberGui_Long()
        ->SetDisplayMode(enLongDisplayMode_Decimal);
    CXmlClassInfo* alias = Class(server, L"Alias", enCardinality_Map, enRenderingMode_CategoryList, L"Alias");
    Member(alias, enDataType_String, L"Key", enPersistanceMode_Attribute, L"Key")
        ->GetMemberGui_String()
        ->SetDisplayMode(enStringDisplayMode_GenericString);
    alias->GetCardinality()->SetMapSortKey(L"Key");

    // A class holds at most one text-node and one CDATA member (the root's are
    // Smart and Bits): the text, flag and number in those modes go to nested
    // classes of other cardinalities and rendering modes.
    const int persistanceModes[] = {enPersistanceMode_ChildNode, enPersistanceMode_Attribute,
                                    enPersistanceMode_TextNode, enPersistanceMode_CData};
    for (int mode : persistanceModes) {
        const bool inRoot = mode == enPersistanceMode_ChildNode || mode == enPersistanceMode_Attribute;
        const std::wstring suffix = std::to_wstring(mode);
        CXmlMemberInfo* text = Member(inRoot ? root : general, enDataType_String, (L"Text" + suffix).c_str(), mode,
                                      L"Text 'quoted' \"twice\" \\n", L"Tab\there, caf\u00e9, 50%.");
        text->GetMemberGui_String()->SetDisplayMode(enStringDisplayMode_GenericString);
        text->SetMaxChar(40);
        CXmlMemberInfo* flag = Member(inRoot ? root : server, enDataType_Boolean, (L"Flag" + suffix).c_str(), mode,
                                      L"Flag?");
        flag->GetMemberGui_Boolean()->SetDisplayMode(enBooleanDisplayMode_Checkbox);
        Member(inRoot ? root : port, enDataType_Double, (L"Value" + suffix).c_str(), mode);
    }

    CXmlClassInfo* byId = Class(root, L"Channel", enCardinality_Map, enRenderingMode_FlatList, L"Channel");
    Member(byId, enDataType_Long, L"Id", enPersistanceMode_Attribute, L"Id")
        ->GetMemberGui_Long()
        ->SetDisplayMode(enLongDisplayMode_Decimal);
    Member(byId, enDataType_String, L"Label", enPersistanceMode_CData, L"Label");
    byId->GetCardinality()->SetMapSortKey(L"Id");
    CXmlClassInfo* byValue = Class(root, L"Threshold", enCardinality_Map, enRenderingMode_CategoryList, L"Threshold");
    Member(byValue, enDataType_Double, L"Limit", enPersistanceMode_ChildNode, L"Limit")
        ->GetMemberGui_Double()
        ->SetDisplayMode(enDoubleDisplayMode_GenericNumber);
    byValue->GetCardinality()->SetMapSortKey(L"Limit");
    Class(root, L"Empty", enCardinality_Array, enRenderingMode_CustomDialog, L"Empty");
}

class FixtureCompiles : public ::testing::TestWithParam<bool> {};

// With the fixture's sources, a source written like the generated dialogs and
// main dialog is compiled: the support files take every call those make, in
// the shape they make it, also before their generators write files.
TEST_P(FixtureCompiles, AllKindsInEveryConfiguration)
{
    CXmlProject project;
    BuildAllKinds(project);
    Generated g;
    Generate(project, GetParam(), g);
    const fs::path calls = SourceRoot() / "tests" / "generation" / "cpp" / "compile" / "DialogSupportCalls.cpp";
    ExpectCompiles(g, GetParam(), {calls});
}

INSTANTIATE_TEST_SUITE_P(GenerateGui, FixtureCompiles, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// Container dialogs that classes taking another's definition share, whose
// inserts the main dialog routes by container, and maps keyed by a Double
// shown with and without decimals.
TEST(SharedDialogModelsCompile, InEveryConfiguration)
{
    ResetElementCounter();
    CXmlProject project;
    project.GetProjectSettings()->GetProjectSettings_Cpp()->SetClassPrefix(L"Sd");
    BuildSharedDialogModels(project);
    Generated g;
    Generate(project, true, g);
    ExpectCompiles(g, true);
}

// Containers that write their own element when saved alone, maps that write
// their Double keys as exact texts, and names close to a clash.
TEST(StoreModelsCompile, InEveryConfiguration)
{
    ResetElementCounter();
    CXmlProject project;
    project.GetProjectSettings()->GetProjectSettings_Cpp()->SetClassPrefix(L"Sm");
    BuildStoreModels(project);
    Generated g;
    Generate(project, true, g);
    ExpectCompiles(g, true);
}

// Members of every type and enumeration in every persistence mode, read so
// that a value not in its list or a number that does not fit is refused,
// smart longs, CDATA Strings and a map refusing NaN as its Double key.
TEST(HandEditModelsCompile, InEveryConfiguration)
{
    ResetElementCounter();
    CXmlProject project;
    project.GetProjectSettings()->GetProjectSettings_Cpp()->SetClassPrefix(L"He");
    BuildHandEditModels(project);
    Generated g;
    Generate(project, false, g);
    ExpectCompiles(g, false);
}

// Maps walked while they change, flags in a category list and a grid, and
// map keys in numeric cells without decimals.
TEST(ClientFaultModelsCompile, InEveryConfiguration)
{
    ResetElementCounter();
    CXmlProject project;
    project.GetProjectSettings()->GetProjectSettings_Cpp()->SetClassPrefix(L"Cf");
    BuildClientFaultModels(project);
    Generated g;
    Generate(project, true, g);
    ExpectCompiles(g, true);
}

// ---------------------------------------------------------------------------
// The ATL target's IDL

// Generates the ATL target of project, with the user interface, into a
// scratch folder, then runs widl over its IDL.
void ExpectAtlIdlCompiles(CXmlProject& project)
{
    TempFolder temp;
    CXmlProjectSettings_Atl* atl = project.GetProjectSettings()->GetProjectSettings_Atl();
    atl->SetEnabled(true);
    if (atl->GetClassPrefix().IsEmpty())
        atl->SetClassPrefix(project.GetProjectSettings()->GetProjectSettings_Cpp()->GetClassPrefix());
    atl->SetGenerationPath(temp.Text("gen"));
    atl->SetGenerateGui(true);
    atl->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
    RecordingListener listener;
    CAtlGenerationManager manager;
    manager.SetListener(&listener);
    ASSERT_TRUE(manager.Generate(CString::FromUtf8(SourceRoot().string()), &project));

    const fs::path idl = temp.Path() / "gen" / atl->GetClassPrefix().ToUtf8() / "project" / "ProjectConfigAtl.idl";
    TempFolder scratch;
    const compilecheck::Result result = compilecheck::CompileIdl({idl, {}, scratch.Path()});
    EXPECT_TRUE(result.Passed()) << result.Describe();
    EXPECT_EQ(result.compiled, 3);
    // What MIDL would have made, beside the IDL.
    EXPECT_TRUE(fs::exists(idl.parent_path() / "ProjectConfigAtl.h"));
    EXPECT_TRUE(fs::exists(idl.parent_path() / "ProjectConfigAtl_i.c"));
}

TEST(AtlIdlCompiles, ExampleProject)
{
    ResetElementCounter();
    CXmlProject project;
    ASSERT_TRUE(project.LoadFromXmlFile(CString::FromUtf8((SourceRoot() / "examples" / "Sample.xml").string())));
    ExpectAtlIdlCompiles(project);
}

TEST(AtlIdlCompiles, AllKindsFixture)
{
    CXmlProject project;
    BuildAllKinds(project);
    ExpectAtlIdlCompiles(project);
}

// widl's error fails the check and names the IDL.
TEST(AtlIdlCompiles, ReportsAnUndeclaredType)
{
    TempFolder temp;
    const fs::path idl = temp.Path() / "ProjectConfigAtl.idl";
    std::ofstream(idl, std::ios::binary) << "import \"oaidl.idl\";\r\n"
                                            "[object, uuid(00000000-0000-0000-0000-000000000001), dual]\r\n"
                                            "interface IBroken : IDispatch { HRESULT Get([out] IMissing** p); };\r\n";
    const compilecheck::Result result = compilecheck::CompileIdl({idl, {}, temp.Path()});
    ASSERT_TRUE(result.setupError.empty()) << result.setupError;
    ASSERT_EQ(result.failures.size(), 1u) << result.Describe();
    EXPECT_EQ(result.failures[0].file, "ProjectConfigAtl.idl (header)");
    ASSERT_FALSE(result.failures[0].errorLines.empty()) << result.Describe();
    EXPECT_NE(result.failures[0].errorLines[0].find("IMissing"), std::string::npos) << result.Describe();
}

// A generated line that cannot compile fails the check, which names the file
// that was compiled and the line's error; so does a resource the resource
// script names but the project lacks.
TEST(ProjectCompileCheck, ReportsABrokenGeneratedLineAndAMissingResource)
{
    CXmlProject project;
    BuildAllKinds(project);
    Generated g;
    Generate(project, false, g);
    const fs::path source = g.Project() / "src" / "FxSettings.cpp";
    std::string text = ReadBytes(source);
    ASSERT_FALSE(text.empty());
    std::ofstream(source, std::ios::binary) << text << "int broken = undeclaredName;\r\n";
    ASSERT_TRUE(fs::remove(g.Project() / "project" / "res" / "icon1.ico"));

    const compilecheck::Result result = Compile(g, DllProject(g), {"ProjectConfigDll - Win32 Debug"});
    ASSERT_TRUE(result.setupError.empty()) << result.setupError;
    ASSERT_EQ(result.failures.size(), 2u) << result.Describe();
    const compilecheck::Failure& all = result.failures[0];
    EXPECT_EQ(all.file, "Fx/project/all.cpp");
    EXPECT_EQ(all.configuration, "ProjectConfigDll - Win32 Debug");
    ASSERT_EQ(all.errorLines.size(), 1u) << result.Describe();
    EXPECT_NE(all.errorLines[0].find("fxsettings.cpp"), std::string::npos) << result.Describe();
    EXPECT_NE(all.errorLines[0].find("'undeclaredName' was not declared"), std::string::npos) << result.Describe();
    EXPECT_NE(result.Describe().find("Fx/project/all.cpp [ProjectConfigDll - Win32 Debug]:"), std::string::npos);
    const compilecheck::Failure& rc = result.failures[1];
    EXPECT_EQ(rc.file, "Fx/project/ProjectConfigDll.rc");
    EXPECT_NE(rc.errors.find("icon1.ico"), std::string::npos) << result.Describe();
}

// The settings of a .dsp as the check reads them.
TEST(ProjectCompileCheck, ReadsTheConfigurationsAndSourcesOfADsp)
{
    const compilecheck::DspProject dsp =
        compilecheck::ReadDsp(ReadBytes(SourceRoot() / "templates" / "ProjectConfigDll" / "ProjectConfigDll.dsp"));
    ASSERT_EQ(dsp.configurations.size(), 4u);
    const compilecheck::Configuration& debug = dsp.configurations[0];
    EXPECT_EQ(debug.name, "ProjectConfigDll - Win32 Debug");
    EXPECT_EQ(debug.includes, (std::vector<std::string>{".", "..\\include", "..\\components\\common",
                                                        "..\\components\\zqTable", "..\\components\\zqOptionList"}));
    EXPECT_EQ(debug.defines,
              (std::vector<std::string>{"WIN32", "_DEBUG", "_WINDOWS", "_WINDLL", "_AFXDLL", "_AFXEXT"}));
    EXPECT_EQ(debug.precompiledHeader, "stdafx.h");
    EXPECT_TRUE(debug.exceptions);
    // The generated dialogs reach the cells by dynamic_cast.
    for (const compilecheck::Configuration& c : dsp.configurations)
        EXPECT_TRUE(c.rtti) << c.name;
    EXPECT_EQ(dsp.configurations[3].name, "ProjectConfigDll - Win32 Release Unicode");
    EXPECT_EQ(dsp.configurations[3].defines.back(), "UNICODE");
    std::vector<std::string> sources;
    for (const compilecheck::SourceFile& s : dsp.sources)
        sources.push_back(s.path);
    EXPECT_EQ(sources, (std::vector<std::string>{".\\all.cpp", ".\\AllComponents.cpp", ".\\InputBox.cpp",
                                                 ".\\ProjectConfigDll.cpp", ".\\ProjectConfigDll.rc",
                                                 ".\\StdAfx.cpp", ".\\zqSplitDialog.cpp", ".\\TreeIcons.rc"}));
    // the tree icons are built through the project's own resource script
    EXPECT_EQ(dsp.sources[7].excludedIn.size(), 4u);
    EXPECT_TRUE(dsp.sources[4].excludedIn.empty());
    EXPECT_EQ(debug.resourceDefines, (std::vector<std::string>{"_DEBUG", "_AFXDLL"}));
    EXPECT_EQ(dsp.sources[5].createsPch.size(), 4u);
    EXPECT_TRUE(dsp.sources[0].createsPch.empty());
}

} // namespace
