/*
 * Runs the whole ATL generation through CAtlGenerationManager on a small project and checks what
 * ties the COM classes to the registry. This covers one .rgs script per coclass, the entry file's
 * object map, which array collections are written, and the refusal of a class whose name clashes
 * with the main dialog wrapper. The fixture builds the class tree in its constructor. Run clears
 * the recorded reports, generates into a temporary folder and returns the manager's result.
 * ProjectFolder is where the scripts and the entry file land.
 */
#include "generation/atl/AtlGenerationManager.h"

#include "generation/GenerationRunTestSupport.h"
#include "generation/cpp/AssemblyTestSupport.h"
#include "model/ClassCardinality.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace gentest;

namespace {

using assembly_test::Expected;

// Prefix Demo, the ATL target generating into temp's "gen":
//   Root (Count) > Client (map keyed by Name) > Backup (array, takes
//   Server's definition) > Extra (array); Root > Server (array) > Option.
class AtlRegistryScriptsTest : public ::testing::Test {
protected:
    // GUI generation is on, so the main dialog wrapper is part of every run unless a test turns it
    // off. Backup takes Server's definition, so the tests expect neither Backup nor Extra below it
    // to get a coclass, a script or array files.
    AtlRegistryScriptsTest()
    {
        atl_ = project_.GetProjectSettings()->GetProjectSettings_Atl();
        atl_->SetEnabled(true);
        atl_->SetClassPrefix(L"Demo");
        atl_->SetGenerationPath(temp_.Text("gen"));
        atl_->SetGenerateGui(true);
        atl_->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
        root_ = project_.GetRootClass();
        Add(root_, enDataType_Long, L"Count");
        client_ = AddClass(root_, L"Client", enCardinality_Map);
        Add(client_, enDataType_String, L"Name");
        client_->GetCardinality()->SetMapSortKey(L"Name");
        server_ = AddClass(root_, L"Server", enCardinality_Array);
        AddClass(server_, L"Option", enCardinality_SingleInstance);
        CXmlClassInfo* backup = AddClass(client_, L"Backup", enCardinality_Array);
        backup->SetDefinitionInheritance(true);
        backup->SetInheritClassId(server_->GetId());
        AddClass(backup, L"Extra", enCardinality_Array);
        fs::create_directories(temp_.Path() / "startup");
    }

    static CXmlBaseElement* Add(CXmlClassInfo* owner, int type, const wchar_t* name)
    {
        CXmlBaseElement* element = CreateProjectElement(type);
        element->SetName(name);
        // A failed attach is recorded as a test failure, but the element is still returned, so the
        // constructor goes on building the tree.
        EXPECT_TRUE(owner->AttachElement(element));
        return element;
    }
    static CXmlClassInfo* AddClass(CXmlClassInfo* owner, const wchar_t* name, int cardinality)
    {
        auto* c = static_cast<CXmlClassInfo*>(Add(owner, enDataType_Class, name));
        c->GetCardinality()->SetCardinality(cardinality);
        return c;
    }

    bool Run()
    {
        CAtlGenerationManager manager;
        // Reports are cleared on each run so that a test reads only what its own run reported.
        listener_.reports.clear();
        manager.SetListener(&listener_);
        return manager.Generate(CString::FromUtf8(SourceRoot().string()), &project_);
    }

    fs::path ProjectFolder() const { return temp_.Path() / "gen" / "Demo" / "project"; }

