#pragma once
// The storage services as the running program has them on Windows: files in %LOCALAPPDATA%\Morvato, settings
// under HKEY_CURRENT_USER\Software\Morvato, the local time with the offset in force. Nothing here runs before
// the history is turned on or its setting looked up: constructing these touches neither disk nor registry.

#include "platform/storage.h"

namespace platform::win32 {

class Win32Files final : public Files {
public:
    std::string dataPath(std::string_view name) override;
    FileResult create(const std::string& path, std::string_view head) override;
    FileResult append(const std::string& path, std::string_view bytes) override;
    FileResult flush(const std::string& path) override;
    FileResult read(const std::string& path, const std::function<void(std::string_view)>& piece) override;
    bool endsWithLineBreak(const std::string& path) override;
    FileResult remove(const std::string& path) override;
    void showFolder(const std::string& path) override;
};

// A key "a/b" is the value "b" (REG_SZ) of HKEY_CURRENT_USER\Software\Morvato\a.
class Win32Settings final : public Settings {
public:
    std::optional<std::string> value(std::string_view key) override;
    bool setValue(std::string_view key, std::string_view value) override;
    bool remove(std::string_view key) override;
};

class Win32WallClock final : public WallClock {
public:
    LocalTime now() const override;
};

} // namespace platform::win32
