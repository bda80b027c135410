#pragma once
// What a drawing (platform/drawing.h) promises once a backend has painted it, checked in the pixels it left:
// every line reaches both its end pixels, in its ink, and no further; a straight line is its ink all along, a
// whole pixel wide; a dashed line shows gaps between dashes; a fill covers its rectangle and a hatch outlines
// its own; none of it smoothed across pixels. Where a later shape paints over a place, that place is left to
// the later shape. Expected places come from the drawing's own coordinates, never from a stored picture.
// Toolkit-free: a caller hands over a way to read a pixel, the colours of the inks and the extent of a text.

#include "platform/drawing.h"
#include "platform/element.h"
#include "platform/twips.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace checks {

// How twips reach the pixels read: the backend lays out at `dpi`, and a screen scaled by `ratio` shows each
// of its pixels as ratio x ratio device pixels.
struct PixelScale {
    int dpi = platform::standardDpi;
    int ratio = 1;
};

struct Painted {
    const platform::Drawing& drawing;
    PixelScale scale;
    int width, height;                                // device pixels
    std::function<platform::Rgb(int x, int y)> pixel; // a device pixel's colour
    // The colour the backend gives an ink (at a step of the shade scale, for the shades).
    std::function<platform::Rgb(platform::Ink, int level)> ink;
    // A text's width and line height in the backend's pixels, with the font the backend paints it in.
    std::function<int(const std::string&)> textWidth;
    int textHeight;
};

