// The base of the tool's themed dialogs and pages, and the edit placed on them.
#pragma once

#include <QDialog>
#include <QLineEdit>

class QPainter;

// Paints its background in the theme colour through DrawBackground and gives
// its controls the theme's colours: labels, check boxes, radio buttons and
// read-only or disabled edits stand on the theme colour, writable edits show
// the theme's edit text colour on the window colour. Lists and combo-box
// lists keep the system colours. Controls present when the dialog is first
// shown, and direct children polished later, are coloured; a dialog that adds
// nested controls afterwards calls ThemeControls again. A page shown inside
// another window is made a child with setWindowFlags(Qt::Widget).
class CBaseDialog : public QDialog {
    Q_OBJECT
public:
    explicit CBaseDialog(unsigned templateId = 0, QWidget* parent = nullptr);
    ~CBaseDialog() override;

    unsigned GetTemplateId() const { return m_templateId; }

    // Fills the whole client area with the theme colour. A page that draws
    // more (a header, say) covers the client area itself.
    virtual void DrawBackground(QPainter& dc);

    // Colours every control of the dialog that does not stand on a nested
    // themed dialog of its own.
    void ThemeControls();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void ThemeControl(QWidget* control);

    unsigned m_templateId;
};

// An edit whose writable text is drawn in the theme's edit colour on the
// window colour wherever it stands; read-only or disabled, it takes the
// colours of its dialog.
class CCfgEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CCfgEdit(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* e) override;
};

// The palette rule shared by the themed dialog and its edits (QLineEdit,
// QPlainTextEdit, QTextEdit); it follows the edit's read-only state.
void ApplyThemeEditColors(QWidget* edit);
