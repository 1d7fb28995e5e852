#include "generation/cpp/CppProjectAssembly.h"

#include "generation/CodeEmitter.h"
#include "generation/GeneratorListener.h"
#include "generation/cpp/CppResourceGenerator.h"
#include "model/FileUtils.h"
#include "model/MainDialog.h"
#include "model/ProjectIcons.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"
#include "platform/Path.h"

#include <algorithm>
#include <cerrno>
#include <cwctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Where the component template folders go, under F\components.
struct ComponentFolder {
    const wchar_t* templateFolder;
    const wchar_t* destination;
    const wchar_t* relativeFolder;
};

constexpr ComponentFolder ComponentFolders[] = {
    {L"\\templates\\GuiComponents\\zqOptionList", L"components\\zqOptionList", L"..\\components\\zqOptionList"},
    {L"\\templates\\GuiComponents\\zqTable", L"components\\zqTable", L"..\\components\\zqTable"},
    {L"\\templates\\GuiComponents\\common", L"components\\common", L"..\\components\\common"},
    {L"\\templates\\GuiComponents\\common.cpp", L"components\\common", L"..\\components\\common"},
};

// The DLL project skeleton, relative to ProjectConfigDll in the templates and
// to F in the generated tree.
constexpr const wchar_t* ProjectTemplateFolder = L"\\templates\\ProjectConfigDll\\";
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

constexpr Configuration ModuleDefinitionOrder[] = {
    {L"_D", L"Debug Version", L"Debug Version"},
    {L"_DU", L"Debug Unicode Version", L"Debug Unicode Version"},
    {L"_R", L"Release Version", L"Release Version"},
    {L"_RU", L"Release UnicodeVersion", L"Release Unicode Version"},
};

constexpr const wchar_t* PostBuildOrder[] = {L"_D", L"_R", L"_DU", L"_RU"};

zqString WithBackslash(zqString folder)
{
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != L'\\')
        folder += L"\\";
    return folder;
}

// An existing file or folder under whatever letter case it has on disk.
fs::path ExistingDiskPath(const zqString& path)
{
    return pellacor::ResolveCaseInsensitive(pellacor::ToNativePath(path));
}

// Windows name matching for "*" and "?", ignoring letter case.
bool MatchesPattern(std::wstring_view name, std::wstring_view pattern)
{
    if (pattern == L"*.*" || pattern == L"*")
        return true;
    size_t n = 0;
    size_t p = 0;
    size_t starP = std::wstring_view::npos;
    size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == L'?' || std::towlower(static_cast<wint_t>(pattern[p])) ==
                                       std::towlower(static_cast<wint_t>(name[n])))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::wstring_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

} // namespace

// ---------------------------------------------------------------------------
// File operations

bool CCppProjectAssembly::CopyOneFile(const zqString& source, const zqString& target, int* errorCode)
{
    std::error_code ec;
    fs::path from = ExistingDiskPath(source);
    bool copied = fs::copy_file(from, pellacor::ToDiskPath(target), fs::copy_options::overwrite_existing, ec);
    if (copied && !ec)
        return true;
    if (errorCode)
        *errorCode = ec ? ec.value() : EIO;
    return false;
}

bool CCppProjectAssembly::CopyReportedFile(const zqString& source, const zqString& target, IGeneratorListener* listener)
{
    int errorCode = 0;
    if (CopyOneFile(source, target, &errorCode))
        return true;
    if (listener) {
        listener->OnStepError(FormatZq(L"Unable to copy file %s to %s (errCode=0x%08X)", source, target,
                                       static_cast<unsigned>(errorCode)));
    }
    return false;
}

void CCppProjectAssembly::CopyTemplateFile(const zqString& templatePath, const zqString& destination,
                                           IGeneratorListener* listener)
{
    zqString target = GetGenerationPath() + (destination.IsEmpty() ? templatePath : destination);
    CopyReportedFile(TemplatesPath(templatePath), target, listener);
}

