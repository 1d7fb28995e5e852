// Client programs that run generated classes: built with the host compiler
// against the stand-ins of a family (tests/generation/run/<family>), with the
// address sanitizer and the checked standard library, which stop at a freed
// entry or a cursor that is not set, and run.
#pragma once

#include "TestSupport.h"
#include "generation/cpp/ProjectCompileCheck.h"

#include <filesystem>
#include <string>
#include <vector>

namespace clientrun {

namespace fs = std::filesystem;

// The stand-ins of a family: "mfc" or "atl".
inline fs::path StandIns(const char* family)
{
    return testsupport::SourceRoot() / "tests" / "generation" / "run" / family;
}

// Compiles sources in scratch, the family's stand-ins and the storage
// template's value texts first on the include path, then includes, and runs
// the program: its transcript, after "exit N" when it failed, or the
// compiler's messages after "compile failed:".
inline std::string CompileAndRun(const fs::path& scratch, const char* family, const std::vector<fs::path>& includes,
                                 const std::vector<fs::path>& sources)
{
    const fs::path program = scratch / "client";
    std::vector<std::string> argv = {PELLACOR_HOST_CXX,
                                     "-std=gnu++98",
                                     "-g",
                                     "-fsanitize=address,undefined",
                                     "-fno-sanitize-recover=all",
                                     "-D_GLIBCXX_DEBUG",
                                     "-w",
                                     "-I" + StandIns(family).string(),
                                     "-I" + std::string(PELLACOR_STORAGE_TEMPLATE_DIR)};
    for (const fs::path& include : includes)
        argv.push_back("-I" + include.string());
    for (const fs::path& source : sources)
        argv.push_back(source.string());
    argv.insert(argv.end(), {"-o", program.string()});
    const fs::path messages = scratch / "messages.txt";
    if (compilecheck::Run(argv, messages) != 0)
        return "compile failed:\n" + testsupport::ReadBytes(messages);
    const fs::path transcript = scratch / "transcript.txt";
    // Run in scratch, where the files it saves and loads are.
    const int status = compilecheck::Run({"/bin/sh", "-c", "cd \"$0\" && exec \"$1\"", scratch.string(), program.string()},
                                         transcript);
    return (status == 0 ? "" : "exit " + std::to_string(status) + "\n") + testsupport::ReadBytes(transcript);
}

} // namespace clientrun
