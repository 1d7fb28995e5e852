#include "generation/cpp/CppGenerationManager.h"

#include "generation/GenerationRunTestSupport.h"
#include "model/ElementId.h"
#include "model/MainDialog.h"
#include "model/MemberValidation.h"
#include "model/ProjectIcons.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"
#include "platform/Path.h"
#include "platform/XmlDom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace gentest;
using Kind = CCppGenerationManager::DialogKind;

namespace {

const std::wstring kNotStartedTestScript =
    L"The Windows script host cannot run on this platform: testProjectVc.vbs was written but not started.";

// Root (Count) holding Server (array, flat list, inherited by Backup; with a
// nested category-list class Option) and Client (map keyed by Name, category
// list, holding Backup: grid, takes Server's definition).
class Sample {
public:
    explicit Sample(const TempFolder& temp)
    {
        ResetElementCounter();
        cpp = project.GetProjectSettings()->GetProjectSettings_Cpp();
        cpp->SetEnabled(true);
        cpp->SetClassPrefix(L"Demo");
        cpp->SetGenerationPath(temp.Text("gen"));
        cpp->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
        root = project.GetRootClass();
        Member(root, enDataType_Long, L"Count");
        server = Class(root, L"Server", enCardinality_Array, enRenderingMode_FlatList);
        server->SetLockedByInheritance(true);
        host = Member(server, enDataType_String, L"Host");
        Member(server, enDataType_Long, L"Port");
        option = Class(server, L"Option", enCardinality_SingleInstance, enRenderingMode_CategoryList);
        client = Class(root, L"Client", enCardinality_Map, enRenderingMode_CategoryList);
        Member(client, enDataType_String, L"Name");
        client->GetCardinality()->SetMapSortKey(L"Name");
        backup = Class(client, L"Backup", enCardinality_Array, enRenderingMode_Grid);
        backup->SetDefinitionInheritance(true);
        backup->SetInheritClassId(server->GetId());
    }

    static CXmlBaseElement* Member(CXmlClassInfo* owner, int type, const wchar_t* name)
    {
        CXmlBaseElement* element = owner->AppendNewElement(type);
        element->SetName(name);
        return element;
    }
    static CXmlClassInfo* Class(CXmlClassInfo* owner, const wchar_t* name, int cardinality, int rendering)
    {
        auto* c = static_cast<CXmlClassInfo*>(Member(owner, enDataType_Class, name));
        c->GetCardinality()->SetCardinality(cardinality);
        c->SetRenderingMode(rendering);
        return c;
    }

    CXmlProject project;
    CXmlProjectSettings_Cpp* cpp = nullptr;
    CXmlClassInfo* root = nullptr;
    CXmlClassInfo* server = nullptr;
    CXmlClassInfo* option = nullptr;
    CXmlClassInfo* client = nullptr;
    CXmlClassInfo* backup = nullptr;
    CXmlBaseElement* host = nullptr;
};

class CppGenerationManagerTest : public ::testing::Test {
protected:
    CppGenerationManagerTest() : sample_(temp_)
    {
        CCppBaseGenerator::GeneratedHeaderFiles.clear();
        CCppBaseGenerator::GeneratedSourceFiles.clear();
    }

    bool Run(CCppGenerationManager& manager, IGeneratorListener* listener = nullptr)
    {
        manager.SetListener(listener ? listener : &listener_);
        return manager.Generate(startup_, &sample_.project);
    }
    bool Run()
    {
        CCppGenerationManager manager;
        return Run(manager);
    }

    fs::path Gen() const { return temp_.Path() / "gen"; }
    std::wstring GenText() const { return temp_.Text("gen").str(); }

