// zqSplitDialog.cpp : dialog split into a navigation tree and a view area
//

#include "stdafx.h"
#include "resource.h"
#include "zqSplitDialog.h"

// layout in pixels
static const int splitMargin = 6;
static const int splitterWidth = 5;
static const int splitButtonWidth = 80;
static const int splitButtonHeight = 24;
static const int splitMinPane = 40;

zqSplitDialog::zqSplitDialog(CWnd* pParent /*=NULL*/)
    : CDialog(zqSplitDialog::IDD, pParent),
      splitterPos_(200),
      activeChild_(-1),
      dragging_(false)
{
}

zqSplitDialog::~zqSplitDialog()
{
    // the views belong to the derived dialog
    children_.RemoveAll();
}

BEGIN_MESSAGE_MAP(zqSplitDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

int zqSplitDialog::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;

    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP |
                  TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    if (!tree_.Create(style, CRect(0, 0, 10, 10), this, IDC_TREE))
        return -1;
    tree_.SetListener(this);
    return 0;
}

BOOL zqSplitDialog::OnInitDialog()
{
    CDialog::OnInitDialog();

    // a dialog object run again registers its views anew
    children_.RemoveAll();
    activeChild_ = -1;
    dragging_ = false;

    tree_.SetFont(GetFont());
    UpdateWindowSize();
    return TRUE;
}

int zqSplitDialog::AppendChild(CWnd* child)
{
    return children_.Add(child);
}

CWnd* zqSplitDialog::GetChild(int index)
{
    if (index < 0 || index >= children_.GetSize())
        return NULL;
    return (CWnd*)children_.GetAt(index);
}

CWnd* zqSplitDialog::GetActiveChild()
{
    return GetChild(activeChild_);
}

void zqSplitDialog::SelectChild(int index)
{
    CWnd* previous = GetActiveChild();
    CWnd* next = GetChild(index);

    activeChild_ = (next != NULL) ? index : -1;
    if (previous != NULL && previous != next && previous->GetSafeHwnd())
        previous->ShowWindow(SW_HIDE);
    UpdateWindowSize();
    if (next != NULL && next->GetSafeHwnd())
        next->ShowWindow(SW_SHOW);
}

CRect zqSplitDialog::GetViewRect() const
{
    CRect rc;

    GetClientRect(rc);
    rc.left = splitterPos_ + splitterWidth;
    rc.top += splitMargin;
    rc.right -= splitMargin;
    rc.bottom -= 2 * splitMargin + splitButtonHeight;
    if (rc.right < rc.left)
        rc.right = rc.left;
    if (rc.bottom < rc.top)
        rc.bottom = rc.top;
    return rc;
}

void zqSplitDialog::UpdateWindowSize()
{
    if (!GetSafeHwnd())
        return;

    CRect rc;

    GetClientRect(rc);
    // keep both panes visible
    if (splitterPos_ > rc.Width() - splitMinPane)
        splitterPos_ = rc.Width() - splitMinPane;
    if (splitterPos_ < splitMinPane)
        splitterPos_ = splitMinPane;

    CRect view = GetViewRect();

    if (tree_.GetSafeHwnd())
        tree_.MoveWindow(splitMargin, view.top, splitterPos_ - splitMargin, view.Height());

    CWnd* child = GetActiveChild();
    if (child != NULL && child->GetSafeHwnd())
        child->MoveWindow(view);

    CWnd* cancel = GetDlgItem(IDCANCEL);
    CWnd* ok = GetDlgItem(IDOK);
    int top = rc.bottom - splitMargin - splitButtonHeight;
    int left = rc.right - splitMargin - splitButtonWidth;

    if (cancel != NULL) {
        cancel->MoveWindow(left, top, splitButtonWidth, splitButtonHeight);
        left -= splitMargin + splitButtonWidth;
    }
    if (ok != NULL)
        ok->MoveWindow(left, top, splitButtonWidth, splitButtonHeight);
    Invalidate();
}

void zqSplitDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        UpdateWindowSize();
}

void zqSplitDialog::OnGetMinMaxInfo(MINMAXINFO FAR* lpMMI)
{
    lpMMI->ptMinTrackSize.x = 4 * splitMinPane + 2 * splitButtonWidth;
    lpMMI->ptMinTrackSize.y = 6 * splitButtonHeight;
    CDialog::OnGetMinMaxInfo(lpMMI);
}

bool zqSplitDialog::IsOverSplitter(CPoint point) const
{
    CRect view = GetViewRect();

    return point.x >= splitterPos_ && point.x < splitterPos_ + splitterWidth &&
           point.y >= view.top && point.y < view.bottom;
}

void zqSplitDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (IsOverSplitter(point)) {
        dragging_ = true;
        SetCapture();
        return;
    }
    CDialog::OnLButtonDown(nFlags, point);
}

void zqSplitDialog::OnMouseMove(UINT nFlags, CPoint point)
{
    if (dragging_) {
        splitterPos_ = point.x;
        UpdateWindowSize();
        return;
    }
    CDialog::OnMouseMove(nFlags, point);
}

void zqSplitDialog::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (dragging_) {
        dragging_ = false;
        ReleaseCapture();
        return;
    }
    CDialog::OnLButtonUp(nFlags, point);
}

BOOL zqSplitDialog::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;

    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (pWnd == this && (dragging_ || IsOverSplitter(point))) {
        ::SetCursor(::LoadCursor(NULL, IDC_SIZEWE));
        return TRUE;
    }
    return CDialog::OnSetCursor(pWnd, nHitTest, message);
}

BOOL zqSplitDialog::PreTranslateMessage(MSG* pMsg)
{
    // Enter and Escape inside a view (an in-place editor, a list) stay with the
    // view instead of closing the whole dialog
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        CWnd* child = GetActiveChild();
        CWnd* focus = GetFocus();

        if (child != NULL && focus != NULL && (focus == child || child->IsChild(focus))) {
            ::TranslateMessage(pMsg);
            ::DispatchMessage(pMsg);
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void zqSplitDialog::OnOK()
{
    CDialog::OnOK();
}

void zqSplitDialog::OnCancel()
{
    CDialog::OnCancel();
}

// the tree's calls: nothing to do here, the derived dialog answers them

void zqSplitDialog::OnTreeNodeSelection(HTREEITEM /*oldItem*/, HTREEITEM /*newItem*/)
{
}

void zqSplitDialog::OnTreeNodeExpansion(HTREEITEM /*item*/)
{
}
