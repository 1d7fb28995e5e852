/*
 * Unit tests for zqFontInfo and zqBaseCell: a font description that builds its QFont only when
 * asked, and the base cell's geometry, click protocol, out-of-view test, owner redraws and
 * drawing. Most cases drive the cell through the uitest helpers, which pass OnMessage a message, a
 * point and a fixed client rectangle, then capture its result and the needsRedraw flag it sets.
 * Cells sit on a shown Owner window that counts its paint events, so a test can tell whether a
 * call painted through the owner. Drawing is checked by painting into an image and sampling
 * pixels.
 */
#include "ui/controls/BaseCell.h"
#include "ui/controls/FontInfo.h"
#include "ui/controls/Theme.h"

#include "CellTestSupport.h"
#include "UiTestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

using uitest::Click;
using uitest::Owner;

namespace {

TEST(zqFontInfo, StartsAsTahoma8AndBuildsOnDemand)
{
    zqFontInfo info;
    EXPECT_EQ(info.GetFaceName(), "tahoma");
    EXPECT_EQ(info.GetSize(), 8);
    EXPECT_FALSE(info.IsBold());
    EXPECT_EQ(info.GetCachedFont(), nullptr);

    // The first GetFont builds the QFont from the description, with the size used as a pixel size
    // and normal weight.
    QFont* font = info.GetFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->pixelSize(), 8);
    EXPECT_EQ(font->weight(), QFont::Normal);
    EXPECT_EQ(info.GetFont(), font) << "an unchanged description keeps its font";

    EXPECT_EQ(info.SetSize(11), 11);
    info.SetBold(true);
    // After SetSize and SetBold, the next GetFont reflects the new description: 11 pixels, bold.
    font = info.GetFont();
    EXPECT_EQ(font->pixelSize(), 11);
    EXPECT_EQ(font->weight(), QFont::Bold);
    // The family is compared with what Qt resolves for the same name, because the platform may
    // substitute a font that is not installed.
    EXPECT_EQ(font->family(), QFont(QStringLiteral("tahoma")).family());

    info.DeleteFont();
    EXPECT_EQ(info.GetCachedFont(), nullptr);
}

TEST(zqFontInfo, CopiesTakeTheDescriptionButNotTheBuiltFont)
{
    zqFontInfo source;
    source.SetFaceName(QStringLiteral("courier"));
    source.SetSize(10);
    source.GetFont();

    // Copy construction takes the face and size but not the cached QFont, so each object owns its
    // own font.
    zqFontInfo copy(source);
    EXPECT_EQ(copy.GetCachedFont(), nullptr);
    EXPECT_EQ(copy.GetFaceName(), "courier");
    EXPECT_EQ(copy.GetSize(), 10);

    zqFontInfo target;
    target.GetFont();
    // Assignment does not take the source's font pointer; the target's next GetFont builds one at
    // the source's size, 10.
    target = source;
    EXPECT_NE(target.GetFont(), source.GetCachedFont());
    EXPECT_EQ(target.GetFont()->pixelSize(), 10);
}

TEST(zqBaseCell, SetFontGivesTheCellThatFont)
{
    zqBaseCell cell;
    cell.SetFont(QStringLiteral("tahoma"), 11, true);
    EXPECT_EQ(cell.GetFontInfo().GetSize(), 11);
    EXPECT_TRUE(cell.GetFontInfo().IsBold());
    // SetFont only records the description; no QFont exists until something asks for one.
    EXPECT_EQ(cell.GetFontInfo().GetCachedFont(), nullptr);
}

TEST(zqBaseCell, StartsEmptyInTheSystemColours)
{
    zqBaseCell cell;
    EXPECT_EQ(cell.GetText(), "");
    EXPECT_EQ(cell.GetRect(), CRect());
    EXPECT_TRUE(cell.IsVisible());
    EXPECT_FALSE(cell.IsSelected());
    EXPECT_FALSE(cell.IsEditing());
    // The default colours come from the system palette, not from the theme.
    EXPECT_EQ(cell.GetBackColor(), GetSysColor(SysColor::Window));
    EXPECT_EQ(cell.GetForeColor(), GetSysColor(SysColor::BtnText));
    EXPECT_EQ(cell.GetOwner(), nullptr);
    EXPECT_EQ(cell.GetCellListener(), nullptr);
}

