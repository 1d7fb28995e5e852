#include "generation/atl/AtlGenerationManager.h"

#include "generation/GenerationRunTestSupport.h"
#include "generation/atl/GuidSource.h"
#include "model/ElementId.h"
#include "model/MainDialog.h"
#include "model/MemberValidation.h"
#include "model/ProjectIcons.h"
#include "model/ProjectSettings.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace gentest;
using Kind = CAtlGenerationManager::GeneratorKind;

namespace {

// Numbered GUIDs 1, 2, 3, ... in the order they are asked for; fails from
// failFrom on.
class FakeGuidSource : public IGuidSource {
public:
    bool MakeGuid(GuidBytes& guid) override
    {
        if (++calls >= failFrom)
            return false;
        guid = {};
        guid[14] = static_cast<std::uint8_t>(calls >> 8);
        guid[15] = static_cast<std::uint8_t>(calls);
        return true;
    }
    static zqString Text(int n) { return FormatZq(L"00000000-0000-0000-0000-%012X", n); }

    int calls = 0;
    int failFrom = 1 << 30;
};

CXmlBaseElement* Member(CXmlClassInfo* owner, int type, const wchar_t* name)
{
    CXmlBaseElement* element = owner->AppendNewElement(type);
    element->SetName(name);
    return element;
}

CXmlClassInfo* Class(CXmlClassInfo* owner, const wchar_t* name, int cardinality, int rendering)
{
    auto* c = static_cast<CXmlClassInfo*>(Member(owner, enDataType_Class, name));
    c->GetCardinality()->SetCardinality(cardinality);
    c->SetRenderingMode(rendering);
    return c;
}

// The ATL target enabled, prefix Demo, generated into temp's "gen".
CXmlProjectSettings_Atl* EnableAtl(CXmlProject& project, const TempFolder& temp)
{
    CXmlProjectSettings_Atl* atl = project.GetProjectSettings()->GetProjectSettings_Atl();
    atl->SetEnabled(true);
    atl->SetClassPrefix(L"Demo");
    atl->SetGenerationPath(temp.Text("gen"));
    atl->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
    return atl;
}

// Root (Count) holding Server (array, flat list, inherited by Backup; with a
// nested category-list class Option) and Client (map keyed by Name, category
// list) with Backup nested in it (grid, takes Server's definition, with a
// nested class Extra of its own).
class Sample {
public:
    explicit Sample(const TempFolder& temp)
    {
        ResetElementCounter();
        project.Clear();
        atl = EnableAtl(project, temp);
        root = project.GetRootClass();
        Member(root, enDataType_Long, L"Count");
        server = Class(root, L"Server", enCardinality_Array, enRenderingMode_FlatList);
        server->SetLockedByInheritance(true);
        Member(server, enDataType_String, L"Host");
        option = Class(server, L"Option", enCardinality_SingleInstance, enRenderingMode_CategoryList);
        client = Class(root, L"Client", enCardinality_Map, enRenderingMode_CategoryList);
        Member(client, enDataType_String, L"Name");
        client->GetCardinality()->SetMapSortKey(L"Name");
        backup = Class(client, L"Backup", enCardinality_Array, enRenderingMode_Grid);
        backup->SetDefinitionInheritance(true);
        backup->SetInheritClassId(server->GetId());
        Class(backup, L"Extra", enCardinality_Array, enRenderingMode_FlatList);
    }

    CXmlProject project;
    CXmlProjectSettings_Atl* atl = nullptr;
    CXmlClassInfo* root = nullptr;
    CXmlClassInfo* server = nullptr;
    CXmlClassInfo* option = nullptr;
    CXmlClassInfo* client = nullptr;
    CXmlClassInfo* backup = nullptr;
};

// Records every generator the run starts.
class RecordingManager : public CAtlGenerationManager {
public:
    struct Call {
        Kind kind;
        std::wstring className;
        std::vector<std::wstring> chain;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;

protected:
    void StartGenerator(Kind kind, CXmlClassInfo* classElement, const std::vector<CXmlClassInfo*>& chain) override
    {
        Call call{kind, classElement ? classElement->GetName().str() : L"", {}};
        for (CXmlClassInfo* parent : chain)
            call.chain.push_back(parent->GetName().str());
        calls.push_back(call);
        CAtlGenerationManager::StartGenerator(kind, classElement, chain);
    }
};

// The last line of a run (the last one reported) whose copies alone failed,
// each with its line.
Report CopiesFailed(const std::vector<Report>& reports)
{
    const auto start = std::find(reports.rbegin(), reports.rend(), Begin(L"Checking settings ..."));
    const auto copies = std::count_if(reports.rbegin(), start, [](const Report& r) {
        return r.text.rfind(L"Unable to copy file ", 0) == 0;
    });
    return Error(FormatZq(L"Generation failed: 0 folder(s) could not be created, 0 file(s) could not be written, "
                          L"%d file(s) could not be copied.",
                          static_cast<int>(copies))
                     .str());
}

// The lines of a run with the verdict that ends them.
std::vector<Report> WithVerdict(std::vector<Report> reports)
{
    reports.push_back(CopiesFailed(reports));
    return reports;
}

class AtlGenerationManagerTest : public ::testing::Test {
protected:
    AtlGenerationManagerTest() : sample_(temp_)
    {
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
        fs::create_directories(temp_.Path() / "startup");
    }

    // The start-up directory holds no templates, so every copy fails and the
    // run with it: true when the run worked but for its copies.
    bool Run(CAtlGenerationManager& manager)
    {
        manager.SetListener(&listener_);
        manager.SetGuidSource(&guids_);
        return manager.Generate(startup_, &sample_.project) ||
               (!listener_.reports.empty() && listener_.reports.back() == CopiesFailed(listener_.reports));
    }
    bool Run()
    {
        CAtlGenerationManager manager;
        return Run(manager);
    }

    fs::path Gen() const { return temp_.Path() / "gen"; }
    std::wstring F() const { return temp_.Text("gen").str() + L"\\Demo"; }

    TempFolder temp_;
    Sample sample_;
    // A start-up directory without templates.
    zqString startup_ = temp_.Text("startup");
    RecordingListener listener_;
    FakeGuidSource guids_;
};

// The lines of a run that finds no templates, up to the test project.
std::vector<Report> RunReports(const std::wstring& startup, const std::wstring& f)
{
    std::vector<Report> r = {Begin(L"Checking settings ..."),        Done(L"Settings checked."),
                             Error(L"Templates folder not found: " + startup + L"\\templates"),
                             Begin(L"Creating folder structure ..."), Done(L"Folder structure created."),
                             Begin(L"Generating IDL & rgs files ..."), Done(L"IDL & rgs Generation complete"),
                             Begin(L"Generating classes ..."),        Done(L"Class generation complete")};
    for (const wchar_t* file :
         {L"ProjectConfigAtl.clw", L"ProjectConfigAtl.dsp", L"ProjectConfigAtl.dsw", L"ProjectConfigAtl.ncb",
          L"ProjectConfigAtl.opt", L"ProjectConfigAtl.rc", L"MainTreeCtrl.h", L"MainTreeCtrl.cpp", L"StdAfx.cpp",
          L"StdAfx.h", L"IMainTreeCtrlListener.h", L"zqSplitDialog.h", L"zqSplitDialog.cpp", L"InputBox.h",
          L"InputBox.cpp", L"res\\ProjectConfigDll.rc2", L"res\\icon1.ico", L"res\\chkChecked.ico",
          L"res\\chkUnchecked.ico", L"res\\combobox_normal.bmp", L"res\\combobox_over.bmp"}) {
        r.push_back(Error(L"Unable to copy file " + startup + L"\\templates\\ProjectConfigAtl\\" + file + L" to " + f +
                          L"\\project\\" + file + L" (errCode=0x00000002)"));
    }
    // The persistence files, then the listener header that the skeleton
    // would have brought, each copy failing with its own line.
    const std::wstring storage = startup + L"\\templates\\projectStorageAtl\\XmlSerializable_atl.";
    const std::wstring gp = f.substr(0, f.rfind(L'\\'));
    for (const auto& [source, target] : {std::pair{storage + L"h", f + L"\\include\\XmlSerializable.h"},
                                         std::pair{storage + L"h", gp + L"\\include\\XmlSerializable.h"},
                                         std::pair{storage + L"cpp", f + L"\\src\\XmlSerializable.cpp"},
                                         std::pair{f + L"\\project\\IMainTreeCtrlListener.h",
                                                   gp + L"\\include\\IMainTreeCtrlListener.h"}})
        r.push_back(Error(L"Unable to copy file " + source + L" to " + target + L" (errCode=0x00000002)"));
    return r;
}

// ---------------------------------------------------------------------------
// Disabled target and settings check

TEST_F(AtlGenerationManagerTest, DisabledTargetReportsOneLineAndKeepsTheRegistries)
{
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled" : "do not generate");
        sample_.atl->SetEnabled(!disable);
        sample_.atl->GetProjectPostGen()->SetGeneratorActionId(disable ? 1 : 0);
        CAtlBaseGenerator::GeneratedSourceFiles[L"Kept.cpp"] = L"x";
        listener_.reports.clear();
        EXPECT_TRUE(Run());
        EXPECT_EQ(listener_.reports, std::vector{Done(L"ATL dll generation disabled")});
        EXPECT_FALSE(fs::exists(Gen()));
        EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles.count(L"Kept.cpp"), 1u);
        EXPECT_EQ(guids_.calls, 0);
    }
}

