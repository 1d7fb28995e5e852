/*
 * Tests CCppProjectAssembly, which writes the project-level files of a generated C++ project
 * (all.cpp, AllComponents.cpp, the .def files and the post-build batch files). It also copies
 * templates, storage sources, headers, GUI components and icons into the output tree. The fixture
 * binds one assembly to the project and a startup directory, and seeds a scratch drive with
 * template files through Template; the run reads them under C:\Tool\templates. Expected texts are
 * compared exactly after Crlf converts their line breaks. A RecordingListener collects the error
 * lines a copy reports, and a null listener is accepted too.
 */
#include "generation/cpp/CppProjectAssembly.h"
#include "generation/GeneratedFileWriter.h"

#include "AssemblyTestSupport.h"

namespace {

using namespace assembly_test;

// Template files as they lie on disk; the run spells the folders otherwise
// ("templates\ProjectConfigDll\res", "guiComponents"), so every lookup below
// has to ignore letter case folder by folder.
const char* const ProjectTemplateFiles[] = {
    "ProjectConfigDll.cpp", "ProjectConfigDll.dsp", "ProjectConfigDll.dsw", "ProjectConfigDll.rc",
    "zqSplitDialog.h",      "zqSplitDialog.cpp",    "Resource.h",           "StdAfx.cpp",
    "StdAfx.h",             "InputBox.h",           "InputBox.cpp",         "Res/ProjectConfigDll.rc2",
    "Res/icon1.ico",        "Res/chkChecked.ico",   "Res/chkUnchecked.ico", "Res/combobox_normal.bmp",
    "Res/combobox_over.bmp",
};

class CppProjectAssemblyTest : public ScratchDriveTest {
protected:
    // Project and startup directory are set before any write, because every path the assembly uses
    // is built from them.
    CppProjectAssemblyTest()
    {
        assembly_.SetProject(&project_);
        assembly_.SetStartupDirectory(StartupDir);
    }

    // A file under the templates folder, which is spelled "Templates" here.
    void Template(const std::string& relative, const std::string& content = "x")
    {
        // Content defaults to "x"; tests that check copies pass a distinct content so each output
        // can be traced back to its source file.
        WriteBytes(Disk(StartupDir) / "Templates" / relative, content);
    }

    // The layout holds two component folders and a shared one. It also holds two files both named
    // shared.cpp and two folders whose names end in .cpp ("sub.cpp", "common.cpp"). The expected
    // outputs show the files inside common.cpp landing in the common folder.
    void ComponentTemplates()
    {
        Template("GuiComponents/zqOptionList/zqOptionList.cpp");
        Template("GuiComponents/zqOptionList/zqOptionList.h");
        Template("GuiComponents/zqOptionList/shared.cpp", "option");
        Template("GuiComponents/zqTable/zqTable.cpp");
        Template("GuiComponents/zqTable/shared.cpp", "table");
        // A folder whose name matches the pattern is listed, never copied.
        Template("GuiComponents/zqTable/sub.cpp/inner.cpp");
        Template("GuiComponents/common/Colors.cpp");
        Template("GuiComponents/common/Paint.CPP");
        Template("GuiComponents/common.cpp/zqString.cpp");
        Template("GuiComponents/common.cpp/zqString.h", "string header");
    }

    // Reads one file from the generated project folder C:\Out\Demo\project.
    std::wstring Project(const wchar_t* file) { return ReadText(zqString(L"C:\\Out\\Demo\\project\\") + file); }

