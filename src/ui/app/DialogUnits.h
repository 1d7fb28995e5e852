// Dialog-template geometry in pixels: a dialog unit is a quarter of the
// font's average character width across and an eighth of its height down.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QPushButton;
class QString;
class QWidget;

QSize DialogUnitsToPixels(QSize units, const QFont& font);
// A control's place in a template: origin and size converted alike.
QRect DialogUnitsToPixels(QRect units, const QFont& font);
// Puts a control where its template places it, in the font of its parent,
// named "ctl<id>" so that tests find it by its control id (0: unnamed).
void PlaceControl(QWidget* control, int id, QRect units);
// A push button placed by its template; only a dialog's default button
// answers Enter.
QPushButton* AddPushButton(QWidget* parent, int id, const QString& text, QRect units);
// The font a template names: its face at that point size.
QFont DialogFont(const QString& face, int pointSize);
