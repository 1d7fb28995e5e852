// The times of a generated tree, in both DLL targets: a copy carries its
// source's modification time (a template's, or the generated header's for
// the copies in the shared include folder), and a regeneration of an
// unchanged project changes no file's time but those of the files a run
// writes anew every time.
#include "generation/GenerationRunTestSupport.h"
#include "generation/atl/AtlGenerationManager.h"
#include "generation/atl/GuidSource.h"
#include "generation/cpp/CppGenerationManager.h"
#include "model/ElementId.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

using namespace gentest;

namespace {

// Seconds and nanoseconds, as the file system keeps them.
using FileTime = std::pair<long long, long>;

FileTime TimeOf(const fs::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return {info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

void SetTime(const fs::path& path, FileTime time)
{
    const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(time.first), time.second}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// Times no run can give a file it writes.
constexpr FileTime TemplateTime{1000000000, 123456789};
constexpr FileTime WrittenTime{1100000000, 987654321};

struct TargetCase {
    const char* name;
    // Makes the target's run over project from startup into gen; every
    // error it reports fails the test.
    std::function<void(CXmlProject& project, const zqString& startup, const zqString& gen)> run;
    // The project folder below the generation path.
    const char* projectFolder;
    // The files every run writes anew by design, below the generation path.
    std::set<std::string> rewritten;
};

class FakeGuids : public IGuidSource {
public:
    bool MakeGuid(GuidBytes& guid) override
    {
        guid = {};
        guid[15] = static_cast<std::uint8_t>(++calls_);
        return true;
    }

private:
    int calls_ = 0;
};

// The files, each below folder.
std::set<std::string> Below(const std::string& folder, std::initializer_list<std::string> files)
{
    std::set<std::string> paths;
    for (const std::string& file : files)
        paths.insert(fs::path(folder + file).lexically_normal().generic_string());
    return paths;
}

std::vector<TargetCase> Targets()
{
    return {
        {"Cpp",
         [](CXmlProject& project, const zqString& startup, const zqString& gen) {
             GenerateCpp(project, gen, true, startup);
         },
         "Smp",
         // The project files, the tree icons' resource files, the icons of
         // the project's library and the test project's dialog and script.
         Below("Smp/project/", {"all.cpp", "AllComponents.cpp", "Smp_D.def", "Smp_DU.def", "Smp_R.def", "Smp_RU.def",
                                "postbuild_D.bat", "postbuild_DU.bat", "postbuild_R.bat", "postbuild_RU.bat",
                                "TreeIcons.h", "TreeIcons.rc", "res/box.ico", "../testProject/TestProjectDlg.cpp",
                                "../testProject/testProjectVc.vbs"})},
        {"Atl",
         [](CXmlProject& project, const zqString& startup, const zqString& gen) {
             CXmlProjectSettings_Atl* atl = project.GetProjectSettings()->GetProjectSettings_Atl();
             atl->SetGenerationPath(gen);
             // The test project's files are written too.
             atl->SetGenerateTestProject(true);
             atl->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
             RecordingListener listener;
             RecordingLauncher launcher;
             FakeGuids guids;
             CAtlGenerationManager manager;
             manager.SetListener(&listener);
             manager.SetProcessLauncher(&launcher);
             manager.SetGuidSource(&guids);
             EXPECT_TRUE(manager.Generate(startup, &project));
             for (const Report& report : listener.reports)
                 EXPECT_NE(report.op, "error") << CString(report.text).ToUtf8();
         },
         "SmpAtl",
         // The project files, the interface description and the registry
         // scripts, the resource files, the icons of the project's library
         // and the test project.
         Below("SmpAtl/project/",
               {"all.cpp", "AllComponents.cpp", "SmpAtl_D.def", "SmpAtl_DU.def", "SmpAtl_R.def", "SmpAtl_RU.def",
                "postbuild_debug.bat", "postbuild_debug_unicode.bat", "postbuild_release_min_dep.bat",
                "postbuild_release_min_size.bat", "postbuild_release_unicode_min_dep.bat",
                "postbuild_release_unicode_min_size.bat", "ProjectConfigAtl.idl", "ProjectConfigAtl.cpp",
                "MainDialog.rgs", "Profile.rgs", "ProfileMap.rgs", "Root.rgs", "Server.rgs", "ServerArray.rgs",
                "Window.rgs", "registry.rc", "resource.h", "TreeIcons.h", "TreeIcons.rc", "res/box.ico",
                "../testProject/frmMain.frm", "../testProject/testProject.vbp"})},
    };
}

class CopyTimes : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override
    {
        // The templates of the source tree, every file of them with an old
        // time of its own.
        fs::create_directories(Startup());
        fs::copy(SourceRoot() / "templates", Startup() / "templates", fs::copy_options::recursive);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Startup() / "templates")) {
            if (entry.is_regular_file()) {
                SetTime(entry.path(), TemplateTime);
                templateBytes_.insert(ReadBytes(entry.path()));
            }
        }
        ResetElementCounter();
        ASSERT_TRUE(project_.LoadFromXmlFile(CString::FromUtf8((SourceRoot() / "examples" / "Sample.xml").string())));
    }

    fs::path Startup() const { return temp_.Path() / "startup"; }
    fs::path Gen() const { return temp_.Path() / "gen"; }

    void Run() { target_.run(project_, CString::FromUtf8(Startup().string()), CString::FromUtf8(Gen().string())); }

    // A copy of a template (some are copied under another name): a file
    // with the bytes of a template.
    bool IsTemplateCopy(const std::string& file) const { return templateBytes_.count(ReadBytes(Gen() / file)) > 0; }

    const TargetCase target_ = Targets()[GetParam()];
    TempFolder temp_;
    CXmlProject project_;
    std::set<std::string> templateBytes_;
};

TEST_P(CopyTimes, CopiesKeepTheirSourcesTimeAndAnUnchangedRegenerationChangesNoTime)
{
    Run();
    const std::set<std::string> files = FileTree(Gen());
    const std::string include = std::string(target_.projectFolder) + "/include/";
    int templateCopies = 0;
    int headerCopies = 0;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        if (IsTemplateCopy(file)) {
            EXPECT_EQ(TimeOf(Gen() / file), TemplateTime);
            ++templateCopies;
        } else if (file.rfind("include/", 0) == 0) {
            // The shared include folder: copies of the generated headers.
            const fs::path header = Gen() / (include + file.substr(8));
            ASSERT_TRUE(fs::exists(header));
            EXPECT_EQ(ReadBytes(Gen() / file), ReadBytes(header));
            EXPECT_EQ(TimeOf(Gen() / file), TimeOf(header));
            ++headerCopies;
        }
    }
    EXPECT_GT(templateCopies, 25);
    EXPECT_GT(headerCopies, 5);

    // Every file that is no template copy gets an old time of its own, the
    // copies of the generated headers with their headers.
    for (const std::string& file : files) {
        if (!IsTemplateCopy(file))
            SetTime(Gen() / file, WrittenTime);
    }
    std::map<std::string, FileTime> before;
    for (const std::string& file : files)
        before[file] = TimeOf(Gen() / file);

    Run();
    EXPECT_EQ(FileTree(Gen()), files);
    std::set<std::string> rewritten;
    for (const std::string& file : files) {
        if (TimeOf(Gen() / file) != before[file])
            rewritten.insert(file);
    }
    EXPECT_EQ(rewritten, target_.rewritten);
}

INSTANTIATE_TEST_SUITE_P(Targets, CopyTimes, ::testing::Range<size_t>(0, Targets().size()),
                         [](const auto& info) { return std::string(Targets()[info.param].name); });

}  // namespace
