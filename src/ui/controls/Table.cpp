/*
 * zqTable is a scroll area that owns its rows, stacks them down its viewport and scrolls by whole
 * rows and whole columns rather than by pixels: fixed rows and fixed columns stay in place, and
 * the rest start at m_firstVisibleRow and at the first visible column that each row keeps. Qt's
 * scroll bar actions are turned into Windows scroll codes and go through ScrolledLine, and
 * RecalcLayout then gives every row its rectangle. Keys and mouse events are caught by the event
 * filter, turned into Windows messages and passed to PreTranslateMessage. That function handles
 * column-border drags first, then lets each row take the message, then handles the table's own
 * keys. Rows take the column widths that exist when they are inserted, so SetColumnsNumber should
 * come before the rows are added.
 */
#include "ui/controls/Table.h"

#include "ui/controls/Painting.h"
#include "ui/controls/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace {

// Key state of the mouse messages: the left button is down.
constexpr WPARAM MK_LBUTTON = 0x0001;

// The frame that paintEvent draws around the selected cell.
constexpr QColor kSelectionFrameColor(80, 80, 80);
constexpr int kSelectionFrameWidth = 3;
// How close to the column's left edge a dragged border may come.
constexpr int kMinimumColumnWidth = 5;

// Packs the point like the lParam of a mouse message: x in the low 16 bits and y in the high 16
// bits, each cut to 16 bits. For example, (-1, 2) gives 0x0002FFFF.
LPARAM PointParam(const QPoint& point)
{
    return static_cast<LPARAM>((static_cast<unsigned>(point.y() & 0xFFFF) << 16) |
                               static_cast<unsigned>(point.x() & 0xFFFF));
}

// The virtual key of a key press; 0 for keys the table and its cells never look at.
unsigned VirtualKey(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_Delete: return 0x2E;
    default: break;
    }
    // The function keys take consecutive codes from 0x70, so F2 gives 0x71 and F5 gives 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + static_cast<unsigned>(key - Qt::Key_F1);
    // In these ranges Qt's key code equals the character's ASCII code ('A' is 0x41), so it passes
    // through unchanged, always upper case.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<unsigned>(key);
    return 0;
}

}  // namespace

// The filter on both the viewport and the table lets eventFilter see keys and mouse events before
// Qt's own handlers do.
zqTable::zqTable(QWidget* parent)
    : QAbstractScrollArea(parent),
      m_backColor(GetSysColor(SysColor::BtnFace)),
      m_gridColor(GetSysColor(SysColor::BtnShadow))
{
    setObjectName(QStringLiteral("zqTable"));
    setWindowTitle(QStringLiteral("Zequilon Table"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    viewport()->installEventFilter(this);
    installEventFilter(this);
    // The bars start with an empty range. Their actions go to OnScrollAction, and scrollContentsBy
    // does nothing, so every movement is done by a new layout.
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        QScrollBar* bar = orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
        bar->setRange(0, 0);
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, orientation](int action) { OnScrollAction(orientation, action); });
    }
}

// The rows are swapped out first, so m_rows is already empty while each row is deleted.
zqTable::~zqTable()
{
    std::vector<zqTableRow*> rows;
    rows.swap(m_rows);
    for (zqTableRow* row : rows)
        delete row;
}

// The two unnamed parameters are ignored, and the result is always true.
bool zqTable::Create(const CRect& rect, QWidget* parent, unsigned, unsigned)
{
    setParent(parent);
    setGeometry(rect.ToQRect());
    show();
    return true;
}

// ---- set-up and rows ----

void zqTable::SetFixedRowsNumber(int count)
{
    // Also resets the view, so it starts at the first row below the fixed ones.
    m_fixedRows = count;
    m_firstVisibleRow = count;
}

void zqTable::SetFixedColumnsNumber(int count)
{
    // Rows inserted later get the count in InsertRow.
    m_fixedColumns = count;
    for (zqTableRow* row : m_rows)
        row->SetFixedColumns(count);
}

void zqTable::SetColumnsNumber(int count, int defaultWidth)
{
    // Every width is set to defaultWidth, and a negative count leaves no widths. Rows that already
    // exist keep their own widths.
    m_columnCount = count;
    m_columnWidths.assign(static_cast<size_t>(std::max(count, 0)), defaultWidth);
}

