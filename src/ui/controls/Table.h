// The table control: rows of typed cells in columns, with fixed rows at the
// top and fixed columns at the left that never scroll, scroll bars that move
// by whole rows and columns, one selected cell framed, keyboard navigation,
// in-place editing by the cells' own editors and column widths dragged with
// the mouse. The rows and cells paint on the viewport and put their editors
// there; the table sees every mouse and key event of the viewport, of itself
// and of the editors before they are handled and offers it to the cells first.
#pragma once

#include "ui/controls/BaseCell.h"
#include "ui/controls/Rect.h"
#include "ui/controls/TableRow.h"
#include "ui/controls/WindowCodes.h"

#include <QAbstractScrollArea>
#include <QColor>

#include <optional>
#include <vector>

class zqTable : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Scroll codes of OnVScroll and OnHScroll.
    enum ScrollCode {
        SB_LINEUP = 0,
        SB_LINELEFT = 0,
        SB_LINEDOWN = 1,
        SB_LINERIGHT = 1,
        SB_PAGEUP = 2,
        SB_PAGELEFT = 2,
        SB_PAGEDOWN = 3,
        SB_PAGERIGHT = 3,
        SB_THUMBPOSITION = 4,
        SB_THUMBTRACK = 5,
        SB_TOP = 6,
        SB_BOTTOM = 7,
        SB_ENDSCROLL = 8,
    };

    // A scroll bar in Windows terms: whole rows or columns.
    struct ScrollRange {
        int minimum = 0;
        int maximum = 0;
        int page = 0;
    };

    explicit zqTable(QWidget* parent = nullptr);
    ~zqTable() override;

    // Puts the table on `parent` at `rect` and shows it; the id is not kept.
    virtual bool Create(const CRect& rect, QWidget* parent, unsigned style, unsigned id);

    // Also shows the first scrolling row first.
    void SetFixedRowsNumber(int count);
    int GetFixedRowsNumber() const { return m_fixedRows; }
    void SetFixedColumnsNumber(int count);
    int GetFixedColumnsNumber() const { return m_fixedColumns; }
    // Before the first row: rows copy the widths when they are made.
    void SetColumnsNumber(int count, int defaultWidth);
    int GetColumnsNumber() const { return m_columnCount; }
    // The table's and every row's width of the column; no new layout.
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    void SetBackColor(QColor colour) { m_backColor = colour; }
    QColor GetBackColor() const { return m_backColor; }
    QColor GetGridColor() const { return m_gridColor; }

    // An index below 0 inserts first, one past the rows appends.
    zqTableRow* InsertRow(int index, int cellCount, bool redraw);
    zqTableRow* AppendRow(int cellCount, bool redraw);
    // Nothing for an index that is not a row; scroll bars and layout stay.
    void DeleteRow(int index, bool redraw);
    // No redraw, scroll bars stay.
    void DeleteNonFixedRows();
    zqTableRow* GetRow(int index) const;
    // Fixed rows included.
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // The first selected (or editing) cell among the scrolling rows and
    // columns; false when there is none, the indices then left as they were.
    bool GetSelectedItem(zqTableRow** row, zqBaseCell** cell, int& rowIndex, int& columnIndex);
    bool GetEditedItem(zqTableRow** row, zqBaseCell** cell, int& rowIndex, int& columnIndex);

    // The client area: the viewport less one pixel on every side.
    CRect GetClientArea() const;
    int GetFirstVisibleRow() const { return m_firstVisibleRow; }
    int GetFirstVisibleColumn() const;
    ScrollRange GetVerticalRange() const { return m_vertical; }
    ScrollRange GetHorizontalRange() const { return m_horizontal; }

    // Layout and scrolling, also open to code that fills the table.
    void RecalcLayout();
    int GetVisibleRowCount() const;
    int GetVisibleColumnCount() const;
    void AdjustFirstVisibleRow();
    void AdjustFirstVisibleColumn();
    void UpdateScrollBars(bool redraw);
    void OnVScroll(int code, int position);
    void OnHScroll(int code, int position);
    // Moves the selection by whole cells; false when there is no selected
    // cell or the move is refused.
    bool MoveSelection(int dx, int dy, bool redraw);
    // Scrolls at most one line in one direction towards the cell.
    void EnsureVisible(int row, int column);
    void BeginEditSelected(bool redraw);
    void EndEditEdited(bool commit);
    // The column whose right border lies under the point, -1 when none.
    int HitTestColumnBorder(const QPoint& point);
    // The table's handling of one message before it is dispatched; true
    // stops it. Point is in the viewport's coordinates.
    bool PreTranslateMessage(unsigned message, WPARAM wParam, LPARAM lParam, const QPoint& point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The view moves by rows and columns through the layout, never by pixels.
    void scrollContentsBy(int dx, int dy) override;

private:
    void Redraw();
    void OnSetCursor(const QPoint& point);
    // Watches an editor a cell put on the viewport (and a drop-down's list).
    void WatchEditor(QWidget* editor);
    void WatchEditors();
    void OnScrollAction(Qt::Orientation orientation, int action);
    // The first line shown after a scroll code, held within the range; none
    // for a code that moves nothing.
    static std::optional<int> ScrolledLine(int first, int code, int position, const ScrollRange& range, int fixed);
    void SetScrollBar(Qt::Orientation orientation, const ScrollRange& range, int position);
    void ClampFirstVisibleRow();
    template <typename Find>
    bool FindItem(zqTableRow** row, zqBaseCell** cell, int& rowIndex, int& columnIndex, Find find);

    std::vector<zqTableRow*> m_rows;
    QColor m_backColor;
    QColor m_gridColor;
    int m_fixedRows = 0;
    int m_columnCount = 0;
    int m_fixedColumns = 0;
    int m_firstVisibleRow = 0;
    ScrollRange m_vertical;
    ScrollRange m_horizontal;
    std::vector<int> m_columnWidths;
    int m_resizeColumn = -1;
    bool m_resizing = false;
    int m_resizeRow = -1;
    // Scroll bars appearing or going resize the viewport while they are set.
    bool m_updatingScrollBars = false;
    bool m_resizedWhileUpdating = false;
    // A message is being handled: events the cells send meanwhile are theirs.
    bool m_translating = false;
};
