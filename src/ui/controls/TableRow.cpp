/*
 * Makes cells from type codes into slots the row owns, and lays them out, draws them, hit-tests
 * them and hands them messages. SetRect does the layout: fixed columns from the row's left edge,
 * then columns from the first visible one, each cell as wide as its column with one pixel after it
 * for the grid line. Layout stops at the first cell whose top-left corner leaves the owner's
 * rectangle, so cells past it keep older rectangles, which Draw must skip.
 */
#include "ui/controls/TableRow.h"

#include "ui/controls/Cells.h"
#include "ui/controls/ComboBoxCell.h"
#include "ui/controls/Theme.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

#include <climits>

namespace {

// Half the width of the zone around a column border that grabs the mouse.
constexpr int kBorderZone = 4;

// Null for any code without a cell class, including None; CreateCell still stores it as an empty
// slot.
zqBaseCell* MakeCell(int type)
{
    switch (type) {
    case enZqTableCellType_Caption: return new zqBaseCell;
    case enZqTableCellType_TextBox: return new zqGenericTextCell;
    case enZqTableCellType_NumTextBox: return new zqNumericTextCell;
    case enZqTableCellType_CheckBox: return new zqCheckBoxCell;
    case enZqTableCellType_ComboBox: return new zqComboBoxCell;
    case enZqTableCellType_Gradient: return new zqGradientCell;
    default: return nullptr;
    }
}

}  // namespace

// Each cell made later is given this font information; the grid colour comes from the palette's
// shadow role.
zqTableRow::zqTableRow() : m_gridColor(GetSysColor(SysColor::BtnShadow))
{
    m_fontInfo.SetFaceName(QStringLiteral("tahoma"));
    m_fontInfo.SetSize(10);
    m_fontInfo.SetBold(false);
}

zqTableRow::~zqTableRow()
{
    DeleteAllCells();
}

void zqTableRow::SetColumnWidths(const std::vector<int>& widths)
{
    m_columnWidths = widths;
    // Marks the layout stale, so the next SetRect places the cells even when the rectangle is
    // unchanged.
    m_columnsChanged = true;
}

void zqTableRow::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= static_cast<int>(m_columnWidths.size()))
        return;
    m_columnWidths[static_cast<size_t>(column)] = width;
    m_columnsChanged = true;
}

void zqTableRow::SetFixedColumns(int count)
{
    m_fixedColumns = count;
    m_firstVisibleColumn = count;
    m_columnsChanged = true;
}

void zqTableRow::SetFirstVisibleColumn(int column)
{
    if (column != m_firstVisibleColumn)
        m_columnsChanged = true;
    m_firstVisibleColumn = column;
}

int zqTableRow::WidthOf(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_columnWidths.size()))
        return 0;
    return m_columnWidths[static_cast<size_t>(column)];
}

CRect zqTableRow::ClientRect() const
{
    return m_owner ? CRect::FromQRect(m_owner->rect()) : CRect();
}

