// The generated ATL configuration classes compile against the interfaces the
// generated IDL declares: an ATL run writes the IDL and the classes and copies
// the project skeleton and the persistence base from the templates, widl
// makes the IDL's header, and every class source, the persistence base, the
// skeleton's sources and the DLL entry file (and, with the user interface,
// the shared components and the resource script) are compiled in an ANSI and
// a Unicode configuration with the skeleton's precompiled header, with one
// more source that creates each class as a COM object (so a class that leaves
// a method of its interface out, or spells its signature otherwise, cannot be
// made).
#include "generation/cpp/ProjectCompileCheck.h"

#include "generation/ClientFaultModels.h"
#include "generation/GenerationRunTestSupport.h"
#include "generation/SharedDialogModels.h"
#include "generation/StoreModels.h"
#include "generation/atl/AtlGenerationManager.h"
#include "model/ClassCardinality.h"
#include "model/MemberValidation.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace gentest;

namespace {

void WriteText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

CXmlClassInfo* AddClass(CXmlClassInfo* owner, const wchar_t* name)
{
    auto* c = static_cast<CXmlClassInfo*>(owner->AppendNewElement(enDataType_Class));
    c->SetName(name);
    return c;
}

CXmlMemberInfo* AddMember(CXmlClassInfo* owner, int dataType, const wchar_t* name, int persistanceMode,
                          std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> items = {})
{
    auto* m = static_cast<CXmlMemberInfo*>(owner->AppendNewElement(dataType));
    m->SetName(name);
    m->SetPersistanceMode(persistanceMode);
    m->SetDecimalPlaces(2);
    if (items.size() > 0) {
        m->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
        long n = 0;
        for (const auto& [item, value] : items)
            m->GetMemberValidation()->GetStaticEnum()->SetItem(item, n++, value, L"");
    }
    return m;
}

// Every member kind in every persistence mode, nested single classes, one
// of them through an inherited definition, a Date member left out, two
// array classes and three map classes.
void BuildProject(CXmlProject& project)
{
    CXmlClassInfo* root = project.GetRootClass();
    CXmlClassInfo* settings = AddClass(root, L"Settings");
    AddMember(settings, enDataType_String, L"Path", enPersistanceMode_CData);
    AddMember(settings, enDataType_Boolean, L"Verbose", enPersistanceMode_TextNode);
    CXmlClassInfo* server = AddClass(root, L"Server");
    AddMember(server, enDataType_Long, L"Port", enPersistanceMode_ChildNode);
    AddMember(server, enDataType_Double, L"Ratio", enPersistanceMode_CData);
    AddMember(server, enDataType_String, L"Host", enPersistanceMode_Attribute);
    AddMember(server, enDataType_Boolean, L"Enabled", enPersistanceMode_ChildNode);
    AddMember(server, enDataType_Date, L"Created", enPersistanceMode_ChildNode);
    AddMember(server, enDataType_Long, L"Level", enPersistanceMode_TextNode, {{L"Low", L"0x10"}, {L"High", L"20"}});
    AddMember(server, enDataType_String, L"Mode", enPersistanceMode_Attribute, {{L"Fast", L"f\"ast"}, {L"Very slow", L"s"}});
    AddMember(server, enDataType_Double, L"Scale", enPersistanceMode_ChildNode, {{L"Half", L"0.5"}});
    AddMember(server, enDataType_Boolean, L"Flag", enPersistanceMode_Attribute, {{L"On", L"true"}, {L"Off", L"false"}});
    AddMember(server, enDataType_Long, L"Kind", enPersistanceMode_None, {});
    AddMember(server, enDataType_Long, L"Source", enPersistanceMode_ChildNode);
    CXmlClassInfo* backup = AddClass(server, L"Backup");
    backup->SetDefinitionInheritance(true);
    backup->SetInheritClassId(settings->GetId());
    AddMember(root, enDataType_String, L"Title", enPersistanceMode_ChildNode);
    // An array collection of each XML form.
    for (const auto& [name, useContainerNode] : {std::pair{L"Port", true}, std::pair{L"Alias", false}}) {
        CXmlClassInfo* items = AddClass(server, name);
        items->GetCardinality()->SetCardinality(enCardinality_Array);
        items->GetCardinality()->SetUseContainerNode(useContainerNode);
        AddMember(items, enDataType_Long, L"Number", enPersistanceMode_Attribute);
    }
    // A map collection keyed by each key type, in both XML forms.
    const struct {
        const wchar_t* name;
        int keyType;
        bool useContainerNode;
    } maps[] = {
        {L"Peer", enDataType_String, true},
        {L"Slot", enDataType_Long, false},
        {L"Gauge", enDataType_Double, true},
    };
    for (const auto& m : maps) {
        CXmlClassInfo* items = AddClass(server, m.name);
        items->GetCardinality()->SetCardinality(enCardinality_Map);
        items->GetCardinality()->SetUseContainerNode(m.useContainerNode);
        items->GetCardinality()->SetMapSortKey(L"Key");
        AddMember(items, m.keyType, L"Key", enPersistanceMode_Attribute);
        AddMember(items, enDataType_String, L"Note", enPersistanceMode_ChildNode);
    }
}

// A project file of our own for the check: two configurations, ANSI and
// Unicode, with the skeleton's precompiled header (made by its StdAfx.cpp),
// and the given sources.
std::string CheckProjectText(const std::vector<std::string>& sources)
{
    std::ostringstream dsp;
    const char* configurations[][2] = {{"ClassCheck - Win32 Debug", ""},
                                       {"ClassCheck - Win32 Unicode Debug", " /D \"_UNICODE\" /D \"UNICODE\""}};
    bool first = true;
    for (const auto& [name, defines] : configurations) {
        dsp << (first ? "!IF  \"$(CFG)\" == \"" : "!ELSEIF  \"$(CFG)\" == \"") << name << "\"\r\n";
        dsp << "# ADD CPP /nologo /MDd /W3 /GR /GX /Od /I \".\" /I \"..\\include\" /I \"..\\components\\common\" "
               "/I \"..\\components\\zqTable\" /I \"..\\components\\zqOptionList\" /D \"WIN32\" /D \"_DEBUG\" "
               "/D \"_WINDOWS\" /D \"_USRDLL\" /D \"_AFXDLL\""
            << defines << " /Yu\"stdafx.h\" /c\r\n";
        first = false;
    }
    dsp << "!ENDIF\r\n# Begin Target\r\n";
    dsp << "# Begin Source File\r\nSOURCE=.\\StdAfx.cpp\r\n# ADD CPP /Yc\"stdafx.h\"\r\n# End Source File\r\n";
    for (const std::string& source : sources)
        dsp << "# Begin Source File\r\nSOURCE=" << source << "\r\n# End Source File\r\n";
    dsp << "# End Target\r\n";
    return dsp.str();
}

// Every class a category list, but Alias (an array) a grid: the user
// interface then has the main dialog, category-list dialogs of single, array
// and map items, array and map dialogs and a grid.
void ShowEveryDialogKind(CXmlProject& project)
{
    std::vector<CXmlClassInfo*> pending = {project.GetRootClass()};
    while (!pending.empty()) {
        CXmlClassInfo* c = pending.back();
        pending.pop_back();
        c->SetRenderingMode(c->GetName() == L"Alias" ? enRenderingMode_Grid : enRenderingMode_CategoryList);
        for (const auto& [key, element] : *c->GetMemberList()) {
            if (auto* nested = dynamic_cast<CXmlClassInfo*>(element))
                pending.push_back(nested);
        }
    }
}

// The ATL target with prefix Cfg, generating only, into temp's "gen",
// without a test project.
void EnableTarget(CXmlProject& project, bool gui, const TempFolder& temp)
{
    CXmlProjectSettings_Atl* atl = project.GetProjectSettings()->GetProjectSettings_Atl();
    atl->SetEnabled(true);
    atl->SetClassPrefix(L"Cfg");
    atl->SetGenerationPath(temp.Text("gen"));
    atl->SetGenerateGui(gui);
    atl->SetGenerateTestProject(false);
    atl->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
}

// Generates the fixture with or without the user interface and compiles the
// classes, the persistence base, the skeleton's sources and the DLL entry
// file, then creates every COM class the entry file's object map lists.
// comClasses: how many data classes and collections the run writes (0: any).
// Returns the generated project's folder, which lives as long as temp.
fs::path CheckGeneratedServer(CXmlProject& project, bool gui, size_t comClassCount, const TempFolder& temp)
{
    EnableTarget(project, gui, temp);

    RecordingListener listener;
    CAtlGenerationManager manager;
    manager.SetListener(&listener);
    EXPECT_TRUE(manager.Generate(CString::FromUtf8(SourceRoot().string()), &project));
    // The project skeleton and the persistence base come from the templates:
    // every copy works.
    for (const Report& report : listener.reports)
        EXPECT_NE(report.op, "error") << CString(report.text).ToUtf8();

    const fs::path tree = temp.Path() / "gen";
    const fs::path folder = tree / "Cfg";

    // The header MIDL would make from the IDL.
    TempFolder idlScratch;
    const compilecheck::Result idl =
        compilecheck::CompileIdl({folder / "project" / "ProjectConfigAtl.idl", {}, idlScratch.Path()});
    EXPECT_TRUE(idl.Passed()) << idl.Describe();
    if (!idl.Passed())
        return folder;

    // The skeleton's own sources and the DLL entry file beside the generated
    // classes, each of which is compiled alone and also through all.cpp, as
    // the project builds them.
    std::vector<std::string> sources = {".\\zqSplitDialog.cpp", ".\\MainTreeCtrl.cpp", ".\\InputBox.cpp",
                                        ".\\ProjectConfigAtl.cpp", ".\\all.cpp"};
    std::vector<std::string> comClasses;
    for (const auto& entry : fs::directory_iterator(folder / "src")) {
        const std::string file = entry.path().filename().string();
        const std::string name = entry.path().stem().string();
        // Every source the run writes is compiled; the dialogs, the tree's
        // node record and the main dialog's COM wrapper (which the entry
        // file lists itself) are no data classes.
        sources.push_back("..\\src\\" + file);
        const bool userInterface = (name.size() > 3 && name.compare(name.size() - 3, 3, "Dlg") == 0) ||
                                   name == "CfgTreeNodeInfo" || name == "CfgMainDialog";
        // the persistence base is no COM class
        if (!userInterface && name != "XmlSerializable")
            comClasses.push_back(name);
    }
    if (comClassCount != 0) {
        EXPECT_EQ(comClasses.size(), comClassCount);
    }
    // The skeleton's resource script binds the registry scripts through the
    // generated registry.rc in both runs, and the type library MIDL makes
    // (here an empty one).
    sources.push_back(".\\ProjectConfigAtl.rc");
    WriteText(folder / "project" / "ProjectConfigAtl.tlb", "");
    sources.push_back(".\\AllComponents.cpp");
    // With the user interface the entry file also lists the wrapper, whose
    // header declares everything its interface asks for.
    if (gui)
        comClasses.push_back("CfgMainDialog");
    std::string instances = "#include \"stdafx.h\"\r\n";
    std::string creations;
    for (const std::string& name : comClasses) {
        instances += "#include \"" + name + ".h\"\r\n";
        creations += "    CComObject<" + name + ">* " + name + "Object;\r\n    CComObject<" + name +
                     ">::CreateInstance(&" + name + "Object);\r\n";
    }
    const fs::path extra = temp.Path() / "ClassInstances.cpp";
    WriteText(extra, instances + "\r\nvoid CreateEveryClass()\r\n{\r\n" + creations + "}\r\n");
    WriteText(folder / "project" / "ClassCheck.dsp", CheckProjectText(sources));

    TempFolder scratch;
    const compilecheck::Result result =
        compilecheck::CompileProject({tree, folder / "project" / "ClassCheck.dsp", scratch.Path(), {}, {extra}});
    EXPECT_TRUE(result.Passed()) << result.Describe();
    // two configurations of the precompiled header, StdAfx.cpp, every source and the creation
    EXPECT_EQ(result.compiled, 2 * (2 + static_cast<int>(sources.size()) + 1));
    return folder;
}

// Root, Server, Settings, Port, Alias and their arrays, Peer, Slot, Gauge and
// their maps.
constexpr size_t fixtureComClasses = 13;

TEST(AtlClassCompileCheck, GeneratedClassesCompileAgainstTheIdl)
{
    TempFolder temp;
    CXmlProject project;
    BuildProject(project);
    CheckGeneratedServer(project, false, fixtureComClasses, temp);
}

TEST(AtlClassCompileCheck, ServerWithEveryDialogKindCompiles)
{
    TempFolder temp;
    CXmlProject project;
    BuildProject(project);
    ShowEveryDialogKind(project);
    const fs::path folder = CheckGeneratedServer(project, true, fixtureComClasses, temp);
    for (const char* file : {"CfgCfgManagerDlg.cpp", "CfgMainDialog.cpp", "CfgTreeNodeInfo.cpp", "CfgAliasDlg.cpp",
                             "CfgPeerMapDlg.cpp", "CfgPortArrayDlg.cpp", "CfgPeerDlg.cpp"})
        EXPECT_TRUE(fs::exists(folder / "src" / file)) << file;
}

// Container dialogs that classes taking another's definition share, and maps
// keyed by a Double shown with and without decimals.
TEST(AtlClassCompileCheck, SharedDialogModelsCompile)
{
    TempFolder temp;
    CXmlProject project;
    BuildSharedDialogModels(project);
    CheckGeneratedServer(project, true, 0, temp);
}

// Collections that write their own element when saved alone, maps that write
// their Double keys as exact texts, and names close to a clash.
TEST(AtlClassCompileCheck, StoreModelsCompile)
{
    TempFolder temp;
    CXmlProject project;
    BuildStoreModels(project);
    CheckGeneratedServer(project, true, 0, temp);
}

// Members of every type and enumeration in every persistence mode, read so
// that a value not in its list or a number that does not fit is refused,
// smart longs, CDATA Strings and a map refusing NaN as its Double key.
TEST(AtlClassCompileCheck, HandEditModelsCompile)
{
    TempFolder temp;
    CXmlProject project;
    BuildHandEditModels(project);
    CheckGeneratedServer(project, false, 0, temp);
}

// Maps walked while they change, nested objects and items passed in as NULL,
// flags in a category list and a grid, and map keys in numeric cells without
// decimals.
TEST(AtlClassCompileCheck, ClientFaultModelsCompile)
{
    TempFolder temp;
    CXmlProject project;
    BuildClientFaultModels(project);
    CheckGeneratedServer(project, true, 0, temp);
}

// A member or class named like a keyword of the IDL is refused before
// anything is written; the same words in another letter case are no keywords
// to the IDL compiler and compile.
TEST(AtlClassCompileCheck, IdlKeywordsAreRefusedAndOtherLetterCasesCompile)
{
    const struct {
        const wchar_t* member;
        const wchar_t* className;
        bool accepted;
    } cases[] = {
        {L"default", L"Extra", false},
        {L"Value", L"module", false},
        {L"Default", L"Module", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.member).ToUtf8() + " " + CString(c.className).ToUtf8());
        TempFolder temp;
        CXmlProject project;
        BuildProject(project);
        CXmlClassInfo* added = AddClass(project.GetRootClass(), c.className);
        AddMember(added, enDataType_Long, c.member, enPersistanceMode_ChildNode);
        EnableTarget(project, false, temp);
        CAtlGenerationManager manager;
        EXPECT_EQ(manager.Generate(CString::FromUtf8(SourceRoot().string()), &project), c.accepted);
        const fs::path idlFile = temp.Path() / "gen" / "Cfg" / "project" / "ProjectConfigAtl.idl";
        ASSERT_EQ(fs::exists(idlFile), c.accepted);
        if (!c.accepted)
            continue;
        TempFolder scratch;
        const compilecheck::Result idl = compilecheck::CompileIdl({idlFile, {}, scratch.Path()});
        EXPECT_TRUE(idl.Passed()) << idl.Describe();
    }
}

