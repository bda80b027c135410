#pragma once
// The colours a chart's roles take on a desktop: from its colours for a text field (background and text),
// the selection and links, each mark moved just far enough from the background to read at 4.5:1, so the
// default, dark and high-contrast schemes all show every mark.

#include "platform/drawing.h"
#include "platform/element.h"

namespace platform {

struct Inks {
    Rgb back, text, faint, right, wrong, median;
};

Inks chartInks(Rgb base, Rgb text, Rgb highlight, Rgb link);

Rgb inkOf(const Inks& inks, Ink ink);

} // namespace platform
