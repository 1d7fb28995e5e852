// The project the list container dialog tests of both families run on.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"
#include "generation/cpp/AssemblyTestSupport.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace assembly_test {

// Project with prefix Demo and the icons servers.ico, server.ico, clients.ico
// and client.ico:
//   Root > Server  array, toolbar, both icons found
//   Root > Client  map keyed by the String Name, toolbar, both icons found
//   Root > Group   array > Port  array, no toolbar, neither icon found,
//                                captions holding ", \ and %
//                        > User  map keyed by the Long Id, no toolbar,
//                                neither icon found
class ListContainerDialogFixture : public ScratchDriveTest {
protected:
    ListContainerDialogFixture()
    {
        // The ATL target spells its dialogs under the same prefix and path.
        CXmlProjectSettings_Atl* atl = project_.GetProjectSettings()->GetProjectSettings_Atl();
        atl->SetClassPrefix(L"Demo");
        atl->SetGenerationPath(GenerationPath);
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();

        SetIcons({"servers.ico", "server.ico", "clients.ico", "client.ico"});

        server_ = Container(root_class_, L"Server", enCardinality_Array, true);
        server_->SetCaption(L"Server");
        server_->SetContainerCaption(L"Servers");
        server_->GetArrayIcons()->SetIconExpandedSelected(L"servers.ico");
        server_->GetTreeIcons()->SetIconExpandedSelected(L"server.ico");

        client_ = Container(root_class_, L"Client", enCardinality_Map, true);
        client_->SetContainerCaption(L"Clients");
        client_->GetMapIcons()->SetIconExpandedSelected(L"clients.ico");
        client_->GetTreeIcons()->SetIconExpandedSelected(L"client.ico");
        AddMember(client_, enDataType_Long, L"Age", L"Age");
        AddMember(client_, enDataType_String, L"Name", L"Client name");
        client_->GetCardinality()->SetMapSortKey(L"Name");

        group_ = Container(root_class_, L"Group", enCardinality_Array, true);
        port_ = Container(group_, L"Port", enCardinality_Array, false);
        port_->SetCaption(L"Port \"A\\B\" 100%");
        port_->SetContainerCaption(L"C:\\Ports \"all\" 5%");
        // Icon names match only exactly.
        port_->GetArrayIcons()->SetIconExpandedSelected(L"Servers.ico");

        user_ = Container(group_, L"User", enCardinality_Map, false);
        user_->SetContainerCaption(L"Users");
        user_->GetMapIcons()->SetIconExpandedSelected(L"missing.ico");
        AddMember(user_, enDataType_Long, L"Id", L"Id \"\\%");
        AddMember(user_, enDataType_Double, L"Ratio", L"Ratio");
        AddMember(user_, enDataType_Boolean, L"Active", L"Active");
        AddMember(AddClass(user_, L"Profile"), enDataType_String, L"Text", L"Text");
        user_->GetCardinality()->SetMapSortKey(L"Id");
    }

    ~ListContainerDialogFixture() override
    {
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
    }

    CXmlClassInfo* Container(CXmlClassInfo* parent, const wchar_t* name, int cardinality, bool toolbar)
    {
        CXmlClassInfo* c = AddClass(parent, name, cardinality);
        c->SetRenderingMode(enRenderingMode_FlatList);
        c->GetCardinality()->SetDisplayToolbar(toolbar);
        return c;
    }

    CXmlMemberInfo* AddMember(CXmlClassInfo* parent, int dataType, const wchar_t* name, const wchar_t* caption)
    {
        auto* member = static_cast<CXmlMemberInfo*>(CreateProjectElement(dataType));
        member->SetName(name);
        member->SetCaption(caption);
        EXPECT_TRUE(parent->AttachElement(member));
        return member;
    }

    std::vector<CXmlClassInfo*> ChainOf(CXmlClassInfo* element) const
    {
        if (element == port_ || element == user_)
            return {root_class_, group_};
        return {root_class_};
    }

    template <typename Generator>
    std::unique_ptr<Generator> Run(CXmlClassInfo* element)
    {
        auto generator = std::make_unique<Generator>();
        generator->SetClass(element, ChainOf(element));
        generator->SetProject(&project_);
        generator->Generate();
        return generator;
    }

    CXmlClassInfo* server_ = nullptr;
    CXmlClassInfo* client_ = nullptr;
    CXmlClassInfo* group_ = nullptr;
    CXmlClassInfo* port_ = nullptr;
    CXmlClassInfo* user_ = nullptr;
};

// One header serves every array dialog and one every map dialog: only the
// class's name goes in.
inline std::vector<std::pair<std::wstring, std::wstring>> Renamed(const wchar_t* from, const wchar_t* to)
{
    std::wstring lowerFrom(from), lowerTo(to), upperFrom(from), upperTo(to);
    lowerFrom[0] = towlower(lowerFrom[0]);
    lowerTo[0] = towlower(lowerTo[0]);
    for (wchar_t& c : upperFrom)
        c = towupper(c);
    for (wchar_t& c : upperTo)
        c = towupper(c);
    return {{from, to}, {lowerFrom, lowerTo}, {upperFrom, upperTo}};
}

} // namespace assembly_test
