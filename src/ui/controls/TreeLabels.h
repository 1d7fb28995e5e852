// Trees whose labels are read whole: a label is never cut short with "…".
#pragma once

class QTreeView;

// The column is as wide as the widest label, and the tree scrolls sideways
// when that is wider than the tree.
void ScrollLabelsSideways(QTreeView* tree);

// The outer width at which every shown label of the tree fits without
// scrolling (the vertical scroll bar's room included when it may show).
int WidthShowingLabels(const QTreeView* tree);
