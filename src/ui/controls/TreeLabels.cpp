/*
 * Sets a tree so its column grows to its widest label and scrolls sideways, and measures the outer
 * width showing every label unscrolled.
 */
#include "ui/controls/TreeLabels.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

void ScrollLabelsSideways(QTreeView* tree)
{
    tree->setTextElideMode(Qt::ElideNone);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

int WidthShowingLabels(const QTreeView* tree)
{
    // Through the base, where the hint is public.
    const QAbstractItemView* view = tree;
    // The hint measures the shown items of column zero; the frame counts on both sides.
    int width = view->sizeHintForColumn(0) + 2 * tree->frameWidth();
    if (tree->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += tree->verticalScrollBar()->sizeHint().width();
    return width;
}
