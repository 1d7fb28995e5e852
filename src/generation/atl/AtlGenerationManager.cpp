#include "generation/atl/AtlGenerationManager.h"

#include "generation/GenerationChecks.h"
#include "generation/GeneratorListener.h"
#include "generation/atl/AtlArrayDialogGenerator.h"
#include "generation/atl/AtlCatListDialogGenerator.h"
#include "generation/atl/AtlClassArrayGenerator.h"
#include "generation/atl/AtlClassGenerator.h"
#include "generation/atl/AtlClassMapGenerator.h"
#include "generation/atl/AtlGridDialogGenerator.h"
#include "generation/atl/AtlMainDialogGenerator.h"
#include "generation/atl/AtlMainDialogWrapperGenerator.h"
#include "generation/atl/AtlMapDialogGenerator.h"
#include "generation/atl/AtlResourceGenerator.h"
#include "generation/atl/AtlTreeNodeInfoGenerator.h"
#include "generation/atl/GuidSource.h"
#include "generation/cpp/CppGenerationManager.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

#include <exception>

namespace {

// The ATL project skeleton, relative to templates\ProjectConfigAtl and to
// F\project alike.
constexpr const wchar_t* ProjectTemplateFiles[] = {
    L"ProjectConfigAtl.clw",
    L"ProjectConfigAtl.dsp",
    L"ProjectConfigAtl.dsw",
    L"ProjectConfigAtl.ncb",
    L"ProjectConfigAtl.opt",
    L"ProjectConfigAtl.rc",
    L"MainTreeCtrl.h",
    L"MainTreeCtrl.cpp",
    L"StdAfx.cpp",
    L"StdAfx.h",
    L"IMainTreeCtrlListener.h",
    L"zqSplitDialog.h",
    L"zqSplitDialog.cpp",
    L"InputBox.h",
    L"InputBox.cpp",
    L"res\\ProjectConfigDll.rc2",
    L"res\\icon1.ico",
    L"res\\chkChecked.ico",
    L"res\\chkUnchecked.ico",
    L"res\\combobox_normal.bmp",
    L"res\\combobox_over.bmp",
};

// Component template folders and where they go under F; a file in both
// common folders ends up with the ATL one's content.
constexpr struct {
    const wchar_t* templateFolder;
    const wchar_t* destination;
} ComponentFolders[] = {
    {L"\\templates\\GuiComponents\\zqOptionList", L"components\\zqOptionList"},
    {L"\\templates\\GuiComponents\\zqTable", L"components\\zqTable"},
    {L"\\templates\\GuiComponents\\common", L"components\\common"},
    {L"\\templates\\GuiComponents\\common.atl", L"components\\common"},
};

// The post-build batch of each build configuration: file, label and the
// build suffix of the DLL it copies.
constexpr struct {
    const wchar_t* file;
    const wchar_t* label;
    const wchar_t* buildSuffix;
} PostBuildBatches[] = {
    {L"postbuild_debug.bat", L"debug", L"_D"},
    {L"postbuild_debug_unicode.bat", L"debugU", L"_DU"},
    {L"postbuild_release_min_dep.bat", L"releaseMinDependency", L"_R"},
    {L"postbuild_release_min_size.bat", L"releaseMinSize", L"_R"},
    {L"postbuild_release_unicode_min_dep.bat", L"releaseUMinDependency", L"_RU"},
    {L"postbuild_release_unicode_min_size.bat", L"releaseUMinSize", L"_RU"},
};

CXmlClassInfo* AsClassElement(CXmlBaseElement* element)
{
    if (!element || element->GetDataType() != enDataType_Class)
        return nullptr;
    return dynamic_cast<CXmlClassInfo*>(element);
}

template <typename Generator>
void RunOne(CXmlClassInfo* classElement, const std::vector<CXmlClassInfo*>& chain, CXmlProject* project)
{
    Generator generator;
    generator.SetClass(classElement, chain);
    generator.SetProject(project);
    generator.Generate();
}

} // namespace

