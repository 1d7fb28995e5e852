// A one-line edit that decides character by character what the user may
// type. Keys that type no character (arrows, Delete, Home, ...), select all
// (Ctrl+A) and pasting are not filtered.
#pragma once

#include <QLineEdit>

class CFilteredEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CFilteredEdit(QWidget* parent = nullptr);

protected:
    // One typed character (Backspace 8, Enter 13, Esc 27 and Ctrl with a
    // letter 1 to 26 included); true lets it on to the edit.
    virtual bool OnChar(QChar ch) = 0;
    // The focus went elsewhere; a menu of the edit's own does not count.
    virtual void OnKillFocus() {}

    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};
