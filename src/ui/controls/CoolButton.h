// A button drawn as one of three pictures: normal, under the pointer, pressed.
// Qt delivers the second press of a double click as a press too, so a double
// click counts as two clicks without further handling.
#pragma once

#include <QAbstractButton>

enum enCoolButtonState {
    enCoolButtonState_Normal = 0,
    enCoolButtonState_Hover = 1,
    enCoolButtonState_Pressed = 2,
};

class CCoolButton : public QAbstractButton {
    Q_OBJECT
public:
    CCoolButton(unsigned normal, unsigned hover, unsigned pressed, QWidget* parent = nullptr);

    virtual void SetBitmaps(unsigned normal, unsigned hover, unsigned pressed);
    // The size of the normal picture; the button keeps its place and is shown.
    void SizeToBitmap();

    // The previous state takes the current one; nothing is repainted.
    void SetState(int state);
    int GetState() const { return m_state; }
    int GetPreviousState() const { return m_previousState; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    int m_state = enCoolButtonState_Normal;
    int m_previousState = enCoolButtonState_Normal;
    unsigned m_normal = 0;
    unsigned m_hover = 0;
    unsigned m_pressed = 0;
};
