/*
 * Tests the form model. AddFormItem numbers and takes ownership of items kept by name in UTF-16
 * code-unit order, a combo box's text becomes one item per line, and the form's XML holds no
 * items, while reading builds them from exactly named children. The numbering counter carries on
 * across Clear and across reading.
 */
#include "model/FormInfo.h"

#include "model/ElementXmlTestSupport.h"

#include <gtest/gtest.h>

namespace {

CXmlBaseFormItem* MakeStatic(const wchar_t* name, int id = 0)
{
    auto* item = new CXmlFormItem_Static;
    item->SetName(name);
    item->SetId(id);
    return item;
}

} // namespace

TEST(CXmlFormInfo, AddFormItemNumbersAndOwns)
{
    CXmlFormInfo form;
    EXPECT_TRUE(form.GetFormItems()->empty());

    CXmlBaseFormItem* first = MakeStatic(L"b");
    CXmlBaseFormItem* second = MakeStatic(L"a");
    form.AddFormItem(first);
    form.AddFormItem(second);
    // Items added with id 0 are numbered from 1 in the order they are added.
    EXPECT_EQ(first->GetId(), 1);
    EXPECT_EQ(second->GetId(), 2);

    CXmlBaseFormItem* numbered = MakeStatic(L"c", 7);
    form.AddFormItem(numbered);
    // A given id is kept and moves the counter past it, so the next numbered item gets 8.
    EXPECT_EQ(numbered->GetId(), 7);
    CXmlBaseFormItem* next = MakeStatic(L"d");
    form.AddFormItem(next);
    EXPECT_EQ(next->GetId(), 8);

    // Same name: the new item takes the slot and the old one is deleted.
    CXmlBaseFormItem* replacement = MakeStatic(L"a");
    form.AddFormItem(replacement);
    ASSERT_EQ(form.GetFormItems()->size(), 4u);
    // The map is ordered by name, so its first entry is the "a" slot, now holding the replacement.
    EXPECT_EQ(form.GetFormItems()->begin()->second, replacement);

    form.Clear();
    EXPECT_TRUE(form.GetFormItems()->empty());
    CXmlBaseFormItem* afterClear = MakeStatic(L"e");
    form.AddFormItem(afterClear);
    // Clear does not reset numbering: the replacement took 9, so this item gets 10.
    EXPECT_EQ(afterClear->GetId(), 10);
}

TEST(CXmlFormInfo, ItemsOrderByUtf16CodeUnits)
{
    CXmlFormInfo form;
    for (const wchar_t* name : {L"\uFFFD", L"\U0001F600", L"a"})
        form.AddFormItem(MakeStatic(name));
    std::vector<std::wstring> names;
    for (const auto& entry : *form.GetFormItems())
        names.push_back(entry.first.str());
    // U+1F600 is a surrogate pair whose first unit is below U+FFFD, so it sorts before U+FFFD even
    // though its code point is larger.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"a", L"\U0001F600", L"\uFFFD"}));
}

TEST(CXmlFormInfo, ComboBoxTextGivesOneItemPerLine)
{
    struct Case {
        const wchar_t* text;
        std::vector<const wchar_t*> items;
    } cases[] = {
        {L"one\r\ntwo\r\nthree", {L"one", L"two", L"three"}},
        {L"single", {L"single"}},
        {L"one\r\n", {L"one"}},
        {L"", {}},
    };
    CXmlFormItem_ComboBox combo;
    // Setting new text must discard these stale items.
    combo.SetText(L"stale\r\nitems");
    for (const auto& c : cases) {
        combo.SetText(c.text);
        std::vector<zqString>* items = combo.GetItems();
        // A trailing CR LF adds no empty last item, and empty text gives no items.
        ASSERT_EQ(items->size(), c.items.size()) << CString(c.text).ToUtf8();
        for (size_t i = 0; i < items->size(); ++i)
            EXPECT_EQ((*items)[i], c.items[i]);
    }
    combo.SetText(L"a\r\nb");
    EXPECT_EQ(combo.GetText(), L"a\r\nb");
}

TEST(CXmlFormInfo, XmlKeepsNoItems)
{
    CXmlFormInfo form;
    form.AddFormItem(MakeStatic(L"label"));
    auto* box = new CXmlFormItem_TextBox;
    box->SetName(L"edit");
    box->SetText(L"text");
    form.AddFormItem(box);

    ReloadedElement file = SaveAndReload(form);
    EXPECT_EQ(file.Root().NodeName(), L"form");
    // Items are not written, so the form element has no children.
    EXPECT_TRUE(file.Root().ChildNodes().empty());

    // Items are made only for the exactly spelled names; each reads nothing,
    // so all land under the empty name.
    auto document = ParseXml("<form><formItemTextBox><Name>x</Name></formItemTextBox>"
                             "<FormItemStatic/><formItemCheckBox/></form>");
    // Reading drops the two items added before, so only what this XML produced remains.
    ASSERT_TRUE(form.BuildFromXml(document->DocumentElement()));
    ASSERT_EQ(form.GetFormItems()->size(), 1u);
    const auto& [name, item] = *form.GetFormItems()->begin();
    EXPECT_EQ(name, L"");
    EXPECT_EQ(item->GetItemType(), enFormItemType_CheckBox);
    // Numbering goes on from 3: each child takes one more number whether it
    // made an item or not.
    EXPECT_EQ(item->GetId(), 6);
    CXmlBaseFormItem* added = MakeStatic(L"later");
    form.AddFormItem(added);
    EXPECT_EQ(added->GetId(), 8);
}
