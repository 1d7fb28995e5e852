/*
 * Runs CCppGenerationManager over the fixture's Sample project and checks each run's report lines,
 * written files and final verdict against expectations built here. ExpectedTree lists the files a
 * successful run leaves. The failure tests block writes with folders, dangling links, a missing
 * generation parent or a file-size limit, and check that each failure gives one error line and is
 * counted in the closing "Generation failed" line. The dialog tests check SelectDialogs' table
 * and, through a recording subclass, the walk order. DanglingIncludes resolves every quoted
 * include of the generated tree the way the Visual C++ 6 project files would search for it.
 */
#include "generation/cpp/CppGenerationManager.h"

#include "generation/cpp/CppGenerationManagerFixture.h"
#include "model/ElementId.h"
#include "model/MainDialog.h"
#include "model/ProjectIcons.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"
#include "platform/Path.h"
#include "platform/XmlDom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace gentest;
using namespace cpp_manager_test;
using Kind = CCppGenerationManager::DialogKind;

namespace {

// ---------------------------------------------------------------------------
// Full runs

std::set<std::string> ExpectedTree(bool testProject, bool gui)
{
    // Lists, relative to the generation folder and with forward slashes, every file a successful
    // run of Sample writes; component, storage and test project entries are read from the
    // templates folder, so the list follows whatever it holds.
    const fs::path templates = SourceRoot() / "templates";
    std::set<std::string> files;
    // One entry per Sample class plus the containers it needs: Server's array and Client's map;
    // DemoTreeNodeInfo is listed here, and the test without GUI erases it.
    std::vector<const char*> generated = {"DemoRoot",        "DemoServer",    "DemoOption",      "DemoClient",
                                          "DemoServerArray", "DemoClientMap", "DemoTreeNodeInfo"};
    // With the GUI on, the dialogs the walk picks for Sample: Server's array, Client's map,
    // Option's and Client's category lists and the main dialog.
    if (gui)
        generated.insert(generated.end(), {"DemoServerArrayDlg", "DemoClientMapDlg", "DemoOptionDlg", "DemoClientDlg",
                                           "DemoCfgManagerDlg"});
    // Each class has its header in Demo/include, a published copy in GP/include and its source in
    // Demo/src.
    for (const char* name : generated) {
        files.insert(std::string("Demo/include/") + name + ".h");
        files.insert(std::string("include/") + name + ".h");
        files.insert(std::string("Demo/src/") + name + ".cpp");
    }
    // The resource header is also published in both include folders.
    files.insert({"Demo/include/DemoResource.h", "include/DemoResource.h"});
    for (const char* name : {"all.cpp", "AllComponents.cpp", "Demo_D.def", "Demo_DU.def", "Demo_R.def", "Demo_RU.def",
                             "postbuild_D.bat", "postbuild_R.bat", "postbuild_DU.bat", "postbuild_RU.bat",
                             "TreeIcons.h", "TreeIcons.rc", "ProjectConfigDll.cpp", "ProjectConfigDll.dsp",
                             "ProjectConfigDll.dsw", "ProjectConfigDll.rc", "zqSplitDialog.h", "zqSplitDialog.cpp",
                             "Resource.h", "StdAfx.cpp", "StdAfx.h", "InputBox.h", "InputBox.cpp"})
        files.insert(std::string("Demo/project/") + name);
    for (const char* name : {"ProjectConfigDll.rc2", "icon1.ico", "chkChecked.ico", "chkUnchecked.ico",
                             "combobox_normal.bmp", "combobox_over.bmp"})
        files.insert(std::string("Demo/project/res/") + name);
    files.insert({"include/zqSplitDialog.h", "Demo/include/zqSplitDialog.h", "include/zqString.h"});
    if (gui)
        files.insert("include/IZqCellListener.h");
    // Copies of whatever the component and storage templates hold.
    const std::pair<const char*, const char*> components[] = {{"zqOptionList", "zqOptionList"},
                                                              {"zqTable", "zqTable"},
                                                              {"common", "common"},
                                                              {"common.cpp", "common"}};
    // common.cpp's files land in components/common beside those of common, so the two sets merge
    // in one folder.
    for (const auto& [from, to] : components) {
        for (const std::string& name : FilesIn(templates / "GuiComponents" / from))
            files.insert(std::string("Demo/components/") + to + "/" + name);
    }
    // The storage files are expected only when the templates provide them; the header is published
    // in both include folders, the source is not.
    if (fs::exists(templates / "projectStorage" / "XmlSerializable.h"))
        files.insert({"Demo/include/XmlSerializable.h", "include/XmlSerializable.h"});
    if (fs::exists(templates / "projectStorage" / "XmlSerializable.cpp"))
        files.insert("Demo/src/XmlSerializable.cpp");
    // The test project copies every template file and writes its script and dialog source itself.
    if (testProject) {
        for (const std::string& name : FilesIn(templates / "testProject"))
            files.insert("Demo/testProject/" + name);
        for (const std::string& name : FilesIn(templates / "testProject" / "res"))
            files.insert("Demo/testProject/res/" + name);
        // These two names may also come from the template listing; the set keeps one entry each.
        files.insert({"Demo/testProject/testProjectVc.vbs", "Demo/testProject/TestProjectDlg.cpp"});
    }
    return files;
}

TEST_F(CppGenerationManagerTest, FullRunReportsEveryStepAndWritesTheTree)
{
    sample_.cpp->SetGenerateGui(true);
    sample_.cpp->SetGenerateTestProject(true);
    // No launcher is set here, so the reports end with the line saying the script was not started.
    EXPECT_TRUE(Run());
    EXPECT_EQ(listener_.reports, FullRunReports(true, false));
    EXPECT_EQ(FileTree(Gen()), ExpectedTree(true, true));
    // FileTree lists only files, so folders that may hold no file are checked one by one.
    for (const char* folder : {"lib", "Demo/lib", "Demo/testProject/res"})
        EXPECT_TRUE(fs::is_directory(Gen() / folder)) << folder;
}

// Members of DataType Date, 0 or out of range have no type in the generated
// code: each is left out with a line of its own after the settings check.
TEST_F(CppGenerationManagerTest, MembersWithoutStorageTypeAreLeftOutWithAWarning)
{
    // The warning names DataType 4 for this Date member.
    Sample::Member(sample_.root, enDataType_Date, L"Created");
    Sample::Member(sample_.server, 0, L"Untyped");
    // 9 lies outside the DataTypes the generator knows, just as 0 does on the line above.
    Sample::Member(sample_.server, 9, L"Future");
    EXPECT_TRUE(Run());
    std::vector<Report> expected = FullRunReports(false, false);
    std::vector<Report> warnings;
    // In the walk's order: every member map is keyed by the Id texts, and
    // Server's Id sorts before Created's.
    for (const wchar_t* line :
         {L"Member Future of class Server has no storage type (DataType 9) and is left out of the generated code.",
          L"Member Untyped of class Server has no storage type (DataType 0) and is left out of the generated code.",
          L"Member Created of class Root has no storage type (DataType 4) and is left out of the generated code."}) {
        warnings.push_back(Begin(line));
        warnings.push_back(Skipped(line));
    }
    // Each warning is a Begin and Skipped pair, placed right after the two settings-check lines
    // and before folder creation.
    expected.insert(expected.begin() + kSettingsPassed.size(), warnings.begin(), warnings.end());
    EXPECT_EQ(listener_.reports, expected);
    const std::wstring root = ReadText(Gen() / "Demo" / "include" / "DemoRoot.h");
    const std::wstring server = ReadText(Gen() / "Demo" / "src" / "DemoServer.cpp");
    // The Root header must not mention the dropped member.
    EXPECT_EQ(root.find(L"Created"), std::wstring::npos);
    EXPECT_EQ(root.find(L"void Get"), std::wstring::npos);
    EXPECT_EQ(server.find(L"Untyped"), std::wstring::npos);
    EXPECT_EQ(server.find(L"Future"), std::wstring::npos);
}

// The icon ids of TreeIcons.h count up from ResourcesOffset and must stay
// resource ids (1 to 65535).
TEST_F(CppGenerationManagerTest, ResourcesOffsetKeepsEveryIconIdInRange)
{
    // Two icons, a.ico and b.ico; with the main dialog's icon that makes three ids to number.
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFromMemory("<ProjectIcons><Icon><FileName>a.ico</FileName><![CDATA[0001]]></Icon>"
                                   "<Icon><FileName>b.ico</FileName><![CDATA[0001]]></Icon></ProjectIcons>",
                                   L"icons.xml"));
    // The main dialog uses a.ico, which adds the third id.
    sample_.project.GetProjectIcons()->BuildFromXml(doc.DocumentElement());
    sample_.project.GetMainDialog()->SetIconFileName(L"a.ico");
    // Three ids: two icons and the main dialog's.
    const struct {
        int offset;
        bool accepted;
    } cases[] = {{1, true},      {65533, true},  {0, false},      {-5, false},
                 {65534, false}, {65536, false}, {INT_MAX, false}, {INT_MIN, false}};
    // The same fixture runs every case, so each run overwrites the previous run's output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        sample_.cpp->SetResourcesOffset(c.offset);
        // Cleared per case, so the count below sees only this run's lines.
        listener_.reports.clear();
        EXPECT_EQ(Run(), c.accepted);
        // The refusal line names the offset and the count of ids, for example "Resources offset 0
        // puts the 3 icon id(s) outside 1 to 65535.".
        const Report refused = Error(FormatZq(L"Resources offset %d puts the 3 icon id(s) outside 1 to 65535.",
                                              c.offset).str());
        EXPECT_EQ(std::count(listener_.reports.begin(), listener_.reports.end(), refused), c.accepted ? 0 : 1);
        if (c.accepted) {
            const std::wstring ids = ReadText(Gen() / "Demo" / "project" / "TreeIcons.h");
            // The main dialog's id comes third, after the two icons: offset 65533 gives
            // MAIN_DIALOG_ICON 65535.
            EXPECT_NE(ids.find(FormatZq(L"#define MAIN_DIALOG_ICON    %d\r\n", c.offset + 2).str()), std::wstring::npos);
        }
    }
    // Without icons there is no id to number.
    sample_.project.GetMainDialog()->SetIconFileName(L"");
    sample_.project.GetProjectIcons()->Clear();
    // INT_MAX would be refused with icons, as the cases above show; with none, nothing is numbered
    // and the run succeeds.
    sample_.cpp->SetResourcesOffset(INT_MAX);
    EXPECT_TRUE(Run());
}