void zqTable::SetColumnWidth(int column, int width)
{
    // A column outside either the count or the width list is ignored.
    if (column < 0 || column >= m_columnCount || column >= static_cast<int>(m_columnWidths.size()))
        return;
    m_columnWidths[static_cast<size_t>(column)] = width;
    for (zqTableRow* row : m_rows)
        row->SetColumnWidth(column, width);
}

// Returns 0 for a column with no stored width, so sums over columns add only the one-pixel grid
// lines for it.
int zqTable::GetColumnWidth(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_columnWidths.size()))
        return 0;
    return m_columnWidths[static_cast<size_t>(column)];
}

// The table owns the new row and deletes it in DeleteRow, DeleteNonFixedRows or the destructor.
// Because the index is clamped, -1 inserts at the front and any index past the end appends.
zqTableRow* zqTable::InsertRow(int index, int cellCount, bool redraw)
{
    auto* row = new zqTableRow;
    row->SetCellCount(cellCount);
    row->SetColumnWidths(m_columnWidths);
    row->SetOwner(viewport());
    row->SetFixedColumns(m_fixedColumns);
    index = std::clamp(index, 0, GetRowCount());
    m_rows.insert(m_rows.begin() + index, row);
    UpdateScrollBars(redraw);
    return row;
}

zqTableRow* zqTable::AppendRow(int cellCount, bool redraw)
{
    return InsertRow(GetRowCount(), cellCount, redraw);
}

void zqTable::DeleteRow(int index, bool redraw)
{
    if (index < 0 || index >= GetRowCount())
        return;
    zqTableRow* row = m_rows[static_cast<size_t>(index)];
    m_rows.erase(m_rows.begin() + index);
    delete row;
    // Only the first visible row is corrected here; the scroll bars are left as they were.
    ClampFirstVisibleRow();
    if (redraw)
        Redraw();
}

void zqTable::DeleteNonFixedRows()
{
    // Deletes from the back until only the fixed rows remain. A negative fixed count counts as
    // zero.
    while (GetRowCount() > std::max(m_fixedRows, 0)) {
        zqTableRow* row = m_rows.back();
        m_rows.pop_back();
        delete row;
    }
    ClampFirstVisibleRow();
}

// With 3 fixed rows and the view starting at row 8, cutting down to 5 rows gives max(min(8, 4), 3)
// = 4. With only the 3 fixed rows left, it gives max(2, 3) = 3, one past the last row.
void zqTable::ClampFirstVisibleRow()
{
    // Deleting rows may leave no row where the view began.
    m_firstVisibleRow = std::max(std::min(m_firstVisibleRow, GetRowCount() - 1), m_fixedRows);
}

zqTableRow* zqTable::GetRow(int index) const
{
    if (index < 0 || index >= GetRowCount())
        return nullptr;
    return m_rows[static_cast<size_t>(index)];
}

// Only non-fixed rows are searched, from the top, and the first match wins. The outputs are
// cleared first, but the indexes are left untouched when nothing matches.
template <typename Find>
bool zqTable::FindItem(zqTableRow** row, zqBaseCell** cell, int& rowIndex, int& columnIndex, Find find)
{
    if (row)
        *row = nullptr;
    if (cell)
        *cell = nullptr;
    for (int index = std::max(m_fixedRows, 0); index < GetRowCount(); ++index) {
        zqTableRow* candidate = m_rows[static_cast<size_t>(index)];
        int column = 0;
        if (zqBaseCell* found = find(*candidate, column)) {
            if (row)
                *row = candidate;
            if (cell)
                *cell = found;
            rowIndex = index;
            columnIndex = column;
            return true;
        }
    }
    return false;
}

bool zqTable::GetSelectedItem(zqTableRow** row, zqBaseCell** cell, int& rowIndex, int& columnIndex)
{
    return FindItem(row, cell, rowIndex, columnIndex,
                    [](zqTableRow& r, int& column) { return r.FindSelectedCell(column); });
}

bool zqTable::GetEditedItem(zqTableRow** row, zqBaseCell** cell, int& rowIndex, int& columnIndex)
{
    return FindItem(row, cell, rowIndex, columnIndex,
                    [](zqTableRow& r, int& column) { return r.FindEditedCell(column); });
}

