/*
 * Tests the ATL tree-node-info generator on the fixture's Demo project under C:\Out. The generator
 * gets the project, then Generate produces a header and a source text, writes both below the
 * prefix's include and src folders, and records each file name with its full path in the static
 * registries of CAtlBaseGenerator. The first test checks the texts against expected files, the
 * files on disk and the registry entries. The second switches the prefix to Abc, checks the
 * derived names, and then runs again to show that unchanged files are neither rewritten nor left
 * out of the registries.
 */
#include "generation/atl/AtlTreeNodeInfoGenerator.h"

#include "../cpp/AssemblyTestSupport.h"

#include "model/ProjectSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

using namespace assembly_test;

class AtlTreeNodeInfoGeneratorTest : public AtlScratchDriveTest {};

TEST_F(AtlTreeNodeInfoGeneratorTest, WritesTheRecordAndRegistersIt)
{
    CAtlTreeNodeInfoGenerator generator;
    generator.SetProject(&project_);
    generator.Generate();

    EXPECT_EQ(generator.MakeNodeInfoClassName(), zqString(L"DemoTreeNodeInfo"));
    // WithoutStamp masks the one line that holds the generation time, and Crlf turns the expected
    // file into CR LF form, so the rest of each text must match exactly.
    EXPECT_EQ(WithoutStamp(generator.GetHeaderText().str()), Crlf(ReadExpected("atl/DemoTreeNodeInfo.h.txt")));
    EXPECT_EQ(WithoutStamp(generator.GetSourceText().str()), Crlf(ReadExpected("atl/DemoTreeNodeInfo.cpp.txt")));

    const zqString header = L"C:\\Out\\Demo\\include\\DemoTreeNodeInfo.h";
    const zqString source = L"C:\\Out\\Demo\\src\\DemoTreeNodeInfo.cpp";
    // ReadText decodes the written bytes as Windows-1252, or yields "<missing>" when no file
    // exists, so this also proves the file was written.
    EXPECT_EQ(ReadText(header), generator.GetHeaderText().str());
    EXPECT_EQ(ReadText(source), generator.GetSourceText().str());
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles[L"DemoTreeNodeInfo.h"], header);
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles[L"DemoTreeNodeInfo.cpp"], source);
}

TEST_F(AtlTreeNodeInfoGeneratorTest, NamesFollowTheClassPrefixAndASecondRunKeepsTheFiles)
{
    atl_->SetClassPrefix(L"Abc");
    // The fixture only creates the Demo folders, so the Abc target folders must exist before the
    // run can write into them.
    fs::create_directories(Disk(L"C:\\Out\\Abc\\include"));
    fs::create_directories(Disk(L"C:\\Out\\Abc\\src"));
    CAtlTreeNodeInfoGenerator first;
    first.SetProject(&project_);
    first.Generate();
    const std::wstring header = first.GetHeaderText().str();
    const std::wstring source = first.GetSourceText().str();
    for (const wchar_t* line : {L"#if !defined(_ABCTREENODEINFO_H_)\r\n", L"class AbcTreeNodeInfo\r\n",
                                L"    AbcTreeNodeInfo& operator=(const AbcTreeNodeInfo& copy);\r\n"})
        EXPECT_NE(header.find(line), std::wstring::npos) << CString(line).ToUtf8();
    EXPECT_NE(source.find(L"AbcTreeNodeInfo& AbcTreeNodeInfo::operator=(const AbcTreeNodeInfo& abcTreeNodeInfo)\r\n"
                          L"{\r\n    Copy(abcTreeNodeInfo);\r\n\r\n    return *this;\r\n}\r\n"),
              std::wstring::npos);

    // A second run on the unchanged project leaves both files and registers
    // them again.
    const zqString headerPath = L"C:\\Out\\Abc\\include\\AbcTreeNodeInfo.h";
    const zqString sourcePath = L"C:\\Out\\Abc\\src\\AbcTreeNodeInfo.cpp";
    // Backdating both files by an hour means that any rewrite would give them a newer time, and
    // the equality checks below would then fail.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(Disk(headerPath), past);
    fs::last_write_time(Disk(sourcePath), past);
    // Emptying the registries means that the entries found afterwards can only come from the
    // second run.
    CAtlBaseGenerator::GeneratedHeaderFiles.clear();
    CAtlBaseGenerator::GeneratedSourceFiles.clear();
    CAtlTreeNodeInfoGenerator second;
    second.SetProject(&project_);
    second.Generate();
    EXPECT_EQ(fs::last_write_time(Disk(headerPath)), past);
    EXPECT_EQ(fs::last_write_time(Disk(sourcePath)), past);
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles[L"AbcTreeNodeInfo.h"], headerPath);
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles[L"AbcTreeNodeInfo.cpp"], sourcePath);
}

} // namespace
