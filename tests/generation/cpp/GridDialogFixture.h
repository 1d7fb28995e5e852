// The project the grid dialog tests of both families run on.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"
#include "generation/cpp/AssemblyTestSupport.h"
#include "generation/cpp/DialogTestSupport.h"
#include "model/GridInfo.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <vector>

namespace assembly_test {

// Project with prefix Demo (both families): Root > Point, an array shown as a
// grid whose column list can name a member of every cell kind, a hidden
// member, a Date, a nested class, a member of that nested class and an Id
// that names nothing.
class GridDialogFixture : public ScratchDriveTest {
protected:
    GridDialogFixture()
    {
        CXmlProjectSettings_Atl* atl = project_.GetProjectSettings()->GetProjectSettings_Atl();
        atl->SetClassPrefix(L"Demo");
        atl->SetGenerationPath(GenerationPath);
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();

        point_ = AddClass(root_class_, L"Point", enCardinality_Array);
        point_->SetRenderingMode(enRenderingMode_Grid);
        grid_ = point_->GetGuiGridInfo();
    }

    ~GridDialogFixture() override
    {
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
    }

    CXmlMemberInfo* AddMember(int dataType, const wchar_t* name, const wchar_t* caption, int displayMode = 1)
    {
        return dialog_test::AddMember(point_, dataType, name, caption, displayMode);
    }

    // Every cell kind, in a column list with entries that show nothing.
    void AddEveryKind()
    {
        std::vector<zqString>& columns = *grid_->GetColumnList();
        columns.push_back(AddMember(enDataType_String, L"Name", L"Name \"quoted\" C:\\ 5%")->GetId());
        CXmlMemberInfo* count = AddMember(enDataType_Long, L"Count", L"Count");
        count->SetReadOnly(true);
        columns.push_back(count->GetId());
        columns.push_back(AddMember(enDataType_String, L"Notes", L"Notes", 0)->GetId());
        CXmlMemberInfo* mask = AddMember(enDataType_Long, L"Mask", L"Mask", enLongDisplayMode_Hexadecimal);
        mask->GetMemberGui_Long()->SetHexBitCount(16);
        columns.push_back(mask->GetId());
        columns.push_back(L"Member_missing");
        columns.push_back(AddMember(enDataType_Long, L"Size", L"Size", enLongDisplayMode_Smart)->GetId());
        columns.push_back(AddMember(enDataType_Long, L"Bits", L"Bits", enLongDisplayMode_Binary)->GetId());
        CXmlMemberInfo* ratio = AddMember(enDataType_Double, L"Ratio", L"Ratio");
        ratio->SetDecimalPlaces(3);
        columns.push_back(ratio->GetId());
        CXmlClassInfo* nested = AddClass(point_, L"Extra");
        columns.push_back(nested->GetId());
        columns.push_back(dialog_test::AddMember(nested, enDataType_String, L"Inner", L"Inner")->GetId());
        columns.push_back(AddMember(enDataType_Boolean, L"Enabled", L"Enabled")->GetId());
        columns.push_back(AddMember(enDataType_Date, L"Created", L"Created")->GetId());
        CXmlMemberInfo* mode = AddMember(enDataType_Long, L"Mode", L"Mode");
        dialog_test::MakeStaticEnum(mode);
        columns.push_back(mode->GetId());
        CXmlMemberInfo* level = AddMember(enDataType_String, L"Level", L"Level");
        dialog_test::MakeStaticEnum(level);
        level->SetReadOnly(true);
        columns.push_back(level->GetId());
    }

    CXmlClassInfo* point_ = nullptr;
    CXmlGuiGridInfo* grid_ = nullptr;
};

} // namespace assembly_test