// ---- layout ----

CRect zqTable::GetClientArea() const
{
    // The one-pixel inset leaves room for the outer grid line.
    CRect area = CRect::FromQRect(viewport()->rect());
    area.DeflateRect(1, 1);
    return area;
}

int zqTable::GetFirstVisibleColumn() const
{
    // Each row stores the first visible column, and the first row's value stands for the table.
    // With no rows, the view starts after the fixed columns.
    return m_rows.empty() ? m_fixedColumns : m_rows.front()->GetFirstVisibleColumn();
}

// Fixed rows are stacked from the top with a one-pixel gap between them. Rows scrolled off above
// get an empty rectangle. Rows from m_firstVisibleRow are then stacked until the height is used
// up, so the last one may be cut off, and the rows below it get an empty rectangle. Example:
// client height 100, rows 20 high, one fixed row: the scrolling rows start at 21, 42, 63 and 84,
// and the fourth, at 84..104, is cut off.
void zqTable::RecalcLayout()
{
    const CRect client = GetClientArea();
    const int clientHeight = client.Height();
    const int count = GetRowCount();
    CRect rect(client.left, client.top, client.right, client.top);
    int sum = 0;
    int index = 0;
    for (; index < m_fixedRows && index < count; ++index) {
        zqTableRow* row = m_rows[static_cast<size_t>(index)];
        rect.bottom = rect.top + row->GetHeight();
        row->SetRect(rect, m_resizing);
        sum += row->GetHeight() + 1;
        if (sum > clientHeight) {
            // A break skips the loop's own increment, and without this step the fixed row just
            // placed would be emptied by the next loop.
            ++index;
            break;
        }
        rect.top = rect.bottom + 1;
    }
    for (; index < m_firstVisibleRow && index < count; ++index)
        m_rows[static_cast<size_t>(index)]->SetRect(CRect(), false);
    for (; index < count && sum < clientHeight; ++index) {
        zqTableRow* row = m_rows[static_cast<size_t>(index)];
        rect.bottom = rect.top + row->GetHeight();
        row->SetRect(rect, m_resizing);
        sum += row->GetHeight() + 1;
        rect.OffsetRect(0, row->GetHeight() + 1);
    }
    for (; index < count; ++index)
        m_rows[static_cast<size_t>(index)]->SetRect(CRect(), false);
}

// Counts only the rows that fit completely, using the rectangles of the last layout, so
// RecalcLayout must run first. Example: 79 pixels left after the fixed rows and rows 20 high: the
// used space grows 21, 42, 63, and the fourth row would need 83, so the count is 3.
int zqTable::GetVisibleRowCount() const
{
    int available = GetClientArea().Height();
    for (int index = 0; index < m_fixedRows && index < GetRowCount(); ++index)
        available -= m_rows[static_cast<size_t>(index)]->GetRect().Height() + 1;
    int counted = 0;
    int used = 0;
    for (int index = std::max(m_firstVisibleRow, 0); index < GetRowCount(); ++index) {
        // A row without a place has no height; one without cells has no width yet.
        const CRect rect = m_rows[static_cast<size_t>(index)]->GetRect();
        if (rect.top == rect.bottom || used + rect.Height() > available)
            break;
        used += rect.Height() + 1;
        ++counted;
    }
    return counted;
}

// The same count for columns, measured on the first row's cells.
int zqTable::GetVisibleColumnCount() const
{
    if (m_rows.empty())
        return 0;
    const zqTableRow* first = m_rows.front();
    int available = GetClientArea().Width();
    for (int column = 0; column < m_fixedColumns; ++column) {
        const zqBaseCell* cell = first->GetCell(column);
        if (!cell)
            break;
        available -= cell->GetRect().Width() + 1;
    }
    int counted = 0;
    int used = 0;
    for (int column = std::max(first->GetFirstVisibleColumn(), 0); column < m_columnCount; ++column) {
        const zqBaseCell* cell = first->GetCell(column);
        if (!cell)
            break;
        const CRect rect = cell->GetRect();
        if (rect.IsRectEmpty() || used + rect.Width() > available)
            break;
        used += rect.Width() + 1;
        ++counted;
    }
    return counted;
}

