/*
 * Paints with the drawing helpers into images made by uitest::Painted and Canvas, and checks
 * chosen pixels and returned rectangles: gradients, outlines, 3-D frames, bitmap resources placed
 * by alignment flags, tiling, a title strip, icons and text that is measured or shortened with an
 * ellipsis. Pixels left untouched are expected to stay white, which is how the tests show where
 * drawing stops. Bitmaps are named by resource id; the tests state 171 as 16 x 17 and 169 as 559 x
 * 70, and treat 4711 as an id with no bitmap.
 */
#include "ui/controls/Bitmaps.h"
#include "ui/controls/Painting.h"
#include "ui/controls/Theme.h"

#include "UiTestSupport.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

using uitest::Canvas;
using uitest::Rgb;

namespace {

// A pixel size keeps the font's metrics independent of the screen's resolution.
QFont PixelFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    return font;
}

QColor Pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

TEST(DrawGradient, FullSplitStepsEveryRowAndNeverReachesTheEndColour)
{
    // The area covers rows 1 to 10; with a full split each of its 10 rows adds 100 / 10 = 10 to
    // red, so the last row is 90 and the end colour 100 is never drawn, while rows 0 and 11 stay
    // white.
    const QImage image = uitest::Painted(4, 12, [&](QPainter& dc) {
        DrawGradient(dc, CRect(0, 1, 4, 11), Rgb(0, 0, 0), Rgb(100, 0, 0), 1.0f);
    });
    uitest::SaveGrab(image, "gradient-full");
    for (int row = 0; row < 10; ++row)
        EXPECT_EQ(Pixel(image, 2, 1 + row), Rgb(10 * row, 0, 0)) << "row " << row;
    EXPECT_EQ(Pixel(image, 2, 0), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(image, 2, 11), Rgb(255, 255, 255));
}

TEST(DrawGradient, LineLeavesOutTheRightEdge)
{
    const QImage image = uitest::Painted(6, 2, [&](QPainter& dc) {
        // The right edge is exclusive: x 1 to 3 are drawn and x 4 is not.
        DrawGradient(dc, CRect(1, 0, 4, 1), Rgb(0, 0, 0), Rgb(0, 0, 0), 1.0f);
    });
    EXPECT_EQ(Pixel(image, 0, 0), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(image, 1, 0), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(image, 3, 0), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(image, 4, 0), Rgb(255, 255, 255));
}

TEST(DrawGradient, HalfSplitGoesThereAndBack)
{
    const QImage image = uitest::Painted(2, 15, [&](QPainter& dc) {
        DrawGradient(dc, CRect(0, 0, 2, 15), Rgb(0, 0, 0), Rgb(150, 75, 30), 0.5f);
    });
    // The upper share is 7.5: seven rows go up, eight rows come back.
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(Pixel(image, 0, row), Rgb(int(row * 20.0), int(row * 10.0), int(row * 4.0))) << row;
    // From row 7 the colour starts at the end colour and steps back by 20, 10 and 4 a row, as 150,
    // 75 and 30 divided by 7.5, with each result cut toward zero.
    for (int row = 7; row < 15; ++row) {
        const int k = row - 7;
        EXPECT_EQ(Pixel(image, 0, row), Rgb(int(150 - k * 20.0), int(75 - k * 10.0), int(30 - k * 4.0))) << row;
    }
}

TEST(DrawGradient, EmptyAreaDrawsNothing)
{
    const QImage image = uitest::Painted(4, 4, [&](QPainter& dc) {
        // A zero-height and a zero-width area leave every pixel white.
        DrawGradient(dc, CRect(0, 2, 4, 2), Rgb(0, 0, 0), Rgb(0, 0, 0), 1.0f);
        DrawGradient(dc, CRect(2, 0, 2, 4), Rgb(0, 0, 0), Rgb(0, 0, 0), 1.0f);
    });
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(Pixel(image, x, y), Rgb(255, 255, 255));
}