// A script that could not be written is not started: no older copy runs.
TEST_F(CppGenerationManagerTest, ScriptsThatCannotBeWrittenAreNotStarted)
{
    sample_.cpp->SetGenerateGui(true);
    sample_.cpp->SetGenerateTestProject(true);
    const fs::path testScript = Gen() / "Demo" / "testProject" / "testProjectVc.vbs";
    // A folder in the script's place makes writing the script fail.
    fs::create_directories(testScript);
    CCppGenerationManager manager;
    RecordingLauncher launcher;
    // A recording launcher keeps scripts from really starting and lets the test check that none
    // was asked for.
    manager.SetProcessLauncher(&launcher);
    EXPECT_FALSE(Run(manager));
    // A launcher is set, so the expected list has no "not started" pair; the write error and the
    // failure verdict are inserted below.
    std::vector<Report> expected = FullRunReports(true, true);
    const auto testDone = std::find(expected.begin(), expected.end(), Done(L"Test Project Created."));
    // The write error is reported inside the test project step, before its Done line.
    expected.insert(testDone, Error(L"Unable to write file " + GenText() + L"\\Demo\\testProject\\testProjectVc.vbs"));
    // The verdict counts one file that could not be written and no folder or copy failures.
    expected.push_back(Error(L"Generation failed: 0 folder(s) could not be created, 1 file(s) could not be written, "
                             L"0 file(s) could not be copied."));
    EXPECT_EQ(listener_.reports, expected);
    EXPECT_TRUE(launcher.launches.empty());

    // The build script gets the same treatment: a folder at its path blocks the write.
    const fs::path buildScript = Gen() / "Demo" / "project" / "runVc.vbs";
    fs::create_directories(buildScript);
    listener_.reports.clear();
    // RunBuildScript reports its own three lines: Begin, the write error and a Skipped line naming
    // the script, and launches nothing.
    manager.RunBuildScript();
    EXPECT_EQ(listener_.reports,
              (std::vector{Begin(L"Running Visual C++"),
                           Error(L"Unable to write file " + GenText() + L"\\Demo\\project\\runVc.vbs"),
                           Skipped(L"Visual C++ was not started: runVc.vbs could not be written.")}));
    EXPECT_TRUE(launcher.launches.empty());
}

