/*
 * Checks what CAtlGenerationManager writes and launches after a fixture run: the VBScript that
 * drives Visual C++ for each generator action and configuration, the module definition files, the
 * post-build batches, the AllComponents source list and the Visual Basic test project. Each test
 * edits the fixture's sample settings and calls Run to generate. It then reads the written files
 * back and compares them, whole or in part, with text built here. Expected texts are written with
 * plain line feeds and passed through Crlf, since the files compared against them use CR LF
 * endings. RunBuildScript picks up the action and configuration ids at each call, so several tests
 * change them between calls on one manager.
 */
#include "generation/atl/AtlGenerationManager.h"

#include "generation/atl/AtlGenerationManagerFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace gentest;
using namespace atl_manager_test;

// ---------------------------------------------------------------------------
// Build script, module definitions, post-build batches, test project

namespace {

// The item texts of the configuration blocks that clean and build.
std::vector<std::wstring> BuiltAtlConfigurations(const std::wstring& text)
{
    // Each block runs from its own head to the next head, or to the end of the text for the last
    // one. There next is npos, next - at wraps to a huge count, and substr takes the rest. A block
    // counts as built when it holds an app.build line, and its name is the text between the head
    // and the closing quote: for ...Win32 Debug") the result holds Debug.
    std::vector<std::wstring> built;
    const std::wstring head = L"set cfg = prj.configurations.item(\"ProjectConfigAtl - Win32 ";
    // Searching again from at + 1 steps past the head just found, so each head is visited once, in
    // text order, and the result keeps the script's block order.
    for (size_t at = text.find(head); at != std::wstring::npos; at = text.find(head, at + 1)) {
        const size_t end = text.find(L"\")", at);
        const size_t next = text.find(head, at + 1);
        if (text.substr(at, next - at).find(L"app.build cfg") != std::wstring::npos)
            built.push_back(text.substr(at + head.size(), end - at - head.size()));
    }
    return built;
}

} // namespace

// Walks the generator actions against the configuration ids. Action 1 hides Visual C++ and quits,
// and action 2 shows it and stays open. Only action 3 builds: all six blocks for configuration 0,
// or the one block whose id matches; ids 2 and 6 match no block, so nothing is built.
TEST_F(AtlGenerationManagerTest, BuildScriptFollowsActionAndConfiguration)
{
    // One expected outcome per row: whether the script shows the application, the configuration
    // names it builds in script order, and whether it ends by quitting.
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
        // A fresh launcher per row, so launches holds only the one launch this row makes.
        RecordingLauncher launcher;
        manager.SetProcessLauncher(&launcher);
        // Cleared so the check below sees only this row's reports, not those left by Run.
        listener_.reports.clear();
        manager.RunBuildScript();

        const std::wstring text = ReadText(Gen() / "Demo" / "project" / "runAtl.vbs");
        // The file on disk must equal the text the manager builds, so the checks on the file below
        // also cover MakeBuildScriptText.
        EXPECT_EQ(text, manager.MakeBuildScriptText().str());
        EXPECT_NE(text.find(std::wstring(L"\r\napp.visible = ") + (c.visible ? L"true" : L"false") + L"\r\n"),
                  std::wstring::npos);
        EXPECT_EQ(BuiltAtlConfigurations(text), c.built);
        // Action 2 leaves the application running, so its script stops after the last
        // configuration block with no quit lines.
        EXPECT_EQ(text.ends_with(L"app.quit\r\nset app = nothing\r\n"), c.quits);
        // The script is opened through the shell with the open verb, an empty argument string and
        // a last value of 0; the path lies in the project folder under F().
        EXPECT_EQ(launcher.launches, (std::vector<Launch>{{L"open", F() + L"\\project\\runAtl.vbs", L"", 0}}));
        EXPECT_EQ(listener_.reports, (std::vector{Begin(L"Running Visual C++"), Done(L"Visual C++ executing.")}));
    }
}

