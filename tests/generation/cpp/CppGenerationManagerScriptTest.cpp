/*
 * Tests the C++ generation manager's steps after generation: the VBScript build script it writes
 * for the project, the start of the test project, and the test project's script and dialog source.
 * Each test first changes the fixture's sample settings and runs generation through the fixture's
 * Run. It then calls RunBuildScript, StartTestProject or MakeBuildScriptText, or reads the written
 * files. It compares the file text, the launches a RecordingLauncher captured and the reports the
 * fixture's listener recorded. Expected script texts are written with bare newlines and passed
 * through Crlf, because the files are compared with CRLF line ends.
 */
#include "generation/cpp/CppGenerationManager.h"

#include "generation/cpp/CppGenerationManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gentest;
using namespace cpp_manager_test;

namespace {

// ---------------------------------------------------------------------------
// Build script and test project

TEST_F(CppGenerationManagerTest, BuildScriptForCompileAllConfigurations)
{
    // With this action the script cleans and builds every configuration, which is what the loop
    // below expects.
    sample_.cpp->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateAndCompile);
    CCppGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    std::wstring expected = L"dim app\ndim prj\ndim cfg\n\non error resume next\n\n"
                            L"set app = createobject(\"msdev.application\")\n\n"
                            L"app.documents.open(\"" +
                            GenText() + L"\\Demo\\project\\ProjectConfigDll.dsw\")\napp.visible = true\n"
                                        L"Set prj = app.ActiveProject\n\n";
    // The list order is the order the script must name the configurations. Each name maps to a
    // suffix for its output files; for example, "Debug Unicode" gives _DU, so that configuration
    // links ..\lib\Demo_DU.dll, ..\lib\Demo_DU.lib and Demo_DU.def.
    for (const wchar_t* c : {L"Debug", L"Debug Unicode", L"Release", L"Release Unicode"}) {
        std::wstring s = std::wstring(c) == L"Debug"           ? L"_D"
                         : std::wstring(c) == L"Debug Unicode" ? L"_DU"
                         : std::wstring(c) == L"Release"       ? L"_R"
                                                               : L"_RU";
        expected += L"set cfg = prj.configurations.item(\"ProjectConfigDll - Win32 " + std::wstring(c) + L"\")\n";
        // Inside a VBScript string a doubled quote stands for one quote, so link.exe receives
        // /out:"..\lib\Demo_D.dll" with the path quoted.
        expected += L"cfg.AddToolSettings \"link.exe\", \"/out:\"\"..\\lib\\Demo" + s + L".dll\"\"\"\n";
        expected += L"cfg.AddToolSettings \"link.exe\", \"/implib:\"\"..\\lib\\Demo" + s + L".lib\"\"\"\n";
        expected += L"cfg.AddToolSettings \"link.exe\", \"/def:\"\"Demo" + s + L".def\"\"\"\n";
        expected += L"app.clean cfg\napp.build cfg\n\n";
    }
    expected += L"app.documents.saveall\napp.quit\nset app = nothing\n";
    EXPECT_EQ(manager.MakeBuildScriptText().str(), Crlf(expected));
}

struct ScriptCase {
    int action;
    int configuration;
    const char* visible;
    std::vector<std::wstring> built;
    bool quits;
};

// The configurations cleaned and built by a script, in its order.
std::vector<std::wstring> BuiltConfigurations(const std::wstring& script)
{
    std::vector<std::wstring> built;
    std::wstring current;
    size_t pos = 0;
    while (pos < script.size()) {
        // Lines are split on CRLF, the line end the written script uses.
        size_t end = script.find(L"\r\n", pos);
        std::wstring line = script.substr(pos, end - pos);
        pos = end + 2;
        const std::wstring item = L"set cfg = prj.configurations.item(\"ProjectConfigDll - Win32 ";
        if (line.starts_with(item))
            current = line.substr(item.size(), line.size() - item.size() - 2);
        // A configuration is recorded only when a build line follows its selection, so a
        // configuration that is selected but not built does not count.
        if (line == L"app.build cfg")
            built.push_back(current);
    }
    return built;
}

