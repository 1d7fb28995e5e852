/*
 * Tests CCSharpGenerationManager end to end inside a temporary folder. The fixture builds a
 * project whose C# settings are enabled, use the prefix "Demo" and point at a "gen" folder, then
 * runs Generate with a start-up directory while a RecordingListener records each Begin, Done,
 * Error and Skipped report. The tests compare the whole report sequence, the folders made under
 * the generation path and the exact text of init_dotnet.vbs written into the start-up directory.
 * Refused settings must leave the folder empty, and failures still walk every step before the run
 * is failed.
 */
#include "generation/csharp/CSharpGenerationManager.h"

#include "generation/GenerationRunTestSupport.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace gentest;

namespace {

class CSharpGenerationManagerTest : public ::testing::Test {
protected:
    // Sets up the one valid configuration that each fixture test changes; GenerateOnly matters
    // because the "do not generate" case shows that DoNotGenerate makes Generate report the
    // generation as disabled.
    CSharpGenerationManagerTest()
    {
        settings_ = project_.GetProjectSettings()->GetProjectSettings_CSharp();
        settings_->SetEnabled(true);
        settings_->SetClassPrefix(L"Demo");
        settings_->SetGenerationPath(temp_.Text("gen"));
        settings_->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
        // listener_ is declared before manager_, so it is destroyed after the manager that points
        // at it.
        manager_.SetListener(&listener_);
    }

    bool Run() { return manager_.Generate(startup_, &project_); }
    fs::path Script() const { return temp_.Path() / "start" / "init_dotnet.vbs"; }