    TempFolder temp_;
    Sample sample_;
    zqString startup_ = CString::FromUtf8(SourceRoot().string());
    RecordingListener listener_;
};

const std::vector<Report> kSettingsPassed = {Begin(L"Checking settings ..."), Done(L"Settings checked.")};

std::vector<Report> FullRunReports(bool testProject, bool launcherWorks)
{
    std::vector<Report> r = kSettingsPassed;
    r.insert(r.end(), {Begin(L"Creating folder structure ..."), Done(L"Folder structure created."),
                       Begin(L"Generating classes ..."), Done(L"Classes generation complete."),
                       Begin(L"Copying files ..."), Done(L"All files have been copied.")});
    if (testProject) {
        r.insert(r.end(), {Begin(L"Creating Test Project ..."), Done(L"Test Project Created.")});
        if (!launcherWorks)
            r.insert(r.end(), {Begin(kNotStartedTestScript), Skipped(kNotStartedTestScript)});
    }
    return r;
}

// ---------------------------------------------------------------------------
// Settings check

struct SettingsCase {
    const char* name;
    // Changes the sample and returns the lines expected after "Checking settings ...".
    std::function<std::vector<Report>(Sample&, zqString& startup)> change;
};

// The run stops after the lines the case expects and writes nothing.
void ExpectRefused(const SettingsCase& c, const zqString& startupDirectory)
{
    SCOPED_TRACE(c.name);
    TempFolder temp;
    Sample sample(temp);
    zqString startup = startupDirectory;
    std::vector<Report> expected{Begin(L"Checking settings ...")};
    for (const Report& r : c.change(sample, startup))
        expected.push_back(r);
    RecordingListener listener;
    CCppGenerationManager manager;
    manager.SetListener(&listener);
    EXPECT_FALSE(manager.Generate(startup, &sample.project));
    EXPECT_EQ(listener.reports, expected);
    EXPECT_TRUE(FileTree(temp.Path()).empty());
}

TEST_F(CppGenerationManagerTest, RefusedSettingsReportTheirLineAndWriteNothing)
{
    const SettingsCase cases[] = {
        {"empty prefix",
         [](Sample& s, zqString&) {
             s.cpp->SetClassPrefix(L"");
             return std::vector{Error(L"Class prefix is empty.")};
         }},
        {"empty path",
         [](Sample& s, zqString&) {
             s.cpp->SetGenerationPath(L"");
             return std::vector{Error(L"Invalid generation path")};
         }},
        {"prefix with a blank",
         [](Sample& s, zqString&) {
             s.cpp->SetClassPrefix(L"My Cfg");
             return std::vector{Error(L"Class prefix \"My Cfg\" is not a C identifier.")};
         }},
        {"prefix leading out of the folder",
         [](Sample& s, zqString&) {
             s.cpp->SetClassPrefix(L"..\\x");
             return std::vector{Error(L"Class prefix \"..\\x\" is not a C identifier.")};
         }},
        {"prefix starting with a digit",
         [](Sample& s, zqString&) {
             s.cpp->SetClassPrefix(L"1st");
             return std::vector{Error(L"Class prefix \"1st\" is not a C identifier.")};
         }},
        {"quote in the generation path",
         [](Sample& s, zqString&) {
             s.cpp->SetGenerationPath(s.cpp->GetGenerationPath() + L"\" & del x");
             return std::vector{Error(L"Generation path holds a double quote or a line break.")};
         }},
        {"line break in the post-build path",
         [](Sample& s, zqString&) {
             s.cpp->SetPostBuildPath(L"C:\\out\r\ndel x");
             return std::vector{Error(L"Post-build path holds a double quote or a line break.")};
         }},
        {"generation path that Windows-1252 cannot hold",
         [](Sample& s, zqString&) {
             s.cpp->SetGenerationPath(L"C:\\Out\\g\u00e9n \u4e2d");
             return std::vector{Error(L"Generation path holds a character that Windows-1252 cannot represent.")};
         }},
        {"post-build path that Windows-1252 cannot hold",
         [](Sample& s, zqString&) {
             s.cpp->SetPostBuildPath(L"C:\\\u0413\u0435\u043d");
             return std::vector{Error(L"Post-build path holds a character that Windows-1252 cannot represent.")};
         }},
        {"quote in the start-up directory",
         [](Sample&, zqString& startup) {
             startup += L"\"";
             return std::vector{Error(L"Start-up directory holds a double quote or a line break.")};
         }},
        {"class name",
         [](Sample& s, zqString&) {
             s.server->SetName(L"Ser ver");
             return std::vector{Error(L"Name \"Ser ver\" of element " + s.server->GetId().str() +
                                      L" is not a C identifier.")};
         }},
        {"member name",
         [](Sample& s, zqString&) {
             s.host->SetName(L"..\\..\\evil");
             return std::vector{Error(L"Name \"..\\..\\evil\" of element " + s.host->GetId().str() +
                                      L" is not a C identifier.")};
         }},
        {"inherited definition that names no class",
         [](Sample& s, zqString&) {
             s.backup->SetInheritClassId(L"nowhere");
             return std::vector{Error(L"Class Backup inherits its definition from \"nowhere\", which names no class.")};
         }},
        {"inherited definition that is not generated itself",
         [](Sample& s, zqString&) {
             s.server->SetDefinitionInheritance(true);
             s.server->SetInheritClassId(s.client->GetId());
             return std::vector{Error(L"Class Root: nested classes Server and Client both use the definition of "
                                      L"Client, which the class would declare twice."),
                                Error(L"Class Backup inherits its definition from Server, which is not generated: it "
                                      L"or a class around it inherits a definition itself.")};
         }},
        {"inherited definition nested in an inheriting class",
         [](Sample& s, zqString&) {
             s.server->SetDefinitionInheritance(true);
             s.server->SetInheritClassId(s.client->GetId());
             s.backup->SetInheritClassId(s.option->GetId());
             return std::vector{Error(L"Class Root: nested classes Server and Client both use the definition of "
                                      L"Client, which the class would declare twice."),
                                Error(L"Class Backup inherits its definition from Option, which is not generated: it "
                                      L"or a class around it inherits a definition itself.")};
         }},
        {"map key naming no member",
         [](Sample& s, zqString&) {
             s.client->GetCardinality()->SetMapSortKey(L"Nope");
             return std::vector{Error(L"Map class Client: sort key \"Nope\" names no direct member that is not a class.")};
         }},
        {"map key naming a class",
         [](Sample& s, zqString&) {
             Sample::Class(s.client, L"Sub", enCardinality_SingleInstance, enRenderingMode_None);
             s.client->GetCardinality()->SetMapSortKey(L"Sub");
             return std::vector{Error(L"Map class Client: sort key \"Sub\" names no direct member that is not a class.")};
         }},
        {"grid class that is not an array",
         [](Sample& s, zqString&) {
             s.cpp->SetGenerateGui(true);
             s.option->SetRenderingMode(enRenderingMode_Grid);
             return std::vector{Error(L"Class Option is shown as a grid but is not an array.")};
         }},
        {"two refused names",
         [](Sample& s, zqString&) {
             s.cpp->SetClassPrefix(L"A-B");
             s.option->SetName(L"");
             return std::vector{Error(L"Class prefix \"A-B\" is not a C identifier."),
                                Error(L"Name \"\" of element " + s.option->GetId().str() + L" is not a C identifier.")};
         }},
    };
    for (const SettingsCase& c : cases)
        ExpectRefused(c, startup_);
}

// The generated files name the paths in Windows-1252, which holds these; the
// start-up directory is only read from, never named, so it may hold anything.
TEST_F(CppGenerationManagerTest, PathsWithinWindows1252AndAnyStartupDirectoryAreAccepted)
{
    const fs::path startup = temp_.Path() / "\xe4\xb8\xad";
    fs::create_directory_symlink(SourceRoot(), startup);
    startup_ = CString::FromUtf8(startup.string());
    sample_.cpp->SetGenerationPath(temp_.Text("g\xc3\xa9n \xe2\x82\xac"));
    sample_.cpp->SetPostBuildPath(L"C:\\Caf\u00e9");
    EXPECT_TRUE(Run());
    EXPECT_EQ(listener_.reports, FullRunReports(false, false));
    EXPECT_NE(ReadBytes(temp_.Path() / "g\xc3\xa9n \xe2\x82\xac" / "Demo" / "project" / "postbuild_D.bat").find("\"C:\\Caf\xe9\\"),
              std::string::npos);
}

// Models whose generated code would not compile or would lose data.
TEST_F(CppGenerationManagerTest, RefusedClassTreesReportTheirLineAndWriteNothing)
{
    auto id = [](CXmlBaseElement* e) { return e->GetId().str(); };
    auto member = [](CXmlClassInfo* owner, int type, const wchar_t* name) {
        return static_cast<CXmlMemberInfo*>(Sample::Member(owner, type, name));
    };
    auto inheriting = [](CXmlClassInfo* owner, const wchar_t* name, CXmlClassInfo* definition) {
        CXmlClassInfo* c = Sample::Class(owner, name, enCardinality_SingleInstance, enRenderingMode_None);
        c->SetDefinitionInheritance(true);
        c->SetInheritClassId(definition->GetId());
        return c;
    };
    auto enumerate = [](CXmlMemberInfo* m, std::initializer_list<std::tuple<const wchar_t*, long, const wchar_t*>> items) {
        m->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
        for (const auto& [name, enumValue, value] : items)
            m->GetMemberValidation()->GetStaticEnum()->SetItem(name, enumValue, value, L"");
    };
    auto nameKey = [](Sample& s) { return static_cast<CXmlMemberInfo*>(s.client->FindElementByName(L"Name", 0, false)); };
    const SettingsCase cases[] = {
        {"two classes of one name",
         [&](Sample& s, zqString&) {
             s.option->SetName(L"Server");
             return std::vector{Error(L"Class Server (element " + id(s.server) + L") and class Server (element " +
                                      id(s.option) + L") both give the generated name DemoServer: the files of one "
                                      L"would overwrite the other's.")};
         }},
        {"names apart only by letter case",
         [&](Sample& s, zqString&) {
             s.option->SetName(L"SERVER");
             return std::vector{Error(L"Class Server (element " + id(s.server) + L") and class SERVER (element " +
                                      id(s.option) + L") both give the generated name DemoSERVER: the files of one "
                                      L"would overwrite the other's.")};
         }},
        {"a class named like a container",
         [&](Sample& s, zqString&) {
             CXmlClassInfo* c = Sample::Class(s.option, L"ServerArray", enCardinality_SingleInstance,
                                              enRenderingMode_None);
             return std::vector{Error(L"The array of class Server (element " + id(s.server) +
                                      L") and class ServerArray (element " + id(c) +
                                      L") both give the generated name DemoServerArray: the files of one would "
                                      L"overwrite the other's.")};
         }},
        {"Boolean map key",
         [&](Sample& s, zqString&) {
             member(s.client, enDataType_Boolean, L"Flag");
             s.client->GetCardinality()->SetMapSortKey(L"Flag");
             return std::vector{Error(L"Map class Client: key member Flag is Boolean, which cannot key a map.")};
         }},
        {"enumerated map key",
         [&](Sample& s, zqString&) {
             enumerate(nameKey(s), {{L"A", 1, L"a"}});
             return std::vector{Error(L"Map class Client: key member Name is validated by a static enumeration, "
                                      L"which cannot key a map.")};
         }},
        {"map key not stored",
         [&](Sample& s, zqString&) {
             nameKey(s)->SetPersistanceMode(enPersistanceMode_None);
             return std::vector{Error(L"Map class Client: key member Name is not stored (persistence mode 0): the "
                                      L"items would read back without their keys.")};
         }},
        {"Date map key",
         [&](Sample& s, zqString&) {
             member(s.client, enDataType_Date, L"When");
             s.client->GetCardinality()->SetMapSortKey(L"When");
             return std::vector{Error(L"Map class Client: key member When has no storage type (DataType 4).")};
         }},
        {"two text nodes",
         [&](Sample& s, zqString&) {
             static_cast<CXmlMemberInfo*>(s.host)->SetPersistanceMode(enPersistanceMode_TextNode);
             member(s.server, enDataType_Long, L"Weight")->SetPersistanceMode(enPersistanceMode_TextNode);
             return std::vector{Error(L"Class Server: members Host and Weight are both stored as the text node; the "
                                      L"second would read the first one's value.")};
         }},
        {"two CDATA sections",
         [&](Sample& s, zqString&) {
             static_cast<CXmlMemberInfo*>(s.host)->SetPersistanceMode(enPersistanceMode_CData);
             member(s.server, enDataType_Double, L"Weight")->SetPersistanceMode(enPersistanceMode_CData);
             return std::vector{Error(L"Class Server: members Host and Weight are both stored as the CDATA section; "
                                      L"the second would read the first one's value.")};
         }},
        {"two nested classes of one definition",
         [&](Sample& s, zqString&) {
             inheriting(s.root, L"Spare", s.server);
             return std::vector{Error(L"Class Root: nested classes Server and Spare both use the definition of "
                                      L"Server, which the class would declare twice.")};
         }},
        {"definition of an enclosing class",
         [&](Sample& s, zqString&) {
             inheriting(s.option, L"Loop", s.server);
             return std::vector{Error(L"Class Loop inherits its definition from Server, which holds it: the "
                                      L"generated classes would contain themselves.")};
         }},
        {"definitions holding each other",
         [&](Sample& s, zqString&) {
             // Server > Option > Loop (Client's definition), Client > Backup (Server's definition).
             inheriting(s.option, L"Loop", s.client);
             return std::vector{Error(L"Class Loop inherits its definition from Client, which holds it: the "
                                      L"generated classes would contain themselves."),
                                Error(L"Class Backup inherits its definition from Server, which holds it: the "
                                      L"generated classes would contain themselves.")};
         }},
        {"names apart only by the first letter's case",
         [&](Sample& s, zqString&) {
             member(s.server, enDataType_Long, L"host");
             return std::vector{Error(L"Class Server: Host and host would both be stored in the variable host_.")};
         }},
        {"member named like a nested container",
         [&](Sample& s, zqString&) {
             member(s.root, enDataType_String, L"ServerArray");
             return std::vector{
                 Error(L"Class Root: Server and ServerArray would both be stored in the variable serverArray_.")};
         }},
        {"member named like the items of an array without container node but for case",
         [&](Sample& s, zqString&) {
             Sample::Class(s.root, L"title", enCardinality_Array, enRenderingMode_FlatList)
                 ->GetCardinality()
                 ->SetUseContainerNode(false);
             member(s.root, enDataType_String, L"Title");
             return std::vector{Error(L"Class Root: the items of nested class title and member Title write the "
                                      L"elements \"title\" and \"Title\", whose names differ at most in letter case: "
                                      L"reading, which ignores the case, would take one for the other.")};
         }},
        {"member named like a container element but for case",
         [&](Sample& s, zqString&) {
             member(s.root, enDataType_String, L"Serverarray");
             return std::vector{Error(L"Class Root: the container of nested class Server and member Serverarray "
                                      L"write the elements \"ServerArray\" and \"Serverarray\", whose names differ at "
                                      L"most in letter case: reading, which ignores the case, would take one for the "
                                      L"other.")};
         }},
        {"attributes apart only by letter case",
         [&](Sample& s, zqString&) {
             static_cast<CXmlMemberInfo*>(s.host)->SetPersistanceMode(enPersistanceMode_Attribute);
             member(s.server, enDataType_Long, L"HOST")->SetPersistanceMode(enPersistanceMode_Attribute);
             // An element and an attribute of one name are apart.
             member(s.server, enDataType_Long, L"Weight")->SetPersistanceMode(enPersistanceMode_Attribute);
             member(s.server, enDataType_Long, L"WEIGHT");
             return std::vector{Error(L"Class Server: member Host and member HOST write the attributes \"Host\" and "
                                      L"\"HOST\", whose names differ at most in letter case: reading, which ignores "
                                      L"the case, would take one for the other.")};
         }},
        {"enumerated member beside a member named like its value getter",
         [&](Sample& s, zqString&) {
             enumerate(member(s.server, enDataType_Long, L"Mode"), {{L"A", 1, L"1"}});
             member(s.server, enDataType_Long, L"Mode_Value");
             return std::vector{
                 Error(L"Class Server: members Mode and Mode_Value would both declare the method GetMode_Value.")};
         }},
        {"enumeration items",
         [&](Sample& s, zqString&) {
             enumerate(member(s.server, enDataType_Long, L"Mode"),
                       {{L"a-b", 1, L"1"}, {L"Very Slow", 2, L"2"}, {L"VerySlow", 3, L"0x3"}, {L"Same", 1, L"-4"}});
             return std::vector{
                 Error(L"Member Mode of class Server: enumeration item \"a-b\" gives no valid enumerator name."),
                 Error(L"Member Mode of class Server: enumeration items \"Very Slow\" and \"VerySlow\" give the "
                       L"same enumerator name."),
                 Error(L"Member Mode of class Server: enumeration items \"a-b\" and \"Same\" have the same enum "
                       L"value 1."),
             };
         }},
        {"enumerated values that are not numbers",
         [&](Sample& s, zqString&) {
             enumerate(member(s.server, enDataType_Long, L"Level"),
                       {{L"Low", 0, L"low"}, {L"Half", 1, L"0.5"}, {L"Octal", 2, L"08"}, {L"Wide", 3, L"2147483648"},
                        {L"Least", 4, L"-2147483648"}, {L"Mask", 5, L"0xFFFFFFFF"}, {L"Wider", 6, L"0x1FFFFFFFF"}});
             enumerate(member(s.server, enDataType_Double, L"Ratio"),
                       {{L"A", 0, L"1.5"}, {L"B", 1, L"-2e3"}, {L"C", 2, L".5"}, {L"D", 3, L"x"}, {L"E", 4, L"08.5"},
                        {L"F", 5, L"09"}, {L"G", 6, L"7"}});
             enumerate(member(s.server, enDataType_Boolean, L"Safe"), {{L"On", 0, L"true"}, {L"Off", 1, L"no"}});
             // In the order of the member map's keys (Ids): Member_10 first.
             return std::vector{
                 Error(L"Member Safe of class Server: value \"no\" of enumeration item \"Off\" is not true, false "
                       L"or a 32-bit whole number."),
                 Error(L"Member Level of class Server: value \"low\" of enumeration item \"Low\" is not a 32-bit "
                       L"whole number."),
                 Error(L"Member Level of class Server: value \"0.5\" of enumeration item \"Half\" is not a 32-bit "
                       L"whole number."),
                 Error(L"Member Level of class Server: value \"08\" of enumeration item \"Octal\" is not a 32-bit "
                       L"whole number."),
                 Error(L"Member Level of class Server: value \"2147483648\" of enumeration item \"Wide\" is not a "
                       L"32-bit whole number."),
                 Error(L"Member Level of class Server: value \"0x1FFFFFFFF\" of enumeration item \"Wider\" is not a "
                       L"32-bit whole number."),
                 Error(L"Member Ratio of class Server: value \"x\" of enumeration item \"D\" is not a number."),
                 Error(L"Member Ratio of class Server: value \"09\" of enumeration item \"F\" is not a number."),
             };
         }},
    };
    for (const SettingsCase& c : cases)
        ExpectRefused(c, startup_);
}

// A class named like a file another part of the run writes: the later file
// would replace the earlier one while the code still uses both.
TEST_F(CppGenerationManagerTest, ClassesNamedLikeAnotherGeneratedFileAreRefused)
{
    auto of = [](const wchar_t* what, CXmlClassInfo* Sample::*c) {
        return [=](Sample& s) {
            return std::wstring(what) + L" of class " + (s.*c)->GetName().str() + L" (element " +
                   (s.*c)->GetId().str() + L")";
        };
    };
    auto fixed = [](const wchar_t* what) { return [=](Sample&) { return std::wstring(what); }; };
    // A class of that name added to the root class; what else gives the name,
    // and whether it comes first in the run.
    const struct {
        const wchar_t* className;
        bool gui;
        std::function<std::wstring(Sample&)> other;
        bool otherFirst;
    } rows[] = {
        {L"OptionDlg", true, of(L"The dialog", &Sample::option), true},
        {L"OPTIONdlg", true, of(L"The dialog", &Sample::option), true},
        {L"ServerArrayDlg", true, of(L"The array dialog", &Sample::server), true},
        {L"ClientMapDlg", true, of(L"The map dialog", &Sample::client), true},
        // Written also without the user interface.
        {L"Resource", false, fixed(L"the resource class"), false},
        {L"TreeNodeInfo", true, fixed(L"the tree's node record"), false},
        {L"CfgManagerDlg", true, fixed(L"the main dialog"), false},
    };
    for (const auto& row : rows) {
        const std::string label = CString(row.className).ToUtf8();
        ExpectRefused({label.c_str(),
                       [&](Sample& s, zqString&) {
                           s.cpp->SetGenerateGui(row.gui);
                           CXmlClassInfo* c = Sample::Class(s.root, row.className, enCardinality_SingleInstance,
                                                            enRenderingMode_None);
                           const std::wstring added =
                               L"class " + std::wstring(row.className) + L" (element " + c->GetId().str() + L")";
                           // The line starts with a capital.
                           const std::wstring first = row.otherFirst ? row.other(s) : L"C" + added.substr(1);
                           const std::wstring second = row.otherFirst ? added : row.other(s);
                           return std::vector{Error(first + L" and " + second + L" both give the generated name Demo" +
                                                    row.className + L": the files of one would overwrite the other's.")};
                       }},
                      startup_);
    }
}

// The names of dialogs, the main dialog and the node record are free when
// the run writes no user interface.
TEST_F(CppGenerationManagerTest, NamesOfTheUserInterfaceAreFreeWithoutIt)
{
    for (const wchar_t* name : {L"OptionDlg", L"ServerArrayDlg", L"ClientMapDlg", L"TreeNodeInfo", L"CfgManagerDlg"})
        Sample::Class(sample_.root, name, enCardinality_SingleInstance, enRenderingMode_None);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(fs::exists(Gen() / "Demo" / "include" / "DemoCfgManagerDlg.h"));
}

TEST_F(CppGenerationManagerTest, DisabledTargetReportsOneLineAndKeepsTheRegistries)
{
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled" : "do not generate");
        sample_.cpp->SetEnabled(!disable);
        sample_.cpp->GetProjectPostGen()->SetGeneratorActionId(disable ? 1 : 0);
        CCppBaseGenerator::GeneratedHeaderFiles[L"Kept.h"] = L"x";
        listener_.reports.clear();
        EXPECT_TRUE(Run());
        EXPECT_EQ(listener_.reports, std::vector{Done(L"MFC dll generation disabled")});
        EXPECT_FALSE(fs::exists(Gen()));
        EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles.count(L"Kept.h"), 1u);
    }
}

