/*
 * Tests that the C++ generation manager refuses bad settings and bad class trees before it writes
 * anything, and that it accepts some edge inputs. Each refusal is a SettingsCase: its lambda edits
 * a fresh Sample and the start-up directory, and returns the error reports expected after
 * "Checking settings ...". ExpectRefused runs Generate in its own temporary folder with a
 * recording listener. It then checks that Generate fails, that the reports match in order, and
 * that the folder stays empty. Other tests cover paths within Windows-1252, any start-up
 * directory, names left free without the user interface, and a disabled target that leaves the
 * header registry alone.
 */
#include "generation/cpp/CppGenerationManager.h"

#include "generation/cpp/CppGenerationManagerFixture.h"
#include "model/MemberValidation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace gentest;
using namespace cpp_manager_test;

namespace {

// ---------------------------------------------------------------------------
// Settings check

struct SettingsCase {
    // Passed to SCOPED_TRACE, so a failure names the case that produced it.
    const char* name;
    // Changes the sample and returns the lines expected after "Checking settings ...".
    std::function<std::vector<Report>(Sample&, zqString& startup)> change;
};

// The run stops after the lines the case expects and writes nothing.
void ExpectRefused(const SettingsCase& c, const zqString& startupDirectory)
{
    SCOPED_TRACE(c.name);
    // Each case gets its own folder and Sample, so the edits of one case never reach the next, and
    // the empty-tree check sees only what this run could write.
    TempFolder temp;
    Sample sample(temp);
    // Copied so that a case can change the start-up directory without changing the fixture's
    // value.
    zqString startup = startupDirectory;
    // The Begin line comes first; the case's errors follow in the order the check emits them.
    std::vector<Report> expected{Begin(L"Checking settings ...")};
    for (const Report& r : c.change(sample, startup))
        expected.push_back(r);
    RecordingListener listener;
    CCppGenerationManager manager;
    manager.SetListener(&listener);
    EXPECT_FALSE(manager.Generate(startup, &sample.project));
    EXPECT_EQ(listener.reports, expected);
    // Nothing may exist under the temporary folder, which shows the refusal came before any file
    // or folder was created.
    EXPECT_TRUE(FileTree(temp.Path()).empty());
}

TEST_F(CppGenerationManagerTest, RefusedSettingsReportTheirLineAndWriteNothing)
{
    // Each case breaks one setting of a valid sample, except the last, which breaks two and
    // expects both errors. This shows the check reports every fault rather than stopping at the
    // first.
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
             // A prefix made of dots and a backslash is refused by the same identifier rule as a
             // prefix with a blank.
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
             // A quote appended to a valid path is enough to refuse it; the generated scripts and
             // batch files write these paths inside quotes.
             s.cpp->SetGenerationPath(s.cpp->GetGenerationPath() + L"\" & del x");
             return std::vector{Error(L"Generation path holds a double quote or a line break.")};
         }},
        {"line break in the post-build path",
         [](Sample& s, zqString&) {
             // CR and LF in the post-build path count as a line break.
             s.cpp->SetPostBuildPath(L"C:\\out\r\ndel x");
             return std::vector{Error(L"Post-build path holds a double quote or a line break.")};
         }},
        {"generation path that Windows-1252 cannot hold",
         [](Sample& s, zqString&) {
             // The generation path holds characters outside Windows-1252; the next case applies
             // the same check to the post-build path.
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
             // Only quotes and line breaks are refused in the start-up directory; the test after
             // this one shows any other character passes.
             startup += L"\"";
             return std::vector{Error(L"Start-up directory holds a double quote or a line break.")};
         }},
        {"class name",
         [](Sample& s, zqString&) {
             s.server->SetName(L"Ser ver");
             // Bad class and member names are reported by element id, so the message still locates
             // the element when the name itself is the fault.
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
             // Server now inherits Client's definition, which gives two errors. Root holds two
             // nested classes of Client's definition, and Backup, which inherits Server's
             // definition in the sample, now points at a class that is not generated itself.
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
             // Backup is repointed to Option, which lies inside the inheriting Server, so Option
             // is refused for the class around it.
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
             // A nested class named Sub exists, but it is still refused as a sort key because it
             // is a class.
             Sample::Class(s.client, L"Sub", enCardinality_SingleInstance, enRenderingMode_None);
             s.client->GetCardinality()->SetMapSortKey(L"Sub");
             return std::vector{Error(L"Map class Client: sort key \"Sub\" names no direct member that is not a class.")};
         }},
        {"grid class that is not an array",
         [](Sample& s, zqString&) {
             // The user interface is switched on so that Option's grid rendering is checked;
             // Option is not an array.
             s.cpp->SetGenerateGui(true);
             s.option->SetRenderingMode(enRenderingMode_Grid);
             return std::vector{Error(L"Class Option is shown as a grid but is not an array.")};
         }},
        {"two refused names",
         [](Sample& s, zqString&) {
             // The prefix error comes first; the empty name is shown as "".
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
    // A directory link named by these bytes points at the source tree, so generation reads its
    // inputs through a start-up directory with that name.
    const fs::path startup = temp_.Path() / "\xe4\xb8\xad";
    fs::create_directory_symlink(SourceRoot(), startup);
    // The narrow path is read as UTF-8 into the wide start-up string.
    startup_ = CString::FromUtf8(startup.string());
    sample_.cpp->SetGenerationPath(temp_.Text("g\xc3\xa9n \xe2\x82\xac"));
    // A post-build path with a character that Windows-1252 holds.
    sample_.cpp->SetPostBuildPath(L"C:\\Caf\u00e9");
    EXPECT_TRUE(Run());
    EXPECT_EQ(listener_.reports, FullRunReports(false, false));
    // The batch file is read as raw bytes: the post-build path must appear after an opening quote,
    // with that character as its single Windows-1252 byte.
    EXPECT_NE(ReadBytes(temp_.Path() / "g\xc3\xa9n \xe2\x82\xac" / "Demo" / "project" / "postbuild_D.bat").find("\"C:\\Caf\xe9\\"),
              std::string::npos);
}

// Models whose generated code would not compile or would lose data.
TEST_F(CppGenerationManagerTest, RefusedClassTreesReportTheirLineAndWriteNothing)
{
    // Element id text, as it appears in the error messages.
    auto id = [](CXmlBaseElement* e) { return e->GetId().str(); };
    auto member = [](CXmlClassInfo* owner, int type, const wchar_t* name) {
        return static_cast<CXmlMemberInfo*>(Sample::Member(owner, type, name));
    };
    // Adds a single-instance nested class that takes the definition of the given class.
    auto inheriting = [](CXmlClassInfo* owner, const wchar_t* name, CXmlClassInfo* definition) {
        CXmlClassInfo* c = Sample::Class(owner, name, enCardinality_SingleInstance, enRenderingMode_None);
        c->SetDefinitionInheritance(true);
        c->SetInheritClassId(definition->GetId());
        return c;
    };
    // Switches a member to a static enumeration and adds items as name, enum value and value text.
    auto enumerate = [](CXmlMemberInfo* m, std::initializer_list<std::tuple<const wchar_t*, long, const wchar_t*>> items) {
        m->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
        for (const auto& [name, enumValue, value] : items)
            m->GetMemberValidation()->GetStaticEnum()->SetItem(name, enumValue, value, L"");
    };
    // Client's member Name, which the cases below expect to be reported as Client's map key.
    auto nameKey = [](Sample& s) { return static_cast<CXmlMemberInfo*>(s.client->FindElementByName(L"Name", 0, false)); };
    const SettingsCase cases[] = {
        {"two classes of one name",
         [&](Sample& s, zqString&) {
             // Renaming Option to Server gives two classes with the generated name DemoServer; the
             // error names both by element id.
             s.option->SetName(L"Server");
             return std::vector{Error(L"Class Server (element " + id(s.server) + L") and class Server (element " +
                                      id(s.option) + L") both give the generated name DemoServer: the files of one "
                                      L"would overwrite the other's.")};
         }},
        {"names apart only by letter case",
         [&](Sample& s, zqString&) {
             // Names are compared ignoring case; the message shows the second class's spelling in
             // the generated name.
             s.option->SetName(L"SERVER");
             return std::vector{Error(L"Class Server (element " + id(s.server) + L") and class SERVER (element " +
                                      id(s.option) + L") both give the generated name DemoSERVER: the files of one "
                                      L"would overwrite the other's.")};
         }},
        {"a class named like a container",
         [&](Sample& s, zqString&) {
             // Server's array class is named by appending Array, so a class named ServerArray
             // takes the same generated name.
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
             // A key that is not persisted would leave the map items without keys when read back.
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
             // Host and the new Weight are both stored as the element's text node, which one
             // element can hold only once.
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
             // Spare sits in Root beside Server and takes Server's definition.
             inheriting(s.root, L"Spare", s.server);
             return std::vector{Error(L"Class Root: nested classes Server and Spare both use the definition of "
                                      L"Server, which the class would declare twice.")};
         }},
        {"definition of an enclosing class",
         [&](Sample& s, zqString&) {
             // Loop lies inside Option, which is inside Server, and takes Server's definition, so
             // Server would contain itself.
             inheriting(s.option, L"Loop", s.server);
             return std::vector{Error(L"Class Loop inherits its definition from Server, which holds it: the "
                                      L"generated classes would contain themselves.")};
         }},
        {"definitions holding each other",
         [&](Sample& s, zqString&) {
             // Server > Option > Loop (Client's definition), Client > Backup (Server's definition).
             inheriting(s.option, L"Loop", s.client);
             // Both cycles are reported, Loop's first.
             return std::vector{Error(L"Class Loop inherits its definition from Client, which holds it: the "
                                      L"generated classes would contain themselves."),
                                Error(L"Class Backup inherits its definition from Server, which holds it: the "
                                      L"generated classes would contain themselves.")};
         }},
        {"names apart only by the first letter's case",
         [&](Sample& s, zqString&) {
             // The variable name lowercases the first letter and appends an underscore, so both
             // Host and host become host_.
             member(s.server, enDataType_Long, L"host");
             return std::vector{Error(L"Class Server: Host and host would both be stored in the variable host_.")};
         }},
        {"member named like a nested container",
         [&](Sample& s, zqString&) {
             // Server's array is held in serverArray_, the same variable a Root member named
             // ServerArray gets.
             member(s.root, enDataType_String, L"ServerArray");
             return std::vector{
                 Error(L"Class Root: Server and ServerArray would both be stored in the variable serverArray_.")};
         }},
        {"member named like the items of an array without container node but for case",
         [&](Sample& s, zqString&) {
             // Without a container node, the items of title are written as "title" elements
             // directly in Root, beside the "Title" element of the member.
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
             // Server's container element is "ServerArray", which differs only in case from member
             // Serverarray's element.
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
             // Only Host and HOST clash; the attribute Weight and the element WEIGHT are allowed.
             return std::vector{Error(L"Class Server: member Host and member HOST write the attributes \"Host\" and "
                                      L"\"HOST\", whose names differ at most in letter case: reading, which ignores "
                                      L"the case, would take one for the other.")};
         }},
        {"enumerated member beside a member named like its value getter",
         [&](Sample& s, zqString&) {
             // An enumerated member gets a getter named Get, its name and _Value, so Mode gives
             // GetMode_Value, the same getter as a member named Mode_Value.
             enumerate(member(s.server, enDataType_Long, L"Mode"), {{L"A", 1, L"1"}});
             member(s.server, enDataType_Long, L"Mode_Value");
             return std::vector{
                 Error(L"Class Server: members Mode and Mode_Value would both declare the method GetMode_Value.")};
         }},
        {"enumeration items",
         [&](Sample& s, zqString&) {
             // The item names give a hyphen, two names that become one enumerator once the blank
             // is dropped, and enum value 1 used twice; the values "0x3" and "-4" pass for a Long.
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
             // For Long, 0xFFFFFFFF and -2147483648 are accepted. Words, fractions, a leading-zero
             // 08, 2147483648 and 0x1FFFFFFFF are refused.
             enumerate(member(s.server, enDataType_Long, L"Level"),
                       {{L"Low", 0, L"low"}, {L"Half", 1, L"0.5"}, {L"Octal", 2, L"08"}, {L"Wide", 3, L"2147483648"},
                        {L"Least", 4, L"-2147483648"}, {L"Mask", 5, L"0xFFFFFFFF"}, {L"Wider", 6, L"0x1FFFFFFFF"}});
             // For Double, 1.5, -2e3, .5, 08.5 and 7 pass while 09 and x do not, which matches C
             // literal rules: 08.5 is a valid floating literal, but 09 is an invalid octal one.
             enumerate(member(s.server, enDataType_Double, L"Ratio"),
                       {{L"A", 0, L"1.5"}, {L"B", 1, L"-2e3"}, {L"C", 2, L".5"}, {L"D", 3, L"x"}, {L"E", 4, L"08.5"},
                        {L"F", 5, L"09"}, {L"G", 6, L"7"}});
             // For Boolean, "true" passes and "no" does not.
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
    // Builds the text naming a user-interface file derived from a class. The class is picked by
    // pointer to a member of Sample, so the name and id come from the fresh Sample each case
    // creates.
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
        // Decides which of the two names the error lists first.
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
        // The label outlives the ExpectRefused call that traces its c_str.
        const std::string label = CString(row.className).ToUtf8();
        ExpectRefused({label.c_str(),
                       [&](Sample& s, zqString&) {
                           // Resource clashes even without the user interface; the other rows
                           // switch it on.
                           s.cpp->SetGenerateGui(row.gui);
                           CXmlClassInfo* c = Sample::Class(s.root, row.className, enCardinality_SingleInstance,
                                                            enRenderingMode_None);
                           // Built after the class is added, because the message names the new
                           // class's element id.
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
    // There is no SetGenerateGui call here, so the run writes no user interface, and classes named
    // like its files must generate normally.
    for (const wchar_t* name : {L"OptionDlg", L"ServerArrayDlg", L"ClientMapDlg", L"TreeNodeInfo", L"CfgManagerDlg"})
        Sample::Class(sample_.root, name, enCardinality_SingleInstance, enRenderingMode_None);
    EXPECT_TRUE(Run());
    // This header comes from the added class CfgManagerDlg, since no main dialog claims the name.
    EXPECT_TRUE(fs::exists(Gen() / "Demo" / "include" / "DemoCfgManagerDlg.h"));
}

TEST_F(CppGenerationManagerTest, DisabledTargetReportsOneLineAndKeepsTheRegistries)
{
    // Two ways to a one-line run: a disabled target, and an enabled target with action 0. Both
    // report the same line, create no generation folder and leave the header registry alone.
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled" : "do not generate");
        sample_.cpp->SetEnabled(!disable);
        sample_.cpp->GetProjectPostGen()->SetGeneratorActionId(disable ? 1 : 0);
        // The static registry is seeded before each run, so the count check shows the run did not
        // clear it.
        CCppBaseGenerator::GeneratedHeaderFiles[L"Kept.h"] = L"x";
        listener_.reports.clear();
        EXPECT_TRUE(Run());
        EXPECT_EQ(listener_.reports, std::vector{Done(L"MFC dll generation disabled")});
        EXPECT_FALSE(fs::exists(Gen()));
        EXPECT_EQ(CCppBaseGenerator::GeneratedHeaderFiles.count(L"Kept.h"), 1u);
    }
}

} // namespace
