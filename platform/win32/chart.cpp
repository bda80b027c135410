#include "platform/win32/chart.h"

#include "platform/inks.h"
#include "platform/twips.h"
#include "platform/win32/dpi.h"
#include "platform/win32/look.h"
#include "platform/win32/text.h"
#include "platform/win32/window_impl.h"

#include <algorithm>
#include <cstdlib>

namespace platform::win32 {

namespace {

// A line as the whole pixels it passes, both ends included (LineTo would leave out the end); a dashed one in
// dashes of four pixels with gaps of two at 96 DPI, as many more as the DPI is higher. PS_DASH's dashes are
// longer than the legend's short line, which then showed solid.
void paintLine(HDC dc, COLORREF c, POINT from, POINT to, bool dashed, UINT dpi) {
    const int dx = to.x - from.x, dy = to.y - from.y, n = std::max(std::abs(dx), std::abs(dy));
    const bool straight = dx == 0 || dy == 0;
    const int dash = dashed ? scaled(4, dpi) : n + 1, step = dashed ? scaled(6, dpi) : n + 1;
    const auto at = [&](int t) {
        return n ? POINT{from.x + MulDiv(dx, t, n), from.y + MulDiv(dy, t, n)} : from;
    };
    HBRUSH brush = CreateSolidBrush(c);
    for (int t = 0; t <= n; t += straight ? step : 1) {
        if (!straight && t % step >= dash)
            continue;
        const POINT a = at(t), b = at(straight ? std::min(t + dash - 1, n) : t);
        const RECT pixels{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                          std::max(a.y, b.y) + 1};
        FillRect(dc, &pixels, brush);
    }
    DeleteObject(brush);
}

void paintShapes(HDC dc, const Drawing& drawing, const Inks& inks, UINT dpi) {
    const int d = static_cast<int>(dpi);
    const auto px = [d](int twips) { return toPixels(twips, d); };
    // Shapes lie on whole pixels at 96 DPI, 15 twips each. Each of those maps to the device pixel where it
    // begins, the end of a rectangle too, so that at 144 DPI, where one is one and a half, a one-pixel
    // outline still falls on the last pixel of the fill it surrounds instead of leaving a sliver outside it.
    constexpr int onePixel = twipsPerInch / standardDpi;
    const auto end = [&px](int from, int size) {
        return size > 0 ? px(from + size - onePixel) + 1 : px(from);
    };
    SetBkMode(dc, TRANSPARENT);
    for (const Shape& s : drawing.shapes) {
        const COLORREF c = toColorRef(inkOf(inks, s.ink, s.level));
        RECT r{px(s.x), px(s.y), end(s.x, s.w), end(s.y, s.h)};
        switch (s.kind) {
        case Shape::Kind::Fill: {
            HBRUSH b = CreateSolidBrush(c);
            FillRect(dc, &r, b);
            DeleteObject(b);
            break;
        }
        case Shape::Kind::Hatch: {
            SetBkColor(dc, toColorRef(inks.back));
            HBRUSH b = CreateHatchBrush(HS_BDIAGONAL, c);
            SetBkMode(dc, OPAQUE);
            FillRect(dc, &r, b);
            SetBkMode(dc, TRANSPARENT);
            DeleteObject(b);
            HBRUSH frame = CreateSolidBrush(c);
            FrameRect(dc, &r, frame);
            DeleteObject(frame);
            break;
        }
        case Shape::Kind::Line: // from one pixel to the other, both its own: its end is where a pixel begins
        case Shape::Kind::DashedLine:
            paintLine(dc, c, {r.left, r.top}, {px(s.x + s.w), px(s.y + s.h)},
                      s.kind == Shape::Kind::DashedLine, dpi);
            break;
        case Shape::Kind::Text: {
            SetTextColor(dc, c);
            const std::wstring text = widen(s.text);
            TEXTMETRICW tm{};
            GetTextMetricsW(dc, &tm);
            const int wide = 1000 * d / 96, y = px(s.y) - tm.tmHeight / 2;
            const int left = s.align == Shape::Align::Left     ? r.left
                             : s.align == Shape::Align::Centre ? r.left - wide / 2
                                                               : r.left - wide;
            const UINT align = s.align == Shape::Align::Left     ? DT_LEFT
                               : s.align == Shape::Align::Centre ? DT_CENTER
                                                                 : DT_RIGHT;
            RECT box{left, y, left + wide, y + tm.tmHeight};
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                      align | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
            break;
        }
        }
    }
}

void paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HGDIOBJ oldFont = SelectObject(memory, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    const Inks inks = chartInks(toRgb(GetSysColor(COLOR_WINDOW)), toRgb(GetSysColor(COLOR_WINDOWTEXT)),
                                toRgb(GetSysColor(COLOR_HIGHLIGHT)), toRgb(GetSysColor(COLOR_HOTLIGHT)));
    HBRUSH back = CreateSolidBrush(toColorRef(inks.back));
    FillRect(memory, &client, back);
    DeleteObject(back);
    HBRUSH frame = CreateSolidBrush(toColorRef(inks.faint));
    FrameRect(memory, &client, frame);
    DeleteObject(frame);
    HWND parent = GetParent(hwnd);
    if (const WindowImpl* d = implOf(parent)) {
        const std::size_t row = d->rowOf(hwnd);
        if (row < d->drawings.size())
            paintShapes(memory, d->drawings[row], inks, d->dpi);
    }
    if (GetFocus() == hwnd && !(SendMessageW(hwnd, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
        RECT focus = client;
        InflateRect(&focus, -2, -2);
        DrawFocusRect(memory, &focus);
    }
    BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(hwnd, &ps);
}

constexpr wchar_t fontProperty[] = L"MorvatoChartFont";

LRESULT CALLBACK chartProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT:
        paint(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return 1; // painted whole in WM_PAINT
    case WM_SETFONT:
        SetPropW(hwnd, fontProperty, reinterpret_cast<HANDLE>(wp));
        if (LOWORD(lp))
            InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(GetPropW(hwnd, fontProperty));
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        return 0;
    case WM_NCDESTROY:
        RemovePropW(hwnd, fontProperty);
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

ATOM registerChartClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = chartProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"MorvatoChart";
    return RegisterClassExW(&wc);
}

} // namespace

const wchar_t* chartClassName() {
    static const ATOM atom = registerChartClass();
    return MAKEINTATOM(atom);
}

} // namespace platform::win32