// Names the DLL in the /out: setting after the post-build path and the DLL prefix, while the /def:
// file keeps the class prefix Demo. With action GenerateAndCompile and configuration
// ReleaseMinDependency, only that block gets the clean and build lines.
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
    // Release MinDependency and Release MinSize link the same _R file, and their Unicode pair the
    // same _RU file, so one suffix serves two configurations.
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
        // Doubled quotes are VBScript's way to put a quote inside a string, so for the _R blocks
        // the link option reads /out:"C:\out\MyDll_R.dll".
        expected += L"cfg.AddToolSettings \"link.exe\", \"/out:\"\"C:\\out\\MyDll" + std::wstring(suffix) + L".dll\"\"\"\n";
        expected += L"cfg.AddToolSettings \"link.exe\", \"/def:\"\"Demo" + std::wstring(suffix) + L".def\"\"\"\n";
        // The blank line comes before app.clean, setting the build lines apart from the block's
        // tool settings.
        if (std::wstring(item) == L"Release MinDependency")
            expected += L"\napp.clean cfg\napp.build cfg\n";
    }
    expected += L"app.quit\nset app = nothing\n";
    // Crlf turns each line feed into CR LF, the ending the manager writes.
    EXPECT_EQ(manager.MakeBuildScriptText().str(), Crlf(expected));
}

namespace {

// The whole script for one action and configuration, written out from the
// configuration table line by line.
std::wstring ExpectedAtlScript(const std::wstring& projectFolder, int action, int configuration)
{
    // Builds the script the fixture's defaults give, where the post-build path is empty and each
    // /out: path is ..\lib\Demo plus the suffix.
    std::wstring text = L"dim app\ndim prj\ndim cfg\n\non error resume next\n"
                        L"set app = createobject(\"msdev.application\")\n"
                        L"app.documents.open(\"" + projectFolder + L"\\project\\ProjectConfigAtl.dsw\")\n";
    text += action == 2 || action == 3 ? L"app.visible = true\n" : L"app.visible = false\n";
    text += L"Set prj = app.ActiveProject\n\n";
    const struct {
        const wchar_t* item;
        // id is the configuration number that selects this block alone; 2 and 6 are absent, so
        // they select none.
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
        // Configuration 0 builds every block, and any other id builds only the block with that id.
        // For example, configuration 5 builds Unicode Debug alone.
        if (action == 3 && (configuration == 0 || configuration == b.id))
            text += L"\napp.clean cfg\napp.build cfg\n";
    }
    // Only actions 1 and 3 close the application; action 2 leaves it running.
    if (action == 1 || action == 3)
        text += L"app.quit\nset app = nothing\n";
    return Crlf(text);
}

} // namespace

// Covers every pair of action 1 to 3 and configuration 0 to 8 on one manager. The whole-file
// comparison shows that each call rewrites runAtl.vbs rather than adding to the previous script.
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
    // One launcher serves the whole loop, so it holds one launch per call: 3 actions times 9
    // configurations gives 27.
    EXPECT_EQ(launcher.launches.size(), 27U);
}

// With no launcher set, the manager still writes runAtl.vbs but reports it as skipped. With action
// DoNotGenerate, RunBuildScript and StartTestProject do nothing at all.
TEST_F(AtlGenerationManagerTest, BuildScriptNotRunForDoNotGenerateAndNotStartableHere)
{
    CAtlGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    listener_.reports.clear();
    manager.RunBuildScript();
    const std::wstring note = L"Visual C++ 6 cannot run on this platform: runAtl.vbs was written but not started.";
    EXPECT_EQ(listener_.reports, (std::vector{Begin(L"Running Visual C++"), Skipped(note)}));
    EXPECT_TRUE(fs::exists(Gen() / "Demo" / "project" / "runAtl.vbs"));

    // Removed first, so the check at the end shows that the DoNotGenerate run wrote no script of
    // its own.
    fs::remove(Gen() / "Demo" / "project" / "runAtl.vbs");
    sample_.atl->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_DoNotGenerate);
    RecordingLauncher launcher;
    manager.SetProcessLauncher(&launcher);
    listener_.reports.clear();
    manager.RunBuildScript();
    manager.StartTestProject();
    // Not even the opening Running Visual C++ line is reported, unlike in the skipped run above.
    EXPECT_TRUE(listener_.reports.empty());
    EXPECT_TRUE(launcher.launches.empty());
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "project" / "runAtl.vbs"));
}

// Four .def files are written, one per DLL suffix. Their file names and header comment use the
// class prefix Demo, while the LIBRARY line uses the DLL prefix with its space and dot kept.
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
        // The suffix is needed both as a narrow string for the path and as a wide string for the
        // expected text.
        const std::wstring s = CString::FromUtf8(suffix).str();
        EXPECT_EQ(ReadText(Gen() / "Demo" / "project" / ("Demo" + std::string(suffix) + ".def")),
                  Crlf(L"; Demo" + s + L".def : Declares the module parameters for the DLL (" + version + L").\n\n"
                       L"LIBRARY      \"Acme.Cfg Dll" + s + L"\"\n\nEXPORTS\n"
                       L"    DllCanUnloadNow     @1 PRIVATE\n    DllGetClassObject   @2 PRIVATE\n"
                       L"    DllRegisterServer   @3 PRIVATE\n    DllUnregisterServer @4 PRIVATE\n\n"));
    }
}

