#pragma once
// Text crosses the seam as UTF-8; Win32 takes UTF-16. These are the only conversions.

#include "platform/win32/win32.h"

#include <string>
#include <string_view>

namespace platform::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// A window's text (caption, label, text box contents) as UTF-16.
std::wstring windowText(HWND hwnd);

} // namespace platform::win32
