#include "platform/win32/wrap.h"

#include "platform/win32/text.h"
#include "platform/win32/window_impl.h"

#include <algorithm>

namespace platform::win32 {

namespace {

bool isSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\x3000'; }

// Characters between which Japanese text may break: kana, kanji, full-width forms and punctuation.
bool isWide(wchar_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Never at the start of a line: closing brackets, stops and commas, small kana, the prolonged sound mark.
bool noLineStart(wchar_t c) {
    return std::wstring_view(
               L"、。，．・：；？！）〕］｝〉》」』】ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
               L"ｧｨｩｪｫｯｬｭｮｰﾞﾟ｡､｣),.:;?!]}")
               .find(c) != std::wstring_view::npos;
}
// Never at the end of a line: opening brackets.
bool noLineEnd(wchar_t c) {
    return std::wstring_view(L"（〔［｛〈《「『【｢([{").find(c) != std::wstring_view::npos;
}

bool canBreakBefore(std::wstring_view t, std::size_t i) {
    const wchar_t a = t[i - 1], b = t[i];
    if (isSpace(b))
        return false; // white space stays with what it follows
    if (isSpace(a))
        return true;
    return (isWide(a) || isWide(b)) && !noLineStart(b) && !noLineEnd(a);
}

std::size_t trimEnd(std::wstring_view t, std::size_t begin, std::size_t end) {
    while (end > begin && isSpace(t[end - 1]))
        --end;
    return end;
}

} // namespace

std::vector<LineSpan> wrapLines(std::wstring_view text, int width,
                                const std::function<int(std::size_t, std::size_t)>& advance) {
    std::vector<LineSpan> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = SIZE_MAX; // the furthest break whose line fits
        for (std::size_t i = start + 1; i <= text.size(); ++i) {
            if (i < text.size() && !canBreakBefore(text, i))
                continue;
            if (advance(start, trimEnd(text, start, i)) > width)
                break;
            end = i;
        }
        if (end == SIZE_MAX) { // a word longer than the line: cut it between characters, at least one
            end = start + 1;
            while (end < text.size() && advance(start, end + 1) <= width)
                ++end;
        }
        lines.push_back({start, trimEnd(text, start, end)});
        start = end;
    }
    return lines;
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
        SetViewportOrgEx(dc, -origin.x, -origin.y, nullptr);
        paintLines(dc, d->rows, d->lineVisible, d->dpi);
        SetViewportOrgEx(dc, 0, 0, nullptr);
    }
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    const std::wstring text = windowText(label);
    const auto advance = [&](std::size_t from, std::size_t to) {
        SIZE s{};
        GetTextExtentPoint32W(dc, text.data() + from, static_cast<int>(to - from), &s);
        return static_cast<int>(s.cx);
    };
    int y = 0;
    for (const LineSpan& line : wrapLines(text, client.right, advance)) {
        if (y >= client.bottom)
            break; // cut at the label's height
        ExtTextOutW(dc, 0, y, ETO_CLIPPED, &client, text.data() + line.begin,
                    static_cast<UINT>(line.end - line.begin), nullptr);
        y += tm.tmHeight;
    }
    SelectObject(dc, oldFont);
    EndPaint(label, &ps);
}

} // namespace platform::win32