void zqTableRow::SetRect(const CRect& rect, bool force)
{
    if (rect == m_rect && !force && !m_columnsChanged)
        return;
    m_columnsChanged = false;
    m_rect = rect;
    // A non-empty rectangle takes the row's own height: CRect(1, 1, 500, 40) becomes top 1, bottom
    // 22 with the default height of 21.
    if (m_rect.top != m_rect.bottom && m_rect.Height() != m_height)
        m_rect.bottom = m_rect.top + m_height;

    const CRect client = ClientRect();
    const int slotCount = GetSlotCount();
    // With widths 50 and 80 from left 1, the first cell spans 1..51, the second 52..132, sum
    // becomes 51 + 81 = 132, and the row's right edge 1 + 132 - 1 = 132.
    CRect cellRect = m_rect;
    int sum = 0;
    bool stopped = false;
    // Places the cell of one column (an empty slot keeps its column's room);
    // false once the cell's corner lies outside the window.
    const auto place = [&](int column, bool show) {
        const int width = WidthOf(column);
        cellRect.right = cellRect.left + width;
        if (zqBaseCell* cell = m_cells[static_cast<size_t>(column)]) {
            cell->SetRect(cellRect);
            if (show && !cell->IsVisible())
                cell->SetVisible(true);
        }
        // Checked after placing, so the first cell past the window's edge still gets its rectangle
        // and is shown, but adds nothing to the row's width.
        if (!client.PtInRect(cellRect.TopLeft()))
            return false;
        cellRect.left = cellRect.right + 1;
        sum += width + 1;
        return true;
    };

    for (int column = 0; column < m_fixedColumns && column < slotCount && !stopped; ++column)
        stopped = !place(column, false);
    if (!stopped) {
        // Columns scrolled off to the left get an empty rectangle instead of keeping the one from
        // before the scroll.
        for (int column = m_fixedColumns; column < m_firstVisibleColumn && column < slotCount; ++column) {
            if (zqBaseCell* cell = m_cells[static_cast<size_t>(column)])
                cell->SetRect(CRect());
        }
        for (int column = m_firstVisibleColumn; column < m_cellCount && column < slotCount && !stopped; ++column)
            stopped = !place(column, true);
    }
    // An empty rectangle stays empty, so that giving it again changes nothing.
    if (m_rect.top != m_rect.bottom)
        m_rect.right = m_rect.left + sum - 1;
}

// Capacity is m_cellCount slots; column may equal the slot count, which appends. An unknown type
// still inserts a null, empty slot.
zqBaseCell* zqTableRow::CreateCell(int column, int type)
{
    if (GetSlotCount() >= m_cellCount || column < 0 || column > GetSlotCount())
        return nullptr;
    zqBaseCell* cell = MakeCell(type);
    if (cell) {
        cell->SetOwner(m_owner);
        cell->SetFontInfo(m_fontInfo);
        cell->SetRect(CRect(0, 0, WidthOf(column), 0));
    }
    // Later slots shift one column right while the widths stay, so the forced layout below gives
    // each moved cell its new column's width.
    m_cells.insert(m_cells.begin() + column, cell);
    SetRect(m_rect, true);
    return cell;
}

// Deleting first frees a slot, so the replacement passes CreateCell's capacity check even in a
// full row.
zqBaseCell* zqTableRow::ReplaceCell(int column, int type)
{
    if (column < 0 || column >= GetSlotCount())
        return nullptr;
    DeleteCell(column);
    return CreateCell(column, type);
}

// No new layout here: later cells keep their old rectangles until SetRect runs with force or after
// a column change.
void zqTableRow::DeleteCell(int column)
{
    if (column < 0 || column >= GetSlotCount())
        return;
    const auto slot = m_cells.begin() + column;
    zqBaseCell* cell = *slot;
    m_cells.erase(slot);
    delete cell;
}

zqBaseCell* zqTableRow::GetCell(int column) const
{
    if (column < 0 || column >= GetSlotCount())
        return nullptr;
    return m_cells[static_cast<size_t>(column)];
}

void zqTableRow::DeleteAllCells()
{
    std::vector<zqBaseCell*> cells;
    cells.swap(m_cells);
    for (zqBaseCell* cell : cells)
        delete cell;
}

