/*
 * Tests how the ATL base generator builds names, using a small project whose ATL and C++ settings
 * carry different class prefixes. The fixture builds the model and binds the generator to the
 * Items class under Root. Each naming case is a lambda run against that generator and the fixture,
 * so one table covers type names, identifiers, folders and path names. Two further tests check
 * that the main dialog wrapper names its own class, and that the ATL and C++ generators keep
 * separate static registries of written files.
 */
#include "generation/atl/AtlBaseGenerator.h"

#include "generation/atl/AtlMainDialogWrapperGenerator.h"
#include "generation/cpp/CppBaseGenerator.h"
#include "model/FormInfo.h"
#include "model/ProjectSettings.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "model/XmlProject.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Root > Items (array) > Item > Value; the ATL and C++ targets have prefixes
// of their own.
class AtlBaseGeneratorTest : public ::testing::Test {
public:
    // Items is an array class under Root that holds the class Item and the Boolean Value. The
    // generator is set to Items with Root as its only ancestor, which the empty class name case
    // and the null array dialog case fall back on.
    AtlBaseGeneratorTest()
    {
        auto* settings = project_.GetProjectSettings();
        // The ATL prefix Com appears in every expected name and the C++ prefix Mfc in none, so a
        // name built from the wrong settings fails.
        settings->GetProjectSettings_Atl()->SetClassPrefix(L"Com");
        settings->GetProjectSettings_Atl()->SetGenerationPath(L"C:\\Atl");
        settings->GetProjectSettings_Cpp()->SetClassPrefix(L"Mfc");
        root_ = project_.GetRootClass();
        items_ = static_cast<CXmlClassInfo*>(root_->AppendNewElement(enDataType_Class));
        items_->SetName(L"Items");
        items_->GetCardinality()->SetCardinality(enCardinality_Array);
        item_ = static_cast<CXmlClassInfo*>(items_->AppendNewElement(enDataType_Class));
        item_->SetName(L"Item");
        value_ = items_->AppendNewElement(enDataType_Boolean);
        value_->SetName(L"Value");
        gen_.SetProject(&project_);
        gen_.SetClass(items_, {root_});
    }

    CXmlProject project_;
    CXmlClassInfo* root_ = nullptr;
    CXmlClassInfo* items_ = nullptr;
    CXmlClassInfo* item_ = nullptr;
    CXmlBaseElement* value_ = nullptr;
    CAtlBaseGenerator gen_;
};

// make gets the generator and the fixture as arguments, so most lambdas need no capture to reach
// item_, value_ and the ancestor lists.
struct NamingCase {
    const char* rule;
    std::function<zqString(CAtlBaseGenerator&, AtlBaseGeneratorTest&)> make;
    const wchar_t* expected;
};

