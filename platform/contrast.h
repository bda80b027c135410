#pragma once
// Keeping text readable whatever colours the desktop's theme gives: the rules both backends apply to the
// colours the tables ask for.

#include "platform/element.h"

namespace platform {

// Text reads at this contrast ratio or better.
inline constexpr double readableContrast = 4.5;

// WCAG contrast ratio between two colours, 1 to 21.
double contrastRatio(Rgb a, Rgb b);

// A back colour close to `back` on which `text` reads: `back` lightened (under dark text) or darkened (under
// light text) step by step, and plain white or black when no step is enough.
Rgb readableBack(Rgb back, Rgb text);

// `wanted` where it reads on `back`, otherwise `fallback` (the theme's own text colour).
Rgb readableText(Rgb wanted, Rgb fallback, Rgb back);

} // namespace platform
