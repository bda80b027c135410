#pragma once
// The colours a chart's roles take on a desktop: from its colours for a text field (background and text),
// the selection and links, each mark moved just far enough from the background to read at 4.5:1, so the
// default, dark and high-contrast schemes all show every mark. A scale of shades runs from the background to
// the selection colour, with text on each step that reads at 4.5:1.

#include "platform/drawing.h"
#include "platform/element.h"

#include <array>

namespace platform {

struct Inks {
    Rgb back, text, faint, right, wrong, median;
    // The Shade scale, from the background to the selection colour, each step told from the last; and for
    // each step the text or background colour that reads on it.
    std::array<Rgb, shadeLevels> shades, onShades;
};

Inks chartInks(Rgb base, Rgb text, Rgb highlight, Rgb link);

// `level` picks a step of the Shade scale for Ink::Shade and Ink::OnShade.
Rgb inkOf(const Inks& inks, Ink ink, int level = 0);

} // namespace platform