TEST_F(AtlBaseGeneratorTest, NamingServicesReadTheAtlSettings)
{
    // A text box form item named Edit. Only the control id case uses it, captured by reference,
    // and its name ends that id.
    CXmlFormItem_TextBox item;
    item.SetName(L"Edit");
    // Type codes outside the named ones give void or an empty name, as 0, 7, -1 and 9 show. A
    // member string is zqString, while a COM or IDL string is BSTR. The dialog id pads 7 to 0007.
    // With containers on, the path name inserts ItemsArray for the array before Items.
    const NamingCase cases[] = {
        {"member long", [](auto& g, auto&) { return g.MakeMemberTypeName(1); }, L"long"},
        {"member double", [](auto& g, auto&) { return g.MakeMemberTypeName(2); }, L"double"},
        {"member string", [](auto& g, auto&) { return g.MakeMemberTypeName(3); }, L"zqString"},
        {"member date", [](auto& g, auto&) { return g.MakeMemberTypeName(4); }, L"void"},
        {"member class", [](auto& g, auto&) { return g.MakeMemberTypeName(5); }, L""},
        {"member boolean", [](auto& g, auto&) { return g.MakeMemberTypeName(6); }, L"VARIANT_BOOL"},
        {"member 0", [](auto& g, auto&) { return g.MakeMemberTypeName(0); }, L"void"},
        {"member 7", [](auto& g, auto&) { return g.MakeMemberTypeName(7); }, L""},
        {"com string", [](auto& g, auto&) { return g.MakeComTypeName(3); }, L"BSTR"},
        {"com boolean", [](auto& g, auto&) { return g.MakeComTypeName(6); }, L"VARIANT_BOOL"},
        {"com long", [](auto& g, auto&) { return g.MakeComTypeName(1); }, L"long"},
        {"com class", [](auto& g, auto&) { return g.MakeComTypeName(5); }, L""},
        {"com -1", [](auto& g, auto&) { return g.MakeComTypeName(-1); }, L""},
        {"com 7", [](auto& g, auto&) { return g.MakeComTypeName(7); }, L""},
        {"idl string", [](auto& g, auto&) { return g.MakeIdlTypeName(3); }, L"BSTR"},
        {"idl double", [](auto& g, auto&) { return g.MakeIdlTypeName(2); }, L"double"},
        {"idl 0", [](auto& g, auto&) { return g.MakeIdlTypeName(0); }, L"void"},
        {"idl 9", [](auto& g, auto&) { return g.MakeIdlTypeName(9); }, L""},
        {"class name", [](auto& g, auto&) { return g.MakeClassName(L"Foo"); }, L"ComFoo"},
        {"class name of the class element", [](auto& g, auto&) { return g.MakeClassName(L""); }, L"ComItems"},
        {"dialog id", [](auto& g, auto& f) { return g.MakeDialogId(f.item_, 7); }, L"IDD_COM_0007"},
        {"control id", [&](auto& g, auto& f) { return g.MakeControlId(&item, f.value_); }, L"IDC_COM_VALUE_EDIT"},
        {"main dialog", [](auto& g, auto&) { return g.MakeMainDialogClassName(); }, L"ComCfgManagerDlg"},
        {"array dialog", [](auto& g, auto&) { return g.MakeArrayDialogClassName(nullptr); }, L"ComItemsArrayDlg"},
        {"doc tree", [](auto& g, auto&) { return g.MakeDocTreeControlId(); }, L"IDC_GLOBAL_COMDOC_TREE"},
        {"suffix of a member", [](auto& g, auto& f) { return g.MakeCardinalitySuffix(f.value_); }, L""},
        {"project folder", [](auto& g, auto&) { return g.MakeProjectFolder(); }, L"C:\\Atl\\Com\\"},
        {"escape", [](auto& g, auto&) { return g.EscapeCString(L"a\r\nb\\c"); }, L"a\\n\\nb\\\\c"},
        {"path name", [](auto& g, auto& f) { return g.GetElementPathName(f.value_, {f.root_, f.items_}, true); },
         L"_Root_ItemsArray_Items_Value"},
        {"path name without containers",
         [](auto& g, auto& f) { return g.GetElementPathName(f.value_, {f.root_, f.items_}, false); },
         L"_Root_Items_Value"},
        {"path name of nothing", [](auto& g, auto&) { return g.GetElementPathName(nullptr, {}, true); }, L""},
    };
    // Each failure is labelled with its rule, since the whole table runs as one test.
    for (const NamingCase& c : cases)
        EXPECT_EQ(c.make(gen_, *this).str(), std::wstring(c.expected)) << c.rule;
}

TEST_F(AtlBaseGeneratorTest, WrapperNamesItsOwnClass)
{
    // The wrapper, bound to the same project, gives ComMainDialog rather than the base generator's
    // ComCfgManagerDlg.
    CAtlMainDialogWrapperGenerator wrapper;
    wrapper.SetProject(&project_);
    EXPECT_EQ(wrapper.MakeMainDialogClassName(), L"ComMainDialog");
}

TEST_F(AtlBaseGeneratorTest, RegistriesAreApartFromTheCppTarget)
{
    // The registries are static and shared by every generator of a target, so they are emptied
    // first to give a known start.
    CAtlBaseGenerator::GeneratedHeaderFiles.clear();
    CAtlBaseGenerator::GeneratedSourceFiles.clear();
    CCppBaseGenerator::GeneratedHeaderFiles.clear();
    CAtlBaseGenerator gen;
    gen.SetProject(&project_);
    // The folder does not exist: the write fails, the file is registered anyway.
    gen.WriteHeaderFile(L"ComItems", L"text");
    gen.WriteSourceFile(L"ComItems", L"text");
    // Each registry maps the file name with its extension to its full path in the include or src
    // subfolder of the project folder.
    EXPECT_EQ(CAtlBaseGenerator::GeneratedHeaderFiles[L"ComItems.h"], L"C:\\Atl\\Com\\include\\ComItems.h");
    EXPECT_EQ(CAtlBaseGenerator::GeneratedSourceFiles[L"ComItems.cpp"], L"C:\\Atl\\Com\\src\\ComItems.cpp");
    // Registering the ATL files leaves the C++ header registry empty.
    EXPECT_TRUE(CCppBaseGenerator::GeneratedHeaderFiles.empty());
    // Emptied again, together with the shared failure list, so later tests start empty.
    CAtlBaseGenerator::GeneratedHeaderFiles.clear();
    CAtlBaseGenerator::GeneratedSourceFiles.clear();
    GeneratedFileFailures.Clear();
}

} // namespace
