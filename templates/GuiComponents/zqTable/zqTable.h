// zqTable.h : table window of cells, with fixed (header) rows and columns
//
// Row indexes count the fixed rows: row 0 is the first fixed row when there
// is one. The non-fixed rows scroll vertically; the columns share the width of
// the window unless a width is set.

#if !defined(_ZQTABLE_H_)
#define _ZQTABLE_H_

#include "zqTableRow.h"

class zqTable : public CWnd
{
public:
    zqTable();
    virtual ~zqTable();

    BOOL Create(const RECT& rect, CWnd* parent, DWORD style, UINT id);

    void SetColumnsNumber(int count);
    int GetColumnsNumber() const;
    void SetFixedColumnsNumber(int count);
    int GetFixedColumnsNumber() const;
    void SetFixedRowsNumber(int count);
    int GetFixedRowsNumber() const;
    // 0 gives the column its share of the free width
    void SetColumnWidth(int column, int width);
    void SetRowHeight(int height);

    // number of rows, fixed rows included
    int GetRowCount() const;
    zqTableRow* AppendRow(int cellCount, bool redraw = true);
    zqTableRow* InsertRow(int index, int cellCount, bool redraw = true);
    // NULL past the end
    zqTableRow* GetRow(int index);
    void DeleteRow(int index, bool redraw = true);
    void DeleteNonFixedRows();

    // false when no cell is selected or the selected cell lies in a fixed row
    bool GetSelectedItem(zqTableRow** row, zqBaseCell** cell, int& rowIndex, int& columnIndex);
    void SetSelectedItem(int rowIndex, int columnIndex);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnSetFontMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFontMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    int GetColumnWidth(int column) const;
    int GetVisibleRowCount() const;
    CRect GetCellRect(int rowIndex, int columnIndex) const;
    bool HitTest(CPoint point, int& rowIndex, int& columnIndex) const;
    void EndEdit();
    void EnsureVisible(int rowIndex);
    void UpdateScrollBar();
    void RefreshAfterChange(bool redraw);

    CPtrArray rows_;
    CDWordArray widths_;
    int columns_;
    int fixedColumns_;
    int fixedRows_;
    int rowHeight_;
    int topRow_;        // first non-fixed row shown
    int selRow_;
    int selColumn_;
    HFONT font_;
};

#endif // !defined(_ZQTABLE_H_)
