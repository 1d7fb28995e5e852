// zqTable.cpp : table window of cells, with fixed (header) rows and columns
//

#include "stdafx.h"
#include "zqTable.h"
#include "MemDC.h"

zqTable::zqTable()
    : columns_(0),
      fixedColumns_(0),
      fixedRows_(0),
      rowHeight_(20),
      topRow_(0),
      selRow_(-1),
      selColumn_(-1),
      font_(NULL)
{
}

zqTable::~zqTable()
{
    // the window first, so that no editor outlives the cells
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
    for (int i = 0; i < rows_.GetSize(); i++)
        delete (zqTableRow*)rows_[i];
    rows_.RemoveAll();
}

BEGIN_MESSAGE_MAP(zqTable, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_VSCROLL()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_MESSAGE(WM_SETFONT, OnSetFontMessage)
    ON_MESSAGE(WM_GETFONT, OnGetFontMessage)
END_MESSAGE_MAP()

BOOL zqTable::Create(const RECT& rect, CWnd* parent, DWORD style, UINT id)
{
    LPCTSTR className = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));

    if (!CWnd::Create(className, _T(""), style | WS_CHILD | WS_VSCROLL | WS_TABSTOP | WS_CLIPCHILDREN,
                      rect, parent, id))
        return FALSE;
    if (parent != NULL && parent->GetFont() != NULL)
        font_ = (HFONT)parent->GetFont()->GetSafeHandle();
    UpdateScrollBar();
    return TRUE;
}

void zqTable::SetColumnsNumber(int count)
{
    columns_ = (count < 0) ? 0 : count;
    widths_.SetSize(columns_);
    RefreshAfterChange(true);
}

int zqTable::GetColumnsNumber() const
{
    return columns_;
}

void zqTable::SetFixedColumnsNumber(int count)
{
    fixedColumns_ = (count < 0) ? 0 : count;
    RefreshAfterChange(true);
}

int zqTable::GetFixedColumnsNumber() const
{
    return fixedColumns_;
}

void zqTable::SetFixedRowsNumber(int count)
{
    fixedRows_ = (count < 0) ? 0 : count;
    if (topRow_ < fixedRows_)
        topRow_ = fixedRows_;
    RefreshAfterChange(true);
}

int zqTable::GetFixedRowsNumber() const
{
    return fixedRows_;
}

void zqTable::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < widths_.GetSize())
        widths_[column] = (DWORD)((width < 0) ? 0 : width);
    RefreshAfterChange(true);
}

void zqTable::SetRowHeight(int height)
{
    rowHeight_ = (height < 8) ? 8 : height;
    RefreshAfterChange(true);
}

int zqTable::GetColumnWidth(int column) const
{
    if (column < 0 || column >= columns_)
        return 0;
    if (column < widths_.GetSize() && widths_[column] > 0)
        return (int)widths_[column];

    // columns without a width share what the others leave
    CRect rc;
    int fixedWidth = 0;
    int shared = 0;

    if (GetSafeHwnd() != NULL)
        GetClientRect(rc);
    for (int i = 0; i < columns_; i++) {
        if (i < widths_.GetSize() && widths_[i] > 0)
            fixedWidth += (int)widths_[i];
        else
            shared++;
    }
    int width = (shared > 0) ? (rc.Width() - fixedWidth) / shared : 0;
    return (width < 40) ? 40 : width;
}

int zqTable::GetRowCount() const
{
    return rows_.GetSize();
}

zqTableRow* zqTable::AppendRow(int cellCount, bool redraw /*= true*/)
{
    return InsertRow(rows_.GetSize(), cellCount, redraw);
}

zqTableRow* zqTable::InsertRow(int index, int cellCount, bool redraw /*= true*/)
{
    if (index < 0)
        index = 0;
    if (index > rows_.GetSize())
        index = rows_.GetSize();
    EndEdit();

    zqTableRow* row = new zqTableRow(this, cellCount);

    rows_.InsertAt(index, row);
    if (selRow_ >= index)
        selRow_++;
    RefreshAfterChange(redraw);
    return row;
}

