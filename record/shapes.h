#pragma once
// What the charts draw with: whole pixels at the usual 96 DPI (15 twips), so lines and bars stay crisp there
// and at every whole multiple of it, and the two shapes every chart needs most.

#include "platform/drawing.h"

#include <string>
#include <vector>

namespace record::shapes {

inline constexpr int px = 15;
constexpr int snap(int twips) { return twips / px * px; }

inline platform::Shape text(int x, int y, std::string s, platform::Shape::Align align) {
    return {platform::Shape::Kind::Text, platform::Ink::Text, x, y, 0, 0, std::move(s), align};
}
inline platform::Shape line(platform::Ink ink, int x1, int y1, int x2, int y2) {
    return {platform::Shape::Kind::Line, ink, x1, y1, x2 - x1, y2 - y1};
}

// A one-pixel frame just inside the box x, y, w, h, in the text colour.
inline void outline(std::vector<platform::Shape>& s, int x, int y, int w, int h) {
    const int r = x + w - px, b = y + h - px; // the last pixel column and row inside the box
    s.push_back(line(platform::Ink::Text, x, y, r, y));
    s.push_back(line(platform::Ink::Text, x, b, r, b));
    s.push_back(line(platform::Ink::Text, x, y, x, b));
    s.push_back(line(platform::Ink::Text, r, y, r, b));
}

// A labelled tick at height y on an upright axis at x, standing out to the axis's left or right.
enum class Side { Left, Right };
inline constexpr int tickLength = 3 * px;
inline void tick(std::vector<platform::Shape>& s, int x, int y, std::string label, Side side) {
    const bool left = side == Side::Left;
    s.push_back(left ? line(platform::Ink::Text, x - tickLength, y, x, y)
                     : line(platform::Ink::Text, x, y, x + tickLength, y));
    s.push_back(text(left ? x - tickLength - 2 * px : x + tickLength + 2 * px, y, std::move(label),
                     left ? platform::Shape::Align::Right : platform::Shape::Align::Left));
}

} // namespace record::shapes