TEST_F(CppGenerationManagerTest, RunWithoutGuiOrTestProjectWritesNoDialogRecordOrTestProject)
{
    EXPECT_TRUE(Run());
    EXPECT_EQ(listener_.reports, FullRunReports(false, false));
    // Without the GUI, DemoTreeNodeInfo is not written at all, so its three entries leave the
    // expected tree.
    std::set<std::string> expected = ExpectedTree(false, false);
    for (const char* name : {"Demo/include/DemoTreeNodeInfo.h", "include/DemoTreeNodeInfo.h",
                             "Demo/src/DemoTreeNodeInfo.cpp"})
        expected.erase(name);
    EXPECT_EQ(FileTree(Gen()), expected);
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "testProject"));
}

// The test project opens the main dialog, which a run without the user
// interface does not write: no test project, one warning line in its place.
TEST_F(CppGenerationManagerTest, RunWithoutGuiLeavesTheAskedForTestProjectOutWithAWarning)
{
    sample_.cpp->SetGenerateTestProject(true);
    EXPECT_TRUE(Run());
    std::vector<Report> expected = FullRunReports(false, false);
    const std::wstring warning =
        L"Test project not written: it opens the main dialog, which only a run with Generate GUI writes.";
    // The warning pair comes after all the regular steps of a run without the test project.
    expected.insert(expected.end(), {Begin(warning), Skipped(warning)});
    EXPECT_EQ(listener_.reports, expected);
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "testProject"));
    // postbuild_D.bat must not refer to the test project folder that was not written.
    EXPECT_EQ(ReadBytes(Gen() / "Demo" / "project" / "postbuild_D.bat").find("testProject"), std::string::npos);
}

TEST_F(CppGenerationManagerTest, SecondRunLeavesEveryFileAsItWas)
{
    sample_.cpp->SetGenerateGui(true);
    sample_.cpp->SetGenerateTestProject(true);
    ASSERT_TRUE(Run());
    // Every file's time is set an hour back, so any file the second run writes again gets a newer
    // time.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::map<std::string, std::string> bytes;
    for (const std::string& file : FileTree(Gen())) {
        bytes[file] = ReadBytes(Gen() / file);
        // The bytes are kept to compare each file after the second run.
        fs::last_write_time(Gen() / file, old);
    }

    ASSERT_TRUE(Run());
    for (const std::string& file : FileTree(Gen()))
        EXPECT_EQ(ReadBytes(Gen() / file), bytes[file]) << file;
    // Guards the loop below against passing because the registries are empty.
    ASSERT_FALSE(CCppBaseGenerator::GeneratedHeaderFiles.empty());
    for (const auto* registry : {&CCppBaseGenerator::GeneratedHeaderFiles, &CCppBaseGenerator::GeneratedSourceFiles}) {
        for (const auto& [name, path] : *registry) {
            // The registries hold each generated file's path in the project's text form;
            // ToNativePath turns it into a path that fs::relative can compare with Gen().
            std::string relative = fs::relative(pellacor::ToNativePath(path), Gen()).generic_string();
            EXPECT_EQ(fs::last_write_time(Gen() / relative), old) << relative;
        }
    }
}