struct SettingsCase {
    const char* name;
    // Changes the sample and returns the lines expected after "Checking settings ...".
    std::function<std::vector<Report>(Sample&)> change;
};

// The run stops after the lines the case expects, writes nothing and makes
// no GUID.
void ExpectRefused(const SettingsCase& c, const zqString& startup)
{
    SCOPED_TRACE(c.name);
    TempFolder temp;
    Sample sample(temp);
    std::vector<Report> expected{Begin(L"Checking settings ...")};
    for (const Report& r : c.change(sample))
        expected.push_back(r);
    RecordingListener listener;
    FakeGuidSource guids;
    CAtlGenerationManager manager;
    manager.SetListener(&listener);
    manager.SetGuidSource(&guids);
    EXPECT_FALSE(manager.Generate(startup, &sample.project));
    EXPECT_EQ(listener.reports, expected);
    EXPECT_TRUE(FileTree(temp.Path()).empty());
    EXPECT_EQ(guids.calls, 0);
}

TEST_F(AtlGenerationManagerTest, RefusedSettingsReportTheirLinesAndWriteNothing)
{
    const SettingsCase cases[] = {
        {"empty prefix",
         [](Sample& s) {
             s.atl->SetClassPrefix(L"");
             return std::vector{Error(L"Class prefix is empty.")};
         }},
        {"empty path",
         [](Sample& s) {
             s.atl->SetGenerationPath(L"");
             return std::vector{Error(L"Invalid generation path")};
         }},
        {"prefix leading out of the folder",
         [](Sample& s) {
             s.atl->SetClassPrefix(L"..\\x");
             return std::vector{Error(L"Class prefix \"..\\x\" is not a C identifier.")};
         }},
        {"quote in the generation path",
         [](Sample& s) {
             s.atl->SetGenerationPath(s.atl->GetGenerationPath() + L"\" & del x");
             return std::vector{Error(L"Generation path holds a double quote or a line break.")};
         }},
        {"line break in the post-build path",
         [](Sample& s) {
             s.atl->SetPostBuildPath(L"C:\\out\ndel x");
             return std::vector{Error(L"Post-build path holds a double quote or a line break.")};
         }},
        {"batch metacharacters in the post-build path",
         [](Sample& s) {
             s.atl->SetPostBuildPath(L"C:\\out & del x");
             return std::vector{Error(L"Post-build path holds one of the characters % & | < > ^.")};
         }},
        {"batch metacharacters in the DLL file name prefix",
         [](Sample& s) {
             s.atl->SetDllFileNamePrefix(L"My%PATH%");
             return std::vector{Error(
                 L"DLL file name prefix \"My%PATH%\" holds a character that a DLL name or a batch line cannot carry.")};
         }},
        {"folder in the DLL file name prefix",
         [](Sample& s) {
             s.atl->SetDllFileNamePrefix(L"..\\My");
             return std::vector{Error(
                 L"DLL file name prefix \"..\\My\" holds a character that a DLL name or a batch line cannot carry.")};
         }},
        {"DLL file name prefix and generation path outside Windows-1252",
         [](Sample& s) {
             s.atl->SetDllFileNamePrefix(L"My\u4e2d");
             s.atl->SetGenerationPath(L"C:\\Out\\g\u00e9n \u4e2d");
             return std::vector{
                 Error(L"Generation path holds a character that Windows-1252 cannot represent."),
                 Error(L"DLL file name prefix \"My\u4e2d\" holds a character that a DLL name or a batch line cannot "
                       L"carry.")};
         }},
        {"inherited definition that names no class",
         [](Sample& s) {
             s.backup->SetInheritClassId(L"nowhere");
             return std::vector{Error(L"Class Backup inherits its definition from \"nowhere\", which names no class.")};
         }},
        {"map key naming no member",
         [](Sample& s) {
             s.client->GetCardinality()->SetMapSortKey(L"Nope");
             return std::vector{Error(L"Map class Client: sort key \"Nope\" names no direct member that is not a class.")};
         }},
        {"map key naming a class",
         [](Sample& s) {
             Class(s.client, L"Sub", enCardinality_SingleInstance, enRenderingMode_None);
             s.client->GetCardinality()->SetMapSortKey(L"Sub");
             return std::vector{Error(L"Map class Client: sort key \"Sub\" names no direct member that is not a class.")};
         }},
        {"map key of a type that cannot key a map",
         [](Sample& s) {
             Member(s.client, enDataType_Boolean, L"Active");
             s.client->GetCardinality()->SetMapSortKey(L"Active");
             return std::vector{Error(L"Map class Client: key member Active is Boolean, which cannot key a map.")};
         }},
        {"member named like the items of an array without container node but for case",
         [](Sample& s) {
             Class(s.root, L"title", enCardinality_Array, enRenderingMode_FlatList)
                 ->GetCardinality()
                 ->SetUseContainerNode(false);
             Member(s.root, enDataType_String, L"Title");
             return std::vector{Error(L"Class Root: the items of nested class title and member Title write the "
                                      L"elements \"title\" and \"Title\", whose names differ at most in letter case: "
                                      L"reading, which ignores the case, would take one for the other.")};
         }},
        {"member named like a container element but for case",
         [](Sample& s) {
             Member(s.root, enDataType_String, L"Serverarray");
             return std::vector{Error(L"Class Root: the container of nested class Server and member Serverarray "
                                      L"write the elements \"ServerArray\" and \"Serverarray\", whose names differ at "
                                      L"most in letter case: reading, which ignores the case, would take one for the "
                                      L"other.")};
         }},
        {"tree icon id beyond the resource id range",
         [](Sample& s) {
             s.atl->SetGenerateGui(true);
             s.atl->SetResourcesOffset(0);
             s.project.GetMainDialog()->SetIconFileName(L"main.ico");
             return std::vector{Error(L"Resources offset 0 puts the 1 icon id(s) outside 1 to 65535.")};
         }},
        {"grid class that is not an array",
         [](Sample& s) {
             s.atl->SetGenerateGui(true);
             s.option->SetRenderingMode(enRenderingMode_Grid);
             return std::vector{Error(L"Class Option is shown as a grid but is not an array.")};
         }},
        {"stored GUIDs that are none",
         [](Sample& s) {
             s.atl->SetTypeLibraryGuid(L"SampleLib");
             s.client->GetCardinality()->SetMapClassGuid(L"{01234567-89AB-CDEF-FEDC-BA9876543210");
             // Never written anywhere: the class takes Server's definition.
             s.backup->SetAtlClassGuid(L"junk");
             return std::vector{
                 Error(L"TypeLibraryGuid of the ATL settings is not a GUID: \"SampleLib\"."),
                 Error(L"MapClassGuid of class Client is not a GUID: \"{01234567-89AB-CDEF-FEDC-BA9876543210\".")};
         }},
    };
    for (const SettingsCase& c : cases)
        ExpectRefused(c, startup_);
}

