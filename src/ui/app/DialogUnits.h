// Dialog-template geometry in pixels: a dialog unit is a quarter of the
// font's average character width across and an eighth of its height down.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

QSize DialogUnitsToPixels(QSize units, const QFont& font);
// A control's place in a template: origin and size converted alike.
QRect DialogUnitsToPixels(QRect units, const QFont& font);
// The font a template names: the family at 8 points.
QFont TemplateFont(const QString& family);