void CCppProjectAssembly::ListFiles(zqString folder, zqString pattern, std::vector<zqString>& names)
{
    names.clear();
    folder = WithBackslash(folder);
    std::error_code ec;
    fs::directory_iterator it(ExistingDiskPath(folder), ec);
    if (ec)
        return;
    std::vector<std::wstring> found;
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        std::wstring name = CString::FromUtf8(it->path().filename().string()).str();
        if (name != L"." && name != L".." && MatchesPattern(name, pattern.str()))
            found.push_back(std::move(name));
        if (ec)
            break;
    }
    std::sort(found.begin(), found.end());
    for (std::wstring& name : found)
        names.push_back(zqString(CString(std::move(name))));
}

void CCppProjectAssembly::CopyFolderFiles(zqString sourceFolder, zqString targetFolder, IGeneratorListener* listener)
{
    sourceFolder = WithBackslash(sourceFolder);
    targetFolder = WithBackslash(targetFolder);
    std::vector<zqString> names;
    ListFiles(sourceFolder, L"*.*", names);
    for (const zqString& name : names) {
        // Sub-folders are listed too and are not copied.
        std::error_code ec;
        if (fs::is_directory(ExistingDiskPath(sourceFolder + name), ec))
            continue;
        CopyReportedFile(sourceFolder + name, targetFolder + name, listener);
    }
}

void CCppProjectAssembly::CollectComponentSources(zqString templateFolder, zqString relativeFolder,
                                                  GeneratedFileMap& files)
{
    std::vector<zqString> names;
    ListFiles(templateFolder, L"*.cpp", names);
    for (const zqString& name : names)
        files[name] = relativeFolder;
}

// ---------------------------------------------------------------------------
// Copies

void CCppProjectAssembly::CopyGuiComponents(IGeneratorListener* listener)
{
    const zqString projectFolder = MakeProjectFolder();
    for (const ComponentFolder& folder : ComponentFolders)
        CopyFolderFiles(TemplatesPath(folder.templateFolder), projectFolder + folder.destination, listener);

    if (!project_)
        return;
    const zqString resFolder = projectFolder + L"project\\res\\";
    for (const auto& [key, icon] : *project_->GetProjectIcons()->GetIcons()) {
        if (!icon)
            continue;
        zqString fileName = icon->GetFileName();
        // The name comes from the project file and must not lead out of res.
        if (!IsPlainIconFileName(fileName)) {
            if (listener) {
                listener->OnStepError(
                    FormatZq(L"Icon %s skipped: \"%s\" is not a plain file name", icon->GetId(), fileName));
            }
            continue;
        }
        icon->SaveToIconFile(resFolder + fileName);
    }

    // An icon of the library has just been written into res; only a file
    // from elsewhere is copied.
    zqString mainIcon = project_->GetMainDialog()->GetIconFileName();
    if (!mainIcon.IsEmpty() && !project_->GetProjectIcons()->GetIcon(mainIcon)) {
        PathParts parts(mainIcon);
        CopyReportedFile(mainIcon, resFolder + parts.GetFileTitle() + parts.GetExtension(), listener);
    }
}

void CCppProjectAssembly::CopyProjectTemplates(IGeneratorListener* listener)
{
    const zqString projectFolder = L"\\" + GetClassPrefix() + L"\\";
    for (const auto& row : ProjectTemplateFiles)
        CopyTemplateFile(ProjectTemplateFolder + zqString(row.file), projectFolder + row.destination, listener);
}

void CCppProjectAssembly::CopyStorageFiles(IGeneratorListener* listener)
{
    const zqString projectFolder = MakeProjectFolder();
    const zqString sharedInclude = GetGenerationPath() + L"\\include";
    const zqString serializableHeader = TemplatesPath(L"\\templates\\projectStorage\\XmlSerializable.h");
    CopyReportedFile(serializableHeader, projectFolder + L"include\\XmlSerializable.h", listener);
    CopyReportedFile(serializableHeader, sharedInclude + L"\\XmlSerializable.h", listener);
    CopyReportedFile(TemplatesPath(L"\\templates\\projectStorage\\XmlSerializable.cpp"),
                     projectFolder + L"src\\XmlSerializable.cpp", listener);
    CopyReportedFile(TemplatesPath(L"\\templates\\guiComponents\\common.cpp\\zqString.h"),
                     sharedInclude + L"\\zqString.h", listener);
}

