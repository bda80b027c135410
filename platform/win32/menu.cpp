// The window's context menu (right-click, the Menu key, Shift+F10) and its items in the system menu. Over a
// text box the menu starts with the box's own editing commands, as the box's built-in menu would have them.

#include "platform/win32/text.h"
#include "platform/win32/window_impl.h"

namespace platform {

namespace {

// System-menu commands of the window's items: below the system's own (0xF000 and up), low four bits clear.
constexpr UINT firstSystemItem = 0x1000;
// Context-menu commands: editing first, the window's items after.
enum : UINT { undo = 1, cut, copy, paste, clear, selectAll, firstItem = 16 };

void addEditItems(HMENU m, HWND box) {
    const auto style = GetWindowLongPtrW(box, GWL_STYLE);
    const bool readOnly = style & ES_READONLY;
    const bool masked = SendMessageW(box, EM_GETPASSWORDCHAR, 0, 0) != 0;
    DWORD from = 0, to = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const bool selected = to > from;
    const auto item = [m](UINT id, const wchar_t* caption, bool enabled) {
        AppendMenuW(m, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, caption);
    };
    item(undo, L"元に戻す(&U)", !readOnly && SendMessageW(box, EM_CANUNDO, 0, 0));
    AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    item(cut, L"切り取り(&T)", !readOnly && !masked && selected);
    item(copy, L"コピー(&C)", !masked && selected);
    item(paste, L"貼り付け(&P)", !readOnly && IsClipboardFormatAvailable(CF_UNICODETEXT));
    item(clear, L"削除(&D)", !readOnly && selected);
    AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    item(selectAll, L"すべて選択(&A)", GetWindowTextLengthW(box) > 0);
}

void runEditItem(HWND box, UINT id) {
    switch (id) {
    case undo:
        SendMessageW(box, WM_UNDO, 0, 0);
        break;
    case cut:
        SendMessageW(box, WM_CUT, 0, 0);
        break;
    case copy:
        SendMessageW(box, WM_COPY, 0, 0);
        break;
    case paste:
        SendMessageW(box, WM_PASTE, 0, 0);
        break;
    case clear:
        SendMessageW(box, WM_CLEAR, 0, 0);
        break;
    case selectAll:
        SendMessageW(box, EM_SETSEL, 0, -1);
        break;
    default:
        break;
    }
}

} // namespace

void WindowImpl::showMenu(HWND over, LPARAM where) {
    const std::size_t row = rowOf(over);
    const bool box = row < rows.size() && rows[row].kind == Kind::TextBox;
    if (menu.empty() && !box)
        return;
    POINT at{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
    if (where == -1) { // from the keyboard: under the control that has the focus
        RECT r;
        GetWindowRect(over ? over : hwnd, &r);
        at = {r.left + 4, r.bottom};
    }
    HMENU m = CreatePopupMenu();
    if (box)
        addEditItems(m, over);
    if (box && !menu.empty())
        AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    for (std::size_t i = 0; i < menu.size(); ++i)
        AppendMenuW(m, MF_STRING, firstItem + i, menu[i].caption.c_str());
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(m, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, hwnd, nullptr));
    DestroyMenu(m);
    if (chosen >= firstItem && chosen - firstItem < menu.size()) {
        const std::function<void()> handler = menu[chosen - firstItem].handler;
        handler();
    } else if (box && chosen) {
        runEditItem(over, chosen);
    }
}

bool WindowImpl::systemCommand(WPARAM command) {
    const UINT id = static_cast<UINT>(command & 0xFFF0);
    if (id < firstSystemItem || (id - firstSystemItem) / 16 >= menu.size())
        return false;
    const std::function<void()> handler = menu[(id - firstSystemItem) / 16].handler;
    handler();
    return true;
}

void Window::addMenuItem(std::string_view caption, std::function<void()> handler) {
    WindowImpl& d = *d_;
    d.menu.push_back({win32::widen(caption), std::move(handler)});
    if (HMENU system = d.hwnd ? GetSystemMenu(d.hwnd, FALSE) : nullptr) {
        if (d.menu.size() == 1)
            AppendMenuW(system, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(system, MF_STRING, firstSystemItem + 16 * (d.menu.size() - 1),
                    d.menu.back().caption.c_str());
    }
}

void Window::onKey(Key key, std::function<void()> handler) {
    if (key == Key::F2)
        d_->onF2 = std::move(handler);
}

} // namespace platform
