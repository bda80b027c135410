/*
 * Reads and replaces a tab control's captions, limits what it paints, and moves its selection by a
 * step. The control itself holds the captions and the selected index, so nothing is cached here.
 * switchPage works on the first visible strip among the window's rows, then hands that row to
 * dispatch.
 */
#include "platform/win32/tabs.h"

#include "platform/win32/text.h"
#include "platform/win32/window_impl.h"

#include <commctrl.h>

namespace platform::win32 {

std::vector<std::wstring> tabCaptions(HWND strip) {
    std::vector<std::wstring> out;
    const int count = static_cast<int>(SendMessageW(strip, TCM_GETITEMCOUNT, 0, 0));
    for (int k = 0; k < count; ++k) {
        wchar_t caption[256] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        item.cchTextMax = 256;
        SendMessageW(strip, TCM_GETITEMW, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(&item));
        // Read through the item, as the control may point pszText at its own text instead of
        // filling the buffer.
        out.emplace_back(item.pszText);
    }
    return out;
}

void setTabCaptions(HWND strip, std::string_view captions) {
    // Read before the deletion loses it. The index is kept, not the caption: index 2 falls back to
    // 0 when only two captions come.
    const LRESULT selected = SendMessageW(strip, TCM_GETCURSEL, 0, 0);
    SendMessageW(strip, TCM_DELETEALLITEMS, 0, 0);
    int count = 0;
    for (std::wstring& caption : split(widen(captions), L'\t')) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption.data();
        SendMessageW(strip, TCM_INSERTITEMW, static_cast<WPARAM>(count++), reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(strip, TCM_SETCURSEL, static_cast<WPARAM>(selected >= 0 && selected < count ? selected : 0),
                 0);
}

void clipToTabs(HWND strip) {
    RECT display{};
    GetClientRect(strip, &display);
    const int width = display.right;
    SendMessageW(strip, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display)); // the page area inside
    SetWindowRgn(strip, CreateRectRgn(0, 0, width, display.top), TRUE);             // the system owns it
}

} // namespace platform::win32

namespace platform {

bool WindowImpl::switchPage(int step) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        HWND strip = controlOf(row);
        if (rows[row].kind != Kind::Tabs || !strip || !(GetWindowLongPtrW(strip, GWL_STYLE) & WS_VISIBLE))
            continue;
        const int count = static_cast<int>(SendMessageW(strip, TCM_GETITEMCOUNT, 0, 0));
        if (count <= 0)
            return false;
        const int now = static_cast<int>(SendMessageW(strip, TCM_GETCURSEL, 0, 0));
        // Adding count wraps a step back: from tab 0 of 3 by -1, (-1 + 3) % 3 is 2. TCM_SETCURSEL
        // sends no change notification, hence the dispatch after it.
        SendMessageW(strip, TCM_SETCURSEL, static_cast<WPARAM>(((now + step) % count + count) % count), 0);
        dispatch(row);
        return true;
    }
    return false;
}

} // namespace platform
