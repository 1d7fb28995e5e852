// Where the runs of every target write for the paths Windows reads without a
// drive letter, in the long form or as a network share: on the drive's
// folder or under the start-up folder, or nowhere, refused with a line.
#include "generation/GenerationRunTestSupport.h"
#include "generation/atl/AtlGenerationManager.h"
#include "generation/cpp/CppGenerationManager.h"
#include "generation/csharp/CSharpGenerationManager.h"
#include "model/MainDialog.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace gentest;

namespace {

enum class Target { Cpp, Atl, CSharp };

const char* NameOf(Target target)
{
    return target == Target::Cpp ? "C++" : target == Target::Atl ? "ATL" : "C#";
}

// Runs the target with the generation path given from the start-up folder
// start, its drives under drives; the reports it gave.
std::vector<Report> RunTarget(Target target, const zqString& generationPath, const fs::path& start,
                        const std::function<void(CXmlProject&)>& change = {})
{
    CXmlProject project;
    CXmlProjectSettings* all = project.GetProjectSettings();
    auto set = [&](auto* settings) {
        settings->SetEnabled(true);
        settings->SetClassPrefix(L"Demo");
        settings->SetGenerationPath(generationPath);
        settings->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
    };
    auto* server = static_cast<CXmlClassInfo*>(project.GetRootClass()->AppendNewElement(enDataType_Class));
    server->SetName(L"Server");
    server->AppendNewElement(enDataType_Long)->SetName(L"Port");
    if (change)
        change(project);
    RecordingListener listener;
    RecordingLauncher launcher;
    // The templates come from the repository; the C# script goes into start.
    const zqString templates = CString::FromUtf8(SourceRoot().string());
    if (target == Target::Cpp) {
        set(all->GetProjectSettings_Cpp());
        CCppGenerationManager manager;
        manager.SetListener(&listener);
        manager.SetProcessLauncher(&launcher);
        manager.Generate(templates, &project);
    } else if (target == Target::Atl) {
        set(all->GetProjectSettings_Atl());
        CAtlGenerationManager manager;
        manager.SetListener(&listener);
        manager.SetProcessLauncher(&launcher);
        manager.Generate(templates, &project);
    } else {
        set(all->GetProjectSettings_CSharp());
        CCSharpGenerationManager manager;
        manager.SetListener(&listener);
        manager.SetProcessLauncher(&launcher);
        manager.Generate(CString::FromUtf8(start.string()), &project);
    }
    return listener.reports;
}

// While one lives, the current folder is folder.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : old_(fs::current_path()) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(old_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path old_;
};

// A temporary folder that holds the drives' folders (drives/) and the
// start-up folder (start/), the current folder while it lives.
struct Sandbox {
    static fs::path Made(const fs::path& folder)
    {
        fs::create_directories(folder);
        return folder;
    }

    TempFolder temp;
    fs::path start = Made(temp.Path() / "start");
    testsupport::ScopedEnv drives{"PELLACOR_DRIVE_ROOT", (temp.Path() / "drives").string()};
    InFolder in{start};
};

bool HasError(const std::vector<Report>& reports)
{
    return std::any_of(reports.begin(), reports.end(), [](const Report& r) { return r.op == "error"; });
}

} // namespace

