/*
 * Sets a QTreeWidget up as a flat report list that selects whole rows.
 */
#include "ui/controls/BaseListCtrl.h"

CBaseListCtrl::CBaseListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}
