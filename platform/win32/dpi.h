#pragma once
// Dots per inch and fonts. The executable declares per-monitor DPI awareness, so each window asks for its own
// DPI and lays itself out, fonts included, at that DPI; nothing is stretched by the system. Functions newer
// than Windows 7 are looked up at run time, so the same executable starts there.

#include "platform/element.h"
#include "platform/win32/win32.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::win32 {

// The DPI of the monitor the window is on (GetDpiForWindow), else the screen's.
UINT dpiOf(HWND hwnd);
// The DPI windows are created at before they know their monitor.
UINT systemDpi();

// `pixels` at 96 DPI scaled to `dpi`.
int scaled(int pixels, UINT dpi);

// The outer frame around a client rectangle for a window style at a DPI.
RECT frameAround(RECT client, DWORD style, DWORD exStyle, UINT dpi);

// A control's client width as if its vertical scroll bar (the system's) were shown: a text that fits now
// still fits once more rows or items bring the bar.
int widthBesideScrollBar(HWND control);

// A window's fonts at one DPI, made as elements ask for them and kept until the window goes or its DPI
// changes. An element gets the first font in this order in which its caption fits, measured with that font:
//   1. the face and size the tables were laid out with (the element's own, else ＭＳ Ｐゴシック at 9 points;
//      an element that names only a size has ＭＳ Ｐゴシック at that size), where the machine has that face;
//   2. the system's UI (message) font, where it draws Japanese: at its own size, or at the element's own size
//      for an element that names a font;
//   3. the face the system puts in place of the missing one of 1 (a Japanese face, for the Japanese charset),
//      at that size;
//   4. the first of those, one pixel smaller at a time down to half its size (never under 8 pixels at
//      96 DPI); where even that is too big, the smallest.
// Fitting is what the user sees: a wrapping label's lines (broken as it draws them) and their ink within its
// height, a button's caption on one line inside its edges, a check box's beside its box, each tab's caption
// inside its tab, a text box's line inside its client area, each of a table's headings and cells and each of
// a list's items on one line within its column or the list.
class Fonts {
public:
    explicit Fonts(UINT dpi);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font for `control`, the element `e`, showing the caption it holds now.
    HFONT fitting(HWND control, const Element& e);

private:
    struct Room;
    HFONT get(const LOGFONTW& lf);
    bool installed(const LOGFONTW& lf);
    bool fits(HFONT font, std::wstring_view text, const Room& room);
    int lineWidth(std::wstring_view text, UINT flags);
    std::optional<bool> linesFit(HFONT font, const std::vector<std::wstring>& texts, const Room& room);

    UINT dpi_;
    HDC dc_;
    LOGFONTW ui_{};           // the UI font at this DPI
    bool uiJapanese_ = false; // whether it draws Japanese
    std::map<std::wstring, HFONT> fonts_;
    std::map<std::wstring, bool> installed_;
};

} // namespace platform::win32
