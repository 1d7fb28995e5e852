/*
 * A horizontal QSplitter whose pane widths come from DistributePaneSizes, not from Qt's own
 * stretching. Each pane has a CRowColInfo in m_columns. The entry is created from the pane's size
 * hint the first time a layout or setter needs it. RecalcLayout runs after every resize, show and
 * bar drag. A drag first stores the dragged column's new width as its ideal, so later layouts keep
 * it. The window draws its own frame and creates CFlatSplitterHandle bars.
 */
#include "ui/controls/FlatSplitterWnd.h"

#include "ui/controls/Painting.h"
#include "ui/controls/Rect.h"
#include "ui/controls/Theme.h"

#include <QPainter>

#include <algorithm>
#include <climits>

namespace {

constexpr int BarWidth = 5;
constexpr int BorderWidth = 1;

}  // namespace

void DistributePaneSizes(CRowColInfo* info, int count, int size, int gap)
{
    if (count <= 0)
        return;
    if (size < 0)
        size = 0;
    for (int i = 0; i < count - 1; ++i) {
        // An ideal below the minimum is set to 0 in the caller's array itself, so the column stays
        // hidden in later layouts until a new ideal is set.
        if (info[i].nIdealSize < info[i].nMinSize)
            info[i].nIdealSize = 0;
        info[i].nCurSize = info[i].nIdealSize;
    }
    // The last column asks for everything, and the clip below gives it whatever is left. Example:
    // size 300, gap 5 and ideals 100 and 80 give widths 100, 80 and 110, with two bars of 5.
    info[count - 1].nCurSize = INT_MAX;

    for (int i = 0; i < count; ++i) {
        CRowColInfo& entry = info[i];
        // Once the space is used up, every later column gets 0.
        if (size == 0) {
            entry.nCurSize = 0;
            continue;
        }
        // The first column has no column before it to take its space, so it is never hidden here.
        if (size < entry.nMinSize && i != 0) {
            // Too narrow to show: the column before takes the rest.
            entry.nCurSize = 0;
            info[i - 1].nCurSize += size + 2;
            size = 0;
        } else if (entry.nCurSize == 0) {
            // a hidden column stays hidden
        } else if (entry.nCurSize > size) {
            entry.nCurSize = size;
            size = 0;
        } else {
            size -= entry.nCurSize;
        }
        if (i < count - 1) {
            if (size > gap) {
                size -= gap;  // room for the bar
            } else {
                entry.nCurSize += size;
                if (entry.nCurSize > gap - 2)
                    entry.nCurSize -= gap - 2;
                size = 0;
            }
        }
    }
}

CFlatSplitterWnd::CFlatSplitterWnd(QWidget* parent) : QSplitter(Qt::Horizontal, parent)
{
    // RecalcLayout reads this width back as the gap between columns.
    setHandleWidth(BarWidth);
    // Margins equal to the frame width keep the panes off the one-pixel frame that paintEvent
    // draws.
    setContentsMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth);
    // With opaque resizing, splitterMoved arrives while the bar is dragged, so the layout is
    // redone at each step.
    setOpaqueResize(true);
    connect(this, &QSplitter::splitterMoved, this, &CFlatSplitterWnd::OnSplitterMoved);
}

void CFlatSplitterWnd::EnsureColumns()
{
    while (static_cast<int>(m_columns.size()) < count()) {
        const QWidget* pane = widget(static_cast<int>(m_columns.size()));
        // A new entry has minimum 0, the pane's size hint width as its ideal, and current size 0.
        m_columns.push_back(CRowColInfo{0, pane ? pane->sizeHint().width() : 0, 0});
    }
}

void CFlatSplitterWnd::SetColumnInfo(int col, int idealSize, int minSize)
{
    if (col < 0)
        return;
    EnsureColumns();
    // A column beyond the panes gets an entry too, but RecalcLayout reads only the first count()
    // entries.
    if (col >= static_cast<int>(m_columns.size()))
        m_columns.resize(col + 1);
    m_columns[col].nIdealSize = idealSize;
    m_columns[col].nMinSize = minSize;
}

CRowColInfo CFlatSplitterWnd::GetColumnInfo(int col) const
{
    if (col < 0 || col >= static_cast<int>(m_columns.size()))
        return CRowColInfo{};
    return m_columns[col];
}

void CFlatSplitterWnd::RecalcLayout()
{
    EnsureColumns();
    const int n = count();
    if (n == 0)
        return;
    // The width inside the margins is shared out, with the handle width as the gap.
    DistributePaneSizes(m_columns.data(), n, contentsRect().width(), handleWidth());
    QList<int> sizes;
    for (int i = 0; i < n; ++i)
        sizes.append(std::max(m_columns[i].nCurSize, 0));
    setSizes(sizes);
}

void CFlatSplitterWnd::OnSplitterMoved(int, int index)
{
    // A dragged bar sets the ideal width of the column on its left.
    EnsureColumns();
    // Handle i lies between panes i-1 and i, so the pane left of the dragged bar is index - 1.
    if (index >= 1 && index <= static_cast<int>(m_columns.size()))
        m_columns[index - 1].nIdealSize = sizes().value(index - 1);
    RecalcLayout();
}

QSplitterHandle* CFlatSplitterWnd::createHandle()
{
    return new CFlatSplitterHandle(orientation(), this);
}

void CFlatSplitterWnd::paintEvent(QPaintEvent*)
{
    // The border is framed but not filled, so the panes' own edges stay visible.
    QPainter dc(this);
    Draw3dRect(dc, CRect::FromQRect(rect()), GetSysColor(SysColor::BtnShadow, palette()),
               GetSysColor(SysColor::BtnHighlight, palette()));
}

void CFlatSplitterWnd::resizeEvent(QResizeEvent* e)
{
    // The base lays the panes out first, and RecalcLayout then replaces its sizes.
    QSplitter::resizeEvent(e);
    RecalcLayout();
}

void CFlatSplitterWnd::showEvent(QShowEvent* e)
{
    QSplitter::showEvent(e);
    RecalcLayout();
}

CFlatSplitterHandle::CFlatSplitterHandle(Qt::Orientation orientation, QSplitter* parent)
    : QSplitterHandle(orientation, parent)
{
    // paintEvent covers every pixel of the handle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CFlatSplitterHandle::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    const CRect r = CRect::FromQRect(rect());
    FillSolidRect(dc, r, THEME_BACK_COLOR);
    Draw3dRect(dc, r, GetSysColor(SysColor::BtnShadow, palette()), GetSysColor(SysColor::BtnHighlight, palette()));
}