// Two parts of the run that would write one file or declare one name in the
// type library, and names that the IDL reserves.
TEST_F(AtlGenerationManagerTest, GeneratedNameClashesAndIdlKeywordsAreRefused)
{
    auto id = [](CXmlBaseElement* e) { return e->GetId().str(); };
    auto files = [](const std::wstring& first, const std::wstring& second, const wchar_t* name) {
        return Error(first + L" and " + second + L" both give the generated name " + name +
                     L": the files of one would overwrite the other's.");
    };
    auto library = [](const std::wstring& first, const std::wstring& second, const wchar_t* name) {
        return Error(first + L" and " + second + L" both give the generated name " + name +
                     L": the type library would declare it twice.");
    };
    auto keyword = [](const std::wstring& origin, const wchar_t* name) {
        return Error(origin + L" gives the generated name " + name + L", which is a keyword of the IDL.");
    };
    auto added = [](Sample& s, const wchar_t* name, bool gui) {
        s.atl->SetGenerateGui(gui);
        return Class(s.root, name, enCardinality_SingleInstance, enRenderingMode_None);
    };
    const SettingsCase cases[] = {
        {"classes named like the resource class, the node record and the main dialog",
         [&](Sample& s) {
             CXmlClassInfo* resource = added(s, L"Resource", true);
             CXmlClassInfo* record = added(s, L"TreeNodeInfo", true);
             CXmlClassInfo* dialog = added(s, L"CfgManagerDlg", true);
             return std::vector{
                 files(L"Class Resource (element " + id(resource) + L")", L"the resource class", L"DemoResource"),
                 files(L"Class CfgManagerDlg (element " + id(dialog) + L")", L"the main dialog",
                       L"DemoCfgManagerDlg"),
                 files(L"Class TreeNodeInfo (element " + id(record) + L")", L"the tree's node record",
                       L"DemoTreeNodeInfo")};
         }},
        {"a class named like the main dialog's COM wrapper",
         [&](Sample& s) {
             CXmlClassInfo* c = added(s, L"MainDialog", true);
             return std::vector{files(L"Class MainDialog (element " + id(c) + L")", L"the main dialog's COM wrapper",
                                      L"DemoMainDialog"),
                                library(L"The interface of class MainDialog (element " + id(c) + L")",
                                        L"the main dialog's interface", L"IDemoMainDialog")};
         }},
        {"a class named like another's interface",
         [&](Sample& s) {
             CXmlClassInfo* c = added(s, L"IDemoOption", false);
             return std::vector{library(L"The interface of class Option (element " + id(s.option) + L")",
                                        L"the coclass of class IDemoOption (element " + id(c) + L")",
                                        L"IDemoOption")};
         }},
        {"a class named like the type library",
         [&](Sample& s) {
             CXmlClassInfo* c = added(s, L"DemoLib", false);
             return std::vector{library(L"The coclass of class DemoLib (element " + id(c) + L")", L"the type library",
                                        L"DEMOLib")};
         }},
        {"members and classes named like keywords of the IDL",
         [&](Sample& s) {
             std::vector<Report> lines;
             CXmlClassInfo* c = added(s, L"interface", false);
             lines.push_back(keyword(L"The coclass of class interface (element " + id(c) + L")", L"interface"));
             for (const wchar_t* name : {L"default", L"module", L"library", L"import", L"switch", L"int", L"float",
                                         L"short"}) {
                 CXmlBaseElement* m = Member(s.server, enDataType_Long, name);
                 lines.push_back(keyword(L"Member " + std::wstring(name) + L" (element " + id(m) + L") of class Server",
                                         name));
             }
             // Keywords as the IDL compiler reads them: in this letter case only.
             Member(s.option, enDataType_Long, L"Default");
             Member(s.option, enDataType_Long, L"INT");
             return lines;
         }},
        {"an enumeration type named like a keyword",
         [&](Sample& s) {
             auto* m = static_cast<CXmlMemberInfo*>(Member(s.server, enDataType_Long, L"um"));
             m->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
             m->GetMemberValidation()->GetStaticEnum()->SetItem(L"A", 1, L"1", L"");
             return std::vector{keyword(L"Member um (element " + id(m) + L") of class Server", L"enum")};
         }},
    };
    for (const SettingsCase& c : cases)
        ExpectRefused(c, startup_);
    // A class named like the dialog of another.
    const struct {
        const wchar_t* className;
        const wchar_t* dialog;
        CXmlClassInfo* Sample::*owner;
    } dialogs[] = {
        {L"OptionDlg", L"The dialog", &Sample::option},
        {L"serverarraydlg", L"The array dialog", &Sample::server},
        {L"ClientMapDlg", L"The map dialog", &Sample::client},
    };
    for (const auto& row : dialogs) {
        const std::string label = CString(row.className).ToUtf8();
        ExpectRefused({label.c_str(),
                       [&](Sample& s) {
                           CXmlClassInfo* c = added(s, row.className, true);
                           CXmlClassInfo* owner = s.*row.owner;
                           return std::vector{files(std::wstring(row.dialog) + L" of class " + owner->GetName().str() +
                                                        L" (element " + id(owner) + L")",
                                                    L"class " + std::wstring(row.className) + L" (element " + id(c) + L")",
                                                    (L"Demo" + std::wstring(row.className)).c_str())};
                       }},
                      startup_);
    }
}

// ---------------------------------------------------------------------------
// Full runs

TEST_F(AtlGenerationManagerTest, FullRunReportsEveryStepAndBuildsTheFolderTree)
{
    sample_.atl->SetGenerateGui(true);
    sample_.atl->SetGenerateTestProject(true);
    EXPECT_TRUE(Run());
    std::vector<Report> expected = RunReports(startup_.str(), F());
    expected.insert(expected.end(), {Begin(L"Generating test project ..."), Done(L"Test project generated")});
    EXPECT_EQ(listener_.reports, WithVerdict(expected));

    for (const char* folder : {"include", "lib", "Demo/src", "Demo/include", "Demo/lib", "Demo/project/res",
                               "Demo/components/zqOptionList", "Demo/components/zqTable", "Demo/components/common",
                               "Demo/testProject"})
        EXPECT_TRUE(fs::is_directory(Gen() / folder)) << folder;
    // What this run writes itself; the other generators' files come with them.
    EXPECT_EQ(FileTree(Gen()),
              (std::set<std::string>{"Demo/include/DemoCfgManagerDlg.h",
                                     "Demo/include/DemoClient.h",
                                     "Demo/include/DemoClientDlg.h",
                                     "Demo/include/DemoClientMap.h",
                                     "Demo/include/DemoClientMapDlg.h",
                                     "Demo/include/DemoMainDialog.h",
                                     "Demo/include/DemoOption.h",
                                     "Demo/include/DemoOptionDlg.h",
                                     "Demo/include/DemoResource.h",
                                     "Demo/include/DemoRoot.h",
                                     "Demo/include/DemoServer.h",
                                     "Demo/include/DemoServerArray.h",
                                     "Demo/include/DemoServerArrayDlg.h",
                                     "Demo/include/DemoTreeNodeInfo.h",
                                     "Demo/project/AllComponents.cpp",
                                     "Demo/project/Client.rgs",
                                     "Demo/project/ClientMap.rgs",
                                     "Demo/project/Demo_D.def",
                                     "Demo/project/Demo_DU.def",
                                     "Demo/project/Demo_R.def",
                                     "Demo/project/Demo_RU.def",
                                     "Demo/project/MainDialog.rgs",
                                     "Demo/project/Option.rgs",
                                     "Demo/project/ProjectConfigAtl.cpp",
                                     "Demo/project/Root.rgs",
                                     "Demo/project/Server.rgs",
                                     "Demo/project/ServerArray.rgs",
                                     "Demo/project/ProjectConfigAtl.idl",
                                     "Demo/project/TreeIcons.h",
                                     "Demo/project/TreeIcons.rc",
                                     "Demo/project/all.cpp",
                                     "Demo/project/postbuild_debug.bat",
                                     "Demo/project/postbuild_debug_unicode.bat",
                                     "Demo/project/postbuild_release_min_dep.bat",
                                     "Demo/project/postbuild_release_min_size.bat",
                                     "Demo/project/postbuild_release_unicode_min_dep.bat",
                                     "Demo/project/postbuild_release_unicode_min_size.bat",
                                     "Demo/project/registry.rc",
                                     "Demo/project/resource.h",
                                     "Demo/src/DemoCfgManagerDlg.cpp",
                                     "Demo/src/DemoClient.cpp",
                                     "Demo/src/DemoClientDlg.cpp",
                                     "Demo/src/DemoClientMap.cpp",
                                     "Demo/src/DemoClientMapDlg.cpp",
                                     "Demo/src/DemoMainDialog.cpp",
                                     "Demo/src/DemoOption.cpp",
                                     "Demo/src/DemoOptionDlg.cpp",
                                     "Demo/src/DemoRoot.cpp",
                                     "Demo/src/DemoServer.cpp",
                                     "Demo/src/DemoServerArray.cpp",
                                     "Demo/src/DemoServerArrayDlg.cpp",
                                     "Demo/src/DemoTreeNodeInfo.cpp",
                                     "Demo/testProject/frmMain.frm",
                                     "Demo/testProject/testProject.vbp",
                                     "include/DemoCfgManagerDlg.h",
                                     "include/DemoClient.h",
                                     "include/DemoClientDlg.h",
                                     "include/DemoClientMap.h",
                                     "include/DemoClientMapDlg.h",
                                     "include/DemoMainDialog.h",
                                     "include/DemoOption.h",
                                     "include/DemoOptionDlg.h",
                                     "include/DemoResource.h",
                                     "include/DemoRoot.h",
                                     "include/DemoServer.h",
                                     "include/DemoServerArray.h",
                                     "include/DemoServerArrayDlg.h",
                                     "include/DemoTreeNodeInfo.h"}));
}

