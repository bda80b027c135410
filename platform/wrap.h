#pragma once
// Line breaking for labels that wrap within their width, for backends that draw the lines themselves (the
// system's own breaking of Japanese text differs between systems): breaks fall after white space and between
// Japanese characters, white space at the end of a line hangs past the edge, and a word longer than a line is
// cut between characters. The usual Japanese rules keep closing marks off the start of a line and opening
// marks off its end. Text is UTF-16, as the systems that need this draw it; a surrogate pair is never split.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace platform {

struct LineSpan {
    std::size_t begin, end; // [begin, end) of the text, trailing white space left out
};

// `advance(from, to)` is the width of text[from, to) on one line.
std::vector<LineSpan> wrapLines(std::u16string_view text, int width,
                                const std::function<int(std::size_t, std::size_t)>& advance);

} // namespace platform
