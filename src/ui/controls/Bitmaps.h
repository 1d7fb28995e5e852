// Pictures by resource number, and the two small painting objects made of them.
#pragma once

#include "ui/controls/Rect.h"

#include <QColor>
#include <QIcon>
#include <QImage>

class QPainter;

// Bitmap resource `id` (":/res/bitmaps/<id>.png"); a null image when there is none.
QImage LoadBitmapResource(unsigned id);
// Puts `image` under bitmap resource `id`, in place of the build's picture:
// for pictures made while the program runs.
void RegisterBitmapResource(unsigned id, QImage image);
// Icon resource `id`: every picture ":/res/icons/<id>.png" or "<id>_<size>.png".
QIcon LoadIconResource(unsigned id);

// A bitmap that learns its size lazily and draws itself plainly, stretched or
// tiled.
class CVMBitmap {
public:
    CVMBitmap() = default;

    // Takes the picture, as attaching a handle would; the size is read on demand.
    void Attach(QImage image);
    bool LoadBitmap(unsigned id);
    const QImage& Image() const { return m_image; }

    // Reads width and height from the picture; true when both are above 0.
    bool UpdateSize();
    int GetWidth();
    int GetHeight();

    // The top-left cx x cy pixels at (x, y); false for an empty size.
    bool Draw(QPainter& dc, int x, int y, int cx, int cy) const;
    // The whole picture into (x, y, cx, cy); false while the size is unknown.
    bool DrawStretched(QPainter& dc, int x, int y, int cx, int cy) const;
    // Repeats the picture over the area, cutting the last row and column.
    bool DrawTiled(QPainter& dc, int x, int y, int cx, int cy);

private:
    QImage m_image;
    int m_width = 0;
    int m_height = 0;
    // Drawing mode and key colour for transparent drawing; nothing reads them yet.
    int m_drawMode = 0;
    QColor m_keyColor{255, 0, 255};
};

// A strip of a left picture followed by a fill picture repeated to the right end.
class CTitleStripBmp {
public:
    CTitleStripBmp() = default;
    virtual ~CTitleStripBmp() = default;

    void SetBitmaps(unsigned left, unsigned fill);
    void SetRect(const CRect& rect);
    // Returns the rectangle of the fill drawn.
    CRect Draw(QPainter& dc) const;

private:
    unsigned m_leftBitmap = 0;
    unsigned m_fillBitmap = 0;
    CRect m_rect;
};
