/*
 * Runs one generation pass of the ATL target in a fixed order: settings check, folders, GUIDs, IDL
 * and registry scripts, class and collection generators, dialogs or the registry resource, then
 * copies and project files. Each generator is created, run and dropped by StartGenerator, with the
 * class, its parent chain and the project. The run shares startupDirectory_, failedGuids_ and the
 * generated file lists with its steps. The generators fill the lists, and CopyHeadersToInclude
 * reads them at the end. The tables below drive the template copies and the post-build batches.
 */
#include "generation/atl/AtlGenerationManager.h"

#include "generation/GenerationChecks.h"
#include "generation/GeneratorListener.h"
#include "generation/ResourceIdWriter.h"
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
#include "platform/Codepage.h"

#include <utility>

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
    // Template folder relative to the startup directory, and its destination relative to the
    // project folder.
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
    // The batch file's name in project\.
    const wchar_t* file;
    // The configuration label passed to WritePostBuildBatch.
    const wchar_t* label;
    // The DLL name suffix of that configuration; the minimum size and minimum dependency releases
    // share one.
    const wchar_t* buildSuffix;
} PostBuildBatches[] = {
    {L"postbuild_debug.bat", L"debug", L"_D"},
    {L"postbuild_debug_unicode.bat", L"debugU", L"_DU"},
    {L"postbuild_release_min_dep.bat", L"releaseMinDependency", L"_R"},
    {L"postbuild_release_min_size.bat", L"releaseMinSize", L"_R"},
    {L"postbuild_release_unicode_min_dep.bat", L"releaseUMinDependency", L"_RU"},
    {L"postbuild_release_unicode_min_size.bat", L"releaseUMinSize", L"_RU"},
};

} // namespace

// ---------------------------------------------------------------------------
// The run

int CAtlGenerationManager::GeneratorActionId() const
{
    // With no ATL settings the action id is 0.
    return atlSettings_ ? atlSettings_->GetProjectPostGen()->GetGeneratorActionId() : 0;
}

bool CAtlGenerationManager::Generate(const zqString& startupDirectory, CXmlProject* project)
{
    return RunGuarded([&] { return RunGeneration(startupDirectory, project); });
}

bool CAtlGenerationManager::RunGeneration(const zqString& startupDirectory, CXmlProject* project)
{
    // startupDirectory_ and failedGuids_ are reset before the null test, so even a refused call
    // starts from a clean count.
    SetProject(project);
    startupDirectory_ = startupDirectory;
    failedGuids_ = 0;
    if (!project)
        return false;

    // A disabled target reports one done line and counts as success, with no file touched.
    if (!atlSettings_->GetEnabled() || GeneratorActionId() == enGeneratorAction_DoNotGenerate) {
        ReportDone(L"ATL dll generation disabled");
        return true;
    }

    // The lists are emptied only for an enabled run. The generators below append to them, and
    // CopyHeadersToInclude copies what GeneratedHeaderFiles holds.
    GeneratedSourceFiles.clear();
    GeneratedHeaderFiles.clear();
    GeneratedFileFailures.Clear();

    // A refused setting ends the run before any folder is created.
    if (!CheckSettings())
        return false;

    ReportBegin(L"Creating folder structure ...");
    CreateFolderStructure();
    ReportDone(L"Folder structure created.");

    CXmlClassInfo* root = project->GetRootClass();
    const bool gui = atlSettings_->GetGenerateGui();
    ReportBegin(L"Generating IDL & rgs files ...");
    // Every GUID is made before the IDL and the scripts are written, so neither names an empty
    // GUID. A failure stops the run with the folders already created.
    if (!MakeMissingGuids())
        return false;
    GenerateIdlFile(root);
    GenerateClassRegistryScripts(root);
    // The main dialog's COM wrapper exists only with the user interface.
    if (gui)
        GenerateMainDialogRegistryScript();
    ReportDone(L"IDL & rgs Generation complete");

    ReportBegin(L"Generating classes ...");
    // Two full walks from the root with an empty chain: first every class, then the collections,
    // so each collection's generator runs after all the classes.
    GenerateClasses(root, {});
    GenerateCollectionClasses(root, {});
    ReportDone(L"Class generation complete");

    GenerateDllEntryFile();
    // With the user interface, the resource ids generator runs. Without it, only registry.rc is
    // written, so the classes still register.
    if (gui) {
        GenerateDialogs(root, {});
        GenerateMainDialog();
        GenerateResourceIds();
        GenerateTreeNodeInfo();
    } else {
        GenerateRegistryResource();
    }
    GenerateResourceHeader();
    GenerateAllComponentsFile();
    CopyGuiComponents();
    WriteAllCpp();
    CopyProjectTemplateFiles();
    GenerateModuleDefinitionFiles();
    WritePostBuildBatches();
    CopyXmlSerializableFiles();
    // This step runs last. It needs the headers the generators recorded and the
    // IMainTreeCtrlListener.h that CopyProjectTemplateFiles put in project\.
    CopyHeadersToInclude();

    if (TestProjectStep(*atlSettings_)) {
        ReportBegin(L"Generating test project ...");
        GenerateVbTestProject();
        ReportDone(L"Test project generated");
    }
    // The run's result comes from FinishRun, after all the steps above.
    return FinishRun();
}

