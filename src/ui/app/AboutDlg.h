// The About box: the tool's picture without a caption, dragged by the
// picture, closed by its own OK button.
#pragma once

#include <QDialog>
#include <QPoint>

class CCoolButton;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    CCoolButton* GetOkButton() const { return okButton_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    CCoolButton* okButton_;
    bool dragging_ = false;
    QPoint dragOffset_;  // pointer position relative to the window's corner
};