// When the rows from m_firstVisibleRow to the end need less room than there is, the view is moved
// back up to fill the space. Example: 79 pixels available, 10 rows 20 high, view starting at row
// 8: rows 8 and 9 need 42, adding row 7 makes 63 and the view starts there, and adding row 6 would
// make 84, so the view stays at 7.
void zqTable::AdjustFirstVisibleRow()
{
    CRect inner = CRect::FromQRect(viewport()->rect());
    inner.DeflateRect(0, 1);
    int available = inner.Height();
    for (int index = 0; index < m_fixedRows && index < GetRowCount(); ++index)
        available -= m_rows[static_cast<size_t>(index)]->GetRect().Height() + 1;
    int need = 0;
    for (int index = std::max(m_firstVisibleRow, 0); index < GetRowCount(); ++index)
        need += m_rows[static_cast<size_t>(index)]->GetHeight() + 1;
    if (need >= available)
        return;
    const int before = m_firstVisibleRow;
    for (int index = std::min(m_firstVisibleRow, GetRowCount()) - 1; index >= m_fixedRows; --index) {
        need += m_rows[static_cast<size_t>(index)]->GetHeight() + 1;
        if (need >= available)
            break;
        m_firstVisibleRow = index;
    }
    if (m_firstVisibleRow != before)
        RecalcLayout();
}

// The same fill for columns, using the stored column widths. The new first column is given to
// every row.
void zqTable::AdjustFirstVisibleColumn()
{
    if (m_rows.empty())
        return;
    int available = GetClientArea().Width();
    for (int column = 0; column < m_fixedColumns; ++column)
        available -= GetColumnWidth(column) + 1;
    const int before = m_rows.front()->GetFirstVisibleColumn();
    int first = before;
    int need = 0;
    for (int column = std::max(first, 0); column < m_columnCount; ++column)
        need += GetColumnWidth(column) + 1;
    if (need >= available)
        return;
    for (int column = std::min(first, m_columnCount) - 1; column >= m_fixedColumns; --column) {
        need += GetColumnWidth(column) + 1;
        if (need >= available)
            break;
        first = column;
    }
    if (first == before)
        return;
    for (zqTableRow* row : m_rows)
        row->SetFirstVisibleColumn(first);
    RecalcLayout();
}

// While m_updatingScrollBars is set, resizeEvent only notes the resize. A resize during a round
// sets m_resizedWhileUpdating and causes another round, up to three rounds in all.
void zqTable::UpdateScrollBars(bool redraw)
{
    // A scroll bar that comes or goes resizes the viewport: lay out again
    // for the new size (a few rounds settle it).
    m_updatingScrollBars = true;
    for (int round = 0; round < 3; ++round) {
        m_resizedWhileUpdating = false;
        RecalcLayout();
        AdjustFirstVisibleRow();
        AdjustFirstVisibleColumn();

        // The maximum is the last scroll position among the non-fixed rows, and the page is the
        // number of whole rows that are visible.
        m_vertical = {0, GetRowCount() - m_fixedRows - 1, GetVisibleRowCount()};
        // A page larger than the range means every scrolling row fits, so the view goes back to
        // the first non-fixed row.
        if (m_vertical.page > m_vertical.maximum && m_firstVisibleRow != m_fixedRows) {
            m_firstVisibleRow = m_fixedRows;
            RecalcLayout();
        }
        m_horizontal = {0, m_columnCount - m_fixedColumns - 1, GetVisibleColumnCount()};
        SetScrollBar(Qt::Vertical, m_vertical, m_firstVisibleRow - m_fixedRows);
        SetScrollBar(Qt::Horizontal, m_horizontal, GetFirstVisibleColumn() - m_fixedColumns);
        if (!m_resizedWhileUpdating)
            break;
    }
    m_updatingScrollBars = false;
    if (redraw)
        Redraw();
}

// Example: 10 scrollable rows (maximum 9) and a page of 3 give a Qt range of 0..7. At 7, rows 7, 8
// and 9 show.
void zqTable::SetScrollBar(Qt::Orientation orientation, const ScrollRange& range, int position)
{
    QScrollBar* bar = orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
    // Windows scrolls a page-sized thumb over minimum..maximum; Qt scrolls
    // its value over the positions the first line can take.
    bar->setRange(0, std::max(range.maximum - range.page + 1 - range.minimum, 0));
    bar->setPageStep(std::max(range.page, 1));
    bar->setSingleStep(1);
    bar->setValue(position);
}

