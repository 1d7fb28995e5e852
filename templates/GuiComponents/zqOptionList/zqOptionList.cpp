// zqOptionList.cpp : list of options in collapsible groups, one value cell per option
//

#include "stdafx.h"
#include "zqOptionList.h"
#include "MemDC.h"
#include "DrawUtils.h"

zqOptionList::zqOptionList()
    : sorted_(false),
      lineHeight_(20),
      topLine_(0),
      selGroup_(-1),
      selRow_(-1),
      font_(NULL),
      titleFont_(NULL),
      descriptionWnd_(NULL)
{
}

zqOptionList::~zqOptionList()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
    for (int i = 0; i < groups_.GetSize(); i++)
        delete (zqOptionGroup*)groups_[i];
    groups_.RemoveAll();
}

BEGIN_MESSAGE_MAP(zqOptionList, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_GETFONT, OnGetFontMessage)
END_MESSAGE_MAP()

BOOL zqOptionList::Create(const RECT& rect, CWnd* parent, UINT id)
{
    LPCTSTR className = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));

    return CWnd::Create(className, _T(""), WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | WS_CLIPCHILDREN,
                        rect, parent, id);
}

void zqOptionList::SetSorted(bool sorted)
{
    sorted_ = sorted;
}

zqOptionGroup* zqOptionList::AddGroup(const zqString& caption)
{
    zqOptionGroup* group = new zqOptionGroup(this, caption);
    int index = groups_.GetSize();

    if (sorted_) {
        while (index > 0 && caption.CompareNoCase(((zqOptionGroup*)groups_[index - 1])->GetCaption()) < 0)
            index--;
    }
    groups_.InsertAt(index, group);
    UpdateScrollBar();
    return group;
}

int zqOptionList::GetGroupCount() const
{
    return groups_.GetSize();
}

zqOptionGroup* zqOptionList::GetGroup(int index)
{
    if (index < 0 || index >= groups_.GetSize())
        return NULL;
    return (zqOptionGroup*)groups_[index];
}

