/*
 * Implements the stateless QPainter helpers that carry Windows-style conventions into Qt: lines
 * without their end point, CRect's outer edges, DT_ text formats and enDrawBitmap placement flags.
 * Gradients are built one pixel row at a time from colour channels kept as doubles. The text path
 * runs DrawTextInFont → DrawTextWithFont → DrawTextFormatted: the first builds a font, the second
 * sets font, pen and a transparent background around the call, and the last maps the DT_ flags to
 * Qt text flags, may shorten the text with an ellipsis, and measures it with QFontMetrics. The
 * bitmap functions load the resource into a fresh CVMBitmap on each call.
 */
#include "ui/controls/Painting.h"

#include "ui/controls/Bitmaps.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// A line from (x1, y) towards (x2, y) without its end point.
void HorizontalLine(QPainter& dc, int x1, int x2, int y, QColor colour)
{
    // The start pixel is included and the end pixel left out, in either direction: x1 2 and x2 5
    // fill 2 to 4, x1 5 and x2 2 fill 3 to 5, and equal ends draw nothing.
    if (x1 < x2)
        dc.fillRect(QRect(x1, y, x2 - x1, 1), colour);
    else if (x2 < x1)
        dc.fillRect(QRect(x2 + 1, y, x1 - x2, 1), colour);
}

// A colour from channels kept as doubles: each is truncated, then kept to a
// byte as the colour macro does.
QColor ChannelColour(double r, double g, double b)
{
    // Truncates toward zero and keeps the low byte, so 256.7 becomes 0 and -1.2 becomes 255.
    auto byte = [](double v) { return static_cast<int>(static_cast<unsigned char>(static_cast<int>(v))); };
    return QColor(byte(r), byte(g), byte(b));
}

// `rows` rows from y0 down, starting at `start` and stepping towards `end`
// by (end - start) / share each row.
void GradientRows(QPainter& dc, int left, int right, int y0, int rows, QColor start, QColor end, float share)
{
    if (rows <= 0)
        return;
    double r = start.red(), g = start.green(), b = start.blue();
    // Each channel steps by its difference divided by the fractional row count: red 0 to 100 over
    // a share of 4.0 gives 0, 25, 50, 75 on four rows.
    const double dr = (end.red() - start.red()) / static_cast<double>(share);
    const double dg = (end.green() - start.green()) / static_cast<double>(share);
    const double db = (end.blue() - start.blue()) / static_cast<double>(share);
    for (int y = y0; y < y0 + rows; ++y) {
        HorizontalLine(dc, left, right, y, ChannelColour(r, g, b));
        r += dr;
        g += dg;
        b += db;
    }
}

Qt::Alignment AlignmentOf(unsigned format)
{
    // Centre takes precedence over right; DT_LEFT is 0, so left is the fallback.
    Qt::Alignment a = (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    // Vertical placement only applies to a single line.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        a |= Qt::AlignVCenter;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        a |= Qt::AlignBottom;
    else
        a |= Qt::AlignTop;
    return a;
}

int TextFlagsOf(unsigned format)
{
    // The mnemonic is shown unless DT_NOPREFIX is set, so "&File" draws an underlined F; word wrap
    // applies only to text that is not single-line.
    int flags = static_cast<int>(AlignmentOf(format));
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    else if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    return flags;
}

// Start and extent of a bitmap of natural size `natural` between lo and hi:
// an area without extent takes the natural size at lo; otherwise the extent
// is cut to the area and the first flag present of start, centre and end
// places it, centring and end alignment going by the natural size.
std::pair<int, int> PlaceOnAxis(int lo, int hi, int natural, unsigned flags, unsigned start, unsigned centre,
                                unsigned end)
{
    // A zero-width area, as DrawBitmapAt passes, places the bitmap at its natural size whatever
    // the flags.
    if (lo == hi)
        return {lo, natural};
    const int extent = std::min(hi - lo, natural);
    if (flags & start)
        return {lo, extent};
    // Area 0 to 100 with natural size 40: centred it starts at 30; end-aligned (below) it starts
    // at 60.
    if (flags & centre)
        return {lo + (hi - lo - natural) / 2, extent};
    if (flags & end)
        return {hi - natural, extent};
    return {lo, extent};
}

}  // namespace