// ---------------------------------------------------------------------------
// Full runs

std::set<std::string> ExpectedTree(bool testProject, bool gui)
{
    const fs::path templates = SourceRoot() / "templates";
    std::set<std::string> files;
    std::vector<const char*> generated = {"DemoRoot",        "DemoServer",    "DemoOption",      "DemoClient",
                                          "DemoServerArray", "DemoClientMap", "DemoTreeNodeInfo"};
    if (gui)
        generated.insert(generated.end(), {"DemoServerArrayDlg", "DemoClientMapDlg", "DemoOptionDlg", "DemoClientDlg",
                                           "DemoCfgManagerDlg"});
    for (const char* name : generated) {
        files.insert(std::string("Demo/include/") + name + ".h");
        files.insert(std::string("include/") + name + ".h");
        files.insert(std::string("Demo/src/") + name + ".cpp");
    }
    files.insert({"Demo/include/DemoResource.h", "include/DemoResource.h"});
    for (const char* name : {"all.cpp", "AllComponents.cpp", "Demo_D.def", "Demo_DU.def", "Demo_R.def", "Demo_RU.def",
                             "postbuild_D.bat", "postbuild_R.bat", "postbuild_DU.bat", "postbuild_RU.bat",
                             "TreeIcons.h", "TreeIcons.rc", "ProjectConfigDll.cpp", "ProjectConfigDll.dsp",
                             "ProjectConfigDll.dsw", "ProjectConfigDll.rc", "zqSplitDialog.h", "zqSplitDialog.cpp",
                             "Resource.h", "StdAfx.cpp", "StdAfx.h", "InputBox.h", "InputBox.cpp"})
        files.insert(std::string("Demo/project/") + name);
    for (const char* name : {"ProjectConfigDll.rc2", "icon1.ico", "chkChecked.ico", "chkUnchecked.ico",
                             "combobox_normal.bmp", "combobox_over.bmp"})
        files.insert(std::string("Demo/project/res/") + name);
    files.insert({"include/zqSplitDialog.h", "Demo/include/zqSplitDialog.h", "include/zqString.h"});
    if (gui)
        files.insert("include/IZqCellListener.h");
    // Copies of whatever the component and storage templates hold.
    const std::pair<const char*, const char*> components[] = {{"zqOptionList", "zqOptionList"},
                                                              {"zqTable", "zqTable"},
                                                              {"common", "common"},
                                                              {"common.cpp", "common"}};
    for (const auto& [from, to] : components) {
        for (const std::string& name : FilesIn(templates / "GuiComponents" / from))
            files.insert(std::string("Demo/components/") + to + "/" + name);
    }
    if (fs::exists(templates / "projectStorage" / "XmlSerializable.h"))
        files.insert({"Demo/include/XmlSerializable.h", "include/XmlSerializable.h"});
    if (fs::exists(templates / "projectStorage" / "XmlSerializable.cpp"))
        files.insert("Demo/src/XmlSerializable.cpp");
    if (testProject) {
        for (const std::string& name : FilesIn(templates / "testProject"))
            files.insert("Demo/testProject/" + name);
        for (const std::string& name : FilesIn(templates / "testProject" / "res"))
            files.insert("Demo/testProject/res/" + name);
        files.insert({"Demo/testProject/testProjectVc.vbs", "Demo/testProject/TestProjectDlg.cpp"});
    }
    return files;
}

