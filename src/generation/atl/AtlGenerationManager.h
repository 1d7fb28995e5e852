// Drives one generation run of the ATL target (the Visual C++ 6 ATL COM DLL):
// checks the settings, creates the folder tree, makes the COM GUIDs the
// project still lacks, writes the IDL and the registry scripts, runs every
// generator of the target over the class tree (classes, collections, then
// with GenerateGui the dialogs, the main dialog and its COM wrapper, the
// resource ids and the tree-node record), writes the resource header and the
// files that tie the project together, copies the templates and, on request,
// writes the Visual Basic test project. Every reported step goes to the
// listener; without a listener nothing is reported.
//
// A run whose folders or files could not all be made reports one error line
// per folder and file, where it fails, and returns false, so that no build
// runs on a broken tree; a GUID that cannot be made ends the run before any
// file names it. A member the generated code leaves out (no storage type)
// gets a line of its own, marked skipped, after the settings check.
#pragma once

#include "generation/GenerationRunBase.h"
#include "generation/atl/AtlBaseGenerator.h"
#include "generation/atl/AtlComInterface.h"
#include "model/zqString.h"

#include <functional>
#include <set>
#include <vector>

class CXmlClassInfo;
class CXmlProject;
class IGuidSource;

class CAtlGenerationManager : public CAtlBaseGenerator, public CGenerationRunBase {
public:
    // The generators the run starts, one per kind of generated file set.
    enum class GeneratorKind {
        Class,
        ClassArray,
        ClassMap,
        CategoryListDialog,
        GridDialog,
        ArrayDialog,
        MapDialog,
        MainDialog,
        MainDialogWrapper,
        ResourceIds,
        TreeNodeInfo,
    };

    // One GUID field of the project: what it is called in error lines, its
    // stored text and how a new one is stored.
    struct GuidField {
        zqString name;
        zqString stored;
        std::function<void(const zqString&)> store;
    };

    CAtlGenerationManager() = default;
    ~CAtlGenerationManager() override = default;

    // The whole run. False when the settings are refused, when a GUID could
    // not be made or when a folder or file could not be made; true otherwise,
    // also for a disabled target.
    virtual bool Generate(const zqString& startupDirectory, CXmlProject* project);

    // Post steps, called after Generate returned true.
    void RunBuildScript();
    void StartTestProject();

    // Null goes back to the system's source.
    void SetGuidSource(IGuidSource* source) { guidSource_ = source; }

    // COM GUIDs. Each gives the stored GUID without braces; an empty field is
    // first filled with a new GUID. A GUID that cannot be made gives an error
    // line naming the field and the empty text, and the field stays empty.
    zqString EnsureTypeLibraryGuid();
    zqString EnsureInterfaceGuid(CXmlClassInfo* classElement);
    zqString EnsureClassGuid(CXmlClassInfo* classElement);
    // The GUIDs of an array's or a map's interface and coclass; empty for a
    // single instance.
    zqString EnsureCollectionInterfaceGuid(CXmlClassInfo* classElement);
    zqString EnsureCollectionClassGuid(CXmlClassInfo* classElement);
    zqString EnsureMainDialogInterfaceGuid();
    zqString EnsureMainDialogClassGuid();
    // A new GUID's text; empty when none could be made.
    zqString NewGuidString();

    // The text of project\resource.h.
    zqString MakeResourceHeaderText() const;
    // The text of project\runAtl.vbs for the settings' action and configuration.
    zqString MakeBuildScriptText() const;

protected:
    // Steps of Generate, in the run's order.
    bool CheckSettings();
    void CreateFolderStructure();
    // Every GUID the IDL and the registry scripts will name, made now when
    // missing; false (after the error lines) when one could not be made.
    bool MakeMissingGuids();
    // project\ProjectConfigAtl.idl, rewritten on every run; makes and stores
    // any GUID still missing.
    void GenerateIdlFile(CXmlClassInfo* rootClass);
    // Parts of the IDL, each for the class and everything nested in it.
    void AppendIdlForwardDeclarations(CXmlClassInfo* classElement);
    void AppendIdlClassDeclarations(CXmlClassInfo* classElement);
    void AppendIdlMainDialogDeclarations();
    // The registry script of the class and of its collection, then those of
    // its nested classes.
    void GenerateClassRegistryScripts(CXmlClassInfo* classElement);
    void GenerateMainDialogRegistryScript();
    // F\project\<name>.rgs: the ProgID (and its version 1) of the coclass
    // with the GUID (no braces), an in-process server in the apartment.
    void WriteRegistryScript(const zqString& progId, const zqString& name, const zqString& guid);
    void GenerateClasses(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain);
    void GenerateCollectionClasses(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain);
    // F\project\ProjectConfigAtl.cpp: the module, the object map, the
    // application class of the DLL and its four exports.
    void GenerateDllEntryFile();
    // The object map's entries of the class, its collection and its nested
    // classes, in that order.
    void AppendObjectMapEntries(CXmlClassInfo* classElement, CCodeEmitter& text);
    void GenerateDialogs(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain);
    // The dialogs of one class, by its rendering mode, cardinality and
    // whether another class inherits its definition.
    void StartDialogGenerators(CXmlClassInfo* classElement, const std::vector<CXmlClassInfo*>& chain);
    void GenerateMainDialog();
    void GenerateResourceIds();
    // registry.rc alone, for a run without the user interface.
    void GenerateRegistryResource();
    void GenerateTreeNodeInfo();
    void GenerateResourceHeader();
    void GenerateAllComponentsFile();
    void CopyGuiComponents();
    void CopyProjectTemplateFiles();
    void GenerateModuleDefinitionFiles();
    void WritePostBuildBatches();
    void CopyXmlSerializableFiles();
    void CopyHeadersToInclude();
    void GenerateVbTestProject();

