// Where the generation managers start other programs: the generated build
// scripts (through the Windows script host), Visual C++ 6 on the test project
// and Visual Studio .NET on the C# project. Those programs exist only on a
// Windows development machine, so the default launcher starts nothing and
// says so; tests put a recording launcher in its place.
#pragma once

#include "model/zqString.h"

// How the started program's window is shown.
enum enLaunchShowCommand {
    enLaunchShow_Hidden = 0,
    enLaunchShow_Normal = 1,
};

class IProcessLauncher {
public:
    // Starts file the way the Windows shell does, with verb (for instance
    // "open") and parameters, no working folder, and does not wait for it.
    // False when nothing could be started.
    virtual bool Launch(const zqString& verb, const zqString& file, const zqString& parameters,
                        int showCommand) = 0;

protected:
    IProcessLauncher() = default;
    IProcessLauncher(const IProcessLauncher&) = default;
    IProcessLauncher& operator=(const IProcessLauncher&) = default;
    ~IProcessLauncher() = default;
};

// The launcher of this platform: none of the programs the generated scripts
// need can run here, so it starts nothing and returns false.
class CUnavailableProcessLauncher : public IProcessLauncher {
public:
    bool Launch(const zqString& verb, const zqString& file, const zqString& parameters, int showCommand) override;
};

// The launcher the managers use unless they are given another one.
IProcessLauncher& GetDefaultProcessLauncher();