// Six batches, one per configuration. Each copies the generated header and _i.c file to
// ..\..\include under the class prefix, then registers the DLL with regsvr32 at the place it is
// linked.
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
    // An empty post-build path sends the DLL to ..\lib, the same default the build script uses. A
    // set path is used with a trailing backslash, for example C:\out\Demo_R.dll.
    for (const wchar_t* postBuildPath : {L"", L"C:\\out"}) {
        sample_.atl->SetPostBuildPath(postBuildPath);
        // Run is called again for each path, so the second pass shows that the batches are
        // rewritten with the new setting.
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
    // Files of several kinds: a header beside b.cpp, a capitalised .CPP extension, and Both.cpp
    // present both in common and in common.atl.
    for (const char* file : {"zqTable/b.cpp", "zqTable/b.h", "common/Shared.CPP", "common/Both.cpp",
                             "common.atl/Both.cpp", "zqOptionList/a.cpp"}) {
        fs::create_directories((gui / file).parent_path());
        std::ofstream(gui / file) << "x";
    }
    Run();
    std::wstring expected = L"// components.cpp\n//\n\n#ifdef _DEBUG\n#undef THIS_FILE\n"
                            L"static char THIS_FILE[]=__FILE__;\n#define new DEBUG_NEW\n#endif\n\n"
                            L"#include \"stdafx.h\"\n\n// source files of all components\n//\n";
    // Only the four .cpp files appear and the header does not. Both.cpp appears once, with the
    // common folder in its include path, and entries come in this order.
    for (const auto& [file, folder] : {std::pair{L"Both.cpp", L"common"}, std::pair{L"Shared.CPP", L"common"},
                                       std::pair{L"a.cpp", L"zqOptionList"}, std::pair{L"b.cpp", L"zqTable"}}) {
        expected += L"#pragma message(\"Compiling " + std::wstring(file) + L"\")\n#include \"..\\components\\" +
                    folder + L"\\" + file + L"\"\n\n";
    }
    // One more empty line ends the file after the last entry's own blank line.
    expected += L"\n";
    EXPECT_EQ(ReadText(Gen() / "Demo" / "project" / "AllComponents.cpp"), Crlf(expected));
}

// A GUID stored with its braces is braced once in the reference, as the IDL
// names it.
TEST_F(AtlGenerationManagerTest, VisualBasicTestProjectBracesAStoredGuidOnce)
{
    sample_.atl->SetGenerateGui(true);
    sample_.atl->SetGenerateTestProject(true);
    // Stored here with braces, while the GUID generated in the next test has none; either way the
    // reference wraps it in exactly one pair.
    sample_.atl->SetTypeLibraryGuid(L"{0A1B2C3D-1111-4222-8333-444455556666}");
    ASSERT_TRUE(Run());
    const std::wstring vbp = ReadText(Gen() / "Demo" / "testProject" / "testProject.vbp");
    EXPECT_NE(vbp.find(L"\r\nReference=*\\G{0A1B2C3D-1111-4222-8333-444455556666}#1.0#0#"), std::wstring::npos);
    // No doubled opening brace appears anywhere in the file.
    EXPECT_EQ(vbp.find(L"{{"), std::wstring::npos);
}

// With a generated type library GUID, the test project references stdole and the debug DLL under
// gen\lib. Its form creates the Root and MainDialog objects through DEMOLib.
TEST_F(AtlGenerationManagerTest, VisualBasicTestProject)
{
    sample_.atl->SetGenerateGui(true);
    sample_.atl->SetGenerateTestProject(true);
    sample_.atl->SetTypeLibraryName(L"Demo 1.0 Type Library");
    ASSERT_TRUE(Run());
    const std::wstring guid = sample_.atl->GetTypeLibraryGuid().str();
    // 36 characters is the bare GUID text without braces, which the expected reference below then
    // adds.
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
    // The form loads mySettings.xml from the program's folder into the Root object and shows it in
    // the MainDialog. It saves the file only when Display returns true.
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