// ---------------------------------------------------------------------------
// The run

int CAtlGenerationManager::GeneratorActionId() const
{
    return atlSettings_ ? atlSettings_->GetProjectPostGen()->GetGeneratorActionId() : 0;
}

bool CAtlGenerationManager::Generate(const zqString& startupDirectory, CXmlProject* project)
{
    // A disk error that escapes as an exception ends the run as a failure
    // instead of taking the application down.
    try {
        return RunGeneration(startupDirectory, project);
    } catch (const std::exception& e) {
        ReportError(FormatZq(L"Generation stopped: %s", CString::FromUtf8(e.what())));
        return false;
    }
}

bool CAtlGenerationManager::RunGeneration(const zqString& startupDirectory, CXmlProject* project)
{
    SetProject(project);
    startupDirectory_ = startupDirectory;
    failedFolders_ = 0;
    failedFiles_ = 0;
    failedGuids_ = 0;
    if (!project)
        return false;

    if (!atlSettings_->GetEnabled() || GeneratorActionId() == enGeneratorAction_DoNotGenerate) {
        ReportDone(L"ATL dll generation disabled");
        return true;
    }

    GeneratedSourceFiles.clear();
    GeneratedHeaderFiles.clear();
    GeneratedFileFailures.Clear();
    reportedFailures_ = 0;

    if (!CheckSettings())
        return false;

    ReportBegin(L"Creating folder structure ...");
    CreateFolderStructure();
    ReportDone(L"Folder structure created.");

    CXmlClassInfo* root = project->GetRootClass();
    const bool gui = atlSettings_->GetGenerateGui();
    ReportBegin(L"Generating IDL & rgs files ...");
    if (!MakeMissingGuids())
        return false;
    GenerateIdlFile(root);
    GenerateClassRegistryScripts(root);
    // The main dialog's COM wrapper exists only with the user interface.
    if (gui)
        GenerateMainDialogRegistryScript();
    ReportFailedWrites();
    ReportDone(L"IDL & rgs Generation complete");

    ReportBegin(L"Generating classes ...");
    GenerateClasses(root, {});
    GenerateCollectionClasses(root, {});
    ReportFailedWrites();
    ReportDone(L"Class generation complete");

    GenerateDllEntryFile();
    if (gui) {
        GenerateDialogs(root, {});
        GenerateMainDialog();
        GenerateResourceIds();
        GenerateTreeNodeInfo();
    }
    GenerateResourceHeader();
    GenerateAllComponentsFile();
    CopyGuiComponents();
    WriteAllCpp();
    CopyProjectTemplateFiles();
    GenerateModuleDefinitionFiles();
    WritePostBuildBatches();
    CopyXmlSerializableFiles();
    CopyHeadersToInclude();
    ReportFailedWrites();

    if (atlSettings_->GetGenerateTestProject()) {
        ReportBegin(L"Generating test project ...");
        GenerateVbTestProject();
        ReportFailedWrites();
        ReportDone(L"Test project generated");
    }
    return FinishRun();
}

bool CAtlGenerationManager::CheckSettings()
{
    if (!BeginSettingsCheck(GetClassPrefix(), GetGenerationPath()))
        return false;
    bool ok = CheckPrefixAndPaths(GetClassPrefix(), {{L"Generation path", GetGenerationPath()},
                                                     {L"Post-build path", atlSettings_->GetPostBuildPath()},
                                                     {L"Start-up directory", startupDirectory_}});
    if (!CheckClassTree(project_, [this](const zqString& line) { ReportError(line); }))
        ok = false;
    // A stored GUID goes as it stands into the IDL and the registry scripts.
    for (const GuidField& field : CollectGuidFields()) {
        if (!field.stored.IsEmpty() && !IsGuidText(field.stored)) {
            ReportError(FormatZq(L"%s is not a GUID: \"%s\".", field.name, field.stored));
            ok = false;
        }
    }
    if (!ok)
        return false;

    ReportDone(L"Settings checked.");
    return true;
}