// The test project creates the main dialog's COM class, which a run without
// the user interface does not write: no test project, one warning line.
TEST_F(AtlGenerationManagerTest, RunWithoutGuiLeavesTheAskedForTestProjectOutWithAWarning)
{
    sample_.atl->SetGenerateTestProject(true);
    EXPECT_TRUE(Run());
    std::vector<Report> expected = RunReports(startup_.str(), F());
    const std::wstring warning =
        L"Test project not written: it opens the main dialog, which only a run with Generate GUI writes.";
    expected.insert(expected.end(), {Begin(warning), Skipped(warning)});
    EXPECT_EQ(listener_.reports, WithVerdict(expected));
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "testProject"));
}

TEST_F(AtlGenerationManagerTest, RunWithoutGuiOrTestProjectHasNoTestProjectStepOrFolder)
{
    EXPECT_TRUE(Run());
    EXPECT_EQ(listener_.reports, WithVerdict(RunReports(startup_.str(), F())));
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "testProject"));
    EXPECT_TRUE(fs::exists(Gen() / "Demo" / "project" / "resource.h"));
    // The skeleton's resource script binds the classes' registry scripts in
    // every build; there is no main dialog wrapper to register.
    const std::string registry = ReadBytes(Gen() / "Demo" / "project" / "registry.rc");
    EXPECT_NE(registry.find("IDR_CLIENTMAP    REGISTRY DISCARDABLE    \"ClientMap.rgs\"\r\n"), std::string::npos);
    EXPECT_EQ(registry.find("MAINDIALOG"), std::string::npos);
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "project" / "TreeIcons.rc"));
}

TEST_F(AtlGenerationManagerTest, WalksSkipInheritingClassesAndRunTheGuiGeneratorsOnlyWithGui)
{
    using Call = RecordingManager::Call;
    const std::vector<Call> classes = {
        {Kind::Class, L"Root", {}},
        {Kind::Class, L"Server", {L"Root"}},
        {Kind::Class, L"Option", {L"Root", L"Server"}},
        {Kind::Class, L"Client", {L"Root"}},
        {Kind::ClassArray, L"Server", {L"Root"}},
        {Kind::ClassMap, L"Client", {L"Root"}},
    };
    for (bool gui : {false, true}) {
        SCOPED_TRACE(gui ? "with GUI" : "without GUI");
        sample_.atl->SetGenerateGui(gui);
        RecordingManager manager;
        EXPECT_TRUE(Run(manager));
        std::vector<Call> expected = classes;
        if (gui) {
            expected.insert(expected.end(), {
                                                {Kind::ArrayDialog, L"Server", {L"Root"}},
                                                {Kind::CategoryListDialog, L"Option", {L"Root", L"Server"}},
                                                {Kind::CategoryListDialog, L"Client", {L"Root"}},
                                                {Kind::MapDialog, L"Client", {L"Root"}},
                                                {Kind::MainDialog, L"Root", {}},
                                                {Kind::MainDialogWrapper, L"Root", {}},
                                                {Kind::ResourceIds, L"Root", {}},
                                                {Kind::TreeNodeInfo, L"", {}},
                                            });
        }
        EXPECT_EQ(manager.calls, expected);
    }
}

TEST_F(AtlGenerationManagerTest, AllCppIncludesTheGeneratedSourcesInNameOrder)
{
    RecordingManager manager;
    ASSERT_TRUE(Run(manager));
    EXPECT_EQ(ReadText(Gen() / "Demo" / "project" / "all.cpp"),
              Crlf(L"// all.cpp\n//\n\n#include \"stdafx.h\"\n\n"
                   L"#pragma message(\"DemoClient.cpp\")\n#include \"..\\src\\DemoClient.cpp\"\n"
                   L"#pragma message(\"DemoClientMap.cpp\")\n#include \"..\\src\\DemoClientMap.cpp\"\n"
                   L"#pragma message(\"DemoOption.cpp\")\n#include \"..\\src\\DemoOption.cpp\"\n"
                   L"#pragma message(\"DemoRoot.cpp\")\n#include \"..\\src\\DemoRoot.cpp\"\n"
                   L"#pragma message(\"DemoServer.cpp\")\n#include \"..\\src\\DemoServer.cpp\"\n"
                   L"#pragma message(\"DemoServerArray.cpp\")\n#include \"..\\src\\DemoServerArray.cpp\"\n"
                   L"#pragma message(\"XMLSerializable.cpp\")\n#include \"..\\src\\XMLSerializable.cpp\"\n"));
    // The generated headers are published in GP\include.
    EXPECT_EQ(FilesIn(Gen() / "include").size(), 6u);
}

TEST_F(AtlGenerationManagerTest, SecondRunLeavesStampedFilesUntouched)
{
    RecordingManager first;
    ASSERT_TRUE(Run(first));
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::map<std::string, std::string> bytes;
    for (const std::string& file : FileTree(Gen())) {
        bytes[file] = ReadBytes(Gen() / file);
        fs::last_write_time(Gen() / file, old);
    }
    RecordingManager second;
    ASSERT_TRUE(Run(second));
    for (const std::string& file : FileTree(Gen()))
        EXPECT_EQ(ReadBytes(Gen() / file), bytes[file]) << file;
    ASSERT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles.size(), 6u);
    for (const auto* registry : {&CAtlBaseGenerator::GeneratedHeaderFiles, &CAtlBaseGenerator::GeneratedSourceFiles}) {
        for (const auto& [name, path] : *registry) {
            const std::string folder = name.Right(2) == L".h" ? "include" : "src";
            EXPECT_EQ(fs::last_write_time(Gen() / "Demo" / folder / name.ToUtf8()), old) << name.ToUtf8();
        }
    }
}

TEST_F(AtlGenerationManagerTest, FileThatCannotBeWrittenFailsTheRun)
{
    // A folder took the place of the resource header.
    fs::create_directories(Gen() / "Demo" / "project" / "resource.h");
    EXPECT_FALSE(Run());
    EXPECT_THAT(listener_.reports, ::testing::Contains(Error(L"Unable to write file " + F() + L"\\project\\resource.h")));
    const std::wstring& verdict = listener_.reports.back().text;
    EXPECT_EQ(verdict.rfind(L"Generation failed: 0 folder(s) could not be created, 1 file(s) could not be written, ", 0),
              0u)
        << CString(verdict).ToUtf8();
}

TEST_F(AtlGenerationManagerTest, FailedWriteIsReportedWithinItsStep)
{
    // A folder took the place of a header the class walk writes.
    fs::create_directories(Gen() / "Demo" / "include" / "DemoRoot.h");
    RecordingManager manager;
    EXPECT_FALSE(Run(manager));
    const std::vector<Report>& r = listener_.reports;
    const auto begin = std::find(r.begin(), r.end(), Begin(L"Generating classes ..."));
    const auto failed = std::find(r.begin(), r.end(), Error(L"Unable to write file " + F() + L"\\include\\DemoRoot.h"));
    const auto done = std::find(r.begin(), r.end(), Done(L"Class generation complete"));
    ASSERT_NE(failed, r.end());
    EXPECT_LT(begin, failed);
    EXPECT_LT(failed, done);
    EXPECT_EQ(std::count(r.begin(), r.end(), *failed), 1);
}