TEST_F(CppGenerationManagerTest, FullRunReportsEveryStepAndWritesTheTree)
{
    sample_.cpp->SetGenerateGui(true);
    sample_.cpp->SetGenerateTestProject(true);
    EXPECT_TRUE(Run());
    EXPECT_EQ(listener_.reports, FullRunReports(true, false));
    EXPECT_EQ(FileTree(Gen()), ExpectedTree(true, true));
    for (const char* folder : {"lib", "Demo/lib", "Demo/testProject/res"})
        EXPECT_TRUE(fs::is_directory(Gen() / folder)) << folder;
}

// Members of DataType Date, 0 or out of range have no type in the generated
// code: each is left out with a line of its own after the settings check.
TEST_F(CppGenerationManagerTest, MembersWithoutStorageTypeAreLeftOutWithAWarning)
{
    Sample::Member(sample_.root, enDataType_Date, L"Created");
    Sample::Member(sample_.server, 0, L"Untyped");
    Sample::Member(sample_.server, 9, L"Future");
    EXPECT_TRUE(Run());
    std::vector<Report> expected = FullRunReports(false, false);
    std::vector<Report> warnings;
    // In the walk's order: every member map is keyed by the Id texts, and
    // Server's Id sorts before Created's.
    for (const wchar_t* line :
         {L"Member Future of class Server has no storage type (DataType 9) and is left out of the generated code.",
          L"Member Untyped of class Server has no storage type (DataType 0) and is left out of the generated code.",
          L"Member Created of class Root has no storage type (DataType 4) and is left out of the generated code."}) {
        warnings.push_back(Begin(line));
        warnings.push_back(Skipped(line));
    }
    expected.insert(expected.begin() + kSettingsPassed.size(), warnings.begin(), warnings.end());
    EXPECT_EQ(listener_.reports, expected);
    const std::wstring root = ReadText(Gen() / "Demo" / "include" / "DemoRoot.h");
    const std::wstring server = ReadText(Gen() / "Demo" / "src" / "DemoServer.cpp");
    EXPECT_EQ(root.find(L"Created"), std::wstring::npos);
    EXPECT_EQ(root.find(L"void Get"), std::wstring::npos);
    EXPECT_EQ(server.find(L"Untyped"), std::wstring::npos);
    EXPECT_EQ(server.find(L"Future"), std::wstring::npos);
}

// The icon ids of TreeIcons.h count up from ResourcesOffset and must stay
// resource ids (1 to 65535).
TEST_F(CppGenerationManagerTest, ResourcesOffsetKeepsEveryIconIdInRange)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFromMemory("<ProjectIcons><Icon><FileName>a.ico</FileName><![CDATA[0001]]></Icon>"
                                   "<Icon><FileName>b.ico</FileName><![CDATA[0001]]></Icon></ProjectIcons>",
                                   L"icons.xml"));
    sample_.project.GetProjectIcons()->BuildFromXml(doc.DocumentElement());
    sample_.project.GetMainDialog()->SetIconFileName(L"a.ico");
    // Three ids: two icons and the main dialog's.
    const struct {
        int offset;
        bool accepted;
    } cases[] = {{1, true},      {65533, true},  {0, false},      {-5, false},
                 {65534, false}, {65536, false}, {INT_MAX, false}, {INT_MIN, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        sample_.cpp->SetResourcesOffset(c.offset);
        listener_.reports.clear();
        EXPECT_EQ(Run(), c.accepted);
        const Report refused = Error(FormatZq(L"Resources offset %d puts the 3 icon id(s) outside 1 to 65535.",
                                              c.offset).str());
        EXPECT_EQ(std::count(listener_.reports.begin(), listener_.reports.end(), refused), c.accepted ? 0 : 1);
        if (c.accepted) {
            const std::wstring ids = ReadText(Gen() / "Demo" / "project" / "TreeIcons.h");
            EXPECT_NE(ids.find(FormatZq(L"#define MAIN_DIALOG_ICON    %d\r\n", c.offset + 2).str()), std::wstring::npos);
        }
    }
    // Without icons there is no id to number.
    sample_.project.GetMainDialog()->SetIconFileName(L"");
    sample_.project.GetProjectIcons()->Clear();
    sample_.cpp->SetResourcesOffset(INT_MAX);
    EXPECT_TRUE(Run());
}

// A script that could not be written is not started: no older copy runs.
TEST_F(CppGenerationManagerTest, ScriptsThatCannotBeWrittenAreNotStarted)
{
    sample_.cpp->SetGenerateGui(true);
    sample_.cpp->SetGenerateTestProject(true);
    const fs::path testScript = Gen() / "Demo" / "testProject" / "testProjectVc.vbs";
    fs::create_directories(testScript);
    CCppGenerationManager manager;
    RecordingLauncher launcher;
    manager.SetProcessLauncher(&launcher);
    EXPECT_FALSE(Run(manager));
    std::vector<Report> expected = FullRunReports(true, true);
    const auto testDone = std::find(expected.begin(), expected.end(), Done(L"Test Project Created."));
    expected.insert(testDone, Error(L"Unable to write file " + GenText() + L"\\Demo\\testProject\\testProjectVc.vbs"));
    expected.push_back(Error(L"Generation failed: 0 folder(s) could not be created, 1 file(s) could not be written, "
                             L"0 file(s) could not be copied."));
    EXPECT_EQ(listener_.reports, expected);
    EXPECT_TRUE(launcher.launches.empty());

    const fs::path buildScript = Gen() / "Demo" / "project" / "runVc.vbs";
    fs::create_directories(buildScript);
    listener_.reports.clear();
    manager.RunBuildScript();
    EXPECT_EQ(listener_.reports,
              (std::vector{Begin(L"Running Visual C++"),
                           Error(L"Unable to write file " + GenText() + L"\\Demo\\project\\runVc.vbs"),
                           Skipped(L"Visual C++ was not started: runVc.vbs could not be written.")}));
    EXPECT_TRUE(launcher.launches.empty());
}

TEST_F(CppGenerationManagerTest, RunWithoutGuiOrTestProjectWritesNoDialogRecordOrTestProject)
{
    EXPECT_TRUE(Run());
    EXPECT_EQ(listener_.reports, FullRunReports(false, false));
    std::set<std::string> expected = ExpectedTree(false, false);
    for (const char* name : {"Demo/include/DemoTreeNodeInfo.h", "include/DemoTreeNodeInfo.h",
                             "Demo/src/DemoTreeNodeInfo.cpp"})
        expected.erase(name);
    EXPECT_EQ(FileTree(Gen()), expected);
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "testProject"));
}

// The test project opens the main dialog, which a run without the user
// interface does not write: no test project, one warning line in its place.
TEST_F(CppGenerationManagerTest, RunWithoutGuiLeavesTheAskedForTestProjectOutWithAWarning)
{
    sample_.cpp->SetGenerateTestProject(true);
    EXPECT_TRUE(Run());
    std::vector<Report> expected = FullRunReports(false, false);
    const std::wstring warning =
        L"Test project not written: it opens the main dialog, which only a run with Generate GUI writes.";
    expected.insert(expected.end(), {Begin(warning), Skipped(warning)});
    EXPECT_EQ(listener_.reports, expected);
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "testProject"));
    EXPECT_EQ(ReadBytes(Gen() / "Demo" / "project" / "postbuild_D.bat").find("testProject"), std::string::npos);
}

TEST_F(CppGenerationManagerTest, SecondRunLeavesEveryFileAsItWas)
{
    sample_.cpp->SetGenerateGui(true);
    sample_.cpp->SetGenerateTestProject(true);
    ASSERT_TRUE(Run());
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::map<std::string, std::string> bytes;
    for (const std::string& file : FileTree(Gen())) {
        bytes[file] = ReadBytes(Gen() / file);
        fs::last_write_time(Gen() / file, old);
    }

    ASSERT_TRUE(Run());
    for (const std::string& file : FileTree(Gen()))
        EXPECT_EQ(ReadBytes(Gen() / file), bytes[file]) << file;
    ASSERT_FALSE(CCppBaseGenerator::GeneratedHeaderFiles.empty());
    for (const auto* registry : {&CCppBaseGenerator::GeneratedHeaderFiles, &CCppBaseGenerator::GeneratedSourceFiles}) {
        for (const auto& [name, path] : *registry) {
            std::string relative = fs::relative(pellacor::ToNativePath(path), Gen()).generic_string();
            EXPECT_EQ(fs::last_write_time(Gen() / relative), old) << relative;
        }
    }
}

