/*
 * Writes the ATL target's build files: the Visual C++ automation script, the module-definition
 * files, the post-build batches and a Visual Basic test project. DllName and DllOutFolder feed the
 * script's /out option, the .def LIBRARY line and the batch's regsvr32 line, so all three name the
 * same DLL. GetClassPrefix names the .def files the script passes to /def. RunBuildScript writes
 * the script and then hands it to StartBuildScript. The script text and the test project read
 * atlSettings_ directly, so they need bound ATL settings.
 */
#include "generation/atl/AtlGenerationManager.h"

#include "generation/CodeEmitter.h"
#include "generation/ProcessLauncher.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

// The build script and its post steps, the module-definition files, the
// post-build batches and the Visual Basic test project.

namespace {

// The configurations of the generated workspace: the item the build script
// sets up, the ConfigurationId that builds it and the suffix of its DLL. The
// MinDependency and MinSize builds of one character set share a DLL name.
constexpr struct {
    // Each row's item must match a configuration name in the generated workspace exactly, since
    // the script looks it up by that string.
    const wchar_t* item;
    int configurationId;
    const wchar_t* buildSuffix;
} BuildConfigurations[] = {
    {L"ProjectConfigAtl - Win32 Debug", enConfiguration_Debug, L"_D"},
    {L"ProjectConfigAtl - Win32 Unicode Debug", enConfiguration_DebugUnicode, L"_DU"},
    {L"ProjectConfigAtl - Win32 Release MinDependency", enConfiguration_ReleaseMinDependency, L"_R"},
    {L"ProjectConfigAtl - Win32 Unicode Release MinDependency", enConfiguration_ReleaseUnicodeMinDependency, L"_RU"},
    {L"ProjectConfigAtl - Win32 Release MinSize", enConfiguration_ReleaseMinSize, L"_R"},
    {L"ProjectConfigAtl - Win32 Unicode Release MinSize", enConfiguration_ReleaseUnicodeMinSize, L"_RU"},
};

// The module-definition files: suffix and the version named in the comment.
constexpr struct {
    const wchar_t* buildSuffix;
    const wchar_t* version;
} ModuleDefinitions[] = {
    {L"_D", L"Debug Version"},
    {L"_DU", L"Unicode Debug Version"},
    {L"_R", L"Release Version"},
    {L"_RU", L"Unicode Release Version"},
};

} // namespace

zqString CAtlGenerationManager::DllName() const
{
    // An empty or absent DLL file-name prefix falls back to the class prefix.
    const zqString prefix = atlSettings_ ? atlSettings_->GetDllFileNamePrefix() : zqString();
    return prefix.IsEmpty() ? GetClassPrefix() : prefix;
}

zqString CAtlGenerationManager::DllOutFolder() const
{
    const zqString postBuildPath = atlSettings_ ? atlSettings_->GetPostBuildPath() : zqString();
    // A set post-build path gets one backslash appended, so "out" becomes "out\", and the file
    // name can follow directly.
    return postBuildPath.IsEmpty() ? zqString(L"..\\lib\\") : postBuildPath + L"\\";
}

zqString CAtlGenerationManager::BuildScriptPath() const
{
    return MakeProjectFolder() + L"project\\runAtl.vbs";
}

