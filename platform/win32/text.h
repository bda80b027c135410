#pragma once
// Text crosses the seam as UTF-8; Win32 takes UTF-16. These are the only conversions.

#include "platform/win32/win32.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// The pieces of `text` between the `at`s (a tab strip's captions, a table's lines and cells); empty ones too.
std::vector<std::wstring> split(std::wstring_view text, wchar_t at);

// A window's text (caption, label, text box contents) as UTF-16.
std::wstring windowText(HWND hwnd);

} // namespace platform::win32
