#include "platform/win32/list.h"

#include "platform/win32/dpi.h"
#include "platform/win32/keyboard.h"
#include "platform/win32/text.h"
#include "platform/win32/window_impl.h"

#include <commctrl.h>

#include <algorithm>

namespace platform::win32 {

namespace {

// The room an item keeps at either side of its text, in pixels at 96 DPI.
constexpr int itemPadding = 2;

int itemCount(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)); }

std::wstring item(HWND list, int index) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

// The selected item chosen: its row's handler runs.
void choose(HWND list, WindowImpl& d) {
    if (!d.destroying && SendMessageW(list, LB_GETCURSEL, 0, 0) != LB_ERR)
        d.dispatch(d.rowOf(list));
}

LRESULT CALLBACK listProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
    auto& d = *reinterpret_cast<WindowImpl*>(ref);
    switch (msg) {
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, listProc, 0);
        break;
    case WM_GETDLGCODE: // asked by the dialog manager before it takes Enter for the default button
        if (const auto* m = reinterpret_cast<const MSG*>(lp);
            m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN)
            return DefSubclassProc(hwnd, msg, wp, lp) | DLGC_WANTALLKEYS;
        break;
    case WM_KEYDOWN: // a held Enter's repeats never get here (keyboard.h); Shift or Ctrl with it chooses
                     // nothing
        if (wp != VK_RETURN)
            break;
        if (!keyDown(VK_SHIFT) && !keyDown(VK_CONTROL))
            choose(hwnd, d);
        return 0;
    case WM_CHAR: // the Enter just handled, which the list box would look for as an item's first character
        if (wp == L'\r' || wp == L'\n')
            return 0;
        break;
    case WM_LBUTTONDBLCLK: { // on an item (the first click selected it), not on the space below the last
        const LRESULT result = DefSubclassProc(hwnd, msg, wp, lp);
        const LRESULT selected = SendMessageW(hwnd, LB_GETCURSEL, 0, 0);
        RECT r{};
        const POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        if (selected != LB_ERR &&
            SendMessageW(hwnd, LB_GETITEMRECT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&r)) !=
                LB_ERR &&
            PtInRect(&r, p))
            choose(hwnd, d);
        return result;
    }
    default:
        break;
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

} // namespace

void setListText(HWND list, std::string_view text) {
    std::vector<std::wstring> items = split(widen(text), L'\n');
    std::erase_if(items, [](const std::wstring& i) { return i.empty(); });
    const int count = static_cast<int>(items.size());
    const LRESULT selected = SendMessageW(list, LB_GETCURSEL, 0, 0);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    if (count == itemCount(list)) {
        // Each in place: a screen reader stays where it reads, the view where it was scrolled.
        const LRESULT top = SendMessageW(list, LB_GETTOPINDEX, 0, 0);
        for (int k = 0; k < count; ++k)
            if (item(list, k) != items[static_cast<std::size_t>(k)]) {
                SendMessageW(list, LB_DELETESTRING, static_cast<WPARAM>(k), 0);
                SendMessageW(list, LB_INSERTSTRING, static_cast<WPARAM>(k),
                             reinterpret_cast<LPARAM>(items[static_cast<std::size_t>(k)].c_str()));
            }
        SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
    } else {
        SendMessageW(list, LB_RESETCONTENT, 0, 0);
        for (const std::wstring& i : items)
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(i.c_str()));
    }
    if (selected >= 0 && selected < count && SendMessageW(list, LB_GETCURSEL, 0, 0) != selected)
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0); // the scroll bar follows the items only from here
    InvalidateRect(list, nullptr, TRUE);
}

std::wstring listText(HWND list) {
    std::wstring out;
    for (const std::wstring& i : listItems(list))
        out += (out.empty() ? L"" : L"\n") + i;
    return out;
}

std::vector<std::wstring> listItems(HWND list) {
    std::vector<std::wstring> out;
    const int count = itemCount(list);
    for (int k = 0; k < count; ++k)
        out.push_back(item(list, k));
    return out;
}

int listItemRoom(HWND list, unsigned dpi) {
    return widthBesideScrollBar(list) - 2 * scaled(itemPadding, dpi);
}

void chooseFromList(HWND list, WindowImpl& d) {
    SetWindowSubclass(list, listProc, 0, reinterpret_cast<DWORD_PTR>(&d));
}

} // namespace platform::win32