TEST_F(CppGenerationManagerTest, GenerationPathThatCannotBeCreatedIsReportedAndFails)
{
    ResetElementCounter();
    CXmlProject& project = sample_.project;
    project.Clear();
    project.SetDefaults();
    CXmlProjectSettings_Cpp* cpp = project.GetProjectSettings()->GetProjectSettings_Cpp();
    cpp->SetEnabled(true);
    cpp->SetClassPrefix(L"Demo");
    cpp->SetGenerationPath(temp_.Text("missing/gen"));
    cpp->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
    EXPECT_FALSE(Run());

    const std::wstring gp = cpp->GetGenerationPath().str();
    const std::wstring f = gp + L"\\Demo";
    const fs::path native = temp_.Path() / "missing" / "gen";
    // Each folder as the project names it and as it lies on this machine.
    auto folderError = [](const std::wstring& parent, const fs::path& nativeParent, const std::wstring& sub) {
        std::wstring nativeSub = sub;
        std::replace(nativeSub.begin(), nativeSub.end(), L'\\', L'/');
        return FolderError(parent + sub, fs::path(nativeParent.string() + CString(nativeSub).ToUtf8()));
    };
    std::vector<Report> expected = kSettingsPassed;
    expected.push_back(Begin(L"Creating folder structure ..."));
    for (const wchar_t* folder : {L"", L"\\include", L"\\lib"})
        expected.push_back(folderError(gp, native, folder));
    for (const wchar_t* folder : {L"", L"\\src", L"\\include", L"\\lib", L"\\components", L"\\project",
                                  L"\\project\\res", L"\\components\\zqOptionList", L"\\components\\zqTable",
                                  L"\\components\\common"})
        expected.push_back(folderError(f, native / "Demo", folder));
    expected.push_back(Done(L"Folder structure created."));
    expected.push_back(Begin(L"Generating classes ..."));
    // In the order the writes failed.
    for (const wchar_t* file : {L"\\include\\DemoRoot.h", L"\\src\\DemoRoot.cpp", L"\\include\\DemoResource.h",
                                L"\\project\\TreeIcons.h", L"\\project\\TreeIcons.rc", L"\\project\\AllComponents.cpp"})
        expected.push_back(Error(L"Unable to write file " + f + file));
    expected.push_back(Done(L"Classes generation complete."));
    expected.push_back(Begin(L"Copying files ..."));
    // Every failed copy and write has its line, in the order of the run.
    auto copyFailed = [](const std::wstring& source, const std::wstring& target) {
        return Error(L"Unable to copy file " + source + L" to " + target + L" (errCode=0x00000002)");
    };
    const std::wstring components = startup_.str() + L"\\templates\\GuiComponents\\";
    for (const auto& [folder, destination] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"zqOptionList", L"zqOptionList"},
             {L"zqTable", L"zqTable"},
             {L"common", L"common"},
             {L"common.cpp", L"common"}}) {
        std::vector<zqString> names;
        CCppProjectAssembly::ListFiles(zqString((components + folder).c_str()), L"*.*", names);
        ASSERT_FALSE(names.empty()) << CString(folder).ToUtf8();
        for (const zqString& name : names)
            expected.push_back(copyFailed(components + folder + L"\\" + name.str(),
                                          f + L"\\components\\" + destination + L"\\" + name.str()));
    }
    expected.push_back(Error(L"Unable to write file " + f + L"\\project\\all.cpp"));
    const std::wstring templates = startup_.str() + L"\\templates\\ProjectConfigDll\\";
    for (const wchar_t* file : {L"ProjectConfigDll.cpp", L"ProjectConfigDll.dsp", L"ProjectConfigDll.dsw",
                                L"ProjectConfigDll.rc", L"zqSplitDialog.h", L"zqSplitDialog.cpp", L"Resource.h",
                                L"StdAfx.cpp", L"StdAfx.h", L"InputBox.h", L"InputBox.cpp", L"res\\ProjectConfigDll.rc2",
                                L"res\\icon1.ico", L"res\\chkChecked.ico", L"res\\chkUnchecked.ico",
                                L"res\\combobox_normal.bmp", L"res\\combobox_over.bmp"})
        expected.push_back(Error(L"Unable to copy file " + templates + file + L" to " + f + L"\\project\\" + file +
                                 L" (errCode=0x00000002)"));
    for (const wchar_t* file : {L"Demo_D.def", L"Demo_DU.def", L"Demo_R.def", L"Demo_RU.def", L"postbuild_D.bat",
                                L"postbuild_R.bat", L"postbuild_DU.bat", L"postbuild_RU.bat"})
        expected.push_back(Error(L"Unable to write file " + f + L"\\project\\" + file));
    const std::wstring storage = startup_.str() + L"\\templates\\projectStorage\\";
    expected.push_back(copyFailed(storage + L"XmlSerializable.h", f + L"\\include\\XmlSerializable.h"));
    expected.push_back(copyFailed(storage + L"XmlSerializable.h", gp + L"\\include\\XmlSerializable.h"));
    expected.push_back(copyFailed(storage + L"XmlSerializable.cpp", f + L"\\src\\XmlSerializable.cpp"));
    expected.push_back(copyFailed(startup_.str() + L"\\templates\\guiComponents\\common.cpp\\zqString.h",
                                  gp + L"\\include\\zqString.h"));
    for (const wchar_t* header : {L"DemoResource.h", L"DemoRoot.h"})
        expected.push_back(copyFailed(f + L"\\include\\" + header, gp + L"\\include\\" + header));
    expected.push_back(copyFailed(f + L"\\project\\zqSplitDialog.h", gp + L"\\include\\zqSplitDialog.h"));
    expected.push_back(copyFailed(f + L"\\project\\zqSplitDialog.h", f + L"\\include\\zqSplitDialog.h"));
    expected.push_back(Done(L"All files have been copied."));
    const auto copies = std::count_if(expected.begin(), expected.end(), [](const Report& r) {
        return r.text.rfind(L"Unable to copy file ", 0) == 0;
    });
    expected.push_back(Error(FormatZq(L"Generation failed: 13 folder(s) could not be created, 15 file(s) could not be "
                                      L"written, %d file(s) could not be copied.",
                                      static_cast<int>(copies))
                                 .str()));
    EXPECT_EQ(listener_.reports, expected);
    EXPECT_FALSE(fs::exists(temp_.Path() / "missing"));
}

TEST_F(CppGenerationManagerTest, GeneratedFileThatCannotBeWrittenFailsTheRun)
{
    // The root class's header leads into a folder that does not exist.
    fs::create_directories(Gen() / "Demo" / "include");
    fs::create_symlink(temp_.Path() / "missing" / "DemoRoot.h", Gen() / "Demo" / "include" / "DemoRoot.h");
    EXPECT_FALSE(Run());
    const std::wstring header = GenText() + L"\\Demo\\include\\DemoRoot.h";
    EXPECT_THAT(listener_.reports, ::testing::Contains(Error(L"Unable to write file " + header)));
    // Publishing the header it could not write fails as well.
    EXPECT_THAT(listener_.reports, ::testing::Contains(Error(L"Unable to copy file " + header + L" to " + GenText() +
                                                             L"\\include\\DemoRoot.h (errCode=0x00000002)")));
    EXPECT_EQ(listener_.reports.back(), Error(L"Generation failed: 0 folder(s) could not be created, 1 file(s) could "
                                              L"not be written, 1 file(s) could not be copied."));
}

TEST_F(CppGenerationManagerTest, GeneratedFileReplacedByAFolderFailsTheNextRun)
{
    // An old file that cannot be overwritten (even by root): a folder took its place.
    ASSERT_TRUE(Run());
    const fs::path header = Gen() / "Demo" / "include" / "DemoRoot.h";
    fs::remove(header);
    fs::create_directory(header);

    listener_.reports.clear();
    EXPECT_FALSE(Run());
    std::vector<Report> expected = FullRunReports(false, false);
    const auto classesDone = std::find(expected.begin(), expected.end(), Done(L"Classes generation complete."));
    expected.insert(classesDone, Error(L"Unable to write file " + GenText() + L"\\Demo\\include\\DemoRoot.h"));
    // Publishing the header in GP\include fails as well, when its turn comes.
    const auto filesDone = std::find(expected.begin(), expected.end(), Done(L"All files have been copied."));
    expected.insert(filesDone, Error(L"Unable to copy file " + GenText() + L"\\Demo\\include\\DemoRoot.h to " +
                                     GenText() + L"\\include\\DemoRoot.h (errCode=0x00000016)"));
    expected.push_back(Error(L"Generation failed: 0 folder(s) could not be created, 1 file(s) could not be written, "
                             L"1 file(s) could not be copied."));
    EXPECT_EQ(listener_.reports, expected);
}

