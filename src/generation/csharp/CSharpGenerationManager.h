// Drives one generation run of the C# target: checks the settings, creates the
// project's folders and writes init_dotnet.vbs into the start-up directory, a
// script that makes Visual Studio .NET open the C# project or create it from
// the project template. The script is started afterwards by RunBuildScript.
// The run reports the same steps as the C++ run, those without work included.
// Without a listener nothing is reported.
//
// A run whose folders or script could not be made reports one error line
// each and returns false, so that no stale script is started.
#pragma once

#include "generation/csharp/CSharpBaseGenerator.h"
#include "model/zqString.h"

class CXmlProject;
class IGeneratorListener;
class IProcessLauncher;

class CCSharpGenerationManager : public CCSharpBaseGenerator {
public:
    CCSharpGenerationManager() = default;
    ~CCSharpGenerationManager() override = default;

    void SetListener(IGeneratorListener* listener) { listener_ = listener; }
    // Null goes back to the platform's launcher.
    void SetProcessLauncher(IProcessLauncher* launcher) { launcher_ = launcher; }

    // The whole run. False when the settings are refused or when a folder or
    // the script could not be made; true otherwise, also for a disabled target.
    virtual bool Generate(const zqString& startupDirectory, CXmlProject* project);

    // Starts the script of the last run (hidden, without waiting).
    void RunBuildScript();

    // Steps of the run.
    void CreateFolders();
    void WriteProjectScript();
    // The start-up directory + "\init_dotnet.vbs".
    zqString GetScriptPathName() const;
    zqString MakeProjectScriptText() const;

private:
    bool CheckSettings();
    void ReportBegin(const zqString& text);
    void ReportDone(const zqString& text);
    void ReportError(const zqString& text);

    CXmlProject* project_ = nullptr;
    zqString startupDirectory_;
    IGeneratorListener* listener_ = nullptr;
    IProcessLauncher* launcher_ = nullptr;
    int failures_ = 0;
};
