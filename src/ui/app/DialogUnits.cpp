/*
 * Converts dialog-template units to pixels from a font's metrics and places controls by them. The
 * horizontal base is half the average Latin letter width, rounded; the vertical base is the font
 * height. A rectangle converts its origin and size with the same bases.
 */
#include "ui/app/DialogUnits.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QWidget>

QSize DialogUnitsToPixels(QSize units, const QFont& font)
{
    const QFontMetrics metrics(font);
    // The average over the Latin letters, as dialog templates measure it.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // E.g. letters totalling 364 pixels average 14, so baseX is (14 + 1) / 2 = 7, and 100 units
    // across make (700 + 2) / 4 = 175 pixels.
    const int baseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    const int baseY = metrics.height();
    // Adding 2 and 4 before dividing rounds to the nearest pixel instead of truncating.
    return QSize((units.width() * baseX + 2) / 4, (units.height() * baseY + 4) / 8);
}

QRect DialogUnitsToPixels(QRect units, const QFont& font)
{
    const QSize origin = DialogUnitsToPixels(QSize(units.x(), units.y()), font);
    return QRect(QPoint(origin.width(), origin.height()), DialogUnitsToPixels(units.size(), font));
}

void PlaceControl(QWidget* control, int id, QRect units)
{
    if (id)
        control->setObjectName(QStringLiteral("ctl%1").arg(id));
    // Templates measure in the dialog's font, so the parent's font is used; a control with no
    // parent falls back to its own.
    const QFont font = control->parentWidget() ? control->parentWidget()->font() : control->font();
    control->setGeometry(DialogUnitsToPixels(units, font));
}

QFont DialogFont(const QString& face, int pointSize)
{
    QFont font(face);
    font.setPointSize(pointSize);
    return font;
}

QPushButton* AddPushButton(QWidget* parent, int id, const QString& text, QRect units)
{
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    PlaceControl(button, id, units);
    return button;
}