TEST_F(CppGenerationManagerTest, GenerationPathThatCannotBeCreatedIsReportedAndFails)
{
    // The project is cleared and given its defaults, so only the root class is generated and the
    // expected lists below hold only DemoRoot's files.
    ResetElementCounter();
    CXmlProject& project = sample_.project;
    // The generation path lies under temp_/missing, a folder that is never created, so every
    // folder and file of the run fails.
    project.Clear();
    project.SetDefaults();
    CXmlProjectSettings_Cpp* cpp = project.GetProjectSettings()->GetProjectSettings_Cpp();
    cpp->SetEnabled(true);
    cpp->SetClassPrefix(L"Demo");
    cpp->SetGenerationPath(temp_.Text("missing/gen"));
    cpp->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
    EXPECT_FALSE(Run());

    // gp is the generation path as the project holds it; report lines are built from it with
    // backslashes, while native is where those folders would lie on this machine.
    const std::wstring gp = cpp->GetGenerationPath().str();
    const std::wstring f = gp + L"\\Demo";
    const fs::path native = temp_.Path() / "missing" / "gen";
    // Each folder as the project names it and as it lies on this machine.
    auto folderError = [](const std::wstring& parent, const fs::path& nativeParent, const std::wstring& sub) {
        // Only the native half gets forward slashes; the project half keeps the backslashes.
        std::wstring nativeSub = sub;
        std::replace(nativeSub.begin(), nativeSub.end(), L'\\', L'/');
        return FolderError(parent + sub, fs::path(nativeParent.string() + CString(nativeSub).ToUtf8()));
    };
    std::vector<Report> expected = kSettingsPassed;
    expected.push_back(Begin(L"Creating folder structure ..."));
    // Three folders under gp and ten under gp\Demo below make the 13 folders of the verdict.
    for (const wchar_t* folder : {L"", L"\\include", L"\\lib"})
        expected.push_back(folderError(gp, native, folder));
    // The Demo folder itself (empty sub) comes first, then its subfolders in creation order.
    for (const wchar_t* folder : {L"", L"\\src", L"\\include", L"\\lib", L"\\components", L"\\project",
                                  L"\\project\\res", L"\\components\\zqOptionList", L"\\components\\zqTable",
                                  L"\\components\\common"})
        expected.push_back(folderError(f, native / "Demo", folder));
    expected.push_back(Done(L"Folder structure created."));
    expected.push_back(Begin(L"Generating classes ..."));
    // In the order the writes failed.
    for (const wchar_t* file : {L"\\include\\DemoRoot.h", L"\\src\\DemoRoot.cpp", L"\\include\\DemoResource.h",
                                L"\\project\\TreeIcons.h", L"\\project\\TreeIcons.rc", L"\\project\\AllComponents.cpp"})
        expected.push_back(Error(L"Unable to write file " + f + file));
    expected.push_back(Done(L"Classes generation complete."));
    expected.push_back(Begin(L"Copying files ..."));
    // Every failed copy and write has its line, in the order of the run.
    auto copyFailed = [](const std::wstring& source, const std::wstring& target) {
        return Error(L"Unable to copy file " + source + L" to " + target + L" (errCode=0x00000002)");
    };
    // The component copies are listed with the manager's own ListFiles, so the expected lines
    // follow the template folder's contents and order.
    const std::wstring components = startup_.str() + L"\\templates\\GuiComponents\\";
    for (const auto& [folder, destination] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"zqOptionList", L"zqOptionList"},
             {L"zqTable", L"zqTable"},
             {L"common", L"common"},
             {L"common.cpp", L"common"}}) {
        std::vector<zqString> names;
        // common.cpp goes to the common destination, matching the pair table above.
        CCppProjectAssembly::ListFiles(zqString((components + folder).c_str()), L"*.*", names);
        // An empty listing would make this part of the check pass without testing any copy.
        ASSERT_FALSE(names.empty()) << CString(folder).ToUtf8();
        for (const zqString& name : names)
            expected.push_back(copyFailed(components + folder + L"\\" + name.str(),
                                          f + L"\\components\\" + destination + L"\\" + name.str()));
    }
    // Six class-step writes, all.cpp and the eight .def and .bat files below make the 15 failed
    // writes of the verdict.
    expected.push_back(Error(L"Unable to write file " + f + L"\\project\\all.cpp"));
    const std::wstring templates = startup_.str() + L"\\templates\\ProjectConfigDll\\";
    for (const wchar_t* file : {L"ProjectConfigDll.cpp", L"ProjectConfigDll.dsp", L"ProjectConfigDll.dsw",
                                L"ProjectConfigDll.rc", L"zqSplitDialog.h", L"zqSplitDialog.cpp", L"Resource.h",
                                L"StdAfx.cpp", L"StdAfx.h", L"InputBox.h", L"InputBox.cpp", L"res\\ProjectConfigDll.rc2",
                                L"res\\icon1.ico", L"res\\chkChecked.ico", L"res\\chkUnchecked.ico",
                                L"res\\combobox_normal.bmp", L"res\\combobox_over.bmp"})
        expected.push_back(Error(L"Unable to copy file " + templates + file + L" to " + f + L"\\project\\" + file +
                                 L" (errCode=0x00000002)"));
    // The four .def files and four post-build batch files are written, not copied, so each adds a
    // write failure.
    for (const wchar_t* file : {L"Demo_D.def", L"Demo_DU.def", L"Demo_R.def", L"Demo_RU.def", L"postbuild_D.bat",
                                L"postbuild_R.bat", L"postbuild_DU.bat", L"postbuild_RU.bat"})
        expected.push_back(Error(L"Unable to write file " + f + L"\\project\\" + file));
    const std::wstring storage = startup_.str() + L"\\templates\\projectStorage\\";
    expected.push_back(copyFailed(storage + L"XmlSerializable.h", f + L"\\include\\XmlSerializable.h"));
    expected.push_back(copyFailed(storage + L"XmlSerializable.h", gp + L"\\include\\XmlSerializable.h"));
    expected.push_back(copyFailed(storage + L"XmlSerializable.cpp", f + L"\\src\\XmlSerializable.cpp"));
    expected.push_back(copyFailed(startup_.str() + L"\\templates\\guiComponents\\common.cpp\\zqString.h",
                                  gp + L"\\include\\zqString.h"));
    for (const wchar_t* header : {L"DemoResource.h", L"DemoRoot.h"})
        expected.push_back(copyFailed(f + L"\\include\\" + header, gp + L"\\include\\" + header));
    expected.push_back(copyFailed(f + L"\\project\\zqSplitDialog.h", gp + L"\\include\\zqSplitDialog.h"));
    expected.push_back(copyFailed(f + L"\\project\\zqSplitDialog.h", f + L"\\include\\zqSplitDialog.h"));
    expected.push_back(Done(L"All files have been copied."));
    // The copy count is taken from the expected list itself, because it depends on how many
    // component template files there are.
    const auto copies = std::count_if(expected.begin(), expected.end(), [](const Report& r) {
        return r.text.rfind(L"Unable to copy file ", 0) == 0;
    });
    // The folder and write counts are fixed for this root-only project; the copy count comes from
    // above.
    expected.push_back(Error(FormatZq(L"Generation failed: 13 folder(s) could not be created, 15 file(s) could not be "
                                      L"written, %d file(s) could not be copied.",
                                      static_cast<int>(copies))
                                 .str()));
    EXPECT_EQ(listener_.reports, expected);
    // The run must not create the missing parent of the generation path.
    EXPECT_FALSE(fs::exists(temp_.Path() / "missing"));
}

TEST_F(CppGenerationManagerTest, GeneratedFileThatCannotBeWrittenFailsTheRun)
{
    // The root class's header leads into a folder that does not exist.
    fs::create_directories(Gen() / "Demo" / "include");
    // The header's path is a link to a file in a folder that does not exist, so opening it for
    // writing fails.
    fs::create_symlink(temp_.Path() / "missing" / "DemoRoot.h", Gen() / "Demo" / "include" / "DemoRoot.h");
    EXPECT_FALSE(Run());
    const std::wstring header = GenText() + L"\\Demo\\include\\DemoRoot.h";
    // Only the presence of the two lines is checked here, not their order or the full list.
    EXPECT_THAT(listener_.reports, ::testing::Contains(Error(L"Unable to write file " + header)));
    // Publishing the header it could not write fails as well.
    EXPECT_THAT(listener_.reports, ::testing::Contains(Error(L"Unable to copy file " + header + L" to " + GenText() +
                                                             L"\\include\\DemoRoot.h (errCode=0x00000002)")));
    // The last line is the verdict, with one failed write and the copy of that header.
    EXPECT_EQ(listener_.reports.back(), Error(L"Generation failed: 0 folder(s) could not be created, 1 file(s) could "
                                              L"not be written, 1 file(s) could not be copied."));
}

