// Loaded by Windows into the inspected program's UI thread through inspect.exe's WH_CALLWNDPROC hook: when a
// control receives measure::message, measures its text with its own font, laid out as the control shows it.

#define NOMINMAX

#include "measure.h"

#include <imm.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

struct Line {
    int begin, end; // [begin, end) of the text, white space at the end left out
};

bool isSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == 0x3000; }

// A label that wraps: the caption broken where the next character would pass the right edge (between any two
// characters, so Japanese text breaks anywhere), white space at the end of a line hanging past the edge. The
// height this needs is what the caption needs, however the program breaks its lines.
bool wraps(HWND h) {
    wchar_t cls[16] = {};
    GetClassNameW(h, cls, 16);
    LONG type = GetWindowLongW(h, GWL_STYLE) & SS_TYPEMASK;
    return lstrcmpiW(cls, L"Static") == 0 && (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
}

bool isListBox(HWND h) {
    wchar_t cls[16] = {};
    GetClassNameW(h, cls, 16);
    return lstrcmpiW(cls, L"ListBox") == 0;
}

// Buttons show "&" as the access-key mark; labels, text boxes and lists show it as it is.
UINT prefixFlag(HWND h) {
    wchar_t cls[16] = {};
    GetClassNameW(h, cls, 16);
    if (lstrcmpiW(cls, L"Edit") == 0 || lstrcmpiW(cls, L"ListBox") == 0)
        return DT_NOPREFIX;
    if (lstrcmpiW(cls, L"Static") == 0 && (GetWindowLongW(h, GWL_STYLE) & SS_NOPREFIX))
        return DT_NOPREFIX;
    return 0;
}

std::vector<Line> layout(HDC dc, const wchar_t* text, int length, bool wrap, LONG width) {
    if (!wrap)
        return {{0, length}};
    std::vector<Line> lines;
    int begin = 0;
    while (begin < length) {
        int fit = 0;
        SIZE size{};
        GetTextExtentExPointW(dc, text + begin, length - begin, width, &fit, nullptr, &size);
        int end = begin + std::max(fit, 1);
        while (end < length && isSpace(text[end]))
            ++end;
        int shown = end;
        while (shown > begin && isSpace(text[shown - 1]))
            --shown;
        lines.push_back({begin, shown});
        begin = end;
    }
    return lines;
}

// Where the lines paint, from the top-left of an unclipped box: the bounding box of the pixels set.
RECT inkOf(HDC like, HGDIOBJ font, const wchar_t* text, const std::vector<Line>& lines, UINT flags, LONG step,
           SIZE area) {
    RECT ink{0, 0, 0, 0};
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), area.cx, -area.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(like, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return ink;
    HDC dc = CreateCompatibleDC(like);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all{0, 0, area.cx, area.cy};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    LONG y = 0;
    for (const Line& line : lines) {
        RECT box{0, y, area.cx, area.cy};
        DrawTextW(dc, text + line.begin, line.end - line.begin, &box, flags | DT_SINGLELINE | DT_NOCLIP);
        y += step;
    }
    GdiFlush();
    const auto* pixel = static_cast<const DWORD*>(bits);
    bool any = false;
    for (LONG py = 0; py < area.cy; ++py)
        for (LONG px = 0; px < area.cx; ++px)
            if ((pixel[py * area.cx + px] & 0xFFFFFF) != 0xFFFFFF) {
                ink = any ? RECT{std::min(ink.left, px), std::min(ink.top, py), std::max(ink.right, px + 1),
                                 std::max(ink.bottom, py + 1)}
                          : RECT{px, py, px + 1, py + 1};
                any = true;
            }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return ink;
}

// A list box shows items, not its window text: the widest of them in the font selected into `dc`.
int widestItem(HWND list, HDC dc, wchar_t (&text)[1024]) {
    const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    LONG widest = -1;
    int length = 0;
    for (int k = 0; k < count; ++k) {
        wchar_t item[1024] = {};
        if (SendMessageW(list, LB_GETTEXTLEN, k, 0) >= 1024)
            continue;
        const int n = static_cast<int>(SendMessageW(list, LB_GETTEXT, k, reinterpret_cast<LPARAM>(item)));
        SIZE size{};
        GetTextExtentPoint32W(dc, item, n, &size);
        if (size.cx > widest) {
            widest = size.cx;
            lstrcpyW(text, item);
            length = n;
        }
    }
    return length;
}

void measureControl(HWND h, measure::Result& out) {
    wchar_t text[1024] = {};
    int length = GetWindowTextW(h, text, 1024);
    RECT client;
    GetClientRect(h, &client);
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0));
    HDC dc = GetDC(h);
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    if (isListBox(h))
        length = widestItem(h, dc, text);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    const UINT prefix = prefixFlag(h);
    out.line = {0, 0, 0, 0};
    DrawTextW(dc, text, length, &out.line, DT_CALCRECT | DT_SINGLELINE | prefix);
    const std::vector<Line> lines = layout(dc, text, length, wraps(h), client.right);
    out.wrapped = {0, 0, 0, static_cast<LONG>(lines.size()) * tm.tmHeight};
    for (const Line& line : lines) {
        RECT r{0, 0, 0, 0};
        DrawTextW(dc, text + line.begin, line.end - line.begin, &r, DT_CALCRECT | DT_SINGLELINE | prefix);
        out.wrapped.right = std::max(out.wrapped.right, r.right);
    }
    SIZE area{std::max({out.line.right, out.wrapped.right, client.right}) + 16,
              std::max({out.line.bottom, out.wrapped.bottom, client.bottom}) + 16};
    out.ink = inkOf(dc, GetCurrentObject(dc, OBJ_FONT), text, lines, prefix, tm.tmHeight, area);
    out.lineHeight = tm.tmHeight;
    GetTextFaceW(dc, 32, out.face);
    // The back colour the control paints with, asked of its parent as the control itself asks; a text box
    // that takes typing asks with WM_CTLCOLOREDIT, a list box with WM_CTLCOLORLISTBOX, anything else with
    // WM_CTLCOLORSTATIC.
    wchar_t cls[16] = {};
    GetClassNameW(h, cls, 16);
    const bool edit = lstrcmpiW(cls, L"Edit") == 0;
    const bool typing = edit && !(GetWindowLongW(h, GWL_STYLE) & ES_READONLY) && IsWindowEnabled(h);
    const UINT ask = typing ? WM_CTLCOLOREDIT : isListBox(h) ? WM_CTLCOLORLISTBOX : WM_CTLCOLORSTATIC;
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(h), ask, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(h)));
    LOGBRUSH lb{};
    out.back = brush && GetObjectW(brush, sizeof lb, &lb) ? lb.lbColor : CLR_INVALID;
    HIMC context = edit ? ImmGetContext(h) : nullptr;
    out.ime = context != nullptr;
    if (context)
        ImmReleaseContext(h, context);
    SelectObject(dc, old);
    ReleaseDC(h, dc);
}

