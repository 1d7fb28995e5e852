// A small command-line driver that bench/compare times as whole processes,
// beside reference tools working on the same files:
//   pellacor_bench write <project.xml> <generation-folder>
//       writes the large project, its C++ target generating into the folder;
//   pellacor_bench load <project.xml>
//   pellacor_bench save <project.xml> <copy.xml>
//       loads the project (and saves it again);
//   pellacor_bench generate <project.xml>
//       loads the project and generates its C++ target, with the templates
//       under the current directory, as the tool started there would.
// Exits with 0 on success, 1 when a step fails, 2 on a wrong command line.
#include "generation/cpp/CppGenerationManager.h"
#include "model/XmlProject.h"

#include "../LargeProject.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

int Fail(const std::string& what)
{
    std::fprintf(stderr, "pellacor_bench: %s\n", what.c_str());
    return 1;
}

int Usage()
{
    std::fprintf(stderr, "usage: pellacor_bench write <project.xml> <generation-folder>\n"
                         "       pellacor_bench load <project.xml>\n"
                         "       pellacor_bench save <project.xml> <copy.xml>\n"
                         "       pellacor_bench generate <project.xml>\n");
    return 2;
}

int Write(const std::string& path, const std::string& generationFolder)
{
    std::unique_ptr<CXmlProject> project = bench::BuildLargeProject();
    bench::UseCppTarget(*project, CString::FromUtf8(std::filesystem::absolute(generationFolder).string()));
    if (!project->SaveToXmlFile(CString::FromUtf8(path)))
        return Fail("cannot write " + path);
    return 0;
}

bool Load(CXmlProject& project, const std::string& path)
{
    if (project.LoadFromXmlFile(CString::FromUtf8(path)))
        return true;
    std::fprintf(stderr, "pellacor_bench: cannot load %s: %s\n", path.c_str(),
                 project.GetParseErrorText().ToUtf8().c_str());
    return false;
}

int Generate(CXmlProject& project)
{
    CCppGenerationManager manager;
    const std::string startup = std::filesystem::current_path().string();
    if (!manager.Generate(CString::FromUtf8(startup), &project))
        return Fail("generation failed");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string command = argv[1];
    const std::string path = argv[2];
    if (command == "write" && argc == 4)
        return Write(path, argv[3]);
    CXmlProject project;
    if (command == "load" && argc == 3)
        return Load(project, path) ? 0 : 1;
    if (command == "save" && argc == 4) {
        if (!Load(project, path))
            return 1;
        return project.SaveToXmlFile(CString::FromUtf8(argv[3])) ? 0 : Fail(std::string("cannot write ") + argv[3]);
    }
    if (command == "generate" && argc == 3)
        return Load(project, path) ? Generate(project) : 1;
    return Usage();
}
