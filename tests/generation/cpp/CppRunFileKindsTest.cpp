// A run meets files that are no regular files (FIFOs, devices, links to
// them) among its templates and in place of what it generates, and copies a
// private icon: each is a failed copy or write line, nothing blocks or reads
// without end, nothing of the kind is replaced, and no copy is wider open
// than its source.
#include "generation/cpp/CppGenerationManager.h"

#include "generation/GenerationRunTestSupport.h"
#include "model/ElementId.h"
#include "model/MainDialog.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace gentest;

class CppRunFileKindsTest : public ::testing::Test {
protected:
    CppRunFileKindsTest()
    {
        ResetElementCounter();
        cpp_ = project_.GetProjectSettings()->GetProjectSettings_Cpp();
        cpp_->SetEnabled(true);
        cpp_->SetClassPrefix(L"Demo");
        cpp_->SetGenerationPath(temp_.Text("gen"));
        cpp_->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
        CXmlBaseElement* count = project_.GetRootClass()->AppendNewElement(enDataType_Long);
        count->SetName(L"Count");
        CCppBaseGenerator::GeneratedHeaderFiles.clear();
        CCppBaseGenerator::GeneratedSourceFiles.clear();
        // A start-up folder of its own, so that its templates may be changed.
        fs::create_directories(Startup());
        fs::copy(SourceRoot() / "templates", Startup() / "templates", fs::copy_options::recursive);
    }

    fs::path Startup() const { return temp_.Path() / "startup"; }
    fs::path Gen() const { return temp_.Path() / "gen"; }
    std::wstring GenText() const { return temp_.Text("gen").str(); }
    std::wstring StartupText() const { return temp_.Text("startup").str(); }

    // Runs the generation in a child, which a blocked open or an endless read
    // could not leave; the lines it reported come back in reports_.
    bool RunInChild()
    {
        const fs::path lines = temp_.Path() / "reports.txt";
        const testsupport::ChildResult result = testsupport::RunInChild([&] {
            RecordingListener listener;
            CCppGenerationManager manager;
            manager.SetListener(&listener);
            const bool generated = manager.Generate(temp_.Text("startup"), &project_);
            std::ofstream out(lines, std::ios::binary);
            for (const Report& report : listener.reports)
                out << report.op << ' ' << CString(report.text).ToUtf8() << '\n';
            return generated;
        });
        EXPECT_NE(result.outcome, testsupport::ChildOutcome::Ended) << "signal " << result.signalNumber;
        reports_.clear();
        std::ifstream in(lines, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            reports_.push_back(CString::FromUtf8(line).str());
        return result.outcome == testsupport::ChildOutcome::Passed;
    }

    TempFolder temp_;
    CXmlProject project_;
    CXmlProjectSettings_Cpp* cpp_ = nullptr;
    std::vector<std::wstring> reports_;
};

TEST_F(CppRunFileKindsTest, FilesThatAreNoRegularFilesAreFailedCopiesAndWritesAndStayAsTheyAre)
{
    cpp_->SetGenerateGui(true);
    cpp_->SetGenerateTestProject(true);
    // Among the templates: a FIFO in place of a template copied by name, a
    // link to the zero device in place of another, and a FIFO in a folder
    // that is copied whole.
    const fs::path dll = Startup() / "templates" / "ProjectConfigDll";
    fs::remove(dll / "StdAfx.h");
    ASSERT_EQ(::mkfifo((dll / "StdAfx.h").c_str(), 0600), 0);
    fs::remove(dll / "InputBox.h");
    fs::create_symlink("/dev/zero", dll / "InputBox.h");
    ASSERT_EQ(::mkfifo((Startup() / "templates" / "testProject" / "pipe.txt").c_str(), 0600), 0);
    // In place of generated files: a FIFO and a link to the null device.
    fs::create_directories(Gen() / "Demo" / "include");
    fs::create_directories(Gen() / "Demo" / "src");
    const fs::path header = Gen() / "Demo" / "include" / "DemoRoot.h";
    const fs::path source = Gen() / "Demo" / "src" / "DemoRoot.cpp";
    ASSERT_EQ(::mkfifo(header.c_str(), 0600), 0);
    fs::create_symlink("/dev/null", source);
    const std::string headerBefore = testsupport::Identity(header);
    const std::string sourceBefore = testsupport::Identity(source);

    EXPECT_FALSE(RunInChild());
    const std::wstring t = StartupText() + L"\\templates\\";
    const std::wstring p = GenText() + L"\\Demo\\";
    // errCode 0x16: the source is no regular file.
    const std::wstring expected[] = {
        L"error Unable to write file " + p + L"include\\DemoRoot.h",
        L"error Unable to write file " + p + L"src\\DemoRoot.cpp",
        L"error Unable to copy file " + t + L"ProjectConfigDll\\StdAfx.h to " + p + L"project\\StdAfx.h (errCode=0x00000016)",
        L"error Unable to copy file " + t + L"ProjectConfigDll\\InputBox.h to " + p + L"project\\InputBox.h (errCode=0x00000016)",
        L"error Unable to copy file " + t + L"testProject\\pipe.txt to " + p + L"testProject\\pipe.txt (errCode=0x00000016)",
    };
    for (const std::wstring& line : expected)
        EXPECT_THAT(reports_, ::testing::Contains(line));
    ASSERT_FALSE(reports_.empty());
    EXPECT_EQ(reports_.back().rfind(L"error Generation failed: ", 0), 0u) << CString(reports_.back()).ToUtf8();
    EXPECT_EQ(testsupport::Identity(header), headerBefore);
    EXPECT_EQ(testsupport::Identity(source), sourceBefore);
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "project" / "StdAfx.h"));
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "project" / "InputBox.h"));
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "testProject" / "pipe.txt"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// The main dialog's icon may be any readable file: its copy in the generated
// project is no more open than it.
TEST_F(CppRunFileKindsTest, TheMainDialogsIconIsCopiedNoMoreOpenThanItIs)
{
    cpp_->SetGenerateGui(true);
    const fs::path icon = temp_.Path() / "private.ico";
    std::ofstream(icon, std::ios::binary) << "icon bytes";
    ASSERT_EQ(::chmod(icon.c_str(), 0600), 0);
    project_.GetMainDialog()->SetIconFileName(temp_.Text("private.ico"));

    RecordingListener listener;
    CCppGenerationManager manager;
    manager.SetListener(&listener);
    ASSERT_TRUE(manager.Generate(temp_.Text("startup"), &project_));
    const fs::path copy = Gen() / "Demo" / "project" / "res" / "private.ico";
    EXPECT_EQ(ReadBytes(copy), "icon bytes");
    struct stat info {};
    ASSERT_EQ(::stat(copy.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u) << std::oct << (info.st_mode & 07777);
}

} // namespace
