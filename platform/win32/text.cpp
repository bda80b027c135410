/*
 * Converts between UTF-8 and UTF-16, reads a window's text and cuts text at a separator.
 */
#include "platform/win32/text.h"

#include "platform/utf.h"

#include <algorithm>

namespace platform::win32 {

std::wstring widen(std::string_view utf8) {
    if (utf8.empty())
        return {};
    // With an explicit length the count includes no terminating zero, so the string gets exactly n
    // units.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string narrow(std::wstring_view utf16) {
    // wchar_t is UTF-16 here; half a surrogate pair is kept, not replaced (platform/utf.h).
    return utf8FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(utf16.data()), utf16.size()));
}

std::wstring windowText(HWND hwnd) {
    // One more for the zero GetWindowTextW writes; the resize to its returned count drops it.
    std::wstring out(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    out.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, out.data(), static_cast<int>(out.size()))));
    return out;
}

std::vector<std::wstring> split(std::wstring_view text, wchar_t at) {
    std::vector<std::wstring> out;
    // The <= yields the empty piece after a last separator: "a,b," cut at commas gives "a", "b"
    // and "", and empty text gives one empty piece.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find(at, from), text.size());
        out.emplace_back(text.substr(from, end - from));
        from = end + 1;
    }
    return out;
}

} // namespace platform::win32