// Members of DataType Date, 0 or out of range have no type in the generated
// code: each gets a line of its own after the settings check.
TEST_F(AtlGenerationManagerTest, MembersWithoutStorageTypeGetAWarningAfterTheSettingsCheck)
{
    Member(sample_.root, enDataType_Date, L"Created");
    Member(sample_.server, 0, L"Untyped");
    EXPECT_TRUE(Run());
    std::vector<Report> expected = RunReports(startup_.str(), F());
    std::vector<Report> warnings;
    for (const wchar_t* line :
         {L"Member Untyped of class Server has no storage type (DataType 0) and is left out of the generated code.",
          L"Member Created of class Root has no storage type (DataType 4) and is left out of the generated code."}) {
        warnings.push_back(Begin(line));
        warnings.push_back(Skipped(line));
    }
    expected.insert(expected.begin() + 2, warnings.begin(), warnings.end());
    EXPECT_EQ(listener_.reports, WithVerdict(expected));
}

TEST_F(AtlGenerationManagerTest, IconsAreWrittenFromTheLibraryOnly)
{
    const fs::path icon = SourceRoot() / "templates" / "ProjectConfigDll" / "res" / "icon1.ico";
    ASSERT_NE(sample_.project.GetProjectIcons()->AddIcon(CString::FromUtf8(icon.string())), nullptr);
    // A file the main dialog names by a path of its own is not read.
    fs::create_directories(temp_.Path() / "elsewhere");
    fs::copy_file(icon, temp_.Path() / "elsewhere" / "other.ico");
    sample_.project.GetMainDialog()->SetIconFileName(temp_.Text("elsewhere/other.ico"));
    EXPECT_TRUE(Run());
    EXPECT_EQ(ReadBytes(Gen() / "Demo" / "project" / "res" / "icon1.ico"), ReadBytes(icon));
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "project" / "res" / "other.ico"));
}

// ---------------------------------------------------------------------------
// COM GUIDs

TEST_F(AtlGenerationManagerTest, MissingGuidsAreMadeOnceAndKeptAcrossRuns)
{
    ASSERT_TRUE(Run());
    auto guid = [](int n) { return FakeGuidSource::Text(n); };
    CXmlProjectSettings_Atl* atl = sample_.atl;
    EXPECT_EQ(atl->GetTypeLibraryGuid(), guid(1));
    EXPECT_EQ(sample_.root->GetAtlInterfaceGuid(), guid(2));
    EXPECT_EQ(sample_.root->GetAtlClassGuid(), guid(3));
    // Members in key order: Backup and what is nested in it get none.
    EXPECT_EQ(sample_.server->GetAtlInterfaceGuid(), guid(4));
    EXPECT_EQ(sample_.server->GetAtlClassGuid(), guid(5));
    EXPECT_EQ(sample_.server->GetCardinality()->GetArrayInterfaceGuid(), guid(6));
    EXPECT_EQ(sample_.server->GetCardinality()->GetArrayClassGuid(), guid(7));
    EXPECT_EQ(sample_.option->GetAtlInterfaceGuid(), guid(8));
    EXPECT_EQ(sample_.option->GetAtlClassGuid(), guid(9));
    EXPECT_EQ(sample_.client->GetAtlInterfaceGuid(), guid(10));
    EXPECT_EQ(sample_.client->GetAtlClassGuid(), guid(11));
    EXPECT_EQ(sample_.client->GetCardinality()->GetMapInterfaceGuid(), guid(12));
    EXPECT_EQ(sample_.client->GetCardinality()->GetMapClassGuid(), guid(13));
    EXPECT_EQ(atl->GetMainDialogInterfaceGuid(), guid(14));
    EXPECT_EQ(atl->GetMainDialogClassGuid(), guid(15));
    EXPECT_TRUE(sample_.backup->GetAtlClassGuid().IsEmpty());
    EXPECT_TRUE(sample_.server->GetCardinality()->GetMapClassGuid().IsEmpty());
    EXPECT_EQ(guids_.calls, 15);

    ASSERT_TRUE(Run());
    EXPECT_EQ(guids_.calls, 15);
    EXPECT_EQ(atl->GetTypeLibraryGuid(), guid(1));
    EXPECT_EQ(atl->GetMainDialogClassGuid(), guid(15));
}

TEST_F(AtlGenerationManagerTest, StoredGuidsAreUsedAsTheyStandWithoutBraces)
{
    const zqString lower = L"0123abcd-89ab-cdef-fedc-ba9876543210";
    const zqString braced = L"{01234567-89AB-CDEF-FEDC-BA9876543210}";
    sample_.atl->SetTypeLibraryGuid(braced);
    sample_.root->SetAtlInterfaceGuid(lower);
    CAtlGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    EXPECT_EQ(sample_.atl->GetTypeLibraryGuid(), braced);
    EXPECT_EQ(manager.EnsureTypeLibraryGuid(), L"01234567-89AB-CDEF-FEDC-BA9876543210");
    EXPECT_EQ(manager.EnsureInterfaceGuid(sample_.root), lower);
    EXPECT_EQ(manager.EnsureClassGuid(sample_.root), sample_.root->GetAtlClassGuid());
    EXPECT_EQ(guids_.calls, 13);
}

TEST_F(AtlGenerationManagerTest, GuidThatCannotBeMadeEndsTheRunAndIsNotStored)
{
    guids_.failFrom = 12;
    EXPECT_FALSE(Run());
    std::vector<Report> expected = {Begin(L"Checking settings ..."),        Done(L"Settings checked."),
                                    Error(L"Templates folder not found: " + startup_.str() + L"\\templates"),
                                    Begin(L"Creating folder structure ..."), Done(L"Folder structure created."),
                                    Begin(L"Generating IDL & rgs files ...")};
    for (const wchar_t* field : {L"MapInterfaceGuid of class Client", L"MapClassGuid of class Client",
                                 L"MainDialogInterfaceGuid of the ATL settings", L"MainDialogClassGuid of the ATL settings"})
        expected.push_back(Error(L"Unable to make a GUID for " + std::wstring(field) + L"."));
    EXPECT_EQ(listener_.reports, expected);
    EXPECT_TRUE(sample_.client->GetCardinality()->GetMapClassGuid().IsEmpty());
    EXPECT_TRUE(sample_.atl->GetMainDialogClassGuid().IsEmpty());
    EXPECT_EQ(sample_.client->GetAtlClassGuid(), FakeGuidSource::Text(11));
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "project" / "resource.h"));

    // A source that works again fills only the gaps.
    guids_.failFrom = 1 << 30;
    listener_.reports.clear();
    EXPECT_TRUE(Run());
    EXPECT_EQ(sample_.client->GetCardinality()->GetMapInterfaceGuid(), FakeGuidSource::Text(16));
    EXPECT_EQ(sample_.client->GetAtlClassGuid(), FakeGuidSource::Text(11));
}

// ---------------------------------------------------------------------------
// Resource header

