// Rectangles with the edges of the Windows controls: right and bottom lie just
// outside the area. All layout and painting arithmetic of the controls is done
// in this type; QRect (whose right() is inclusive) appears only where a
// QPainter call needs it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    static constexpr CRect FromQRect(const QRect& r)
    {
        return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr QPoint TopLeft() const { return QPoint(left, top); }
    constexpr QSize Size() const { return QSize(Width(), Height()); }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(QPoint p) const
    {
        return p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom;
    }
    constexpr void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    constexpr void DeflateRect(int dx, int dy)
    {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
    }
    constexpr void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }

    // The same pixels as a QRect; an empty rectangle gives a QRect without area.
    constexpr QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }

    friend constexpr bool operator==(const CRect&, const CRect&) = default;
};