bool CAtlGenerationManager::CheckSettings()
{
    // The post-build batches name the generation path only relative to the
    // project folder.
    if (!CheckDllTargetSettings(GetClassPrefix(), GetGenerationPath(), false, atlSettings_->GetPostBuildPath(),
                                startupDirectory_, project_, [this] {
                                    // Each is checked, so that every refusal gets its line.
                                    const bool namesOk = CheckBuildNames();
                                    const bool guidsOk = CheckStoredGuids();
                                    const bool offsetOk = CheckResourcesOffset();
                                    const bool propertiesOk = CheckPropertyNames();
                                    const bool generatedNamesOk = CheckGeneratedNames();
                                    const bool gui = atlSettings_->GetGenerateGui();
                                    auto report = [this](const zqString& line) { ReportError(line); };
                                    // The grid and dialog text checks apply only when the user
                                    // interface is generated; otherwise they pass.
                                    const bool gridsOk = !gui || CheckGridClasses(project_, report);
                                    const bool textsOk = !gui || CheckDialogTexts(project_, report);
                                    return namesOk && guidsOk && offsetOk && propertiesOk && generatedNamesOk && gridsOk &&
                                           textsOk;
                                }))
        return false;
    // These steps are reached only when every check passed.
    EndSettingsCheck(project_, startupDirectory_);
    ReportSharedEnumTypes();
    return true;
}

bool CAtlGenerationManager::CheckResourcesOffset()
{
    // TreeIcons.h numbers the icons only in a run with the user interface.
    if (!atlSettings_->GetGenerateGui())
        return true;
    // An empty error text means the icon ids fit the range.
    const zqString error = CResourceIdWriter::CheckIconIdRange(project_, atlSettings_->GetResourcesOffset());
    if (error.IsEmpty())
        return true;
    ReportError(error);
    return false;
}

bool CAtlGenerationManager::CheckBuildNames()
{
    // It goes into the link options of the build script and into the quoted
    // copy and regsvr32 lines of the post-build batches.
    bool ok = true;
    const zqString dllPrefix = atlSettings_->GetDllFileNamePrefix();
    // A file name (no folder) that the quoted batch lines and script literals
    // can carry as it stands.
    if (dllPrefix.FindOneOf(L"\"%&|<>^\\/:*?\r\n\t") >= 0 || !pellacor::IsWindows1252(dllPrefix)) {
        ReportError(FormatZq(L"DLL file name prefix \"%s\" holds a character that a DLL name or a batch line cannot carry.",
                             dllPrefix));
        ok = false;
    }
    // The IDL's library help string and the test project's reference line,
    // which a line break would cut in two.
    const zqString typeLibraryName = atlSettings_->GetTypeLibraryName();
    // The line break test runs only on text that encodes, so each name gives at most one error
    // line.
    if (const zqString line = UnencodableTextLine(L"Type library name", typeLibraryName); !line.IsEmpty()) {
        ReportError(line);
        ok = false;
    } else if (typeLibraryName.FindOneOf(L"\r\n") >= 0) {
        ReportError(L"Type library name holds a line break.");
        ok = false;
    }
    return ok;
}

bool CAtlGenerationManager::CheckStoredGuids()
{
    // A stored GUID goes as it stands into the IDL and the registry scripts.
    bool ok = true;
    for (const GuidField& field : CollectGuidFields()) {
        // An empty stored GUID passes here, because MakeMissingGuids fills it later.
        if (!field.stored.IsEmpty() && !IsGuidText(field.stored)) {
            ReportError(FormatZq(L"%s is not a GUID: \"%s\".", field.name, field.stored));
            ok = false;
        }
    }
    return ok;
}

