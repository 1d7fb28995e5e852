/*
 * Checks DistributePaneSizes, which shares a width among columns parted by 5-pixel bars, and the
 * splitter window that uses it. Table cases fix column widths for given minimum and ideal sizes;
 * two-pane window cases check layout, themed drawing and dragging the bar.
 */
#include "ui/controls/FlatSplitterWnd.h"
#include "ui/controls/Theme.h"

#include "UiTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

struct ShareCase {
    const char* name;
    std::vector<CRowColInfo> columns;  // min and ideal; current is the result
    int size;
    std::vector<int> expected;
    // Prints only the case name in gtest output.
    friend void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }
};

class DistributePaneSizesCases : public ::testing::TestWithParam<ShareCase> {};

TEST_P(DistributePaneSizesCases, SharesTheWidth)
{
    const ShareCase& c = GetParam();
    std::vector<CRowColInfo> columns = c.columns;
    DistributePaneSizes(columns.data(), static_cast<int>(columns.size()), c.size, 5);
    std::vector<int> got;
    for (const CRowColInfo& column : columns)
        got.push_back(column.nCurSize);
    EXPECT_EQ(got, c.expected);
}

// Worked widths: 200 + 5 + 393 = 598. When the rest, 598 − 520 − 5 = 73, is below the minimum of
// 100, the editor hides and the first column takes 598 − 5 + 2 = 595. A width of 6 gives 6 − 5 + 2
// = 3, and 204 gives 201. An ideal below its minimum hides that column, leaving 300 − 5 = 295.
// Three columns share 400 as 100 + 5 + 150 + 5 + 140, and a single column takes all 250.
INSTANTIATE_TEST_SUITE_P(
    Cases, DistributePaneSizesCases,
    ::testing::Values(
        ShareCase{"TreeAndEditor", {{0, 200}, {0, 0}}, 598, {200, 393}},
        ShareCase{"EditorBelowItsMinimumIsHidden", {{0, 520}, {100, 0}}, 598, {595, 0}},
        ShareCase{"TinyWidthGoesToTheBar", {{0, 200}, {0, 0}}, 6, {3, 0}},
        ShareCase{"NegativeWidthCountsAsZero", {{0, 200}, {0, 0}}, -20, {0, 0}},
        ShareCase{"IdealBelowMinimumHidesTheColumn", {{50, 30}, {0, 0}}, 300, {0, 295}},
        ShareCase{"FirstColumnWiderThanAllLeavesTheBar", {{0, 900}, {0, 0}}, 598, {595, 0}},
        ShareCase{"RoomForNoMoreThanTheBar", {{0, 200}, {0, 0}}, 204, {201, 0}},
        ShareCase{"ThreeColumns", {{0, 100}, {0, 150}, {0, 0}}, 400, {100, 150, 140}},
        ShareCase{"SingleColumnTakesAll", {{0, 0}}, 250, {250}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DistributePaneSizes, LastColumnIdealIsIgnored)
{
    std::vector<CRowColInfo> columns = {{0, 100, 0}, {0, 5000, 0}};
    DistributePaneSizes(columns.data(), 2, 300, 5);
    // The last column gets the rest, 300 − 100 − 5 = 195, and its stored ideal is left as it was.
    EXPECT_EQ(columns[1].nCurSize, 195);
    EXPECT_EQ(columns[1].nIdealSize, 5000);
}

struct TwoPanes {
    TwoPanes()
    {
        // addWidget reparents both panes to the splitter, which then deletes them.
        splitter.addWidget(tree);
        splitter.addWidget(editor);
        // Arguments are column, ideal and minimum: the tree wants 200 and has no minimum.
        splitter.SetColumnInfo(0, 200, 0);
        splitter.resize(600, 300);
        splitter.show();
    }
    CFlatSplitterWnd splitter;
    QWidget* tree = new QWidget;
    QWidget* editor = new QWidget;
};

TEST(CFlatSplitterWnd, PanesAtSixHundredPixels)
{
    TwoPanes w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.splitter));
    EXPECT_EQ(w.splitter.handleWidth(), 5);
    // A one-pixel border on each side leaves 598 × 298 inside. The tree spans x 1–200, the bar
    // 201–205, and the editor starts at 206 and is 393 wide.
    EXPECT_EQ(w.tree->geometry(), QRect(1, 1, 200, 298));
    EXPECT_EQ(w.editor->geometry(), QRect(206, 1, 393, 298));
    EXPECT_EQ(w.splitter.GetColumnInfo(0).nCurSize, 200);
    EXPECT_EQ(w.splitter.GetColumnInfo(1).nCurSize, 393);

    // A wider window keeps the tree at its ideal width.
    w.splitter.resize(800, 300);
    // The wait lets the resize run before sizes are read: the inner width of 798 becomes 200 + 5 +
    // 593.
    QTest::qWait(0);
    EXPECT_EQ(w.tree->width(), 200);
    EXPECT_EQ(w.editor->width(), 593);
}

