// The project the class dialog tests of both families run on.
#pragma once

#include "generation/atl/AtlBaseGenerator.h"
#include "generation/cpp/AssemblyTestSupport.h"
#include "generation/cpp/DialogTestSupport.h"
#include "model/FormInfo.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace assembly_test {

using dialog_test::AddMember;
using dialog_test::MakeStaticEnum;

// Root > Point, a custom-dialog class, in a project with prefix Demo for
// both targets.
class ClassDialogFixture : public ScratchDriveTest {
protected:
    // Gives the ATL settings the same prefix and generation path as the C++ ones, so generators of
    // either family write under C:\Out with the Demo prefix. Point hangs directly under Root and
    // renders as a custom dialog.
    ClassDialogFixture()
    {
        CXmlProjectSettings_Atl* atl = project_.GetProjectSettings()->GetProjectSettings_Atl();
        atl->SetClassPrefix(L"Demo");
        atl->SetGenerationPath(GenerationPath);
        // The ATL registries are static and shared across tests, so they are emptied here before
        // each test starts.
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
        point_ = AddClass(root_class_, L"Point");
        point_->SetRenderingMode(enRenderingMode_CustomDialog);
    }

    // Empties the ATL registries again, so entries written by this test never reach the next test.
    ~ClassDialogFixture() override
    {
        CAtlBaseGenerator::GeneratedHeaderFiles.clear();
        CAtlBaseGenerator::GeneratedSourceFiles.clear();
    }

    // Creates an item of the requested kind, binds it by member name and rectangle, and adds it to
    // Point's form. It returns the item so the caller can set its text.
    template <typename Item> Item* AddItem(const wchar_t* name, const wchar_t* member, FormItemRect rect)
    {
        auto* item = new Item;
        item->SetName(name);
        item->SetRelatedClassMemberName(member);
        item->SetRect(rect);
        point_->GetFormInfo()->AddFormItem(item);
        return item;
    }

    // An item of every kind, bound to members of every data type, to a
    // static enumeration, to a name that names nothing, to a nested class
    // and to nothing at all.
    void AddEveryKind()
    {
        // Ratio keeps two decimal places, and Mode is a String member turned into a static
        // enumeration, so the combo box and EnumBox bind to an enumeration.
        AddMember(point_, enDataType_String, L"Title", L"Title");
        AddMember(point_, enDataType_Long, L"Count", L"Count");
        AddMember(point_, enDataType_Double, L"Ratio", L"Ratio")->SetDecimalPlaces(2);
        AddMember(point_, enDataType_Boolean, L"Enabled", L"Enabled");
        MakeStaticEnum(AddMember(point_, enDataType_String, L"Mode", L"Mode"));
        AddClass(point_, L"Extra");

        AddItem<CXmlFormItem_Static>(L"Caption", L"Title", {10, 10, 110, 30})->SetText(L"Title \"T\" C:\\ 5%");
        // An empty member name leaves the label bound to nothing.
        AddItem<CXmlFormItem_Static>(L"Label", L"", {10, 40, 110, 60})->SetText(L"Label");
        AddItem<CXmlFormItem_Static>(L"LongLabel", L"Count", {10, 70, 110, 90})->SetText(L"Count");
        AddItem<CXmlFormItem_CheckBox>(L"Check", L"Enabled", {120, 10, 220, 30})->SetText(L"Use \"fast\"");
        AddItem<CXmlFormItem_ComboBox>(L"Combo", L"Mode", {120, 40, 220, 140});
        AddItem<CXmlFormItem_TextBox>(L"CountBox", L"Count", {230, 10, 330, 30});
        // "Nowhere" matches no member of Point, and "Extra" names the nested class rather than a
        // member, so the generators meet both unusable bindings.
        AddItem<CXmlFormItem_TextBox>(L"Missing", L"Nowhere", {230, 40, 330, 60});
        AddItem<CXmlFormItem_TextBox>(L"Nested", L"Extra", {230, 70, 330, 90});
        AddItem<CXmlFormItem_TextBox>(L"RatioBox", L"Ratio", {230, 100, 330, 120});
        AddItem<CXmlFormItem_TextBox>(L"TitleBox", L"Title", {230, 130, 200, 150});
        AddItem<CXmlFormItem_TextBox>(L"EnumBox", L"Mode", {340, 10, 440, 30});
    }

    // Point sits directly below Root, so its chain of parents is just the root class. The
    // generator is returned after Generate, so a test can inspect its texts.
    template <typename Generator> std::unique_ptr<Generator> RunGenerator()
    {
        auto generator = std::make_unique<Generator>();
        generator->SetClass(point_, {root_class_});
        generator->SetProject(&project_);
        generator->Generate();
        return generator;
    }

    CXmlClassInfo* point_ = nullptr;
};

} // namespace assembly_test
