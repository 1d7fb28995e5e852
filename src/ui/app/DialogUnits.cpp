#include "ui/app/DialogUnits.h"

#include <QFontMetrics>

QSize DialogUnitsToPixels(QSize units, const QFont& font)
{
    const QFontMetrics metrics(font);
    // The average over the Latin letters, as dialog templates measure it.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int baseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    const int baseY = metrics.height();
    return QSize((units.width() * baseX + 2) / 4, (units.height() * baseY + 4) / 8);
}

QRect DialogUnitsToPixels(QRect units, const QFont& font)
{
    const QSize origin = DialogUnitsToPixels(QSize(units.x(), units.y()), font);
    return QRect(QPoint(origin.width(), origin.height()), DialogUnitsToPixels(units.size(), font));
}

QFont TemplateFont(const QString& family)
{
    QFont font(family);
    font.setPointSize(8);
    return font;
}
