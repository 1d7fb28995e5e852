#include "generation/cpp/CppClassDialogGenerator.h"

#include "generation/cpp/AssemblyTestSupport.h"
#include "generation/cpp/DialogTestSupport.h"
#include "model/FormInfo.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace assembly_test;
using namespace dialog_test;

// Root > Point, a custom-dialog class whose form holds an item of every kind,
// bound to members of every data type, to a name that names nothing and to
// nothing at all.
class CppClassDialogGeneratorTest : public ScratchDriveTest {
protected:
    CppClassDialogGeneratorTest()
    {
        point_ = AddClass(root_class_, L"Point");
        point_->SetRenderingMode(enRenderingMode_CustomDialog);
    }

    template <typename Item> Item* AddItem(const wchar_t* name, const wchar_t* member, FormItemRect rect)
    {
        auto* item = new Item;
        item->SetName(name);
        item->SetRelatedClassMemberName(member);
        item->SetRect(rect);
        point_->GetFormInfo()->AddFormItem(item);
        return item;
    }

    void AddEveryKind()
    {
        AddMember(point_, enDataType_String, L"Title", L"Title");
        AddMember(point_, enDataType_Long, L"Count", L"Count");
        AddMember(point_, enDataType_Double, L"Ratio", L"Ratio")->SetDecimalPlaces(2);
        AddMember(point_, enDataType_Boolean, L"Enabled", L"Enabled");
        MakeStaticEnum(AddMember(point_, enDataType_String, L"Mode", L"Mode"));
        AddClass(point_, L"Extra");

        AddItem<CXmlFormItem_Static>(L"Caption", L"Title", {10, 10, 110, 30})->SetText(L"Title \"T\" C:\\ 5%");
        AddItem<CXmlFormItem_Static>(L"Label", L"", {10, 40, 110, 60})->SetText(L"Label");
        AddItem<CXmlFormItem_Static>(L"LongLabel", L"Count", {10, 70, 110, 90})->SetText(L"Count");
        AddItem<CXmlFormItem_CheckBox>(L"Check", L"Enabled", {120, 10, 220, 30})->SetText(L"Use \"fast\"");
        AddItem<CXmlFormItem_ComboBox>(L"Combo", L"Mode", {120, 40, 220, 140});
        AddItem<CXmlFormItem_TextBox>(L"CountBox", L"Count", {230, 10, 330, 30});
        AddItem<CXmlFormItem_TextBox>(L"Missing", L"Nowhere", {230, 40, 330, 60});
        AddItem<CXmlFormItem_TextBox>(L"Nested", L"Extra", {230, 70, 330, 90});
        AddItem<CXmlFormItem_TextBox>(L"RatioBox", L"Ratio", {230, 100, 330, 120});
        AddItem<CXmlFormItem_TextBox>(L"TitleBox", L"Title", {230, 130, 200, 150});
        AddItem<CXmlFormItem_TextBox>(L"EnumBox", L"Mode", {340, 10, 440, 30});
    }

    std::unique_ptr<CCppClassDialogGenerator> Run()
    {
        auto generator = std::make_unique<CCppClassDialogGenerator>();
        generator->SetClass(point_, {root_class_});
        generator->SetProject(&project_);
        generator->Generate();
        return generator;
    }

    CXmlClassInfo* point_ = nullptr;
};

TEST_F(CppClassDialogGeneratorTest, DialogFilesForEveryItemKind)
{
    AddEveryKind();
    auto generator = Run();
    EXPECT_EQ(WithoutStamp(generator->GetHeaderText().str()), Expected("DemoPointClassDlg.h.txt"));
    EXPECT_EQ(WithoutStamp(generator->GetSourceText().str()), Expected("DemoPointClassDlg.cpp.txt"));
}

// The form of every class today: no items.
TEST_F(CppClassDialogGeneratorTest, EmptyForm)
{
    auto generator = Run();
    const std::wstring header = generator->GetHeaderText().str();
    const std::wstring source = generator->GetSourceText().str();
    EXPECT_EQ(Count(header, L"    //}}AFX_DATA\r\n\r\n// Overrides\r\n"), 1u);
    EXPECT_EQ(Count(source, L"    ModifyStyle(WS_POPUP, WS_CHILD);\r\n\r\n    // display data\r\n"), 1u);
    EXPECT_EQ(Count(source, L"    if (!GetSafeHwnd() || point_ == NULL)\r\n        return;\r\n\r\n}\r\n"), 1u);
    EXPECT_EQ(Count(source, L"        return;\r\n\r\n    RedrawWindow();\r\n}\r\n"), 1u);
}

// A class whose Name lower-cased is a keyword gives SetData's parameter a
// distinct spelling.
TEST_F(CppClassDialogGeneratorTest, KeywordParameterIsSpelledDistinctly)
{
    point_->SetName(L"Class");
    auto generator = Run();
    EXPECT_EQ(Count(generator->GetHeaderText().str(), L"    virtual void SetData(DemoClass* classObject);\r\n"), 1u);
    EXPECT_EQ(Count(generator->GetSourceText().str(), L"    class_ = classObject;\r\n"), 1u);
}

TEST_F(CppClassDialogGeneratorTest, FilesAreWrittenAndRegistered)
{
    ExpectWrittenAndRegistered(*Run(), L"DemoPointDlg");
}

} // namespace