// ---- scrolling ----

std::optional<int> zqTable::ScrolledLine(int first, int code, int position, const ScrollRange& range, int fixed)
{
    switch (code) {
    case SB_LINEUP: first -= 1; break;
    case SB_LINEDOWN: first += 1; break;
    case SB_PAGEUP: first -= range.page; break;
    case SB_PAGEDOWN: first += range.page; break;
    case SB_THUMBTRACK: first = fixed + position; break;
    default: return std::nullopt;
    }
    first = std::min(first, range.maximum - range.page + fixed + 1);
    return std::max(first, range.minimum + fixed);
}

// Moves the view by the result, sets the bar to match, lays the rows out again and repaints.
void zqTable::OnVScroll(int code, int position)
{
    const std::optional<int> first = ScrolledLine(m_firstVisibleRow, code, position, m_vertical, m_fixedRows);
    if (!first)
        return;
    m_firstVisibleRow = *first;
    verticalScrollBar()->setValue(*first - m_fixedRows);
    RecalcLayout();
    Redraw();
}

// Applies the new first column to every row, so all rows stay aligned.
void zqTable::OnHScroll(int code, int position)
{
    if (m_rows.empty())
        return;
    const std::optional<int> first =
        ScrolledLine(m_rows.front()->GetFirstVisibleColumn(), code, position, m_horizontal, m_fixedColumns);
    if (!first)
        return;
    for (zqTableRow* row : m_rows)
        row->SetFirstVisibleColumn(*first);
    horizontalScrollBar()->setValue(*first - m_fixedColumns);
    RecalcLayout();
    Redraw();
}

// The slider position is passed for every action, but only SB_THUMBTRACK uses it.
void zqTable::OnScrollAction(Qt::Orientation orientation, int action)
{
    QScrollBar* bar = orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
    int code = SB_ENDSCROLL;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
    case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
    default: break;
    }
    if (orientation == Qt::Vertical)
        OnVScroll(code, bar->sliderPosition());
    else
        OnHScroll(code, bar->sliderPosition());
    // The bar shows where the view is, also after a code that moves nothing.
    bar->setValue(orientation == Qt::Vertical ? m_firstVisibleRow - m_fixedRows
                                              : GetFirstVisibleColumn() - m_fixedColumns);
}

// Qt would shift the viewport's pixels here. The table moves its rows by laying them out again
// instead.
void zqTable::scrollContentsBy(int, int)
{
}

void zqTable::wheelEvent(QWheelEvent* event)
{
    // One row per wheel event in the direction of the turn, whatever the size of the delta.
    const int delta = event->angleDelta().y();
    if (delta > 0)
        OnVScroll(SB_LINEUP, 0);
    else if (delta < 0)
        OnVScroll(SB_LINEDOWN, 0);
    event->accept();
}

// A resize caused by a scroll bar that appears or disappears inside UpdateScrollBars is handled by
// that function's next round.
void zqTable::resizeEvent(QResizeEvent*)
{
    if (m_updatingScrollBars) {
        m_resizedWhileUpdating = true;
        return;
    }
    UpdateScrollBars(true);
}

// ---- selection and editing ----

bool zqTable::MoveSelection(int dx, int dy, bool redraw)
{
    // Fails without a selected cell, for a target in the fixed rows or columns or outside the
    // table, or for a sideways move while the cell is being edited. The selection is handed over
    // without painting, and the table is then repainted once.
    zqTableRow* row = nullptr;
    zqBaseCell* cell = nullptr;
    int rowIndex = 0;
    int columnIndex = 0;
    if (!GetSelectedItem(&row, &cell, rowIndex, columnIndex))
        return false;
    const int targetRow = rowIndex + dy;
    const int targetColumn = columnIndex + dx;
    if (targetRow < m_fixedRows || targetRow >= GetRowCount() || targetColumn < m_fixedColumns ||
        targetColumn >= m_columnCount || (cell->IsEditing() && dx != 0))
        return false;
    zqBaseCell* target = GetRow(targetRow)->GetCell(targetColumn);
    if (!target)
        return false;
    cell->Unselect(false);
    target->Select(false);
    EnsureVisible(targetRow, targetColumn);
    if (redraw)
        Redraw();
    return true;
}

