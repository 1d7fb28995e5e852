/*
 * Drives whole runs of CAtlGenerationManager over the fixture's Sample project and checks three
 * things: the listener's report lines, the files left under the generation path, and the COM GUIDs
 * stored back into the model. Most tests go through the fixture's Run, which treats a run as
 * working when only its template copies failed. RunReports and WithVerdict build the report
 * sequence such a run should produce. RecordingManager logs each generator start, with its class
 * and parent chain, before handing it on to the base class. The resource-header and sample tests
 * use SourceRoot as the start-up directory instead, so its templates exist and Generate itself
 * must return true.
 */
#include "generation/atl/AtlGenerationManager.h"

#include "generation/atl/AtlGenerationManagerFixture.h"
#include "model/ElementId.h"
#include "model/MainDialog.h"
#include "model/ProjectIcons.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace gentest;
using namespace atl_manager_test;
using Kind = CAtlGenerationManager::GeneratorKind;

namespace {

// Records every generator the run starts.
class RecordingManager : public CAtlGenerationManager {
public:
    // One generator start: its kind, the name of its class (empty when the class is null), and the
    // names of the chain's classes in the order given; the defaulted == lets whole vectors of
    // calls be compared with EXPECT_EQ.
    struct Call {
        Kind kind;
        std::wstring className;
        std::vector<std::wstring> chain;
        bool operator==(const Call&) const = default;
    };
    // Appended in the order the run starts its generators, so tests check the walk order as well
    // as the set of generators.
    std::vector<Call> calls;

protected:
    // Records the call and then forwards it, so the run still writes every generator's files;
    // without the forward the file and GUID checks in the tests using this class would see nothing
    // written.
    void StartGenerator(Kind kind, CXmlClassInfo* classElement, const std::vector<CXmlClassInfo*>& chain) override
    {
        // TreeNodeInfo is started with no class, which is why the walk test expects an empty name
        // for it.
        Call call{kind, classElement ? classElement->GetName().str() : L"", {}};
        for (CXmlClassInfo* parent : chain)
            call.chain.push_back(parent->GetName().str());
        calls.push_back(call);
        CAtlGenerationManager::StartGenerator(kind, classElement, chain);
    }
};

// The lines of a run with the verdict that ends them.
std::vector<Report> WithVerdict(std::vector<Report> reports)
{
    // The verdict is derived from the lines themselves: 21 skeleton copies plus 4 further copies
    // give "25 file(s) could not be copied." for the lines RunReports builds.
    reports.push_back(CopiesFailed(reports));
    return reports;
}

// The lines of a run that finds no templates, up to the test project.
std::vector<Report> RunReports(const std::wstring& startup, const std::wstring& f)
{
    // The templates folder error comes after the settings check has already reported done, and the
    // run goes on through folders, IDL and classes regardless.
    std::vector<Report> r = {Begin(L"Checking settings ..."),        Done(L"Settings checked."),
                             Error(L"Templates folder not found: " + startup + L"\\templates"),
                             Begin(L"Creating folder structure ..."), Done(L"Folder structure created."),
                             Begin(L"Generating IDL & rgs files ..."), Done(L"IDL & rgs Generation complete"),
                             Begin(L"Generating classes ..."),        Done(L"Class generation complete")};
    // The 21 skeleton files, each copied from templates\ProjectConfigAtl into the prefix folder's
    // project folder; the start-up folder holds no templates, so every copy yields one error line
    // with the errCode shown.
    for (const wchar_t* file :
         {L"ProjectConfigAtl.clw", L"ProjectConfigAtl.dsp", L"ProjectConfigAtl.dsw", L"ProjectConfigAtl.ncb",
          L"ProjectConfigAtl.opt", L"ProjectConfigAtl.rc", L"MainTreeCtrl.h", L"MainTreeCtrl.cpp", L"StdAfx.cpp",
          L"StdAfx.h", L"IMainTreeCtrlListener.h", L"zqSplitDialog.h", L"zqSplitDialog.cpp", L"InputBox.h",
          L"InputBox.cpp", L"res\\ProjectConfigDll.rc2", L"res\\icon1.ico", L"res\\chkChecked.ico",
          L"res\\chkUnchecked.ico", L"res\\combobox_normal.bmp", L"res\\combobox_over.bmp"}) {
        // Source and target keep the same relative name, so "res\icon1.ico" lands in project\res.
        r.push_back(Error(L"Unable to copy file " + startup + L"\\templates\\ProjectConfigAtl\\" + file + L" to " + f +
                          L"\\project\\" + file + L" (errCode=0x00000002)"));
    }
    // The persistence files, then the listener header that the skeleton
    // would have brought, each copy failing with its own line.
    const std::wstring storage = startup + L"\\templates\\projectStorageAtl\\XmlSerializable_atl.";
    // gp is f with its last component cut off: f = "...\gen\Demo" gives "...\gen", the generation
    // path where the published headers go.
    const std::wstring gp = f.substr(0, f.rfind(L'\\'));
    // The persistence header is copied twice, into the prefix folder's include and into gp's
    // include; the listener header's source is the project copy that itself failed above.
    for (const auto& [source, target] : {std::pair{storage + L"h", f + L"\\include\\XmlSerializable.h"},
                                         std::pair{storage + L"h", gp + L"\\include\\XmlSerializable.h"},
                                         std::pair{storage + L"cpp", f + L"\\src\\XmlSerializable.cpp"},
                                         std::pair{f + L"\\project\\IMainTreeCtrlListener.h",
                                                   gp + L"\\include\\IMainTreeCtrlListener.h"}})
        r.push_back(Error(L"Unable to copy file " + source + L" to " + target + L" (errCode=0x00000002)"));
    return r;
}

// ---------------------------------------------------------------------------
// Full runs

TEST_F(AtlGenerationManagerTest, FullRunReportsEveryStepAndBuildsTheFolderTree)
{
    // Both switches on, so the run must also report the test project step and create
    // Demo/testProject.
    sample_.atl->SetGenerateGui(true);
    sample_.atl->SetGenerateTestProject(true);
    EXPECT_TRUE(Run());
    std::vector<Report> expected = RunReports(startup_.str(), F());
    // The test project step follows every copy line and comes just before the verdict.
    expected.insert(expected.end(), {Begin(L"Generating test project ..."), Done(L"Test project generated")});
    EXPECT_EQ(listener_.reports, WithVerdict(expected));

    // The tree is created even though every template copy fails; "include" and "lib" sit directly
    // under the generation path, beside the prefix folder.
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
    // Test project asked for but GUI left off, so the main dialog class it needs is not generated.
    sample_.atl->SetGenerateTestProject(true);
    EXPECT_TRUE(Run());
    std::vector<Report> expected = RunReports(startup_.str(), F());
    const std::wstring warning =
        L"Test project not written: it opens the main dialog, which only a run with Generate GUI writes.";
    // The warning is a Begin and a Skipped line carrying the same text, placed where the test
    // project step would have been.
    expected.insert(expected.end(), {Begin(warning), Skipped(warning)});
    EXPECT_EQ(listener_.reports, WithVerdict(expected));
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "testProject"));
}

