#pragma once
// How the tables' visual properties map onto Qt: system colours, the password character.

#include "platform/element.h"

#include <QColor>
#include <QPalette>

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

// The palette colour nearest to a Windows system colour, adjusted until the text on it reads at 4.5:1.
QColor systemColor(SysColor c, const QPalette& palette);

} // namespace platform