zqString CAtlGenerationManager::MakeBuildScriptText() const
{
    const int action = GeneratorActionId();
    // Visual C++ is shown only when the user opens or compiles the project; generating alone runs
    // it hidden.
    const bool visible = action == enGeneratorAction_GenerateAndOpen || action == enGeneratorAction_GenerateAndCompile;
    CCodeEmitter out;
    out.Lines(LR"(
dim app
dim prj
dim cfg

on error resume next
set app = createobject("msdev.application")
app.documents.open("$W$")
app.visible = $V$
Set prj = app.ActiveProject

)",
              {{L"W", MakeProjectFolder() + L"project\\ProjectConfigAtl.dsw"}, {L"V", visible ? L"true" : L"false"}});

    const bool compile = action == enGeneratorAction_GenerateAndCompile;
    // This dereferences atlSettings_ without a check; RunBuildScript returns before reaching here
    // when it is null.
    const int configurationId = atlSettings_->GetProjectPostGen()->GetConfigurationId();
    out.Set({{L"O", DllOutFolder()}, {L"D", DllName()}, {L"P", GetClassPrefix()}});
    for (const auto& c : BuildConfigurations) {
        out.Set({{L"I", c.item}, {L"S", c.buildSuffix}});
        // The doubled quotes are VBScript escapes. With class prefix "Ab" and no DLL prefix or
        // post-build path, the Debug row gives /out:"..\lib\Ab_D.dll" and /def:"Ab_D.def".
        out.Lines(LR"(
set cfg = prj.configurations.item("$I$")
cfg.AddToolSettings "link.exe", "/out:""$O$$D$$S$.dll"""
cfg.AddToolSettings "link.exe", "/def:""$P$$S$.def"""
)");
        // Each configuration is cleaned and built only when compiling and the chosen
        // ConfigurationId is All or equals that row's id.
        if (compile && (configurationId == enConfiguration_All || configurationId == c.configurationId)) {
            out.Lines(LR"(

app.clean cfg
app.build cfg
)");
        }
    }
    // In generate-and-open mode the script leaves Visual C++ running for the user; the other
    // script-running actions close it.
    if (action == enGeneratorAction_GenerateOnly || action == enGeneratorAction_GenerateAndCompile) {
        out.Lines(LR"(
app.quit
set app = nothing
)");
    }
    return out.TakeText();
}

void CAtlGenerationManager::RunBuildScript()
{
    // Nothing is written or started without ATL settings or when the action is not to generate.
    if (!atlSettings_ || GeneratorActionId() == enGeneratorAction_DoNotGenerate)
        return;
    ReportBegin(L"Running Visual C++");
    const zqString path = BuildScriptPath();
    // The script is written first, and the result of that write is passed to StartBuildScript with
    // the path and the script's name.
    StartBuildScript(WriteGeneratedFile(path, MakeBuildScriptText(), false), path, L"runAtl.vbs");
}

void CAtlGenerationManager::StartTestProject()
{
    // The ATL target starts no program after generation.
}

void CAtlGenerationManager::GenerateModuleDefinitionFiles()
{
    const zqString prefix = GetClassPrefix();
    // One file per distinct suffix: four files cover the six configurations, because MinDependency
    // and MinSize share theirs.
    for (const auto& d : ModuleDefinitions) {
        CCodeEmitter out;
        // The file is named with the class prefix, matching the script's /def option, while
        // LIBRARY uses DllName, matching its /out name.
        out.Lines(LR"(
; $P$$S$.def : Declares the module parameters for the DLL ($V$).

LIBRARY      "$D$$S$"

EXPORTS
    DllCanUnloadNow     @1 PRIVATE
    DllGetClassObject   @2 PRIVATE
    DllRegisterServer   @3 PRIVATE
    DllUnregisterServer @4 PRIVATE

)",
                  {{L"P", prefix}, {L"S", d.buildSuffix}, {L"V", d.version}, {L"D", DllName()}});
        WriteGeneratedFile(MakeProjectFolder() + L"project\\" + prefix + d.buildSuffix + L".def", out.Text(), false);
    }
}