TEST_F(AtlGenerationManagerTest, RunWithoutGuiOrTestProjectHasNoTestProjectStepOrFolder)
{
    EXPECT_TRUE(Run());
    EXPECT_EQ(listener_.reports, WithVerdict(RunReports(startup_.str(), F())));
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "testProject"));
    // The resource header is written by the run itself, so it exists even when no template could
    // be copied.
    EXPECT_TRUE(fs::exists(Gen() / "Demo" / "project" / "resource.h"));
    // The skeleton's resource script binds the classes' registry scripts in
    // every build; there is no main dialog wrapper to register.
    const std::string registry = ReadBytes(Gen() / "Demo" / "project" / "registry.rc");
    // The registry line must match byte for byte, padding and CRLF included.
    EXPECT_NE(registry.find("IDR_CLIENTMAP    REGISTRY DISCARDABLE    \"ClientMap.rgs\"\r\n"), std::string::npos);
    EXPECT_EQ(registry.find("MAINDIALOG"), std::string::npos);
    // TreeIcons.rc appears only in the GUI run's file list, so it is absent here.
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "project" / "TreeIcons.rc"));
}

TEST_F(AtlGenerationManagerTest, WalksSkipInheritingClassesAndRunTheGuiGeneratorsOnlyWithGui)
{
    using Call = RecordingManager::Call;
    // The class walk in key order, with chains naming the parents from the root down. Backup,
    // which inherits Server's definition, and Extra, nested in it, get no generator; ServerArray
    // and ClientMap come after the single classes.
    const std::vector<Call> classes = {
        {Kind::Class, L"Root", {}},
        {Kind::Class, L"Server", {L"Root"}},
        {Kind::Class, L"Option", {L"Root", L"Server"}},
        {Kind::Class, L"Client", {L"Root"}},
        {Kind::ClassArray, L"Server", {L"Root"}},
        {Kind::ClassMap, L"Client", {L"Root"}},
    };
    // The same project is run twice on one fixture, once without and once with GUI; a fresh
    // RecordingManager keeps each pass's calls separate.
    for (bool gui : {false, true}) {
        SCOPED_TRACE(gui ? "with GUI" : "without GUI");
        sample_.atl->SetGenerateGui(gui);
        RecordingManager manager;
        EXPECT_TRUE(Run(manager));
        std::vector<Call> expected = classes;
        // With GUI: an array dialog for the flat-list array Server, a category-list dialog for
        // Option and for Client, a map dialog for the map Client, then the main dialog, its
        // wrapper, the resource ids and the tree node info.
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
    // Sources are included in name order, so "DemoClient.cpp" precedes "DemoClientMap.cpp" and the
    // persistence file comes last; a run without GUI contributes no dialog sources.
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
    // Every file is rewound by one hour, so any file the second run rewrites would carry a newer
    // time.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::map<std::string, std::string> bytes;
    for (const std::string& file : FileTree(Gen())) {
        bytes[file] = ReadBytes(Gen() / file);
        fs::last_write_time(Gen() / file, old);
    }
    RecordingManager second;
    // The second run works on the model the first one filled, GUIDs included, so its output must
    // come out byte for byte the same.
    ASSERT_TRUE(Run(second));
    for (const std::string& file : FileTree(Gen()))
        EXPECT_EQ(ReadBytes(Gen() / file), bytes[file]) << file;
    // The registries are keyed by name, so after two runs they still hold six headers.
    ASSERT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles.size(), 6u);
    for (const auto* registry : {&CAtlBaseGenerator::GeneratedHeaderFiles, &CAtlBaseGenerator::GeneratedSourceFiles}) {
        for (const auto& [name, path] : *registry) {
            // A name ending in ".h" is looked for in include and any other in src; each must keep
            // the rewound time, meaning the second run did not write it again.
            const std::string folder = name.Right(2) == L".h" ? "include" : "src";
            EXPECT_EQ(fs::last_write_time(Gen() / "Demo" / folder / name.ToUtf8()), old) << name.ToUtf8();
        }
    }
}