    // Copies SD + templatePath to GP + destination (GP + templatePath when
    // destination is empty), overwriting; a failure gives its error line.
    void CopyTemplateFile(const zqString& templatePath, const zqString& destination);
    // One post-build batch file with its label and build suffix.
    void WritePostBuildBatch(const zqString& path, const zqString& label, const zqString& buildSuffix);
    // The registry resource id lines of the class and everything nested in it.
    void AppendRegistryResourceIds(zqString& text, int& nextId, CXmlClassInfo* classElement) const;

    // Creates, configures, runs and destroys one generator.
    virtual void StartGenerator(GeneratorKind kind, CXmlClassInfo* classElement,
                                const std::vector<CXmlClassInfo*>& chain);

    // The GUID fields of the run: the type library's, those of every class
    // the class walk generates (interface, coclass, then the collection's
    // interface and coclass) in walk order, the main dialog's last.
    std::vector<GuidField> CollectGuidFields() const;
    zqString EnsureGuid(const GuidField& field);

    // The texts of the IDL being written and the enumeration types it
    // already declares.
    CCodeEmitter IdlInterfaceDeclarations;
    CCodeEmitter IdlEnumDeclarations;
    CCodeEmitter IdlCoclassDeclarations;
    std::set<zqString> IdlEnumTypeNames;

private:
    bool RunGeneration(const zqString& startupDirectory, CXmlProject* project);
    // The tree icon ids from ResourcesOffset stay within 1 to 65535.
    bool CheckResourcesOffset();
    // Every stored GUID of the run must be a GUID text: one error line for
    // each that is not.
    bool CheckStoredGuids();
    // DllFileNamePrefix a file name that the build script and the quoted
    // batch lines carry as it stands; TypeLibraryName written in
    // Windows-1252 as it stands, on one line. One error line for each refusal.
    bool CheckBuildNames();
    // No two classes of the run (and so no two of its header or source files)
    // and no two names of the type library may be alike, letter case
    // ignored; no name the IDL declares may be a keyword of the IDL. One
    // error line for each clash and each keyword.
    bool CheckGeneratedNames();
    // No two properties of one class interface share a name (a member named
    // like another's "_Value" property). One error line for each clash.
    bool CheckPropertyNames();
    // One warning line for each enumerated member whose enumeration type is
    // declared by an earlier member of the same Name with other items.
    void ReportSharedEnumTypes();
    // The parts of one class's declarations.
    void AppendIdlEnumTypes(CXmlClassInfo* classElement, const std::vector<AtlProperty>& properties);
    void AppendIdlClassInterface(CXmlClassInfo* classElement, const std::vector<AtlProperty>& properties);
    void AppendIdlClassCoclass(CXmlClassInfo* classElement);
    void AppendIdlCollection(CXmlClassInfo* classElement);
    // The interface and coclass GUIDs of one class, then its collection's.
    static void AppendClassGuidFields(CXmlClassInfo* classElement, std::vector<GuidField>& fields);
    int GeneratorActionId() const;
    zqString TemplatesPath(const zqString& relative) const { return startupDirectory_ + relative; }
    // The built DLL's base name: DllFileNamePrefix, else the class prefix.
    zqString DllName() const;
    // Where the build links the DLL, ending in a backslash.
    zqString DllOutFolder() const;
    zqString BuildScriptPath() const;

    zqString startupDirectory_;
    IGuidSource* guidSource_ = nullptr;
    // GUIDs of the current run that could not be made.
    int failedGuids_ = 0;
};
