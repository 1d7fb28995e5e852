/*
 * Loads pictures by resource number. Decoded bitmaps sit in one process-wide cache, guarded by a
 * mutex, which the first request fills and which RegisterBitmapResource can overwrite. Icons are
 * collected fresh on each call from the files named after their number. CVMBitmap reads its size
 * from the picture only when asked, and CTitleStripBmp draws a left picture followed by a tiled
 * fill picture.
 */
#include "ui/controls/Bitmaps.h"

#include "ui/controls/Painting.h"

#include <QDir>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <mutex>

namespace {

// Bitmaps are decoded once; the painting functions ask for them on every paint.
struct BitmapCache {
    std::mutex mutex;
    QHash<unsigned, QImage> images;
};

BitmapCache& Bitmaps()
{
    static BitmapCache cache;
    return cache;
}

}  // namespace

QImage LoadBitmapResource(unsigned id)
{
    BitmapCache& cache = Bitmaps();
    const std::lock_guard lock(cache.mutex);
    auto it = cache.images.find(id);
    if (it == cache.images.end())
        it = cache.images.insert(id, QImage(QStringLiteral(":/res/bitmaps/%1.png").arg(id)));
    return *it;
}

void RegisterBitmapResource(unsigned id, QImage image)
{
    BitmapCache& cache = Bitmaps();
    const std::lock_guard lock(cache.mutex);
    // QHash::insert replaces an existing entry, so a registered image overrides a picture that was
    // already loaded.
    cache.images.insert(id, std::move(image));
}

// Icons are not kept: they hold pixmaps, which must not outlive the application.
QIcon LoadIconResource(unsigned id)
{
    QIcon icon;
    const QString name = QString::number(id);
    const QDir folder(QStringLiteral(":/res/icons"));
    for (const QString& file : folder.entryList(QDir::Files)) {
        // The base name ends at the first dot, so "12_32.png" gives "12_32" and matches id 12,
        // while "120.png" gives "120", which neither equals "12" nor starts with "12_".
        const QString base = file.section(QLatin1Char('.'), 0, 0);
        if (base == name || base.startsWith(name + QLatin1Char('_')))
            icon.addFile(folder.filePath(file));
    }
    return icon;
}

void CVMBitmap::Attach(QImage image)
{
    m_image = std::move(image);
    // The size is cleared so that the next GetWidth or GetHeight reads it from the new picture.
    m_width = 0;
    m_height = 0;
}

bool CVMBitmap::LoadBitmap(unsigned id)
{
    Attach(LoadBitmapResource(id));
    return !m_image.isNull();
}

bool CVMBitmap::UpdateSize()
{
    m_width = m_image.width();
    m_height = m_image.height();
    return m_width > 0 && m_height > 0;
}

int CVMBitmap::GetWidth()
{
    // The size is read again while either side is zero; for a null image it is read again on every
    // call.
    if (m_width == 0 || m_height == 0)
        UpdateSize();
    return m_width;
}

int CVMBitmap::GetHeight()
{
    if (m_width == 0 || m_height == 0)
        UpdateSize();
    return m_height;
}

bool CVMBitmap::Draw(QPainter& dc, int x, int y, int cx, int cy) const
{
    if (cx <= 0 || cy <= 0)
        return false;
    // The source rectangle cuts the picture down to its top-left cx by cy pixels, which DrawTiled
    // uses for partial tiles.
    dc.drawImage(QPoint(x, y), m_image, QRect(0, 0, cx, cy));
    return true;
}

bool CVMBitmap::DrawStretched(QPainter& dc, int x, int y, int cx, int cy) const
{
    // Being const, this cannot read the size itself; it depends on GetWidth, GetHeight or
    // UpdateSize having run first.
    if (m_width <= 0 || m_height <= 0)
        return false;
    // A mirrored copy for a negative extent is not needed by any caller.
    if (cx > 0 && cy > 0)
        dc.drawImage(QRect(x, y, cx, cy), m_image, QRect(0, 0, m_width, m_height));
    return true;
}

bool CVMBitmap::DrawTiled(QPainter& dc, int x, int y, int cx, int cy)
{
    if ((m_width <= 0 || m_height <= 0) && !UpdateSize())
        return false;
    // A 20-pixel-wide picture over x=0, cx=50 draws tiles at 0, 20 and 40 with widths 20, 20 and
    // 10.
    for (int ty = y; ty < y + cy; ty += m_height)
        for (int tx = x; tx < x + cx; tx += m_width)
            Draw(dc, tx, ty, std::min(x + cx - tx, m_width), std::min(y + cy - ty, m_height));
    return true;
}

void CTitleStripBmp::SetBitmaps(unsigned left, unsigned fill)
{
    m_leftBitmap = left;
    m_fillBitmap = fill;
}

void CTitleStripBmp::SetRect(const CRect& rect)
{
    m_rect = rect;
}

CRect CTitleStripBmp::Draw(QPainter& dc) const
{
    DrawBitmapAt(dc, m_leftBitmap, m_rect.TopLeft(), enDrawBitmap_Left | enDrawBitmap_Top);
    CRect fill = m_rect;
    // The fill starts where the left picture ends, at the width it has as a resource.
    fill.left += GetBitmapSize(m_leftBitmap).width();
    return DrawBitmap(dc, m_fillBitmap, fill, enDrawBitmap_Tile);
}
