// A scratch drive for the resource and project-assembly tests: the Windows
// paths the run composes ("C:\Tool" as start-up directory, "C:\Out" as
// generation path) land in a temporary folder, so expected texts can spell
// the paths exactly as a Windows user would see them.
#pragma once

#include "TestSupport.h"
#include "generation/GeneratorListener.h"
#include "generation/atl/AtlBaseGenerator.h"
#include "generation/cpp/CppBaseGenerator.h"
#include "model/XmlProject.h"
#include "platform/Codepage.h"
#include "platform/Path.h"
#include "platform/XmlDom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace assembly_test {

namespace fs = std::filesystem;

inline const wchar_t* const StartupDir = L"C:\\Tool";
inline const wchar_t* const GenerationPath = L"C:\\Out";

using testsupport::Crlf;
using testsupport::ReadExpected;

inline fs::path Disk(const zqString& windowsPath) { return pellacor::ToNativePath(windowsPath); }

// The file as the tool wrote it (Windows-1252), or "<missing>".
inline std::wstring ReadText(const zqString& windowsPath)
{
    std::ifstream in(Disk(windowsPath), std::ios::binary);
    if (!in)
        return L"<missing>";
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return pellacor::FromWindows1252(bytes).str();
}

inline void WriteBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The stamp line carries the time of the run; everything else is fixed.
inline std::wstring WithoutStamp(const std::wstring& text)
{
    static const std::wregex stamp(LR"(// generated on \d{4}\.\d\d\.\d\d at \d\d:\d\d:\d\d\.\d{3}\r\n)");
    return std::regex_replace(text, stamp, L"// generated on <stamp>\r\n", std::regex_constants::format_first_only);
}

// Every occurrence of each placeholder replaced by its value.
inline std::wstring Fill(std::wstring text, const std::vector<std::pair<std::wstring, std::wstring>>& values)
{
    for (const auto& [from, to] : values) {
        for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

// The expected file in CR LF form, placeholders filled.
inline std::wstring Expected(const char* name, const std::vector<std::pair<std::wstring, std::wstring>>& values = {})
{
    return Crlf(Fill(ReadExpected(name), values));
}

class RecordingListener : public IGeneratorListener {
public:
    void OnStepBegin(const zqString& text) override { lines.push_back(L"begin: " + text.str()); }
    void OnStepProgress(const zqString& text) override { lines.push_back(L"progress: " + text.str()); }
    void OnStepDone(const zqString& text) override { lines.push_back(L"done: " + text.str()); }
    void OnStepError(const zqString& text) override { lines.push_back(L"error: " + text.str()); }
    void OnStepSkipped(const zqString& text) override { lines.push_back(L"skipped: " + text.str()); }

    std::vector<std::wstring> lines;
};

// A project with prefix Demo under C:\Out whose project folders exist, on a
// drive root of its own.
class ScratchDriveTest : public ::testing::Test {
protected:
    ScratchDriveTest()
    {
        if (const char* saved = std::getenv("PELLACOR_DRIVE_ROOT"))
            savedRoot_ = saved;
        ::setenv("PELLACOR_DRIVE_ROOT", drive_.Path().c_str(), 1);

        cpp_ = project_.GetProjectSettings()->GetProjectSettings_Cpp();
        cpp_->SetClassPrefix(L"Demo");
        cpp_->SetGenerationPath(GenerationPath);
        root_class_ = project_.GetRootClass();
        for (const char* folder : {"include", "Demo/include", "Demo/src", "Demo/project/res", "Demo/lib"})
            fs::create_directories(Disk(GenerationPath) / folder);
        CCppBaseGenerator::GeneratedHeaderFiles.clear();
        CCppBaseGenerator::GeneratedSourceFiles.clear();
    }
    ~ScratchDriveTest() override
    {
        CCppBaseGenerator::GeneratedHeaderFiles.clear();
        CCppBaseGenerator::GeneratedSourceFiles.clear();
        if (savedRoot_.empty())
            ::unsetenv("PELLACOR_DRIVE_ROOT");
        else
            ::setenv("PELLACOR_DRIVE_ROOT", savedRoot_.c_str(), 1);
    }

    CXmlClassInfo* AddClass(CXmlClassInfo* parent, const wchar_t* name, int cardinality = enCardinality_SingleInstance)
    {
        auto* c = static_cast<CXmlClassInfo*>(CreateProjectElement(enDataType_Class));
        c->SetName(name);
        EXPECT_TRUE(parent->AttachElement(c));
        c->GetCardinality()->SetCardinality(cardinality);
        return c;
    }

    // Loads the icon library from its project-file form; hex "0001" stands
    // for an icon's bytes.
    void SetIcons(std::initializer_list<const char*> fileNames)
    {
        std::string xml = "<ProjectIcons>";
        for (const char* name : fileNames)
            xml += std::string("<Icon><FileName>") + name + "</FileName><![CDATA[0001]]></Icon>";
        xml += "</ProjectIcons>";
        XmlDocument doc;
        ASSERT_TRUE(doc.LoadFromMemory(xml, L"icons.xml"));
        project_.GetProjectIcons()->BuildFromXml(doc.DocumentElement());
    }

    testsupport::TempFolder drive_{"assembly"};
    std::string savedRoot_;
    CXmlProject project_;
    CXmlProjectSettings_Cpp* cpp_ = nullptr;
    CXmlClassInfo* root_class_ = nullptr;
};

// The same for the ATL target: prefix Demo under C:\Out, its registries of
// written files empty before and after each test.
class AtlScratchDriveTest : public ScratchDriveTest {
protected:
    AtlScratchDriveTest()
    {
        atl_ = project_.GetProjectSettings()->GetProjectSettings_Atl();
        atl_->SetClassPrefix(L"Demo");
        atl_->SetGenerationPath(GenerationPath);
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
    }
    ~AtlScratchDriveTest() override
    {
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
    }

    CXmlProjectSettings_Atl* atl_ = nullptr;
};

} // namespace assembly_test