zqTableRow* zqTable::GetRow(int index)
{
    if (index < 0 || index >= rows_.GetSize())
        return NULL;
    return (zqTableRow*)rows_[index];
}

void zqTable::DeleteRow(int index, bool redraw /*= true*/)
{
    if (index < 0 || index >= rows_.GetSize())
        return;
    EndEdit();
    delete (zqTableRow*)rows_[index];
    rows_.RemoveAt(index);
    if (selRow_ == index)
        selRow_ = selColumn_ = -1;
    else if (selRow_ > index)
        selRow_--;
    RefreshAfterChange(redraw);
}

void zqTable::DeleteNonFixedRows()
{
    EndEdit();
    while (rows_.GetSize() > fixedRows_) {
        delete (zqTableRow*)rows_[rows_.GetSize() - 1];
        rows_.RemoveAt(rows_.GetSize() - 1);
    }
    if (selRow_ >= fixedRows_)
        selRow_ = selColumn_ = -1;
    topRow_ = fixedRows_;
    RefreshAfterChange(true);
}

bool zqTable::GetSelectedItem(zqTableRow** row, zqBaseCell** cell, int& rowIndex, int& columnIndex)
{
    // a cell of a fixed (header) row is no item: callers insert and delete at its row
    zqTableRow* selectedRow = (selRow_ < fixedRows_) ? NULL : GetRow(selRow_);

    if (selectedRow == NULL || selColumn_ < 0)
        return false;
    if (row != NULL)
        *row = selectedRow;
    if (cell != NULL)
        *cell = selectedRow->GetCell(selColumn_);
    rowIndex = selRow_;
    columnIndex = selColumn_;
    return true;
}

