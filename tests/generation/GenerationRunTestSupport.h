// What the tests of the generation runs share: a listener and a launcher that
// record what they are told, a scratch folder, a C++ run that must go cleanly
// and a view of a folder tree.
#pragma once

#include "TestSupport.h"
#include "generation/GeneratorListener.h"
#include "generation/ProcessLauncher.h"
#include "generation/cpp/CppGenerationManager.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"
#include "model/zqString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace gentest {

namespace fs = std::filesystem;

// One listener call: "begin", "done", "error", "progress" or "skipped", and its text.
struct Report {
    std::string op;
    std::wstring text;
    bool operator==(const Report&) const = default;
};

inline void PrintTo(const Report& r, std::ostream* os)
{
    *os << r.op << " \"" << CString(r.text).ToUtf8() << "\"";
}

inline Report Begin(const std::wstring& t) { return {"begin", t}; }
inline Report Done(const std::wstring& t) { return {"done", t}; }
inline Report Error(const std::wstring& t) { return {"error", t}; }
inline Report Skipped(const std::wstring& t) { return {"skipped", t}; }
// The line of a folder that could not be made: its path in the project, then
// its folder on this machine.
inline Report FolderError(const std::wstring& project, const fs::path& native)
{
    return Error(L"Unable to create folder " + project + L" (on this machine: " + CString::FromUtf8(native.string()).str() +
                 L")");
}

class RecordingListener : public IGeneratorListener {
public:
    void OnStepBegin(const zqString& text) override { reports.push_back({"begin", text.str()}); }
    void OnStepProgress(const zqString& text) override { reports.push_back({"progress", text.str()}); }
    void OnStepDone(const zqString& text) override { reports.push_back({"done", text.str()}); }
    void OnStepError(const zqString& text) override { reports.push_back({"error", text.str()}); }
    void OnStepSkipped(const zqString& text) override { reports.push_back({"skipped", text.str()}); }

    std::vector<Report> reports;
};

struct Launch {
    std::wstring verb;
    std::wstring file;
    std::wstring parameters;
    int showCommand = -1;
    bool operator==(const Launch&) const = default;
};

inline void PrintTo(const Launch& l, std::ostream* os)
{
    *os << CString(l.verb).ToUtf8() << " " << CString(l.file).ToUtf8() << " [" << CString(l.parameters).ToUtf8()
        << "] " << l.showCommand;
}

// Records every start and reports it as started.
class RecordingLauncher : public IProcessLauncher {
public:
    bool Launch(const zqString& verb, const zqString& file, const zqString& parameters, int showCommand) override
    {
        launches.push_back({verb.str(), file.str(), parameters.str(), showCommand});
        return true;
    }

    std::vector<gentest::Launch> launches;
};

class TempFolder : public testsupport::TempFolder {
public:
    TempFolder() : testsupport::TempFolder("genrun") {}

    // The path as the project's settings hold it.
    zqString Text(const std::string& sub = {}) const
    {
        return CString::FromUtf8((sub.empty() ? Path() : Path() / sub).string());
    }
};

// SourceRoot(): the repository root, whose templates folder the runs read.
using testsupport::Crlf;
using testsupport::ReadBytes;
using testsupport::SourceRoot;

// Generates the C++ run of project into generationPath, with or without the
// user interface, from the start-up directory (the source tree's by default),
// and starts nothing after it; every error it reports fails the test.
inline void GenerateCpp(CXmlProject& project, const zqString& generationPath, bool gui,
                        const zqString& startup = CString::FromUtf8(SourceRoot().string()))
{
    CXmlProjectSettings_Cpp* cpp = project.GetProjectSettings()->GetProjectSettings_Cpp();
    cpp->SetEnabled(true);
    cpp->SetGenerationPath(generationPath);
    cpp->SetGenerateGui(gui);
    cpp->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
    RecordingListener listener;
    RecordingLauncher launcher;
    CCppGenerationManager manager;
    manager.SetListener(&listener);
    manager.SetProcessLauncher(&launcher);
    EXPECT_TRUE(manager.Generate(startup, &project));
    for (const Report& report : listener.reports)
        EXPECT_NE(report.op, "error") << CString(report.text).ToUtf8();
}

// Every regular file below root, as relative paths with "/".
inline std::set<std::string> FileTree(const fs::path& root)
{
    std::set<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file())
            files.insert(fs::relative(it->path(), root).generic_string());
    }
    return files;
}

// The names of the files directly inside folder.
inline std::vector<std::string> FilesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file())
            names.push_back(it->path().filename().string());
    }
    return names;
}

inline std::wstring ReadText(const fs::path& path)
{
    return CString::FromUtf8(ReadBytes(path)).str();
}

} // namespace gentest
