// The colours and typeface of the tool's look, and the system colours the
// controls mix with them.
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

inline constexpr QColor THEME_BACK_COLOR(212, 225, 238);
inline constexpr QColor THEME_EDIT_FORE_COLOR(152, 2, 2);
inline constexpr QColor THEME_TAB_BACK_COLOR(157, 192, 237);
inline constexpr const char* THEME_FONT_FACE = "tahoma";

// The system colours the controls ask for, read from a palette.
enum class SysColor {
    Window,       // the background of edits and lists
    WindowText,
    BtnFace,
    BtnShadow,
    BtnHighlight,
    BtnText,
};

// Like the system's, the colours have 8-bit channels and no transparency.
inline QColor GetSysColor(SysColor which, const QPalette& palette = QGuiApplication::palette())
{
    QPalette::ColorRole role = QPalette::Base;
    switch (which) {
    case SysColor::Window: role = QPalette::Base; break;
    case SysColor::WindowText: role = QPalette::WindowText; break;
    case SysColor::BtnFace: role = QPalette::Button; break;
    case SysColor::BtnShadow: role = QPalette::Dark; break;
    case SysColor::BtnHighlight: role = QPalette::Light; break;
    case SysColor::BtnText: role = QPalette::ButtonText; break;
    }
    return QColor(palette.color(QPalette::Active, role).rgb());
}
