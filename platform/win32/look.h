#pragma once
// Colours and drawn lines. System colours come from GetSysColor; where a table's back colour would leave its
// text unreadable, or black text would not read on the window's background, the neutral rules in
// platform/contrast.h choose instead, as in every backend.

#include "platform/element.h"
#include "platform/win32/win32.h"

#include <map>
#include <span>
#include <vector>

namespace platform::win32 {

inline Rgb toRgb(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c), true}; }
inline COLORREF toColorRef(Rgb c) { return RGB(c.r, c.g, c.b); }

struct Colours {
    COLORREF text, back;
};

// What a label, picture, text box or list is drawn in.
Colours coloursOf(const Element& e);

// Solid brushes by colour, kept for a window's life.
class Brushes {
public:
    Brushes() = default;
    Brushes(const Brushes&) = delete;
    Brushes& operator=(const Brushes&) = delete;
    ~Brushes();
    HBRUSH get(COLORREF c);

private:
    std::map<COLORREF, HBRUSH> brushes_;
};

// Paints the visible lines of a table, in table order (a later line over an earlier one).
void paintLines(HDC dc, std::span<const Element> rows, const std::vector<bool>& visible, UINT dpi);

} // namespace platform::win32