TEST_F(AtlGenerationManagerTest, FileThatCannotBeWrittenFailsTheRun)
{
    // A folder took the place of the resource header.
    fs::create_directories(Gen() / "Demo" / "project" / "resource.h");
    // A directory at the path of resource.h makes its write fail, and this failure is not forgiven
    // by Run, unlike the copy failures.
    EXPECT_FALSE(Run());
    EXPECT_THAT(listener_.reports, ::testing::Contains(Error(L"Unable to write file " + F() + L"\\project\\resource.h")));
    const std::wstring& verdict = listener_.reports.back().text;
    // rfind with position 0 tests for a prefix; the copy count at the end of the verdict is left
    // unchecked.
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
    // The failure must be reported exactly once, not again in the verdict or a later step.
    EXPECT_EQ(std::count(r.begin(), r.end(), *failed), 1);
}

// Members of DataType Date, 0 or out of range have no type in the generated
// code: each gets a line of its own after the settings check.
TEST_F(AtlGenerationManagerTest, MembersWithoutStorageTypeGetAWarningAfterTheSettingsCheck)
{
    // DataType 0 and Date give members with no storage type; each still lets the run succeed.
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
    // Index 2 puts the warnings straight after the settings check's Begin and Done, before the
    // templates folder error.
    expected.insert(expected.begin() + 2, warnings.begin(), warnings.end());
    EXPECT_EQ(listener_.reports, WithVerdict(expected));
}

