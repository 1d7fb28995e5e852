/*
 * Checks that CAtlGenerationManager stops before writing anything when the ATL target is switched
 * off or its settings fail the checks. The disabled test runs through the fixture. Each refusal
 * case instead gets its own temporary folder and sample, which a SettingsCase lambda changes
 * before returning the error reports it expects; ExpectRefused then runs Generate with a recording
 * listener and a counting GUID source. ExpectRefused requires a false result, exactly the expected
 * reports after the opening line, an empty folder and no GUID request. Error lines come in the
 * manager's checking order, which can differ from the order in which a lambda made its changes.
 */
#include "generation/atl/AtlGenerationManager.h"

#include "generation/atl/AtlGenerationManagerFixture.h"
#include "model/MainDialog.h"
#include "model/MemberValidation.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace gentest;
using namespace atl_manager_test;

namespace {

// ---------------------------------------------------------------------------
// Disabled target and settings check

TEST_F(AtlGenerationManagerTest, DisabledTargetReportsOneLineAndKeepsTheRegistries)
{
    // Both ways of turning generation off: disabled with action 1, which would otherwise generate,
    // and enabled with action 0, do not generate.
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled" : "do not generate");
        sample_.atl->SetEnabled(!disable);
        sample_.atl->GetProjectPostGen()->SetGeneratorActionId(disable ? 1 : 0);
        // An entry is placed in the static registry beforehand to show that a skipped run leaves
        // it in place.
        CAtlBaseGenerator::GeneratedSourceFiles[L"Kept.cpp"] = L"x";
        listener_.reports.clear();
        EXPECT_TRUE(Run());
        EXPECT_EQ(listener_.reports, std::vector{Done(L"ATL dll generation disabled")});
        // Not even the generation folder is created.
        EXPECT_FALSE(fs::exists(Gen()));
        EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles.count(L"Kept.cpp"), 1u);
        // No GUID is requested when nothing is generated.
        EXPECT_EQ(guids_.calls, 0);
    }
}

// One refusal case: a label for the trace, and a change made to a fresh sample.
struct SettingsCase {
    const char* name;
    // Changes the sample and returns the lines expected after "Checking settings ...".
    std::function<std::vector<Report>(Sample&)> change;
};

// The run stops after the lines the case expects, writes nothing and makes
// no GUID.
void ExpectRefused(const SettingsCase& c, const zqString& startup)
{
    SCOPED_TRACE(c.name);
    // A private folder and sample per case, so one case's changes never reach the next and the
    // empty-tree check sees only this run.
    TempFolder temp;
    Sample sample(temp);
    std::vector<Report> expected{Begin(L"Checking settings ...")};
    for (const Report& r : c.change(sample))
        expected.push_back(r);
    RecordingListener listener;
    FakeGuidSource guids;
    CAtlGenerationManager manager;
    manager.SetListener(&listener);
    manager.SetGuidSource(&guids);
    // Generate must refuse and return false.
    EXPECT_FALSE(manager.Generate(startup, &sample.project));
    EXPECT_EQ(listener.reports, expected);
    // The sample's folder stays empty, so the checks finish before any file or folder is made.
    EXPECT_TRUE(FileTree(temp.Path()).empty());
    EXPECT_EQ(guids.calls, 0);
}