void CAtlGenerationManager::CreateFolderStructure()
{
    std::vector<zqString> folders = MakeProjectFolderList();
    // The testProject folder is added only when the settings ask for the test project.
    if (WritesTestProject(*atlSettings_))
        folders.push_back(GetGenerationPath() + L"\\" + GetClassPrefix() + L"\\testProject");
    // The result of CreateFolderList is added to failedFolders_ rather than replacing it.
    failedFolders_ += CreateFolderList(folders);
}

// ---------------------------------------------------------------------------
// Walks

void CAtlGenerationManager::StartGenerator(GeneratorKind kind, CXmlClassInfo* classElement,
                                         const std::vector<CXmlClassInfo*>& chain)
{
    // Each kind maps to exactly one generator class. All of them except TreeNodeInfo get the
    // class, its chain and the project through RunGenerator.
    switch (kind) {
    case GeneratorKind::Class:
        RunGenerator<CAtlClassGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::ClassArray:
        RunGenerator<CAtlClassArrayGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::ClassMap:
        RunGenerator<CAtlClassMapGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::CategoryListDialog:
        RunGenerator<CAtlCatListDialogGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::GridDialog:
        RunGenerator<CAtlGridDialogGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::ArrayDialog:
        RunGenerator<CAtlArrayDialogGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::MapDialog:
        RunGenerator<CAtlMapDialogGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::MainDialog:
        RunGenerator<CAtlMainDialogGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::MainDialogWrapper:
        RunGenerator<CAtlMainDialogWrapperGenerator>(classElement, chain, project_);
        break;
    case GeneratorKind::ResourceIds:
        RunGenerator<CAtlResourceGenerator>(classElement, chain, project_);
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
    WalkGeneratedClasses(classElement, std::move(chain),
                         [this](CXmlClassInfo* c, const std::vector<CXmlClassInfo*>& parents) {
                             StartGenerator(GeneratorKind::Class, c, parents);
                         });
}

void CAtlGenerationManager::GenerateCollectionClasses(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain)
{
    WalkGeneratedClasses(classElement, std::move(chain),
                         [this](CXmlClassInfo* c, const std::vector<CXmlClassInfo*>& parents) {
                             // A single instance has no collection, so it starts no generator
                             // here.
                             const int cardinality = c->GetCardinality()->GetCardinality();
                             if (cardinality == enCardinality_Array)
                                 StartGenerator(GeneratorKind::ClassArray, c, parents);
                             else if (cardinality == enCardinality_Map)
                                 StartGenerator(GeneratorKind::ClassMap, c, parents);
                         });
}

void CAtlGenerationManager::GenerateDialogs(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain)
{
    // A class that inherits a definition, and what is nested in it, has no
    // generated class of its own for a dialog to edit.
    WalkGeneratedClasses(classElement, std::move(chain),
                         [this](CXmlClassInfo* c, const std::vector<CXmlClassInfo*>& parents) {
                             StartDialogGenerators(c, parents);
                         });
}

void CAtlGenerationManager::StartDialogGenerators(CXmlClassInfo* classElement,
                                                  const std::vector<CXmlClassInfo*>& chain)
{
    using Dialog = CCppGenerationManager::DialogKind;
    // SelectDialogs gives the dialog kinds for this class. The Main kind is skipped because
    // GenerateMainDialog starts the main dialog once, from the root.
    for (Dialog dialog : CCppGenerationManager::SelectDialogs(classElement->GetRenderingMode(),
                                                              classElement->GetCardinality()->GetCardinality(),
                                                              classElement->GetLockedByInheritance())) {
        switch (dialog) {
        case Dialog::CategoryList:
            StartGenerator(GeneratorKind::CategoryListDialog, classElement, chain);
            break;
        case Dialog::Grid:
            StartGenerator(GeneratorKind::GridDialog, classElement, chain);
            break;
        case Dialog::Array:
            StartGenerator(GeneratorKind::ArrayDialog, classElement, chain);
            break;
        case Dialog::Map:
            StartGenerator(GeneratorKind::MapDialog, classElement, chain);
            break;
        case Dialog::Main:
            break;
        }
    }
}

void CAtlGenerationManager::GenerateMainDialog()
{
    // Both run on the root class with an empty chain, the dialog first and its COM wrapper second.
    StartGenerator(GeneratorKind::MainDialog, project_->GetRootClass(), {});
    StartGenerator(GeneratorKind::MainDialogWrapper, project_->GetRootClass(), {});
}

void CAtlGenerationManager::GenerateResourceIds()
{
    StartGenerator(GeneratorKind::ResourceIds, project_->GetRootClass(), {});
}

// The skeleton's resource script binds the classes' registry scripts
// through registry.rc in every build: without it a server built without the
// user interface neither links its resources nor registers its classes.
void CAtlGenerationManager::GenerateRegistryResource()
{
    // The generator is built directly rather than through StartGenerator, because only its
    // registry resource part is wanted.
    CAtlResourceGenerator generator;
    generator.SetProject(project_);
    generator.SetClass(project_->GetRootClass(), {});
    generator.GenerateRegistryResource(false);
}

void CAtlGenerationManager::GenerateTreeNodeInfo()
{
    // The tree node record takes no class, so it gets a null class and an empty chain.
    StartGenerator(GeneratorKind::TreeNodeInfo, nullptr, {});
}

// ---------------------------------------------------------------------------
// Copies and project files

void CAtlGenerationManager::CopyTemplateFile(const zqString& templatePath, const zqString& destination)
{
    // With an empty destination the relative path is reused. For example, "\templates\X" is copied
    // from the startup directory's templates\X to the generation path's templates\X.
    CopyReportedFile(TemplatesPath(templatePath),
                     GetGenerationPath() + (destination.IsEmpty() ? templatePath : destination), listener_);
}

void CAtlGenerationManager::CopyGuiComponents()
{
    const zqString projectFolder = MakeProjectFolder();
    // The folders are copied in table order. Because "common.atl" follows "common", its files
    // overwrite any file the two share.
    for (const auto& folder : ComponentFolders)
        CopyFolderFiles(TemplatesPath(folder.templateFolder), projectFolder + folder.destination, listener_);
    // The main dialog's icon is one of these: written from the library, never
    // read from wherever its name might point.
    WriteProjectIcons(listener_);
}

void CAtlGenerationManager::GenerateAllComponentsFile()
{
    // The names come from the templates, not from the copies in the tree.
    GeneratedFileMap sources;
    for (const auto& folder : ComponentFolders)
        CollectComponentSources(TemplatesPath(folder.templateFolder), L"..\\" + zqString(folder.destination), sources);
    WriteGeneratedFile(MakeProjectFolder() + L"project\\AllComponents.cpp", MakeAllComponentsText(sources), false);
}

void CAtlGenerationManager::CopyProjectTemplateFiles()
{
    // The paths are relative to the generation path. With prefix "Cfg", StdAfx.h goes to
    // \Cfg\project\StdAfx.h, and a "res\" entry keeps its subfolder.
    const zqString destinationFolder = L"\\" + GetClassPrefix() + L"\\project\\";
    for (const wchar_t* file : ProjectTemplateFiles)
        CopyTemplateFile(L"\\templates\\ProjectConfigAtl\\" + zqString(file), destinationFolder + file);
}

void CAtlGenerationManager::WritePostBuildBatches()
{
    const zqString projectFolder = MakeProjectFolder() + L"project\\";
    // This writes one batch file per table row, six in all, into project\.
    for (const auto& batch : PostBuildBatches)
        WritePostBuildBatch(projectFolder + batch.file, batch.label, batch.buildSuffix);
}

void CAtlGenerationManager::CopyXmlSerializableFiles()
{
    const zqString projectFolder = MakeProjectFolder();
    // The same ATL template header is copied twice under the name XmlSerializable.h: into the
    // project's include folder and into the shared include folder.
    const zqString header = TemplatesPath(L"\\templates\\projectStorageAtl\\XmlSerializable_atl.h");
    CopyReportedFile(header, projectFolder + L"include\\XmlSerializable.h", listener_);
    CopyReportedFile(header, GetGenerationPath() + L"\\include\\XmlSerializable.h", listener_);
    CopyReportedFile(TemplatesPath(L"\\templates\\projectStorageAtl\\XmlSerializable_atl.cpp"),
                     projectFolder + L"src\\XmlSerializable.cpp", listener_);
}

void CAtlGenerationManager::CopyHeadersToInclude()
{
    const zqString projectFolder = MakeProjectFolder();
    const zqString sharedInclude = GetGenerationPath() + L"\\include\\";
    // Each generated header is copied by file name from the project's include folder into the
    // shared include folder.
    for (const auto& [fileName, path] : GeneratedHeaderFiles)
        CopyReportedFile(projectFolder + L"include\\" + fileName, sharedInclude + fileName, listener_);
    CopyReportedFile(projectFolder + L"project\\IMainTreeCtrlListener.h", sharedInclude + L"IMainTreeCtrlListener.h",
                     listener_);
}
