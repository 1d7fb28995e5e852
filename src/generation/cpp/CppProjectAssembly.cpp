/*
 * Carries out the workspace steps from a few tables: the component template folders, the DLL
 * skeleton files and the build configurations. Copies go through CopyReportedFile or
 * CopyFolderFiles with the caller's listener, and written files go through WriteGeneratedFile.
 * ComponentFolders feeds both CopyGuiComponents and WriteAllComponents, so a row added there is
 * copied and also included in AllComponents.cpp.
 */
#include "generation/cpp/CppProjectAssembly.h"

#include "generation/CodeEmitter.h"
#include "generation/GenerationChecks.h"
#include "generation/GeneratorListener.h"
#include "generation/cpp/CppResourceGenerator.h"
#include "model/FileUtils.h"
#include "model/MainDialog.h"
#include "model/ProjectIcons.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"

#include <vector>

namespace {

// Where the component template folders go, under F\components.
struct ComponentFolder {
    // Relative to the start-up directory.
    const wchar_t* templateFolder;
    // Relative to F.
    const wchar_t* destination;
    // The same folder as seen from F\project, where AllComponents.cpp is written; it goes to
    // CollectComponentSources to build the include paths.
    const wchar_t* relativeFolder;
};

// The last two rows share one destination, so the contents of the common and common.cpp template
// folders end up merged in components\common.
constexpr ComponentFolder ComponentFolders[] = {
    {L"\\templates\\GuiComponents\\zqOptionList", L"components\\zqOptionList", L"..\\components\\zqOptionList"},
    {L"\\templates\\GuiComponents\\zqTable", L"components\\zqTable", L"..\\components\\zqTable"},
    {L"\\templates\\GuiComponents\\common", L"components\\common", L"..\\components\\common"},
    {L"\\templates\\GuiComponents\\common.cpp", L"components\\common", L"..\\components\\common"},
};

// The DLL project skeleton, relative to ProjectConfigDll in the templates and
// to F in the generated tree.
constexpr const wchar_t* ProjectTemplateFolder = L"\\templates\\ProjectConfigDll\\";
// file is relative to ProjectTemplateFolder; CopyProjectTemplates prefixes destination with \P\,
// and CopyTemplateFile then prefixes it with GP, giving F\project\....
constexpr struct {
    const wchar_t* file;
    const wchar_t* destination;
} ProjectTemplateFiles[] = {
    {L"ProjectConfigDll.cpp", L"project\\ProjectConfigDll.cpp"},
    {L"ProjectConfigDll.dsp", L"project\\ProjectConfigDll.dsp"},
    {L"ProjectConfigDll.dsw", L"project\\ProjectConfigDll.dsw"},
    {L"ProjectConfigDll.rc", L"project\\ProjectConfigDll.rc"},
    {L"zqSplitDialog.h", L"project\\zqSplitDialog.h"},
    {L"zqSplitDialog.cpp", L"project\\zqSplitDialog.cpp"},
    {L"Resource.h", L"project\\Resource.h"},
    {L"StdAfx.cpp", L"project\\StdAfx.cpp"},
    {L"StdAfx.h", L"project\\StdAfx.h"},
    {L"InputBox.h", L"project\\InputBox.h"},
    {L"InputBox.cpp", L"project\\InputBox.cpp"},
    {L"res\\ProjectConfigDll.rc2", L"project\\res\\ProjectConfigDll.rc2"},
    {L"res\\icon1.ico", L"project\\res\\icon1.ico"},
    {L"res\\chkChecked.ico", L"project\\res\\chkChecked.ico"},
    {L"res\\chkUnchecked.ico", L"project\\res\\chkUnchecked.ico"},
    {L"res\\combobox_normal.bmp", L"project\\res\\combobox_normal.bmp"},
    {L"res\\combobox_over.bmp", L"project\\res\\combobox_over.bmp"},
};

// The four build configurations: file suffix and the version texts of the
// module-definition file (its first line has always read "UnicodeVersion"
// for Release Unicode).
struct Configuration {
    const wchar_t* suffix;
    const wchar_t* commentVersion;
    const wchar_t* descriptionVersion;
};

// Rows are written in this order; the two version texts differ only in the Release Unicode row.
constexpr Configuration ModuleDefinitionOrder[] = {
    {L"_D", L"Debug Version", L"Debug Version"},
    {L"_DU", L"Debug Unicode Version", L"Debug Unicode Version"},
    {L"_R", L"Release Version", L"Release Version"},
    {L"_RU", L"Release UnicodeVersion", L"Release Unicode Version"},
};

// This order only sets the order in which the batch files are written; each suffix gets its own
// file.
constexpr const wchar_t* PostBuildOrder[] = {L"_D", L"_R", L"_DU", L"_RU"};

} // namespace