TEST(zqBaseCell, HitTestTakesLeftAndTopEdgesButNotRightAndBottom)
{
    zqBaseCell cell;
    // The rectangle covers x 10..50 and y 20..40 with right and bottom exclusive, so (49,39) is
    // inside while (50,30) and (30,40) are out.
    cell.SetRect(CRect(10, 20, 50, 40));
    const struct {
        QPoint point;
        bool inside;
    } cases[] = {
        {{10, 20}, true}, {{49, 39}, true}, {{50, 30}, false}, {{30, 40}, false}, {{9, 30}, false}, {{30, 19}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cell.HitTest(c.point), c.inside) << c.point.x() << "," << c.point.y();
    // Size is right minus left by bottom minus top: 50-10 = 40 by 40-20 = 20.
    EXPECT_EQ(cell.GetSize(), QSize(40, 20));
}

TEST(zqBaseCell, EditRectangleLeavesRoomAroundTheEditor)
{
    zqBaseCell cell;
    cell.SetRect(CRect(10, 20, 110, 45));
    // From (10,20,110,45) the editor gets (17,24,105,44): 7 pixels in on the left, 4 from the top,
    // 5 from the right and 1 from the bottom.
    EXPECT_EQ(cell.GetEditRect(), CRect(17, 24, 105, 44));
}

TEST(zqBaseCell, ThreeClicksSelectThenEditThenNothingAndAClickElsewhereEndsIt)
{
    uitest::Placed<zqBaseCell> placed(CRect(10, 10, 110, 30));
    auto& [owner, listener, cell] = placed;
    // The paint count taken before any click lets the end of the test show that clicks alone do
    // not paint the owner.
    const int paintsBefore = owner.paints;

    // The first click only selects; it asks for a redraw and returns false.
    auto first = Click(cell, {20, 20});
    EXPECT_TRUE(cell.IsSelected());
    EXPECT_FALSE(cell.IsEditing());
    EXPECT_TRUE(first.needsRedraw);
    EXPECT_FALSE(first.result);

    auto second = Click(cell, {20, 20});
    EXPECT_TRUE(cell.IsSelected());
    EXPECT_TRUE(cell.IsEditing());
    EXPECT_TRUE(second.needsRedraw);

    // A third click on a cell already editing changes nothing, so needsRedraw stays false.
    auto third = Click(cell, {20, 20});
    EXPECT_TRUE(cell.IsSelected());
    EXPECT_TRUE(cell.IsEditing());
    EXPECT_FALSE(third.needsRedraw);

    auto away = Click(cell, {200, 20});
    EXPECT_FALSE(cell.IsSelected());
    EXPECT_FALSE(cell.IsEditing());
    EXPECT_TRUE(away.needsRedraw);
    EXPECT_FALSE(away.result);
    // The cell reports needsRedraw to its caller instead of painting, so owner.paints is
    // unchanged.
    EXPECT_EQ(owner.paints, paintsBefore) << "the click protocol leaves redrawing to the table";

    // Other messages and clicks elsewhere on an idle cell change nothing.
    EXPECT_FALSE(uitest::Send(cell, WM_LBUTTONUP, {20, 20}).needsRedraw);
    EXPECT_FALSE(Click(cell, {200, 20}).needsRedraw);
    EXPECT_FALSE(cell.IsSelected());
}

TEST(zqBaseCell, AClickElsewhereEndsAnEditOfAnUnselectedCell)
{
    uitest::Placed<zqBaseCell> placed(CRect(10, 10, 110, 30));
    auto& [owner, listener, cell] = placed;
    // BeginEdit(false) starts an edit without selecting, so this checks that the away click ends
    // an edit on its own.
    cell.BeginEdit(false);
    auto away = Click(cell, {200, 20});
    EXPECT_FALSE(cell.IsEditing());
    EXPECT_TRUE(away.needsRedraw);
}

TEST(zqBaseCell, ACellScrolledOutOfViewIsUnselectedWithoutRedraw)
{
    // A top of 150 lies below the owner's 120-pixel height, so the cell counts as out of view.
    uitest::Placed<zqBaseCell> placed(CRect(10, 150, 110, 170));
    auto& [owner, listener, cell] = placed;
    EXPECT_TRUE(cell.IsOutOfView());
    cell.Select(false);
    // (20,20) is outside the cell, so this is a click elsewhere: the cell drops its selection but,
    // being out of sight, asks for no redraw.
    auto away = Click(cell, {20, 20});
    EXPECT_FALSE(cell.IsSelected());
    EXPECT_FALSE(away.needsRedraw);
}

TEST(zqBaseCell, OutOfViewTestsTheVerticalDirectionOnly)
{
    // The owner is 300 by 120, and only the cell's top and bottom are compared with it.
    Owner owner(300, 120);
    const struct {
        CRect rect;
        bool out;
    } cases[] = {
        {CRect(0, -30, 50, -1), true},   {CRect(0, -30, 50, 0), false}, {CRect(0, 120, 50, 140), false},
        {CRect(0, 121, 50, 140), true},  {CRect(400, 10, 450, 30), false},
    };
    // A bottom of -1 lies above the view and a top of 121 below it, while a bottom of 0 or a top
    // of 120 still counts as in view; x 400..450, past the 300-pixel width, is not out.
    for (const auto& c : cases) {
        zqBaseCell cell;
        cell.SetOwner(&owner);
        cell.SetRect(c.rect);
        EXPECT_EQ(cell.IsOutOfView(), c.out) << c.rect.top << ".." << c.rect.bottom;
    }
    // Without an owner there is no view height to test against, so even a cell at y 500 is not
    // reported out of view.
    zqBaseCell orphan;
    orphan.SetRect(CRect(0, 500, 10, 510));
    EXPECT_FALSE(orphan.IsOutOfView());
}

TEST(zqBaseCell, RedrawsThroughItsOwnerOnlyWhenAsked)
{
    uitest::Placed<zqBaseCell> placed(CRect(10, 10, 110, 30));
    auto& [owner, listener, cell] = placed;

    // Passing false as the redraw flag changes the text and selection without painting.
    int before = owner.paints;
    cell.SetText(QStringLiteral("quiet"), false);
    cell.Select(false);
    EXPECT_EQ(owner.paints, before);

    cell.SetText(QStringLiteral("loud"), true);
    EXPECT_GT(owner.paints, before);
    // The painted area is the cell rectangle as a QRect: CRect(10,10,110,30) becomes x 10, y 10,
    // width 100, height 20.
    EXPECT_EQ(owner.lastPainted, QRect(10, 10, 100, 20));
    EXPECT_EQ(cell.GetText(), "loud");

    before = owner.paints;
    cell.Unselect(true);
    EXPECT_GT(owner.paints, before);
}

TEST(zqBaseCell, WithoutOwnerFlagsAndTextChangeAndNothingIsDrawn)
{
    zqBaseCell cell;
    cell.SetRect(CRect(0, 0, 50, 20));
    // With no owner the redraw requests have nowhere to go, yet every flag and the text still
    // change.
    cell.SetText(QStringLiteral("abc"), true);
    cell.Select(true);
    cell.BeginEdit(true);
    EXPECT_TRUE(cell.IsSelected());
    EXPECT_TRUE(cell.IsEditing());
    cell.Unselect(true);
    EXPECT_FALSE(cell.IsSelected());
    EXPECT_FALSE(cell.IsEditing()) << "unselecting ends the edit";
    EXPECT_EQ(cell.GetText(), "abc");
}

TEST(zqBaseCell, DrawsItsFillAndKeepsTheCaptionInsideItsMargins)
{
    const QColor back = uitest::Rgb(200, 220, 240);
    zqBaseCell cell;
    cell.SetRect(CRect(5, 5, 105, 25));
    cell.SetBackColor(back);
    cell.SetForeColor(Qt::black);

    // The fill covers exactly the cell: every pixel from (5,5) up to but not including (105,25)
    // has the back colour, and the column and row just past it keep the image's white.
    const QImage empty = uitest::Painted(110, 30, [&](QPainter& dc) { cell.Draw(dc); });
    for (int x = 5; x < 105; ++x)
        for (int y = 5; y < 25; ++y)
            ASSERT_EQ(empty.pixelColor(x, y), back) << x << "," << y;
    EXPECT_EQ(empty.pixelColor(105, 10), uitest::Rgb(255, 255, 255));
    EXPECT_EQ(empty.pixelColor(10, 25), uitest::Rgb(255, 255, 255));

    // The caption is too long for the cell, so the checks below show it is clipped to the inner
    // area rather than spilling into the margins.
    cell.SetText(QStringLiteral("A caption far too long for the cell it stands in, cut short"), false);
    const QImage text = uitest::SaveGrab(uitest::Painted(110, 30, [&](QPainter& dc) { cell.Draw(dc); }),
                                         "base-cell-caption");
    int inked = 0;
    // Columns 5..14 form a 10-pixel left margin and columns 100..104 a 5-pixel right margin, both
    // left in the back colour; ink is counted only between them.
    for (int y = 5; y < 25; ++y) {
        for (int x = 5; x < 15; ++x)
            EXPECT_EQ(text.pixelColor(x, y), back) << "left margin " << x << "," << y;
        for (int x = 100; x < 105; ++x)
            EXPECT_EQ(text.pixelColor(x, y), back) << "right margin " << x << "," << y;
        for (int x = 15; x < 100; ++x)
            inked += text.pixelColor(x, y) != back;
    }
    EXPECT_GT(inked, 0);
    // Draw builds the font for the drawing and deletes it afterwards, so no cached font is left.
    EXPECT_EQ(cell.GetFontInfo().GetCachedFont(), nullptr) << "the font lives for one drawing";

    // A hidden cell draws nothing, not even its fill, so the centre stays white.
    cell.SetVisible(false);
    const QImage hidden = uitest::Painted(110, 30, [&](QPainter& dc) { cell.Draw(dc); });
    EXPECT_EQ(hidden.pixelColor(50, 15), uitest::Rgb(255, 255, 255));
}

}  // namespace
