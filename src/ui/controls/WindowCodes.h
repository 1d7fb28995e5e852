// The message, key and style codes that the table cells and the controls'
// creation functions speak, with their Windows values, and the two questions
// about the keyboard that the controls ask.
#pragma once

#include <QString>

#include <cstdint>

class QKeyEvent;

using LPARAM = std::intptr_t;
using WPARAM = std::uintptr_t;

// Messages the table hands its cells.
inline constexpr unsigned WM_KEYDOWN = 0x0100;
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;

// Virtual keys of WM_KEYDOWN (its wParam).
inline constexpr unsigned VK_BACK = 0x08;
inline constexpr unsigned VK_TAB = 0x09;
inline constexpr unsigned VK_RETURN = 0x0D;
inline constexpr unsigned VK_ESCAPE = 0x1B;
inline constexpr unsigned VK_PRIOR = 0x21;
inline constexpr unsigned VK_NEXT = 0x22;
inline constexpr unsigned VK_END = 0x23;
inline constexpr unsigned VK_HOME = 0x24;
inline constexpr unsigned VK_LEFT = 0x25;
inline constexpr unsigned VK_UP = 0x26;
inline constexpr unsigned VK_RIGHT = 0x27;
inline constexpr unsigned VK_DOWN = 0x28;
inline constexpr unsigned VK_F2 = 0x71;

// Window styles that the controls' Create functions read.
inline constexpr unsigned WS_VISIBLE = 0x10000000;
inline constexpr unsigned WS_DISABLED = 0x08000000;

// Whether a Ctrl key is down now.
bool IsControlKeyDown();

// The characters a key press types, as the character messages of the
// Windows controls carry them: Backspace, Tab, Enter and Esc as the control
// characters 8, 9, 13 and 27, Ctrl with a letter as 1 to 26. Keys that type
// nothing (arrows, Delete, Home, function keys) give an empty text.
QString TypedCharacters(const QKeyEvent& event);
