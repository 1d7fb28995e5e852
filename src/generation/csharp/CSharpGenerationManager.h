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

#include "generation/GenerationRunBase.h"
#include "generation/csharp/CSharpBaseGenerator.h"
#include "model/zqString.h"

class CXmlProject;

class CCSharpGenerationManager : public CCSharpBaseGenerator, public CGenerationRunBase {
public:
    CCSharpGenerationManager() = default;
    ~CCSharpGenerationManager() override = default;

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

    CXmlProject* project_ = nullptr;
    zqString startupDirectory_;
    int failures_ = 0;
};
