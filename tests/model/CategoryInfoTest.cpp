/*
 * Exercises category lists, their categories and the member fields inside them. It covers how
 * insert, move and delete treat out-of-range indexes and foreign pointers, and how a field turns
 * its stored member id into the owning class's member name and caption. It also writes a list to
 * XML and rebuilds it. Fields keep only a member id and look up name and caption through the
 * linked class, so lookups come back empty when no class is linked or the member was removed. The
 * helpers build lists with one-character captions so that a whole order can be compared as a
 * single string.
 */
#include "model/CategoryInfo.h"
#include "model/XmlClassInfo.h"

#include "ElementXmlTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A list of categories captioned "0", "1", "2", ...
void Fill(CXmlGuiCategoryInfoList& list, int count)
{
    // Inserting at an index equal to the current count appends, so the list ends up "0", "1", "2"
    // in that order.
    for (int i = 0; i < count; ++i)
        list.InsertNewCategory(i)->SetCaption(FormatZq(L"%d", i));
}

// Concatenating captions gives an unambiguous order only because every caption used in these tests
// is one character long.
std::wstring Order(const CXmlGuiCategoryInfoList& list)
{
    std::wstring order;
    for (int i = 0; i < list.GetCategoryCount(); ++i)
        order += list.GetCategory(i)->GetCaption().str();
    return order;
}

// Same as above for the member ids of a category's fields, which are also one character each.
std::wstring Order(const CXmlGuiCategoryInfo& category)
{
    std::wstring order;
    for (int i = 0; i < category.GetFieldCount(); ++i)
        order += category.GetField(i)->GetMemberId().str();
    return order;
}

}  // namespace

TEST(CategoryInfo, InsertIndexRules)
{
    CXmlGuiCategoryInfoList list;
    // On an empty list, index -1 creates nothing and returns nullptr; InsertNewField(-1) below
    // behaves differently and appends.
    EXPECT_EQ(list.InsertNewCategory(-1), nullptr);
    EXPECT_EQ(list.GetCategoryCount(), 0);
    list.InsertNewCategory(0)->SetCaption(L"b");
    list.InsertNewCategory(0)->SetCaption(L"a");
    // Index 2 equals the count after "b" and "a", so "d" goes to the end: a b d.
    list.InsertNewCategory(2)->SetCaption(L"d");
    // An index past the end also appends, giving a b d e.
    list.InsertNewCategory(99)->SetCaption(L"e");
    // Index 2 now lands between "b" and "d", giving a b c d e.
    list.InsertNewCategory(2)->SetCaption(L"c");
    EXPECT_EQ(Order(list), L"abcde");
    EXPECT_EQ(list.GetCategory(5), nullptr);
    EXPECT_EQ(list.GetCategory(-1), nullptr);

    CXmlGuiCategoryInfo* category = list.GetCategory(0);
    // For fields, -1 appends, so "2" becomes the first field of the empty category.
    category->InsertNewField(-1)->SetMemberId(L"2");
    category->InsertNewField(0)->SetMemberId(L"1");
    // 7 is past the end of two fields and appends "3".
    category->InsertNewField(7)->SetMemberId(L"3");
    EXPECT_EQ(Order(*category), L"123");
    EXPECT_EQ(category->GetField(-1), nullptr);
    EXPECT_EQ(category->GetField(3), nullptr);
}