TEST_F(CppGenerationManagerTest, GeneratedFileReplacedByAFolderFailsTheNextRun)
{
    // An old file that cannot be overwritten (even by root): a folder took its place.
    ASSERT_TRUE(Run());
    const fs::path header = Gen() / "Demo" / "include" / "DemoRoot.h";
    // The header of the first run is removed and a folder takes its place.
    fs::remove(header);
    // A folder at a file's path blocks the write whatever the process's rights are.
    fs::create_directory(header);

    listener_.reports.clear();
    EXPECT_FALSE(Run());
    std::vector<Report> expected = FullRunReports(false, false);
    const auto classesDone = std::find(expected.begin(), expected.end(), Done(L"Classes generation complete."));
    // The write error falls inside the class step, before its Done line.
    expected.insert(classesDone, Error(L"Unable to write file " + GenText() + L"\\Demo\\include\\DemoRoot.h"));
    // Publishing the header in GP\include fails as well, when its turn comes.
    const auto filesDone = std::find(expected.begin(), expected.end(), Done(L"All files have been copied."));
    // The publish of DemoRoot.h fails inside the copy step, before its Done line, with a different
    // errCode than the missing-file case.
    expected.insert(filesDone, Error(L"Unable to copy file " + GenText() + L"\\Demo\\include\\DemoRoot.h to " +
                                     GenText() + L"\\include\\DemoRoot.h (errCode=0x00000016)"));
    // One failed write and one failed copy in the verdict.
    expected.push_back(Error(L"Generation failed: 0 folder(s) could not be created, 1 file(s) could not be written, "
                             L"1 file(s) could not be copied."));
    EXPECT_EQ(listener_.reports, expected);
}

// A failed template copy and an icon that cannot be written each have their
// line and fail the run; the test project's script is then not started.
TEST_F(CppGenerationManagerTest, FailedCopiesAndIconWritesFailTheRunAndStartNoScript)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFromMemory("<ProjectIcons><Icon><FileName>a.ico</FileName><![CDATA[0001]]></Icon>"
                                   "</ProjectIcons>",
                                   L"icons.xml"));
    sample_.project.GetProjectIcons()->BuildFromXml(doc.DocumentElement());
    sample_.cpp->SetGenerateGui(true);
    sample_.cpp->SetGenerateTestProject(true);
    // Folders took the places of a template copy and of the icon.
    fs::create_directories(Gen() / "Demo" / "project" / "StdAfx.h");
    // a.ico is the icon loaded above, so writing it into project/res meets a folder; StdAfx.h's
    // copy meets the folder made on the line before.
    fs::create_directories(Gen() / "Demo" / "project" / "res" / "a.ico");
    CCppGenerationManager manager;
    RecordingLauncher launcher;
    manager.SetProcessLauncher(&launcher);
    // A launcher is set, so the expected list uses launcherWorks true and has no "not started"
    // pair.
    EXPECT_FALSE(Run(manager));

    const std::wstring f = GenText() + L"\\Demo\\project\\";
    std::vector<Report> expected = FullRunReports(true, true);
    auto at = [&](const wchar_t* line) { return std::find(expected.begin(), expected.end(), Done(line)); };
    // Both lines fall inside the copy step, the icon write before the template copy.
    expected.insert(at(L"All files have been copied."),
                    {Error(L"Unable to write file " + f + L"res\\a.ico"),
                     Error(L"Unable to copy file " + startup_.str() + L"\\templates\\ProjectConfigDll\\StdAfx.h to " +
                           f + L"StdAfx.h (errCode=0x00000015)")});
    // The icon counts as a written file, StdAfx.h as a copied one.
    expected.push_back(Error(L"Generation failed: 0 folder(s) could not be created, 1 file(s) could not be written, "
                             L"1 file(s) could not be copied."));
    EXPECT_EQ(listener_.reports, expected);
    // The test project was asked for, but the failed run starts no script.
    EXPECT_TRUE(launcher.launches.empty());
}

// Without the templates folder one line says so at the start, and every copy
// out of it fails the run.
TEST_F(CppGenerationManagerTest, MissingTemplatesFolderIsOneLineAndFailsTheRun)
{
    // startup_ is a folder with no templates subfolder.
    startup_ = temp_.Text("nowhere");
    EXPECT_FALSE(Run());
    const Report missing = Error(L"Templates folder not found: " + startup_.str() + L"\\templates");
    ASSERT_GE(listener_.reports.size(), 3u);
    // Index 2 is the line right after the two settings-check lines.
    EXPECT_EQ(listener_.reports[2], missing);
    EXPECT_EQ(std::count(listener_.reports.begin(), listener_.reports.end(), missing), 1);
    const std::wstring& verdict = listener_.reports.back().text;
    EXPECT_EQ(verdict.rfind(L"Generation failed: 0 folder(s) could not be created, 0 file(s) could not be written, ", 0),
              0u)
        << CString(verdict).ToUtf8();
    // Every copy out of the templates fails, so the copy count in the verdict must not be zero;
    // the folder and write counts stay zero.
    EXPECT_EQ(verdict.find(L", 0 file(s) could not be copied"), std::wstring::npos);
}