// The example project, with and without its user interface.
TEST(AtlClassCompileCheck, SampleProjectCompiles)
{
    for (bool gui : {false, true}) {
        SCOPED_TRACE(gui ? "with GUI" : "without GUI");
        TempFolder temp;
        CXmlProject project;
        ASSERT_TRUE(
            project.LoadFromXmlFile(CString::FromUtf8((SourceRoot() / "examples" / "Sample.xml").string())));
        CheckGeneratedServer(project, gui, 0, temp);
    }
}

// The check's own declarations create every class the object map lists, as
// the real library does: a class that leaves a method of its interface out
// fails to compile where the map enters it.
TEST(AtlClassCompileCheck, ObjectMapRefusesAClassMissingAnInterfaceMethod)
{
    const std::string classText = R"(#include "stdafx.h"

struct IThing : public IDispatch
{
    virtual HRESULT STDMETHODCALLTYPE get_Size(long* size) = 0;
    virtual HRESULT STDMETHODCALLTYPE put_Size(long size) = 0;
};
extern const IID IID_IThing = {0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 1}};
extern const CLSID CLSID_Thing = {0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 2}};
extern const GUID LIBID_ThingLib = {0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 3}};

class ATL_NO_VTABLE Thing :
public CComObjectRootEx<CComSingleThreadModel>,
public CComCoClass<Thing, &CLSID_Thing>,
public IDispatchImpl<IThing, &IID_IThing, &LIBID_ThingLib>
{
public:
    DECLARE_REGISTRY_RESOURCEID(101)
    DECLARE_NOT_AGGREGATABLE(Thing)

    BEGIN_COM_MAP(Thing)
        COM_INTERFACE_ENTRY(IThing)
        COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    STDMETHOD(get_Size)(long* size);
PUT_SIZE
};