TEST(CategoryInfo, MoveAndDeleteIndexRules)
{
    using Op = std::function<void(CXmlGuiCategoryInfoList&)>;
    // Each case starts from a fresh "0","1","2" list. "move 0 to 5" clamps the target to the end
    // (120), while a source index of 3, a delete at 3 and a pointer from another list change
    // nothing (012).
    struct Case {
        const char* what;
        Op op;
        const wchar_t* expected;
    } cases[] = {
        {"up 0", [](auto& l) { l.MoveCategoryUp(0); }, L"012"},
        {"up 2", [](auto& l) { l.MoveCategoryUp(2); }, L"021"},
        {"down last", [](auto& l) { l.MoveCategoryDown(2); }, L"012"},
        {"down middle", [](auto& l) { l.MoveCategoryDown(1); }, L"021"},
        {"down -1", [](auto& l) { l.MoveCategoryDown(-1); }, L"012"},
        {"move 0 to 5", [](auto& l) { l.MoveCategory(0, 5); }, L"120"},
        {"move 2 to 0", [](auto& l) { l.MoveCategory(2, 0); }, L"201"},
        {"move 3 to 0", [](auto& l) { l.MoveCategory(3, 0); }, L"012"},
        {"delete 1", [](auto& l) { l.DeleteCategoryAt(1); }, L"02"},
        {"delete 3", [](auto& l) { l.DeleteCategoryAt(3); }, L"012"},
        {"delete stranger", [](auto& l) { CXmlGuiCategoryInfo other; l.DeleteCategory(&other); }, L"012"},
        {"delete first", [](auto& l) { l.DeleteCategory(l.GetCategory(0)); }, L"12"},
    };
    for (const Case& c : cases) {
        CXmlGuiCategoryInfoList list;
        Fill(list, 3);
        c.op(list);
        EXPECT_EQ(Order(list), c.expected) << c.what;
    }

    // The field operations follow the same rules.
    CXmlGuiCategoryInfo category;
    for (const wchar_t* id : {L"a", L"b", L"c"})
        category.InsertNewField(-1)->SetMemberId(id);
    // Moving the first field up and the last field down are both no-ops, so the order stays a b c.
    category.MoveFieldUp(0);
    category.MoveFieldDown(2);
    EXPECT_EQ(Order(category), L"abc");
    // Down on index 0 gives b a c, then moving index 2 to 0 brings "c" to the front: c b a.
    category.MoveFieldDown(0);
    category.MoveField(2, 0);
    EXPECT_EQ(Order(category), L"cba");
    // Deleting by pointer removes "b"; index 5 is out of range and is ignored, leaving c a.
    category.DeleteField(category.GetField(1));
    category.DeleteFieldAt(5);
    EXPECT_EQ(Order(category), L"ca");
    category.Clear();
    EXPECT_EQ(category.GetFieldCount(), 0);
}

TEST(CategoryInfo, FindsCategoriesAndResolvesMembers)
{
    CXmlClassInfo owner;
    // AppendNewElement returns the base type; the cast below relies on a Long element being a
    // CXmlMemberInfo so that its caption can be set.
    CXmlBaseElement* color = owner.AppendNewElement(enDataType_Long);
    color->SetName(L"Color");
    static_cast<CXmlMemberInfo*>(color)->SetCaption(L"Colour");
    CXmlBaseElement* nested = owner.AppendNewElement(enDataType_Class);

    CXmlGuiCategoryInfoList* list = owner.GetGuiCategoryList();
    CXmlGuiCategoryInfo* general = list->InsertNewCategory(0);
    general->SetCaption(L"General");
    // Links the list to owner; the member lookups below go through the linked class, and the next
    // test shows that a list with none resolves nothing.
    list->SetClassInfo(&owner);
    CXmlGuiCategoryField* field = general->InsertNewField(0);
    field->SetMemberId(color->GetId());
    CXmlGuiCategoryField* toClass = general->InsertNewField(1);
    toClass->SetMemberId(nested->GetId());

    EXPECT_EQ(list->FindCategoryByCaption(L"General"), general);
    // Caption search is case sensitive.
    EXPECT_EQ(list->FindCategoryByCaption(L"general"), nullptr);
    EXPECT_EQ(field->GetMemberName(), L"Color");
    EXPECT_EQ(field->GetMemberCaption(), L"Colour");
    EXPECT_EQ(toClass->GetMemberName(), L"");  // a class is no member
    EXPECT_EQ(list->FindFieldByMemberName(L"Color"), field);
    // A class element gives no member name, so searching by the nested class's name finds no field
    // even though a field holds its id.
    EXPECT_EQ(list->FindFieldByMemberName(nested->GetName()), nullptr);

    const zqString colorId = color->GetId();
    // Removing the member leaves the field's stored id as it was; only the lookups through the
    // owner turn empty.
    owner.RemoveElementById(colorId);
    EXPECT_EQ(field->GetMemberId(), colorId);
    EXPECT_EQ(field->GetMemberName(), L"");
    EXPECT_EQ(field->GetMemberCaption(), L"");
}