    TempFolder temp_;
    CXmlProject project_;
    CXmlProjectSettings_CSharp* settings_ = nullptr;
    // Members initialize in declaration order, so temp_ already exists when this initializer calls
    // it.
    zqString startup_ = temp_.Text("start");
    RecordingListener listener_;
    CCSharpGenerationManager manager_;
};

TEST_F(CSharpGenerationManagerTest, FullRunReportsEveryStepAndWritesTheScript)
{
    // Only the start-up directory is made here, and Generate must make "gen" itself; without
    // "start" the script cannot be written, as the failure test shows.
    fs::create_directory(temp_.Path() / "start");
    EXPECT_TRUE(Run());
    EXPECT_EQ(listener_.reports,
              (std::vector{Begin(L"Checking settings ..."), Done(L"Settings checked."),
                           Begin(L"Creating folder structure ..."), Done(L"Folder structure created."),
                           Begin(L"Generating classes ..."), Done(L"Classes generation complete."),
                           Begin(L"Copying files ..."), Done(L"All files have been copied."),
                           Begin(L"Creating project ..."), Done(L"Project created.")}));
    for (const char* folder : {"gen/Demo/src", "gen/Demo/components"})
        EXPECT_TRUE(fs::is_directory(temp_.Path() / folder)) << folder;

    const std::wstring sd = startup_.str();
    // Script paths are joined with backslashes on any host, so the project folder is the
    // generation path text plus "\Demo", the class prefix.
    const std::wstring f = temp_.Text("gen").str() + L"\\Demo";
    // CRLF line ends throughout; the template comes from the start-up directory and the project
    // file is named after the prefix, Demo.csproj.
    const std::wstring expected =
        L"' **************************************\r\n"
        L"\r\n"
        L"    Dim dte\r\n"
        L"    Dim templateFileName\r\n"
        L"    Dim solutionFileName\r\n"
        L"    Dim solutionPathName\r\n"
        L"\r\n"
        L"    templateFileName = \"" + sd + L"\\templates\\ProjectConfigCSharp\\ProjectConfigCSharp.csproj\"\r\n"
        L"    solutionPathName = \"" + f + L"\"\r\n"
        L"    solutionFileName = \"" + f + L"\\Demo.csproj\"\r\n"
        L"\r\n"
        L"    Set dte = CreateObject(\"VisualStudio.DTE\")\r\n"
        L"    On Error Resume Next\r\n"
        L"    dte.Solution.Open solutionFileName\r\n"
        L"    On Error Goto 0\r\n"
        L"    If Not dte.Solution.IsOpen Or Err.Number <> 0 Then\r\n"
        L"        On Error Resume Next\r\n"
        L"        dte.Solution.AddFromTemplate templateFileName, solutionPathName, \"Demo\", True\r\n"
        L"        On Error Goto 0\r\n"
        L"    End If\r\n"
        L"\r\n"
        L"    dte.MainWindow.WindowState = 0\r\n";
    EXPECT_EQ(ReadText(Script()), expected);
}

// change edits a fresh settings object or start-up string before the run; reports is the full
// expected report list.
struct RefusedCase {
    const char* name;
    std::function<void(CXmlProjectSettings_CSharp&, zqString& startup)> change;
    std::vector<Report> reports;
};

TEST_F(CSharpGenerationManagerTest, DisabledOrRefusedRunsWriteNothing)
{
    // The two disabled cases yield a single Done; every other case stops at its first Error right
    // after "Checking settings", before any folder is made.
    const RefusedCase cases[] = {
        {"disabled", [](auto& s, auto&) { s.SetEnabled(false); }, {Done(L"C# Assembly generation disabled")}},
        {"do not generate",
         [](auto& s, auto&) { s.GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_DoNotGenerate); },
         {Done(L"C# Assembly generation disabled")}},
        {"empty prefix",
         [](auto& s, auto&) { s.SetClassPrefix(L""); },
         {Begin(L"Checking settings ..."), Error(L"Class prefix is empty.")}},
        {"empty path",
         [](auto& s, auto&) { s.SetGenerationPath(L""); },
         {Begin(L"Checking settings ..."), Error(L"Invalid generation path")}},
        {"prefix that is no identifier",
         [](auto& s, auto&) { s.SetClassPrefix(L"..\\Demo"); },
         {Begin(L"Checking settings ..."), Error(L"Class prefix \"..\\Demo\" is not a C identifier.")}},
        {"quote in the generation path",
         [](auto& s, auto&) { s.SetGenerationPath(s.GetGenerationPath() + L"\""); },
         {Begin(L"Checking settings ..."), Error(L"Generation path holds a double quote or a line break.")}},
        {"generation path that Windows-1252 cannot hold",
         [](auto& s, auto&) { s.SetGenerationPath(L"C:\\Out\\g\u00e9n \u4e2d"); },
         {Begin(L"Checking settings ..."),
          Error(L"Generation path holds a character that Windows-1252 cannot represent.")}},
        {"start-up directory that Windows-1252 cannot hold",
         [](auto&, auto& startup) { startup += L"\u4e2d"; },
         {Begin(L"Checking settings ..."),
          Error(L"Start-up directory holds a character that Windows-1252 cannot represent.")}},
        {"line break in the start-up directory",
         [](auto&, auto& startup) { startup += L"\nx"; },
         {Begin(L"Checking settings ..."), Error(L"Start-up directory holds a double quote or a line break.")}},
    };
    // Each case builds its own folder, project, listener and manager, so nothing carries over
    // between cases and the fixture members stay unused.
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        CXmlProject project;
        CXmlProjectSettings_CSharp* settings = project.GetProjectSettings()->GetProjectSettings_CSharp();
        settings->SetEnabled(true);
        settings->SetClassPrefix(L"Demo");
        settings->SetGenerationPath(temp.Text("gen"));
        settings->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
        zqString startup = temp.Text();
        c.change(*settings, startup);

        RecordingListener listener;
        CCSharpGenerationManager manager;
        manager.SetListener(&listener);
        // Generate returns true only for the disabled cases, told apart here by their single
        // report; a refused setting returns false.
        const bool disabled = c.reports.size() == 1;
        EXPECT_EQ(manager.Generate(startup, &project), disabled);
        EXPECT_EQ(listener.reports, c.reports);
        // An empty tree proves that neither the script nor any folder was written.
        EXPECT_TRUE(FileTree(temp.Path()).empty());
        EXPECT_FALSE(fs::exists(temp.Path() / "gen"));
    }
}

