// Stateless painting functions shared by the table control and the tool's own
// windows. They draw on a QPainter in its own coordinates; rectangles follow
// CRect's edges, and lines leave out their end point as the Windows controls do.
#pragma once

#include "ui/controls/Rect.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QFontMetrics;
class QPainter;

// Placement of DrawBitmap, combined by OR.
enum enDrawBitmap : unsigned {
    enDrawBitmap_Left = 0x01,
    enDrawBitmap_Right = 0x02,
    enDrawBitmap_HCenter = 0x04,
    enDrawBitmap_Top = 0x08,
    enDrawBitmap_VCenter = 0x10,
    enDrawBitmap_Bottom = 0x20,
    enDrawBitmap_Tile = 0x40,  // covers the whole area; every other flag is ignored
};

// Text formats, with the values the callers of the Windows text drawing know.
enum DrawTextFormat : unsigned {
    DT_TOP = 0x0000,
    DT_LEFT = 0x0000,
    DT_CENTER = 0x0001,
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,
    DT_BOTTOM = 0x0008,
    DT_WORDBREAK = 0x0010,
    DT_SINGLELINE = 0x0020,
    DT_EXPANDTABS = 0x0040,
    DT_NOCLIP = 0x0100,
    DT_CALCRECT = 0x0400,
    DT_NOPREFIX = 0x0800,
    DT_END_ELLIPSIS = 0x8000,
    DT_MODIFYSTRING = 0x10000,
};

// Vertical gradient over area: the upper share (height x split) runs from
// `from` to `to`, the rest from `to` back towards `from`. One row per pixel;
// the last row never quite reaches the end colour.
void DrawGradient(QPainter& dc, const CRect& area, QColor from, QColor to, float split);

// Two gradients one above the other, the upper band taking the smaller half.
void DrawTwoBandGradient(QPainter& dc, const CRect& area, QColor upperFrom, QColor upperTo,
                         QColor lowerFrom, QColor lowerTo);

// Draws bitmap resource `id` placed in area by `flags` (enDrawBitmap) and
// returns the rectangle drawn. A bitmap larger than the area is squeezed
// into it; one that does not load draws nothing.
CRect DrawBitmap(QPainter& dc, unsigned id, const CRect& area, unsigned flags);
// The bitmap at its natural size with its top-left corner at `topLeft`.
CRect DrawBitmapAt(QPainter& dc, unsigned id, QPoint topLeft, unsigned flags);

// Text in a font made for the call: pixel height `height`, bold or normal.
void DrawTextInFont(QPainter& dc, const QString& text, CRect* area, unsigned format,
                    const QString& faceName, int height, QColor colour, bool bold);
// Text in `font` and `colour`; the painter keeps the colour and a transparent
// background afterwards, the font is put back.
void DrawTextWithFont(QPainter& dc, const QString& text, CRect* area, unsigned format, QColor colour,
                      const QFont& font);

// Draws text in the painter's font and pen with the DrawTextFormat rules and
// returns the height of the text. DT_CALCRECT only measures, setting area's
// right and bottom; DT_MODIFYSTRING writes a shortened text back.
int DrawTextFormatted(QPainter& dc, QString& text, CRect* area, unsigned format);

// Shortens text in place so that it fits `width` pixels, ending in "..." when
// it was cut, and returns the extent of the shortened text.
QSize FitTextWithEllipsis(QString& text, const QFontMetrics& metrics, int width);

// Width and height of bitmap resource `id`; (0, 0) when it does not load.
QSize GetBitmapSize(unsigned id);

// Icon resource `id` as a size x size picture with its top-left at `topLeft`.
void DrawIconResource(QPainter& dc, unsigned id, QPoint topLeft, int size);

// One-pixel outline through all four corners: the right column and the
// bottom row of the rectangle are set too.
void DrawRectOutline(QPainter& dc, const CRect& rect, QColor colour);

// Fills the rectangle; nothing for an empty one.
void FillSolidRect(QPainter& dc, const CRect& rect, QColor colour);

// A one-pixel frame inside rect: topLeft on the top row and left column,
// bottomRight on the right column and bottom row (which win at the corners
// they share with the others).
void Draw3dRect(QPainter& dc, const CRect& rect, QColor topLeft, QColor bottomRight);