// A rooted path without a drive lies on C:, as on Windows; "\\?\C:\x" is
// "C:\x"; a relative path lies in the start-up folder. Nothing is made beside
// the drives' and the start-up folder, in particular not at "/".
TEST(GenerationPaths, DrivelessLongAndRelativePathsWriteWhereWindowsWould)
{
    struct Case {
        const wchar_t* path;
        // Where the project's folder lies, below the temporary folder.
        const char* folder;
    } cases[] = {
        {L"\\PellacorGenerated", "drives/drive_c/PellacorGenerated/Demo"},
        {L"\\PellacorGenerated\\..\\..\\Out", "drives/drive_c/Out/Demo"},
        {L"\\\\?\\C:\\Gen", "drives/drive_c/Gen/Demo"},
        {L"\\\\?\\d:\\Work\\..\\..\\Gen", "drives/drive_d/Gen/Demo"},
        {L"\\\\.\\C:\\Dev", "drives/drive_c/Dev/Demo"},
        {L"rel", "start/rel/Demo"},
    };
    for (Target target : {Target::Cpp, Target::Atl, Target::CSharp}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(target)) + ": " + CString(c.path).ToUtf8());
            Sandbox box;
            const std::vector<Report> reports = RunTarget(target, c.path, box.start);
            EXPECT_FALSE(HasError(reports));
            EXPECT_TRUE(fs::is_directory(box.temp.Path() / c.folder));
            for (const std::string& file : FileTree(box.temp.Path()))
                EXPECT_TRUE(file.rfind("drives/", 0) == 0 || file.rfind("start/", 0) == 0) << file;
            EXPECT_FALSE(fs::exists("/PellacorGenerated"));
            EXPECT_FALSE(fs::exists("/Out"));
        }
    }
}

// A share is not written from here, however it is spelled: the settings
// check refuses it with a line naming the setting and the path, and the run
// makes nothing. The post-build path is only named in the generated batch
// files, which copy on Windows: a share is fine there.
TEST(GenerationPaths, NetworkAndDevicePathsAreRefusedWithTheirLine)
{
    const std::wstring tail = L": a generation reads and writes only the drives and folders of this machine.";
    struct Case {
        const wchar_t* path;
        const wchar_t* kind;
    } cases[] = {
        {L"\\\\server\\share\\..\\x", L"a network path"},
        {L"\\\\?\\UNC\\server\\share\\x", L"a network path"},
        {L"\\\\?\\unc\\server\\share", L"a network path"},
        {L"//host/share/x", L"a network path"},
        {L"\\/host\\share", L"a network path"},
        {L"\\\\.\\PIPE\\x", L"a device path"},
        {L"\\\\?\\GLOBALROOT\\Device\\x", L"a device path"},
    };
    for (Target target : {Target::Cpp, Target::Atl, Target::CSharp}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(target)) + ": " + CString(c.path).ToUtf8());
            Sandbox box;
            EXPECT_EQ(RunTarget(target, c.path, box.start),
                      (std::vector{Begin(L"Checking settings ..."),
                                   Error(L"Generation path " + std::wstring(c.path) + L" is " + c.kind + tail)}));
            EXPECT_TRUE(FileTree(box.temp.Path()).empty());
            EXPECT_FALSE(fs::exists("/server"));
            EXPECT_FALSE(fs::exists("/host"));
        }
    }

    // The C++ run copies a main dialog icon that is no library icon from
    // where the project names it.
    Sandbox box;
    EXPECT_EQ(RunTarget(Target::Cpp, box.temp.Text("gen"), box.start,
                  [](CXmlProject& project) { project.GetMainDialog()->SetIconFileName(L"\\\\server\\icons\\a.ico"); }),
              (std::vector{Begin(L"Checking settings ..."),
                           Error(L"Main dialog icon \\\\server\\icons\\a.ico is a network path" + tail)}));
    EXPECT_TRUE(FileTree(box.temp.Path()).empty());

    for (Target target : {Target::Cpp, Target::Atl}) {
        SCOPED_TRACE(NameOf(target));
        Sandbox other;
        const std::vector<Report> reports = RunTarget(target, other.temp.Text("gen"), other.start, [&](CXmlProject& project) {
            CXmlProjectSettings* all = project.GetProjectSettings();
            all->GetProjectSettings_Cpp()->SetPostBuildPath(L"\\\\server\\share\\bin");
            all->GetProjectSettings_Atl()->SetPostBuildPath(L"\\\\server\\share\\bin");
        });
        EXPECT_FALSE(HasError(reports));
        EXPECT_TRUE(fs::is_directory(other.temp.Path() / "gen" / "Demo"));
    }
}
