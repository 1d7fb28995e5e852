/*
 * Checks TypedCharacters against a table of key events. Printable keys give their text, and
 * Backspace, Tab, Return, keypad Enter and Escape give their control characters. Ctrl with a
 * letter gives that letter's control code, even when the event's text is empty, as for Ctrl+V.
 * Ctrl+1, Delete, the arrows and F2 give an empty string.
 */
#include "ui/controls/WindowCodes.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

TEST(TypedCharacters, GivesWhatTheCharacterMessagesWouldCarry)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        QString typed;
    } cases[] = {
        {Qt::Key_5, Qt::NoModifier, "5", QStringLiteral("5")},
        {Qt::Key_A, Qt::ShiftModifier, "A", QStringLiteral("A")},
        {Qt::Key_5, Qt::KeypadModifier, "5", QStringLiteral("5")},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", QString(QChar(8))},
        {Qt::Key_Tab, Qt::NoModifier, "\t", QString(QChar(9))},
        {Qt::Key_Return, Qt::NoModifier, "\r", QString(QChar(13))},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", QString(QChar(13))},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", QString(QChar(27))},
        {Qt::Key_C, Qt::ControlModifier, "c", QString(QChar(3))},
        {Qt::Key_V, Qt::ControlModifier, "", QString(QChar(22))},
        {Qt::Key_1, Qt::ControlModifier, "1", QString()},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", QString()},
        {Qt::Key_Left, Qt::NoModifier, "", QString()},
        {Qt::Key_F2, Qt::NoModifier, "", QString()},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        // The key code is printed in hex to show which case failed.
        EXPECT_EQ(TypedCharacters(event), c.typed) << std::hex << c.key;
    }
}

}  // namespace
