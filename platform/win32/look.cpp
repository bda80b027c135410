/*
 * Picks the text and back colours an element is drawn in, caches the solid brushes for such
 * colours, and draws a table's line elements onto a device context. System colours are read afresh
 * at each call, while brushes are kept by colour value until their Brushes object goes. Line
 * drawing uses neither: it makes and deletes a pen for each line.
 */
#include "platform/win32/look.h"

#include "platform/contrast.h"
#include "platform/twips.h"
#include "platform/win32/dpi.h"

#include <algorithm>

namespace platform::win32 {

namespace {

int sysColorIndex(SysColor c) {
    switch (c) {
    case SysColor::InactiveCaptionText:
        return COLOR_INACTIVECAPTIONTEXT; // 19
    case SysColor::ActiveBorder:
        return COLOR_ACTIVEBORDER; // 10
    case SysColor::Default:
        break;
    }
    return COLOR_BTNFACE;
}

} // namespace

Colours coloursOf(const Element& e) {
    const COLORREF windowText = GetSysColor(COLOR_WINDOWTEXT);
    // Labels and pictures lie on the window's face; text boxes, read-only ones too, and lists on the window
    // colour.
    const bool window = e.kind == Kind::TextBox || e.kind == Kind::List;
    COLORREF back = GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE);
    COLORREF text = windowText;
    if (e.flags & Black)
        text = toColorRef(readableText({0, 0, 0, true}, toRgb(windowText), toRgb(back)));
    // Must follow the choice of text, which it is judged against; the Black test above saw the
    // default back, not this one.
    if (e.back != SysColor::Default)
        back = toColorRef(readableBack(toRgb(GetSysColor(sysColorIndex(e.back))), toRgb(text)));
    return {text, back};
}

Brushes::~Brushes() {
    for (auto& [colour, brush] : brushes_)
        DeleteObject(brush);
}

HBRUSH Brushes::get(COLORREF c) {
    // A colour asked for again finds its entry and gets the same handle, which stays owned here:
    // callers must not delete it.
    auto [it, added] = brushes_.try_emplace(c, nullptr);
    if (added)
        it->second = CreateSolidBrush(c);
    return it->second;
}

void paintLines(HDC dc, std::span<const Element> rows, const std::vector<bool>& visible, UINT dpi) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Element& e = rows[i];
        if (e.kind != Kind::Line || !visible[i])
            continue;
        const int d = static_cast<int>(dpi);
        const POINT a{toPixels(e.left, d), toPixels(e.top, d)};
        // A line's width and height hold its far end's coordinates, not an extent.
        POINT b{toPixels(e.width, d), toPixels(e.height, d)};
        const int width = std::max(1, scaled(e.lineWidth, dpi));
        LOGBRUSH lb{BS_SOLID,
                    e.color.set ? RGB(e.color.r, e.color.g, e.color.b) : GetSysColor(COLOR_WINDOWTEXT), 0};
        HPEN pen = width == 1 ? CreatePen(PS_SOLID, 1, lb.lbColor)
                              : ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT,
                                             static_cast<DWORD>(width), &lb, 0, nullptr);
        if (width == 1) { // LineTo leaves out the end point; the table's line includes it
            // From x 10 to 50 the end becomes 51, from 50 to 10 it becomes 9; an equal coordinate
            // stays.
            b.x += (b.x > a.x) - (b.x < a.x);
            b.y += (b.y > a.y) - (b.y < a.y);
        }
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, a.x, a.y, nullptr);
        LineTo(dc, b.x, b.y);
        // A pen still selected into a device context can't be deleted, so the old one goes back
        // first.
        SelectObject(dc, old);
        DeleteObject(pen);
    }
}

} // namespace platform::win32
