#pragma once
// Line breaking for labels that wrap within their width. Drawn by the backend rather than by DrawText, whose
// breaking of Japanese text differs between systems (Wine keeps a run of ideographic spaces with the word
// before it and loses the rest of the caption): breaks fall after white space and between Japanese
// characters, white space at the end of a line hangs past the edge, and a word longer than a line is cut
// between characters. The usual Japanese rules keep closing marks off the start of a line and opening marks
// off its end.

#include "platform/win32/win32.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace platform::win32 {

struct LineSpan {
    std::size_t begin, end; // [begin, end) of the text, trailing white space left out
};

// `advance(from, to)` is the width of text[from, to) on one line.
std::vector<LineSpan> wrapLines(std::wstring_view text, int width,
                                const std::function<int(std::size_t, std::size_t)>& advance);

// Paints a wrapping label in its colours (from WM_CTLCOLORSTATIC, as the control itself asks) and font.
void paintWrappedLabel(HWND label);

} // namespace platform::win32
