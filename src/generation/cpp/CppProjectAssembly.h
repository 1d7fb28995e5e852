// Turns the generated classes of a C++ run into a Visual C++ 6 workspace that
// builds: copies the component sources and the DLL project skeleton out of the
// templates folder, writes the project's icons into project\res, writes the
// files that tie the generated sources into the build (all.cpp,
// AllComponents.cpp, the module-definition files and the post-build batch
// files) and publishes the generated headers in GP\include.
//
// The generation manager derives from this class and calls the steps in the
// run's order: WriteAllComponents after the class generators, then
// CopyGuiComponents, WriteAllCpp, CopyProjectTemplates,
// WriteModuleDefinitions, WritePostBuildScripts, CopyStorageFiles and
// CopyHeaders. Every step needs SetProject and SetStartupDirectory first.
//
// Paths are composed as Windows texts (GP = GenerationPath, P = ClassPrefix,
// F = GP\P, SD = start-up directory) and converted only to touch the disk.
// Template lookups ignore letter case folder by folder, as Windows does.
// Every failed copy reports its "Unable to copy file" line to the listener
// given, and the run goes on; write failures go to GeneratedFileFailures. A
// null listener receives nothing.
#pragma once

#include "generation/GeneratedFileWriter.h"
#include "generation/cpp/CppBaseGenerator.h"
#include "model/zqString.h"

#include <vector>

class IGeneratorListener;

class CCppProjectAssembly : public CCppBaseGenerator {
public:
    CCppProjectAssembly() = default;
    ~CCppProjectAssembly() override = default;

    // The folder that holds "templates".
    void SetStartupDirectory(const zqString& startupDirectory) { startupDirectory_ = startupDirectory; }
    const zqString& GetStartupDirectory() const { return startupDirectory_; }

    // The component template folders into F\components, the project's icons
    // into F\project\res (an icon whose file name is no plain name is skipped
    // with an error line), and the main dialog's icon file into F\project\res
    // when it is not one of the library's.
    void CopyGuiComponents(IGeneratorListener* listener);
    // The DLL project skeleton into F\project, each failure reported.
    void CopyProjectTemplates(IGeneratorListener* listener);
    // F\project\<P>_D.def, _DU, _R, _RU.
    void WriteModuleDefinitions();
    // F\project\postbuild_D.bat, _R, _DU, _RU.
    void WritePostBuildScripts();
    // XmlSerializable.h/.cpp and zqString.h of the generated code.
    void CopyStorageFiles(IGeneratorListener* listener = nullptr);
    // Every registered generated header and zqSplitDialog.h into GP\include.
    void CopyHeaders(IGeneratorListener* listener = nullptr);
    // F\project\AllComponents.cpp: includes every component source.
    void WriteAllComponents();

    // Copies SD + templatePath to GP + destination (GP + templatePath when
    // destination is empty), overwriting; a failure gives the line
    // "Unable to copy file <source> to <target> (errCode=0x........)" with the
    // errno value of the failed operation.
    void CopyTemplateFile(const zqString& templatePath, const zqString& destination, IGeneratorListener* listener);

    // One post-build batch file for the configuration suffix.
    void WritePostBuildScript(const zqString& path, const zqString& suffix, const zqString& libFolder);

private:
    zqString TemplatesPath(const zqString& relative) const { return startupDirectory_ + relative; }

    zqString startupDirectory_;
};
