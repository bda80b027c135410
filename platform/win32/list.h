#pragma once
// A list on Windows: a list box of one-line items, one selectable, with a vertical scroll bar when the items
// outgrow it, its height as the table gives it (not rounded to whole items). Its text is the items separated
// by line feeds, its value the selected item. Enter on the selected item (the main Enter or the keypad's) or
// a double-click on an item chooses it; Enter is then the list's own, so the dialog manager never hands it to
// the window's default button. A screen reader reads a list box's items and selection itself.

#include "platform/win32/win32.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct WindowImpl;
}

namespace platform::win32 {

constexpr DWORD listStyle = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL;

// The items from `text` (UTF-8, separated by '\n'; empty lines are no items). As many items as before are
// rewritten in place, the selection and the scrolled place kept; otherwise the selection stays where the item
// still exists.
void setListText(HWND list, std::string_view text);
std::wstring listText(HWND list);
std::vector<std::wstring> listItems(HWND list);
// What an item has for its text, in pixels at `dpi`.
int listItemRoom(HWND list, unsigned dpi);

// Enter and the double-click run the row's handler of `d`.
void chooseFromList(HWND list, WindowImpl& d);

} // namespace platform::win32
