// The project and the fixture the run tests of the C++ (MFC) target share:
// the settings check, the full runs and dialog walk, and the scripts.
#pragma once

#include "generation/GenerationRunTestSupport.h"
#include "generation/cpp/CppGenerationManager.h"
#include "model/ElementId.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cpp_manager_test {

using namespace gentest;

// Expected text of the line a run reports when the test project's script was written but no
// process launcher could start it; FullRunReports adds it as a Begin and Skipped pair when
// launcherWorks is false.
inline const std::wstring kNotStartedTestScript =
    L"The Windows script host cannot run on this platform: testProjectVc.vbs was written but not started.";

// Root (Count) holding Server (array, flat list, inherited by Backup; with a
// nested category-list class Option) and Client (map keyed by Name, category
// list, holding Backup: grid, takes Server's definition).
class Sample {
public:
    // Builds the class tree every run test starts from, with the C++ target switched on, the
    // prefix Demo and output written under the temp folder's gen folder.
    explicit Sample(const TempFolder& temp)
    {
        // Resetting the element counter before any element is appended lets every Sample number
        // its elements from the same start, so tests that depend on element order see the same
        // tree each time.
        ResetElementCounter();
        cpp = project.GetProjectSettings()->GetProjectSettings_Cpp();
        cpp->SetEnabled(true);
        cpp->SetClassPrefix(L"Demo");
        cpp->SetGenerationPath(temp.Text("gen"));
        cpp->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
        root = project.GetRootClass();
        Member(root, enDataType_Long, L"Count");
        server = Class(root, L"Server", enCardinality_Array, enRenderingMode_FlatList);
        // Server is the class Backup inherits from (set at the end of this constructor); the
        // dialog table gives a locked array its container dialog.
        server->SetLockedByInheritance(true);
        host = Member(server, enDataType_String, L"Host");
        Member(server, enDataType_Long, L"Port");
        option = Class(server, L"Option", enCardinality_SingleInstance, enRenderingMode_CategoryList);
        client = Class(root, L"Client", enCardinality_Map, enRenderingMode_CategoryList);
        Member(client, enDataType_String, L"Name");
        // The map's sort key names the Name member, so the member is appended first.
        client->GetCardinality()->SetMapSortKey(L"Name");
        backup = Class(client, L"Backup", enCardinality_Array, enRenderingMode_Grid);
        // Backup takes Server's definition, which makes the dialog walk skip it and everything
        // nested in it.
        backup->SetDefinitionInheritance(true);
        backup->SetInheritClassId(server->GetId());
    }

    // Appends a new element of the given DataType to owner, names it, and returns it so callers
    // can set more on it.
    static CXmlBaseElement* Member(CXmlClassInfo* owner, int type, const wchar_t* name)
    {
        CXmlBaseElement* element = owner->AppendNewElement(type);
        element->SetName(name);
        return element;
    }
    // Appends a Class-typed element through Member and casts it to CXmlClassInfo before setting
    // its cardinality and rendering mode.
    static CXmlClassInfo* Class(CXmlClassInfo* owner, const wchar_t* name, int cardinality, int rendering)
    {
        auto* c = static_cast<CXmlClassInfo*>(Member(owner, enDataType_Class, name));
        c->GetCardinality()->SetCardinality(cardinality);
        c->SetRenderingMode(rendering);
        return c;
    }

    CXmlProject project;
    // Each pointer points into project's tree and stays valid only as long as project does.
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
    // temp_ is declared before sample_, so it already exists when sample_ reads its path.
    CppGenerationManagerTest() : sample_(temp_)
    {
        // The registries of generated files are static and would otherwise carry one test's files
        // into the next.
        CCppBaseGenerator::GeneratedHeaderFiles.clear();
        CCppBaseGenerator::GeneratedSourceFiles.clear();
    }

    // Uses the fixture's recording listener when none is given; startup_ is the folder whose
    // templates subfolder the run copies from.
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

    // Gen gives the filesystem path of the generation folder; GenText gives the same folder in the
    // text form the project settings and report lines use.
    fs::path Gen() const { return temp_.Path() / "gen"; }
    std::wstring GenText() const { return temp_.Text("gen").str(); }

    TempFolder temp_;
    Sample sample_;
    // The source root as text, which is where the templates folder is found.
    zqString startup_ = CString::FromUtf8(SourceRoot().string());
    RecordingListener listener_;
};

// The two lines every run reports first; the tests insert warnings and errors after
// kSettingsPassed.size() entries.
inline const std::vector<Report> kSettingsPassed = {Begin(L"Checking settings ..."), Done(L"Settings checked.")};

// Expected lines of a successful run in order: settings check, folders, classes, copies, then the
// test project steps when asked. With launcherWorks false the script line follows, as it does when
// no launcher is set.
inline std::vector<Report> FullRunReports(bool testProject, bool launcherWorks)
{
    std::vector<Report> r = kSettingsPassed;
    r.insert(r.end(), {Begin(L"Creating folder structure ..."), Done(L"Folder structure created."),
                       Begin(L"Generating classes ..."), Done(L"Classes generation complete."),
                       Begin(L"Copying files ..."), Done(L"All files have been copied.")});
    if (testProject) {
        r.insert(r.end(), {Begin(L"Creating Test Project ..."), Done(L"Test Project Created.")});
        // When a launcher is set (launcherWorks true) no line about starting the script is added.
        if (!launcherWorks)
            r.insert(r.end(), {Begin(kNotStartedTestScript), Skipped(kNotStartedTestScript)});
    }
    return r;
}

} // namespace cpp_manager_test
