#pragma once
// What inspect.exe writes its JSON with: UTF-8 strings quoted, rectangles as [left, top, width, height], window
// handles as numbers, colours as "#rrggbb".

#include <windows.h>

#include <cstdio>
#include <string>

namespace inspect {

inline std::string utf8(const std::wstring& w) {
    if (w.empty())
        return {};
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), int(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

inline std::string quoted(const std::wstring& w) {
    std::string out = "\"";
    for (unsigned char c : utf8(w)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

inline std::string rect(const RECT& r) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "[%ld,%ld,%ld,%ld]", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return buf;
}

inline std::string handle(HWND h) { return h ? std::to_string(reinterpret_cast<UINT_PTR>(h)) : "null"; }

inline std::string flag(bool b) { return b ? "true" : "false"; }

// "#rrggbb", or null for none.
inline std::string colour(COLORREF c) {
    if (c == CLR_INVALID)
        return "null";
    char buf[16];
    std::snprintf(buf, sizeof buf, "\"#%02x%02x%02x\"", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

} // namespace inspect