// The expected lines; those of registry ids end in a line feed alone.
std::wstring ResourceHeader(bool gui, const std::vector<std::wstring>& registryLines)
{
    std::wstring text = L"//{{NO_DEPENDENCIES}}\r\n// Microsoft Developer Studio generated include file.\r\n"
                        L"// Used by ATLPrj1.rc\r\n//\r\n#define ___LIB___NAME___ LIBID_DEMOLib\r\n";
    if (gui)
        text += L"#include \"TreeIcons.h\"\r\n";
    text += L"\r\n#define IDS_PROJNAME                    100\r\n#define IDR_MAINDIALOG\t                 101\r\n";
    for (const std::wstring& line : registryLines)
        text += line + L"\n";
    text += Crlf(LR"(
#define IDD_SPLITTERDLG                 1000
#define IDC_TXT_VALUE                   1000
#define IDD_CFG_TEMPLATE                1001
#define IDC_LBL_CAPTION                 1001
#define IDR_MNU_EDIT_ARRAY              1002
#define IDR_MNU_EDIT_ARRAY_ITEM         1003
#define IDR_MNU_EDIT_MAP                1004
#define IDR_MNU_EDIT_MAP_ITEM           1005
#define IDI_EMPTY                       1006
#define IDI_CHK_CHECKED                 1007
#define IDB_COMBO_BOX_OVER              1007
#define IDI_CHK_UNCHECKED               1008
#define IDB_COMBO_BOX_NORMAL            1008
#define IDD_INPUT_BOX                   1009
#define IDD_CONTAINER_TEMPLATE			 1010
#define IDC_CMD_INSERT                  1011
#define IDC_CMD_DELETE                  1012
#define IDC_CMD_APPEND                  1013
#define IDC_CMD_EDIT                    1014
#define IDC_ITEMLIST                    1015
#define ID_EDITARRAY_APPENDITEM         32771
#define ID_EDITARRAYITEM_INSERTITEM     32773
#define ID_EDITARRAYITEM_APPENDITEM     32774
#define ID_EDITARRAYITEM_REMOVEITEM     32775
#define ID_EDITMAP_CREATEITEM           32776
#define ID_EDITMAPITEM_REMOVEITEM       32777
#define ID_EDITMAPITEM_CREATEITEM       32778
#define IDC_TREE                        32779

// Next default values for new objects
// 
#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
#define _APS_NEXT_RESOURCE_VALUE        1016
#define _APS_NEXT_COMMAND_VALUE         3280
#define _APS_NEXT_CONTROL_VALUE         1002
#define _APS_NEXT_SYMED_VALUE           1000
#endif
#endif

)");
    return text;
}

TEST(AtlResourceHeader, RootAloneWithoutGui)
{
    TempFolder temp;
    CXmlProject project;
    EnableAtl(project, temp);
    CAtlGenerationManager manager;
    FakeGuidSource guids;
    manager.SetGuidSource(&guids);
    ASSERT_TRUE(manager.Generate(CString::FromUtf8(SourceRoot().string()), &project));
    EXPECT_EQ(ReadText(temp.Path() / "gen" / "Demo" / "project" / "resource.h"),
              ResourceHeader(false, {L"#define IDR_ROOT               102"}));
}

TEST(AtlResourceHeader, OneIdForEveryClassAndCollectionInKeyOrder)
{
    TempFolder temp;
    ResetElementCounter();
    CXmlProject project;
    EnableAtl(project, temp)->SetGenerateGui(true);
    CXmlClassInfo* root = project.GetRootClass();
    CXmlClassInfo* entry = Class(root, L"Entry", enCardinality_Map, enRenderingMode_None);
    Member(entry, enDataType_String, L"Key");
    entry->GetCardinality()->SetMapSortKey(L"Key");
    CXmlClassInfo* item = Class(root, L"Item", enCardinality_Array, enRenderingMode_None);
    Class(item, L"Eighteen_Chars_Xyz", enCardinality_SingleInstance, enRenderingMode_None);
    Class(item, L"Seventeen_Chars_X", enCardinality_SingleInstance, enRenderingMode_None);
    // Inheriting classes get ids too, though nothing refers to them.
    CXmlClassInfo* copy = Class(entry, L"Copy", enCardinality_Array, enRenderingMode_None);
    copy->SetDefinitionInheritance(true);
    copy->SetInheritClassId(item->GetId());

    CAtlGenerationManager manager;
    FakeGuidSource guids;
    manager.SetGuidSource(&guids);
    ASSERT_TRUE(manager.Generate(CString::FromUtf8(SourceRoot().string()), &project));
    EXPECT_EQ(ReadText(temp.Path() / "gen" / "Demo" / "project" / "resource.h"),
              ResourceHeader(true, {
                                       L"#define IDR_ROOT               102",
                                       L"#define IDR_ENTRY              103",
                                       L"#define IDR_ENTRYMAP           104",
                                       L"#define IDR_COPY               105",
                                       L"#define IDR_COPYARRAY          106",
                                       L"#define IDR_ITEM               107",
                                       L"#define IDR_ITEMARRAY          108",
                                       L"#define IDR_EIGHTEEN_CHARS_XYZ 109",
                                       L"#define IDR_SEVENTEEN_CHARS_X  110",
                                   }));
}

} // namespace

namespace {

TEST(AtlGenerationManagerSample, ExampleProjectPassesEveryCheckAndKeepsItsGuids)
{
    TempFolder temp;
    ResetElementCounter();
    CXmlProject project;
    ASSERT_TRUE(project.LoadFromXmlFile(CString::FromUtf8((SourceRoot() / "examples" / "Sample.xml").string())));
    CXmlProjectSettings_Atl* atl = project.GetProjectSettings()->GetProjectSettings_Atl();
    atl->SetGenerationPath(temp.Text("gen"));
    const zqString typeLibrary = atl->GetTypeLibraryGuid();

    RecordingListener listener;
    FakeGuidSource guids;
    CAtlGenerationManager manager;
    manager.SetListener(&listener);
    manager.SetGuidSource(&guids);
    EXPECT_TRUE(manager.Generate(CString::FromUtf8(SourceRoot().string()), &project));
    // The templates hold the whole project skeleton and the persistence
    // base: every copy works, and the copies are the templates byte for byte.
    for (const Report& report : listener.reports)
        EXPECT_NE(report.op, "error") << CString(report.text).ToUtf8();
    const fs::path templates = SourceRoot() / "templates";
    const fs::path gen = temp.Path() / "gen";
    std::vector<std::pair<fs::path, fs::path>> copies = {
        {templates / "projectStorageAtl" / "XmlSerializable_atl.h", gen / "SmpAtl" / "include" / "XmlSerializable.h"},
        {templates / "projectStorageAtl" / "XmlSerializable_atl.h", gen / "include" / "XmlSerializable.h"},
        {templates / "projectStorageAtl" / "XmlSerializable_atl.cpp", gen / "SmpAtl" / "src" / "XmlSerializable.cpp"},
        {templates / "ProjectConfigAtl" / "IMainTreeCtrlListener.h", gen / "include" / "IMainTreeCtrlListener.h"}};
    for (const auto& entry : fs::recursive_directory_iterator(templates / "ProjectConfigAtl")) {
        if (entry.is_regular_file())
            copies.push_back({entry.path(), gen / "SmpAtl" / "project" /
                                                fs::relative(entry.path(), templates / "ProjectConfigAtl")});
    }
    EXPECT_EQ(copies.size(), 4u + 21u);
    for (const auto& [source, target] : copies) {
        EXPECT_TRUE(fs::is_regular_file(target)) << target;
        EXPECT_EQ(ReadBytes(target), ReadBytes(source)) << target;
    }
    EXPECT_EQ(atl->GetTypeLibraryGuid(), typeLibrary);
    EXPECT_EQ(manager.EnsureTypeLibraryGuid(), BareGuidText(typeLibrary));
    EXPECT_TRUE(fs::exists(temp.Path() / "gen" / "SmpAtl" / "project" / "resource.h"));
}

} // namespace

// ---------------------------------------------------------------------------
// Build script, module definitions, post-build batches, test project

namespace {

// The item texts of the configuration blocks that clean and build.
std::vector<std::wstring> BuiltAtlConfigurations(const std::wstring& text)
{
    std::vector<std::wstring> built;
    const std::wstring head = L"set cfg = prj.configurations.item(\"ProjectConfigAtl - Win32 ";
    for (size_t at = text.find(head); at != std::wstring::npos; at = text.find(head, at + 1)) {
        const size_t end = text.find(L"\")", at);
        const size_t next = text.find(head, at + 1);
        if (text.substr(at, next - at).find(L"app.build cfg") != std::wstring::npos)
            built.push_back(text.substr(at + head.size(), end - at - head.size()));
    }
    return built;
}

} // namespace

