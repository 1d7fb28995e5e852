// Drives one generation run of the C++ target (the Visual C++ 6 MFC extension
// DLL): checks the settings, creates the folder tree, runs every generator of
// the target over the class tree (classes, then containers, then dialogs),
// assembles the project (CCppProjectAssembly), writes the test application
// on request, and afterwards runs the build script and opens the test project.
// Every step is reported to the listener; without a listener nothing is
// reported.
//
// A run whose folders or files could not all be made reports one error line
// per folder and file, where it fails, and returns false, so that no build
// runs on a broken tree. A member the generated code leaves out (no storage
// type) gets a line of its own, marked skipped, after the settings check.
#pragma once

#include "generation/GenerationRunBase.h"
#include "generation/cpp/CppProjectAssembly.h"
#include "model/zqString.h"

#include <vector>

class CXmlBaseElement;
class CXmlClassInfo;
class CXmlProject;

class CCppGenerationManager : public CCppProjectAssembly, public CGenerationRunBase {
public:
    // The dialogs the dialog walk can give a class.
    enum class DialogKind { CategoryList, Grid, Array, Map, Main };

    CCppGenerationManager() = default;
    ~CCppGenerationManager() override = default;

    // The whole run. False when the settings are refused or when a folder or
    // file could not be made; true otherwise, also for a disabled target.
    virtual bool Generate(const zqString& startupDirectory, CXmlProject* project);

    // Post steps, called after Generate returned true.
    // Writes project\runVc.vbs and starts it (unless the action is "Do not
    // generate").
    void RunBuildScript();
    // Opens the test project's workspace in Visual C++ when asked to.
    void StartTestProject();

    // The dialogs a class gets, in the order they are generated, by its
    // rendering mode, cardinality and whether another class inherits its
    // definition.
    static std::vector<DialogKind> SelectDialogs(int renderingMode, int cardinality, bool lockedByInheritance);

    // Texts of the written scripts and files.
    zqString MakeBuildScriptText() const;
    zqString MakeTestProjectScriptText() const;
    zqString MakeTestProjectDialogText() const;

protected:
    // Steps of Generate, in the run's order.
    bool CheckSettings();
    void CreateFolders();
    void GenerateClasses(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain);
    void GenerateCollections(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain);
    void GenerateDialogs(CXmlClassInfo* classElement, std::vector<CXmlClassInfo*> chain);
    void GenerateMainDialog();
    void GenerateTreeNodeInfo();
    void GenerateResourceIds();
    void CreateTestProject();
    void WriteTestProjectScript();
    void WriteTestProjectDialog();

    // Creates, configures, runs and destroys the generator of one dialog.
    virtual void RunDialogGenerator(DialogKind kind, CXmlClassInfo* classElement,
                                    const std::vector<CXmlClassInfo*>& chain);

private:
    bool RunGeneration(const zqString& startupDirectory, CXmlProject* project);
    // The icon ids numbered from ResourcesOffset must stay resource ids.
    bool CheckResourcesOffset();
    // Refuses a class whose elements would declare one accessor twice, one
    // error line per pair of elements.
    bool CheckAccessorNames();

    // Sections of the written texts, in each text's order.
    void WriteBuildScriptHead(CCodeEmitter& out) const;
    void WriteBuildScriptConfigurations(CCodeEmitter& out) const;
    void WriteBuildScriptEnd(CCodeEmitter& out) const;
    void WriteTestScriptHead(CCodeEmitter& out) const;
    void WriteTestScriptLibraries(CCodeEmitter& out) const;
    void WriteTestDialogHead(CCodeEmitter& out) const;
    void WriteTestDialogAboutBox(CCodeEmitter& out) const;
    void WriteTestDialogImplementation(CCodeEmitter& out) const;
    void WriteTestDialogRunTest(CCodeEmitter& out) const;

    zqString BuildScriptPath() const;
    zqString TestProjectFolder() const;
    int GeneratorActionId() const;

    // Lines about programs that could not be started, shown after the step
    // that tried.
    std::vector<zqString> pendingNotes_;
};
