/*
 * Reads the keyboard for the controls: whether Control is held now, and the characters a key press
 * types, with editing keys and Control letters turned into control codes.
 */
#include "ui/controls/WindowCodes.h"

#include <QGuiApplication>
#include <QKeyEvent>

bool IsControlKeyDown()
{
    // Asks the live keyboard state, not any event's modifiers.
    return (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
}

QString TypedCharacters(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace: return QString(QChar(0x08));
    case Qt::Key_Tab: return QString(QChar(0x09));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QString(QChar(0x0D));
    case Qt::Key_Escape: return QString(QChar(0x1B));
    default: break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Control without Alt turns A to Z into codes 1 to 26, so Ctrl+C gives 3; any other Control
    // chord types nothing.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return QString(QChar(event.key() - Qt::Key_A + 1));
        return QString();
    }
    QString typed;
    // Drops control characters and DEL from the event's text.
    for (const QChar ch : event.text()) {
        if (ch.unicode() >= 0x20 && ch.unicode() != 0x7F)
            typed += ch;
    }
    return typed;
}