void zqTable::SetSelectedItem(int rowIndex, int columnIndex)
{
    if (rowIndex < fixedRows_ || rowIndex >= rows_.GetSize() ||
        columnIndex < fixedColumns_ || columnIndex >= columns_)
        return;
    if (rowIndex != selRow_ || columnIndex != selColumn_)
        EndEdit();
    selRow_ = rowIndex;
    selColumn_ = columnIndex;
    EnsureVisible(rowIndex);
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

void zqTable::EndEdit()
{
    zqTableRow* row = GetRow(selRow_);
    zqBaseCell* cell = (row != NULL) ? row->GetCell(selColumn_) : NULL;

    if (cell != NULL)
        cell->KillFocus();
}

int zqTable::GetVisibleRowCount() const
{
    CRect rc;

    if (GetSafeHwnd() == NULL)
        return 0;
    GetClientRect(rc);
    int count = rc.Height() / rowHeight_ - fixedRows_;
    return (count < 1) ? 1 : count;
}

CRect zqTable::GetCellRect(int rowIndex, int columnIndex) const
{
    CRect rc(0, 0, 0, 0);

    if (rowIndex < fixedRows_) {
        rc.top = rowIndex * rowHeight_;
    } else {
        if (rowIndex < topRow_)
            return CRect(0, 0, 0, 0);
        rc.top = (fixedRows_ + rowIndex - topRow_) * rowHeight_;
    }
    rc.bottom = rc.top + rowHeight_;
    for (int i = 0; i < columnIndex; i++)
        rc.left += GetColumnWidth(i);
    rc.right = rc.left + GetColumnWidth(columnIndex);
    return rc;
}

bool zqTable::HitTest(CPoint point, int& rowIndex, int& columnIndex) const
{
    int line = point.y / rowHeight_;

    if (point.y < 0 || point.x < 0)
        return false;
    rowIndex = (line < fixedRows_) ? line : topRow_ + line - fixedRows_;
    if (rowIndex >= rows_.GetSize())
        return false;

    int left = 0;
    for (int i = 0; i < columns_; i++) {
        int width = GetColumnWidth(i);

        if (point.x >= left && point.x < left + width) {
            columnIndex = i;
            return true;
        }
        left += width;
    }
    return false;
}

void zqTable::EnsureVisible(int rowIndex)
{
    if (rowIndex < fixedRows_)
        return;
    if (rowIndex < topRow_)
        topRow_ = rowIndex;
    else if (rowIndex >= topRow_ + GetVisibleRowCount())
        topRow_ = rowIndex - GetVisibleRowCount() + 1;
    UpdateScrollBar();
}

void zqTable::UpdateScrollBar()
{
    if (GetSafeHwnd() == NULL)
        return;

    int scrollable = rows_.GetSize() - fixedRows_;
    int visible = GetVisibleRowCount();

    if (topRow_ > fixedRows_ && topRow_ - fixedRows_ + visible > scrollable)
        topRow_ = fixedRows_ + ((scrollable - visible > 0) ? scrollable - visible : 0);
    if (topRow_ < fixedRows_)
        topRow_ = fixedRows_;

    SCROLLINFO info;

    memset(&info, 0, sizeof(info));
    info.cbSize = sizeof(info);
    info.fMask = SIF_PAGE | SIF_POS | SIF_RANGE;
    info.nMin = 0;
    info.nMax = (scrollable > 0) ? scrollable - 1 : 0;
    info.nPage = visible;
    info.nPos = topRow_ - fixedRows_;
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void zqTable::RefreshAfterChange(bool redraw)
{
    if (GetSafeHwnd() == NULL)
        return;
    UpdateScrollBar();
    if (redraw)
        Invalidate(FALSE);
}

BOOL zqTable::OnEraseBkgnd(CDC* /*pDC*/)
{
    // OnPaint covers the whole window
    return TRUE;
}

void zqTable::OnPaint()
{
    CPaintDC dc(this);
    CMemDC memDC(&dc);
    CRect rc;
    CPen gridPen(PS_SOLID, 1, ::GetSysColor(COLOR_3DLIGHT));
    CFont* oldFont = NULL;

    GetClientRect(rc);
    memDC.FillSolidRect(rc, ::GetSysColor(COLOR_WINDOW));
    if (font_ != NULL)
        oldFont = memDC.SelectObject(CFont::FromHandle(font_));
    else
        oldFont = (CFont*)memDC.SelectStockObject(DEFAULT_GUI_FONT);

    CPen* oldPen = memDC.SelectObject(&gridPen);
    int lastRow = topRow_ + GetVisibleRowCount() + 1;

    for (int r = 0; r < rows_.GetSize(); r++) {
        if (r >= fixedRows_ && (r < topRow_ || r > lastRow))
            continue;

        zqTableRow* row = (zqTableRow*)rows_[r];

        for (int c = 0; c < columns_; c++) {
            CRect cellRect = GetCellRect(r, c);
            zqBaseCell* cell = row->GetCell(c);
            bool fixed = (r < fixedRows_ || c < fixedColumns_);

            if (cell != NULL)
                cell->Draw(memDC, cellRect, !fixed && r == selRow_ && c == selColumn_ && GetFocus() == this);
            else if (fixed)
                memDC.FillSolidRect(cellRect, ::GetSysColor(COLOR_BTNFACE));
            memDC.MoveTo(cellRect.left, cellRect.bottom - 1);
            memDC.LineTo(cellRect.right - 1, cellRect.bottom - 1);
            memDC.LineTo(cellRect.right - 1, cellRect.top - 1);
        }
    }
    // the selected cell keeps a frame while the focus is elsewhere
    if (GetFocus() != this && selRow_ >= topRow_) {
        CRect sel = GetCellRect(selRow_, selColumn_);

        if (!sel.IsRectEmpty())
            memDC.DrawFocusRect(sel);
    }
    memDC.SelectObject(oldPen);
    memDC.SelectObject(oldFont);
}

void zqTable::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    EndEdit();
    UpdateScrollBar();
    Invalidate(FALSE);
}

void zqTable::OnLButtonDown(UINT nFlags, CPoint point)
{
    int rowIndex;
    int columnIndex;

    CWnd::OnLButtonDown(nFlags, point);
    SetFocus();
    if (!HitTest(point, rowIndex, columnIndex) || rowIndex < fixedRows_ || columnIndex < fixedColumns_)
        return;

    bool wasSelected = (rowIndex == selRow_ && columnIndex == selColumn_);
    zqBaseCell* cell = GetRow(rowIndex)->GetCell(columnIndex);

    SetSelectedItem(rowIndex, columnIndex);
    if (cell != NULL && (wasSelected || cell->ActsOnFirstClick()))
        cell->OnClick(GetCellRect(rowIndex, columnIndex), point);
}

void zqTable::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int rowIndex;
    int columnIndex;

    CWnd::OnLButtonDblClk(nFlags, point);
    if (!HitTest(point, rowIndex, columnIndex) || rowIndex < fixedRows_ || columnIndex < fixedColumns_)
        return;

    zqBaseCell* cell = GetRow(rowIndex)->GetCell(columnIndex);

    // check boxes already acted on the first click
    if (cell != NULL && !cell->ActsOnFirstClick())
        cell->BeginEdit(GetCellRect(rowIndex, columnIndex));
}