TEST_F(CppGenerationManagerTest, BuildScriptByActionAndConfiguration)
{
    const std::vector<std::wstring> all = {L"Debug", L"Debug Unicode", L"Release", L"Release Unicode"};
    // With action 3, only configuration ids 0, 1, 2, 5 and 6 lead to a build; ids 3, 4, 7 and 8
    // give scripts that build nothing but still quit. Action 2 keeps the application visible and
    // leaves out the quit lines.
    const ScriptCase cases[] = {
        {1, 0, "false", {}, true},
        {2, 0, "true", {}, false},
        {3, 0, "true", all, true},
        {3, 1, "true", {L"Debug"}, true},
        {3, 2, "true", {L"Release"}, true},
        {3, 5, "true", {L"Debug Unicode"}, true},
        {3, 6, "true", {L"Release Unicode"}, true},
        {3, 3, "true", {}, true},
        {3, 4, "true", {}, true},
        {3, 7, "true", {}, true},
        {3, 8, "true", {}, true},
    };
    // The post step reads the choices when it runs.
    CCppGenerationManager manager;
    // Generation runs once. Each row then changes only the post-generation ids and calls
    // RunBuildScript again, which rewrites runVc.vbs from the current ids.
    ASSERT_TRUE(Run(manager));
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << ", configuration " << c.configuration);
        sample_.cpp->GetProjectPostGen()->SetGeneratorActionId(c.action);
        sample_.cpp->GetProjectPostGen()->SetConfigurationId(c.configuration);
        // A fresh launcher and cleared reports for each row keep one row's launch and reports out
        // of the next row's checks.
        RecordingLauncher launcher;
        manager.SetProcessLauncher(&launcher);
        listener_.reports.clear();
        manager.RunBuildScript();

        const fs::path script = Gen() / "Demo" / "project" / "runVc.vbs";
        const std::wstring text = ReadText(script);
        // The file written by RunBuildScript must equal what MakeBuildScriptText returns for the
        // same ids.
        EXPECT_EQ(text, manager.MakeBuildScriptText().str());
        // The visibility line is matched between CRLFs so that it must stand as a whole line.
        EXPECT_NE(text.find(L"\r\napp.visible = " + CString::FromUtf8(c.visible).str() + L"\r\n"), std::wstring::npos);
        EXPECT_EQ(BuiltConfigurations(text), c.built);
        // The script cleans only when it builds something.
        EXPECT_EQ(text.find(L"app.clean cfg") != std::wstring::npos, !c.built.empty());
        // Exactly one of the two endings must hold: the full quit sequence, or stopping right
        // after saveall.
        EXPECT_EQ(text.ends_with(L"app.documents.saveall\r\napp.quit\r\nset app = nothing\r\n"), c.quits);
        EXPECT_EQ(text.ends_with(L"app.documents.saveall\r\n"), !c.quits);
        // The script itself is opened by its path, with the verb "open" and no arguments.
        EXPECT_EQ(launcher.launches,
                  (std::vector<Launch>{{L"open", GenText() + L"\\Demo\\project\\runVc.vbs", L"", 0}}));
        EXPECT_EQ(listener_.reports, (std::vector{Begin(L"Running Visual C++"), Done(L"Visual C++ executing.")}));
    }
}

// The manager has no launcher set here, so the run writes runVc.vbs but reports it as skipped with
// the note below.
TEST_F(CppGenerationManagerTest, BuildScriptNotRunForDoNotGenerateAndNotStartableHere)
{
    CCppGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    listener_.reports.clear();
    manager.RunBuildScript();
    const std::wstring note = L"Visual C++ 6 cannot run on this platform: runVc.vbs was written but not started.";
    EXPECT_EQ(listener_.reports, (std::vector{Begin(L"Running Visual C++"), Skipped(note)}));
    EXPECT_TRUE(fs::exists(Gen() / "Demo" / "project" / "runVc.vbs"));

    // The script is removed first so that the final check shows DoNotGenerate writes no script at
    // all, not only that it starts none.
    fs::remove(Gen() / "Demo" / "project" / "runVc.vbs");
    sample_.cpp->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_DoNotGenerate);
    RecordingLauncher launcher;
    manager.SetProcessLauncher(&launcher);
    listener_.reports.clear();
    manager.RunBuildScript();
    EXPECT_TRUE(listener_.reports.empty());
    EXPECT_TRUE(launcher.launches.empty());
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "project" / "runVc.vbs"));
}

TEST_F(CppGenerationManagerTest, TestProjectStartsOnlyWhenAskedAndGenerated)
{
    const struct {
        int action;
        bool generated;
        bool starts;
    } cases[] = {{0, true, false}, {1, true, false}, {2, false, false}, {2, true, true}};
    // the test project is written only with the user interface
    sample_.cpp->SetGenerateGui(true);
    CCppGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << ", generated " << c.generated);
        sample_.cpp->GetProjectPostGen()->SetTestProjectActionId(c.action);
        sample_.cpp->SetGenerateTestProject(c.generated);
        RecordingLauncher launcher;
        manager.SetProcessLauncher(&launcher);
        listener_.reports.clear();
        manager.StartTestProject();
        if (!c.starts) {
            EXPECT_TRUE(launcher.launches.empty());
            EXPECT_TRUE(listener_.reports.empty());
            continue;
        }
        // Unlike the scripts, the test project is started through msdev.exe, with the workspace
        // path quoted as a single argument.
        EXPECT_EQ(launcher.launches,
                  (std::vector<Launch>{
                      {L"open", L"msdev.exe", L"\"" + GenText() + L"\\Demo\\testProject\\testProject.dsw\"", 1}}));
        EXPECT_EQ(listener_.reports, (std::vector{Begin(L"Starting test project ..."),
                                                  Done(L"Visual C++ (test project) started.")}));
    }
}

