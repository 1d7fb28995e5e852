// Compiles a generated Visual C++ 6 project with the MinGW-w64 cross compiler
// in syntax-only mode: every source its .dsp builds, in each configuration of
// the .dsp, with that configuration's include folders and defines, and its
// resource script with the MinGW resource compiler. The class library's names
// come from our own declarations in compile/include.
//
// The Windows file system is emulated on a copy of the tree: names are found
// whatever their letter case and "\" separates folders in include lines. The
// precompiled header of a configuration is built once and used the way the
// Windows compiler uses it: everything before its include is skipped.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace compilecheck {

namespace fs = std::filesystem;

// The compiler settings of one configuration of a .dsp.
struct Configuration {
    std::string name;                  // "ProjectConfigDll - Win32 Debug"
    std::vector<std::string> includes; // /I, as written
    std::vector<std::string> defines;  // /D, as written ("NAME" or "NAME=VALUE")
    bool rtti = false;                 // /GR
    bool exceptions = false;           // /GX or /EHsc
    std::string runtime;               // /MD, /MDd, /MT, /MTd or empty
    std::string precompiledHeader;     // /Yu"stdafx.h"
    std::vector<std::string> resourceDefines;  // /d of the resource compiler
    std::vector<std::string> resourceIncludes; // /i of the resource compiler
};

struct SourceFile {
    std::string path;                 // as written after SOURCE=, e.g. ".\all.cpp"
    std::set<std::string> excludedIn; // configurations that do not build it
    std::set<std::string> createsPch; // configurations where it has /Yc
};

struct DspProject {
    std::vector<Configuration> configurations;
    std::vector<SourceFile> sources; // the .cpp, .c, .rc and .idl files, in order
};

DspProject ReadDsp(const std::string& text);

struct Failure {
    std::string configuration;
    std::string file; // relative to the generated tree, "/" separated, as on disk
    std::string errors;                  // the first lines of the compiler's messages
    std::vector<std::string> errorLines; // every "error:" line
};

struct Result {
    int compiled = 0;
    std::vector<Failure> failures;
    std::string setupError; // non-empty when the check itself could not run

    bool Passed() const { return setupError.empty() && failures.empty() && compiled > 0; }
    // Every failing file with its first errors, for a test message.
    std::string Describe() const;
};

struct Options {
    fs::path tree;    // the generated tree (GenerationPath); includes may reach anywhere in it
    fs::path dsp;     // the .dsp inside tree
    fs::path scratch; // an empty folder for the emulated copy and the precompiled headers
    // Only these configurations (by name); all when empty.
    std::set<std::string> onlyConfigurations;
    // Sources of our own compiled as if the .dsp listed them beside its own.
    std::vector<fs::path> extraSources;
};

// Runs argv (the program found on the PATH) with its standard output and
// errors going to the file output; the exit status, -1 when it could not be
// started or did not exit.
int Run(const std::vector<std::string>& argv, const fs::path& output);

// The cross compiler, from PELLACOR_MINGW_CXX or the PATH; empty when missing.
std::string FindCompiler();

Result CompileProject(const Options& options);

// The IDL compiler of the generated ATL project: MinGW-w64's widl, from
// PELLACOR_MINGW_WIDL or the PATH; empty when missing.
std::string FindIdlCompiler();

struct IdlOptions {
    fs::path idl;          // the generated .idl
    fs::path outputFolder; // where its header and GUID file go; beside the .idl when empty
    fs::path scratch;      // an empty folder for the messages and the header's test source
};

// What MIDL makes in the Visual C++ 6 build of the ATL project, made by widl
// from the .idl (its imports of oaidl.idl and ocidl.idl served by our own
// stand-ins in compile/idl): <stem>.h, the interfaces with their CLSID_,
// IID_ and LIBID_ names that the generated classes include, and <stem>_i.c,
// the GUIDs; for ProjectConfigAtl.idl, ProjectConfigAtl.h and
// ProjectConfigAtl_i.c. Both are then compiled together with the cross
// compiler after <windows.h>, so a later check can include them as they are.
// Three compilations: header, GUID file, their test.
Result CompileIdl(const IdlOptions& options);

} // namespace compilecheck
