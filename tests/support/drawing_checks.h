#pragma once
// Reading a chart's shapes back in tests: those of one kind and colour role, the texts, and the first shape
// that is not on whole pixels at the usual density (15 twips), where it would blur.

#include "platform/drawing.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace drawing {

inline std::vector<platform::Shape> shapes(const platform::Drawing& d, platform::Shape::Kind kind,
                                           platform::Ink ink) {
    std::vector<platform::Shape> out;
    std::copy_if(d.shapes.begin(), d.shapes.end(), std::back_inserter(out),
                 [&](const platform::Shape& s) { return s.kind == kind && s.ink == ink; });
    return out;
}

inline std::vector<std::string> texts(const platform::Drawing& d) {
    std::vector<std::string> out;
    for (const platform::Shape& s : d.shapes)
        if (s.kind == platform::Shape::Kind::Text)
            out.push_back(s.text);
    return out;
}

inline bool hasText(const platform::Drawing& d, const std::string& text) {
    const std::vector<std::string> t = texts(d);
    return std::find(t.begin(), t.end(), text) != t.end();
}

// "shape 4 "12/3" at 967,2415 0x0"; empty when every shape is on whole pixels.
inline std::string offPixels(const platform::Drawing& d) {
    for (const platform::Shape& s : d.shapes)
        if (s.x % 15 || s.y % 15 || s.w % 15 || s.h % 15)
            return "shape " + std::to_string(int(s.kind)) + " \"" + s.text + "\" at " + std::to_string(s.x) +
                   "," + std::to_string(s.y) + " " + std::to_string(s.w) + "x" + std::to_string(s.h);
    return {};
}

} // namespace drawing
