#pragma once
// A tab strip on Windows: the common controls' tab control, used as a row of page tabs only (the pages are
// the window's own elements, which the program shows and hides). Its captions are its items, not its window
// text, so a screen reader reads them as the tabs they are. Only the tabs and the line under them are the
// control's to paint: the rest of its rectangle shows the window through, as the strip stands over no page.

#include "platform/win32/win32.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::win32 {

// The captions of the strip's tabs, in order.
std::vector<std::wstring> tabCaptions(HWND strip);
// One tab per caption of `captions` (UTF-8, separated by '\t'), the selection kept where it still exists.
void setTabCaptions(HWND strip, std::string_view captions);

// The strip's paint limited to its tabs and the line under them; again after its font changes.
void clipToTabs(HWND strip);

} // namespace platform::win32