TEST_F(AtlGenerationManagerTest, IconsAreWrittenFromTheLibraryOnly)
{
    // A real icon from the source tree, added to the project's icon library; AddIcon returns null
    // when it fails.
    const fs::path icon = SourceRoot() / "templates" / "ProjectConfigDll" / "res" / "icon1.ico";
    ASSERT_NE(sample_.project.GetProjectIcons()->AddIcon(CString::FromUtf8(icon.string())), nullptr);
    // A file the main dialog names by a path of its own is not read.
    fs::create_directories(temp_.Path() / "elsewhere");
    fs::copy_file(icon, temp_.Path() / "elsewhere" / "other.ico");
    // The main dialog's own icon file exists on disk, so its absence from the output below shows
    // that only library icons are written.
    sample_.project.GetMainDialog()->SetIconFileName(temp_.Text("elsewhere/other.ico"));
    EXPECT_TRUE(Run());
    // The library icon is written into project\res with the library file's bytes unchanged.
    EXPECT_EQ(ReadBytes(Gen() / "Demo" / "project" / "res" / "icon1.ico"), ReadBytes(icon));
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "project" / "res" / "other.ico"));
}

// ---------------------------------------------------------------------------
// COM GUIDs

TEST_F(AtlGenerationManagerTest, MissingGuidsAreMadeOnceAndKeptAcrossRuns)
{
    ASSERT_TRUE(Run());
    // FakeGuidSource numbers its GUIDs by call, so guid(n) is the n-th GUID made during the
    // fixture's life.
    auto guid = [](int n) { return FakeGuidSource::Text(n); };
    CXmlProjectSettings_Atl* atl = sample_.atl;
    // The type library GUID is made first, then an interface and a class GUID for each class in
    // key order.
    EXPECT_EQ(atl->GetTypeLibraryGuid(), guid(1));
    EXPECT_EQ(sample_.root->GetAtlInterfaceGuid(), guid(2));
    EXPECT_EQ(sample_.root->GetAtlClassGuid(), guid(3));
    // Members in key order: Backup and what is nested in it get none.
    EXPECT_EQ(sample_.server->GetAtlInterfaceGuid(), guid(4));
    EXPECT_EQ(sample_.server->GetAtlClassGuid(), guid(5));
    // An array class gets a second pair for its collection, made right after its own pair.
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
    // Server is an array, so its map GUIDs stay empty.
    EXPECT_TRUE(sample_.server->GetCardinality()->GetMapClassGuid().IsEmpty());
    // Fifteen GUIDs in all: 1 for the type library, 2 each for Root, Server, Option and Client, 2
    // each for the two collections and 2 for the main dialog, which gets its pair even without
    // GUI.
    EXPECT_EQ(guids_.calls, 15);

    ASSERT_TRUE(Run());
    // The second run finds every GUID stored and asks the source for none.
    EXPECT_EQ(guids_.calls, 15);
    EXPECT_EQ(atl->GetTypeLibraryGuid(), guid(1));
    EXPECT_EQ(atl->GetMainDialogClassGuid(), guid(15));
}

