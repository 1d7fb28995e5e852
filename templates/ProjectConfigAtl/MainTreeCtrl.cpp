// MainTreeCtrl.cpp : navigation tree of the configuration dialog
//

#include "stdafx.h"
#include "MainTreeCtrl.h"

MainTreeCtrl::MainTreeCtrl()
    : listener_(NULL)
{
}

MainTreeCtrl::~MainTreeCtrl()
{
}

BEGIN_MESSAGE_MAP(MainTreeCtrl, CTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
    ON_NOTIFY_REFLECT(NM_RCLICK, OnRightClick)
END_MESSAGE_MAP()

void MainTreeCtrl::SetListener(IMainTreeCtrlListener* listener)
{
    listener_ = listener;
}

IMainTreeCtrlListener* MainTreeCtrl::GetListener() const
{
    return listener_;
}

void MainTreeCtrl::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    NM_TREEVIEW* pNMTreeView = (NM_TREEVIEW*)pNMHDR;

    if (listener_ != NULL)
        listener_->OnTreeNodeSelection(pNMTreeView->itemOld.hItem, pNMTreeView->itemNew.hItem);
    *pResult = 0;
}

void MainTreeCtrl::OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult)
{
    NM_TREEVIEW* pNMTreeView = (NM_TREEVIEW*)pNMHDR;

    if (listener_ != NULL)
        listener_->OnTreeNodeExpansion(pNMTreeView->itemNew.hItem);
    *pResult = 0;
}

void MainTreeCtrl::OnRightClick(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    CPoint point;
    HTREEITEM item;

    ::GetCursorPos(&point);
    ScreenToClient(&point);
    item = HitTest(point);
    // the node under the mouse becomes the selected one, so whatever the
    // click leads to acts on it
    if (item != NULL)
        SelectItem(item);
    *pResult = 0;
}
