/*
 * Runs the ATL main dialog wrapper generator on the scratch project's root class. It checks the
 * COM class header and source the generator builds, the files it writes under include and src, and
 * the ATL registry entries it makes. The second test renames the prefix and the root class and
 * derives the expected text by substitution. It then shows that a rerun on an unchanged project
 * leaves the files' write times alone but still registers the files.
 */
#include "generation/atl/AtlMainDialogWrapperGenerator.h"

#include "../cpp/AssemblyTestSupport.h"

#include "model/ProjectSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

using namespace assembly_test;

class AtlMainDialogWrapperGeneratorTest : public AtlScratchDriveTest {
protected:
    void Run(CAtlMainDialogWrapperGenerator& generator)
    {
        generator.SetProject(&project_);
        generator.SetClass(project_.GetRootClass(), {});
        generator.Generate();
    }
};

TEST_F(AtlMainDialogWrapperGeneratorTest, WritesTheComClassAndRegistersIt)
{
    CAtlMainDialogWrapperGenerator generator;
    Run(generator);

    EXPECT_EQ(WithoutStamp(generator.GetHeaderText().str()), Crlf(ReadExpected("atl/DemoMainDialog.h.txt")));
    EXPECT_EQ(WithoutStamp(generator.GetSourceText().str()), Crlf(ReadExpected("atl/DemoMainDialog.cpp.txt")));

    const zqString header = L"C:\\Out\\Demo\\include\\DemoMainDialog.h";
    const zqString source = L"C:\\Out\\Demo\\src\\DemoMainDialog.cpp";
    // The written files hold the stamped text just as built, so here they are compared without
    // WithoutStamp.
    EXPECT_EQ(ReadText(header), generator.GetHeaderText().str());
    EXPECT_EQ(ReadText(source), generator.GetSourceText().str());
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles[L"DemoMainDialog.h"], header);
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles[L"DemoMainDialog.cpp"], source);
    // A size of one in each map shows that the wrapper registers nothing beyond its own header and
    // source.
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles.size(), 1u);
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles.size(), 1u);
}

// The wrapper's own name comes from the prefix everywhere; the dialog's name
// only in the third include and the local dialog object; the root class's
// name in the include and in Display's parameter and local.
TEST_F(AtlMainDialogWrapperGeneratorTest, NamesFollowThePrefixAndTheRootClassAndASecondRunKeepsTheFiles)
{
    atl_->SetClassPrefix(L"Abc");
    project_.GetRootClass()->SetName(L"Config");
    // The output folders for the new prefix are made first, so the files can be written under
    // C:\Out\Abc.
    fs::create_directories(Disk(L"C:\\Out\\Abc\\include"));
    fs::create_directories(Disk(L"C:\\Out\\Abc\\src"));
    CAtlMainDialogWrapperGenerator first;
    Run(first);
    std::wstring expectedHeader = Crlf(ReadExpected("atl/DemoMainDialog.h.txt"));
    std::wstring expectedSource = Crlf(ReadExpected("atl/DemoMainDialog.cpp.txt"));
    // DEMO, DemoRoot and Demo are replaced so that the Demo expectations become Abc ones. DemoRoot
    // becomes AbcConfig, not AbcRoot, because the root class is now named Config.
    for (std::wstring* text : {&expectedHeader, &expectedSource})
        *text = Fill(*text, {{L"DEMO", L"ABC"}, {L"DemoRoot", L"AbcConfig"}, {L"Demo", L"Abc"}});
    EXPECT_EQ(WithoutStamp(first.GetHeaderText().str()), expectedHeader);
    EXPECT_EQ(WithoutStamp(first.GetSourceText().str()), expectedSource);
    EXPECT_NE(expectedSource.find(L"    AbcCfgManagerDlg dlg;\r\n"), std::wstring::npos);

    // A second run on the unchanged project leaves both files and registers
    // them again.
    const zqString headerPath = L"C:\\Out\\Abc\\include\\AbcMainDialog.h";
    const zqString sourcePath = L"C:\\Out\\Abc\\src\\AbcMainDialog.cpp";
    // Backdating both files by an hour lets the final checks tell an untouched file from a
    // rewritten one, whose time would be now.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(Disk(headerPath), past);
    fs::last_write_time(Disk(sourcePath), past);
    // Clearing the registries first means that the entries checked at the end can only come from
    // the second run.
    CAtlBaseGenerator::GeneratedHeaderFiles.clear();
    CAtlBaseGenerator::GeneratedSourceFiles.clear();
    CAtlMainDialogWrapperGenerator second;
    Run(second);
    EXPECT_EQ(fs::last_write_time(Disk(headerPath)), past);
    EXPECT_EQ(fs::last_write_time(Disk(sourcePath)), past);
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles[L"AbcMainDialog.h"], headerPath);
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles[L"AbcMainDialog.cpp"], sourcePath);
}

} // namespace
