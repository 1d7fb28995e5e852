#include "model/ElementId.h"
#include "model/XmlClassInfo.h"
#include "model/XmlMemberInfo.h"
#include "ui/app/ProjectTreeView.h"

#include <gtest/gtest.h>

namespace {

struct LabelCase {
    const char* name;
    int dataType;
    bool showIds;
    const wchar_t* expected;
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }
};

class MakeItemLabelCases : public ::testing::TestWithParam<LabelCase> {};

TEST_P(MakeItemLabelCases, NameAsType)
{
    const LabelCase& c = GetParam();
    CXmlMemberInfo element;
    element.SetName(L"Speed");
    element.SetId(L"Member_7");
    element.SetDataType(c.dataType);
    EXPECT_EQ(MakeItemLabel(&element, c.showIds).str(), std::wstring(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MakeItemLabelCases,
    ::testing::Values(LabelCase{"Long", 1, false, L"Speed As Long"},
                      LabelCase{"Double", 2, false, L"Speed As Double"},
                      LabelCase{"String", 3, false, L"Speed As String"},
                      LabelCase{"Date", 4, false, L"Speed As Date"},
                      LabelCase{"Boolean", 6, false, L"Speed As Boolean"},
                      LabelCase{"Unknown", 9, false, L"Speed As UnknownDataType"},
                      LabelCase{"WithId", 3, true, L"Speed As String [Member_7]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MakeItemLabel, NoElementGivesAnEmptyLabel)
{
    EXPECT_TRUE(MakeItemLabel(nullptr, true).IsEmpty());
}

TEST(GetItemImage, ClassesByInheritanceMembersAlike)
{
    CXmlClassInfo plain;
    plain.SetDataType(enDataType_Class);
    EXPECT_EQ(GetItemImage(&plain), enTreeImage_Class);
    plain.SetDefinitionInheritance(true);
    EXPECT_EQ(GetItemImage(&plain), enTreeImage_InheritingClass);
    plain.SetLockedByInheritance(true);
    EXPECT_EQ(GetItemImage(&plain), enTreeImage_InheritedClass);
    CXmlMemberInfo member;
    member.SetDataType(enDataType_Long);
    EXPECT_EQ(GetItemImage(&member), enTreeImage_Member);
}

}  // namespace
