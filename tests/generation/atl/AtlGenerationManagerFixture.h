// The project and the fixture the run tests of the ATL target share: the
// settings check, the full runs with their GUIDs, and the scripts.
#pragma once

#include "generation/GenerationRunTestSupport.h"
#include "generation/atl/AtlGenerationManager.h"
#include "generation/atl/GuidSource.h"
#include "model/ElementId.h"
#include "model/ProjectSettings.h"
#include "model/XmlProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace atl_manager_test {

using namespace gentest;

// Numbered GUIDs 1, 2, 3, ... in the order they are asked for; fails from
// failFrom on.
class FakeGuidSource : public IGuidSource {
public:
    bool MakeGuid(GuidBytes& guid) override
    {
        if (++calls >= failFrom)
            return false;
        guid = {};
        guid[14] = static_cast<std::uint8_t>(calls >> 8);
        guid[15] = static_cast<std::uint8_t>(calls);
        return true;
    }
    static zqString Text(int n) { return FormatZq(L"00000000-0000-0000-0000-%012X", n); }

    int calls = 0;
    int failFrom = 1 << 30;
};

inline CXmlBaseElement* Member(CXmlClassInfo* owner, int type, const wchar_t* name)
{
    CXmlBaseElement* element = owner->AppendNewElement(type);
    element->SetName(name);
    return element;
}

inline CXmlClassInfo* Class(CXmlClassInfo* owner, const wchar_t* name, int cardinality, int rendering)
{
    auto* c = static_cast<CXmlClassInfo*>(Member(owner, enDataType_Class, name));
    c->GetCardinality()->SetCardinality(cardinality);
    c->SetRenderingMode(rendering);
    return c;
}

// The ATL target enabled, prefix Demo, generated into temp's "gen".
inline CXmlProjectSettings_Atl* EnableAtl(CXmlProject& project, const TempFolder& temp)
{
    CXmlProjectSettings_Atl* atl = project.GetProjectSettings()->GetProjectSettings_Atl();
    atl->SetEnabled(true);
    atl->SetClassPrefix(L"Demo");
    atl->SetGenerationPath(temp.Text("gen"));
    atl->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
    return atl;
}

// Root (Count) holding Server (array, flat list, inherited by Backup; with a
// nested category-list class Option) and Client (map keyed by Name, category
// list) with Backup nested in it (grid, takes Server's definition, with a
// nested class Extra of its own).
class Sample {
public:
    explicit Sample(const TempFolder& temp)
    {
        ResetElementCounter();
        project.Clear();
        atl = EnableAtl(project, temp);
        root = project.GetRootClass();
        Member(root, enDataType_Long, L"Count");
        server = Class(root, L"Server", enCardinality_Array, enRenderingMode_FlatList);
        server->SetLockedByInheritance(true);
        Member(server, enDataType_String, L"Host");
        option = Class(server, L"Option", enCardinality_SingleInstance, enRenderingMode_CategoryList);
        client = Class(root, L"Client", enCardinality_Map, enRenderingMode_CategoryList);
        Member(client, enDataType_String, L"Name");
        client->GetCardinality()->SetMapSortKey(L"Name");
        backup = Class(client, L"Backup", enCardinality_Array, enRenderingMode_Grid);
        backup->SetDefinitionInheritance(true);
        backup->SetInheritClassId(server->GetId());
        Class(backup, L"Extra", enCardinality_Array, enRenderingMode_FlatList);
    }

    CXmlProject project;
    CXmlProjectSettings_Atl* atl = nullptr;
    CXmlClassInfo* root = nullptr;
    CXmlClassInfo* server = nullptr;
    CXmlClassInfo* option = nullptr;
    CXmlClassInfo* client = nullptr;
    CXmlClassInfo* backup = nullptr;
};

// The last line of a run (the last one reported) whose copies alone failed,
// each with its line.
inline Report CopiesFailed(const std::vector<Report>& reports)
{
    const auto start = std::find(reports.rbegin(), reports.rend(), Begin(L"Checking settings ..."));
    const auto copies = std::count_if(reports.rbegin(), start, [](const Report& r) {
        return r.text.rfind(L"Unable to copy file ", 0) == 0;
    });
    return Error(FormatZq(L"Generation failed: 0 folder(s) could not be created, 0 file(s) could not be written, "
                          L"%d file(s) could not be copied.",
                          static_cast<int>(copies))
                     .str());
}

class AtlGenerationManagerTest : public ::testing::Test {
protected:
    AtlGenerationManagerTest() : sample_(temp_)
    {
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
        fs::create_directories(temp_.Path() / "startup");
    }

    // The start-up directory holds no templates, so every copy fails and the
    // run with it: true when the run worked but for its copies.
    bool Run(CAtlGenerationManager& manager)
    {
        manager.SetListener(&listener_);
        manager.SetGuidSource(&guids_);
        return manager.Generate(startup_, &sample_.project) ||
               (!listener_.reports.empty() && listener_.reports.back() == CopiesFailed(listener_.reports));
    }
    bool Run()
    {
        CAtlGenerationManager manager;
        return Run(manager);
    }

    fs::path Gen() const { return temp_.Path() / "gen"; }
    std::wstring F() const { return temp_.Text("gen").str() + L"\\Demo"; }

    TempFolder temp_;
    Sample sample_;
    // A start-up directory without templates.
    zqString startup_ = temp_.Text("startup");
    RecordingListener listener_;
    FakeGuidSource guids_;
};

} // namespace atl_manager_test
