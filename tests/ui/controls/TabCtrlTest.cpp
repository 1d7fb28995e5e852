/*
 * Tests the tab control's colour arithmetic, its look flags and its painting. DarkenColor and
 * LightenColor multiply each channel by a clamped factor and truncate. GetTabFaceColor and
 * GetTabLabelColor choose among the palette, the background colour and those functions, according
 * to the process-wide look set by CEnTabCtrl::SetCustomLook. Painting tests either record the
 * order of owner-draw calls through a subclass, or grab the shown control and compare single
 * pixels with colours computed the same way. The TabLook fixture clears the shared look flags
 * before and after each test.
 */
#include "ui/controls/Bitmaps.h"
#include "ui/controls/Painting.h"
#include "ui/controls/TabCtrl.h"
#include "ui/controls/Theme.h"

#include "UiTestSupport.h"

#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using uitest::Rgb;

namespace {

// Fixed button and text colours replace the system's, so the expected pixels do not depend on the
// desktop theme.
const QColor Face = Rgb(150, 140, 100);
const QColor WindowText = Rgb(10, 20, 30);
const QColor Back = THEME_TAB_BACK_COLOR;

void UseKnownSystemColours(QWidget& w)
{
    QPalette pal = w.palette();
    pal.setColor(QPalette::Button, Face);
    pal.setColor(QPalette::WindowText, WindowText);
    w.setPalette(pal);
}

// The look flags belong to the process; every test starts and ends without them.
class TabLook : public ::testing::Test {
protected:
    void SetUp() override { CEnTabCtrl::SetCustomLook(false, 0); }
    void TearDown() override { CEnTabCtrl::SetCustomLook(false, 0); }
};

struct ColourCase {
    QColor colour;
    float factor;
    bool lighten;
    QColor expected;
};

// The factor is clamped to at most 1 for darkening and at least 1 for lightening, so darkening by
// 1.7 and lightening by 0.5 return the colour unchanged. Darkening by -1 gives black. Channels
// clamp at 255 and truncate: 200 x 1.4f becomes 255, and 100 x 1.4f gives 139 because 1.4f is
// stored slightly below 1.4.
TEST(TabColours, DarkenAndLightenClampTheFactorAndTruncate)
{
    const std::vector<ColourCase> cases = {
        {Rgb(200, 100, 50), 1.7f, false, Rgb(200, 100, 50)},
        {Rgb(200, 100, 50), 0.5f, true, Rgb(200, 100, 50)},
        {Rgb(200, 100, 50), 1.4f, true, Rgb(255, 139, 69)},
        {Rgb(200, 100, 50), 0.5f, false, Rgb(100, 50, 25)},
        {Rgb(200, 100, 50), -1.0f, false, Rgb(0, 0, 0)},
        {Rgb(157, 192, 237), 0.5f, false, Rgb(78, 96, 118)},
        {Rgb(157, 192, 237), 0.75f, false, Rgb(117, 144, 177)},
        {Rgb(157, 192, 237), 0.9f, false, Rgb(141, 172, 213)},
        {Rgb(150, 140, 100), 1.5f, true, Rgb(225, 210, 150)},
    };
    for (const ColourCase& c : cases) {
        const QColor got = c.lighten ? LightenColor(c.colour, c.factor) : DarkenColor(c.colour, c.factor);
        EXPECT_EQ(got, c.expected) << (c.lighten ? "lighten " : "darken ") << c.factor;
    }
}

struct LookCase {
    std::uint32_t flags;
    bool withBackground;
    bool selected;
    QColor face;
    QColor label;
};

TEST_F(TabLook, FaceAndLabelColoursFollowTheLookFlags)
{
    const QColor lightFace = Rgb(209, 195, 139);  // Face x 1.4f, truncated
    const QColor darkFace = Rgb(134, 125, 89);    // Face x 0.9f
    const QColor faceLabel = Rgb(75, 70, 50);     // Face x 0.5
    const QColor backLabel = Rgb(78, 96, 118);    // Back x 0.5
    // A selected label is WindowText in every row. An unselected label is half of Back for the
    // flagged rows with a background, and half of Face for 0x00 and whenever no background is set.
    // Rgb(141, 172, 213) is Rgb(157, 192, 237) darkened by 0.9, and Rgb(219, 255, 255) is that
    // colour lightened by 1.4 with green and blue clamped at 255.
    const std::vector<LookCase> cases = {
        {0x15, true, true, lightFace, WindowText},
        {0x15, true, false, darkFace, backLabel},
        {0x01, true, false, Back, backLabel},
        {0x01, false, false, Face, faceLabel},
        {0x03, true, false, Back, backLabel},
        {0x02, true, false, Rgb(141, 172, 213), backLabel},
        {0x06, true, true, Rgb(219, 255, 255), WindowText},
        {0x06, false, true, lightFace, WindowText},
        {0x00, true, true, Face, WindowText},
        {0x00, true, false, darkFace, faceLabel},
        {0x10, false, false, darkFace, faceLabel},
    };
    // One control serves every row, because the flags and the background are set anew each time.
    // An invalid QColor stands for no background, as on a new control.
    CEnTabCtrl tabs;
    UseKnownSystemColours(tabs);
    for (const LookCase& c : cases) {
        CEnTabCtrl::SetCustomLook(true, c.flags);
        tabs.SetBackgroundColor(c.withBackground ? Back : QColor());
        EXPECT_EQ(tabs.GetTabFaceColor(c.selected), c.face) << std::hex << c.flags << " " << c.selected;
        EXPECT_EQ(tabs.GetTabLabelColor(c.selected), c.label) << std::hex << c.flags << " " << c.selected;
    }
}

// The base control ignores the background: both faces are the palette's Button colour and the
// label is its WindowText.
TEST_F(TabLook, BaseControlUsesTheSystemColours)
{
    CBaseTabCtrl tabs;
    UseKnownSystemColours(tabs);
    tabs.SetBackgroundColor(Back);
    EXPECT_EQ(tabs.GetTabFaceColor(true), Face);
    EXPECT_EQ(tabs.GetTabFaceColor(false), Face);
    EXPECT_EQ(tabs.GetTabLabelColor(false), WindowText);
}

TEST_F(TabLook, SetCustomLookEnablesOrClears)
{
    // SetCustomLook returns the flags now in force: the given ones when enabling, and zero when
    // disabling whatever flags are passed.
    EXPECT_EQ(CEnTabCtrl::SetCustomLook(true, 0x15), 0x15u);
    EXPECT_EQ(CEnTabCtrl::GetCustomLook(), 0x15u);
    EXPECT_EQ(CEnTabCtrl::SetCustomLook(false, 0x15), 0u);
    EXPECT_EQ(CEnTabCtrl::GetCustomLook(), 0u);
}

// A new base control paints in the system style, uses title strip bitmap 169 and has no
// background. SetDrawStyle accepts 0 to 2 and rejects 3 and -1, leaving the style as it was. Owner
// drawing is on for style 1 or 2. A CEnTabCtrl built with no look is not owner-drawn; one built
// while the flat look is on is.
TEST_F(TabLook, DrawStyleAndOwnerDrawing)
{
    CBaseTabCtrl plain;
    EXPECT_EQ(plain.GetDrawStyle(), enTabDrawStyle_System);
    EXPECT_FALSE(plain.IsOwnerDrawFixed());
    EXPECT_EQ(plain.GetTitleStripBitmap(), 169u);
    EXPECT_FALSE(plain.GetBackgroundColor().isValid());
    EXPECT_TRUE(plain.SetDrawStyle(1));
    EXPECT_TRUE(plain.IsOwnerDrawFixed());
    EXPECT_FALSE(plain.SetDrawStyle(3));
    EXPECT_FALSE(plain.SetDrawStyle(-1));
    EXPECT_EQ(plain.GetDrawStyle(), 1);
    EXPECT_TRUE(plain.SetDrawStyle(0));
    EXPECT_FALSE(plain.IsOwnerDrawFixed());
    plain.RemoveTitleStrip();
    EXPECT_EQ(plain.GetTitleStripBitmap(), 0u);

    EXPECT_TRUE(CBaseTabCtrl(2).IsOwnerDrawFixed());
    EXPECT_FALSE(CEnTabCtrl().IsOwnerDrawFixed());
    CEnTabCtrl::SetCustomLook(true, enTabLook_Flat);
    EXPECT_TRUE(CEnTabCtrl().IsOwnerDrawFixed());
}

// Records what the full paint asks of the drawing operations.
struct SpyTabs : CBaseTabCtrl {
    SpyTabs() : CBaseTabCtrl(enTabDrawStyle_Full) {}
    // One recorded drawing call: its kind ('D' display border, 'I' item, 'B' tab border), the tab
    // index, the owner-draw state and the rectangle.
    struct Call {
        char what;
        int id;
        unsigned state;
        CRect rect;
    };
    std::vector<Call> calls;
    void DrawItem(TabDrawItem& item) override { calls.push_back({'I', item.itemID, item.itemState, item.rcItem}); }
    void DrawTabBorder(TabDrawItem& item) override { calls.push_back({'B', item.itemID, item.itemState, item.rcItem}); }
    void DrawDisplayBorder(TabDrawItem& item) override
    {
        EXPECT_EQ(item.ctlType, ODT_TAB);
        EXPECT_EQ(item.itemAction, ODA_DRAWENTIRE);
        calls.push_back({'D', item.itemID, item.itemState, item.rcItem});
    }
};

TEST_F(TabLook, FullPaintDrawsTheCurrentTabLastAndTaller)
{
    SpyTabs tabs;
    tabs.resize(300, 120);
    for (const char* label : {"General", "Tree", "Members"})
        tabs.addTab(new QWidget, QString::fromLatin1(label));
    tabs.setCurrentIndex(1);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    // Calls from the first show are dropped, so only this repaint's calls are counted.
    tabs.calls.clear();
    tabs.repaint();

    // Three tabs give seven calls: the display border, then an item and its border for each tab.
    // The other tabs come in the order 2, 0 and the current tab 1 comes last. The current tab
    // grows by 2 above and below, and the others lose 2 at the bottom. The display border starts 2
    // above the display rectangle.
    ASSERT_EQ(tabs.calls.size(), 7u);
    EXPECT_EQ(tabs.calls[0].what, 'D');
    EXPECT_EQ(tabs.calls[0].rect, CRect(0, tabs.GetDisplayRect().top - 2, 300, 120));
    const int order[] = {2, 0, 1};
    for (int k = 0; k < 3; ++k) {
        const auto& item = tabs.calls[1 + 2 * k];
        const auto& border = tabs.calls[2 + 2 * k];
        EXPECT_EQ(item.what, 'I');
        EXPECT_EQ(border.what, 'B');
        EXPECT_EQ(item.id, order[k]);
        EXPECT_EQ(border.rect, item.rect);
        CRect expected = tabs.GetItemRect(order[k]);
        if (order[k] == 1) {
            EXPECT_EQ(item.state, ODS_SELECTED);
            expected.top -= 2;
            expected.bottom += 2;
        } else {
            EXPECT_EQ(item.state, 0u);
            expected.bottom -= 2;
        }
        EXPECT_EQ(item.rect, expected) << order[k];
    }
}

// Sets the control up as the element editor does (the tool's look unless
// told otherwise), shows it and grabs it.
QImage PaintToolTabs(CEnTabCtrl& tabs, const QStringList& labels, const QString& grabName,
                     std::uint32_t look = enTabLook_Flat | enTabLook_Selection | enTabLook_BackTabs)
{
    CEnTabCtrl::SetCustomLook(true, look);
    QFont font(QString::fromLatin1(THEME_FONT_FACE));
    font.setPixelSize(11);
    font.setBold(true);
    tabs.setFont(font);
    tabs.SetBackgroundColor(THEME_TAB_BACK_COLOR);
    // The full draw style must be accepted. The grab is saved under grabName and returned for
    // pixel checks.
    EXPECT_TRUE(tabs.SetDrawStyle(enTabDrawStyle_Full));
    tabs.resize(400, 150);
    for (const QString& label : labels)
        tabs.addTab(new QWidget, label);
    tabs.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    return uitest::Grab(tabs, grabName);
}

// The colour of row `row` of a gradient of `rows` rows.
QColor GradientRow(QColor from, QColor to, int rows, int row)
{
    // Divides in double, then truncates toward zero. From 236 to 190 over 10 rows, row 1 is 236 +
    // (-4.6) = 231.4, which gives 231.
    auto channel = [&](int a, int b) { return int(a + row * ((b - a) / double(rows))); };
    return Rgb(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

TEST_F(TabLook, FullPaintInTheToolsLook)
{
    CEnTabCtrl tabs;
    const QImage grab = PaintToolTabs(tabs, {QStringLiteral("General"), QStringLiteral("Tree"),
                                             QStringLiteral("Members")}, QStringLiteral("tabs-style2"));
    const CRect display = tabs.GetDisplayRect();
    const CRect selected = tabs.GetItemRect(0);
    ASSERT_FALSE(selected.IsRectEmpty());

    // Background below the tabs, and the title strip's lower rows behind the tab row.
    EXPECT_EQ(grab.pixelColor(200, 140), THEME_BACK_COLOR);
    // Right of the tabs, the tab row shows the strip picture, not the background; the no-strip
    // test checks the same pixel.
    EXPECT_EQ(grab.pixelColor(395, 3), LoadBitmapResource(168).pixelColor(0, 53));

    // The selected tab: two fixed bands from two pixels above its rectangle to one below it.
    const int top = selected.top - 2, bottom = selected.bottom + 1, mid = top + (bottom - top) / 2;
    const int x = selected.left + 2;
    EXPECT_EQ(grab.pixelColor(x, top + 1), GradientRow(Rgb(236, 238, 242), Rgb(190, 207, 224), mid - top, 1));
    EXPECT_EQ(grab.pixelColor(x, mid), Rgb(126, 161, 196));
    EXPECT_EQ(grab.pixelColor(x, bottom - 1),
              GradientRow(Rgb(126, 161, 196), Rgb(221, 232, 243), bottom - mid, bottom - mid - 1));
    const QColor selectedFace = tabs.GetTabFaceColor(true);
    // The top and left edges are lit by a 1.5 lightening of the face; the right edge is shaded by
    // a 0.75 darkening.
    EXPECT_EQ(grab.pixelColor(x, top), LightenColor(selectedFace, 1.5f));           // top edge
    EXPECT_EQ(grab.pixelColor(selected.left, mid), LightenColor(selectedFace, 1.5f));  // left edge
    EXPECT_EQ(grab.pixelColor(selected.right - 1, mid), DarkenColor(selectedFace, 0.75f));

    // An unselected tab has the light two bands and full borders.
    const CRect other = tabs.GetItemRect(2);
    // An unselected tab's bands cover only its own rectangle, half its height each, with no
    // two-pixel lift.
    EXPECT_EQ(grab.pixelColor(other.left + 2, other.top + 1),
              GradientRow(Rgb(253, 253, 253), Rgb(239, 239, 239), (other.bottom - other.top) / 2, 1));
    const QColor face = tabs.GetTabFaceColor(false);
    EXPECT_EQ(grab.pixelColor(other.left, other.top + 3), LightenColor(face, 1.5f));
    EXPECT_EQ(grab.pixelColor(other.right - 1, other.top + 3), DarkenColor(face, 0.75f));

    // The display-area frame along the control's edges.
    EXPECT_EQ(grab.pixelColor(0, display.top + 10), LightenColor(face, 1.5f));
    EXPECT_EQ(grab.pixelColor(399, display.top + 10), DarkenColor(face, 0.75f));
    EXPECT_EQ(grab.pixelColor(200, 149), DarkenColor(face, 0.75f));
}

TEST_F(TabLook, FullPaintWithoutTabsShowsBackgroundStripAndFrame)
{
    CEnTabCtrl tabs;
    const QImage grab = PaintToolTabs(tabs, {}, QStringLiteral("tabs-style2-empty"));
    // With no tabs, the tab row shows the default strip 169 across its width, and the frame is
    // still drawn.
    EXPECT_EQ(grab.pixelColor(100, 3), LoadBitmapResource(169).pixelColor(100, 53));
    EXPECT_EQ(grab.pixelColor(200, 100), THEME_BACK_COLOR);
    EXPECT_EQ(grab.pixelColor(399, 100), DarkenColor(tabs.GetTabFaceColor(false), 0.75f));
}

TEST_F(TabLook, WithoutTitleStripTheTabRowStandsOnTheTheme)
{
    CEnTabCtrl tabs;
    tabs.RemoveTitleStrip();
    const QImage grab = PaintToolTabs(tabs, {QStringLiteral("General"), QStringLiteral("Tree")},
                                      QStringLiteral("tabs-style2-nostrip"));
    // With the strip removed, the pixel right of the tabs shows the theme background.
    EXPECT_EQ(grab.pixelColor(395, 3), THEME_BACK_COLOR);
}

TEST_F(TabLook, GradientFacesStepEveryTwoRows)
{
    CEnTabCtrl tabs;
    UseKnownSystemColours(tabs);
    const QImage gradient = PaintToolTabs(tabs, {QStringLiteral("General"), QStringLiteral("Tree")},
                                          QStringLiteral("tabs-style2-gradient"), enTabLook_Gradient | enTabLook_Color);

    // The unselected tab runs from its face to the background darkened to
    // 0.7 over its height (two pixels more than its rectangle's).
    const CRect r = tabs.GetItemRect(1);
    const int height = r.Height();
    const QColor face = tabs.GetTabFaceColor(false);
    const QColor end = DarkenColor(Back, 0.7f);
    auto band = [&](int i) {
        // Integer arithmetic, truncating toward zero.
        auto channel = [&](int a, int b) { return a + (i * (b - a)) / height; };
        return Rgb(channel(face.red(), end.red()), channel(face.green(), end.green()), channel(face.blue(), end.blue()));
    };
    // The unselected face is Back darkened by 0.9, not the palette's Button, because a background
    // colour is set.
    EXPECT_EQ(face, DarkenColor(Back, 0.9f));
    // Rows change only at even offsets, so i / 2 * 2 maps 3 to 2 and 7 to 6. Rows 2 and 3 share
    // band(2), and rows 6 and 7 share band(6).
    for (int i : {2, 3, 6, 7})
        EXPECT_EQ(gradient.pixelColor(r.left + 2, r.top + i), band(i / 2 * 2)) << i;
    // Without back tabs an unselected tab has only dark separators.
    EXPECT_EQ(gradient.pixelColor(r.right - 1, r.top + 4), DarkenColor(face, 0.75f));
    // The left edge at row 4 keeps the gradient's band(4), so no light border is drawn there.
    EXPECT_EQ(gradient.pixelColor(r.left, r.top + 4), band(4));
}

TEST_F(TabLook, LabelsAreCutToNinetyNineCharacters)
{
    CEnTabCtrl tabs;
    tabs.addTab(new QWidget, QString(120, QLatin1Char('x')));
    tabs.addTab(new QWidget, QStringLiteral("Tree"));
    // The 120-character label comes back cut to 99 characters; the short one is unchanged.
    EXPECT_EQ(tabs.GetItemText(0), QString(99, QLatin1Char('x')));
    EXPECT_EQ(tabs.GetItemText(1), QStringLiteral("Tree"));
}

TEST_F(TabLook, TabPictureSitsAtTheFaceCorner)
{
    CEnTabCtrl tabs;
    tabs.addTab(new QWidget, LoadIconResource(177), QStringLiteral("Checked"));
    tabs.addTab(new QWidget, QStringLiteral("Plain"));
    // Adding a tab with an icon gives the control an image list. No labels are passed below,
    // because both tabs already exist.
    EXPECT_TRUE(tabs.HasImageList());
    const QImage grab = PaintToolTabs(tabs, {}, QStringLiteral("tabs-style2-icon"));
    const CRect selected = tabs.GetItemRect(0);
    // The picture's box outline is one pixel in from its corner; the
    // selected face starts two pixels above the tab and the picture 4 below that.
    EXPECT_EQ(grab.pixelColor(selected.left + 3 + 1, selected.top + 2 + 1), Rgb(128, 128, 128));
}

TEST_F(TabLook, OwnerDrawnTabsAndSystemTabsPaint)
{
    // Style 0 leaves the tabs to the system and style 1 draws them as owner tabs. Only style 1 has
    // a known inside colour, so style 0 is checked only for showing and keeping both tabs.
    for (int style : {0, 1}) {
        CEnTabCtrl tabs;
        tabs.SetDrawStyle(style);
        tabs.resize(300, 100);
        tabs.addTab(new QWidget, QStringLiteral("General"));
        tabs.addTab(new QWidget, QStringLiteral("Tree"));
        tabs.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
        const QImage grab = uitest::Grab(tabs, QStringLiteral("tabs-style%1").arg(style));
        const CRect r = tabs.GetItemRect(1);
        const QColor inside = grab.pixelColor(r.left + 4, r.top + 4);
        if (style == 1) {  // the unselected face's first band, drawn by DrawItem
            EXPECT_GE(inside.red(), 239) << style;
        }
        EXPECT_EQ(tabs.tabBar()->count(), 2);
    }
}

}  // namespace