void CCppProjectAssembly::CopyHeaders(IGeneratorListener* listener)
{
    const zqString projectFolder = MakeProjectFolder();
    const zqString sharedInclude = GetGenerationPath() + L"\\include\\";
    for (const auto& [fileName, path] : GeneratedHeaderFiles)
        CopyReportedFile(projectFolder + L"include\\" + fileName, sharedInclude + fileName, listener);
    const zqString splitDialog = projectFolder + L"project\\zqSplitDialog.h";
    CopyReportedFile(splitDialog, sharedInclude + L"zqSplitDialog.h", listener);
    CopyReportedFile(splitDialog, projectFolder + L"include\\zqSplitDialog.h", listener);
}

// ---------------------------------------------------------------------------
// Project files

void CCppProjectAssembly::WriteAllCpp()
{
    CCodeEmitter out;
    out.Lines(LR"(
// all.cpp
//

#include "stdafx.h"

)");
    for (const auto& [fileName, path] : GeneratedSourceFiles) {
        out.Lines(LR"(
#pragma message("$K$")
#include "..\src\$K$"
)",
                  {{L"K", fileName}});
    }
    out.Lines(LR"(
#pragma message("XMLSerializable.cpp")
#include "..\src\XMLSerializable.cpp"
)");
    WriteGeneratedFile(MakeProjectFolder() + L"project\\all.cpp", out.Text(), false);
}

void CCppProjectAssembly::WriteAllComponents()
{
    // The names come from the templates, not from the copies in the tree.
    GeneratedFileMap sources;
    for (const ComponentFolder& folder : ComponentFolders)
        CollectComponentSources(TemplatesPath(folder.templateFolder), folder.relativeFolder, sources);

    CCodeEmitter out;
    out.Lines(LR"(
// components.cpp
//

#ifdef _DEBUG
#undef THIS_FILE
static char THIS_FILE[]=__FILE__;
#define new DEBUG_NEW
#endif

#include "stdafx.h"

// source files of all components
//
)");
    for (const auto& [name, relativeFolder] : sources) {
        out.Lines(LR"(
#pragma message("Compiling $N$")
#include "$R$\$N$"

)",
                  {{L"N", name}, {L"R", relativeFolder}});
    }
    out.Blank();
    WriteGeneratedFile(MakeProjectFolder() + L"project\\AllComponents.cpp", out.Text(), false);
}

void CCppProjectAssembly::WriteModuleDefinitions()
{
    const zqString prefix = GetClassPrefix();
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
    const zqString libFolder = MakeProjectFolder() + L"lib";
    for (const wchar_t* suffix : PostBuildOrder)
        WritePostBuildScript(MakeProjectFolder() + L"project\\postbuild" + suffix + L".bat", suffix, libFolder);
}

void CCppProjectAssembly::WritePostBuildScript(const zqString& path, const zqString& suffix, const zqString& libFolder)
{
    const zqString dll = GetClassPrefix() + suffix + L".dll";
    const zqString lib = GetClassPrefix() + suffix + L".lib";
    CCodeEmitter out;
    out.Set({{L"L", libFolder}, {L"U", UpperCase(libFolder)}, {L"D", dll}, {L"B", lib}});
    out.Lines(LR"(
echo "copying $U$ lib and dll to main lib directory"
copy "$L$\$D$" ..\..\lib\$D$
copy "$L$\$B$" ..\..\lib\$B$

)");
    const zqString postBuildPath = cppSettings_ ? cppSettings_->GetPostBuildPath() : zqString();
    if (!postBuildPath.IsEmpty()) {
        out.Lines(LR"(
echo "copying $U$ dll to project directory"
copy "$L$\$D$" "$PB$\$D$"
)",
                  {{L"PB", postBuildPath}});
    }
    if (cppSettings_ && cppSettings_->GetGenerateTestProject()) {
        out.Lines(LR"(
echo "copying dll to test project directory"
copy "$L$\$D$" "..\testProject\$D$"

)");
    }
    WriteGeneratedFile(path, out.Text(), false);
}
