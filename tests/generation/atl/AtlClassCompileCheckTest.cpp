// The generated ATL configuration classes compile against the interfaces the
// generated IDL declares: an ATL run writes the IDL and the classes, widl
// makes the IDL's header, and every class source is compiled in an ANSI and a
// Unicode configuration, with one more source that creates each class as a
// COM object (so a class that leaves a method of its interface out, or
// spells its signature otherwise, cannot be made).
#include "generation/cpp/ProjectCompileCheck.h"

#include "generation/GenerationRunTestSupport.h"
#include "generation/atl/AtlGenerationManager.h"
#include "model/ClassCardinality.h"
#include "model/MemberValidation.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"

#include <gtest/gtest.h>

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
// Unicode, and every generated class source; includes: further /I options.
std::string CheckProjectText(const std::vector<std::string>& sources, const std::string& includes = "")
{
    std::ostringstream dsp;
    const char* configurations[][2] = {{"ClassCheck - Win32 Debug", ""},
                                       {"ClassCheck - Win32 Unicode Debug", " /D \"_UNICODE\" /D \"UNICODE\""}};
    bool first = true;
    for (const auto& [name, defines] : configurations) {
        dsp << (first ? "!IF  \"$(CFG)\" == \"" : "!ELSEIF  \"$(CFG)\" == \"") << name << "\"\r\n";
        dsp << "# ADD CPP /nologo /MDd /W3 /GR /GX /Od /I \".\" /I \"..\\include\"" << includes
            << " /D \"WIN32\" /D \"_DEBUG\" "
               "/D \"_WINDOWS\" /D \"_USRDLL\" /D \"_AFXDLL\""
            << defines << " /c\r\n";
        first = false;
    }
    dsp << "!ENDIF\r\n# Begin Target\r\n";
    for (const std::string& source : sources)
        dsp << "# Begin Source File\r\nSOURCE=" << source << "\r\n# End Source File\r\n";
    dsp << "# End Target\r\n";
    return dsp.str();
}

TEST(AtlClassCompileCheck, GeneratedClassesCompileAgainstTheIdl)
{
    TempFolder temp;
    CXmlProject project;
    BuildProject(project);
    CXmlProjectSettings_Atl* atl = project.GetProjectSettings()->GetProjectSettings_Atl();
    atl->SetEnabled(true);
    atl->SetClassPrefix(L"Cfg");
    atl->SetGenerationPath(temp.Text("gen"));
    atl->SetGenerateGui(false);
    atl->SetGenerateTestProject(false);
    atl->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);

    RecordingListener listener;
    CAtlGenerationManager manager;
    manager.SetListener(&listener);
    EXPECT_TRUE(manager.Generate(CString::FromUtf8(SourceRoot().string()), &project));
    // The ATL project skeleton is still a placeholder: its copies fail.
    for (const Report& report : listener.reports) {
        if (report.op == "error") {
            EXPECT_EQ(report.text.rfind(L"Unable to copy file ", 0), 0u) << CString(report.text).ToUtf8();
        }
    }

    const fs::path tree = temp.Path() / "gen";
    const fs::path folder = tree / "Cfg";
    const fs::path compile = SourceRoot() / "tests" / "generation" / "atl" / "compile";
    // The ATL templates are still placeholders: our stand-ins of the
    // precompiled header and the persistence base, and the library's string.
    fs::copy_file(compile / "StdAfx.h", folder / "project" / "StdAfx.h", fs::copy_options::overwrite_existing);
    fs::copy_file(compile / "XmlSerializable.h", folder / "include" / "XmlSerializable.h",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(SourceRoot() / "templates" / "GuiComponents" / "common.cpp" / "zqString.h",
                  folder / "include" / "zqString.h", fs::copy_options::overwrite_existing);

    // The header MIDL would make from the IDL.
    TempFolder idlScratch;
    const compilecheck::Result idl =
        compilecheck::CompileIdl({folder / "project" / "ProjectConfigAtl.idl", {}, idlScratch.Path()});
    ASSERT_TRUE(idl.Passed()) << idl.Describe();

    std::vector<std::string> sources;
    std::string instances = "#include \"stdafx.h\"\r\n";
    std::string creations;
    for (const auto& entry : fs::directory_iterator(folder / "src")) {
        const std::string file = entry.path().filename().string();
        const std::string name = entry.path().stem().string();
        sources.push_back("..\\src\\" + file);
        instances += "#include \"" + name + ".h\"\r\n";
        creations += "    CComObject<" + name + ">* " + name + "Object;\r\n    CComObject<" + name +
                     ">::CreateInstance(&" + name + "Object);\r\n";
    }
    // Root, Server, Settings, Port, Alias and their arrays, Peer, Slot, Gauge
    // and their maps.
    ASSERT_EQ(sources.size(), 13u);
    const fs::path extra = temp.Path() / "ClassInstances.cpp";
    WriteText(extra, instances + "\r\nvoid CreateEveryClass()\r\n{\r\n" + creations + "}\r\n");
    WriteText(folder / "project" / "ClassCheck.dsp", CheckProjectText(sources));

    TempFolder scratch;
    const compilecheck::Result result =
        compilecheck::CompileProject({tree, folder / "project" / "ClassCheck.dsp", scratch.Path(), {}, {extra}});
    EXPECT_TRUE(result.Passed()) << result.Describe();
    EXPECT_EQ(result.compiled, 28); // two configurations of thirteen classes and their creation
}