TEST_F(AtlGenerationManagerTest, StoredGuidsAreUsedAsTheyStandWithoutBraces)
{
    const zqString lower = L"0123abcd-89ab-cdef-fedc-ba9876543210";
    // Braced text is stored as given; the digits shown only fill the field.
    const zqString braced = L"{01234567-89AB-CDEF-FEDC-BA9876543210}";
    sample_.atl->SetTypeLibraryGuid(braced);
    sample_.root->SetAtlInterfaceGuid(lower);
    CAtlGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    EXPECT_EQ(sample_.atl->GetTypeLibraryGuid(), braced);
    // Ensure returns the stored GUID with its braces removed and its case kept, while the stored
    // field keeps its braces.
    EXPECT_EQ(manager.EnsureTypeLibraryGuid(), L"01234567-89AB-CDEF-FEDC-BA9876543210");
    // Lower-case text is returned unchanged.
    EXPECT_EQ(manager.EnsureInterfaceGuid(sample_.root), lower);
    EXPECT_EQ(manager.EnsureClassGuid(sample_.root), sample_.root->GetAtlClassGuid());
    // Thirteen calls: the fifteen of a fresh run minus the two GUIDs stored before it.
    EXPECT_EQ(guids_.calls, 13);
}

TEST_F(AtlGenerationManagerTest, GuidThatCannotBeMadeEndsTheRunAndIsNotStored)
{
    // Calls 1 to 11 succeed; ++calls reaches 12 on the twelfth request, so that one and every
    // later one fails.
    guids_.failFrom = 12;
    EXPECT_FALSE(Run());
    std::vector<Report> expected = {Begin(L"Checking settings ..."),        Done(L"Settings checked."),
                                    Error(L"Templates folder not found: " + startup_.str() + L"\\templates"),
                                    Begin(L"Creating folder structure ..."), Done(L"Folder structure created."),
                                    Begin(L"Generating IDL & rgs files ...")};
    // Each failing request gives its own error line and the run goes on asking: the two map GUIDs
    // of Client and the main dialog pair, requests 12 to 15.
    for (const wchar_t* field : {L"MapInterfaceGuid of class Client", L"MapClassGuid of class Client",
                                 L"MainDialogInterfaceGuid of the ATL settings", L"MainDialogClassGuid of the ATL settings"})
        expected.push_back(Error(L"Unable to make a GUID for " + std::wstring(field) + L"."));
    // The IDL step gets no Done line and no verdict follows, so the run stops within that step.
    EXPECT_EQ(listener_.reports, expected);
    EXPECT_TRUE(sample_.client->GetCardinality()->GetMapClassGuid().IsEmpty());
    EXPECT_TRUE(sample_.atl->GetMainDialogClassGuid().IsEmpty());
    EXPECT_EQ(sample_.client->GetAtlClassGuid(), FakeGuidSource::Text(11));
    // The run ends before writing the resource header.
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "project" / "resource.h"));

    // A source that works again fills only the gaps.
    guids_.failFrom = 1 << 30;
    listener_.reports.clear();
    EXPECT_TRUE(Run());
    // Four failed requests raised calls to 15, so the first GUID made after recovery is 16; it
    // goes to the first gap, Client's map interface.
    EXPECT_EQ(sample_.client->GetCardinality()->GetMapInterfaceGuid(), FakeGuidSource::Text(16));
    // GUIDs stored by the failed run are kept, not made again.
    EXPECT_EQ(sample_.client->GetAtlClassGuid(), FakeGuidSource::Text(11));
}

// ---------------------------------------------------------------------------
// Resource header