TEST_F(AtlGenerationManagerTest, RefusedSettingsReportTheirLinesAndWriteNothing)
{
    const SettingsCase cases[] = {
        {"empty prefix",
         [](Sample& s) {
             s.atl->SetClassPrefix(L"");
             return std::vector{Error(L"Class prefix is empty.")};
         }},
        {"empty path",
         [](Sample& s) {
             s.atl->SetGenerationPath(L"");
             return std::vector{Error(L"Invalid generation path")};
         }},
        {"prefix leading out of the folder",
         [](Sample& s) {
             s.atl->SetClassPrefix(L"..\\x");
             // A prefix holding .. and a backslash is refused by the C identifier rule.
             return std::vector{Error(L"Class prefix \"..\\x\" is not a C identifier.")};
         }},
        {"quote in the generation path",
         [](Sample& s) {
             // The valid path is kept and only the quote and command are appended, so the quote
             // alone makes it wrong.
             s.atl->SetGenerationPath(s.atl->GetGenerationPath() + L"\" & del x");
             return std::vector{Error(L"Generation path holds a double quote or a line break.")};
         }},
        {"line break in the post-build path",
         [](Sample& s) {
             s.atl->SetPostBuildPath(L"C:\\out\ndel x");
             return std::vector{Error(L"Post-build path holds a double quote or a line break.")};
         }},
        {"batch metacharacters in the post-build path",
         [](Sample& s) {
             // Any of % & | < > ^ is refused; here it is the ampersand.
             s.atl->SetPostBuildPath(L"C:\\out & del x");
             return std::vector{Error(L"Post-build path holds one of the characters % & | < > ^.")};
         }},
        {"batch metacharacters in the DLL file name prefix",
         [](Sample& s) {
             s.atl->SetDllFileNamePrefix(L"My%PATH%");
             return std::vector{Error(
                 L"DLL file name prefix \"My%PATH%\" holds a character that a DLL name or a batch line cannot carry.")};
         }},
        {"folder in the DLL file name prefix",
         [](Sample& s) {
             // A backslash in the DLL prefix is refused with the same message as the percent
             // signs.
             s.atl->SetDllFileNamePrefix(L"..\\My");
             return std::vector{Error(
                 L"DLL file name prefix \"..\\My\" holds a character that a DLL name or a batch line cannot carry.")};
         }},
        {"DLL file name prefix and generation path outside Windows-1252",
         [](Sample& s) {
             // Both settings fail, and the generation path line is reported first although it was
             // set second.
             s.atl->SetDllFileNamePrefix(L"My\u4e2d");
             s.atl->SetGenerationPath(L"C:\\Out\\g\u00e9n \u4e2d");
             return std::vector{
                 Error(L"Generation path holds a character that Windows-1252 cannot represent."),
                 Error(L"DLL file name prefix \"My\u4e2d\" holds a character that a DLL name or a batch line cannot "
                       L"carry.")};
         }},
        {"inherited definition that names no class",
         [](Sample& s) {
             // Backup points its inherited definition at an id that no class has.
             s.backup->SetInheritClassId(L"nowhere");
             return std::vector{Error(L"Class Backup inherits its definition from \"nowhere\", which names no class.")};
         }},
        {"map key naming no member",
         [](Sample& s) {
             s.client->GetCardinality()->SetMapSortKey(L"Nope");
             return std::vector{Error(L"Map class Client: sort key \"Nope\" names no direct member that is not a class.")};
         }},
        {"map key naming a class",
         [](Sample& s) {
             // Sub is a nested class of Client, so it cannot serve as the sort key even though it
             // is a direct child.
             Class(s.client, L"Sub", enCardinality_SingleInstance, enRenderingMode_None);
             s.client->GetCardinality()->SetMapSortKey(L"Sub");
             return std::vector{Error(L"Map class Client: sort key \"Sub\" names no direct member that is not a class.")};
         }},
        {"map key of a type that cannot key a map",
         [](Sample& s) {
             Member(s.client, enDataType_Boolean, L"Active");
             s.client->GetCardinality()->SetMapSortKey(L"Active");
             return std::vector{Error(L"Map class Client: key member Active is Boolean, which cannot key a map.")};
         }},
        {"member named like the items of an array without container node but for case",
         [](Sample& s) {
             // With no container node, the array's items are written as title elements straight
             // into Root, beside the Title member.
             Class(s.root, L"title", enCardinality_Array, enRenderingMode_FlatList)
                 ->GetCardinality()
                 ->SetUseContainerNode(false);
             Member(s.root, enDataType_String, L"Title");
             return std::vector{Error(L"Class Root: the items of nested class title and member Title write the "
                                      L"elements \"title\" and \"Title\", whose names differ at most in letter case: "
                                      L"reading, which ignores the case, would take one for the other.")};
         }},
        {"member named like a container element but for case",
         [](Sample& s) {
             // Server's container element is ServerArray, so a member Serverarray clashes with it
             // once case is ignored.
             Member(s.root, enDataType_String, L"Serverarray");
             return std::vector{Error(L"Class Root: the container of nested class Server and member Serverarray "
                                      L"write the elements \"ServerArray\" and \"Serverarray\", whose names differ at "
                                      L"most in letter case: reading, which ignores the case, would take one for the "
                                      L"other.")};
         }},
        {"tree icon id beyond the resource id range",
         [](Sample& s) {
             s.atl->SetGenerateGui(true);
             // With offset 0, the main dialog's single icon id falls outside 1 to 65535.
             s.atl->SetResourcesOffset(0);
             s.project.GetMainDialog()->SetIconFileName(L"main.ico");
             return std::vector{Error(L"Resources offset 0 puts the 1 icon id(s) outside 1 to 65535.")};
         }},
        {"grid class that is not an array",
         [](Sample& s) {
             s.atl->SetGenerateGui(true);
             // Option is not an array, so grid rendering is refused for it.
             s.option->SetRenderingMode(enRenderingMode_Grid);
             return std::vector{Error(L"Class Option is shown as a grid but is not an array.")};
         }},
        {"stored GUIDs that are none",
         [](Sample& s) {
             s.atl->SetTypeLibraryGuid(L"SampleLib");
             // The closing brace is missing, which is enough to refuse this value.
             s.client->GetCardinality()->SetMapClassGuid(L"{01234567-89AB-CDEF-FEDC-BA9876543210");
             // Never written anywhere: the class takes Server's definition.
             s.backup->SetAtlClassGuid(L"junk");
             return std::vector{
                 Error(L"TypeLibraryGuid of the ATL settings is not a GUID: \"SampleLib\"."),
                 Error(L"MapClassGuid of class Client is not a GUID: \"{01234567-89AB-CDEF-FEDC-BA9876543210\".")};
         }},
    };
    for (const SettingsCase& c : cases)
        ExpectRefused(c, startup_);
}

