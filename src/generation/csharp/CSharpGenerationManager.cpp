/*
 * Carries out a C# generation run in a fixed order: Generate stores the project, start-up
 * directory and settings pointers, checks the settings, makes the folders and writes the project
 * script. Each folder or file that could not be made is counted in failures_.
 * MakeProjectScriptText reads the stored settings, so it gives useful text only after Generate has
 * set them. RunBuildScript then starts the script that the last run wrote.
 */
#include "generation/csharp/CSharpGenerationManager.h"

#include "generation/CodeEmitter.h"
#include "generation/ProcessLauncher.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"

bool CCSharpGenerationManager::Generate(const zqString& startupDirectory, CXmlProject* project)
{
    project_ = project;
    startupDirectory_ = startupDirectory;
    // The count restarts for each run, so failures from an earlier run do not fail this one.
    failures_ = 0;
    projectSettings_ = project ? project->GetProjectSettings() : nullptr;
    cSharpSettings_ = projectSettings_ ? projectSettings_->GetProjectSettings_CSharp() : nullptr;
    // A null project, project settings or C# part stops the run here with false and nothing
    // reported.
    if (!cSharpSettings_)
        return false;

    // A disabled target, or a post-generation action of DoNotGenerate, counts as success; no
    // folders or script are made.
    if (!cSharpSettings_->GetEnabled() ||
        cSharpSettings_->GetProjectPostGen()->GetGeneratorActionId() == enGeneratorAction_DoNotGenerate) {
        ReportDone(L"C# Assembly generation disabled");
        return true;
    }

    if (!CheckSettings())
        return false;

    ReportBegin(L"Creating folder structure ...");
    CreateFolders();
    ReportDone(L"Folder structure created.");

    // This target has no classes to generate and no files to copy.
    ReportBegin(L"Generating classes ...");
    ReportDone(L"Classes generation complete.");
    ReportBegin(L"Copying files ...");
    ReportDone(L"All files have been copied.");

    ReportBegin(L"Creating project ...");
    WriteProjectScript();
    ReportDone(L"Project created.");

    // Folder and script failures are only counted along the way, so every step is still reported
    // before the run fails here.
    if (failures_ > 0) {
        ReportError(FormatZq(L"Generation failed: %d folder(s) or file(s) could not be made.", failures_));
        return false;
    }
    return true;
}

bool CCSharpGenerationManager::CheckSettings()
{
    const zqString prefix = cSharpSettings_->GetClassPrefix();
    const zqString generationPath = cSharpSettings_->GetGenerationPath();
    if (!BeginSettingsCheck(prefix, generationPath))
        return false;
    // The prefix names the project, its folder and file.
    if (!CheckPrefixAndPaths(prefix, {{L"Generation path", generationPath}, {L"Start-up directory", startupDirectory_}}))
        return false;

    ReportDone(L"Settings checked.");
    return true;
}

void CCSharpGenerationManager::CreateFolders()
{
    const zqString generationPath = cSharpSettings_->GetGenerationPath();
    const zqString projectFolder = generationPath + L"\\" + cSharpSettings_->GetClassPrefix();
    // What CreateFolderList returns is added to the failure count. The list puts each parent
    // before its subfolders: generation path C:\Gen and prefix Abc give C:\Gen, C:\Gen\Abc,
    // C:\Gen\Abc\src and C:\Gen\Abc\components.
    failures_ +=
        CreateFolderList({generationPath, projectFolder, projectFolder + L"\\src", projectFolder + L"\\components"});
}

zqString CCSharpGenerationManager::GetScriptPathName() const
{
    return startupDirectory_ + L"\\init_dotnet.vbs";
}

zqString CCSharpGenerationManager::MakeProjectScriptText() const
{
    // Without C# settings the script text is empty.
    if (!cSharpSettings_)
        return zqString();
    const zqString prefix = cSharpSettings_->GetClassPrefix();
    const zqString projectFolder = cSharpSettings_->GetGenerationPath() + L"\\" + prefix;
    CCodeEmitter out;
    // The names set here match the $Template$, $Folder$ and $P$ marks in the script; with
    // generation path C:\Gen and prefix Abc, the script opens C:\Gen\Abc\Abc.csproj.
    out.Set({{L"Template", startupDirectory_ + L"\\templates\\ProjectConfigCSharp\\ProjectConfigCSharp.csproj"},
             {L"Folder", projectFolder},
             {L"P", prefix}});
    out.Line(L"' **************************************");
    out.Blank();
    // The script first tries to open the existing project; only if that raises an error or leaves
    // no solution open does it create the project from the template in the project folder and
    // under the prefix's name.
    out.Lines(LR"(
    Dim dte
    Dim templateFileName
    Dim solutionFileName
    Dim solutionPathName

    templateFileName = "$Template$"
    solutionPathName = "$Folder$"
    solutionFileName = "$Folder$\$P$.csproj"

    Set dte = CreateObject("VisualStudio.DTE")
    On Error Resume Next
    dte.Solution.Open solutionFileName
    On Error Goto 0
    If Not dte.Solution.IsOpen Or Err.Number <> 0 Then
        On Error Resume Next
        dte.Solution.AddFromTemplate templateFileName, solutionPathName, "$P$", True
        On Error Goto 0
    End If

    dte.MainWindow.WindowState = 0
)");
    return out.TakeText();
}

void CCSharpGenerationManager::WriteProjectScript()
{
    const zqString path = GetScriptPathName();
    // A script that could not be written counts as a failure, so Generate returns false.
    if (!WriteGeneratedFile(path, MakeProjectScriptText(), false)) {
        ++failures_;
        ReportError(FormatZq(L"Unable to write file %s", path));
    }
}

void CCSharpGenerationManager::RunBuildScript()
{
    // Launch returns false when the script could not be started; the script file stays on disk in
    // either case.
    if (!Launch(L"open", GetScriptPathName(), zqString(), enLaunchShow_Hidden))
        ReportNotStarted(L"Visual Studio .NET cannot run on this platform: init_dotnet.vbs was written but not started.");
}
