/*
 * Tests the generator of the tree node info record. Given only the project, it builds a header
 * text and a source text named from the C++ class prefix. It writes them under the prefix's folder
 * in C:\Out, include and src, and registers each by file name in the shared maps of generated
 * headers and sources.
 */
#include "generation/cpp/CppTreeNodeInfoGenerator.h"

#include "generation/cpp/AssemblyTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace assembly_test;

using CppTreeNodeInfoGeneratorTest = ScratchDriveTest;

// The record is given the project only; its texts depend on nothing but the
// class prefix.
TEST_F(CppTreeNodeInfoGeneratorTest, WritesTheRecordAndRegistersIt)
{
    CCppTreeNodeInfoGenerator generator;
    generator.SetProject(&project_);
    generator.Generate();

    EXPECT_EQ(generator.GetRecordClassName(), zqString(L"DemoTreeNodeInfo"));
    EXPECT_EQ(WithoutStamp(generator.GetHeaderText().str()), Crlf(ReadExpected("DemoTreeNodeInfo.h.txt")));
    EXPECT_EQ(WithoutStamp(generator.GetSourceText().str()), Crlf(ReadExpected("DemoTreeNodeInfo.cpp.txt")));

    // Prefix Demo puts the header under Demo\include and the source under Demo\src; each file read
    // back must equal the text the generator holds.
    const zqString header = L"C:\\Out\\Demo\\include\\DemoTreeNodeInfo.h";
    const zqString source = L"C:\\Out\\Demo\\src\\DemoTreeNodeInfo.cpp";
    EXPECT_EQ(ReadText(header), generator.GetHeaderText().str());
    EXPECT_EQ(ReadText(source), generator.GetSourceText().str());
    // Keys are bare file names and values are full paths.
    EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles[L"DemoTreeNodeInfo.h"], header);
    EXPECT_EQ(CCppBaseGenerator::GeneratedSourceFiles[L"DemoTreeNodeInfo.cpp"], source);
}

TEST_F(CppTreeNodeInfoGeneratorTest, NamesFollowTheClassPrefix)
{
    cpp_->SetClassPrefix(L"Cfg");
    CCppTreeNodeInfoGenerator generator;
    generator.SetProject(&project_);
    generator.Generate();

    const std::wstring header = generator.GetHeaderText().str();
    const std::wstring source = generator.GetSourceText().str();
    // With Cfg in place of Demo, the guard takes the prefix upper-cased (_CFGTREENODEINFO_H_). The
    // class becomes CfgTreeNodeInfo, and the copy constructor's parameter is that name with a
    // lower first letter.
    for (const wchar_t* line : {L"#if !defined(_CFGTREENODEINFO_H_)\r\n", L"class CfgTreeNodeInfo\r\n",
                                L"    CfgTreeNodeInfo(const CfgTreeNodeInfo& copy);\r\n"})
        EXPECT_NE(header.find(line), std::wstring::npos) << CString(line).ToUtf8();
    EXPECT_NE(source.find(L"CfgTreeNodeInfo::CfgTreeNodeInfo(const CfgTreeNodeInfo& cfgTreeNodeInfo)\r\n"
                          L"{\r\n    Copy(cfgTreeNodeInfo);\r\n}\r\n"),
              std::wstring::npos);
    // The project folder follows the prefix too: C:\Out\Cfg, not C:\Out\Demo.
    EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles[L"CfgTreeNodeInfo.h"],
              zqString(L"C:\\Out\\Cfg\\include\\CfgTreeNodeInfo.h"));
    EXPECT_EQ(CCppBaseGenerator::GeneratedSourceFiles[L"CfgTreeNodeInfo.cpp"],
              zqString(L"C:\\Out\\Cfg\\src\\CfgTreeNodeInfo.cpp"));
}

} // namespace
