// One row of the table: a slot per column, each holding a cell or nothing.
// The row makes its cells by type code, owns them, places them side by side
// from its column widths, draws them with the grid lines between them, finds
// the border or cell under a point and hands the table's messages on.
#pragma once

#include "ui/controls/BaseCell.h"
#include "ui/controls/FontInfo.h"
#include "ui/controls/Rect.h"
#include "ui/controls/WindowCodes.h"

#include <QColor>
#include <QPoint>

#include <vector>

class QPainter;
class QWidget;

// Type codes of CreateCell; any other code, like None, makes an empty slot.
enum enZqTableCellType {
    enZqTableCellType_Caption = 0,
    enZqTableCellType_TextBox = 1,
    enZqTableCellType_NumTextBox = 2,
    enZqTableCellType_CheckBox = 3,
    enZqTableCellType_ComboBox = 4,
    enZqTableCellType_None = 5,
    enZqTableCellType_Gradient = 6,
};

class zqTableRow {
public:
    // What HitTest finds under a point.
    enum HitResult { HitNothing = 0, HitBorder = 1, HitFixedCell = 2, HitCell = 3 };

    zqTableRow();
    virtual ~zqTableRow();
    zqTableRow(const zqTableRow&) = delete;
    zqTableRow& operator=(const zqTableRow&) = delete;

    // The number of slots CreateCell accepts.
    void SetCellCount(int count) { m_cellCount = count; }
    int GetHeight() const { return m_height; }
    // The window the cells paint on and put their editors on (the table's
    // viewport); its rectangle decides what is in view. Not owned.
    void SetOwner(QWidget* owner) { m_owner = owner; }
    QWidget* GetOwner() const { return m_owner; }
    void SetColumnWidths(const std::vector<int>& widths);
    // Nothing for a column outside the width list.
    void SetColumnWidth(int column, int width);
    // Also scrolls back to the first column after the fixed ones.
    void SetFixedColumns(int count);
    int GetFixedColumns() const { return m_fixedColumns; }
    void SetFirstVisibleColumn(int column);
    int GetFirstVisibleColumn() const { return m_firstVisibleColumn; }

    // Places the row and its cells. Without `force`, an unchanged rectangle
    // leaves the cells where they are unless the columns changed since.
    void SetRect(const CRect& rect, bool force);
    CRect GetRect() const { return m_rect; }

    // Inserts a new slot at `column` holding a new cell of `type` and lays
    // the row out again. Null, changing nothing, when the row is full or the
    // column lies beyond the slots; null also for an empty slot.
    zqBaseCell* CreateCell(int column, int type);
    // Null when column is not a slot; otherwise the slot's cell is destroyed
    // and a new one of `type` takes its place.
    zqBaseCell* ReplaceCell(int column, int type);
    // Destroys the cell and removes its slot; later slots move one column left.
    void DeleteCell(int column);
    // Null for an empty slot or when column is not a slot.
    zqBaseCell* GetCell(int column) const;
    int GetSlotCount() const { return static_cast<int>(m_cells.size()); }
    void DeleteAllCells();

    // Cells, then the grid lines after each of them.
    void Draw(QPainter& dc);
    // A HitResult; `column` receives the column found.
    int HitTest(const QPoint& point, int& column);
    // Every cell sees the message; true when at least one handled it.
    bool OnMessage(unsigned message, LPARAM lParam, WPARAM wParam, const QPoint& point, const CRect& clientRect,
                   bool& needsRedraw);
    // The first selected (or editing) cell after the fixed columns, null when none.
    zqBaseCell* FindSelectedCell(int& column);
    zqBaseCell* FindEditedCell(int& column);

private:
    int WidthOf(int column) const;
    CRect ClientRect() const;
    template <typename Test>
    zqBaseCell* FindCell(int& column, Test test);

    int m_cellCount = 0;
    int m_height = 21;
    CRect m_rect;
    QWidget* m_owner = nullptr;
    zqFontInfo m_fontInfo;
    std::vector<zqBaseCell*> m_cells;
    QColor m_gridColor;
    std::vector<int> m_columnWidths;
    int m_fixedColumns = 0;
    int m_firstVisibleColumn = 0;
    // The columns moved or changed width since the cells were last placed.
    bool m_columnsChanged = false;
};