void CAtlGenerationManager::CreateFolderStructure()
{
    const zqString gp = GetGenerationPath();
    const zqString f = gp + L"\\" + GetClassPrefix();
    std::vector<zqString> folders{
        gp,
        gp + L"\\include",
        gp + L"\\lib",
        f,
        f + L"\\src",
        f + L"\\include",
        f + L"\\lib",
        f + L"\\components",
        f + L"\\project",
        f + L"\\project\\res",
        f + L"\\components\\zqOptionList",
        f + L"\\components\\zqTable",
        f + L"\\components\\common",
    };
    if (atlSettings_->GetGenerateTestProject())
        folders.push_back(f + L"\\testProject");
    failedFolders_ += CreateFolderList(folders);
}

// ---------------------------------------------------------------------------
// Walks

void CAtlGenerationManager::RunGenerator(GeneratorKind kind, CXmlClassInfo* classElement,
                                         const std::vector<CXmlClassInfo*>& chain)
{
    switch (kind) {
    case GeneratorKind::Class:
        RunOne<CAtlClassGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::ClassArray:
        RunOne<CAtlClassArrayGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::ClassMap:
        RunOne<CAtlClassMapGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::CategoryListDialog:
        RunOne<CAtlCatListDialogGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::GridDialog:
        RunOne<CAtlGridDialogGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::ArrayDialog:
        RunOne<CAtlArrayDialogGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::MapDialog:
        RunOne<CAtlMapDialogGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::MainDialog:
        RunOne<CAtlMainDialogGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::MainDialogWrapper:
        RunOne<CAtlMainDialogWrapperGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::ResourceIds:
        RunOne<CAtlResourceGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::TreeNodeInfo: {
        // The record belongs to the project, not to a class.
        CAtlTreeNodeInfoGenerator generator;
        generator.SetProject(project_);
        generator.Generate();
        break;
    }
    }
}

void CAtlGenerationManager::GenerateClasses(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain)
{
    // A class that takes its definition from another one has no class of its
    // own, and neither has anything nested in it.
    classElement = AsClassElement(classElement);
    if (!classElement || classElement->GetDefinitionInheritance())
        return;
    RunGenerator(GeneratorKind::Class, classElement, chain);
    chain.push_back(classElement);
    for (const auto& [key, element] : *classElement->GetMemberList()) {
        if (CXmlClassInfo* nested = AsClassElement(element))
            GenerateClasses(nested, chain);
    }
}

void CAtlGenerationManager::GenerateCollectionClasses(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain)
{
    classElement = AsClassElement(classElement);
    if (!classElement || classElement->GetDefinitionInheritance())
        return;
    switch (classElement->GetCardinality()->GetCardinality()) {
    case enCardinality_Array:
        RunGenerator(GeneratorKind::ClassArray, classElement, chain);
        break;
    case enCardinality_Map:
        RunGenerator(GeneratorKind::ClassMap, classElement, chain);
        break;
    default:
        break;
    }
    chain.push_back(classElement);
    for (const auto& [key, element] : *classElement->GetMemberList()) {
        if (CXmlClassInfo* nested = AsClassElement(element))
            GenerateCollectionClasses(nested, chain);
    }
}