// A full disk: every file the run cannot write whole keeps its old content
// (all.cpp stays the good one), a header that could not be written is not
// published as an empty file but gives a copy line, and the run fails.
TEST_F(CppGenerationManagerTest, RunOnAFullDiskKeepsOldFilesWholeAndFails)
{
    ASSERT_TRUE(Run());
    std::map<std::string, std::string> before;
    for (const std::string& file : FileTree(Gen()))
        before[file] = ReadBytes(Gen() / file);
    // The good all.cpp of the first run; its size becomes the file-size limit.
    const std::string allCpp = before.at("Demo/project/all.cpp");
    // A new class makes all.cpp grow past the limit, and its header as well.
    Sample::Member(Sample::Class(sample_.root, L"Extra", enCardinality_SingleInstance, enRenderingMode_None),
                   enDataType_String, L"Text");
    // Files up to all.cpp's old size can still be written; the larger all.cpp and DemoExtra.h
    // cannot.
    const rlim_t limit = allCpp.size();

    const std::wstring f = GenText() + L"\\Demo";
    const Report headerNotCopied = Error(L"Unable to copy file " + f + L"\\include\\DemoExtra.h to " + GenText() +
                                         L"\\include\\DemoExtra.h (errCode=0x00000002)");
    // RunWithFileSizeLimit runs the lambda under the limit and returns its result; a local
    // listener and manager are used inside it. It succeeds only if the run fails, reports the
    // unpublished header exactly once and ends with a failure verdict.
    EXPECT_TRUE(testsupport::RunWithFileSizeLimit(limit, [&] {
        RecordingListener listener;
        CCppGenerationManager manager;
        manager.SetListener(&listener);
        // Comparing with the count of the full copy line shows the header was not published as an
        // empty file.
        return !manager.Generate(startup_, &sample_.project) &&
               std::count(listener.reports.begin(), listener.reports.end(), headerNotCopied) == 1 &&
               listener.reports.back().text.rfind(L"Generation failed: ", 0) == 0;
    }));

    // all.cpp is kept whole with its old bytes, not truncated to the limit.
    EXPECT_EQ(ReadBytes(Gen() / "Demo" / "project" / "all.cpp"), allCpp);
    // The header that did not fit is absent from Demo/include and from the published folder on the
    // next line.
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "include" / "DemoExtra.h"));
    EXPECT_FALSE(fs::exists(Gen() / "include" / "DemoExtra.h"));
    for (const std::string& file : FileTree(Gen())) {
        const std::string bytes = ReadBytes(Gen() / file);
        const auto old = before.find(file);
        // Nothing half-written: each file is its old self or a new one that fit.
        if (old == before.end() || bytes != old->second) {
            // A new or changed file must have been written whole, so it cannot be larger than the
            // limit.
            EXPECT_LE(bytes.size(), limit) << file;
        }
        // No file whose name starts with .pellacor- may be left behind in the tree.
        EXPECT_EQ(fs::path(file).filename().string().rfind(".pellacor-", 0), std::string::npos) << file;
    }
}

TEST_F(CppGenerationManagerTest, RunWithoutListenerReportsNothingAndStillWorks)
{
    CCppGenerationManager manager;
    // Without SetListener the run still generates and writes the tree.
    EXPECT_TRUE(manager.Generate(startup_, &sample_.project));
    EXPECT_TRUE(fs::exists(Gen() / "Demo" / "include" / "DemoRoot.h"));
    // The build script and the test project are started with no listener set.
    manager.RunBuildScript();
    manager.StartTestProject();

    // An empty class prefix makes Generate return false, again without a listener.
    sample_.cpp->SetClassPrefix(L"");
    CCppGenerationManager refused;
    EXPECT_FALSE(refused.Generate(startup_, &sample_.project));
}

// ---------------------------------------------------------------------------
// Dialog walk

struct DialogCase {
    // One row of the table: the class's rendering mode, cardinality and whether it is locked by
    // inheritance, with the dialogs expected in order.
    int renderingMode;
    int cardinality;
    bool locked;
    std::vector<Kind> dialogs;
};

TEST(CppGenerationManagerDialogs, DialogsByRenderingModeCardinalityAndInheritance)
{
    // The rows show, for example, that None gives a container dialog only to a locked array or
    // map, CategoryList puts its dialog before any container dialog, Grid gives only the grid
    // dialog whatever the cardinality, and mode 7 gives none.
    const DialogCase cases[] = {
        {enRenderingMode_None, enCardinality_SingleInstance, false, {}},
        {enRenderingMode_None, enCardinality_Array, false, {}},
        {enRenderingMode_None, enCardinality_Map, false, {}},
        {enRenderingMode_None, enCardinality_SingleInstance, true, {}},
        {enRenderingMode_None, enCardinality_Array, true, {Kind::Array}},
        {enRenderingMode_None, enCardinality_Map, true, {Kind::Map}},
        {enRenderingMode_FlatList, enCardinality_SingleInstance, false, {}},
        {enRenderingMode_FlatList, enCardinality_Array, false, {Kind::Array}},
        {enRenderingMode_FlatList, enCardinality_Map, true, {Kind::Map}},
        {enRenderingMode_CategoryList, enCardinality_SingleInstance, false, {Kind::CategoryList}},
        {enRenderingMode_CategoryList, enCardinality_Array, false, {Kind::CategoryList, Kind::Array}},
        {enRenderingMode_CategoryList, enCardinality_Map, true, {Kind::CategoryList, Kind::Map}},
        {enRenderingMode_Grid, enCardinality_SingleInstance, false, {Kind::Grid}},
        {enRenderingMode_Grid, enCardinality_Array, false, {Kind::Grid}},
        {enRenderingMode_Grid, enCardinality_Map, true, {Kind::Grid}},
        {enRenderingMode_CustomDialog, enCardinality_SingleInstance, false, {}},
        {enRenderingMode_CustomDialog, enCardinality_Array, false, {Kind::Array}},
        {enRenderingMode_CustomDialog, enCardinality_Map, false, {Kind::Map}},
        {7, enCardinality_Array, true, {}},
    };
    for (const DialogCase& c : cases) {
        // The trace line names the row's inputs, since the loop runs every row in one test.
        EXPECT_EQ(CCppGenerationManager::SelectDialogs(c.renderingMode, c.cardinality, c.locked), c.dialogs)
            << "mode " << c.renderingMode << ", cardinality " << c.cardinality << ", locked " << c.locked;
    }
}

