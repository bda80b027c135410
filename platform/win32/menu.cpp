// The window's context menu (right-click, the Menu key, Shift+F10) and its items in the system menu. Over a
// text box the menu starts with the box's own editing commands, as the box's built-in menu would have them.

#include "platform/edit_menu.h"
#include "platform/win32/text.h"
#include "platform/win32/window_impl.h"

#include <iterator>

namespace platform {

namespace {

// System-menu commands of the window's items: below the system's own (0xF000 and up), low four bits clear.
constexpr UINT firstSystemItem = 0x1000;
// Context-menu commands: the editing commands by their place in editItems, from 1; the window's items after.
constexpr UINT firstItem = 16;

void addEditItems(HMENU m, HWND box) {
    DWORD from = 0, to = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const EditState state{(GetWindowLongPtrW(box, GWL_STYLE) & ES_READONLY) != 0,
                          SendMessageW(box, EM_GETPASSWORDCHAR, 0, 0) != 0,
                          to > from,
                          GetWindowTextLengthW(box) == 0,
                          SendMessageW(box, EM_CANUNDO, 0, 0) != 0,
                          IsClipboardFormatAvailable(CF_UNICODETEXT) != 0};
    for (std::size_t i = 0; i < editItems.size(); ++i) {
        const EditItem& item = editItems[i];
        if (item.separatorBefore)
            AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(m, MF_STRING | (editEnabled(item.command, state) ? MF_ENABLED : MF_GRAYED), i + 1,
                    win32::widen(item.caption).c_str());
    }
}

// The message each editing command sends the box, in the order of EditCommand.
struct EditMessage {
    UINT message;
    WPARAM wp;
    LPARAM lp;
};
constexpr EditMessage editMessages[] = {{WM_UNDO, 0, 0},  {WM_CUT, 0, 0},   {WM_COPY, 0, 0},
                                        {WM_PASTE, 0, 0}, {WM_CLEAR, 0, 0}, {EM_SETSEL, 0, -1}};
static_assert(std::size(editMessages) == editItems.size());

void runEditItem(HWND box, UINT id) {
    if (id == 0 || id > editItems.size())
        return;
    const EditMessage& m = editMessages[static_cast<std::size_t>(editItems[id - 1].command)];
    SendMessageW(box, m.message, m.wp, m.lp);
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
    d_->keys[static_cast<std::size_t>(key)] = std::move(handler);
}

} // namespace platform
