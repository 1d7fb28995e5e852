// What the window tests share: one QApplication for the whole program
// (headless unless told otherwise), grabs saved beside the build, and short
// colour comparisons.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace uitest {

// Saves the picture as ui-grabs/<name>.png beside the test program (in the
// build folder) for a reader to look at, and returns it.
inline QImage SaveGrab(const QImage& image, const QString& name)
{
    const QDir folder(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ui-grabs")));
    folder.mkpath(QStringLiteral("."));
    image.save(folder.filePath(name + QStringLiteral(".png")));
    return image;
}

inline QImage Grab(QWidget& widget, const QString& name)
{
    return SaveGrab(widget.grab().toImage(), name);
}

// The width a view's first column needs to show every shown item whole
// (tree views keep the hint protected).
inline int FirstColumnHint(const QAbstractItemView& view)
{
    return view.sizeHintForColumn(0);
}

// A blank picture to paint on, filled white.
inline QImage Canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A white picture with what `paint` draws on it.
template <typename Paint>
QImage Painted(int width, int height, Paint paint)
{
    QImage image = Canvas(width, height);
    QPainter dc(&image);
    paint(dc);
    dc.end();
    return image;
}

inline QColor Rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

// A mouse event sent straight to the widget, with the buttons held as given:
// QTest's moves carry no buttons, and its double click is a lone event.
inline void SendMouse(QWidget& target, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(local), QPointF(target.mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

}  // namespace uitest

// Readable colours in failure messages.
inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << "RGB(" << c.red() << "," << c.green() << "," << c.blue() << ")";
}