TEST(CFlatSplitterWnd, BarAndBorderAreThemedAndSunken)
{
    TwoPanes w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.splitter));
    const QImage grab = uitest::Grab(w.splitter, "flat-splitter");
    const QColor shadow = GetSysColor(SysColor::BtnShadow, w.splitter.palette());
    const QColor highlight = GetSysColor(SysColor::BtnHighlight, w.splitter.palette());
    // The bar's middle column is the theme colour, with shadow and highlight edges. The outer
    // border is shadow on the left and highlight on the right and bottom, so it looks sunken.
    EXPECT_EQ(grab.pixelColor(203, 150), THEME_BACK_COLOR);
    EXPECT_EQ(grab.pixelColor(201, 150), shadow);
    EXPECT_EQ(grab.pixelColor(205, 150), highlight);
    EXPECT_EQ(grab.pixelColor(0, 150), shadow);
    EXPECT_EQ(grab.pixelColor(599, 150), highlight);
    EXPECT_EQ(grab.pixelColor(300, 299), highlight);
}

// Drags the bar with the left button held, as a user does.
void DragBar(CFlatSplitterWnd& splitter, int fromX, int toX)
{
    // Splitter x positions become bar-local by subtracting the bar's x, at half the bar's height.
    QSplitterHandle* bar = splitter.handle(1);
    const QPoint start(fromX - bar->x(), bar->height() / 2);
    const QPoint stop(toX - bar->x(), bar->height() / 2);
    auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, at, bar->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, stop, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, stop, Qt::LeftButton, Qt::NoButton);
}

TEST(CFlatSplitterWnd, DraggedBarSetsTheTreeWidthAndNarrowEditorCollapses)
{
    TwoPanes w;
    w.splitter.SetColumnInfo(1, 0, 100);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.splitter));

    // Moving the bar 100 pixels right stores 300 as the tree's new ideal. The editor then starts
    // at 306 with 598 − 305 = 293 pixels.
    DragBar(w.splitter, 203, 303);
    EXPECT_EQ(w.splitter.GetColumnInfo(0).nIdealSize, 300);
    EXPECT_EQ(w.tree->width(), 300);
    EXPECT_EQ(w.editor->geometry(), QRect(306, 1, 293, 298));

    // Less than the editor's minimum of 100 is left: the editor hides and
    // the tree takes its width plus 2.
    DragBar(w.splitter, 303, 553);
    EXPECT_EQ(w.splitter.GetColumnInfo(1).nCurSize, 0);
    EXPECT_EQ(w.splitter.GetColumnInfo(0).nCurSize, 550 + 43 + 2);
    // The QSplitter's own sizes agree with the stored column info.
    EXPECT_EQ(w.splitter.sizes().value(1), 0);
    uitest::Grab(w.splitter, "flat-splitter-collapsed");
}

}  // namespace
