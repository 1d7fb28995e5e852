/*
 * Shows a frameless About dialog that is exactly the size of the AboutPicture bitmap. It paints
 * that bitmap and puts an OK button at a fixed point, and the button accepts the dialog. A left
 * press records the pointer's offset from the window's top-left corner. While the left button is
 * held, each move puts the corner at the pointer minus that offset, and releasing the left button
 * ends the drag.
 */
#include "ui/app/AboutDlg.h"

#include "ui/controls/CoolButton.h"
#include "ui/controls/Painting.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr unsigned AboutPicture = 163;
constexpr unsigned AboutOkButton = 164;
constexpr QPoint OkButtonPosition(385, 331);

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      okButton_(new CCoolButton(AboutOkButton, AboutOkButton, AboutOkButton, this))
{
    setObjectName(QStringLiteral("aboutBox"));
    // With WA_OpaquePaintEvent Qt does not clear the background first, so paintEvent fills the
    // whole rectangle before it draws the bitmap.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(GetBitmapSize(AboutPicture));
    okButton_->setObjectName(QStringLiteral("ctl1"));
    okButton_->setText(QStringLiteral("OK"));
    okButton_->move(OkButtonPosition);
    okButton_->SizeToBitmap();
    connect(okButton_, &QAbstractButton::clicked, this, &QDialog::accept);
}

void CAboutDlg::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    dc.fillRect(rect(), palette().window());
    DrawBitmapAt(dc, AboutPicture, QPoint(0, 0), 0);
}

// The box has no caption: any point of the picture drags it.
void CAboutDlg::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        dragging_ = true;
        // Example: with the pointer at (500,300) and the frame corner at (400,200), the offset is
        // (100,100). Moving the pointer to (520,310) then puts the corner at (420,210).
        dragOffset_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(e);
}

void CAboutDlg::mouseMoveEvent(QMouseEvent* e)
{
    if (dragging_ && (e->buttons() & Qt::LeftButton))
        move(e->globalPosition().toPoint() - dragOffset_);
    QDialog::mouseMoveEvent(e);
}

void CAboutDlg::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        dragging_ = false;
    QDialog::mouseReleaseEvent(e);
}