// Records each dialog request of a run's walk and still lets the base class write the dialog.
class RecordingDialogManager : public CCppGenerationManager {
public:
    struct Call {
        Kind kind;
        std::wstring className;
        std::vector<std::wstring> chain;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;

protected:
    // chain lists the parent classes from the root down, given as names in the recorded Call.
    void RunDialogGenerator(Kind kind, CXmlClassInfo* classElement, const std::vector<CXmlClassInfo*>& chain) override
    {
        // The chain starts empty and is filled with each parent's name below.
        Call call{kind, classElement->GetName().str(), {}};
        for (CXmlClassInfo* parent : chain)
            call.chain.push_back(parent->GetName().str());
        calls.push_back(call);
        // Calling the base keeps the run's files and reports the same as without recording.
        CCppGenerationManager::RunDialogGenerator(kind, classElement, chain);
    }
};

// A class that inherits a definition (Backup) is shown with the dialogs of
// the class it inherits from; neither it nor anything nested in it gets one.
TEST_F(CppGenerationManagerTest, DialogWalkSkipsInheritingClassesAndEndsWithTheMainDialog)
{
    sample_.cpp->SetGenerateGui(true);
    // Inner is a flat-list array nested in Backup; since Backup inherits Server's definition,
    // Inner must get no dialog either.
    Sample::Class(sample_.backup, L"Inner", enCardinality_Array, enRenderingMode_FlatList);
    RecordingDialogManager manager;
    EXPECT_TRUE(Run(manager));
    using Call = RecordingDialogManager::Call;
    // Server's array, Option's and Client's category lists and Client's map in walk order, with
    // Client's category list before its map as in the table, and the main dialog last with an
    // empty chain; Backup and Inner are absent.
    EXPECT_EQ(manager.calls, (std::vector<Call>{
                                 {Kind::Array, L"Server", {L"Root"}},
                                 {Kind::CategoryList, L"Option", {L"Root", L"Server"}},
                                 {Kind::CategoryList, L"Client", {L"Root"}},
                                 {Kind::Map, L"Client", {L"Root"}},
                                 {Kind::Main, L"Root", {}},
                             }));

    // With the GUI off the walk asks for no dialog at all.
    sample_.cpp->SetGenerateGui(false);
    RecordingDialogManager withoutGui;
    EXPECT_TRUE(Run(withoutGui));
    EXPECT_TRUE(withoutGui.calls.empty());
}

// With GenerateGui the container, grid and category-list dialogs are
// written, registered and compiled through all.cpp in file-name order; a
// class shown as a grid gets no container dialog, and one shown nowhere gets
// no dialog at all.
TEST_F(CppGenerationManagerTest, ContainerDialogsAreRegisteredAndCompiledInFileNameOrder)
{
    sample_.cpp->SetGenerateGui(true);
    // A grid array gets DemoTableDlg but no DemoTableArrayDlg.
    Sample::Class(sample_.root, L"Table", enCardinality_Array, enRenderingMode_Grid);
    // A hidden array still gets its class and container sources compiled, but no dialog.
    Sample::Class(sample_.root, L"Hidden", enCardinality_Array, enRenderingMode_None);
    ASSERT_TRUE(Run());

    const std::string allCpp = ReadBytes(Gen() / "Demo" / "project" / "all.cpp");
    // Captures the file name of each include line that points into ..\src.
    const std::regex includeLine(R"re(#include "\.\.\\src\\([^"]+)")re");
    std::vector<std::string> compiled;
    // The includes are taken in the order all.cpp lists them.
    for (auto it = std::sregex_iterator(allCpp.begin(), allCpp.end(), includeLine); it != std::sregex_iterator(); ++it)
        compiled.push_back((*it)[1]);
    // The order is by file name compared byte by byte: DemoCfgManagerDlg comes before DemoClient
    // because "f" sorts before "l", and XMLSerializable.cpp comes last.
    EXPECT_EQ(compiled, (std::vector<std::string>{"DemoCfgManagerDlg.cpp", "DemoClient.cpp", "DemoClientDlg.cpp",
                                                  "DemoClientMap.cpp", "DemoClientMapDlg.cpp", "DemoHidden.cpp",
                                                  "DemoHiddenArray.cpp", "DemoOption.cpp", "DemoOptionDlg.cpp",
                                                  "DemoRoot.cpp", "DemoServer.cpp", "DemoServerArray.cpp",
                                                  "DemoServerArrayDlg.cpp", "DemoTable.cpp", "DemoTableArray.cpp",
                                                  "DemoTableDlg.cpp", "DemoTreeNodeInfo.cpp", "XMLSerializable.cpp"}));

    // Each dialog's header must be registered with its path under Demo\include, and its source
    // must exist.
    for (const wchar_t* name :
         {L"DemoServerArrayDlg", L"DemoClientMapDlg", L"DemoTableDlg", L"DemoOptionDlg", L"DemoClientDlg"}) {
        const zqString file = zqString(name) + L".h";
        // ASSERT stops this name before the map's operator[] below would add an empty entry.
        ASSERT_EQ(CCppBaseGenerator::GeneratedHeaderFiles.count(file), 1u) << CString(file).ToUtf8();
        EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles[file].str(), GenText() + L"\\Demo\\include\\" + file.str());
        EXPECT_TRUE(fs::exists(Gen() / "Demo" / "src" / (CString(name).ToUtf8() + ".cpp")));
    }
    // These dialog headers are the ones the table denies to the grid and hidden classes.
    for (const char* name : {"DemoTableArrayDlg", "DemoHiddenArrayDlg", "DemoHiddenDlg"})
        EXPECT_FALSE(fs::exists(Gen() / "Demo" / "include" / (std::string(name) + ".h"))) << name;
}

} // namespace

// ---------------------------------------------------------------------------
// Includes of the generated tree

namespace {

// Only A to Z are changed; every other byte, including non-ASCII ones, stays as it is.
std::string AsciiLower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// A path below the generated tree as its lower-case folder names ("a/b/c.h");
// empty when it leaves the tree. Both separators count, and doubled ones are
// one, as on Windows.
std::string TreePath(const std::string& folder, const std::string& relative)
{
    // Example: folder "Demo/project" with "..\include\X.h" gives "demo/include/x.h"; a ".." above
    // the tree's top gives "", which matches no listed file.
    std::vector<std::string> parts;
    std::string text = folder + "/" + relative;
    // Backslashes become slashes first, so both separators split the same way.
    std::replace(text.begin(), text.end(), '\\', '/');
    size_t start = 0;
    // The loop also runs once at text.size(), so a last part without a trailing separator is kept.
    while (start <= text.size()) {
        size_t end = std::min(text.find('/', start), text.size());
        std::string part = text.substr(start, end - start);
        start = end + 1;
        // Empty parts from doubled or trailing separators and "." parts are dropped.
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // Leaving the tree ends the walk with an empty result.
            if (parts.empty())
                return {};
            parts.pop_back();
        } else {
            parts.push_back(AsciiLower(part));
        }
    }
    // The parts are joined with single slashes, already in lower case.
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : "/") + part;
    return joined;
}

