// The chart as the Win32 backend paints it, in pixels, at the screen's DPI: a window built from a table
// through platform::Window holds the record's drawing of some answers; the shown control's pixels are copied
// off the screen and held to what the drawing's shapes promise (tests/support/painted_checks.h). Prints the
// DPI, then one line per chart ("ok" or its faults); exits with 1 on any fault. Run under Wine by
// test_painted_chart.py.

#include "platform/inks.h"
#include "platform/win32/look.h"
#include "platform/win32/services.h"
#include "platform/win32/text.h"
#include "platform/win32/window_impl.h"
#include "platform/window.h"
#include "record/speed/chart.h"
#include "support/lone_chart.h"
#include "support/painted_checks.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Lets the window's messages run for a while, as the program's own loop would.
void pump(DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    MSG msg;
    while (GetTickCount64() < end) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    }
}

// The control's client area as it shows on screen, one 0x00RRGGBB value per pixel, rows from the top.
std::vector<DWORD> capture(HWND control, int width, int height) {
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC screen = GetDC(control);
    HBITMAP bitmap = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const DWORD*>(bits);
    std::vector<DWORD> out(p, p + static_cast<std::size_t>(width) * height);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(control, screen);
    return out;
}

} // namespace

int wmain() {
    platform::win32::Win32Timers timers;
    platform::Window window(lone_chart::frame, lone_chart::elements, timers);
    const platform::WindowImpl& d = window.impl();
    int faults = 0;
    bool shown = false;
    for (const lone_chart::Case& c : lone_chart::cases()) {
        const platform::Drawing& drawing = c.drawing;
        window.setDrawing(c.element, drawing);
        if (!shown) {
            window.show(platform::Focus::Keep);
            shown = true;
            std::printf("dpi %u\n", d.dpi);
        }
        HWND chart = d.controlOf(c.element);
        RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        pump(300);
        RECT client;
        GetClientRect(chart, &client);
        const std::vector<DWORD> pixels = capture(chart, client.right, client.bottom);

        using platform::win32::toRgb;
        const platform::Inks inks =
            platform::chartInks(toRgb(GetSysColor(COLOR_WINDOW)), toRgb(GetSysColor(COLOR_WINDOWTEXT)),
                                toRgb(GetSysColor(COLOR_HIGHLIGHT)), toRgb(GetSysColor(COLOR_HOTLIGHT)));
        HDC dc = GetDC(chart);
        HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(chart, WM_GETFONT, 0, 0)));
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        const checks::Painted painted{
            drawing,
            {static_cast<int>(d.dpi), 1},
            client.right,
            client.bottom,
            [&](int x, int y) {
                const DWORD v = pixels[static_cast<std::size_t>(y) * client.right + x];
                return platform::Rgb{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                                     static_cast<std::uint8_t>(v), true};
            },
            [&](platform::Ink ink, int level) { return platform::inkOf(inks, ink, level); },
            [&](const std::string& text) {
                const std::wstring w = platform::win32::widen(text);
                SIZE size{};
                GetTextExtentPoint32W(dc, w.c_str(), static_cast<int>(w.size()), &size);
                return static_cast<int>(size.cx);
            },
            static_cast<int>(tm.tmHeight)};
        const std::vector<std::string> found = checks::paintedFaults(painted);
        SelectObject(dc, oldFont);
        ReleaseDC(chart, dc);

        std::printf("%s: %s\n", c.name.c_str(), found.empty() ? "ok" : "");
        for (const std::string& f : found)
            std::printf("  %s\n", f.c_str());
        faults += static_cast<int>(found.size());
    }
    std::fflush(stdout);
    return faults ? 1 : 0;
}