// Two parts of the run that would write one file or declare one name in the
// type library, and names that the IDL reserves.
TEST_F(AtlGenerationManagerTest, GeneratedNameClashesAndIdlKeywordsAreRefused)
{
    // Each message names the element id of the parties involved, so the expected lines are built
    // from the ids.
    auto id = [](CXmlBaseElement* e) { return e->GetId().str(); };
    auto files = [](const std::wstring& first, const std::wstring& second, const wchar_t* name) {
        return Error(first + L" and " + second + L" both give the generated name " + name +
                     L": the files of one would overwrite the other's.");
    };
    auto library = [](const std::wstring& first, const std::wstring& second, const wchar_t* name) {
        return Error(first + L" and " + second + L" both give the generated name " + name +
                     L": the type library would declare it twice.");
    };
    auto keyword = [](const std::wstring& origin, const wchar_t* name) {
        return Error(origin + L" gives the generated name " + name + L", which is a keyword of the IDL.");
    };
    // Adds a single-instance class under Root, with GUI generation on or off as the case needs.
    auto added = [](Sample& s, const wchar_t* name, bool gui) {
        s.atl->SetGenerateGui(gui);
        return Class(s.root, name, enCardinality_SingleInstance, enRenderingMode_None);
    };
    const SettingsCase cases[] = {
        {"classes named like the resource class, the node record and the main dialog",
         [&](Sample& s) {
             // Added in the order resource, record, dialog, but reported as resource, dialog,
             // record, the order of the manager's checks.
             CXmlClassInfo* resource = added(s, L"Resource", true);
             CXmlClassInfo* record = added(s, L"TreeNodeInfo", true);
             CXmlClassInfo* dialog = added(s, L"CfgManagerDlg", true);
             return std::vector{
                 files(L"Class Resource (element " + id(resource) + L")", L"the resource class", L"DemoResource"),
                 files(L"Class CfgManagerDlg (element " + id(dialog) + L")", L"the main dialog",
                       L"DemoCfgManagerDlg"),
                 files(L"Class TreeNodeInfo (element " + id(record) + L")", L"the tree's node record",
                       L"DemoTreeNodeInfo")};
         }},
        {"a class named like the main dialog's COM wrapper",
         [&](Sample& s) {
             // The class MainDialog clashes twice: its file name with the COM wrapper, and its
             // interface IDemoMainDialog with the main dialog's interface.
             CXmlClassInfo* c = added(s, L"MainDialog", true);
             return std::vector{files(L"Class MainDialog (element " + id(c) + L")", L"the main dialog's COM wrapper",
                                      L"DemoMainDialog"),
                                library(L"The interface of class MainDialog (element " + id(c) + L")",
                                        L"the main dialog's interface", L"IDemoMainDialog")};
         }},
        {"a class named like another's interface",
         [&](Sample& s) {
             // GUI is off here; this class's coclass name IDemoOption equals the interface that
             // class Option produces.
             CXmlClassInfo* c = added(s, L"IDemoOption", false);
             return std::vector{library(L"The interface of class Option (element " + id(s.option) + L")",
                                        L"the coclass of class IDemoOption (element " + id(c) + L")",
                                        L"IDemoOption")};
         }},
        {"a class named like the type library",
         [&](Sample& s) {
             // DemoLib is refused although the type library is DEMOLib, so this comparison ignores
             // letter case.
             CXmlClassInfo* c = added(s, L"DemoLib", false);
             return std::vector{library(L"The coclass of class DemoLib (element " + id(c) + L")", L"the type library",
                                        L"DEMOLib")};
         }},
        {"members and classes named like keywords of the IDL",
         [&](Sample& s) {
             std::vector<Report> lines;
             CXmlClassInfo* c = added(s, L"interface", false);
             lines.push_back(keyword(L"The coclass of class interface (element " + id(c) + L")", L"interface"));
             for (const wchar_t* name : {L"default", L"module", L"library", L"import", L"switch", L"int", L"float",
                                         L"short"}) {
                 CXmlBaseElement* m = Member(s.server, enDataType_Long, name);
                 lines.push_back(keyword(L"Member " + std::wstring(name) + L" (element " + id(m) + L") of class Server",
                                         name));
             }
             // Keywords as the IDL compiler reads them: in this letter case only.
             Member(s.option, enDataType_Long, L"Default");
             Member(s.option, enDataType_Long, L"INT");
             return lines;
         }},
        {"an enumeration type named like a keyword",
         [&](Sample& s) {
             // The member um with a static enumeration gives an enumeration type named enum, as
             // the expected line shows, and enum is an IDL keyword.
             auto* m = static_cast<CXmlMemberInfo*>(Member(s.server, enDataType_Long, L"um"));
             m->GetMemberValidation()->SetValidationMode(enValidationMode_StaticEnum);
             m->GetMemberValidation()->GetStaticEnum()->SetItem(L"A", 1, L"1", L"");
             return std::vector{keyword(L"Member um (element " + id(m) + L") of class Server", L"enum")};
         }},
    };
    for (const SettingsCase& c : cases)
        ExpectRefused(c, startup_);
    // A class named like the dialog of another.
    const struct {
        const wchar_t* className;
        const wchar_t* dialog;
        // Pointer to the Sample member that holds the class owning the clashing dialog.
        CXmlClassInfo* Sample::*owner;
    } dialogs[] = {
        {L"OptionDlg", L"The dialog", &Sample::option},
        {L"serverarraydlg", L"The array dialog", &Sample::server},
        {L"ClientMapDlg", L"The map dialog", &Sample::client},
    };
    for (const auto& row : dialogs) {
        // The label is kept in a string that lives through the call, since SettingsCase holds only
        // a char pointer.
        const std::string label = CString(row.className).ToUtf8();
        ExpectRefused({label.c_str(),
                       [&](Sample& s) {
                           // The lower-case serverarraydlg still clashes with Server's array
                           // dialog, so file names are compared without regard to case.
                           CXmlClassInfo* c = added(s, row.className, true);
                           CXmlClassInfo* owner = s.*row.owner;
                           return std::vector{files(std::wstring(row.dialog) + L" of class " + owner->GetName().str() +
                                                        L" (element " + id(owner) + L")",
                                                    L"class " + std::wstring(row.className) + L" (element " + id(c) + L")",
                                                    (L"Demo" + std::wstring(row.className)).c_str())};
                       }},
                      startup_);
    }
}

} // namespace
