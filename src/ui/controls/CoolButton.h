// A button drawn as one of three bitmaps: normal, under the pointer, pressed.
#pragma once

#include <QAbstractButton>

class QPainter;

class CCoolButton : public QAbstractButton {
    Q_OBJECT
public:
    enum State { Normal = 0, Hover = 1, Pressed = 2 };

    // Bitmap resource numbers of the normal, hover and pressed pictures.
    CCoolButton(unsigned normal, unsigned hover, unsigned pressed, QWidget* parent = nullptr);

    virtual void SetBitmaps(unsigned normal, unsigned hover, unsigned pressed);

    // The previous state takes the current one; nothing is repainted.
    void SetState(int newState);
    int GetState() const { return m_state; }
    int GetPreviousState() const { return m_previousState; }

    // The size of the normal bitmap, keeping the position; shown and on top.
    void SizeToBitmap();
    QSize sizeHint() const override;

protected:
    // The current state's bitmap at (0, 0), at its natural size.
    virtual void DrawItem(QPainter& dc);

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // A second click for the parent, without pressing the button again.
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    int m_state = Normal;
    int m_previousState = Normal;
    unsigned m_normalBitmap = 0;
    unsigned m_hoverBitmap = 0;
    unsigned m_pressedBitmap = 0;
};