TEST_F(CSharpGenerationManagerTest, FailuresAreReportedAndFailTheRun)
{
    // Neither the generation path nor the start-up directory exists.
    settings_->SetGenerationPath(temp_.Text("missing/gen"));
    EXPECT_FALSE(Run());
    const std::wstring gp = settings_->GetGenerationPath().str();
    const fs::path native = temp_.Path() / "missing" / "gen";
    // Each step keeps going after an error and still ends with Done. The four folders gen, Demo,
    // src and components each fail, with the settings text and the native path, and so does the
    // script, since "start" was never made: 4 + 1 = 5 in the closing count.
    EXPECT_EQ(listener_.reports,
              (std::vector{Begin(L"Checking settings ..."), Done(L"Settings checked."),
                           Begin(L"Creating folder structure ..."), FolderError(gp, native),
                           FolderError(gp + L"\\Demo", native / "Demo"),
                           FolderError(gp + L"\\Demo\\src", native / "Demo" / "src"),
                           FolderError(gp + L"\\Demo\\components", native / "Demo" / "components"),
                           Done(L"Folder structure created."), Begin(L"Generating classes ..."),
                           Done(L"Classes generation complete."), Begin(L"Copying files ..."),
                           Done(L"All files have been copied."), Begin(L"Creating project ..."),
                           Error(L"Unable to write file " + startup_.str() + L"\\init_dotnet.vbs"),
                           Done(L"Project created."),
                           Error(L"Generation failed: 5 folder(s) or file(s) could not be made.")}));
}

TEST_F(CSharpGenerationManagerTest, DriveFolderIsMadeButNotTheFoldersAboveTheGenerationPath)
{
    fs::create_directory(temp_.Path() / "start");
    const fs::path drives = temp_.Path() / "drives";
    // For this test, a drive path such as C:\GeneratedCs resolves under drives/drive_c, as the
    // checks below show; "drives" itself is never created beforehand.
    testsupport::ScopedEnv root("PELLACOR_DRIVE_ROOT", drives.string());

    // Directly under the root of a drive that has no folder yet.
    settings_->SetGenerationPath(L"C:\\GeneratedCs");
    // The run succeeds although drive_c does not exist yet, so a missing drive folder is made.
    EXPECT_TRUE(Run());
    for (const Report& report : listener_.reports)
        EXPECT_NE(report.op, "error") << CString(report.text).ToUtf8();
    EXPECT_TRUE(fs::is_directory(drives / "drive_c" / "GeneratedCs" / "Demo" / "src"));

    // Deeper, the missing parents stay missing.
    listener_.reports.clear();
    settings_->SetGenerationPath(L"C:\\Missing\\Gen");
    EXPECT_FALSE(Run());
    // Index 3 is the first folder report, after the Begin and Done of the settings check and the
    // Begin of the folder step. Gen fails because its missing parent is not created.
    EXPECT_EQ(listener_.reports.at(3), FolderError(L"C:\\Missing\\Gen", drives / "drive_c" / "Missing" / "Gen"));
    EXPECT_FALSE(fs::exists(drives / "drive_c" / "Missing"));
}

TEST_F(CSharpGenerationManagerTest, ScriptIsStartedHiddenOrReportedAsNotStartable)
{
    fs::create_directory(temp_.Path() / "start");
    // ASSERT rather than EXPECT, because RunBuildScript needs the script from a successful run.
    ASSERT_TRUE(Run());
    RecordingLauncher launcher;
    manager_.SetProcessLauncher(&launcher);
    listener_.reports.clear();
    manager_.RunBuildScript();
    // Exactly one launch: verb "open" on the script in the start-up directory, no parameters and
    // 0. A launch adds no report.
    EXPECT_EQ(launcher.launches, (std::vector<Launch>{{L"open", startup_.str() + L"\\init_dotnet.vbs", L"", 0}}));
    EXPECT_TRUE(listener_.reports.empty());

    // With no launcher, a Begin and a Skipped carrying the same note are reported and nothing is
    // started.
    manager_.SetProcessLauncher(nullptr);
    manager_.RunBuildScript();
    const std::wstring note =
        L"Visual Studio .NET cannot run on this platform: init_dotnet.vbs was written but not started.";
    EXPECT_EQ(listener_.reports, (std::vector{Begin(note), Skipped(note)}));
}

TEST_F(CSharpGenerationManagerTest, RunWithoutListenerReportsNothing)
{
    fs::create_directory(temp_.Path() / "start");
    CCSharpGenerationManager manager;
    // Without SetListener the manager still generates and writes the script, and RunBuildScript
    // runs without any listener or launcher.
    EXPECT_TRUE(manager.Generate(startup_, &project_));
    manager.RunBuildScript();
    EXPECT_TRUE(fs::exists(Script()));
}

} // namespace
