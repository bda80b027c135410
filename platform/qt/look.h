#pragma once
// How the tables' visual properties map onto Qt: the layout's fonts, system colours, the password character.

#include "platform/element.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

namespace platform {

// Dynamic property of a text box holding its password character (0: none); the style reads it.
inline constexpr char passwordCharProperty[] = "passwordChar";

inline Rgb toRgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue()), true};
}
inline QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// WCAG contrast ratio between two colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The font the tables were laid out for: a 9-point proportional Japanese face, or the one a row names.
// Every property is set, so a UI font that a desktop theme gives the application changes none of them.
QFont layoutFont(const QString& family = {}, double points = 0);

// The palette colour nearest to a Windows system colour as a back colour, adjusted until the text drawn
// on it in `textRole` reads at 4.5:1.
QColor systemColor(SysColor c, const QPalette& palette, QPalette::ColorRole textRole = QPalette::WindowText);

} // namespace platform