void DrawGradient(QPainter& dc, const CRect& area, QColor from, QColor to, float split)
{
    const int h = area.bottom - area.top;
    // Height 9 with split 0.5 gives upper 4.5: four rows stepping by a 4.5 share, then the other
    // five rows running back.
    const float upper = static_cast<float>(h) * split;
    const float lower = static_cast<float>(h) * (1.0f - split);
    const int upperRows = static_cast<int>(upper);
    GradientRows(dc, area.left, area.right, area.top, upperRows, from, to, upper);
    // The lower band starts where the upper band's whole rows end, so the fractional row falls to
    // it.
    GradientRows(dc, area.left, area.right, area.top + upperRows, area.bottom - (area.top + upperRows), to, from,
                 lower);
}

void DrawTwoBandGradient(QPainter& dc, const CRect& area, QColor upperFrom, QColor upperTo, QColor lowerFrom,
                         QColor lowerTo)
{
    // Integer halving: height 9 gives the upper band 4 rows and the lower band 5. With split 1.0
    // each band runs one way only, and its return band has zero rows.
    const int mid = area.top + (area.bottom - area.top) / 2;
    DrawGradient(dc, CRect(area.left, area.top, area.right, mid), upperFrom, upperTo, 1.0f);
    DrawGradient(dc, CRect(area.left, mid, area.right, area.bottom), lowerFrom, lowerTo, 1.0f);
}

CRect DrawBitmap(QPainter& dc, unsigned id, const CRect& area, unsigned flags)
{
    CVMBitmap bitmap;
    bitmap.LoadBitmap(id);
    const int bw = bitmap.GetWidth();
    const int bh = bitmap.GetHeight();

    // Tiling covers the whole area and returns it unchanged.
    if (flags & enDrawBitmap_Tile) {
        bitmap.DrawTiled(dc, area.left, area.top, area.Width(), area.Height());
        return area;
    }

    const auto [x, w] = PlaceOnAxis(area.left, area.right, bw, flags, enDrawBitmap_Left, enDrawBitmap_HCenter,
                                    enDrawBitmap_Right);
    const auto [y, h] = PlaceOnAxis(area.top, area.bottom, bh, flags, enDrawBitmap_Top, enDrawBitmap_VCenter,
                                    enDrawBitmap_Bottom);
    // An extent cut to the area makes DrawStretched squeeze the bitmap.
    bitmap.DrawStretched(dc, x, y, w, h);
    return CRect(x, y, x + w, y + h);
}

CRect DrawBitmapAt(QPainter& dc, unsigned id, QPoint topLeft, unsigned flags)
{
    // The zero-size area means only enDrawBitmap_Tile among the flags changes anything.
    return DrawBitmap(dc, id, CRect(topLeft.x(), topLeft.y(), topLeft.x(), topLeft.y()), flags);
}

void DrawTextInFont(QPainter& dc, const QString& text, CRect* area, unsigned format, const QString& faceName,
                    int height, QColor colour, bool bold)
{
    QFont font(faceName);
    // A negative height is used by its magnitude; 0 keeps the font's default size.
    if (height != 0)
        font.setPixelSize(std::abs(height));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    DrawTextWithFont(dc, text, area, format, colour, font);
}

void DrawTextWithFont(QPainter& dc, const QString& text, CRect* area, unsigned format, QColor colour,
                      const QFont& font)
{
    const QFont previous = dc.font();
    dc.setFont(font);
    dc.setBackgroundMode(Qt::TransparentMode);
    dc.setPen(colour);
    // DrawTextFormatted may write back under DT_MODIFYSTRING, so a copy keeps the caller's const
    // text untouched.
    QString copy = text;
    DrawTextFormatted(dc, copy, area, format);
    dc.setFont(previous);
}