TEST_F(AtlGenerationManagerTest, BuildScriptFollowsActionAndConfiguration)
{
    const struct {
        int action;
        int configuration;
        bool visible;
        std::vector<std::wstring> built;
        bool quits;
    } cases[] = {
        {1, 0, false, {}, true},
        {2, 0, true, {}, false},
        {3, 0, true,
         {L"Debug", L"Unicode Debug", L"Release MinDependency", L"Unicode Release MinDependency", L"Release MinSize",
          L"Unicode Release MinSize"},
         true},
        {3, 1, true, {L"Debug"}, true},
        {3, 2, true, {}, true},
        {3, 3, true, {L"Release MinDependency"}, true},
        {3, 4, true, {L"Release MinSize"}, true},
        {3, 5, true, {L"Unicode Debug"}, true},
        {3, 6, true, {}, true},
        {3, 7, true, {L"Unicode Release MinDependency"}, true},
        {3, 8, true, {L"Unicode Release MinSize"}, true},
    };
    CAtlGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << ", configuration " << c.configuration);
        sample_.atl->GetProjectPostGen()->SetGeneratorActionId(c.action);
        sample_.atl->GetProjectPostGen()->SetConfigurationId(c.configuration);
        RecordingLauncher launcher;
        manager.SetProcessLauncher(&launcher);
        listener_.reports.clear();
        manager.RunBuildScript();

        const std::wstring text = ReadText(Gen() / "Demo" / "project" / "runAtl.vbs");
        EXPECT_EQ(text, manager.MakeBuildScriptText().str());
        EXPECT_NE(text.find(std::wstring(L"\r\napp.visible = ") + (c.visible ? L"true" : L"false") + L"\r\n"),
                  std::wstring::npos);
        EXPECT_EQ(BuiltAtlConfigurations(text), c.built);
        EXPECT_EQ(text.ends_with(L"app.quit\r\nset app = nothing\r\n"), c.quits);
        EXPECT_EQ(launcher.launches, (std::vector<Launch>{{L"open", F() + L"\\project\\runAtl.vbs", L"", 0}}));
        EXPECT_EQ(listener_.reports, (std::vector{Begin(L"Running Visual C++"), Done(L"Visual C++ executing.")}));
    }
}

TEST_F(AtlGenerationManagerTest, BuildScriptTextLinksIntoThePostBuildPath)
{
    sample_.atl->SetPostBuildPath(L"C:\\out");
    sample_.atl->SetDllFileNamePrefix(L"MyDll");
    sample_.atl->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateAndCompile);
    sample_.atl->GetProjectPostGen()->SetConfigurationId(enConfiguration_ReleaseMinDependency);
    CAtlGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    std::wstring expected = L"dim app\ndim prj\ndim cfg\n\non error resume next\n"
                            L"set app = createobject(\"msdev.application\")\n"
                            L"app.documents.open(\"" + F() + L"\\project\\ProjectConfigAtl.dsw\")\n"
                            L"app.visible = true\nSet prj = app.ActiveProject\n\n";
    const std::pair<const wchar_t*, const wchar_t*> blocks[] = {
        {L"Debug", L"_D"},
        {L"Unicode Debug", L"_DU"},
        {L"Release MinDependency", L"_R"},
        {L"Unicode Release MinDependency", L"_RU"},
        {L"Release MinSize", L"_R"},
        {L"Unicode Release MinSize", L"_RU"},
    };
    for (const auto& [item, suffix] : blocks) {
        expected += L"set cfg = prj.configurations.item(\"ProjectConfigAtl - Win32 " + std::wstring(item) + L"\")\n";
        expected += L"cfg.AddToolSettings \"link.exe\", \"/out:\"\"C:\\out\\MyDll" + std::wstring(suffix) + L".dll\"\"\"\n";
        expected += L"cfg.AddToolSettings \"link.exe\", \"/def:\"\"Demo" + std::wstring(suffix) + L".def\"\"\"\n";
        if (std::wstring(item) == L"Release MinDependency")
            expected += L"\napp.clean cfg\napp.build cfg\n";
    }
    expected += L"app.quit\nset app = nothing\n";
    EXPECT_EQ(manager.MakeBuildScriptText().str(), Crlf(expected));
}

namespace {

// The whole script for one action and configuration, written out from the
// configuration table line by line.
std::wstring ExpectedAtlScript(const std::wstring& projectFolder, int action, int configuration)
{
    std::wstring text = L"dim app\ndim prj\ndim cfg\n\non error resume next\n"
                        L"set app = createobject(\"msdev.application\")\n"
                        L"app.documents.open(\"" + projectFolder + L"\\project\\ProjectConfigAtl.dsw\")\n";
    text += action == 2 || action == 3 ? L"app.visible = true\n" : L"app.visible = false\n";
    text += L"Set prj = app.ActiveProject\n\n";
    const struct {
        const wchar_t* item;
        int id;
        const wchar_t* suffix;
    } blocks[] = {
        {L"Debug", 1, L"_D"},
        {L"Unicode Debug", 5, L"_DU"},
        {L"Release MinDependency", 3, L"_R"},
        {L"Unicode Release MinDependency", 7, L"_RU"},
        {L"Release MinSize", 4, L"_R"},
        {L"Unicode Release MinSize", 8, L"_RU"},
    };
    for (const auto& b : blocks) {
        text += L"set cfg = prj.configurations.item(\"ProjectConfigAtl - Win32 " + std::wstring(b.item) + L"\")\n";
        text += L"cfg.AddToolSettings \"link.exe\", \"/out:\"\"..\\lib\\Demo" + std::wstring(b.suffix) + L".dll\"\"\"\n";
        text += L"cfg.AddToolSettings \"link.exe\", \"/def:\"\"Demo" + std::wstring(b.suffix) + L".def\"\"\"\n";
        if (action == 3 && (configuration == 0 || configuration == b.id))
            text += L"\napp.clean cfg\napp.build cfg\n";
    }
    if (action == 1 || action == 3)
        text += L"app.quit\nset app = nothing\n";
    return Crlf(text);
}

} // namespace

TEST_F(AtlGenerationManagerTest, BuildScriptIsWrittenWholeForEveryActionAndConfiguration)
{
    CAtlGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    RecordingLauncher launcher;
    manager.SetProcessLauncher(&launcher);
    for (int action = 1; action <= 3; ++action) {
        for (int configuration = 0; configuration <= 8; ++configuration) {
            SCOPED_TRACE(testing::Message() << "action " << action << ", configuration " << configuration);
            sample_.atl->GetProjectPostGen()->SetGeneratorActionId(action);
            sample_.atl->GetProjectPostGen()->SetConfigurationId(configuration);
            manager.RunBuildScript();
            EXPECT_EQ(ReadText(Gen() / "Demo" / "project" / "runAtl.vbs"), ExpectedAtlScript(F(), action, configuration));
        }
    }
    EXPECT_EQ(launcher.launches.size(), 27U);
}

TEST_F(AtlGenerationManagerTest, BuildScriptNotRunForDoNotGenerateAndNotStartableHere)
{
    CAtlGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    listener_.reports.clear();
    manager.RunBuildScript();
    const std::wstring note = L"Visual C++ 6 cannot run on this platform: runAtl.vbs was written but not started.";
    EXPECT_EQ(listener_.reports, (std::vector{Begin(L"Running Visual C++"), Skipped(note)}));
    EXPECT_TRUE(fs::exists(Gen() / "Demo" / "project" / "runAtl.vbs"));

    fs::remove(Gen() / "Demo" / "project" / "runAtl.vbs");
    sample_.atl->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_DoNotGenerate);
    RecordingLauncher launcher;
    manager.SetProcessLauncher(&launcher);
    listener_.reports.clear();
    manager.RunBuildScript();
    manager.StartTestProject();
    EXPECT_TRUE(listener_.reports.empty());
    EXPECT_TRUE(launcher.launches.empty());
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "project" / "runAtl.vbs"));
}

TEST_F(AtlGenerationManagerTest, ModuleDefinitionsNameTheDllPrefixButKeepTheClassPrefixFileNames)
{
    sample_.atl->SetDllFileNamePrefix(L"Acme.Cfg Dll");
    ASSERT_TRUE(Run());
    const std::pair<const char*, const wchar_t*> files[] = {{"_D", L"Debug Version"},
                                                            {"_DU", L"Unicode Debug Version"},
                                                            {"_R", L"Release Version"},
                                                            {"_RU", L"Unicode Release Version"}};
    for (const auto& [suffix, version] : files) {
        SCOPED_TRACE(suffix);
        const std::wstring s = CString::FromUtf8(suffix).str();
        EXPECT_EQ(ReadText(Gen() / "Demo" / "project" / ("Demo" + std::string(suffix) + ".def")),
                  Crlf(L"; Demo" + s + L".def : Declares the module parameters for the DLL (" + version + L").\n\n"
                       L"LIBRARY      \"Acme.Cfg Dll" + s + L"\"\n\nEXPORTS\n"
                       L"    DllCanUnloadNow     @1 PRIVATE\n    DllGetClassObject   @2 PRIVATE\n"
                       L"    DllRegisterServer   @3 PRIVATE\n    DllUnregisterServer @4 PRIVATE\n\n"));
    }
}