// A failed template copy and an icon that cannot be written each have their
// line and fail the run; the test project's script is then not started.
TEST_F(CppGenerationManagerTest, FailedCopiesAndIconWritesFailTheRunAndStartNoScript)
{
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFromMemory("<ProjectIcons><Icon><FileName>a.ico</FileName><![CDATA[0001]]></Icon>"
                                   "</ProjectIcons>",
                                   L"icons.xml"));
    sample_.project.GetProjectIcons()->BuildFromXml(doc.DocumentElement());
    sample_.cpp->SetGenerateGui(true);
    sample_.cpp->SetGenerateTestProject(true);
    // Folders took the places of a template copy and of the icon.
    fs::create_directories(Gen() / "Demo" / "project" / "StdAfx.h");
    fs::create_directories(Gen() / "Demo" / "project" / "res" / "a.ico");
    CCppGenerationManager manager;
    RecordingLauncher launcher;
    manager.SetProcessLauncher(&launcher);
    EXPECT_FALSE(Run(manager));

    const std::wstring f = GenText() + L"\\Demo\\project\\";
    std::vector<Report> expected = FullRunReports(true, true);
    auto at = [&](const wchar_t* line) { return std::find(expected.begin(), expected.end(), Done(line)); };
    expected.insert(at(L"All files have been copied."),
                    {Error(L"Unable to write file " + f + L"res\\a.ico"),
                     Error(L"Unable to copy file " + startup_.str() + L"\\templates\\ProjectConfigDll\\StdAfx.h to " +
                           f + L"StdAfx.h (errCode=0x00000015)")});
    expected.push_back(Error(L"Generation failed: 0 folder(s) could not be created, 1 file(s) could not be written, "
                             L"1 file(s) could not be copied."));
    EXPECT_EQ(listener_.reports, expected);
    EXPECT_TRUE(launcher.launches.empty());
}

// Without the templates folder one line says so at the start, and every copy
// out of it fails the run.
TEST_F(CppGenerationManagerTest, MissingTemplatesFolderIsOneLineAndFailsTheRun)
{
    startup_ = temp_.Text("nowhere");
    EXPECT_FALSE(Run());
    const Report missing = Error(L"Templates folder not found: " + startup_.str() + L"\\templates");
    ASSERT_GE(listener_.reports.size(), 3u);
    EXPECT_EQ(listener_.reports[2], missing);
    EXPECT_EQ(std::count(listener_.reports.begin(), listener_.reports.end(), missing), 1);
    const std::wstring& verdict = listener_.reports.back().text;
    EXPECT_EQ(verdict.rfind(L"Generation failed: 0 folder(s) could not be created, 0 file(s) could not be written, ", 0),
              0u)
        << CString(verdict).ToUtf8();
    EXPECT_EQ(verdict.find(L", 0 file(s) could not be copied"), std::wstring::npos);
}

// A full disk: every file the run cannot write whole keeps its old content
// (all.cpp stays the good one), a header that could not be written is not
// published as an empty file but gives a copy line, and the run fails.
TEST_F(CppGenerationManagerTest, RunOnAFullDiskKeepsOldFilesWholeAndFails)
{
    ASSERT_TRUE(Run());
    std::map<std::string, std::string> before;
    for (const std::string& file : FileTree(Gen()))
        before[file] = ReadBytes(Gen() / file);
    const std::string allCpp = before.at("Demo/project/all.cpp");
    // A new class makes all.cpp grow past the limit, and its header as well.
    Sample::Member(Sample::Class(sample_.root, L"Extra", enCardinality_SingleInstance, enRenderingMode_None),
                   enDataType_String, L"Text");
    const rlim_t limit = allCpp.size();

    const std::wstring f = GenText() + L"\\Demo";
    const Report headerNotCopied = Error(L"Unable to copy file " + f + L"\\include\\DemoExtra.h to " + GenText() +
                                         L"\\include\\DemoExtra.h (errCode=0x00000002)");
    EXPECT_TRUE(testsupport::RunWithFileSizeLimit(limit, [&] {
        RecordingListener listener;
        CCppGenerationManager manager;
        manager.SetListener(&listener);
        return !manager.Generate(startup_, &sample_.project) &&
               std::count(listener.reports.begin(), listener.reports.end(), headerNotCopied) == 1 &&
               listener.reports.back().text.rfind(L"Generation failed: ", 0) == 0;
    }));

    EXPECT_EQ(ReadBytes(Gen() / "Demo" / "project" / "all.cpp"), allCpp);
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "include" / "DemoExtra.h"));
    EXPECT_FALSE(fs::exists(Gen() / "include" / "DemoExtra.h"));
    for (const std::string& file : FileTree(Gen())) {
        const std::string bytes = ReadBytes(Gen() / file);
        const auto old = before.find(file);
        // Nothing half-written: each file is its old self or a new one that fit.
        if (old == before.end() || bytes != old->second)
            EXPECT_LE(bytes.size(), limit) << file;
        EXPECT_EQ(fs::path(file).filename().string().rfind(".pellacor-", 0), std::string::npos) << file;
    }
}

TEST_F(CppGenerationManagerTest, RunWithoutListenerReportsNothingAndStillWorks)
{
    CCppGenerationManager manager;
    EXPECT_TRUE(manager.Generate(startup_, &sample_.project));
    EXPECT_TRUE(fs::exists(Gen() / "Demo" / "include" / "DemoRoot.h"));
    manager.RunBuildScript();
    manager.StartTestProject();

    sample_.cpp->SetClassPrefix(L"");
    CCppGenerationManager refused;
    EXPECT_FALSE(refused.Generate(startup_, &sample_.project));
}

// ---------------------------------------------------------------------------
// Dialog walk

struct DialogCase {
    int renderingMode;
    int cardinality;
    bool locked;
    std::vector<Kind> dialogs;
};

TEST(CppGenerationManagerDialogs, DialogsByRenderingModeCardinalityAndInheritance)
{
    const DialogCase cases[] = {
        {enRenderingMode_None, enCardinality_SingleInstance, false, {}},
        {enRenderingMode_None, enCardinality_Array, false, {}},
        {enRenderingMode_None, enCardinality_Map, false, {}},
        {enRenderingMode_None, enCardinality_SingleInstance, true, {}},
        {enRenderingMode_None, enCardinality_Array, true, {Kind::Array}},
        {enRenderingMode_None, enCardinality_Map, true, {Kind::Map}},
        {enRenderingMode_FlatList, enCardinality_SingleInstance, false, {}},
        {enRenderingMode_FlatList, enCardinality_Array, false, {Kind::Array}},
        {enRenderingMode_FlatList, enCardinality_Map, true, {Kind::Map}},
        {enRenderingMode_CategoryList, enCardinality_SingleInstance, false, {Kind::CategoryList}},
        {enRenderingMode_CategoryList, enCardinality_Array, false, {Kind::CategoryList, Kind::Array}},
        {enRenderingMode_CategoryList, enCardinality_Map, true, {Kind::CategoryList, Kind::Map}},
        {enRenderingMode_Grid, enCardinality_SingleInstance, false, {Kind::Grid}},
        {enRenderingMode_Grid, enCardinality_Array, false, {Kind::Grid}},
        {enRenderingMode_Grid, enCardinality_Map, true, {Kind::Grid}},
        {enRenderingMode_CustomDialog, enCardinality_SingleInstance, false, {}},
        {enRenderingMode_CustomDialog, enCardinality_Array, false, {Kind::Array}},
        {enRenderingMode_CustomDialog, enCardinality_Map, false, {Kind::Map}},
        {7, enCardinality_Array, true, {}},
    };
    for (const DialogCase& c : cases) {
        EXPECT_EQ(CCppGenerationManager::SelectDialogs(c.renderingMode, c.cardinality, c.locked), c.dialogs)
            << "mode " << c.renderingMode << ", cardinality " << c.cardinality << ", locked " << c.locked;
    }
}

