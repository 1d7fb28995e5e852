// zqInPlaceEdit.cpp : edit box laid over a cell while its text is edited
//

#include "stdafx.h"
#include "resource.h"
#include "zqInPlaceEdit.h"

zqInPlaceEdit::zqInPlaceEdit(zqBaseCell* cell)
    : cell_(cell),
      finished_(false)
{
}

zqInPlaceEdit::~zqInPlaceEdit()
{
}

BEGIN_MESSAGE_MAP(zqInPlaceEdit, CEdit)
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

zqInPlaceEdit* zqInPlaceEdit::Start(zqBaseCell* cell, CWnd* owner, const CRect& rect, const zqString& text)
{
    zqInPlaceEdit* edit = new zqInPlaceEdit(cell);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;

    if (!edit->Create(style, rect, owner, IDC_ZQ_INPLACE_EDITOR)) {
        delete edit;
        return NULL;
    }
    edit->SetFont(owner->GetFont());
    edit->SetWindowText(text);
    edit->SetFocus();
    edit->SetSel(0, -1);
    return edit;
}

void zqInPlaceEdit::Finish(bool accept)
{
    if (finished_)
        return;
    finished_ = true;

    CString text;
    zqBaseCell* cell = cell_;

    GetWindowText(text);
    cell_ = NULL;
    Close();
    if (cell != NULL)
        cell->OnEditEnd(zqString(text), accept);
}

void zqInPlaceEdit::Abandon()
{
    finished_ = true;
    cell_ = NULL;
    Close();
}

void zqInPlaceEdit::Close()
{
    if (GetSafeHwnd() == NULL)
        return;
    if (GetFocus() == this && GetParent() != NULL)
        GetParent()->SetFocus();
    ShowWindow(SW_HIDE);
    // destroyed later, outside the message that ended the edit
    PostMessage(WM_CLOSE);
}

UINT zqInPlaceEdit::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void zqInPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN) {
        Finish(true);
        return;
    }
    if (nChar == VK_ESCAPE) {
        Finish(false);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void zqInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // no beep for the keys that end the edit
    if (nChar == VK_RETURN || nChar == VK_ESCAPE)
        return;
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void zqInPlaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    Finish(true);
}

void zqInPlaceEdit::OnDestroy()
{
    if (cell_ != NULL) {
        zqBaseCell* cell = cell_;

        cell_ = NULL;
        finished_ = true;
        cell->OnEditorGone();
    }
    CEdit::OnDestroy();
}

void zqInPlaceEdit::PostNcDestroy()
{
    delete this;
}
