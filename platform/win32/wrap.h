#pragma once
// Wrapping labels are drawn by the backend rather than by DrawText, whose breaking of Japanese text differs
// between systems (Wine keeps a run of ideographic spaces with the word before it and loses the rest of the
// caption). Where the lines break is platform::wrapLines (platform/wrap.h).

#include "platform/win32/win32.h"
#include "platform/wrap.h"

#include <string_view>
#include <vector>

namespace platform::win32 {

// Where a caption breaks in lines of `width` pixels in the font selected into `dc`.
std::vector<LineSpan> labelLines(HDC dc, std::wstring_view text, int width);

// Paints a wrapping label in its colours (from WM_CTLCOLORSTATIC, as the control itself asks) and font.
void paintWrappedLabel(HWND label);

} // namespace platform::win32