CComModule _Module;

BEGIN_OBJECT_MAP(ObjectMap)
    OBJECT_ENTRY(CLSID_Thing, Thing)
END_OBJECT_MAP()
)";
    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "every method" : "put_Size left out");
        TempFolder temp;
        const fs::path project = temp.Path() / "Cfg" / "project";
        std::string text = classText;
        text.replace(text.find("PUT_SIZE"), 8, complete ? "    STDMETHOD(put_Size)(long size);" : "");
        WriteText(project / "Thing.cpp", text);
        WriteText(project / "stdafx.h", "#include <afxwin.h>\r\n#include <atlbase.h>\r\n"
                                        "extern CComModule _Module;\r\n#include <atlcom.h>\r\n");
        WriteText(project / "StdAfx.cpp", "#include \"stdafx.h\"\r\n");
        WriteText(project / "ClassCheck.dsp", CheckProjectText({".\\Thing.cpp"}));

        TempFolder scratch;
        const compilecheck::Result result =
            compilecheck::CompileProject({temp.Path(), project / "ClassCheck.dsp", scratch.Path(), {}, {}});
        ASSERT_TRUE(result.setupError.empty()) << result.setupError;
        if (complete) {
            EXPECT_TRUE(result.Passed()) << result.Describe();
            continue;
        }
        ASSERT_EQ(result.failures.size(), 2u) << result.Describe();
        for (const compilecheck::Failure& failure : result.failures) {
            EXPECT_EQ(failure.file, "Cfg/project/Thing.cpp");
            ASSERT_FALSE(failure.errorLines.empty()) << result.Describe();
            EXPECT_NE(failure.errorLines[0].find("abstract class type"), std::string::npos) << result.Describe();
            EXPECT_NE(failure.errorLines[0].find("CComObject<Thing>"), std::string::npos) << result.Describe();
        }
    }
}

} // namespace