void CAtlGenerationManager::WritePostBuildBatch(const zqString& path, const zqString& label,
                                                const zqString& buildSuffix)
{
    // Registers the DLL where the build script links it; an empty post-build
    // path would otherwise name a file in the root of the current drive.
    CCodeEmitter out;
    // The label is upper-cased into the banner. The suffix must be one of the build suffixes, or
    // regsvr32 would name a DLL that the script never links.
    out.Lines(LR"(
echo *****************************************
echo * $L$ dll post build batch            *
echo copying header file to include directory ...
copy ProjectConfigAtl.h "..\..\include\$P$.h"
echo copying _i.,c file to include directory ...
copy ProjectConfigAtl_i.c "..\..\include\$P$_i.c"
echo registering component ...
regsvr32 /s "$O$$D$$S$.dll"
echo *     BATCH COMPLETE                    *
echo *****************************************
)",
              {{L"L", UpperCase(label)},
               {L"P", GetClassPrefix()},
               {L"O", DllOutFolder()},
               {L"D", DllName()},
               {L"S", buildSuffix}});
    WriteGeneratedFile(path, out.Text(), false);
}

void CAtlGenerationManager::GenerateVbTestProject()
{
    // All test-project files go into testProject under the project folder.
    const zqString folder = MakeProjectFolder() + L"testProject\\";
    // The type library's GUID as the IDL names it, without the braces a
    // stored GUID may carry: the reference line adds its own.
    CCodeEmitter project;
    // The second reference names the Debug DLL under the generation path's lib folder, labelled
    // with the type library name from the ATL settings.
    project.Lines(LR"(
Type=Exe
Reference=*\G{00020430-0000-0000-C000-000000000046}#2.0#0#C:\WINDOWS\System32\stdole2.tlb#OLE Automation
Reference=*\G{$G$}#1.0#0#$GP$\lib\$P$_D.dll#$N$
Form=frmMain.frm
Startup="frmMain"
Command32=""
Name="Test"
HelpContextID="0"
CompatibleMode="0"
MajorVer=1
MinorVer=0
RevisionVer=0
AutoIncrementVer=0
ServerSupportFiles=0
VersionCompanyName=" ."
CompilationType=0
OptimizationType=0
FavorPentiumPro(tm)=0
CodeViewDebugInfo=0
NoAliasing=0
BoundsCheck=0
OverflowCheck=0
FlPointCheck=0
FDIVCheck=0
UnroundedFP=0
StartMode=0
Unattended=0
Retained=0
ThreadPerObject=0
MaxNumberOfThreads=1

[MS Transaction Server]
AutoRefresh=1
)",
                  {{L"G", EnsureTypeLibraryGuid()},
                   {L"GP", GetGenerationPath()},
                   {L"P", GetClassPrefix()},
                   {L"N", atlSettings_->GetTypeLibraryName()}});
    WriteGeneratedFile(folder + L"testProject.vbp", project.Text(), false);

    CCodeEmitter form;
    // The test form loads mySettings.xml from beside the executable into a new root-class object,
    // shows the main dialog on it and saves only when Display returns true.
    form.Lines(LR"(
VERSION 5.00
Begin VB.Form frmMain
    Caption         =   "Pellacor Vb Tester"
    ClientHeight    =   5430
    ClientLeft      =   60
    ClientTop       =   450
    ClientWidth     =   8325
    LinkTopic       =   "frmMain"
    ScaleHeight     =   5430
    ScaleWidth      =   8325
    StartUpPosition =   3  'Windows Default
    Begin VB.CommandButton CmdTest
        Caption         =   "Test"
        Height          =   735
        Left            =   840
        TabIndex        =   0
        Top             =   240
        Width           =   3255
    End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub CmdTest_Click()

    Dim cfg As New $L$Lib.$R$
    Dim dlg As New $L$Lib.MainDialog
    Dim ret As Boolean

    ret = cfg.Load(App.Path & "\mySettings.xml")

    ret = dlg.Display(cfg)
    if ret then
        cfg.Save App.Path & "\mySettings.xml"
    end if

End Sub
)",
               {{L"L", UpperCase(GetClassPrefix())}, {L"R", project_->GetRootClass()->GetName()}});
    WriteGeneratedFile(folder + L"frmMain.frm", form.Text(), false);
}
