#include "ui/controls/CoolButton.h"

#include "ui/controls/Painting.h"

#include <QMouseEvent>
#include <QPainter>

CCoolButton::CCoolButton(unsigned normal, unsigned hover, unsigned pressed, QWidget* parent)
    : QAbstractButton(parent)
{
    SetBitmaps(normal, hover, pressed);
    // Moves without a button held drive the hover state.
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
}

void CCoolButton::SetBitmaps(unsigned normal, unsigned hover, unsigned pressed)
{
    m_normalBitmap = normal;
    m_hoverBitmap = hover;
    m_pressedBitmap = pressed;
}

void CCoolButton::SetState(int newState)
{
    m_previousState = m_state;
    m_state = newState;
}

void CCoolButton::SizeToBitmap()
{
    resize(GetBitmapSize(m_normalBitmap));
    show();
    raise();
}

QSize CCoolButton::sizeHint() const
{
    return GetBitmapSize(m_normalBitmap);
}

void CCoolButton::DrawItem(QPainter& dc)
{
    const unsigned bitmap = m_state == Hover ? m_hoverBitmap : m_state == Pressed ? m_pressedBitmap : m_normalBitmap;
    DrawBitmapAt(dc, bitmap, QPoint(0, 0), 0);
}

void CCoolButton::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    DrawItem(dc);
}

void CCoolButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        SetState(Pressed);
    QAbstractButton::mousePressEvent(e);
}

void CCoolButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        SetState(Normal);
        update();
    }
    QAbstractButton::mouseReleaseEvent(e);
}

void CCoolButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QAbstractButton::mouseDoubleClickEvent(e);
        return;
    }
    e->accept();
    emit clicked(isChecked());
}

void CCoolButton::mouseMoveEvent(QMouseEvent* e)
{
    const bool inside = rect().contains(e->position().toPoint());
    if (m_state != Pressed) {
        if (m_previousState == Pressed && m_state == Hover) {
            SetState(Pressed);
        } else if (inside) {
            SetState(Hover);
            update();
        } else {
            SetState(Normal);
        }
    } else if (!inside) {
        SetState(Hover);
        update();
    }
    QAbstractButton::mouseMoveEvent(e);
}

void CCoolButton::leaveEvent(QEvent* e)
{
    SetState(Normal);
    repaint();
    QAbstractButton::leaveEvent(e);
}