namespace {

// The skeleton's project has exactly the configurations the build script
// sets up, each running the post-build batch of its own build, and builds the
// entry file, the skeleton's sources and what the run writes.
TEST(AtlProjectSkeleton, ProjectHasTheConfigurationsTheBuildScriptSetsUp)
{
    CXmlProject project;
    CXmlProjectSettings_Atl* atl = project.GetProjectSettings()->GetProjectSettings_Atl();
    atl->SetClassPrefix(L"Cfg");
    atl->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateAndCompile);
    CAtlGenerationManager manager;
    manager.SetProject(&project);
    const std::string script = manager.MakeBuildScriptText().ToUtf8();
    std::vector<std::string> scripted;
    const std::string head = "set cfg = prj.configurations.item(\"";
    for (size_t at = script.find(head); at != std::string::npos; at = script.find(head, at + 1))
        scripted.push_back(script.substr(at + head.size(), script.find("\")", at) - at - head.size()));
    ASSERT_EQ(scripted.size(), 6u);

    const std::string text = ReadBytes(SourceRoot() / "templates" / "ProjectConfigAtl" / "ProjectConfigAtl.dsp");
    const compilecheck::DspProject dsp = compilecheck::ReadDsp(text);
    std::vector<std::string> names;
    for (const compilecheck::Configuration& c : dsp.configurations) {
        names.push_back(c.name);
        EXPECT_EQ(c.precompiledHeader, "stdafx.h") << c.name;
        EXPECT_TRUE(c.rtti) << c.name;
        const bool unicode = c.name.find("Unicode") != std::string::npos;
        EXPECT_EQ(std::find(c.defines.begin(), c.defines.end(), "_UNICODE") != c.defines.end(), unicode) << c.name;
    }
    std::vector<std::string> sortedNames = names;
    std::vector<std::string> sortedScripted = scripted;
    std::sort(sortedNames.begin(), sortedNames.end());
    std::sort(sortedScripted.begin(), sortedScripted.end());
    EXPECT_EQ(sortedNames, sortedScripted);
    for (const char* batch :
         {"postbuild_debug.bat", "postbuild_debug_unicode.bat", "postbuild_release_min_dep.bat",
          "postbuild_release_min_size.bat", "postbuild_release_unicode_min_dep.bat",
          "postbuild_release_unicode_min_size.bat"})
        EXPECT_NE(text.find(std::string("PostBuild_Cmds=") + batch + "\r\n"), std::string::npos) << batch;

    std::vector<std::string> built;
    for (const compilecheck::SourceFile& s : dsp.sources) {
        if (s.excludedIn.empty())
            built.push_back(s.path);
    }
    EXPECT_EQ(built, (std::vector<std::string>{".\\all.cpp", ".\\AllComponents.cpp", ".\\InputBox.cpp",
                                               ".\\MainTreeCtrl.cpp", ".\\ProjectConfigAtl.cpp",
                                               ".\\ProjectConfigAtl.idl", ".\\ProjectConfigAtl.rc", ".\\StdAfx.cpp",
                                               ".\\zqSplitDialog.cpp"}));
}

} // namespace