int DrawTextFormatted(QPainter& dc, QString& text, CRect* area, unsigned format)
{
    const QFontMetrics metrics = dc.fontMetrics();
    QString shown = text;
    // The ellipsis applies only to single-line text or text without line breaks, fitted to the
    // area's width.
    if ((format & DT_END_ELLIPSIS) && ((format & DT_SINGLELINE) || !shown.contains(QLatin1Char('\n'))))
        FitTextWithEllipsis(shown, metrics, area->Width());
    if (format & DT_MODIFYSTRING)
        text = shown;

    const int flags = TextFlagsOf(format);
    const bool wraps = (flags & Qt::TextWordWrap) != 0;
    // Alignment bits are removed so the box measures the text's own extent; INT_MAX / 4 leaves
    // room for the area's position to be added without int overflow.
    const QRect bounds = metrics.boundingRect(QRect(area->left, area->top, wraps ? area->Width() : INT_MAX / 4, INT_MAX / 4),
                                              flags & ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter | Qt::AlignBottom),
                                              shown);
    if (format & DT_CALCRECT) {
        area->right = area->left + bounds.width();
        area->bottom = area->top + bounds.height();
        // With DT_CALCRECT nothing is drawn.
        return bounds.height();
    }
    dc.drawText(area->ToQRect(), flags, shown);
    // Returns the measured height even if the area clips the drawn text.
    return bounds.height();
}

QSize FitTextWithEllipsis(QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) > width) {
        const QString dots = QStringLiteral("...");
        qsizetype keep = text.size();
        // Drops one character at a time until the kept part plus "..." fits; if nothing fits, the
        // result is "..." alone, even when that is wider.
        while (keep > 0 && metrics.horizontalAdvance(text.left(keep) + dots) > width) {
            --keep;
            // When the new last kept unit is a high surrogate whose low half was just dropped, it
            // goes too, so no pair is split.
            if (keep > 0 && text.at(keep - 1).isHighSurrogate())
                --keep;
        }
        text = text.left(keep) + dots;
    }
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

QSize GetBitmapSize(unsigned id)
{
    CVMBitmap bitmap;
    if (!bitmap.LoadBitmap(id))
        return QSize(0, 0);
    return QSize(bitmap.GetWidth(), bitmap.GetHeight());
}

void DrawIconResource(QPainter& dc, unsigned id, QPoint topLeft, int size)
{
    const QIcon icon = LoadIconResource(id);
    if (icon.isNull() || size <= 0)
        return;
    QPixmap picture = icon.pixmap(QSize(size, size), 1.0);
    // The icon may deliver a smaller pixmap; scaled() ignores the aspect ratio, so the result is
    // exactly size x size.
    if (picture.size() != QSize(size, size))
        picture = picture.scaled(size, size);
    dc.drawPixmap(topLeft, picture);
}

void DrawRectOutline(QPainter& dc, const CRect& rect, QColor colour)
{
    // Edges are sorted so a swapped rectangle works; the +1 makes right and bottom inclusive, so
    // (0,0,4,3) outlines 5 x 4 pixels.
    const int x0 = std::min(rect.left, rect.right), x1 = std::max(rect.left, rect.right);
    const int y0 = std::min(rect.top, rect.bottom), y1 = std::max(rect.top, rect.bottom);
    dc.fillRect(QRect(x0, y0, x1 - x0 + 1, 1), colour);
    dc.fillRect(QRect(x0, y1, x1 - x0 + 1, 1), colour);
    dc.fillRect(QRect(x0, y0, 1, y1 - y0 + 1), colour);
    dc.fillRect(QRect(x1, y0, 1, y1 - y0 + 1), colour);
}

void FillSolidRect(QPainter& dc, const CRect& rect, QColor colour)
{
    if (!rect.IsRectEmpty())
        dc.fillRect(rect.ToQRect(), colour);
}

void Draw3dRect(QPainter& dc, const CRect& rect, QColor topLeft, QColor bottomRight)
{
    // The top row stops one short of right and the left column one short of bottom, so the
    // full-length right column and bottom row take the two shared corners: for (0,0,4,4) the top
    // row covers x 0 to 2.
    FillSolidRect(dc, CRect(rect.left, rect.top, rect.right - 1, rect.top + 1), topLeft);
    FillSolidRect(dc, CRect(rect.left, rect.top, rect.left + 1, rect.bottom - 1), topLeft);
    FillSolidRect(dc, CRect(rect.right - 1, rect.top, rect.right, rect.bottom), bottomRight);
    FillSolidRect(dc, CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), bottomRight);
}
