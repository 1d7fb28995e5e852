// The report list of the tool's pages: rows under a column header. Qt paints
// list and header without flicker, so nothing is drawn here.
#pragma once

#include <QTreeWidget>

class CBaseListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    // A flat list: no branch decoration, rows of one height, whole rows selected.
    explicit CBaseListCtrl(QWidget* parent = nullptr);
};