UINT zqTable::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void zqTable::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    int rowIndex = (selRow_ < 0) ? fixedRows_ : selRow_;
    int columnIndex = (selColumn_ < 0) ? fixedColumns_ : selColumn_;

    switch (nChar) {
    case VK_UP:
        SetSelectedItem(rowIndex - 1, columnIndex);
        break;
    case VK_DOWN:
        SetSelectedItem(selRow_ < 0 ? rowIndex : rowIndex + 1, columnIndex);
        break;
    case VK_LEFT:
        SetSelectedItem(rowIndex, columnIndex - 1);
        break;
    case VK_RIGHT:
        SetSelectedItem(rowIndex, selColumn_ < 0 ? columnIndex : columnIndex + 1);
        break;
    case VK_F2:
    case VK_RETURN:
    case VK_SPACE: {
        zqTableRow* row = GetRow(selRow_);
        zqBaseCell* cell = (row != NULL) ? row->GetCell(selColumn_) : NULL;

        if (cell != NULL)
            cell->BeginEdit(GetCellRect(selRow_, selColumn_));
        break;
    }
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    }
}

void zqTable::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    int top = topRow_ - fixedRows_;
    int page = GetVisibleRowCount();

    switch (nSBCode) {
    case SB_LINEUP:        top--; break;
    case SB_LINEDOWN:      top++; break;
    case SB_PAGEUP:        top -= page; break;
    case SB_PAGEDOWN:      top += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: top = (int)nPos; break;
    case SB_TOP:           top = 0; break;
    case SB_BOTTOM:        top = rows_.GetSize(); break;
    default:
        CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    EndEdit();
    topRow_ = fixedRows_ + ((top < 0) ? 0 : top);
    UpdateScrollBar();
    Invalidate(FALSE);
}

void zqTable::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    Invalidate(FALSE);
}

void zqTable::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    Invalidate(FALSE);
}

LRESULT zqTable::OnSetFontMessage(WPARAM wParam, LPARAM lParam)
{
    font_ = (HFONT)wParam;
    if (LOWORD(lParam) != 0)
        Invalidate(FALSE);
    return 0;
}

LRESULT zqTable::OnGetFontMessage(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // the in-place editors take the table's font
    if (font_ != NULL)
        return (LRESULT)font_;
    return (LRESULT)::GetStockObject(DEFAULT_GUI_FONT);
}