TEST(DrawTwoBandGradient, OddHeightGivesTheLowerBandTheExtraRow)
{
    const QImage image = uitest::Painted(2, 21, [&](QPainter& dc) {
        // 21 rows split as 10 upper and 11 lower, and each band runs from its first colour toward
        // its second without reaching it.
        DrawTwoBandGradient(dc, CRect(0, 0, 2, 21), Rgb(0, 0, 0), Rgb(100, 0, 0), Rgb(0, 200, 0), Rgb(0, 90, 0));
    });
    EXPECT_EQ(Pixel(image, 0, 0), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(image, 0, 9), Rgb(90, 0, 0));     // 10 rows of 10
    EXPECT_EQ(Pixel(image, 0, 10), Rgb(0, 200, 0));   // lower band starts
    EXPECT_EQ(Pixel(image, 0, 20), Rgb(0, 100, 0));   // 11 rows of -10
}

TEST(DrawRectOutline, SetsTheRightColumnAndBottomRowToo)
{
    const QImage image = uitest::Painted(12, 12, [&](QPainter& dc) {
        DrawRectOutline(dc, CRect(0, 0, 10, 10), Rgb(0, 0, 255));
    });
    uitest::SaveGrab(image, "outline");
    // Unlike the gradient, the outline also draws the column at x 10 and the row at y 10, but
    // nothing past them.
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {0, 10}, {10, 10}, {5, 0}, {10, 5}, {5, 10}, {0, 5}})
        EXPECT_EQ(Pixel(image, x, y), Rgb(0, 0, 255)) << x << "," << y;
    EXPECT_EQ(Pixel(image, 5, 5), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(image, 11, 11), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(image, 11, 5), Rgb(255, 255, 255));
}

TEST(Draw3dRect, TopLeftAndBottomRightColours)
{
    const QImage image = uitest::Painted(6, 6, [&](QPainter& dc) {
        // The top-left colour covers the top row and left column up to x 3 and y 3, the
        // bottom-right colour covers x 4 and y 4, and x 5 and y 5 are left untouched.
        Draw3dRect(dc, CRect(1, 1, 5, 5), Rgb(255, 0, 0), Rgb(0, 0, 255));
    });
    EXPECT_EQ(Pixel(image, 1, 1), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(image, 3, 1), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(image, 1, 3), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(image, 4, 1), Rgb(0, 0, 255));  // right column owns its top corner
    EXPECT_EQ(Pixel(image, 1, 4), Rgb(0, 0, 255));  // bottom row owns its left corner
    EXPECT_EQ(Pixel(image, 4, 4), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(image, 2, 2), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(image, 5, 5), Rgb(255, 255, 255));
}

TEST(GetBitmapSize, ResourcesHaveTheirStatedSizes)
{
    EXPECT_EQ(GetBitmapSize(169), QSize(559, 70));
    EXPECT_EQ(GetBitmapSize(168).height(), 70);
    EXPECT_EQ(GetBitmapSize(171), QSize(16, 17));
    // An id with no bitmap gives a zero size.
    EXPECT_EQ(GetBitmapSize(4711), QSize(0, 0));
}