    TempFolder temp_;
    RecordingListener listener_;
    CXmlProject project_;
    CXmlProjectSettings_Atl* atl_ = nullptr;
    CXmlClassInfo* root_ = nullptr;
    CXmlClassInfo* client_ = nullptr;
    CXmlClassInfo* server_ = nullptr;
};

TEST_F(AtlRegistryScriptsTest, OneScriptPerCoclassOfAClassACollectionAndTheMainDialog)
{
    ASSERT_TRUE(Run());
    const struct {
        const char* file;
        std::wstring progId;
        std::wstring name;
        zqString guid;
    } cases[] = {
        {"Root.rgs", L"Demo.Root", L"Root", root_->GetAtlClassGuid()},
        {"ServerArray.rgs", L"Demo.ServerArray", L"ServerArray", server_->GetCardinality()->GetArrayClassGuid()},
        {"ClientMap.rgs", L"Demo.ClientMap", L"ClientMap", client_->GetCardinality()->GetMapClassGuid()},
        {"MainDialog.rgs", L"Demo.MainDialog", L"MainDialog", atl_->GetMainDialogClassGuid()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A textual GUID without braces is 36 characters long, so a wrong-length GUID fails here
        // before it is put into the expected script.
        ASSERT_EQ(c.guid.GetLength(), 36);
        // One template serves all four scripts; only the ProgID, the name, the GUID and the shared
        // type library GUID differ.
        EXPECT_EQ(ReadText(ProjectFolder() / c.file),
                  Expected("atl/RegistryScript.rgs.txt", {{L"%ProgID%", c.progId},
                                                         {L"%Name%", c.name},
                                                         {L"%Guid%", c.guid.str()},
                                                         {L"%TypeLib%", atl_->GetTypeLibraryGuid().str()}}));
    }
    // A class that takes another's definition, and everything in it, has no
    // coclass of its own.
    std::set<std::string> scripts;
    for (const std::string& name : FilesIn(ProjectFolder())) {
        if (name.ends_with(".rgs"))
            scripts.insert(name);
    }
    // Client and Server each get a class script and a collection script, and Option gets only its
    // own. Backup, Extra and their collections are absent.
    EXPECT_EQ(scripts, (std::set<std::string>{"Client.rgs", "ClientMap.rgs", "MainDialog.rgs", "Option.rgs",
                                              "Root.rgs", "Server.rgs", "ServerArray.rgs"}));
}

TEST_F(AtlRegistryScriptsTest, EntryFileMapsTheCoclassesInPreOrder)
{
    // The same project runs with and without the GUI. Removing MainDialog.rgs at the end of each
    // pass keeps the first pass's file from satisfying the second pass's check that none is
    // written.
    for (bool gui : {true, false}) {
        SCOPED_TRACE(gui ? "with the user interface" : "without the user interface");
        atl_->SetGenerateGui(gui);
        ASSERT_TRUE(Run());
        // Without the user interface there is no main dialog wrapper to map.
        std::vector<std::pair<std::wstring, std::wstring>> withoutMainDialog;
        if (!gui) {
            // Without the GUI, the expected entry file is the same template with the wrapper's
            // include and OBJECT_ENTRY lines replaced by nothing.
            withoutMainDialog = {{L"#include \"DemoMainDialog.h\"\n", L""},
                                 {L"    OBJECT_ENTRY(CLSID_MainDialog, DemoMainDialog)\n", L""}};
        }
        EXPECT_EQ(ReadText(ProjectFolder() / "ProjectConfigAtl.cpp"),
                  Expected("atl/ProjectConfigAtl.cpp.txt", withoutMainDialog));
        EXPECT_EQ(fs::exists(ProjectFolder() / "MainDialog.rgs"), gui);
        fs::remove(ProjectFolder() / "MainDialog.rgs");
    }
}

TEST_F(AtlRegistryScriptsTest, CollectionWalkWritesTheArraysOfGeneratedClassesOnly)
{
    ASSERT_TRUE(Run());
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles.count(L"DemoServerArray.h"), 1u);
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles.count(L"DemoServerArray.cpp"), 1u);
    EXPECT_TRUE(fs::exists(temp_.Path() / "gen" / "Demo" / "src" / "DemoServerArray.cpp"));
    // Backup takes Server's definition and Extra sits inside Backup, so neither gets an array
    // header of its own.
    for (const wchar_t* skipped : {L"DemoBackupArray.h", L"DemoExtraArray.h"})
        EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles.count(skipped), 0u);
}

// The main dialog's coclass, script, class and header would be the class's.
TEST_F(AtlRegistryScriptsTest, ClassNamedAsTheMainDialogIsRefused)
{
    // A class named mainDialog gives DemoMainDialog and IDemoMainDialog, the same names the
    // wrapper and its interface use.
    CXmlClassInfo* clash = AddClass(server_, L"mainDialog", enCardinality_SingleInstance);
    EXPECT_FALSE(Run());
    const std::wstring element = L"(element " + clash->GetId().str() + L")";
    ASSERT_GE(listener_.reports.size(), 2u);
    // The last two reports are the file clash and then the interface clash, and each names the
    // class with its element id.
    EXPECT_EQ(listener_.reports[listener_.reports.size() - 2],
              Error(L"Class mainDialog " + element +
                    L" and the main dialog's COM wrapper both give the generated name DemoMainDialog: the files of "
                    L"one would overwrite the other's."));
    EXPECT_EQ(listener_.reports.back(),
              Error(L"The interface of class mainDialog " + element +
                    L" and the main dialog's interface both give the generated name IDemoMainDialog: the type "
                    L"library would declare it twice."));
    // The run is refused before the entry file is written.
    EXPECT_FALSE(fs::exists(ProjectFolder() / "ProjectConfigAtl.cpp"));
}

} // namespace