// ---------------------------------------------------------------------------
// File operations

void CCppProjectAssembly::CopyTemplateFile(const zqString& templatePath, const zqString& destination,
                                           IGeneratorListener* listener)
{
    // An empty destination mirrors the template path under GP: "\templates\X" becomes
    // GP\templates\X.
    CopyReportedFile(TemplatesPath(templatePath),
                     GetGenerationPath() + (destination.IsEmpty() ? templatePath : destination), listener);
}

// ---------------------------------------------------------------------------
// Copies

void CCppProjectAssembly::CopyGuiComponents(IGeneratorListener* listener)
{
    const zqString projectFolder = MakeProjectFolder();
    for (const ComponentFolder& folder : ComponentFolders)
        CopyFolderFiles(TemplatesPath(folder.templateFolder), projectFolder + folder.destination, listener);

    // The library's icons are written before the main icon is examined, and even when there is no
    // project.
    WriteProjectIcons(listener);
    if (!project_)
        return;
    // An icon of the library has just been written into res; only a file
    // from elsewhere is copied.
    zqString mainIcon = project_->GetMainDialog()->GetIconFileName();
    // An icon that the project's icon list knows by this file name was already written by
    // WriteProjectIcons, so only an outside file is copied.
    if (!mainIcon.IsEmpty() && !project_->GetProjectIcons()->GetIcon(mainIcon)) {
        PathParts parts(mainIcon);
        // Only the file title and extension of the source path are kept, so the icon lands
        // directly in F\project\res whatever folder it came from.
        CopyReportedFile(mainIcon, projectFolder + L"project\\res\\" + parts.GetFileTitle() + parts.GetExtension(),
                         listener);
    }
}

void CCppProjectAssembly::CopyProjectTemplates(IGeneratorListener* listener)
{
    // This is relative to GP, because CopyTemplateFile prepends the generation path.
    const zqString projectFolder = L"\\" + GetClassPrefix() + L"\\";
    for (const auto& row : ProjectTemplateFiles)
        CopyTemplateFile(ProjectTemplateFolder + zqString(row.file), projectFolder + row.destination, listener);
}

void CCppProjectAssembly::CopyStorageFiles(IGeneratorListener* listener)
{
    const zqString projectFolder = MakeProjectFolder();
    const zqString sharedInclude = GetGenerationPath() + L"\\include";
    const zqString serializableHeader = TemplatesPath(L"\\templates\\projectStorage\\XmlSerializable.h");
    // The same XmlSerializable.h goes both into F\include, for the library's build, and into
    // GP\include beside the published headers.
    CopyReportedFile(serializableHeader, projectFolder + L"include\\XmlSerializable.h", listener);
    CopyReportedFile(serializableHeader, sharedInclude + L"\\XmlSerializable.h", listener);
    CopyReportedFile(TemplatesPath(L"\\templates\\projectStorage\\XmlSerializable.cpp"),
                     projectFolder + L"src\\XmlSerializable.cpp", listener);
    // zqString.h is taken from the common.cpp component template folder and published only in
    // GP\include.
    CopyReportedFile(TemplatesPath(L"\\templates\\guiComponents\\common.cpp\\zqString.h"),
                     sharedInclude + L"\\zqString.h", listener);
}

