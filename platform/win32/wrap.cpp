/*
 * Paints a wrapping label line by line within one BeginPaint/EndPaint pair. The background goes
 * down first, then the frame's lines where the label has no back colour of its own, then the text.
 * labelLines finds the breaks by measuring with the font in the DC, so the painter selects that
 * font before calling it.
 */
#include "platform/win32/wrap.h"

#include "platform/win32/text.h"
#include "platform/win32/window_impl.h"

#include <string>
#include <string_view>

namespace platform::win32 {

namespace {

// wchar_t is UTF-16 on Windows.
static_assert(sizeof(wchar_t) == sizeof(char16_t));
// Borrows the caller's characters without copying. Both types hold 16-bit units, so offsets that
// wrapLines returns index the wide text unchanged.
std::u16string_view utf16(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

} // namespace

std::vector<LineSpan> labelLines(HDC dc, std::wstring_view text, int width) {
    const auto advance = [&](std::size_t from, std::size_t to) {
        SIZE s{};
        GetTextExtentPoint32W(dc, text.data() + from, static_cast<int>(to - from), &s);
        return static_cast<int>(s.cx);
    };
    return wrapLines(utf16(text), width, advance);
}

void paintWrappedLabel(HWND label) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(label, &ps);
    RECT client;
    GetClientRect(label, &client);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)));
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    // A label without a back colour of its own shows the window's lines through it.
    HWND frame = GetParent(label);
    if (const WindowImpl* d = implOf(frame); d && d->rows[d->rowOf(label)].back == SysColor::Default) {
        POINT origin{0, 0};
        MapWindowPoints(label, frame, &origin, 1);
        // Puts frame coordinates onto the label's DC: for a label at (40, 10) in the frame, the
        // origin becomes (-40, -10), and the frame's point (40, 10) lands on the label's (0, 0).
        // It goes back to zero afterwards because the text is placed in label coordinates.
        SetViewportOrgEx(dc, -origin.x, -origin.y, nullptr);
        paintLines(dc, d->rows, d->lineVisible, d->dpi);
        SetViewportOrgEx(dc, 0, 0, nullptr);
    }
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    const std::wstring text = windowText(label);
    int y = 0;
    for (const LineSpan& line : labelLines(dc, text, client.right)) {
        if (y >= client.bottom)
            break; // cut at the label's height
        // With a label 30 pixels high and lines of 12, lines start at 0, 12 and 24; the third is
        // clipped to 6 pixels and a fourth, at 36, is not drawn.
        ExtTextOutW(dc, 0, y, ETO_CLIPPED, &client, text.data() + line.begin,
                    static_cast<UINT>(line.end - line.begin), nullptr);
        y += tm.tmHeight;
    }
    SelectObject(dc, oldFont);
    EndPaint(label, &ps);
}

} // namespace platform::win32