struct PlacementCase {
    const char* name;
    unsigned id;
    CRect area;
    unsigned flags;
    CRect drawn;
    // Gives gtest the case's name when it prints a failing parameter.
    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

// Each case places a bitmap by flags inside an area and gives the rectangle DrawBitmap should
// return: in RightVCenter the 16-wide bitmap ends at 110 and so starts at 94, and the 3 spare rows
// of the 20-high area split as 1 above, giving top 11. Left wins over Right, Tile returns the
// whole area, and a missing bitmap gives an empty rectangle at the placed corner.
class DrawBitmapPlacement : public ::testing::TestWithParam<PlacementCase> {};

// When the area is smaller than the bitmap, the returned size is the area's, but the position
// still comes from the natural size: centring 559 in 500 from x 20 gives 20 + (500 - 559) / 2 = -9
// with the half dropped.
TEST_P(DrawBitmapPlacement, ReturnsTheRectangleDrawn)
{
    const PlacementCase& c = GetParam();
    QImage image = Canvas(700, 200);
    QPainter dc(&image);
    EXPECT_EQ(DrawBitmap(dc, c.id, c.area, c.flags), c.drawn);
}

// 171 is 16 x 17, 169 is 559 x 70.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawBitmapPlacement,
    ::testing::Values(
        PlacementCase{"RightVCenter", 171, CRect(10, 10, 110, 30), enDrawBitmap_Right | enDrawBitmap_VCenter,
                      CRect(94, 11, 110, 28)},
        PlacementCase{"LeftWinsOverRight", 171, CRect(10, 10, 110, 30), enDrawBitmap_Left | enDrawBitmap_Right,
                      CRect(10, 10, 26, 27)},
        PlacementCase{"NoFlagIsTopLeft", 171, CRect(10, 10, 110, 30), 0, CRect(10, 10, 26, 27)},
        PlacementCase{"BottomCentre", 171, CRect(0, 0, 31, 40), enDrawBitmap_HCenter | enDrawBitmap_Bottom,
                      CRect(7, 23, 23, 40)},
        PlacementCase{"SqueezedAndCentredOnNaturalWidth", 169, CRect(20, 0, 520, 100), enDrawBitmap_HCenter,
                      CRect(-9, 0, 491, 70)},
        PlacementCase{"SqueezedInBothDirections", 169, CRect(0, 0, 100, 20), enDrawBitmap_Right | enDrawBitmap_Bottom,
                      CRect(-459, -50, -359, -30)},
        PlacementCase{"AreaWithoutSizeIsNaturalSize", 169, CRect(5, 6, 5, 6), enDrawBitmap_Right | enDrawBitmap_Bottom,
                      CRect(5, 6, 564, 76)},
        PlacementCase{"TileIgnoresOtherFlags", 171, CRect(3, 4, 50, 60), enDrawBitmap_Tile | enDrawBitmap_Right,
                      CRect(3, 4, 50, 60)},
        PlacementCase{"MissingBitmapHasNoSize", 4711, CRect(10, 10, 110, 30), enDrawBitmap_Right,
                      CRect(110, 10, 110, 10)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawBitmap, DrawsTheResourceWhereItSaysAndNothingElse)
{
    const QImage source = LoadBitmapResource(171);
    ASSERT_FALSE(source.isNull());
    const QImage image = uitest::Painted(120, 40, [&](QPainter& dc) {
        DrawBitmap(dc, 171, CRect(10, 10, 110, 30), enDrawBitmap_Right | enDrawBitmap_VCenter);
        DrawBitmap(dc, 4711, CRect(0, 0, 120, 40), enDrawBitmap_Left);
    });
    uitest::SaveGrab(image, "bitmap-171");
    // The drawn pixels match the resource pixel for pixel from (94, 11); the column left of it and
    // the row above stay white, and the missing id paints nothing over the canvas.
    for (auto [x, y] : {std::pair{0, 0}, {8, 8}, {15, 16}})
        EXPECT_EQ(Pixel(image, 94 + x, 11 + y), source.pixelColor(x, y)) << x << "," << y;
    EXPECT_EQ(Pixel(image, 93, 15), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(image, 100, 10), Rgb(255, 255, 255));
}

TEST(DrawBitmapAt, NaturalSizeAtThePoint)
{
    QImage image = Canvas(40, 40);
    QPainter dc(&image);
    // Draws at the natural 16 x 17 size with its top-left at the point, so the Right flag does not
    // move it.
    EXPECT_EQ(DrawBitmapAt(dc, 171, QPoint(4, 5), enDrawBitmap_Right), CRect(4, 5, 20, 22));
}

// Tiles of 16 x 16 fill a 40 x 20 area from (2, 3); the third column of tiles is cut to 8 pixels
// and the second row to 4, so offset (33, 17) is tile pixel (1, 1) and offset (39, 19) is tile
// pixel (7, 3).
TEST(CVMBitmap, TilesCutTheLastRowAndColumn)
{
    QImage piece(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            piece.setPixelColor(x, y, Rgb(x * 10, y * 10, 0));
    CVMBitmap bitmap;
    bitmap.Attach(piece);
    const QImage image = uitest::Painted(50, 30, [&](QPainter& dc) {
        EXPECT_TRUE(bitmap.DrawTiled(dc, 2, 3, 40, 20));
    });
    EXPECT_EQ(Pixel(image, 2, 3), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(image, 2 + 33, 3 + 17), Rgb(10, 10, 0));    // third column, second row
    EXPECT_EQ(Pixel(image, 2 + 39, 3 + 19), Rgb(70, 30, 0));    // last pixel: 8 wide, 4 high
    EXPECT_EQ(Pixel(image, 2 + 40, 3 + 19), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(image, 2 + 39, 3 + 20), Rgb(255, 255, 255));
}

TEST(CVMBitmap, SizeIsLearntOnDemandAndEmptyDrawsRefuse)
{
    CVMBitmap bitmap;
    QImage image = Canvas(8, 8);
    QPainter dc(&image);
    // An empty bitmap refuses both tiled and stretched drawing.
    EXPECT_FALSE(bitmap.DrawTiled(dc, 0, 0, 8, 8));
    EXPECT_FALSE(bitmap.DrawStretched(dc, 0, 0, 8, 8));
    EXPECT_TRUE(bitmap.LoadBitmap(171));
    EXPECT_FALSE(bitmap.DrawStretched(dc, 0, 0, 8, 8));  // size not asked for yet
    EXPECT_EQ(bitmap.GetWidth(), 16);
    EXPECT_EQ(bitmap.GetHeight(), 17);
    EXPECT_TRUE(bitmap.DrawStretched(dc, 0, 0, 8, 8));
    EXPECT_FALSE(bitmap.Draw(dc, 0, 0, 0, 8));
    EXPECT_FALSE(bitmap.Draw(dc, 0, 0, 8, -1));
    // Draw refuses a zero width or a negative height and succeeds with a real size.
    EXPECT_TRUE(bitmap.Draw(dc, 0, 0, 8, 8));
}

TEST(CTitleStripBmp, LeftPictureThenTiledFill)
{
    CTitleStripBmp strip;
    strip.SetBitmaps(169, 168);
    // The strip's top is at -50, so image row 0 shows bitmap row 50; the 559-wide left picture is
    // drawn first, and Draw returns the rest of the strip, which the tile fills from x 559.
    strip.SetRect(CRect(0, -50, 700, 20));
    CRect fill;
    const QImage image = uitest::Painted(700, 30, [&](QPainter& dc) { fill = strip.Draw(dc); });
    uitest::SaveGrab(image, "title-strip");
    EXPECT_EQ(fill, CRect(559, -50, 700, 20));
    const QImage left = LoadBitmapResource(169);
    const QImage tile = LoadBitmapResource(168);
    EXPECT_EQ(Pixel(image, 30, 0), left.pixelColor(30, 50));
    EXPECT_EQ(Pixel(image, 600, 5), tile.pixelColor((600 - 559) % tile.width(), 55));
    // Row 25 lies below the strip's bottom at 20, so it stays white.
    EXPECT_EQ(Pixel(image, 600, 25), Rgb(255, 255, 255));
}

TEST(DrawIconResource, DrawsTheIconAtTheRequestedSize)
{
    const QImage image = uitest::Painted(40, 40, [&](QPainter& dc) {
        DrawIconResource(dc, 177, QPoint(4, 4), 16);
        DrawIconResource(dc, 176, QPoint(20, 4), 32);
        DrawIconResource(dc, 4711, QPoint(0, 20), 16);
    });
    uitest::SaveGrab(image, "icons");
    // The box outline of the check-box icons sits one pixel in.
    EXPECT_NE(Pixel(image, 4 + 1, 4 + 1), Rgb(255, 255, 255));
    // The icon's corner is transparent, so the white canvas shows through.
    EXPECT_EQ(Pixel(image, 4, 4), Rgb(255, 255, 255));  // transparent corner
    EXPECT_NE(Pixel(image, 20 + 3, 4 + 3), Rgb(255, 255, 255));
    // The pixel just past the 16-pixel icon stays white, so it is drawn at the size asked for.
    EXPECT_EQ(Pixel(image, 4 + 16, 4 + 16), Rgb(255, 255, 255));
    // The missing id draws nothing in the area where it would go.
    for (int y = 20; y < 36; ++y)
        EXPECT_EQ(Pixel(image, 8, y), Rgb(255, 255, 255));
}

TEST(DrawText, CalcRectMeasuresWithoutDrawing)
{
    QImage image = Canvas(200, 40);
    QPainter dc(&image);
    dc.setFont(PixelFont(12));
    const QFontMetrics metrics = dc.fontMetrics();
    QString text = QStringLiteral("Members");
    CRect area(5, 6, 100, 30);
    // With DT_CALCRECT the area keeps its left and top, gets the text's width and height, and
    // nothing is drawn, so row 12 stays white.
    DrawTextFormatted(dc, text, &area, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(area, CRect(5, 6, 5 + metrics.horizontalAdvance(text), 6 + metrics.height()));
    dc.end();
    for (int x = 0; x < 200; x += 7)
        EXPECT_EQ(Pixel(image, x, 12), Rgb(255, 255, 255));
}

TEST(DrawText, EllipsisShortensAndModifyStringWritesBack)
{
    QImage image = Canvas(200, 40);
    QPainter dc(&image);
    const QFontMetrics metrics = dc.fontMetrics();
    const QString original = QStringLiteral("A label far wider than its room");
    QString text = original;
    CRect area(0, 0, metrics.horizontalAdvance(QStringLiteral("A label f")), 20);
    // DT_MODIFYSTRING writes the shortened text back: it ends in three dots, the rest is a start
    // of the original, and it fits the area's width.
    DrawTextFormatted(dc, text, &area, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_TRUE(text.endsWith(QStringLiteral("...")));
    EXPECT_TRUE(original.startsWith(text.chopped(3)));
    EXPECT_LE(metrics.horizontalAdvance(text), area.Width());

    QString kept = original;
    // Without DT_MODIFYSTRING the caller's string is left unchanged.
    DrawTextFormatted(dc, kept, &area, DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_EQ(kept, original);
}

TEST(FitTextWithEllipsis, FittingTextStaysAndExtentIsReturned)
{
    QImage image = Canvas(10, 10);
    QPainter dc(&image);
    const QFontMetrics metrics = dc.fontMetrics();
    QString text = QStringLiteral("General");
    // Text that fits is kept and its width and height are returned; with no room at all only the
    // three dots remain.
    const QSize extent = FitTextWithEllipsis(text, metrics, 500);
    EXPECT_EQ(text, QStringLiteral("General"));
    EXPECT_EQ(extent, QSize(metrics.horizontalAdvance(text), metrics.height()));

    QString tight = QStringLiteral("General");
    FitTextWithEllipsis(tight, metrics, 0);
    EXPECT_EQ(tight, QStringLiteral("..."));
}

TEST(DrawTextWithFont, LeavesColourAndTransparencyButRestoresTheFont)
{
    QImage image = Canvas(100, 30);
    QPainter dc(&image);
    const QFont before = PixelFont(9);
    dc.setFont(before);
    dc.setBackgroundMode(Qt::OpaqueMode);
    CRect area(0, 0, 100, 30);
    // The call leaves the pen at the text colour and the background mode transparent, and only the
    // font is put back as it was.
    DrawTextInFont(dc, QStringLiteral("Text"), &area, DT_SINGLELINE | DT_VCENTER, QString::fromLatin1(THEME_FONT_FACE),
                   -11, THEME_EDIT_FORE_COLOR, true);
    EXPECT_EQ(dc.font(), before);
    EXPECT_EQ(dc.pen().color(), THEME_EDIT_FORE_COLOR);
    EXPECT_EQ(dc.backgroundMode(), Qt::TransparentMode);
}

}  // namespace
