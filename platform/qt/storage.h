/*
 * Gives files, settings and local time through objects that hold no state: a call opens what it
 * needs by path or key and lets it go before returning.
 */
#pragma once
// The storage services as the running program has them on Linux.

#include "platform/storage.h"

namespace platform {

class QtFiles final : public Files {
public:
    std::string dataPath(std::string_view name) override;
    FileResult create(const std::string& path, std::string_view head) override;
    // Opens without O_CREAT, so create() must have made the file first; a missing one is an error.
    FileResult append(const std::string& path, std::string_view bytes) override;
    FileResult flush(const std::string& path) override;
    // A missing file succeeds with no piece; a piece holds at most 65536 bytes and may end
    // mid-character.
    FileResult read(const std::string& path, const std::function<void(std::string_view)>& piece) override;
    bool endsWithLineBreak(const std::string& path) override;
    FileResult remove(const std::string& path) override;
    void showFolder(const std::string& path) override;
};

class QtSettings final : public Settings {
public:
    std::optional<std::string> value(std::string_view key) override;
    bool setValue(std::string_view key, std::string_view value) override;
    bool remove(std::string_view key) override;
};

class QtWallClock final : public WallClock {
public:
    LocalTime now() const override;
};

} // namespace platform