class RecordingDialogManager : public CCppGenerationManager {
public:
    struct Call {
        Kind kind;
        std::wstring className;
        std::vector<std::wstring> chain;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;

protected:
    void RunDialogGenerator(Kind kind, CXmlClassInfo* classElement, const std::vector<CXmlClassInfo*>& chain) override
    {
        Call call{kind, classElement->GetName().str(), {}};
        for (CXmlClassInfo* parent : chain)
            call.chain.push_back(parent->GetName().str());
        calls.push_back(call);
        CCppGenerationManager::RunDialogGenerator(kind, classElement, chain);
    }
};

// A class that inherits a definition (Backup) is shown with the dialogs of
// the class it inherits from; neither it nor anything nested in it gets one.
TEST_F(CppGenerationManagerTest, DialogWalkSkipsInheritingClassesAndEndsWithTheMainDialog)
{
    sample_.cpp->SetGenerateGui(true);
    Sample::Class(sample_.backup, L"Inner", enCardinality_Array, enRenderingMode_FlatList);
    RecordingDialogManager manager;
    EXPECT_TRUE(Run(manager));
    using Call = RecordingDialogManager::Call;
    EXPECT_EQ(manager.calls, (std::vector<Call>{
                                 {Kind::Array, L"Server", {L"Root"}},
                                 {Kind::CategoryList, L"Option", {L"Root", L"Server"}},
                                 {Kind::CategoryList, L"Client", {L"Root"}},
                                 {Kind::Map, L"Client", {L"Root"}},
                                 {Kind::Main, L"Root", {}},
                             }));

    sample_.cpp->SetGenerateGui(false);
    RecordingDialogManager withoutGui;
    EXPECT_TRUE(Run(withoutGui));
    EXPECT_TRUE(withoutGui.calls.empty());
}

// With GenerateGui the container, grid and category-list dialogs are
// written, registered and compiled through all.cpp in file-name order; a
// class shown as a grid gets no container dialog, and one shown nowhere gets
// no dialog at all.
TEST_F(CppGenerationManagerTest, ContainerDialogsAreRegisteredAndCompiledInFileNameOrder)
{
    sample_.cpp->SetGenerateGui(true);
    Sample::Class(sample_.root, L"Table", enCardinality_Array, enRenderingMode_Grid);
    Sample::Class(sample_.root, L"Hidden", enCardinality_Array, enRenderingMode_None);
    ASSERT_TRUE(Run());

    const std::string allCpp = ReadBytes(Gen() / "Demo" / "project" / "all.cpp");
    const std::regex includeLine(R"re(#include "\.\.\\src\\([^"]+)")re");
    std::vector<std::string> compiled;
    for (auto it = std::sregex_iterator(allCpp.begin(), allCpp.end(), includeLine); it != std::sregex_iterator(); ++it)
        compiled.push_back((*it)[1]);
    EXPECT_EQ(compiled, (std::vector<std::string>{"DemoCfgManagerDlg.cpp", "DemoClient.cpp", "DemoClientDlg.cpp",
                                                  "DemoClientMap.cpp", "DemoClientMapDlg.cpp", "DemoHidden.cpp",
                                                  "DemoHiddenArray.cpp", "DemoOption.cpp", "DemoOptionDlg.cpp",
                                                  "DemoRoot.cpp", "DemoServer.cpp", "DemoServerArray.cpp",
                                                  "DemoServerArrayDlg.cpp", "DemoTable.cpp", "DemoTableArray.cpp",
                                                  "DemoTableDlg.cpp", "DemoTreeNodeInfo.cpp", "XMLSerializable.cpp"}));

    for (const wchar_t* name :
         {L"DemoServerArrayDlg", L"DemoClientMapDlg", L"DemoTableDlg", L"DemoOptionDlg", L"DemoClientDlg"}) {
        const zqString file = zqString(name) + L".h";
        ASSERT_EQ(CCppBaseGenerator::GeneratedHeaderFiles.count(file), 1u) << CString(file).ToUtf8();
        EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles[file].str(), GenText() + L"\\Demo\\include\\" + file.str());
        EXPECT_TRUE(fs::exists(Gen() / "Demo" / "src" / (CString(name).ToUtf8() + ".cpp")));
    }
    for (const char* name : {"DemoTableArrayDlg", "DemoHiddenArrayDlg", "DemoHiddenDlg"})
        EXPECT_FALSE(fs::exists(Gen() / "Demo" / "include" / (std::string(name) + ".h"))) << name;
}

// ---------------------------------------------------------------------------
// Build script and test project

TEST_F(CppGenerationManagerTest, BuildScriptForCompileAllConfigurations)
{
    sample_.cpp->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateAndCompile);
    CCppGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    std::wstring expected = L"dim app\ndim prj\ndim cfg\n\non error resume next\n\n"
                            L"set app = createobject(\"msdev.application\")\n\n"
                            L"app.documents.open(\"" +
                            GenText() + L"\\Demo\\project\\ProjectConfigDll.dsw\")\napp.visible = true\n"
                                        L"Set prj = app.ActiveProject\n\n";
    for (const wchar_t* c : {L"Debug", L"Debug Unicode", L"Release", L"Release Unicode"}) {
        std::wstring s = std::wstring(c) == L"Debug"           ? L"_D"
                         : std::wstring(c) == L"Debug Unicode" ? L"_DU"
                         : std::wstring(c) == L"Release"       ? L"_R"
                                                               : L"_RU";
        expected += L"set cfg = prj.configurations.item(\"ProjectConfigDll - Win32 " + std::wstring(c) + L"\")\n";
        expected += L"cfg.AddToolSettings \"link.exe\", \"/out:\"\"..\\lib\\Demo" + s + L".dll\"\"\"\n";
        expected += L"cfg.AddToolSettings \"link.exe\", \"/implib:\"\"..\\lib\\Demo" + s + L".lib\"\"\"\n";
        expected += L"cfg.AddToolSettings \"link.exe\", \"/def:\"\"Demo" + s + L".def\"\"\"\n";
        expected += L"app.clean cfg\napp.build cfg\n\n";
    }
    expected += L"app.documents.saveall\napp.quit\nset app = nothing\n";
    EXPECT_EQ(manager.MakeBuildScriptText().str(), Crlf(expected));
}

struct ScriptCase {
    int action;
    int configuration;
    const char* visible;
    std::vector<std::wstring> built;
    bool quits;
};

// The configurations cleaned and built by a script, in its order.
std::vector<std::wstring> BuiltConfigurations(const std::wstring& script)
{
    std::vector<std::wstring> built;
    std::wstring current;
    size_t pos = 0;
    while (pos < script.size()) {
        size_t end = script.find(L"\r\n", pos);
        std::wstring line = script.substr(pos, end - pos);
        pos = end + 2;
        const std::wstring item = L"set cfg = prj.configurations.item(\"ProjectConfigDll - Win32 ";
        if (line.starts_with(item))
            current = line.substr(item.size(), line.size() - item.size() - 2);
        if (line == L"app.build cfg")
            built.push_back(current);
    }
    return built;
}

TEST_F(CppGenerationManagerTest, BuildScriptByActionAndConfiguration)
{
    const std::vector<std::wstring> all = {L"Debug", L"Debug Unicode", L"Release", L"Release Unicode"};
    const ScriptCase cases[] = {
        {1, 0, "false", {}, true},
        {2, 0, "true", {}, false},
        {3, 0, "true", all, true},
        {3, 1, "true", {L"Debug"}, true},
        {3, 2, "true", {L"Release"}, true},
        {3, 5, "true", {L"Debug Unicode"}, true},
        {3, 6, "true", {L"Release Unicode"}, true},
        {3, 3, "true", {}, true},
        {3, 4, "true", {}, true},
        {3, 7, "true", {}, true},
        {3, 8, "true", {}, true},
    };
    // The post step reads the choices when it runs.
    CCppGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << ", configuration " << c.configuration);
        sample_.cpp->GetProjectPostGen()->SetGeneratorActionId(c.action);
        sample_.cpp->GetProjectPostGen()->SetConfigurationId(c.configuration);
        RecordingLauncher launcher;
        manager.SetProcessLauncher(&launcher);
        listener_.reports.clear();
        manager.RunBuildScript();

        const fs::path script = Gen() / "Demo" / "project" / "runVc.vbs";
        const std::wstring text = ReadText(script);
        EXPECT_EQ(text, manager.MakeBuildScriptText().str());
        EXPECT_NE(text.find(L"\r\napp.visible = " + CString::FromUtf8(c.visible).str() + L"\r\n"), std::wstring::npos);
        EXPECT_EQ(BuiltConfigurations(text), c.built);
        EXPECT_EQ(text.find(L"app.clean cfg") != std::wstring::npos, !c.built.empty());
        EXPECT_EQ(text.ends_with(L"app.documents.saveall\r\napp.quit\r\nset app = nothing\r\n"), c.quits);
        EXPECT_EQ(text.ends_with(L"app.documents.saveall\r\n"), !c.quits);
        EXPECT_EQ(launcher.launches,
                  (std::vector<Launch>{{L"open", GenText() + L"\\Demo\\project\\runVc.vbs", L"", 0}}));
        EXPECT_EQ(listener_.reports, (std::vector{Begin(L"Running Visual C++"), Done(L"Visual C++ executing.")}));
    }
}

TEST_F(CppGenerationManagerTest, BuildScriptNotRunForDoNotGenerateAndNotStartableHere)
{
    CCppGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    listener_.reports.clear();
    manager.RunBuildScript();
    const std::wstring note = L"Visual C++ 6 cannot run on this platform: runVc.vbs was written but not started.";
    EXPECT_EQ(listener_.reports, (std::vector{Begin(L"Running Visual C++"), Skipped(note)}));
    EXPECT_TRUE(fs::exists(Gen() / "Demo" / "project" / "runVc.vbs"));

    fs::remove(Gen() / "Demo" / "project" / "runVc.vbs");
    sample_.cpp->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_DoNotGenerate);
    RecordingLauncher launcher;
    manager.SetProcessLauncher(&launcher);
    listener_.reports.clear();
    manager.RunBuildScript();
    EXPECT_TRUE(listener_.reports.empty());
    EXPECT_TRUE(launcher.launches.empty());
    EXPECT_FALSE(fs::exists(Gen() / "Demo" / "project" / "runVc.vbs"));
}

TEST_F(CppGenerationManagerTest, TestProjectStartsOnlyWhenAskedAndGenerated)
{
    const struct {
        int action;
        bool generated;
        bool starts;
    } cases[] = {{0, true, false}, {1, true, false}, {2, false, false}, {2, true, true}};
    // the test project is written only with the user interface
    sample_.cpp->SetGenerateGui(true);
    CCppGenerationManager manager;
    ASSERT_TRUE(Run(manager));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << ", generated " << c.generated);
        sample_.cpp->GetProjectPostGen()->SetTestProjectActionId(c.action);
        sample_.cpp->SetGenerateTestProject(c.generated);
        RecordingLauncher launcher;
        manager.SetProcessLauncher(&launcher);
        listener_.reports.clear();
        manager.StartTestProject();
        if (!c.starts) {
            EXPECT_TRUE(launcher.launches.empty());
            EXPECT_TRUE(listener_.reports.empty());
            continue;
        }
        EXPECT_EQ(launcher.launches,
                  (std::vector<Launch>{
                      {L"open", L"msdev.exe", L"\"" + GenText() + L"\\Demo\\testProject\\testProject.dsw\"", 1}}));
        EXPECT_EQ(listener_.reports, (std::vector{Begin(L"Starting test project ..."),
                                                  Done(L"Visual C++ (test project) started.")}));
    }
}

