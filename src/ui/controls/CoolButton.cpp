/*
 * The button keeps a current and a previous state; SetState shifts the one into the other, and
 * paintEvent picks the picture from the current state alone. A left press sets pressed, a left
 * release sets normal and repaints, pointer moves switch between hover and normal, and leaving
 * sets normal. Only some of these changes ask for a repaint themselves.
 */
#include "ui/controls/CoolButton.h"

#include "ui/controls/Painting.h"

#include <QMouseEvent>
#include <QPainter>

CCoolButton::CCoolButton(unsigned normal, unsigned hover, unsigned pressed, QWidget* parent)
    : QAbstractButton(parent)
{
    SetBitmaps(normal, hover, pressed);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Hover events and mouse tracking let moves arrive without a button held, which the hover
    // picture needs.
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
}

void CCoolButton::SetBitmaps(unsigned normal, unsigned hover, unsigned pressed)
{
    m_normal = normal;
    m_hover = hover;
    m_pressed = pressed;
}

void CCoolButton::SizeToBitmap()
{
    resize(GetBitmapSize(m_normal));
    raise();
    show();
}

void CCoolButton::SetState(int state)
{
    m_previousState = m_state;
    m_state = state;
}

QSize CCoolButton::sizeHint() const
{
    return GetBitmapSize(m_normal);
}

void CCoolButton::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    // Any state other than pressed or hover shows the normal picture.
    const unsigned bitmap = m_state == enCoolButtonState_Pressed ? m_pressed
                            : m_state == enCoolButtonState_Hover ? m_hover
                                                                 : m_normal;
    DrawBitmapAt(dc, bitmap, QPoint(0, 0), 0);
}

void CCoolButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        SetState(enCoolButtonState_Pressed);
    QAbstractButton::mousePressEvent(e);
}

void CCoolButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        SetState(enCoolButtonState_Normal);
        update();
    }
    QAbstractButton::mouseReleaseEvent(e);
}

void CCoolButton::mouseMoveEvent(QMouseEvent* e)
{
    const bool inside = rect().contains(e->position().toPoint());
    if (m_state != enCoolButtonState_Pressed) {
        // Example: pressed, the pointer leaves, so hover is set with pressed as previous and
        // repainted; the next move matches this test and sets pressed again without a repaint.
        if (m_previousState == enCoolButtonState_Pressed && m_state == enCoolButtonState_Hover) {
            SetState(enCoolButtonState_Pressed);
        } else if (inside) {
            SetState(enCoolButtonState_Hover);
            update();
        } else {
            SetState(enCoolButtonState_Normal);
        }
    } else if (!inside) {
        SetState(enCoolButtonState_Hover);
        update();
    }
    QAbstractButton::mouseMoveEvent(e);
}

void CCoolButton::leaveEvent(QEvent* e)
{
    SetState(enCoolButtonState_Normal);
    // Repainted at once so the normal picture shows before the base handles the leave.
    repaint();
    QAbstractButton::leaveEvent(e);
}
