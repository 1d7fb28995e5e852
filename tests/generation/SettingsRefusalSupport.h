// What the tests of the DLL targets' settings checks share: a small project
// for either target and a table row that changes it and names the error lines
// its check must report, a run that then writes nothing.
#pragma once

#include "generation/GenerationRunTestSupport.h"
#include "generation/atl/AtlGenerationManager.h"
#include "generation/cpp/CppGenerationManager.h"
#include "model/ElementId.h"
#include "model/ProjectIcons.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlProject.h"
#include "platform/XmlDom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace gentest {

enum class Target { Cpp, Atl };

// A project with one class Server for the target, its generation path in
// temp; null settings for a target that is not enabled.
struct Project {
    Project(const TempFolder& temp, Target target)
    {
        ResetElementCounter();
        settings = target == Target::Cpp
                       ? static_cast<CXmlProjectSettings_Dll*>(project.GetProjectSettings()->GetProjectSettings_Cpp())
                       : project.GetProjectSettings()->GetProjectSettings_Atl();
        settings->SetEnabled(true);
        settings->SetClassPrefix(L"Demo");
        settings->SetGenerationPath(temp.Text("gen"));
        settings->GetProjectPostGen()->SetGeneratorActionId(enGeneratorAction_GenerateOnly);
        server = static_cast<CXmlClassInfo*>(project.GetRootClass()->AppendNewElement(enDataType_Class));
        server->SetName(L"Server");
        server->AppendNewElement(enDataType_Long)->SetName(L"Port");
    }

    // Icons of these file names in the library, in this order (their ids
    // count up in it).
    void SetIcons(const std::vector<std::string>& names)
    {
        std::string xml = "<ProjectIcons>";
        for (const std::string& name : names)
            xml += "<Icon><FileName>" + name + "</FileName><![CDATA[0001]]></Icon>";
        XmlDocument doc;
        ASSERT_TRUE(doc.LoadFromMemory(xml + "</ProjectIcons>", L"icons.xml"));
        project.GetProjectIcons()->BuildFromXml(doc.DocumentElement());
    }
    std::wstring IconId(const wchar_t* fileName) { return project.GetProjectIcons()->GetIconId(fileName).str(); }

    CXmlProject project;
    CXmlProjectSettings_Dll* settings = nullptr;
    CXmlClassInfo* server = nullptr;
};

struct RefusalCase {
    const char* name;
    Target target;
    // Changes the project and gives the error lines the settings check reports.
    std::function<std::vector<std::wstring>(Project&)> change;
};

// Runs the target's generation of p.project from the source tree's start-up
// directory; what the run reported goes to listener.
inline bool GenerateTarget(Target target, Project& p, RecordingListener& listener)
{
    const zqString startup = CString::FromUtf8(SourceRoot().string());
    if (target == Target::Cpp) {
        CCppGenerationManager manager;
        manager.SetListener(&listener);
        return manager.Generate(startup, &p.project);
    }
    CAtlGenerationManager manager;
    manager.SetListener(&listener);
    return manager.Generate(startup, &p.project);
}

// The check reports the lines and the run writes nothing.
inline void ExpectRefused(const RefusalCase& c)
{
    SCOPED_TRACE(c.name);
    TempFolder temp;
    Project p(temp, c.target);
    std::vector<Report> expected{Begin(L"Checking settings ...")};
    for (const std::wstring& line : c.change(p))
        expected.push_back(Error(line));
    RecordingListener listener;
    EXPECT_FALSE(GenerateTarget(c.target, p, listener));
    EXPECT_EQ(listener.reports, expected);
    EXPECT_TRUE(FileTree(temp.Path()).empty());
}

} // namespace gentest