void CCppProjectAssembly::CopyHeaders(IGeneratorListener* listener)
{
    const zqString projectFolder = MakeProjectFolder();
    const zqString sharedInclude = GetGenerationPath() + L"\\include\\";
    // Each registered header is read back from F\include by file name, so the generators must
    // already have written it there.
    for (const auto& [fileName, path] : GeneratedHeaderFiles)
        CopyReportedFile(projectFolder + L"include\\" + fileName, sharedInclude + fileName, listener);
    // CopyProjectTemplates puts this file into F\project, so it must run before this step.
    const zqString splitDialog = projectFolder + L"project\\zqSplitDialog.h";
    CopyReportedFile(splitDialog, sharedInclude + L"zqSplitDialog.h", listener);
    CopyReportedFile(splitDialog, projectFolder + L"include\\zqSplitDialog.h", listener);
    // The published category-list dialogs derive from the cell listener, whose
    // header the test project finds only beside them.
    if (cppSettings_ && cppSettings_->GetGenerateGui())
        CopyReportedFile(TemplatesPath(L"\\templates\\GuiComponents\\common\\IZqCellListener.h"),
                         sharedInclude + L"IZqCellListener.h", listener);
}

// ---------------------------------------------------------------------------
// Project files

void CCppProjectAssembly::WriteAllComponents()
{
    // The names come from the templates, not from the copies in the tree.
    GeneratedFileMap sources;
    // The same table as CopyGuiComponents, so every component folder that is copied is also
    // included in the build.
    for (const ComponentFolder& folder : ComponentFolders)
        CollectComponentSources(TemplatesPath(folder.templateFolder), folder.relativeFolder, sources);

    WriteGeneratedFile(MakeProjectFolder() + L"project\\AllComponents.cpp", MakeAllComponentsText(sources), false);
}

void CCppProjectAssembly::WriteModuleDefinitions()
{
    const zqString prefix = GetClassPrefix();
    // One .def per configuration; for example, prefix "Abc" with "_D" gives F\project\Abc_D.def,
    // whose LIBRARY line names "Abc_D".
    for (const Configuration& c : ModuleDefinitionOrder) {
        CCodeEmitter out;
        out.Lines(LR"(
; $P$$S$.def : Declares the module parameters for the DLL ($CV$).

LIBRARY      "$P$$S$"
DESCRIPTION  '$P$ Windows Dynamic Link Library ($DV$)'

EXPORTS
; Explicit exports can go here

)",
                  {{L"P", prefix}, {L"S", c.suffix}, {L"CV", c.commentVersion}, {L"DV", c.descriptionVersion}});
        WriteGeneratedFile(MakeProjectFolder() + L"project\\" + prefix + c.suffix + L".def", out.Text(), false);
    }
}

void CCppProjectAssembly::WritePostBuildScripts()
{
    // Each batch copies the built files out of F\lib.
    const zqString libFolder = MakeProjectFolder() + L"lib";
    for (const wchar_t* suffix : PostBuildOrder)
        WritePostBuildScript(MakeProjectFolder() + L"project\\postbuild" + suffix + L".bat", suffix, libFolder);
}

void CCppProjectAssembly::WritePostBuildScript(const zqString& path, const zqString& suffix, const zqString& libFolder)
{
    // For example, prefix "Abc" with suffix "_DU" gives Abc_DU.dll and Abc_DU.lib.
    const zqString dll = GetClassPrefix() + suffix + L".dll";
    const zqString lib = GetClassPrefix() + suffix + L".lib";
    CCodeEmitter out;
    // Placeholders given to Set serve every later Lines call on this emitter; PB below is passed
    // only to the call that uses it.
    out.Set({{L"L", libFolder}, {L"U", UpperCase(libFolder)}, {L"D", dll}, {L"B", lib}});
    out.Lines(LR"(
echo "copying $U$ lib and dll to main lib directory"
copy "$L$\$D$" ..\..\lib\$D$
copy "$L$\$B$" ..\..\lib\$B$

)");
    // Without settings, or with an empty post-build path, the copy to the project directory is
    // left out.
    const zqString postBuildPath = cppSettings_ ? cppSettings_->GetPostBuildPath() : zqString();
    if (!postBuildPath.IsEmpty()) {
        out.Lines(LR"(
echo "copying $U$ dll to project directory"
copy "$L$\$D$" "$PB$\$D$"
)",
                  {{L"PB", postBuildPath}});
    }
    // The test project copy is added only when WritesTestProject holds for the settings.
    if (cppSettings_ && WritesTestProject(*cppSettings_)) {
        out.Lines(LR"(
echo "copying dll to test project directory"
copy "$L$\$D$" "..\testProject\$D$"

)");
    }
    WriteGeneratedFile(path, out.Text(), false);
}