// Scrolls by at most one line, in one direction, per call. Rows are checked before columns, which
// is enough for a selection that moves by one cell.
void zqTable::EnsureVisible(int row, int column)
{
    const int firstColumn = GetFirstVisibleColumn();
    if (row < m_firstVisibleRow)
        OnVScroll(SB_LINEUP, 0);
    else if (row > m_firstVisibleRow + GetVisibleRowCount() - 1)
        OnVScroll(SB_LINEDOWN, 0);
    else if (column < firstColumn)
        OnHScroll(SB_LINELEFT, 0);
    else if (column > firstColumn + GetVisibleColumnCount() - 1)
        OnHScroll(SB_LINERIGHT, 0);
}

// Only a selected cell in a non-fixed row can start editing.
void zqTable::BeginEditSelected(bool redraw)
{
    zqBaseCell* cell = nullptr;
    int rowIndex = 0;
    int columnIndex = 0;
    if (GetSelectedItem(nullptr, &cell, rowIndex, columnIndex))
        cell->BeginEdit(redraw);
}

// Ends the first cell being edited among the non-fixed rows, keeping the edit when commit is true.
void zqTable::EndEditEdited(bool commit)
{
    zqBaseCell* cell = nullptr;
    int rowIndex = 0;
    int columnIndex = 0;
    if (GetEditedItem(nullptr, &cell, rowIndex, columnIndex))
        cell->EndEdit(commit, true);
}

// ---- painting ----

void zqTable::Redraw()
{
    viewport()->repaint();
}

