// Settings and the wall clock on Windows: each setting a string value under
// HKEY_CURRENT_USER\Software\Morvato, the program's key made with the first and removed with the last; the
// local time with the offset from UTC in force at that moment.

#include "platform/win32/storage.h"

#include "platform/win32/text.h"
#include "platform/win32/win32.h"

#include <cmath>
#include <cwchar>

namespace platform::win32 {

namespace {

constexpr std::wstring_view programRegistryKey = L"Software\\Morvato";

// "a/b": the key Software\Morvato\a and the value b.
struct Place {
    std::wstring key, value;
};

Place placeOf(std::string_view setting) {
    const std::size_t slash = setting.rfind('/');
    Place p{std::wstring(programRegistryKey), widen(setting.substr(slash == std::string_view::npos ? 0 : slash + 1))};
    if (slash != std::string_view::npos) {
        std::wstring sub = widen(setting.substr(0, slash));
        for (wchar_t& c : sub)
            if (c == L'/')
                c = L'\\';
        p.key += L"\\" + sub;
    }
    return p;
}

// Closes the key as the scope ends.
struct Key {
    HKEY h = nullptr;
    ~Key() {
        if (h)
            RegCloseKey(h);
    }
};

bool empty(const std::wstring& key) {
    Key k;
    DWORD subkeys = 0, values = 0;
    return RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_QUERY_VALUE, &k.h) == ERROR_SUCCESS &&
           RegQueryInfoKeyW(k.h, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr,
                            nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
           subkeys == 0 && values == 0;
}

std::int64_t ticks(const SYSTEMTIME& t) {
    FILETIME f{};
    SystemTimeToFileTime(&t, &f);
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime);
}

} // namespace

std::optional<std::string> Win32Settings::value(std::string_view setting) {
    const Place p = placeOf(setting);
    Key k; // opened, never made: looking a setting up writes nothing
    if (RegOpenKeyExW(HKEY_CURRENT_USER, p.key.c_str(), 0, KEY_QUERY_VALUE, &k.h) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0, bytes = 0;
    if (RegQueryValueExW(k.h, p.value.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
        type != REG_SZ)
        return std::nullopt;
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegQueryValueExW(k.h, p.value.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                         &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    text.resize(std::wcslen(text.c_str())); // stored with or without its terminating zero
    return narrow(text);
}

bool Win32Settings::setValue(std::string_view setting, std::string_view value) {
    const Place p = placeOf(setting);
    Key k;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, p.key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &k.h,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring text = widen(value);
    return RegSetValueExW(k.h, p.value.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool Win32Settings::remove(std::string_view setting) {
    const Place p = placeOf(setting);
    {
        Key k;
        const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, p.key.c_str(), 0, KEY_SET_VALUE, &k.h);
        if (opened == ERROR_FILE_NOT_FOUND)
            return true;
        const LONG deleted = opened == ERROR_SUCCESS ? RegDeleteValueW(k.h, p.value.c_str()) : opened;
        if (deleted != ERROR_SUCCESS && deleted != ERROR_FILE_NOT_FOUND)
            return false;
    }
    // The keys that held only this go with it, up to the program's own: no trace of a history turned off.
    for (std::wstring key = p.key; key.size() >= programRegistryKey.size() && empty(key);) {
        if (RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str()) != ERROR_SUCCESS)
            break;
        key.resize(key.rfind(L'\\'));
    }
    return true;
}

// One moment read once, in UTC, and shown in the time zone in force, daylight saving included: the offset is
// their difference. Reading the local time and the zone's bias apart could straddle a change to or from
// daylight saving time.
LocalTime Win32WallClock::now() const {
    SYSTEMTIME utc{}, local{};
    GetSystemTime(&utc);
    if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        GetLocalTime(&local);
    constexpr std::int64_t ticksPerMinute = 60 * 10'000'000; // FILETIME counts 100 ns
    const auto offset = std::llround(static_cast<double>(ticks(local) - ticks(utc)) / ticksPerMinute);
    return {local.wYear,
            local.wMonth,
            local.wDay,
            local.wHour,
            local.wMinute,
            local.wSecond,
            static_cast<int>(offset)};
}

} // namespace platform::win32
