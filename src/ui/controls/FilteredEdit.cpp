#include "ui/controls/FilteredEdit.h"

#include "ui/controls/WindowCodes.h"

#include <QKeyEvent>

CFilteredEdit::CFilteredEdit(QWidget* parent) : QLineEdit(parent) {}

void CFilteredEdit::keyPressEvent(QKeyEvent* e)
{
    // Selecting types nothing: Ctrl+A selects all here as in every other edit.
    if (e->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QString typed = TypedCharacters(*e);
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (typed.size() == 1) {
        if (OnChar(typed.front()))
            QLineEdit::keyPressEvent(e);
        else if (typed.front() == QChar(0x1B))
            e->ignore();  // Esc still reaches the dialog or table around the edit
        else
            e->accept();
        return;
    }
    // Several characters in one event (an input method): keep those let through.
    QString passed;
    for (const QChar ch : typed) {
        if (OnChar(ch))
            passed += ch;
    }
    if (!passed.isEmpty())
        insert(passed);
    e->accept();
}

void CFilteredEdit::focusOutEvent(QFocusEvent* e)
{
    if (e->reason() != Qt::PopupFocusReason)
        OnKillFocus();
    QLineEdit::focusOutEvent(e);
}