// The user interface of the ATL DLL: the main dialog with its category-list,
// grid and array dialogs over single classes, an inherited definition, a
// grid and an array in an array, compiled against the IDL's header. (Maps
// wait for their collection classes.)
TEST(AtlClassCompileCheck, GeneratedDialogsCompileWithTheMainDialog)
{
    TempFolder temp;
    CXmlProject project;
    BuildProject(project);
    CXmlClassInfo* root = project.GetRootClass();
    root->SetRenderingMode(enRenderingMode_CategoryList);
    for (const auto& [key, element] : *root->GetMemberList()) {
        if (auto* nested = dynamic_cast<CXmlClassInfo*>(element))
            nested->SetRenderingMode(enRenderingMode_CategoryList);
    }
    auto* server = static_cast<CXmlClassInfo*>(root->FindElementByName(L"Server", enDataType_Class, false));
    for (const auto& [key, element] : *server->GetMemberList()) {
        if (auto* nested = dynamic_cast<CXmlClassInfo*>(element))
            nested->SetRenderingMode(element->GetName() == L"Alias" ? enRenderingMode_Grid
                                                                  : enRenderingMode_CategoryList);
    }
    auto* port = static_cast<CXmlClassInfo*>(server->FindElementByName(L"Port", enDataType_Class, false));
    CXmlClassInfo* slot = AddClass(port, L"Slot");
    slot->GetCardinality()->SetCardinality(enCardinality_Array);
    slot->SetRenderingMode(enRenderingMode_CategoryList);
    AddMember(slot, enDataType_Double, L"Width", enPersistanceMode_Attribute);
    CXmlProjectSettings_Atl* atl = project.GetProjectSettings()->GetProjectSettings_Atl();
    atl->SetClassPrefix(L"Cfg");
    atl->SetEnabled(true);
    atl->SetGenerationPath(temp.Text("gen"));
    atl->SetGenerateGui(true);
    atl->SetGenerateTestProject(false);
    atl->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
    RecordingListener listener;
    CAtlGenerationManager manager;
    manager.SetListener(&listener);
    ASSERT_TRUE(manager.Generate(CString::FromUtf8(SourceRoot().string()), &project));
    // The ATL project skeleton is still a placeholder: its copies fail.
    for (const Report& report : listener.reports) {
        if (report.op == "error") {
            EXPECT_EQ(report.text.rfind(L"Unable to copy file ", 0), 0u) << CString(report.text).ToUtf8();
        }
    }

    const fs::path tree = temp.Path() / "gen";
    const fs::path folder = tree / atl->GetClassPrefix().ToUtf8();
    const fs::path compile = SourceRoot() / "tests" / "generation" / "atl" / "compile";
    // The ATL project skeleton is still a placeholder: our stand-ins of
    // its precompiled header and persistence base, the library's string,
    // and the split dialog and input box of the MFC DLL's skeleton.
    fs::copy_file(compile / "StdAfxGui.h", folder / "project" / "StdAfx.h", fs::copy_options::overwrite_existing);
    fs::copy_file(compile / "XmlSerializable.h", folder / "include" / "XmlSerializable.h",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(SourceRoot() / "templates" / "GuiComponents" / "common.cpp" / "zqString.h",
                  folder / "include" / "zqString.h", fs::copy_options::overwrite_existing);
    for (const char* file : {"zqSplitDialog.h", "InputBox.h"})
        fs::copy_file(SourceRoot() / "templates" / "ProjectConfigDll" / file, folder / "project" / file,
                      fs::copy_options::overwrite_existing);

    TempFolder idlScratch;
    const compilecheck::Result idl =
        compilecheck::CompileIdl({folder / "project" / "ProjectConfigAtl.idl", {}, idlScratch.Path()});
    ASSERT_TRUE(idl.Passed()) << idl.Describe();

    std::vector<std::string> sources;
    for (const auto& entry : fs::directory_iterator(folder / "src"))
        sources.push_back("..\\src\\" + entry.path().filename().string());
    ASSERT_TRUE(fs::exists(folder / "src" / (atl->GetClassPrefix().ToUtf8() + "CfgManagerDlg.cpp")));
    WriteText(folder / "project" / "DialogCheck.dsp",
              CheckProjectText(sources, " /I \"..\\components\\common\" /I \"..\\components\\zqOptionList\" "
                                        "/I \"..\\components\\zqTable\""));

    TempFolder scratch;
    const compilecheck::Result result =
        compilecheck::CompileProject({tree, folder / "project" / "DialogCheck.dsp", scratch.Path(), {}, {}});
    EXPECT_TRUE(result.Passed()) << result.Describe();
    EXPECT_EQ(result.compiled, 2 * static_cast<int>(sources.size()));
}

} // namespace