// An open popup menu's items ("&" marks an access key; a separator is an empty line), as many as fit.
void readMenu(HWND popup, measure::Result& out) {
    HMENU menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
    const int count = menu ? GetMenuItemCount(menu) : 0;
    int used = 0;
    out.items[0] = 0;
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        const int length = GetMenuStringW(menu, i, text, 256, MF_BYPOSITION);
        if (used + length + 2 > static_cast<int>(std::size(out.items)))
            break;
        lstrcpyW(out.items + used, text);
        used += length;
        out.items[used++] = L'\n';
        out.items[used] = 0;
    }
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK measureHook(int code, WPARAM w, LPARAM l) {
    static const UINT asked = RegisterWindowMessageW(measure::message);
    auto* call = reinterpret_cast<const CWPSTRUCT*>(l);
    if (code == HC_ACTION && call->message == asked) {
        if (HANDLE map = OpenFileMappingW(FILE_MAP_WRITE, FALSE, measure::block)) {
            if (auto* out = static_cast<measure::Result*>(MapViewOfFile(map, FILE_MAP_WRITE, 0, 0, 0))) {
                wchar_t cls[16] = {};
                GetClassNameW(call->hwnd, cls, 16);
                if (lstrcmpW(cls, L"#32768") == 0)
                    readMenu(call->hwnd, *out);
                else
                    measureControl(call->hwnd, *out);
                out->done = 1;
                UnmapViewOfFile(out);
            }
            CloseHandle(map);
        }
    }
    return CallNextHookEx(nullptr, code, w, l);
}