TEST_F(AtlGenerationManagerTest, PostBuildBatchesRegisterTheDllWhereItIsLinked)
{
    const struct {
        const char* file;
        const wchar_t* label;
        const wchar_t* suffix;
    } batches[] = {
        {"postbuild_debug.bat", L"DEBUG", L"_D"},
        {"postbuild_debug_unicode.bat", L"DEBUGU", L"_DU"},
        {"postbuild_release_min_dep.bat", L"RELEASEMINDEPENDENCY", L"_R"},
        {"postbuild_release_min_size.bat", L"RELEASEMINSIZE", L"_R"},
        {"postbuild_release_unicode_min_dep.bat", L"RELEASEUMINDEPENDENCY", L"_RU"},
        {"postbuild_release_unicode_min_size.bat", L"RELEASEUMINSIZE", L"_RU"},
    };
    for (const wchar_t* postBuildPath : {L"", L"C:\\out"}) {
        sample_.atl->SetPostBuildPath(postBuildPath);
        ASSERT_TRUE(Run());
        const std::wstring folder = *postBuildPath ? std::wstring(postBuildPath) + L"\\" : L"..\\lib\\";
        for (const auto& b : batches) {
            SCOPED_TRACE(b.file);
            EXPECT_EQ(ReadText(Gen() / "Demo" / "project" / b.file),
                      Crlf(L"echo *****************************************\n"
                           L"echo * " + std::wstring(b.label) + L" dll post build batch            *\n"
                           L"echo copying header file to include directory ...\n"
                           L"copy ProjectConfigAtl.h \"..\\..\\include\\Demo.h\"\n"
                           L"echo copying _i.,c file to include directory ...\n"
                           L"copy ProjectConfigAtl_i.c \"..\\..\\include\\Demo_i.c\"\n"
                           L"echo registering component ...\n"
                           L"regsvr32 /s \"" + folder + L"Demo" + b.suffix + L".dll\"\n"
                           L"echo *     BATCH COMPLETE                    *\n"
                           L"echo *****************************************\n"));
        }
    }
}

TEST_F(AtlGenerationManagerTest, AllComponentsListsTheTemplateSourcesWithTheAtlOverride)
{
    const fs::path gui = temp_.Path() / "startup" / "templates" / "GuiComponents";
    for (const char* file : {"zqTable/b.cpp", "zqTable/b.h", "common/Shared.CPP", "common/Both.cpp",
                             "common.atl/Both.cpp", "zqOptionList/a.cpp"}) {
        fs::create_directories((gui / file).parent_path());
        std::ofstream(gui / file) << "x";
    }
    Run();
    std::wstring expected = L"// components.cpp\n//\n\n#ifdef _DEBUG\n#undef THIS_FILE\n"
                            L"static char THIS_FILE[]=__FILE__;\n#define new DEBUG_NEW\n#endif\n\n"
                            L"#include \"stdafx.h\"\n\n// source files of all components\n//\n";
    for (const auto& [file, folder] : {std::pair{L"Both.cpp", L"common"}, std::pair{L"Shared.CPP", L"common"},
                                       std::pair{L"a.cpp", L"zqOptionList"}, std::pair{L"b.cpp", L"zqTable"}}) {
        expected += L"#pragma message(\"Compiling " + std::wstring(file) + L"\")\n#include \"..\\components\\" +
                    folder + L"\\" + file + L"\"\n\n";
    }
    expected += L"\n";
    EXPECT_EQ(ReadText(Gen() / "Demo" / "project" / "AllComponents.cpp"), Crlf(expected));
}

// A GUID stored with its braces is braced once in the reference, as the IDL
// names it.
TEST_F(AtlGenerationManagerTest, VisualBasicTestProjectBracesAStoredGuidOnce)
{
    sample_.atl->SetGenerateGui(true);
    sample_.atl->SetGenerateTestProject(true);
    sample_.atl->SetTypeLibraryGuid(L"{0A1B2C3D-1111-4222-8333-444455556666}");
    ASSERT_TRUE(Run());
    const std::wstring vbp = ReadText(Gen() / "Demo" / "testProject" / "testProject.vbp");
    EXPECT_NE(vbp.find(L"\r\nReference=*\\G{0A1B2C3D-1111-4222-8333-444455556666}#1.0#0#"), std::wstring::npos);
    EXPECT_EQ(vbp.find(L"{{"), std::wstring::npos);
}

TEST_F(AtlGenerationManagerTest, VisualBasicTestProject)
{
    sample_.atl->SetGenerateGui(true);
    sample_.atl->SetGenerateTestProject(true);
    sample_.atl->SetTypeLibraryName(L"Demo 1.0 Type Library");
    ASSERT_TRUE(Run());
    const std::wstring guid = sample_.atl->GetTypeLibraryGuid().str();
    ASSERT_EQ(guid.size(), 36U);
    EXPECT_EQ(ReadText(Gen() / "Demo" / "testProject" / "testProject.vbp"),
              Crlf(L"Type=Exe\n"
                   L"Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#C:\\WINDOWS\\System32\\stdole2.tlb#OLE "
                   L"Automation\n"
                   L"Reference=*\\G{" + guid + L"}#1.0#0#" + temp_.Text("gen").str() +
                   L"\\lib\\Demo_D.dll#Demo 1.0 Type Library\n"
                   L"Form=frmMain.frm\nStartup=\"frmMain\"\nCommand32=\"\"\nName=\"Test\"\nHelpContextID=\"0\"\n"
                   L"CompatibleMode=\"0\"\nMajorVer=1\nMinorVer=0\nRevisionVer=0\nAutoIncrementVer=0\n"
                   L"ServerSupportFiles=0\nVersionCompanyName=\" .\"\nCompilationType=0\nOptimizationType=0\n"
                   L"FavorPentiumPro(tm)=0\nCodeViewDebugInfo=0\nNoAliasing=0\nBoundsCheck=0\nOverflowCheck=0\n"
                   L"FlPointCheck=0\nFDIVCheck=0\nUnroundedFP=0\nStartMode=0\nUnattended=0\nRetained=0\n"
                   L"ThreadPerObject=0\nMaxNumberOfThreads=1\n\n[MS Transaction Server]\nAutoRefresh=1\n"));
    EXPECT_EQ(ReadText(Gen() / "Demo" / "testProject" / "frmMain.frm"),
              Crlf(L"VERSION 5.00\n"
                   L"Begin VB.Form frmMain\n"
                   L"    Caption         =   \"Pellacor Vb Tester\"\n"
                   L"    ClientHeight    =   5430\n"
                   L"    ClientLeft      =   60\n"
                   L"    ClientTop       =   450\n"
                   L"    ClientWidth     =   8325\n"
                   L"    LinkTopic       =   \"frmMain\"\n"
                   L"    ScaleHeight     =   5430\n"
                   L"    ScaleWidth      =   8325\n"
                   L"    StartUpPosition =   3  'Windows Default\n"
                   L"    Begin VB.CommandButton CmdTest\n"
                   L"        Caption         =   \"Test\"\n"
                   L"        Height          =   735\n"
                   L"        Left            =   840\n"
                   L"        TabIndex        =   0\n"
                   L"        Top             =   240\n"
                   L"        Width           =   3255\n"
                   L"    End\n"
                   L"End\n"
                   L"Attribute VB_Name = \"frmMain\"\n"
                   L"Attribute VB_GlobalNameSpace = False\n"
                   L"Attribute VB_Creatable = False\n"
                   L"Attribute VB_PredeclaredId = True\n"
                   L"Attribute VB_Exposed = False\n"
                   L"Option Explicit\n"
                   L"\n"
                   L"Private Sub CmdTest_Click()\n"
                   L"\n"
                   L"    Dim cfg As New DEMOLib.Root\n"
                   L"    Dim dlg As New DEMOLib.MainDialog\n"
                   L"    Dim ret As Boolean\n"
                   L"\n"
                   L"    ret = cfg.Load(App.Path & \"\\mySettings.xml\")\n"
                   L"\n"
                   L"    ret = dlg.Display(cfg)\n"
                   L"    if ret then\n"
                   L"        cfg.Save App.Path & \"\\mySettings.xml\"\n"
                   L"    end if\n"
                   L"\n"
                   L"End Sub\n"));
}