void zqTable::paintEvent(QPaintEvent* event)
{
    QPainter dc(viewport());
    dc.fillRect(event->rect(), Qt::white);
    const CRect client = CRect::FromQRect(viewport()->rect());
    FillSolidRect(dc, client, m_backColor);

    // Each row's outline is moved one pixel left and up, so neighbouring rows share their grid
    // lines with each other and with this outline.
    const CRect outline(client.left, client.top, client.right - 1, client.bottom - 1);
    DrawRectOutline(dc, outline, m_gridColor);
    const auto extended = [](const CRect& rect) {
        return CRect(rect.left - 1, rect.top - 1, rect.right, rect.bottom);
    };
    const int count = GetRowCount();
    for (int index = 0; index < m_fixedRows && index < count; ++index)
        DrawRectOutline(dc, extended(m_rows[static_cast<size_t>(index)]->GetRect()), m_gridColor);
    for (int index = std::max(m_firstVisibleRow, 0); index < count; ++index) {
        const CRect rect = extended(m_rows[static_cast<size_t>(index)]->GetRect());
        // Stops at the first scrolling row whose moved corner falls outside the outline. This
        // includes a row with an empty rectangle, whose corner becomes (-1, -1).
        if (!outline.PtInRect(rect.TopLeft()))
            break;
        DrawRectOutline(dc, rect, m_gridColor);
    }

    int previousBottom = 0;
    for (int index = 0; index < m_fixedRows && index < count; ++index) {
        zqTableRow* row = m_rows[static_cast<size_t>(index)];
        row->Draw(dc);
        previousBottom = row->GetRect().bottom;
    }
    for (int index = std::max(m_firstVisibleRow, 0); index < count; ++index) {
        zqTableRow* row = m_rows[static_cast<size_t>(index)];
        const CRect rect = row->GetRect();
        // A row must start below the last row drawn, which stops the loop at the rows with empty
        // rectangles.
        if (!client.PtInRect(rect.TopLeft()) || rect.top < previousBottom + 1)
            break;
        row->Draw(dc);
        previousBottom = rect.bottom;
    }

    // Only the first selected cell is framed. If its row is out of view, nothing is framed.
    for (int index = std::max(m_firstVisibleRow, 0); index < count; ++index) {
        zqTableRow* row = m_rows[static_cast<size_t>(index)];
        int column = 0;
        zqBaseCell* cell = row->FindSelectedCell(column);
        if (!cell)
            continue;
        // A row out of view has no place to frame.
        if (row->GetRect().IsRectEmpty())
            break;
        const CRect r = cell->GetRect();
        dc.setPen(QPen(kSelectionFrameColor, kSelectionFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        dc.setBrush(Qt::NoBrush);
        const QPoint path[] = {QPoint(r.left - 1, r.top - 1), QPoint(r.right, r.top - 1), QPoint(r.right, r.bottom),
                               QPoint(r.left - 1, r.bottom), QPoint(r.left - 1, r.top - 1)};
        dc.drawPolyline(path, 5);
        break;
    }
}

// ---- mouse and keyboard ----

int zqTable::HitTestColumnBorder(const QPoint& point)
{
    for (int index = 0; index < GetRowCount(); ++index) {
        int column = -1;
        if (m_rows[static_cast<size_t>(index)]->HitTest(point, column) == zqTableRow::HitBorder) {
            m_resizeRow = index;
            return column;
        }
    }
    m_resizeRow = -1;
    return -1;
}

// Shows the resize cursor while the pointer is over any row's column border.
void zqTable::OnSetCursor(const QPoint& point)
{
    bool onBorder = false;
    for (zqTableRow* row : m_rows) {
        int column = -1;
        if (row->HitTest(point, column) == zqTableRow::HitBorder) {
            onBorder = true;
            break;
        }
    }
    if (onBorder)
        viewport()->setCursor(Qt::SizeHorCursor);
    else
        viewport()->unsetCursor();
}

// The messages are handled in order: a column-border drag first, then each row's OnMessage until
// one takes the message, and only then the table's own keys.
bool zqTable::PreTranslateMessage(unsigned message, WPARAM wParam, LPARAM lParam, const QPoint& point)
{
    const CRect client = CRect::FromQRect(viewport()->rect());

    switch (message) {
    case WM_LBUTTONDOWN:
        m_resizeColumn = HitTestColumnBorder(point);
        if (m_resizeColumn >= 0) {
            m_resizing = true;
            return true;
        }
        break;
    case WM_MOUSEMOVE:
        if (!m_resizing)
            break;
        if (wParam & MK_LBUTTON) {
            zqTableRow* row = GetRow(m_resizeRow);
            // A border without a cell to its left cannot be dragged.
            if (zqBaseCell* cell = row ? row->GetCell(m_resizeColumn) : nullptr) {
                const int left = cell->GetRect().left;
                // Example: a cell starting at 40 with the pointer at 42 gets width max(42, 45) -
                // 40 = 5. For column 0 the bound is x = 5 itself.
                const int least = m_resizeColumn == 0 ? kMinimumColumnWidth : left + kMinimumColumnWidth;
                SetColumnWidth(m_resizeColumn, std::max(point.x(), least) - left);
                RecalcLayout();
                Redraw();
            }
            return true;
        }
        // A move without the button held ends the drag, as when the button was released outside
        // the table.
        [[fallthrough]];
    case WM_LBUTTONUP:
        if (!m_resizing)
            break;
        m_resizing = false;
        m_resizeColumn = -1;
        m_resizeRow = -1;
        return true;
    default: break;
    }

    bool needsRedraw = false;
    for (int index = 0; index < GetRowCount(); ++index) {
        if (m_rows[static_cast<size_t>(index)]->OnMessage(message, lParam, wParam, point, client, needsRedraw))
            return true;
    }

    if (message == WM_KEYDOWN) {
        zqBaseCell* selected = nullptr;
        int rowIndex = 0;
        int columnIndex = 0;
        const bool hasSelection = GetSelectedItem(nullptr, &selected, rowIndex, columnIndex);
        switch (wParam) {
        // Return ends the edit and keeps the value, then moves the selection down one row.
        case VK_RETURN:
            EndEditEdited(true);
            MoveSelection(0, 1, true);
            if (hasSelection)
                return true;
            break;
        case VK_DOWN:
        case VK_UP:
            if (!hasSelection)
                break;
            MoveSelection(0, wParam == VK_DOWN ? 1 : -1, true);
            return true;
        case VK_LEFT:
        case VK_RIGHT:
            if (MoveSelection(wParam == VK_LEFT ? -1 : 1, 0, true))
                return true;
            // When the selection cannot move sideways, the table is still repainted so that a
            // cell's own handling of the key shows.
            needsRedraw = true;
            break;
        case VK_ESCAPE:
            EndEditEdited(false);
            Redraw();
            return true;
        // F2 starts editing the selected cell, and the repaint follows below.
        case VK_F2:
            BeginEditSelected(false);
            needsRedraw = true;
            break;
        default: break;
        }
    }
    if (needsRedraw)
        Redraw();
    return false;
}

// Ignores a null editor. A combo box's list view is watched as well, because it receives the keys
// while the list is open.
void zqTable::WatchEditor(QWidget* editor)
{
    if (!editor)
        return;
    editor->installEventFilter(this);
    // While a drop-down list is open its keys go to the list.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->view()->installEventFilter(this);
}

// Runs after every handled message, since cells may create editors while the table is handling
// one.
void zqTable::WatchEditors()
{
    // Watching again puts the table first, before the filters a list
    // installs on itself when it drops down.
    for (QWidget* child : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        WatchEditor(child);
}

bool zqTable::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    const QEvent::Type type = event->type();

    // Editors come as children of the viewport; a drop-down list that is
    // made first and placed afterwards is complete only when it arrives.
    if (widget == viewport() && (type == QEvent::ChildAdded || type == QEvent::ChildPolished)) {
        WatchEditor(qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()));
        return false;
    }

    // Only what comes from the user is seen first: not what the cells send
    // their editors while the table is handling a message.
    if (m_translating)
        return false;

    // A dropped list would take Enter before it is pressed: ask for the
    // key instead, so that it comes here as a key press.
    if (type == QEvent::ShortcutOverride && widget->window() != window()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return false;
    }

    if (type == QEvent::KeyPress) {
        // A key an editor left propagates to the table: it was seen at the editor.
        if (widget == viewport())
            return false;
        // A key that reaches the table itself while a child has the focus was already handled at
        // that child.
        if (widget == this) {
            const QWidget* focus = QApplication::focusWidget();
            if (focus && focus != this && isAncestorOf(focus))
                return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key message also gets the pointer's current position in viewport coordinates.
        const QPoint point = viewport()->mapFromGlobal(QCursor::pos());
        m_translating = true;
        const bool eaten = PreTranslateMessage(WM_KEYDOWN, VirtualKey(*key), 1, point);
        m_translating = false;
        WatchEditors();
        // An editor that ended with the focus in its list leaves the focus nowhere.
        const QWidget* focus = QApplication::focusWidget();
        // Moves the focus back to the table when no visible widget holds it.
        if (widget != this && (!focus || !focus->isVisible()))
            setFocus(Qt::OtherFocusReason);
        return eaten;
    }

    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    // The mouse of a dropped list and of the table's own frame is not the viewport's.
    if (widget != viewport() && (widget->parentWidget() != viewport()))
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint point = widget->mapTo(viewport(), mouse->position().toPoint());
    // The key state reports the left button for moves too, which the drag in PreTranslateMessage
    // checks.
    const WPARAM keyState = (mouse->buttons() & Qt::LeftButton) ? MK_LBUTTON : 0;
    unsigned message = WM_MOUSEMOVE;
    if (type == QEvent::MouseButtonPress) {
        // Other buttons are left to Qt.
        if (mouse->button() != Qt::LeftButton)
            return false;
        message = WM_LBUTTONDOWN;
    } else if (type == QEvent::MouseButtonRelease) {
        if (mouse->button() != Qt::LeftButton)
            return false;
        message = WM_LBUTTONUP;
    } else if (widget == viewport()) {
        OnSetCursor(point);
    }
    m_translating = true;
    const bool eaten = PreTranslateMessage(message, keyState, PointParam(point), point);
    m_translating = false;
    WatchEditors();
    return eaten;
}

void zqTable::keyPressEvent(QKeyEvent* event)
{
    // Ignoring the key lets it go on to the parent, because keys are handled in eventFilter.
    event->ignore();
}

void zqTable::mousePressEvent(QMouseEvent* event)
{
    // Accepting stops the press from reaching the parent, because the press was already handled in
    // eventFilter.
    event->accept();
}

void zqTable::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void zqTable::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}
