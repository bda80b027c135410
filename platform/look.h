#pragma once
// How the tables' visual properties map onto Qt: system colours, the password character.

#include "platform/element.h"

#include <QColor>
#include <QPalette>

namespace platform {

// Dynamic property of a text box holding its password character (0: none); the style reads it.
inline constexpr char passwordCharProperty[] = "passwordChar";

// WCAG contrast ratio between two colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The palette colour nearest to a Windows system colour, adjusted until the text on it reads at 4.5:1.
QColor systemColor(SysColor c, const QPalette& palette);

} // namespace platform