TEST(CategoryInfo, LookupsWithoutOwnerClassFindNothing)
{
    CXmlGuiCategoryInfoList list;  // not owned by a class
    CXmlGuiCategoryInfo* category = list.InsertNewCategory(0);
    CXmlGuiCategoryField* field = category->InsertNewField(0);
    field->SetMemberId(L"Member_1");
    EXPECT_EQ(field->GetMemberName(), L"");
    EXPECT_EQ(field->GetMemberCaption(), L"");
    EXPECT_EQ(category->FindFieldByMemberName(L"Member_1"), nullptr);
    // An empty name matches nothing, even though the field above resolves to an empty name.
    EXPECT_EQ(list.FindFieldByMemberName(L""), nullptr);
}

TEST(CategoryInfo, XmlRoundTrip)
{
    CXmlClassInfo owner;
    CXmlGuiCategoryInfoList* list = owner.GetGuiCategoryList();
    list->SetSorted(false);
    CXmlGuiCategoryInfo* category = list->InsertNewCategory(0);
    category->SetCaption(L"Extra");
    category->SetDescription(L"About");
    category->SetContracted(true);
    category->SetSorted(true);
    CXmlGuiCategoryField* field = category->InsertNewField(0);
    field->SetMemberId(L"Member_3");
    field->SetDescription(L"First\r\nSecond");
    list->InsertNewCategory(1)->SetCaption(L"Empty");

    ReloadedElement file = SaveAndReload(*list);
    // Sorted is written as the list's first child, ahead of BaseInfo.
    EXPECT_TRUE(file.FileHolds("<GuiCategoryList><Sorted>0</Sorted><BaseInfo>"));
    CXmlClassInfo otherOwner;
    CXmlGuiCategoryInfoList* copy = otherOwner.GetGuiCategoryList();
    // Reading into a list owned by another class attaches the rebuilt categories and fields to
    // that class, as the GetClassInfo checks show.
    copy->BuildFromXml(file.Root());
    ASSERT_EQ(copy->GetCategoryCount(), 2);
    EXPECT_FALSE(copy->GetSorted());
    CXmlGuiCategoryInfo* read = copy->GetCategory(0);
    EXPECT_EQ(read->GetCaption(), L"Extra");
    EXPECT_EQ(read->GetDescription(), L"About");
    EXPECT_TRUE(read->GetContracted());
    EXPECT_TRUE(read->GetSorted());
    EXPECT_EQ(read->GetClassInfo(), &otherOwner);
    ASSERT_EQ(read->GetFieldCount(), 1);
    EXPECT_EQ(read->GetField(0)->GetMemberId(), L"Member_3");
    // The CR LF pair inside a description survives the round trip through the file.
    EXPECT_EQ(read->GetField(0)->GetDescription(), L"First\r\nSecond");
    EXPECT_EQ(read->GetField(0)->GetClassInfo(), &otherOwner);
    // A category with no fields is written and read back as empty rather than dropped.
    EXPECT_EQ(copy->GetCategory(1)->GetFieldCount(), 0);

    // Names are matched exactly; a missing "Sorted" keeps the value.
    auto document = ParseXml("<GuiCategoryList><guiCategoryInfo/><GuiCategoryInfo/></GuiCategoryList>");
    // Rebuilding replaces the two categories read earlier; only the exactly spelled
    // GuiCategoryInfo child yields a category.
    copy->BuildFromXml(document->DocumentElement());
    EXPECT_EQ(copy->GetCategoryCount(), 1);
    EXPECT_FALSE(copy->GetSorted());
}
