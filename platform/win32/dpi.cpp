#include "platform/win32/dpi.h"

#include "platform/win32/list.h"
#include "platform/win32/table.h"
#include "platform/win32/tabs.h"
#include "platform/win32/text.h"
#include "platform/win32/wrap.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <cmath>

namespace platform::win32 {

namespace {

template <typename F> F userFunction(const char* name) {
    return reinterpret_cast<F>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using SystemParametersInfoForDpiFn = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);

// Windows 10 1607 and later.
const auto getDpiForWindow = userFunction<GetDpiForWindowFn>("GetDpiForWindow");
const auto adjustWindowRectExForDpi = userFunction<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
const auto systemParametersInfoForDpi =
    userFunction<SystemParametersInfoForDpiFn>("SystemParametersInfoForDpi");

constexpr double layoutPoints = 9;
// Pixels at 96 DPI: a check box's box to tick and the gap after it; the padding a tab keeps at either side
// of its caption and above and below it, and what the selected tab's rise and the line under the tabs take.
constexpr int checkBoxRoom = 20, tabSidePadding = 6, tabPadding = 3, tabEdges = 4;

LONG pointsToHeight(double points, UINT dpi) {
    // Negative: the character height without internal leading, as a point size means.
    return -static_cast<LONG>(std::lround(points * dpi / 72.0));
}

bool drawsJapanese(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    WORD glyph = 0;
    const bool found =
        GetGlyphIndicesW(dc, L"数", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 && glyph != 0xFFFF;
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return found;
}

} // namespace

UINT systemDpi() {
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

UINT dpiOf(HWND hwnd) {
    if (getDpiForWindow && hwnd)
        if (const UINT dpi = getDpiForWindow(hwnd))
            return dpi;
    return systemDpi();
}

int scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

RECT frameAround(RECT client, DWORD style, DWORD exStyle, UINT dpi) {
    if (adjustWindowRectExForDpi)
        adjustWindowRectExForDpi(&client, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&client, style, FALSE, exStyle); // at the system DPI, which is the only one there
    return client;
}

int widthBesideScrollBar(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    const bool scrolls = GetWindowLongPtrW(control, GWL_STYLE) & WS_VSCROLL;
    return client.right - (scrolls ? 0 : GetSystemMetrics(SM_CXVSCROLL));
}

// Where the caption must fit: `width` x `height` pixels; a wrapping label breaks it in lines there, anything
// else shows one line, at the top or (a button) centred; `prefix`: "&" marks an access key and is not drawn.
struct Fonts::Room {
    int width, height;
    bool wraps, centred, prefix;
};

Fonts::Fonts(UINT dpi) : dpi_(dpi), dc_(CreateCompatibleDC(nullptr)) {
    NONCLIENTMETRICSW ncm{};
    ncm.cbSize = sizeof ncm;
    bool ok = false;
    if (systemParametersInfoForDpi)
        ok = systemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0, dpi);
    if (!ok && SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0)) {
        ok = true; // at the system DPI: scale it to this window's
        ncm.lfMessageFont.lfHeight =
            MulDiv(ncm.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(systemDpi()));
    }
    if (ok) {
        ui_ = ncm.lfMessageFont;
        uiJapanese_ = drawsJapanese(get(ui_));
    }
}

Fonts::~Fonts() {
    for (auto& [key, font] : fonts_)
        if (font)
            DeleteObject(font);
    DeleteDC(dc_);
}

HFONT Fonts::get(const LOGFONTW& lf) {
    const std::wstring key = std::wstring(lf.lfFaceName) + L'|' + std::to_wstring(lf.lfHeight) + L'|' +
                             std::to_wstring(lf.lfWeight) + L'|' + std::to_wstring(lf.lfCharSet);
    auto [it, added] = fonts_.try_emplace(key, nullptr);
    if (added)
        it->second = CreateFontIndirectW(&lf);
    // A font that cannot be made still leaves the text drawn, in the system's.
    return it->second ? it->second : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

// Whether the machine has the face, itself or through a substitute it names: asked for a face it does not
// have, the system hands over another, under that one's name.
bool Fonts::installed(const LOGFONTW& lf) {
    auto [it, added] = installed_.try_emplace(lf.lfFaceName, false);
    if (added) {
        HGDIOBJ old = SelectObject(dc_, get(lf));
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc_, LF_FACESIZE, face);
        SelectObject(dc_, old);
        it->second = lstrcmpiW(face, lf.lfFaceName) == 0;
    }
    return it->second;
}

namespace {

// The rows of pixels that `lines` of `text` paint in, each drawn `step` below the one before from the top
// of a box `width` wide: [top, bottom), or {0, 0} for none.
std::pair<int, int> inkRows(HDC like, HFONT font, std::wstring_view text, const std::vector<LineSpan>& lines,
                            int step, int width, UINT flags) {
    const int w = width + step, h = static_cast<int>(lines.size() + 1) * step;
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(like, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return {0, 0};
    HDC dc = CreateCompatibleDC(like);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all{0, 0, w, h};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    int y = 0;
    for (const LineSpan& line : lines) {
        RECT box{0, y, w, h};
        DrawTextW(dc, text.data() + line.begin, static_cast<int>(line.end - line.begin), &box,
                  flags | DT_SINGLELINE | DT_NOCLIP);
        y += step;
    }
    GdiFlush();
    const auto* pixel = static_cast<const DWORD*>(bits);
    int top = -1, bottom = 0;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            if ((pixel[py * w + px] & 0xFFFFFF) != 0xFFFFFF) {
                if (top < 0)
                    top = py;
                bottom = py + 1;
                break;
            }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return top < 0 ? std::pair{0, 0} : std::pair{top, bottom};
}

} // namespace

// With the font selected into dc_.
int Fonts::lineWidth(std::wstring_view text, UINT flags) {
    RECT r{0, 0, 0, 0};
    DrawTextW(dc_, text.data(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE | flags);
    return r.right;
}

// Texts shown on one line each, measured all in one go: the widest decides, and where a line's cell is no
// taller than the room that is all; otherwise (a large face's leading) nothing, and each is fitted on its
// own.
std::optional<bool> Fonts::linesFit(HFONT font, const std::vector<std::wstring>& texts, const Room& room) {
    HGDIOBJ old = SelectObject(dc_, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc_, &tm);
    int widest = 0;
    for (const std::wstring& text : texts)
        widest = std::max(widest, lineWidth(text, room.prefix ? 0 : DT_NOPREFIX));
    SelectObject(dc_, old);
    if (widest > room.width)
        return false;
    if (tm.tmHeight <= room.height)
        return true;
    return std::nullopt;
}

bool Fonts::fits(HFONT font, std::wstring_view text, const Room& room) {
    HGDIOBJ old = SelectObject(dc_, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc_, &tm);
    const UINT flags = room.prefix ? 0 : DT_NOPREFIX;
    std::vector<LineSpan> lines;
    int widest = 0;
    if (room.wraps) {
        lines = labelLines(dc_, text, room.width);
        for (const LineSpan& line : lines) {
            SIZE s{};
            GetTextExtentPoint32W(dc_, text.data() + line.begin, static_cast<int>(line.end - line.begin), &s);
            widest = std::max(widest, static_cast<int>(s.cx));
        }
    } else {
        lines = {{0, text.size()}};
        widest = lineWidth(text, flags);
    }
    SelectObject(dc_, old);
    if (widest > room.width)
        return false;
    // Lines whose cells lie within the room paint within it; only a line taller than the room (a large
    // face's leading) needs its ink looked at. Most captions stop here, the program's writes on each answer
    // among them.
    if (static_cast<int>(lines.size()) * tm.tmHeight <= room.height)
        return true;
    auto [top, bottom] = inkRows(dc_, font, text, lines, tm.tmHeight, widest, flags);
    if (room.centred) { // the line's cell in the middle
        const int shift = (room.height - static_cast<int>(tm.tmHeight)) / 2;
        top += shift;
        bottom += shift;
    }
    return top >= 0 && bottom <= room.height;
}

HFONT Fonts::fitting(HWND control, const Element& e) {
    const bool own = e.font.points > 0;
    LOGFONTW designed{};
    designed.lfHeight = pointsToHeight(own ? e.font.points : layoutPoints, dpi_);
    designed.lfWeight = FW_NORMAL;
    designed.lfCharSet = SHIFTJIS_CHARSET; // where the face is missing, the system puts a Japanese one
    designed.lfQuality = DEFAULT_QUALITY;
    // A size without a face of its own is the layout's face at that size (the 問題 of the lessons).
    const std::wstring face =
        widen(own && !e.font.family.empty() ? e.font.family : std::string_view("ＭＳ Ｐゴシック"));
    wcsncpy(designed.lfFaceName, face.c_str(), LF_FACESIZE - 1);

    std::vector<LOGFONTW> order;
    const bool have = installed(designed);
    if (have)
        order.push_back(designed);
    if (uiJapanese_) {
        LOGFONTW ui = ui_;
        if (own)
            ui.lfHeight = designed.lfHeight;
        order.push_back(ui);
    }
    if (!have)
        order.push_back(designed);

    std::vector<std::wstring> texts{windowText(control)}; // a strip's: one per tab
    RECT client{};
    GetClientRect(control, &client);
    Room room{client.right, client.bottom, false, false, false};
    switch (e.kind) {
    case Kind::Label:
        if (e.flags & AutoSize) // it fits its size to the caption
            return get(order.front());
        room.wraps = true;
        break;
    case Kind::Button: {
        const int edge = scaled(3, dpi_); // the frame and the space a button keeps inside it
        room = {client.right - 2 * edge, client.bottom - 2 * edge, false, true, true};
        break;
    }
    case Kind::CheckBox: // the box to tick, and a gap, before the caption; the caption centred beside them
        room = {client.right - scaled(checkBoxRoom, dpi_), client.bottom, false, true, true};
        break;
    case Kind::Tabs: {
        // Each tab an equal share of the strip, with its padding at either side; above and below the caption
        // the tab's padding, the selected tab's rise and the line under the tabs.
        texts = tabCaptions(control);
        const int count = std::max(1, static_cast<int>(texts.size()));
        room = {client.right / count - 2 * scaled(tabSidePadding, dpi_),
                client.bottom - scaled(2 * tabPadding + tabEdges, dpi_), false, true, false};
        break;
    }
    case Kind::Table: // every heading and cell on one line within its column
        texts = tableCells(control);
        room = {tableColumnRoom(control, dpi_), client.bottom, false, false, false};
        break;
    case Kind::List: // every item on one line within the list
        texts = listItems(control);
        room = {listItemRoom(control, dpi_), client.bottom, false, false, false};
        break;
    case Kind::TextBox:
        break;
    default:
        return get(order.front());
    }
    std::erase_if(texts, [](const std::wstring& t) { return t.empty(); });
    if (texts.empty())
        return get(order.front());
    const auto allFit = [&](HFONT font) {
        if (!room.wraps)
            if (const std::optional<bool> decided = linesFit(font, texts, room))
                return *decided;
        return std::all_of(texts.begin(), texts.end(),
                           [&](const std::wstring& text) { return fits(font, text, room); });
    };
    for (const LOGFONTW& lf : order)
        if (allFit(get(lf)))
            return get(lf);
    LOGFONTW smaller = order.front();
    const LONG start = std::abs(smaller.lfHeight), sign = smaller.lfHeight < 0 ? -1 : 1;
    const LONG least = std::max<LONG>(scaled(8, dpi_), start / 2);
    for (LONG h = start - 1; h > least; --h) {
        smaller.lfHeight = sign * h;
        if (allFit(get(smaller)))
            return get(smaller);
    }
    smaller.lfHeight = sign * least;
    return get(smaller);
}

} // namespace platform::win32