TEST_F(CppGenerationManagerTest, TestProjectScriptAddsTheLibrariesAndIsStarted)
{
    sample_.cpp->SetGenerateGui(true);
    sample_.cpp->SetGenerateTestProject(true);
    CCppGenerationManager manager;
    RecordingLauncher launcher;
    manager.SetProcessLauncher(&launcher);
    ASSERT_TRUE(Run(manager));
    EXPECT_EQ(listener_.reports, FullRunReports(true, true));

    const std::wstring folder = GenText() + L"\\Demo\\testProject";
    EXPECT_EQ(launcher.launches, (std::vector<Launch>{{L"open", folder + L"\\testProjectVc.vbs", L"", 0}}));
    std::wstring expected = L"dim app\n\non error resume next\nset app = createobject(\"msdev.application\")\n\n"
                            L"app.documents.open(\"" +
                            folder + L"\\testProject.dsw\")\n"
                                     L"app.visible = false\nAddLibFiles()\napp.documents.SaveAll\napp.quit\n\n"
                                     L"Sub AddLibFiles\n\tDim buildPrj\n\tDim config\n\n"
                                     L"\t' get first (and unique) project\n\tset buildPrj = app.Projects.item(1)\n";
    for (const auto& [name, lib] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"Debug", L"Demo_D.lib"},
             {L"Debug Unicode", L"Demo_DU.lib"},
             {L"Release", L"Demo_R.lib"},
             {L"Release Unicode", L"Demo_RU.lib"}}) {
        expected += L"\tset config = buildPrj.Configurations.item(\"TestProject - Win32 " + name + L"\")\n";
        expected += L"\tconfig.AddToolSettings \"link.exe\", \"/libpath:\"\"..\\lib\"\"\"\n";
        expected += L"\tconfig.AddToolSettings \"link.exe\", \"" + lib + L"\"\n\n";
    }
    expected += L"End Sub\n\n";
    EXPECT_EQ(ReadText(Gen() / "Demo" / "testProject" / "testProjectVc.vbs"), Crlf(expected));
}

TEST_F(CppGenerationManagerTest, TestProjectDialogUsesTheGeneratedClasses)
{
    sample_.cpp->SetGenerateGui(true);
    sample_.cpp->SetGenerateTestProject(true);
    ASSERT_TRUE(Run());
    const std::wstring text = ReadText(Gen() / "Demo" / "testProject" / "TestProjectDlg.cpp");
    EXPECT_TRUE(text.starts_with(Crlf(L"// TestProjectDlg.cpp : implementation file\n//\n\n#include \"stdafx.h\"\n"
                                      L"#include \"TestProject.h\"\n#include \"TestProjectDlg.h\"\n"
                                      L"#include \"DemoCfgManagerDlg.h\"\n")));
    EXPECT_TRUE(text.ends_with(Crlf(L"void CTestProjectDlg::OnCmdRuntest() \n{\n    DemoCfgManagerDlg dlg;\n"
                                    L"    DemoRoot t;\n\n    t.LoadFromXmlFile(_T(\"test.xml\"));\n"
                                    L"    dlg.SetData(t);\n    if (dlg.DoModal() == IDOK) {\n"
                                    L"        t = dlg.GetData();\n        t.SaveToXmlFile(_T(\"test.xml\"));\n"
                                    L"    }\n}\n\n")));
    for (const wchar_t* line : {L"\r\nvoid CTestProjectDlg::OnPaint() \r\n", L"\r\nBEGIN_MESSAGE_MAP(CAboutDlg, CDialog)\r\n",
                                L"\r\n    ON_BN_CLICKED(IDC_CMD_RUNTEST, OnCmdRuntest)\r\n",
                                L"\r\nHCURSOR CTestProjectDlg::OnQueryDragIcon()\r\n"})
        EXPECT_NE(text.find(line), std::wstring::npos) << CString(line).ToUtf8();
    EXPECT_EQ(text.find(L"generated on"), std::wstring::npos);
}

} // namespace

// ---------------------------------------------------------------------------
// Includes of the generated tree

namespace {

std::string AsciiLower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// A path below the generated tree as its lower-case folder names ("a/b/c.h");
// empty when it leaves the tree. Both separators count, and doubled ones are
// one, as on Windows.
std::string TreePath(const std::string& folder, const std::string& relative)
{
    std::vector<std::string> parts;
    std::string text = folder + "/" + relative;
    std::replace(text.begin(), text.end(), '\\', '/');
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = std::min(text.find('/', start), text.size());
        std::string part = text.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            if (parts.empty())
                return {};
            parts.pop_back();
        } else {
            parts.push_back(AsciiLower(part));
        }
    }
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : "/") + part;
    return joined;
}

// The "/I" folders of a Visual C++ 6 project's compiler settings, in order.
std::vector<std::string> IncludeFolders(const fs::path& dsp)
{
    std::vector<std::string> folders;
    std::istringstream in(ReadBytes(dsp));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("# ADD CPP", 0) != 0)
            continue;
        for (size_t at = line.find("/I \""); at != std::string::npos; at = line.find("/I \"", at + 1)) {
            size_t end = line.find('"', at + 4);
            std::string folder = line.substr(at + 4, end - at - 4);
            if (std::find(folders.begin(), folders.end(), folder) == folders.end())
                folders.push_back(folder);
        }
    }
    return folders;
}

struct Include {
    std::string file;
    std::string name;
    bool operator==(const Include&) const = default;
};

void PrintTo(const Include& include, std::ostream* os)
{
    *os << include.file << ": \"" << include.name << "\"";
}

// Every quoted include of the generated .h, .cpp and .rc files that finds no
// file of the tree, letter case ignored, in the including file's folder, in
// the folder of the project that compiles it (where its sources are, which
// Visual C++ searches for every nested include too) or along that project's
// include folders. The test project compiles its own folder and the published
// headers in GP\include; the library everything else.
std::vector<Include> DanglingIncludes(const fs::path& gen, const std::string& prefix, int& checked)
{
    std::set<std::string> files;
    for (const std::string& file : FileTree(gen))
        files.insert(AsciiLower(file));

    const fs::path templates = SourceRoot() / "templates";
    const std::string libraryProject = prefix + "/project";
    const std::string testProject = prefix + "/testProject";
    const std::vector<std::string> libraryFolders =
        IncludeFolders(templates / "ProjectConfigDll" / "ProjectConfigDll.dsp");
    const std::vector<std::string> testFolders = IncludeFolders(templates / "testProject" / "TestProject.dsp");
    EXPECT_FALSE(libraryFolders.empty());
    EXPECT_FALSE(testFolders.empty());

    const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> dangling;
    for (const std::string& file : FileTree(gen)) {
        const std::string extension = AsciiLower(fs::path(file).extension().string());
        if (extension != ".h" && extension != ".cpp" && extension != ".rc")
            continue;
        const std::string folder = fs::path(file).parent_path().generic_string();
        const bool inLibrary = file.rfind(prefix + "/", 0) == 0 && file.rfind(testProject + "/", 0) != 0;
        const std::string& projectFolder = inLibrary ? libraryProject : testProject;
        const std::vector<std::string>& searchFolders = inLibrary ? libraryFolders : testFolders;

        std::istringstream in(ReadBytes(gen / file));
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, includeLine))
                continue;
            const std::string name = match[1];
            ++checked;
            bool found = files.count(TreePath(folder, name)) > 0 || files.count(TreePath(projectFolder, name)) > 0;
            for (const std::string& searchFolder : searchFolders) {
                const std::string base = TreePath(projectFolder, searchFolder);
                found = found || files.count(TreePath(base, name)) > 0;
            }
            if (!found)
                dangling.push_back({file, name});
        }
    }
    return dangling;
}

} // namespace

TEST(CppGenerationManagerIncludes, SampleProjectHasNoDanglingInclude)
{
    for (bool gui : {false, true}) {
        SCOPED_TRACE(gui ? "GenerateGui on" : "GenerateGui off");
        TempFolder temp;
        ResetElementCounter();
        CXmlProject project;
        ASSERT_TRUE(project.LoadFromXmlFile(CString::FromUtf8((SourceRoot() / "examples" / "Sample.xml").string())));
        CXmlProjectSettings_Cpp* cpp = project.GetProjectSettings()->GetProjectSettings_Cpp();
        cpp->SetGenerationPath(temp.Text("gen"));
        cpp->SetGenerateGui(gui);
        ASSERT_TRUE(cpp->GetGenerateTestProject());
        const std::string prefix = cpp->GetClassPrefix().ToUtf8();

        RecordingListener listener;
        CCppGenerationManager manager;
        manager.SetListener(&listener);
        EXPECT_TRUE(manager.Generate(CString::FromUtf8(SourceRoot().string()), &project));
        for (const Report& report : listener.reports)
            EXPECT_NE(report.op, "error") << CString(report.text).ToUtf8();

        // Without GenerateGui there is no test project either, whose dialog
        // would include the main dialog's header.
        int checked = 0;
        EXPECT_EQ(DanglingIncludes(temp.Path() / "gen", prefix, checked), std::vector<Include>{});
        // The scan saw the includes of the generated classes, not just a few.
        EXPECT_GT(checked, 150);
    }
}