namespace painted {

// A box of backend pixels, [left, right) x [top, bottom).
struct Box {
    int left, top, right, bottom;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

inline bool same(platform::Rgb a, platform::Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

inline std::string hex(platform::Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

class Checker {
public:
    explicit Checker(const Painted& p) : p_(p) {
        for (const platform::Shape& s : p.drawing.shapes)
            boxes_.push_back(footprint(s));
    }

    std::vector<std::string> run() {
        const auto& shapes = p_.drawing.shapes;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const platform::Shape& s = shapes[i];
            using Kind = platform::Shape::Kind;
            if (s.kind == Kind::Line)
                line(i, s);
            else if (s.kind == Kind::DashedLine)
                dashed(i, s);
            else if (s.kind == Kind::Fill || s.kind == Kind::Hatch)
                area(i, s);
        }
        return faults_;
    }

private:
    int at(int twips) const { return platform::toPixels(twips, p_.scale.dpi); }

    Box footprint(const platform::Shape& s) const {
        using Kind = platform::Shape::Kind;
        const int x1 = at(s.x), y1 = at(s.y), x2 = at(s.x + s.w), y2 = at(s.y + s.h);
        switch (s.kind) {
        case Kind::Fill:
        case Kind::Hatch: {
            // Its last 96-DPI pixel maps, as every other, to the pixel where it begins: at a DPI no whole
            // multiple of 96 a one-pixel outline then lies on the fill's last pixel, not beside it.
            constexpr int onePixel = platform::twipsPerInch / platform::standardDpi;
            const auto end = [&](int from, int size) {
                return size > 0 ? at(from + size - onePixel) + 1 : at(from);
            };
            return {std::min(x1, x2), std::min(y1, y2), std::max(x1, end(s.x, s.w)),
                    std::max(y1, end(s.y, s.h))};
        }
        case Kind::Line:
        case Kind::DashedLine:
            return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
        case Kind::Text: {
            // Vertically centred on y, on the side of x its alignment says; a pixel to spare all round.
            const int w = p_.textWidth(s.text), h = p_.textHeight;
            const int left = s.align == platform::Shape::Align::Left     ? x1
                             : s.align == platform::Shape::Align::Centre ? x1 - w / 2
                                                                         : x1 - w;
            return {left - 1, y1 - h / 2 - 1, left + w + 2, y1 + h / 2 + 2};
        }
        }
        return {0, 0, 0, 0};
    }

    // Whether a shape painted after shape i may have painted this pixel.
    bool paintedLater(std::size_t i, int x, int y) const {
        for (std::size_t k = i + 1; k < boxes_.size(); ++k)
            if (boxes_[k].contains(x, y))
                return true;
        return false;
    }
    bool paintedByAnother(std::size_t i, int x, int y) const {
        for (std::size_t k = 0; k < boxes_.size(); ++k)
            if (k != i && boxes_[k].contains(x, y))
                return true;
        return false;
    }

    bool inside(int x, int y) const {
        const int r = p_.scale.ratio;
        return x >= 0 && y >= 0 && (x + 1) * r <= p_.width && (y + 1) * r <= p_.height;
    }
    // The pixel's colour when all its device pixels share one; otherwise none (a blend, or not whole).
    bool whole(int x, int y, platform::Rgb& out) const {
        const int r = p_.scale.ratio;
        out = p_.pixel(x * r, y * r);
        for (int dy = 0; dy < r; ++dy)
            for (int dx = 0; dx < r; ++dx)
                if (!same(p_.pixel(x * r + dx, y * r + dy), out))
                    return false;
        return true;
    }
    bool inked(int x, int y, platform::Rgb want) const {
        platform::Rgb c;
        return inside(x, y) && whole(x, y, c) && same(c, want);
    }
    std::string seen(int x, int y) const {
        if (!inside(x, y))
            return "outside the picture";
        platform::Rgb c;
        return whole(x, y, c) ? hex(c) : "not one colour";
    }

    std::string name(std::size_t i, const platform::Shape& s) const {
        static const char* kinds[] = {"fill", "hatch", "line", "dashed line", "text"};
        return "shape " + std::to_string(i) + " (" + kinds[static_cast<int>(s.kind)] + " " +
               std::to_string(s.x) + "," + std::to_string(s.y) + " " + std::to_string(s.w) + "x" +
               std::to_string(s.h) + " twips)";
    }
    void fault(std::size_t i, const platform::Shape& s, const std::string& what) {
        faults_.push_back(name(i, s) + ": " + what);
    }
    std::string pixelName(int x, int y) const {
        return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }

    // The pixels a line passes, from one end to the other: along its longer side, one per pixel.
    std::vector<std::pair<int, int>> path(const platform::Shape& s) const {
        const int x1 = at(s.x), y1 = at(s.y), x2 = at(s.x + s.w), y2 = at(s.y + s.h);
        const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        std::vector<std::pair<int, int>> out;
        for (int t = 0; t <= n; ++t) {
            const auto step = [&](int a, int b) {
                return n == 0 ? a : a + static_cast<int>(std::lround(double(b - a) * t / n));
            };
            out.emplace_back(step(x1, x2), step(y1, y2));
        }
        return out;
    }

    void line(std::size_t i, const platform::Shape& s) {
        const platform::Rgb want = p_.ink(s.ink, s.level);
        const auto cells = path(s);
        const bool straight = s.w == 0 || s.h == 0;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const auto [x, y] = cells[k];
            const bool end = k == 0 || k + 1 == cells.size();
            // Only a straight line's pixels between its ends are the same on every backend.
            if ((end || straight) && !paintedLater(i, x, y) && !inked(x, y, want))
                return fault(i, s,
                             std::string(end ? "end " : "") + pixelName(x, y) + " is " + seen(x, y) +
                                 ", not " + hex(want));
        }
        // One pixel past either end, where nothing else paints, the line has stopped.
        if (!straight || cells.size() < 2)
            return;
        const int dx = (s.w > 0) - (s.w < 0), dy = (s.h > 0) - (s.h < 0);
        for (const auto& [x, y] : {std::pair{cells.front().first - dx, cells.front().second - dy},
                                   std::pair{cells.back().first + dx, cells.back().second + dy}})
            if (inside(x, y) && !paintedByAnother(i, x, y) && inked(x, y, want))
                return fault(i, s, "goes on to " + pixelName(x, y) + " past its end");
    }

    // A dash, a gap and another dash along the part of the line left in sight; where that part is too short
    // to hold them (between two markers painted over its ends, say), a dash and a gap beside it.
    void dashed(std::size_t i, const platform::Shape& s) {
        const platform::Rgb want = p_.ink(s.ink, s.level);
        const int twoDashes = 12 * p_.scale.dpi / platform::standardDpi; // two periods of dash and gap
        bool dash = false, gapBeforeDash = false, gapAfterDash = false;
        int inSight = 0;
        for (const auto& [x, y] : path(s)) {
            if (paintedLater(i, x, y))
                continue;
            ++inSight;
            if (inked(x, y, want)) {
                if (gapAfterDash)
                    return; // a dash, a gap and another dash
                dash = true;
            } else {
                (dash ? gapAfterDash : gapBeforeDash) = true;
            }
        }
        if (inSight < twoDashes && dash && (gapBeforeDash || gapAfterDash))
            return;
        fault(i, s,
              dash ? "no gap between two dashes: drawn solid" : "no dash in " + hex(want) + " along it");
    }

    void area(std::size_t i, const platform::Shape& s) {
        const platform::Rgb want = p_.ink(s.ink, s.level);
        const Box b = boxes_[i];
        const bool hatch = s.kind == platform::Shape::Kind::Hatch;
        const int r = p_.scale.ratio;
        bool ink = false, gap = false;
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x) {
                if (paintedLater(i, x, y))
                    continue;
                const bool edge = x == b.left || x + 1 == b.right || y == b.top || y + 1 == b.bottom;
                if ((!hatch || edge) && !inked(x, y, want))
                    return fault(i, s,
                                 std::string(hatch ? "outline " : "") + pixelName(x, y) + " is " +
                                     seen(x, y) + ", not " + hex(want));
                if (hatch && !edge) // its hatching is a pattern of device pixels
                    for (int d = 0; d < r * r; ++d)
                        (same(p_.pixel(x * r + d % r, y * r + d / r), want) ? ink : gap) = true;
            }
        // A hatch big enough to show its lines shows both them and the ground between them.
        if (hatch && b.right - b.left >= 4 && b.bottom - b.top >= 4 && !(ink && gap))
            fault(i, s, ink ? "filled solid inside, not hatched" : "nothing hatched inside");
    }

    const Painted& p_;
    std::vector<Box> boxes_;
    std::vector<std::string> faults_;
};

} // namespace painted

// What the painted pixels break of the drawing's promises, one line each; empty when they keep them all.
inline std::vector<std::string> paintedFaults(const Painted& p) { return painted::Checker(p).run(); }

} // namespace checks
