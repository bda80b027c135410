#include "platform/win32/dpi.h"

#include "platform/win32/text.h"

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

HFONT createElementFont(const Font& font, UINT dpi) {
    LOGFONTW lf{};
    lf.lfHeight = pointsToHeight(font.points, dpi);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET; // where the face is missing, Windows substitutes a Japanese one
    lf.lfQuality = DEFAULT_QUALITY;
    const std::wstring face = widen(font.family);
    wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirectW(&lf);
}

HFONT createDefaultFont(UINT dpi) {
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
        HFONT message = CreateFontIndirectW(&ncm.lfMessageFont);
        if (message && drawsJapanese(message))
            return message;
        if (message)
            DeleteObject(message);
    }
    return createElementFont({"ＭＳ Ｐゴシック", layoutPoints}, dpi);
}

} // namespace platform::win32
