// zqComboBoxCell.cpp : cell holding one of a list of items, each with a numeric key
//

#include "stdafx.h"
#include "resource.h"
#include "zqComboBoxCell.h"
#include "zqInPlaceList.h"
#include "DrawUtils.h"

zqComboBoxCell::zqComboBoxCell()
    : selected_(-1),
      key_(-1),
      dropped_(false)
{
    editable_ = true;
}

zqComboBoxCell::~zqComboBoxCell()
{
}

void zqComboBoxCell::DeleteAllItems()
{
    texts_.RemoveAll();
    keys_.RemoveAll();
    selected_ = -1;
    key_ = -1;
}

void zqComboBoxCell::AddItem(const zqString& text, int key)
{
    texts_.Add(text);
    keys_.Add((DWORD)key);
}

int zqComboBoxCell::FindKey(int key) const
{
    for (int i = 0; i < keys_.GetSize(); i++) {
        if ((int)keys_[i] == key)
            return i;
    }
    return -1;
}

void zqComboBoxCell::SelectItem(int key)
{
    selected_ = FindKey(key);
    key_ = key;
    Redraw();
}

int zqComboBoxCell::GetSelectedItemKey() const
{
    return key_;
}

zqString zqComboBoxCell::GetDisplayText() const
{
    if (selected_ < 0 || selected_ >= texts_.GetSize())
        return zqString();
    return zqString(texts_[selected_]);
}

void zqComboBoxCell::Draw(CDC* dc, const CRect& rect, bool selected)
{
    CRect text(rect);
    CRect button(rect);

    button.left = button.right - 16;
    text.right = button.left;
    zqBaseCell::Draw(dc, text, selected);
    if (readOnly_)
        return;
    if (!DrawUtils::DrawBitmap(dc, dropped_ ? IDB_COMBOBOX_OVER : IDB_COMBOBOX_NORMAL, button))
        dc->DrawFrameControl(button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (dropped_ ? DFCS_PUSHED : 0));
}

bool zqComboBoxCell::ActsOnFirstClick() const
{
    return true;
}

void zqComboBoxCell::OnClick(const CRect& rect, CPoint /*point*/)
{
    BeginEdit(rect);
}

void zqComboBoxCell::BeginEdit(const CRect& rect)
{
    if (!CanEdit() || editor_ != NULL)
        return;
    editor_ = zqInPlaceList::Start(this, owner_, rect, texts_, keys_, GetSelectedItemKey());
    dropped_ = (editor_ != NULL);
    Redraw();
}

void zqComboBoxCell::OnListEnd(long key, bool accept)
{
    zqBaseCell::OnListEnd(key, accept);
    dropped_ = false;
    Redraw();
    if (!accept || (int)key == GetSelectedItemKey())
        return;
    if (listener_ != NULL && !listener_->OnValueChanged(name_, (long)GetSelectedItemKey(), key))
        return;
    selected_ = FindKey((int)key);
    key_ = (int)key;
    Redraw();
}
