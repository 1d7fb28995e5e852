// The splitter between the project tree and the element editor: thin bars in
// the theme colour with a sunken frame, and a layout that gives the first
// column its ideal width and the last column the rest.
#pragma once

#include <QSplitter>
#include <QSplitterHandle>

#include <vector>

// Sizes of one column (or row) of a splitter, in pixels.
struct CRowColInfo {
    int nMinSize = 0;
    int nIdealSize = 0;
    int nCurSize = 0;
};

// Shares `size` among `count` columns separated by bars of `gap` pixels:
// every column but the last gets its ideal size (0 when that is below its
// minimum), the last takes the rest. A column left with less than its
// minimum is hidden and its width goes to the column before it.
void DistributePaneSizes(CRowColInfo* info, int count, int size, int gap);

class CFlatSplitterWnd : public QSplitter {
    Q_OBJECT
public:
    explicit CFlatSplitterWnd(QWidget* parent = nullptr);

    // The ideal and minimum width of column `col`; takes effect at the next layout.
    void SetColumnInfo(int col, int idealSize, int minSize);
    CRowColInfo GetColumnInfo(int col) const;

    // Places the panes by DistributePaneSizes.
    void RecalcLayout();

protected:
    QSplitterHandle* createHandle() override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void EnsureColumns();
    void OnSplitterMoved(int pos, int index);

    std::vector<CRowColInfo> m_columns;
};

// A bar: theme fill inside a one-pixel sunken frame.
class CFlatSplitterHandle : public QSplitterHandle {
    Q_OBJECT
public:
    CFlatSplitterHandle(Qt::Orientation orientation, QSplitter* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};