// The expected lines; those of registry ids end in a line feed alone.
std::wstring ResourceHeader(bool gui, const std::vector<std::wstring>& registryLines)
{
    // Every fixed line ends in CRLF; the library line is built from the Demo prefix.
    std::wstring text = L"//{{NO_DEPENDENCIES}}\r\n// Microsoft Developer Studio generated include file.\r\n"
                        L"// Used by ATLPrj1.rc\r\n//\r\n#define ___LIB___NAME___ LIBID_DEMOLib\r\n";
    // The icon header is included only when the run writes TreeIcons.h, that is, with GUI.
    if (gui)
        text += L"#include \"TreeIcons.h\"\r\n";
    // IDR_MAINDIALOG keeps 101 in every header, so the registry ids start at 102.
    text += L"\r\n#define IDS_PROJNAME                    100\r\n#define IDR_MAINDIALOG\t                 101\r\n";
    for (const std::wstring& line : registryLines)
        text += line + L"\n";
    // The fixed trailing block of ids is in every header, whatever the classes are.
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

// Without a listener this checks only the file; SourceRoot provides the templates, so Generate
// itself must return true.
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
    // The classes are added out of name order so that the header's key order can be seen.
    CXmlClassInfo* entry = Class(root, L"Entry", enCardinality_Map, enRenderingMode_None);
    Member(entry, enDataType_String, L"Key");
    entry->GetCardinality()->SetMapSortKey(L"Key");
    CXmlClassInfo* item = Class(root, L"Item", enCardinality_Array, enRenderingMode_None);
    Class(item, L"Eighteen_Chars_Xyz", enCardinality_SingleInstance, enRenderingMode_None);
    // The ids pad the name to 23 characters: 18 letters give IDR_EIGHTEEN_CHARS_XYZ, 22 characters
    // and one space, and 17 give 21 characters and two spaces.
    Class(item, L"Seventeen_Chars_X", enCardinality_SingleInstance, enRenderingMode_None);
    // Inheriting classes get ids too, though nothing refers to them.
    CXmlClassInfo* copy = Class(entry, L"Copy", enCardinality_Array, enRenderingMode_None);
    copy->SetDefinitionInheritance(true);
    copy->SetInheritClassId(item->GetId());

    CAtlGenerationManager manager;
    FakeGuidSource guids;
    manager.SetGuidSource(&guids);
    ASSERT_TRUE(manager.Generate(CString::FromUtf8(SourceRoot().string()), &project));
    // Ids are assigned in key order, and a collection's id follows its class: Entry and EntryMap,
    // then Copy, nested in Entry, and CopyArray, then Item and ItemArray, then Item's nested
    // classes, Eighteen before Seventeen.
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
    // The example project carries its own settings, prefix and stored GUIDs; only the generation
    // path is redirected into the temporary folder.
    ASSERT_TRUE(project.LoadFromXmlFile(CString::FromUtf8((SourceRoot() / "examples" / "Sample.xml").string())));
    CXmlProjectSettings_Atl* atl = project.GetProjectSettings()->GetProjectSettings_Atl();
    atl->SetGenerationPath(temp.Text("gen"));
    // Kept so that it can be checked as unchanged after the run.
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
    // Every regular file of the skeleton is expected in the prefix folder's project folder at the
    // same relative path.
    for (const auto& entry : fs::recursive_directory_iterator(templates / "ProjectConfigAtl")) {
        if (entry.is_regular_file())
            copies.push_back({entry.path(), gen / "SmpAtl" / "project" /
                                                fs::relative(entry.path(), templates / "ProjectConfigAtl")});
    }
    // The four persistence and listener copies plus the 21 skeleton files, the same count
    // RunReports lists for a run without templates.
    EXPECT_EQ(copies.size(), 4u + 21u);
    for (const auto& [source, target] : copies) {
        EXPECT_TRUE(fs::is_regular_file(target)) << target;
        EXPECT_EQ(ReadBytes(target), ReadBytes(source)) << target;
    }
    EXPECT_EQ(atl->GetTypeLibraryGuid(), typeLibrary);
    // The stored text is kept as it stands, while Ensure hands out its bare form.
    EXPECT_EQ(manager.EnsureTypeLibraryGuid(), BareGuidText(typeLibrary));
    // With every check passed, the run also writes the project's resource header.
    EXPECT_TRUE(fs::exists(temp.Path() / "gen" / "SmpAtl" / "project" / "resource.h"));
}

} // namespace