// The "/I" folders of a Visual C++ 6 project's compiler settings, in order.
std::vector<std::string> IncludeFolders(const fs::path& dsp)
{
    // Only lines starting "# ADD CPP" are read; each /I "..." value on them is taken in order, and
    // repeats across build configurations keep only their first place.
    std::vector<std::string> folders;
    std::istringstream in(ReadBytes(dsp));
    std::string line;
    while (std::getline(in, line)) {
        // The compiler settings lines are the only ones the folders are taken from.
        if (line.rfind("# ADD CPP", 0) != 0)
            continue;
        // at + 4 skips the four characters /I and the space and the opening quote; the folder ends
        // at the next quote.
        for (size_t at = line.find("/I \""); at != std::string::npos; at = line.find("/I \"", at + 1)) {
            size_t end = line.find('"', at + 4);
            std::string folder = line.substr(at + 4, end - at - 4);
            // The same folder appears once per configuration, and only its first place is kept.
            if (std::find(folders.begin(), folders.end(), folder) == folders.end())
                folders.push_back(folder);
        }
    }
    return folders;
}

// One include that found no file: the including file and the quoted name, compared whole by the
// test.
struct Include {
    std::string file;
    std::string name;
    bool operator==(const Include&) const = default;
};

// Lets googletest print a failing Include as file: "name" instead of raw bytes.
void PrintTo(const Include& include, std::ostream* os)
{
    *os << include.file << ": \"" << include.name << "\"";
}

// Every quoted include of the generated .h, .cpp and .rc files that finds no
// file of the tree, letter case ignored, in the including file's folder, in
// the folder of the project that compiles it (where its sources are, which
// Visual C++ searches for every nested include too) or along that project's
// include folders. The test project compiles its own folder and the published
// headers in GP\include; the library everything else.
std::vector<Include> DanglingIncludes(const fs::path& gen, const std::string& prefix, int& checked)
{
    // The tree's files in lower case, so lookups ignore letter case as Windows does; checked
    // counts every include seen.
    std::set<std::string> files;
    for (const std::string& file : FileTree(gen))
        files.insert(AsciiLower(file));

    const fs::path templates = SourceRoot() / "templates";
    const std::string libraryProject = prefix + "/project";
    const std::string testProject = prefix + "/testProject";
    // The search folders come from the template .dsp files, relative to the folder each project
    // lies in.
    const std::vector<std::string> libraryFolders =
        IncludeFolders(templates / "ProjectConfigDll" / "ProjectConfigDll.dsp");
    const std::vector<std::string> testFolders = IncludeFolders(templates / "testProject" / "TestProject.dsp");
    EXPECT_FALSE(libraryFolders.empty());
    EXPECT_FALSE(testFolders.empty());

    // Accepts blanks around # and include, and only quoted includes; angle-bracket ones are left
    // alone.
    const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> dangling;
    for (const std::string& file : FileTree(gen)) {
        const std::string extension = AsciiLower(fs::path(file).extension().string());
        if (extension != ".h" && extension != ".cpp" && extension != ".rc")
            continue;
        const std::string folder = fs::path(file).parent_path().generic_string();
        // Files under the prefix folder, except those of its test project, belong to the library;
        // everything else, including GP\include, is searched as the test project.
        const bool inLibrary = file.rfind(prefix + "/", 0) == 0 && file.rfind(testProject + "/", 0) != 0;
        const std::string& projectFolder = inLibrary ? libraryProject : testProject;
        const std::vector<std::string>& searchFolders = inLibrary ? libraryFolders : testFolders;

        std::istringstream in(ReadBytes(gen / file));
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, includeLine))
                continue;
            const std::string name = match[1];
            ++checked;
            // Example: Demo/src/DemoRoot.cpp including "DemoRoot.h" tries demo/src/demoroot.h,
            // then demo/project/demoroot.h, then each include folder below.
            bool found = files.count(TreePath(folder, name)) > 0 || files.count(TreePath(projectFolder, name)) > 0;
            for (const std::string& searchFolder : searchFolders) {
                // Each /I folder is resolved from the project folder, where the .dsp lies.
                const std::string base = TreePath(projectFolder, searchFolder);
                found = found || files.count(TreePath(base, name)) > 0;
            }
            // An include found by none of the searches is recorded with the including file.
            if (!found)
                dangling.push_back({file, name});
        }
    }
    return dangling;
}

} // namespace

TEST(CppGenerationManagerIncludes, SampleProjectHasNoDanglingInclude)
{
    // Sample.xml is generated twice, with and without the GUI, each time into a fresh temp folder.
    for (bool gui : {false, true}) {
        SCOPED_TRACE(gui ? "GenerateGui on" : "GenerateGui off");
        TempFolder temp;
        ResetElementCounter();
        CXmlProject project;
        ASSERT_TRUE(project.LoadFromXmlFile(CString::FromUtf8((SourceRoot() / "examples" / "Sample.xml").string())));
        CXmlProjectSettings_Cpp* cpp = project.GetProjectSettings()->GetProjectSettings_Cpp();
        cpp->SetGenerationPath(temp.Text("gen"));
        cpp->SetGenerateGui(gui);
        // The example must ask for a test project, so the run without the GUI also covers its
        // test-project warning path.
        ASSERT_TRUE(cpp->GetGenerateTestProject());
        const std::string prefix = cpp->GetClassPrefix().ToUtf8();

        RecordingListener listener;
        CCppGenerationManager manager;
        manager.SetListener(&listener);
        EXPECT_TRUE(manager.Generate(CString::FromUtf8(SourceRoot().string()), &project));
        // A report whose op is "error" fails the test and prints its text.
        for (const Report& report : listener.reports)
            EXPECT_NE(report.op, "error") << CString(report.text).ToUtf8();

        // Without GenerateGui there is no test project either, whose dialog
        // would include the main dialog's header.
        int checked = 0;
        // An empty list means every quoted include found its file.
        EXPECT_EQ(DanglingIncludes(temp.Path() / "gen", prefix, checked), std::vector<Include>{});
        // The scan saw the includes of the generated classes, not just a few.
        EXPECT_GT(checked, 150);
    }
}
