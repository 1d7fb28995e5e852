// zqInPlaceList.cpp : drop-down list laid over a combo-box cell while a value is chosen
//

#include "stdafx.h"
#include "resource.h"
#include "zqInPlaceList.h"

zqInPlaceList::zqInPlaceList(zqBaseCell* cell)
    : cell_(cell),
      finished_(false)
{
}

zqInPlaceList::~zqInPlaceList()
{
}

BEGIN_MESSAGE_MAP(zqInPlaceList, CComboBox)
    ON_CONTROL_REFLECT(CBN_CLOSEUP, OnCloseUp)
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

zqInPlaceList* zqInPlaceList::Start(zqBaseCell* cell, CWnd* owner, const CRect& rect,
                                    const CStringArray& texts, const CDWordArray& keys, long selectedKey)
{
    zqInPlaceList* list = new zqInPlaceList(cell);
    CRect area(rect);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST;

    // room for the dropped list below the cell
    area.bottom = area.top + 200;
    if (!list->Create(style, area, owner, IDC_ZQ_INPLACE_EDITOR)) {
        delete list;
        return NULL;
    }
    list->SetFont(owner->GetFont());
    for (int i = 0; i < texts.GetSize() && i < keys.GetSize(); i++) {
        int index = list->AddString(texts[i]);

        list->SetItemData(index, keys[i]);
        if ((long)keys[i] == selectedKey)
            list->SetCurSel(index);
    }
    list->SetFocus();
    list->ShowDropDown(TRUE);
    return list;
}

void zqInPlaceList::Finish(bool accept)
{
    if (finished_)
        return;
    finished_ = true;

    zqBaseCell* cell = cell_;
    int index = GetCurSel();
    long key = (index == CB_ERR) ? 0 : (long)GetItemData(index);

    cell_ = NULL;
    Close();
    if (cell != NULL)
        cell->OnListEnd(key, accept && index != CB_ERR);
}

void zqInPlaceList::Abandon()
{
    finished_ = true;
    cell_ = NULL;
    Close();
}

void zqInPlaceList::Close()
{
    if (GetSafeHwnd() == NULL)
        return;
    if (GetParent() != NULL && (GetFocus() == this || IsChild(GetFocus())))
        GetParent()->SetFocus();
    ShowWindow(SW_HIDE);
    PostMessage(WM_CLOSE);
}

void zqInPlaceList::OnCloseUp()
{
    Finish(true);
}

void zqInPlaceList::OnKillFocus(CWnd* pNewWnd)
{
    CComboBox::OnKillFocus(pNewWnd);
    // the dropped list takes the focus for a moment while it is open
    if (GetDroppedState())
        return;
    Finish(true);
}

void zqInPlaceList::OnDestroy()
{
    if (cell_ != NULL) {
        zqBaseCell* cell = cell_;

        cell_ = NULL;
        finished_ = true;
        cell->OnEditorGone();
    }
    CComboBox::OnDestroy();
}

void zqInPlaceList::PostNcDestroy()
{
    delete this;
}
