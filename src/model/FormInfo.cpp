/*
 * Keeps a form's items in a map keyed by item name, and the form owns and deletes them. Items are
 * numbered from the form's counter when they are added, and the counter stops at the largest int
 * instead of wrapping. Loading makes one item for each child whose node name exactly matches one
 * of four kinds; writing asks each item, in name order, to append itself under a "form" element.
 */
#include "model/FormInfo.h"

#include "model/FileUtils.h"

#include <climits>
#include <memory>

namespace {

// The numbering stops at the largest int instead of wrapping.
int NextNumber(int n) { return n == INT_MAX ? n : n + 1; }

} // namespace

// Reads the name, the Id and the two related-member fields. All four item kinds override this, so
// loading through a form never reaches it.
bool CXmlBaseFormItem::BuildFromXml(XmlNode node)
{
    ExtractMemberNode(node, L"Name", name_);
    ExtractMemberNode(node, L"Id", id_);
    ExtractMemberNode(node, L"RelatedClassMemberName", relatedClassMemberName_);
    ExtractMemberNode(node, L"RelatedClassMemberid", relatedClassMemberId_);
    return true;
}

bool CXmlBaseFormItem::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode element = document.CreateElement(GetXmlNodeName());
    AppendMemberNode(L"Name", name_, element, document);
    AppendMemberNode(L"Id", static_cast<long>(id_), element, document);
    AppendMemberNode(L"RelatedClassMemberName", relatedClassMemberName_, element, document);
    AppendMemberNode(L"RelatedClassMemberId", relatedClassMemberId_, element, document);
    // The rectangle goes into its own nested Rect element, with one child per edge.
    XmlNode rect = document.CreateElement(L"Rect");
    AppendMemberNode(L"Left", static_cast<long>(rect_.left), rect, document);
    AppendMemberNode(L"Right", static_cast<long>(rect_.right), rect, document);
    AppendMemberNode(L"Top", static_cast<long>(rect_.top), rect, document);
    AppendMemberNode(L"Bottom", static_cast<long>(rect_.bottom), rect, document);
    element.AppendChild(rect);
    AppendToParent(document, parent, element);
    return true;
}

void CXmlFormItem_ComboBox::SetText(const zqString& text)
{
    items_.clear();
    // Example: "a\r\nb\r\n" gives the items a and b, because the empty piece after the last
    // separator is dropped. "a\r\n\r\nb" gives a, an empty item and b.
    SplitString(text, L"\r\n", items_);
}

zqString CXmlFormItem_ComboBox::GetText() const
{
    zqString text;
    // Joins the items without a trailing CR LF, so "a\r\nb\r\n" set earlier reads back as
    // "a\r\nb".
    for (size_t i = 0; i < items_.size(); ++i) {
        if (i > 0)
            text += L"\r\n";
        text += items_[i];
    }
    return text;
}

CXmlFormInfo::~CXmlFormInfo() { Clear(); }

void CXmlFormInfo::Clear()
{
    for (auto& entry : formItems_)
        delete entry.second;
    formItems_.clear();
}

void CXmlFormInfo::AddFormItem(CXmlBaseFormItem* item)
{
    if (!item)
        return;
    // For a new name operator[] adds a null slot, so the delete below does nothing.
    CXmlBaseFormItem*& slot = formItems_[item->GetName()];
    // The form owns its items: one replaced under the same name is deleted.
    if (slot != item)
        delete slot;
    slot = item;
    // The counter follows the item just added: with nextItemId_ at 4, an item with Id 0 gets 4 and
    // leaves 5, and an item already numbered 9 leaves 10.
    if (item->GetId() == 0)
        item->SetId(nextItemId_);
    nextItemId_ = NextNumber(item->GetId());
}

bool CXmlFormInfo::BuildFromXml(XmlNode node)
{
    Clear();
    for (XmlNode child = node.FirstChild(); child; child = child.NextSibling()) {
        const CString name = child.NodeName();
        std::unique_ptr<CXmlBaseFormItem> item;
        if (name == L"formItemStatic")
            item = std::make_unique<CXmlFormItem_Static>();
        else if (name == L"formItemTextBox")
            item = std::make_unique<CXmlFormItem_TextBox>();
        else if (name == L"formItemComboBox")
            item = std::make_unique<CXmlFormItem_ComboBox>();
        else if (name == L"formItemCheckBox")
            item = std::make_unique<CXmlFormItem_CheckBox>();
        if (item) {
            item->BuildFromXml(child);
            AddFormItem(item.release());
        }
        // This advances once more for every child, known or not. On a fresh form the first item
        // gets 1 and the counter ends at 3.
        nextItemId_ = NextNumber(nextItemId_);
    }
    return true;
}

bool CXmlFormInfo::AppendToDOMDocument(XmlDocument& document, XmlNode parent)
{
    XmlNode form = document.CreateElement(L"form");
    for (auto& entry : formItems_)
        entry.second->AppendToDOMDocument(document, form);
    if (parent)
        parent.AppendChild(form);
    else
        document.AppendChild(form);
    return true;
}