void zqOptionList::SetFonts(CFont* font, CFont* titleFont)
{
    font_ = font;
    titleFont_ = titleFont;
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

void zqOptionList::SetDescriptionWindow(CWnd* window)
{
    descriptionWnd_ = window;
}

zqString zqOptionList::GetSelectedDescription() const
{
    zqOptionRow* row = GetSelectedRow();

    if (row != NULL)
        return row->GetDescription();
    if (selGroup_ >= 0 && selGroup_ < groups_.GetSize())
        return ((zqOptionGroup*)groups_[selGroup_])->GetDescription();
    return zqString();
}

BOOL zqOptionList::RedrawWindow(LPCRECT updateRect, CRgn* updateRegion, UINT flags)
{
    if (GetSafeHwnd() == NULL)
        return FALSE;
    // groups and rows may have been added since the last paint
    UpdateScrollBar();
    return CWnd::RedrawWindow(updateRect, updateRegion, flags);
}

int zqOptionList::GetLineCount() const
{
    int count = 0;

    for (int g = 0; g < groups_.GetSize(); g++) {
        zqOptionGroup* group = (zqOptionGroup*)groups_[g];

        count += 1 + (group->IsExpanded() ? group->GetRowCount() : 0);
    }
    return count;
}

bool zqOptionList::GetLine(int line, int& group, int& row) const
{
    for (int g = 0; g < groups_.GetSize() && line >= 0; g++) {
        zqOptionGroup* item = (zqOptionGroup*)groups_[g];
        int rows = item->IsExpanded() ? item->GetRowCount() : 0;

        if (line <= rows) {
            group = g;
            row = line - 1;
            return true;
        }
        line -= 1 + rows;
    }
    return false;
}

int zqOptionList::FindLine(int group, int row) const
{
    int line = 0;

    for (int g = 0; g < groups_.GetSize(); g++) {
        zqOptionGroup* item = (zqOptionGroup*)groups_[g];

        if (g == group)
            return (row < 0 || !item->IsExpanded()) ? line : line + 1 + row;
        line += 1 + (item->IsExpanded() ? item->GetRowCount() : 0);
    }
    return -1;
}

CRect zqOptionList::GetLineRect(int line) const
{
    CRect rc;

    GetClientRect(rc);
    rc.top = (line - topLine_) * lineHeight_;
    rc.bottom = rc.top + lineHeight_;
    return rc;
}

CRect zqOptionList::GetValueRect(int line) const
{
    CRect rc = GetLineRect(line);

    rc.left = rc.Width() * 45 / 100;
    return rc;
}

int zqOptionList::GetVisibleLineCount() const
{
    CRect rc;

    GetClientRect(rc);
    int count = rc.Height() / lineHeight_;
    return (count < 1) ? 1 : count;
}

zqOptionRow* zqOptionList::GetSelectedRow() const
{
    if (selGroup_ < 0 || selGroup_ >= groups_.GetSize())
        return NULL;
    return ((zqOptionGroup*)groups_[selGroup_])->GetRow(selRow_);
}

void zqOptionList::EndEdit()
{
    zqOptionRow* row = GetSelectedRow();

    if (row != NULL)
        row->GetValueCell()->KillFocus();
}

void zqOptionList::Select(int line)
{
    int group;
    int row;

    if (!GetLine(line, group, row))
        return;
    if (group != selGroup_ || row != selRow_)
        EndEdit();
    selGroup_ = group;
    selRow_ = row;
    if (line < topLine_)
        topLine_ = line;
    else if (line >= topLine_ + GetVisibleLineCount())
        topLine_ = line - GetVisibleLineCount() + 1;
    UpdateScrollBar();
    Invalidate(FALSE);
    if (descriptionWnd_ != NULL && descriptionWnd_->GetSafeHwnd() != NULL)
        descriptionWnd_->Invalidate();
}

void zqOptionList::UpdateScrollBar()
{
    if (GetSafeHwnd() == NULL)
        return;

    int lines = GetLineCount();
    int visible = GetVisibleLineCount();

    if (topLine_ > lines - visible)
        topLine_ = lines - visible;
    if (topLine_ < 0)
        topLine_ = 0;

    SCROLLINFO info;

    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    info.fMask = SIF_PAGE | SIF_POS | SIF_RANGE;
    info.nMin = 0;
    info.nMax = (lines > 0) ? lines - 1 : 0;
    info.nPage = visible;
    info.nPos = topLine_;
    SetScrollInfo(SB_VERT, &info, TRUE);
}

BOOL zqOptionList::OnEraseBkgnd(CDC* /*pDC*/)
{
    return TRUE;
}

void zqOptionList::OnPaint()
{
    CPaintDC dc(this);
    CMemDC memDC(&dc);
    CRect rc;
    COLORREF titleBack = ::GetSysColor(COLOR_BTNFACE);
    COLORREF lineColour = ::GetSysColor(COLOR_3DLIGHT);
    CFont* oldFont;

    GetClientRect(rc);
    memDC.FillSolidRect(rc, ::GetSysColor(COLOR_WINDOW));
    if (font_ != NULL)
        oldFont = memDC.SelectObject(font_);
    else
        oldFont = (CFont*)memDC.SelectStockObject(DEFAULT_GUI_FONT);

    int lines = GetLineCount();
    int last = topLine_ + GetVisibleLineCount();

    for (int line = topLine_; line < lines && line <= last; line++) {
        int groupIndex;
        int rowIndex;

        if (!GetLine(line, groupIndex, rowIndex))
            break;

        zqOptionGroup* group = (zqOptionGroup*)groups_[groupIndex];
        CRect lineRect = GetLineRect(line);
        bool selected = (groupIndex == selGroup_ && rowIndex == selRow_);

        if (rowIndex < 0) {
            // group title with its fold box
            CRect box(lineRect.left + 4, lineRect.top + (lineHeight_ - 9) / 2, lineRect.left + 13, 0);
            CRect text(lineRect);

            box.bottom = box.top + 9;
            memDC.FillSolidRect(lineRect, selected ? ::GetSysColor(COLOR_HIGHLIGHT) : titleBack);
            memDC.FillSolidRect(box, ::GetSysColor(COLOR_WINDOW));
            DrawUtils::DrawRect(memDC, box, ::GetSysColor(COLOR_BTNSHADOW));
            memDC.FillSolidRect(box.left + 2, box.top + 4, 5, 1, ::GetSysColor(COLOR_WINDOWTEXT));
            if (!group->IsExpanded())
                memDC.FillSolidRect(box.left + 4, box.top + 2, 1, 5, ::GetSysColor(COLOR_WINDOWTEXT));
            text.left = box.right + 6;

            CFont* normal = NULL;
            if (titleFont_ != NULL)
                normal = memDC.SelectObject(titleFont_);
            DrawUtils::DrawString(memDC, group->GetCaption(), text,
                                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX,
                                  selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : ::GetSysColor(COLOR_BTNTEXT));
            if (normal != NULL)
                memDC.SelectObject(normal);
            continue;
        }

        zqOptionRow* row = group->GetRow(rowIndex);
        CRect caption(lineRect);
        CRect value = GetValueRect(line);

        caption.right = value.left;
        memDC.FillSolidRect(caption.left, caption.top, 17, caption.Height(), titleBack);
        caption.left += 17;
        memDC.FillSolidRect(caption, selected ? ::GetSysColor(COLOR_HIGHLIGHT) : ::GetSysColor(COLOR_WINDOW));
        caption.DeflateRect(3, 0);
        DrawUtils::DrawString(memDC, row->GetCaption(), caption,
                              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX,
                              selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : ::GetSysColor(COLOR_WINDOWTEXT));
        row->GetValueCell()->Draw(memDC, value, false);
        memDC.FillSolidRect(value.left - 1, value.top, 1, value.Height(), lineColour);
        memDC.FillSolidRect(lineRect.left + 17, lineRect.bottom - 1, lineRect.Width() - 17, 1, lineColour);
    }
    memDC.SelectObject(oldFont);
}

void zqOptionList::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    EndEdit();
    UpdateScrollBar();
    Invalidate(FALSE);
}