void CAtlGenerationManager::GenerateDialogs(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain)
{
    // A class that inherits a definition, and what is nested in it, has no
    // generated class of its own for a dialog to edit.
    classElement = AsClassElement(classElement);
    if (!classElement || classElement->GetDefinitionInheritance())
        return;
    using Dialog = CCppGenerationManager::DialogKind;
    for (Dialog dialog : CCppGenerationManager::SelectDialogs(classElement->GetRenderingMode(),
                                                              classElement->GetCardinality()->GetCardinality(),
                                                              classElement->GetLockedByInheritance())) {
        switch (dialog) {
        case Dialog::CategoryList:
            RunGenerator(GeneratorKind::CategoryListDialog, classElement, chain);
            break;
        case Dialog::Grid:
            RunGenerator(GeneratorKind::GridDialog, classElement, chain);
            break;
        case Dialog::Array:
            RunGenerator(GeneratorKind::ArrayDialog, classElement, chain);
            break;
        case Dialog::Map:
            RunGenerator(GeneratorKind::MapDialog, classElement, chain);
            break;
        case Dialog::Main:
            break;
        }
    }
    chain.push_back(classElement);
    for (const auto& [key, element] : *classElement->GetMemberList()) {
        if (CXmlClassInfo* nested = AsClassElement(element))
            GenerateDialogs(nested, chain);
    }
}

void CAtlGenerationManager::GenerateMainDialog()
{
    RunGenerator(GeneratorKind::MainDialog, project_->GetRootClass(), {});
    RunGenerator(GeneratorKind::MainDialogWrapper, project_->GetRootClass(), {});
}

void CAtlGenerationManager::GenerateResourceIds()
{
    RunGenerator(GeneratorKind::ResourceIds, project_->GetRootClass(), {});
}

void CAtlGenerationManager::GenerateTreeNodeInfo()
{
    RunGenerator(GeneratorKind::TreeNodeInfo, nullptr, {});
}

// ---------------------------------------------------------------------------
// Copies and project files

void CAtlGenerationManager::CopyTemplateFile(const zqString& templatePath, const zqString& destination)
{
    CopyReportingFailure(TemplatesPath(templatePath),
                         GetGenerationPath() + (destination.IsEmpty() ? templatePath : destination), listener_);
}

void CAtlGenerationManager::CopyGuiComponents()
{
    const zqString projectFolder = MakeProjectFolder();
    for (const auto& folder : ComponentFolders)
        CopyFolderFiles(TemplatesPath(folder.templateFolder), projectFolder + folder.destination);
    // The main dialog's icon is one of these: written from the library, never
    // read from wherever its name might point.
    WriteProjectIcons(listener_);
}

void CAtlGenerationManager::CopyProjectTemplateFiles()
{
    const zqString destinationFolder = L"\\" + GetClassPrefix() + L"\\project\\";
    for (const wchar_t* file : ProjectTemplateFiles)
        CopyTemplateFile(L"\\templates\\ProjectConfigAtl\\" + zqString(file), destinationFolder + file);
}

void CAtlGenerationManager::WritePostBuildBatches()
{
    const zqString projectFolder = MakeProjectFolder() + L"project\\";
    for (const auto& batch : PostBuildBatches)
        WritePostBuildBatch(projectFolder + batch.file, batch.label, batch.buildSuffix);
}

void CAtlGenerationManager::CopyXmlSerializableFiles()
{
    const zqString projectFolder = MakeProjectFolder();
    const zqString header = TemplatesPath(L"\\templates\\projectStorageAtl\\XmlSerializable_atl.h");
    CopyOneFile(header, projectFolder + L"include\\XmlSerializable.h");
    CopyOneFile(header, GetGenerationPath() + L"\\include\\XmlSerializable.h");
    CopyOneFile(TemplatesPath(L"\\templates\\projectStorageAtl\\XmlSerializable_atl.cpp"),
                projectFolder + L"src\\XmlSerializable.cpp");
}

void CAtlGenerationManager::CopyHeadersToInclude()
{
    const zqString projectFolder = MakeProjectFolder();
    const zqString sharedInclude = GetGenerationPath() + L"\\include\\";
    for (const auto& [fileName, path] : GeneratedHeaderFiles)
        CopyOneFile(projectFolder + L"include\\" + fileName, sharedInclude + fileName);
    CopyOneFile(projectFolder + L"project\\IMainTreeCtrlListener.h", sharedInclude + L"IMainTreeCtrlListener.h");
}
