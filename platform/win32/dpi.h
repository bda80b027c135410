#pragma once
// Dots per inch and fonts. The executable declares per-monitor DPI awareness, so each window asks for its own
// DPI and lays itself out, fonts included, at that DPI; nothing is stretched by the system. Functions newer
// than Windows 7 are looked up at run time, so the same executable starts there.

#include "platform/element.h"
#include "platform/win32/win32.h"

namespace platform::win32 {

// The DPI of the monitor the window is on (GetDpiForWindow), else the screen's.
UINT dpiOf(HWND hwnd);
// The DPI windows are created at before they know their monitor.
UINT systemDpi();

// `pixels` at 96 DPI scaled to `dpi`.
int scaled(int pixels, UINT dpi);

// The outer frame around a client rectangle for a window style at a DPI.
RECT frameAround(RECT client, DWORD style, DWORD exStyle, UINT dpi);

// A font for an element that names one: its face in Shift-JIS at its point size.
HFONT createElementFont(const Font& font, UINT dpi);

// The font for every other element: the system's message font at `dpi`, or, where that face has no Japanese
// glyphs, "ＭＳ Ｐゴシック" at 9 points, the size the tables were laid out for.
HFONT createDefaultFont(UINT dpi);

} // namespace platform::win32