TEST_F(CppGenerationManagerTest, TestProjectScriptAddsTheLibrariesAndIsStarted)
{
    sample_.cpp->SetGenerateGui(true);
    sample_.cpp->SetGenerateTestProject(true);
    CCppGenerationManager manager;
    RecordingLauncher launcher;
    manager.SetProcessLauncher(&launcher);
    // The launcher is set before Run, so the launch made during the full run itself is recorded.
    ASSERT_TRUE(Run(manager));
    EXPECT_EQ(listener_.reports, FullRunReports(true, true));

    const std::wstring folder = GenText() + L"\\Demo\\testProject";
    // During the run only the test-project script is launched; runVc.vbs is not.
    EXPECT_EQ(launcher.launches, (std::vector<Launch>{{L"open", folder + L"\\testProjectVc.vbs", L"", 0}}));
    std::wstring expected = L"dim app\n\non error resume next\nset app = createobject(\"msdev.application\")\n\n"
                            L"app.documents.open(\"" +
                            folder + L"\\testProject.dsw\")\n"
                                     L"app.visible = false\nAddLibFiles()\napp.documents.SaveAll\napp.quit\n\n"
                                     L"Sub AddLibFiles\n\tDim buildPrj\n\tDim config\n\n"
                                     L"\t' get first (and unique) project\n\tset buildPrj = app.Projects.item(1)\n";
    // Each of the four configurations gets ..\lib as a library path and its own import library;
    // for example, Release Unicode links Demo_RU.lib.
    for (const auto& [name, lib] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"Debug", L"Demo_D.lib"},
             {L"Debug Unicode", L"Demo_DU.lib"},
             {L"Release", L"Demo_R.lib"},
             {L"Release Unicode", L"Demo_RU.lib"}}) {
        expected += L"\tset config = buildPrj.Configurations.item(\"TestProject - Win32 " + name + L"\")\n";
        expected += L"\tconfig.AddToolSettings \"link.exe\", \"/libpath:\"\"..\\lib\"\"\"\n";
        expected += L"\tconfig.AddToolSettings \"link.exe\", \"" + lib + L"\"\n\n";
    }
    expected += L"End Sub\n\n";
    EXPECT_EQ(ReadText(Gen() / "Demo" / "testProject" / "testProjectVc.vbs"), Crlf(expected));
}

TEST_F(CppGenerationManagerTest, TestProjectDialogUsesTheGeneratedClasses)
{
    sample_.cpp->SetGenerateGui(true);
    sample_.cpp->SetGenerateTestProject(true);
    ASSERT_TRUE(Run());
    const std::wstring text = ReadText(Gen() / "Demo" / "testProject" / "TestProjectDlg.cpp");
    // The dialog source starts with the template's includes followed by the generated main dialog
    // header, named with the Demo prefix.
    EXPECT_TRUE(text.starts_with(Crlf(L"// TestProjectDlg.cpp : implementation file\n//\n\n#include \"stdafx.h\"\n"
                                      L"#include \"TestProject.h\"\n#include \"TestProjectDlg.h\"\n"
                                      L"#include \"DemoCfgManagerDlg.h\"\n")));
    // The file ends with the handler that loads test.xml into a DemoRoot, shows DemoCfgManagerDlg
    // with it, and saves back only when the dialog returns IDOK.
    EXPECT_TRUE(text.ends_with(Crlf(L"void CTestProjectDlg::OnCmdRuntest() \n{\n    DemoCfgManagerDlg dlg;\n"
                                    L"    DemoRoot t;\n\n    t.LoadFromXmlFile(_T(\"test.xml\"));\n"
                                    L"    dlg.SetData(t);\n    if (dlg.DoModal() == IDOK) {\n"
                                    L"        t = dlg.GetData();\n        t.SaveToXmlFile(_T(\"test.xml\"));\n"
                                    L"    }\n}\n\n")));
    // Template lines that must remain; each is matched between CRLFs so it appears as a whole
    // line.
    for (const wchar_t* line : {L"\r\nvoid CTestProjectDlg::OnPaint() \r\n", L"\r\nBEGIN_MESSAGE_MAP(CAboutDlg, CDialog)\r\n",
                                L"\r\n    ON_BN_CLICKED(IDC_CMD_RUNTEST, OnCmdRuntest)\r\n",
                                L"\r\nHCURSOR CTestProjectDlg::OnQueryDragIcon()\r\n"})
        EXPECT_NE(text.find(line), std::wstring::npos) << CString(line).ToUtf8();
    // The dialog source carries no "generated on" line.
    EXPECT_EQ(text.find(L"generated on"), std::wstring::npos);
}

} // namespace