void zqTableRow::Draw(QPainter& dc)
{
    const CRect client = ClientRect();
    const int slotCount = GetSlotCount();

    // INT_MIN lets the first scrolling cell pass the older-place test when no fixed cell was
    // drawn.
    int previousRight = INT_MIN;
    for (int column = 0; column < m_fixedColumns && column < slotCount; ++column) {
        if (zqBaseCell* cell = m_cells[static_cast<size_t>(column)]) {
            cell->Draw(dc);
            previousRight = cell->GetRect().right;
        }
    }
    for (int column = m_firstVisibleColumn; column < slotCount; ++column) {
        zqBaseCell* cell = m_cells[static_cast<size_t>(column)];
        if (!cell)
            continue;
        const CRect rect = cell->GetRect();
        // Cells beyond the last one placed still hold older places.
        if (!client.PtInRect(rect.TopLeft()) || rect.right < previousRight)
            break;
        cell->Draw(dc);
        previousRight = rect.right;
    }

    // Grid lines come after all cells so no cell paints over them; a zero-height cell gets none.
    dc.save();
    dc.setPen(QPen(m_gridColor, 1));
    const auto gridLine = [&dc](const CRect& rect) {
        if (rect.bottom > rect.top)
            dc.drawLine(rect.right, rect.top, rect.right, rect.bottom - 1);
    };
    for (int column = 0; column < m_fixedColumns && column < slotCount; ++column) {
        if (zqBaseCell* cell = m_cells[static_cast<size_t>(column)])
            gridLine(cell->GetRect());
    }
    for (int column = m_firstVisibleColumn; column < slotCount; ++column) {
        zqBaseCell* cell = m_cells[static_cast<size_t>(column)];
        if (!cell)
            continue;
        if (!client.PtInRect(cell->GetRect().TopLeft()))
            break;
        gridLine(cell->GetRect());
    }
    dc.restore();
}

int zqTableRow::HitTest(const QPoint& point, int& column)
{
    if (!m_rect.PtInRect(point))
        return HitNothing;
    // The table lays its rows out one pixel in from its edge.
    int x = 1;
    const int widths = static_cast<int>(m_columnWidths.size());
    // A border sits at the x after its column's width: with a first width of 50 it lies at 51, and
    // x 47 to 55 hits it. Being tested first, a cell's last four pixels count as border.
    const auto visit = [&](int index) {
        column = index;
        x += m_columnWidths[static_cast<size_t>(index)];
        if (x - kBorderZone <= point.x() && point.x() <= x + kBorderZone)
            return HitBorder;
        if (zqBaseCell* cell = GetCell(index); cell && cell->HitTest(point))
            return index < m_fixedColumns ? HitFixedCell : HitCell;
        x += 1;
        return HitNothing;
    };
    // A non-zero result ends the search; when nothing is hit, column still holds the last column
    // visited.
    for (int index = 0; index < m_fixedColumns && index < widths; ++index) {
        if (const int found = visit(index))
            return found;
    }
    for (int index = m_firstVisibleColumn; index < widths; ++index) {
        if (const int found = visit(index))
            return found;
    }
    return HitNothing;
}

bool zqTableRow::OnMessage(unsigned message, LPARAM lParam, WPARAM wParam, const QPoint& point,
                           const CRect& clientRect, bool& needsRedraw)
{
    // No short-circuit: cells after the one that handled the message still receive it.
    bool handled = false;
    // A cell may end an edit of another while the message goes round, but
    // none of them adds or removes slots.
    for (zqBaseCell* cell : m_cells) {
        if (cell && cell->OnMessage(message, lParam, wParam, point, clientRect, needsRedraw))
            handled = true;
    }
    return handled;
}

template <typename Test>
zqBaseCell* zqTableRow::FindCell(int& column, Test test)
{
    // Starts after the fixed columns, so fixed cells are never found; column is untouched when
    // nothing matches.
    for (int index = m_fixedColumns; index < GetSlotCount(); ++index) {
        zqBaseCell* cell = m_cells[static_cast<size_t>(index)];
        if (cell && test(*cell)) {
            column = index;
            return cell;
        }
    }
    return nullptr;
}

zqBaseCell* zqTableRow::FindSelectedCell(int& column)
{
    return FindCell(column, [](zqBaseCell& cell) { return cell.IsSelected(); });
}

zqBaseCell* zqTableRow::FindEditedCell(int& column)
{
    return FindCell(column, [](zqBaseCell& cell) { return cell.IsEditing(); });
}