    CCppProjectAssembly assembly_;
    RecordingListener listener_;
};

TEST_F(CppProjectAssemblyTest, AllCppAndAllComponents)
{
    // An empty registry leaves only the head and the storage source.
    assembly_.WriteAllCpp();
    // With nothing registered, only the storage source XMLSerializable.cpp is included.
    EXPECT_EQ(Project(L"all.cpp"), Crlf(LR"(// all.cpp
//

#include "stdafx.h"

#pragma message("XMLSerializable.cpp")
#include "..\src\XMLSerializable.cpp"
)"));

    for (const wchar_t* name : {L"DemoServer.cpp", L"DemoRoot.cpp", L"DemoRootArray.cpp"})
        CCppBaseGenerator::GeneratedSourceFiles[name] = zqString(L"C:\\Out\\Demo\\src\\") + name;
    assembly_.WriteAllCpp();
    EXPECT_EQ(Project(L"all.cpp"), Crlf(LR"(// all.cpp
//

#include "stdafx.h"

#pragma message("DemoRoot.cpp")
#include "..\src\DemoRoot.cpp"
#pragma message("DemoRootArray.cpp")
#include "..\src\DemoRootArray.cpp"
#pragma message("DemoServer.cpp")
#include "..\src\DemoServer.cpp"
#pragma message("XMLSerializable.cpp")
#include "..\src\XMLSerializable.cpp"
)"));

    ComponentTemplates();
    assembly_.WriteAllComponents();
    // Only the zqTable copy of the two shared.cpp files is listed, and the folder sub.cpp appears
    // as a file. Paint.CPP matches despite its upper-case extension, zqOptionList.h is left out,
    // and the entries are sorted by file name.
    EXPECT_EQ(Project(L"AllComponents.cpp"), Crlf(LR"(// components.cpp
//

#ifdef _DEBUG
#undef THIS_FILE
static char THIS_FILE[]=__FILE__;
#define new DEBUG_NEW
#endif

#include "stdafx.h"

// source files of all components
//
#pragma message("Compiling Colors.cpp")
#include "..\components\common\Colors.cpp"

#pragma message("Compiling Paint.CPP")
#include "..\components\common\Paint.CPP"

#pragma message("Compiling shared.cpp")
#include "..\components\zqTable\shared.cpp"

#pragma message("Compiling sub.cpp")
#include "..\components\zqTable\sub.cpp"

#pragma message("Compiling zqOptionList.cpp")
#include "..\components\zqOptionList\zqOptionList.cpp"

#pragma message("Compiling zqString.cpp")
#include "..\components\common\zqString.cpp"

#pragma message("Compiling zqTable.cpp")
#include "..\components\zqTable\zqTable.cpp"


)"));
}

TEST_F(CppProjectAssemblyTest, ModuleDefinitionFiles)
{
    // One .def file is written per build variant (_D, _DU, _R, _RU); each names the library after
    // its own variant.
    assembly_.WriteModuleDefinitions();
    struct Case {
        const wchar_t* file;
        const wchar_t* text;
    } cases[] = {
        {L"Demo_D.def", LR"(; Demo_D.def : Declares the module parameters for the DLL (Debug Version).

LIBRARY      "Demo_D"
DESCRIPTION  'Demo Windows Dynamic Link Library (Debug Version)'

EXPORTS
; Explicit exports can go here

)"},
        {L"Demo_DU.def", LR"(; Demo_DU.def : Declares the module parameters for the DLL (Debug Unicode Version).

LIBRARY      "Demo_DU"
DESCRIPTION  'Demo Windows Dynamic Link Library (Debug Unicode Version)'

EXPORTS
; Explicit exports can go here

)"},
        {L"Demo_R.def", LR"(; Demo_R.def : Declares the module parameters for the DLL (Release Version).

LIBRARY      "Demo_R"
DESCRIPTION  'Demo Windows Dynamic Link Library (Release Version)'

EXPORTS
; Explicit exports can go here

)"},
        {L"Demo_RU.def", LR"(; Demo_RU.def : Declares the module parameters for the DLL (Release UnicodeVersion).

LIBRARY      "Demo_RU"
DESCRIPTION  'Demo Windows Dynamic Link Library (Release Unicode Version)'

EXPORTS
; Explicit exports can go here

)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Project(c.file), Crlf(c.text)) << c.file;
}

TEST_F(CppProjectAssemblyTest, PostBuildBatchFiles)
{
    // The echo line shows the lib folder in upper case, while the copy lines keep the path as
    // spelled.
    const std::wstring head = LR"(echo "copying C:\OUT\DEMO\LIB lib and dll to main lib directory"
copy "C:\Out\Demo\lib\Demo_RU.dll" ..\..\lib\Demo_RU.dll
copy "C:\Out\Demo\lib\Demo_RU.lib" ..\..\lib\Demo_RU.lib

)";
    const std::wstring toProject = LR"(echo "copying C:\OUT\DEMO\LIB dll to project directory"
copy "C:\Out\Demo\lib\Demo_RU.dll" "D:\Apps\Bin\Demo_RU.dll"
)";
    struct Case {
        const wchar_t* postBuildPath;
        bool testProject;
        bool gui;
        std::wstring text;
    } cases[] = {
        {L"", false, true, head},
        {L"D:\\Apps\\Bin", true, true, head + toProject + LR"(echo "copying dll to test project directory"
copy "C:\Out\Demo\lib\Demo_RU.dll" "..\testProject\Demo_RU.dll"

)"},
        // without the user interface there is no test project to copy to
        {L"D:\\Apps\\Bin", true, false, head + toProject},
    };
    // The settings change before each rewrite. The test-project copy appears only when both a test
    // project and the user interface are enabled, and the project copy appears only with a
    // post-build path.
    for (const Case& c : cases) {
        cpp_->SetPostBuildPath(c.postBuildPath);
        cpp_->SetGenerateTestProject(c.testProject);
        cpp_->SetGenerateGui(c.gui);
        assembly_.WritePostBuildScripts();
        const std::wstring expected = Crlf(c.text);
        EXPECT_EQ(Project(L"postbuild_RU.bat"), expected) << c.postBuildPath;
        // The other three scripts must equal the RU text with each "Demo_RU." (8 characters)
        // replaced by "Demo" plus the variant suffix and a dot, e.g. "Demo_D.".
        for (const wchar_t* s : {L"_D", L"_R", L"_DU"}) {
            std::wstring other = expected;
            for (size_t at; (at = other.find(L"Demo_RU.")) != std::wstring::npos;)
                other.replace(at, 8, std::wstring(L"Demo") + s + L".");
            EXPECT_EQ(Project((std::wstring(L"postbuild") + s + L".bat").c_str()), other) << s;
        }
    }
}

// One missing template gives one error line and the other copies go on; the
// folders are found whatever their letter case on disk.
TEST_F(CppProjectAssemblyTest, TemplateCopiesReportEachFailure)
{
    // Every project template except InputBox.cpp is written under "projectconfigDLL", whose letter
    // case differs from the "ProjectConfigDll" the run asks for.
    for (const char* file : ProjectTemplateFiles) {
        if (std::string(file) != "InputBox.cpp")
            Template(std::string("projectconfigDLL/") + file, file);
    }
    ComponentTemplates();
    Template("ProjectStorage/XmlSerializable.h", "storage header");
    Template("ProjectStorage/XmlSerializable.cpp", "storage source");
    // DemoRoot.h is registered and written so CopyHeaders has a generated header to copy into the
    // shared C:\Out\include folder.
    CCppBaseGenerator::GeneratedHeaderFiles[L"DemoRoot.h"] = L"C:\\Out\\Demo\\include\\DemoRoot.h";
    WriteBytes(Disk(L"C:\\Out\\Demo\\include\\DemoRoot.h"), "root header");

    // The three copy steps run in order with one listener on the template step, whose only failure
    // is recorded below.
    assembly_.CopyProjectTemplates(&listener_);
    assembly_.CopyStorageFiles();
    assembly_.CopyHeaders();

    // The single error names the missing source and the target it could not create; every other
    // template is still copied.
    EXPECT_EQ(listener_.lines, (std::vector<std::wstring>{
                                   L"error: Unable to copy file C:\\Tool\\templates\\ProjectConfigDll\\InputBox.cpp to "
                                   L"C:\\Out\\Demo\\project\\InputBox.cpp (errCode=0x00000002)",
                               }));
    for (const char* file : ProjectTemplateFiles) {
        std::string relative = file;
        if (relative == "InputBox.cpp")
            continue;
        // Templates under "Res/" land in the project's "res" folder: the three characters "Res"
        // are replaced by "res".
        if (relative.starts_with("Res/"))
            relative.replace(0, 3, "res");
        EXPECT_EQ(Project(CString::FromUtf8(relative).str().c_str()), CString::FromUtf8(file).str()) << file;
    }
    // The storage header and zqSplitDialog.h each reach both the project include folder and the
    // shared C:\Out\include folder. zqString.h comes from the common.cpp component folder.
    const std::pair<const wchar_t*, const wchar_t*> copies[] = {
        {L"C:\\Out\\Demo\\include\\XmlSerializable.h", L"storage header"},
        {L"C:\\Out\\include\\XmlSerializable.h", L"storage header"},
        {L"C:\\Out\\Demo\\src\\XmlSerializable.cpp", L"storage source"},
        {L"C:\\Out\\include\\zqString.h", L"string header"},
        {L"C:\\Out\\include\\DemoRoot.h", L"root header"},
        {L"C:\\Out\\include\\zqSplitDialog.h", L"zqSplitDialog.h"},
        {L"C:\\Out\\Demo\\include\\zqSplitDialog.h", L"zqSplitDialog.h"},
    };
    for (const auto& [path, content] : copies)
        EXPECT_EQ(ReadText(path), content) << zqString(path).ToUtf8();

    // Without a listener a failure is simply not reported.
    assembly_.CopyProjectTemplates(nullptr);
}

TEST_F(CppProjectAssemblyTest, ComponentFoldersAndIcons)
{
    ComponentTemplates();
    // The destination component folders are created in advance, so the copy writes into existing
    // folders.
    fs::create_directories(Disk(L"C:\\Out\\Demo\\components\\zqOptionList"));
    fs::create_directories(Disk(L"C:\\Out\\Demo\\components\\zqTable"));
    fs::create_directories(Disk(L"C:\\Out\\Demo\\components\\common"));
    // Three names are not plain file names, including "x&lt;y.ico", which the error below reports
    // as x<y.ico; only alpha.ico is a usable library icon.
    SetIcons({"..", "a:b.ico", "alpha.ico", "x&lt;y.ico"});
    WriteBytes(Disk(L"C:\\Icons\\Main.ico"), "main icon");
    project_.GetMainDialog()->SetIconFileName(L"C:\\Icons\\Main.ico");

    // Failures are cleared first so the count below holds only the three icons this run skips.
    GeneratedFileFailures.Clear();
    assembly_.CopyGuiComponents(&listener_);

    EXPECT_EQ(listener_.lines, (std::vector<std::wstring>{
                                   L"error: Icon TREE_ICON_0001 skipped: \"..\" is not a plain file name",
                                   L"error: Icon TREE_ICON_0002 skipped: \"a:b.ico\" is not a plain file name",
                                   L"error: Icon TREE_ICON_0004 skipped: \"x<y.ico\" is not a plain file name",
                               }));
    // The resource script names each skipped icon: the run fails.
    EXPECT_EQ(GeneratedFileFailures.CopyTargets().size(), 3u);
    GeneratedFileFailures.Clear();
    auto names = [](const fs::path& folder) {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    };
    const fs::path components = Disk(L"C:\\Out\\Demo\\components");
    using Names = std::vector<std::string>;
    // Each component gets its own shared.cpp, the folder sub.cpp is not copied, and the files of
    // the common.cpp folder join common.
    EXPECT_EQ(names(components / "zqOptionList"), (Names{"shared.cpp", "zqOptionList.cpp", "zqOptionList.h"}));
    EXPECT_EQ(names(components / "zqTable"), (Names{"shared.cpp", "zqTable.cpp"}));
    EXPECT_EQ(names(components / "common"), (Names{"Colors.cpp", "Paint.CPP", "zqString.cpp", "zqString.h"}));
    // The res folder holds the copied main icon and the one valid library icon; the skipped icons
    // 0001, 0002 and 0004 are absent.
    EXPECT_EQ(names(Disk(L"C:\\Out\\Demo\\project\\res")), (Names{"Main.ico", "alpha.ico"}));
    EXPECT_EQ(ReadText(L"C:\\Out\\Demo\\project\\res\\alpha.ico"), std::wstring(L"\x00\x01", 2));
    EXPECT_EQ(ReadText(L"C:\\Out\\Demo\\project\\res\\Main.ico"), L"main icon");
    // The output root holds exactly these five folders after the component copy.
    EXPECT_EQ(names(Disk(L"C:\\Out\\Demo")), (Names{"components", "include", "lib", "project", "src"}));

    assembly_.CopyGuiComponents(nullptr);
}

TEST_F(CppProjectAssemblyTest, ListFilesMatchesLikeWindows)
{
    // Five files with mixed letter case and a name without extension serve the Windows-style
    // pattern cases.
    for (const char* file : {"a.cpp", "B.CPP", "c.cppx", "d.h", "noext"})
        Template(std::string("List/") + file);
    struct Case {
        const wchar_t* pattern;
        std::vector<std::wstring> names;
    } cases[] = {
        {L"*.cpp", {L"B.CPP", L"a.cpp"}},
        {L"*.*", {L"B.CPP", L"a.cpp", L"c.cppx", L"d.h", L"noext"}},
        {L"?.h", {L"d.h"}},
        {L"*x*", {L"c.cppx", L"noext"}},
    };
    // Each list starts with "stale" to show ListFiles replaces the list rather than appending to
    // it. Results are ordered so "B.CPP" comes before "a.cpp". "*.cpp" matches B.CPP but not
    // c.cppx, "*.*" also matches noext, and "*x*" finds c.cppx and noext.
    for (const Case& c : cases) {
        std::vector<zqString> names{L"stale"};
        // The path spells "templates\list" in lower case while the disk has "Templates/List", so
        // the lookup must ignore letter case.
        CCppProjectAssembly::ListFiles(L"C:\\Tool\\templates\\list", c.pattern, names);
        std::vector<std::wstring> plain;
        for (const zqString& n : names)
            plain.push_back(n.str());
        EXPECT_EQ(plain, c.names) << zqString(c.pattern).ToUtf8();
    }
    std::vector<zqString> none{L"stale"};
    // A missing folder yields an empty list, clearing the stale entry too.
    CCppProjectAssembly::ListFiles(L"C:\\Tool\\templates\\missing", L"*.*", none);
    EXPECT_TRUE(none.empty());
}

} // namespace