void zqOptionList::OnLButtonDown(UINT nFlags, CPoint point)
{
    int line = topLine_ + point.y / lineHeight_;
    int groupIndex;
    int rowIndex;

    CWnd::OnLButtonDown(nFlags, point);
    SetFocus();
    if (point.y < 0 || !GetLine(line, groupIndex, rowIndex))
        return;

    bool wasSelected = (groupIndex == selGroup_ && rowIndex == selRow_);

    Select(line);
    if (rowIndex < 0) {
        zqOptionGroup* group = (zqOptionGroup*)groups_[groupIndex];

        if (point.x < 20 || wasSelected) {
            group->SetExpanded(!group->IsExpanded());
            UpdateScrollBar();
            Invalidate(FALSE);
        }
        return;
    }

    CRect value = GetValueRect(line);
    zqBaseCell* cell = GetSelectedRow()->GetValueCell();

    if (value.PtInRect(point) && (wasSelected || cell->ActsOnFirstClick()))
        cell->OnClick(value, point);
}

void zqOptionList::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDblClk(nFlags, point);

    zqOptionRow* row = GetSelectedRow();
    int line = FindLine(selGroup_, selRow_);

    if (row != NULL && !row->GetValueCell()->ActsOnFirstClick())
        row->GetValueCell()->BeginEdit(GetValueRect(line));
}

UINT zqOptionList::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void zqOptionList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    int line = FindLine(selGroup_, selRow_);
    zqOptionRow* row = GetSelectedRow();

    switch (nChar) {
    case VK_UP:
        Select(line > 0 ? line - 1 : 0);
        break;
    case VK_DOWN:
        Select(line + 1);
        break;
    case VK_F2:
    case VK_RETURN:
    case VK_SPACE:
        if (row != NULL) {
            row->GetValueCell()->BeginEdit(GetValueRect(line));
        } else if (selGroup_ >= 0 && selGroup_ < groups_.GetSize()) {
            zqOptionGroup* group = (zqOptionGroup*)groups_[selGroup_];

            group->SetExpanded(!group->IsExpanded());
            UpdateScrollBar();
            Invalidate(FALSE);
        }
        break;
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

void zqOptionList::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    int top = topLine_;
    int page = GetVisibleLineCount();

    switch (nSBCode) {
    case SB_LINEUP:        top--; break;
    case SB_LINEDOWN:      top++; break;
    case SB_PAGEUP:        top -= page; break;
    case SB_PAGEDOWN:      top += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: top = (int)nPos; break;
    case SB_TOP:           top = 0; break;
    case SB_BOTTOM:        top = GetLineCount(); break;
    default:
        CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    EndEdit();
    topLine_ = top;
    UpdateScrollBar();
    Invalidate(FALSE);
}

LRESULT zqOptionList::OnGetFontMessage(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // the in-place editors take the list's font
    if (font_ != NULL)
        return (LRESULT)font_->GetSafeHandle();
    return (LRESULT)::GetStockObject(DEFAULT_GUI_FONT);
}
