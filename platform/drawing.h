#pragma once
// A picture as plain data: the program computes every shape of a chart, and each backend only walks the list
// and paints it. Coordinates are twips from the chart's top-left corner, as everywhere in the tables; colours
// are roles, which each backend resolves from the desktop's palette through the readable-colour rules.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class Ink : std::uint8_t {
    Text,    // axes, tick labels, marks: the text colour
    Faint,   // grid lines
    Right,   // bars of right answers
    Wrong,   // bars of wrong answers
    Median,  // the median line
    Back,    // the chart's own background, to cut a gap into a shape
    Shade,   // a fill on a scale of `level` (0 to shadeLevels - 1), from the background to the strongest
    OnShade, // text that reads on the Shade of the same level
};

// Steps of the Shade scale.
inline constexpr int shadeLevels = 5;

struct Shape {
    enum class Kind : std::uint8_t {
        Fill,       // a solid rectangle x, y, w, h
        Hatch,      // a rectangle hatched with diagonal lines and outlined
        Line,       // from (x, y) to (x + w, y + h), one pixel wide
        DashedLine, // the same, dashed
        Text,       // one line of `text` in the window's font, vertically centred on y
    };
    enum class Align : std::uint8_t {
        Left,
        Centre,
        Right
    }; // a text's x is its left edge, centre or right edge

    Kind kind;
    Ink ink;
    int x = 0, y = 0, w = 0, h = 0;
    std::string text = {};
    Align align = Align::Left;
    std::uint8_t level = 0; // Shade and OnShade
    bool operator==(const Shape&) const = default;
};

struct Drawing {
    std::vector<Shape> shapes; // painted in order, a later one over an earlier one
    bool operator==(const Drawing&) const = default;
};

} // namespace platform
