// What the target drivers share around a run: the listener that shows the
// report (without one nothing is reported), the launcher of the post steps,
// and the steps that every target takes the same way: the start of the
// settings check and the creation of its folders.
#pragma once

#include "model/zqString.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class CXmlProject;
class CXmlProjectSettings_Dll;
class IGeneratorListener;
class IProcessLauncher;

class CGenerationRunBase {
public:
    void SetListener(IGeneratorListener* listener) { listener_ = listener; }
    // Null goes back to the platform's launcher.
    void SetProcessLauncher(IProcessLauncher* launcher) { launcher_ = launcher; }

protected:
    // A named path of the settings, for the error line that refuses it,
    // whether generated text (scripts, batch files) names it, whether a
    // batch file does, and whether the run itself reads or writes there
    // (only generated scripts use the post-build path, on Windows).
    struct NamedPath {
        const wchar_t* what;
        zqString path;
        bool inGeneratedText = true;
        bool inBatchFile = false;
        bool touchedByRun = true;
    };

    CGenerationRunBase() = default;
    CGenerationRunBase(const CGenerationRunBase&) = delete;
    CGenerationRunBase& operator=(const CGenerationRunBase&) = delete;
    ~CGenerationRunBase() = default;

    void ReportBegin(const zqString& text);
    void ReportDone(const zqString& text);
    void ReportError(const zqString& text);
    void ReportSkipped(const zqString& text);
    // One plain line for a program this platform cannot start.
    void ReportNotStarted(const zqString& text);
    // A line of its own, marked skipped, for something the run leaves out
    // without failing; given between steps, so that no step's line is taken.
    void ReportWarning(const zqString& text);

    // Through the launcher set, else the platform's.
    bool Launch(const zqString& verb, const zqString& file, const zqString& parameters, int showCommand);
    // Ends the build-script step: the script at path (its file name fileName)
    // is started hidden when it was written; each outcome has its line.
    void StartBuildScript(bool written, const zqString& path, const zqString& fileName);

    // Opens the settings step: "Checking settings ...", then an empty prefix
    // or generation path ends the run with its error line (false).
    bool BeginSettingsCheck(const zqString& prefix, const zqString& generationPath);
    // The prefix and every name become identifiers and file names; the paths
    // are pasted into batch files and scripts between double quotes, those
    // in generated text in Windows-1252, which must hold every character of
    // them. cmd expands or runs % & | < > ^ even between double quotes, so a
    // path a batch file names holds none of them. A path the run reads or
    // writes is no network share or device. One error line for each that is
    // refused; false when any was.
    bool CheckPrefixAndPaths(const zqString& prefix, std::initializer_list<NamedPath> quotedPaths);

    // The settings check of a DLL target up to its done line: the begin line,
    // the empty prefix or path that ends it at once, then the prefix, the
    // generation, post-build and start-up paths, the project's class tree and
    // the target's own checks (checkTarget, when given), one error line for
    // each refusal. False when anything was refused. The post-build path goes
    // into the post-build batch files; the generation path does when
    // generationPathInBatch.
    bool CheckDllTargetSettings(const zqString& prefix, const zqString& generationPath, bool generationPathInBatch,
                                const zqString& postBuildPath, const zqString& startupDirectory, CXmlProject* project,
                                const std::function<bool()>& checkTarget = {});
    // Where a run writes its test project: true when it does
    // (WritesTestProject); a run that asks for one without the user interface
    // gets one warning line instead.
    bool TestProjectStep(const CXmlProjectSettings_Dll& settings);
    // Closes an accepted settings check: its done line, a warning line for
    // each member the generated code leaves out (no storage type), then an
    // error line when the start-up directory holds no templates folder (every
    // copy out of it then fails and is counted).
    void EndSettingsCheck(CXmlProject* project, const zqString& startupDirectory);

    // Runs a whole run, its failure counts starting at zero. Each write that
    // fails meanwhile is counted in failedFiles_ and gets its error line at
    // once, between the lines of the step that made it; a disk error that
    // escapes as an exception ends the run as a failure with its error line
    // instead of taking the application down.
    bool RunGuarded(const std::function<bool()>& run);

    // Creates the folders one level each, in order; an existing folder is no
    // failure. One error line for each that is missing afterwards, naming
    // it as the project spells it and as it lies on this machine; returns
    // how many are.
    int CreateFolderList(const std::vector<zqString>& folders);

    // True when a folder, a write or a copy of the current run has failed:
    // nothing may then start a script on the tree.
    bool RunHasFailed() const;
    // The end of a run: with folders or files that could not be made or
    // copied, the summary error line and false; true otherwise.
    bool FinishRun();

    IGeneratorListener* listener_ = nullptr;
    // Failures of the current run.
    int failedFolders_ = 0;
    int failedFiles_ = 0;

private:
    IProcessLauncher* launcher_ = nullptr;
};
