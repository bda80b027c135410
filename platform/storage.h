#pragma once
// What the program keeps on the user's computer, and only once the user has asked it to: files in the user's
// own data folder, a few settings where the system keeps each user's, and the local date and time. Nothing
// here is touched unless the practice history is turned on (or its setting looked up); a failure comes back
// as a value the program can show, never as an exception or a message box.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Why a file could not be written or read.
enum class FileError {
    None,
    NoSpace,    // the disk is full
    NotAllowed, // no permission, or a read-only file or file system
    IsFolder,   // a folder stands where the file should be
    NoFolder,   // the folder cannot be made: a file stands in its way
    Other,
};

struct FileResult {
    FileError error = FileError::None;
    int code = 0; // the system's own number for it, for the rare Other
    bool ok() const { return error == FileError::None; }
};

class Files {
public:
    virtual ~Files() = default;
    // The full path of the program's file `name` in the user's data folder (nothing is created).
    virtual std::string dataPath(std::string_view name) = 0;
    // Creates the file with `head`, and the folders above it where missing, readable by the user alone. A
    // file that is already there is left as it is.
    virtual FileResult create(const std::string& path, std::string_view head) = 0;
    // Appends `bytes` with one write, so that two programs appending at once never mix within it.
    virtual FileResult append(const std::string& path, std::string_view bytes) = 0;
    // Has the system put what was appended on the disk.
    virtual FileResult flush(const std::string& path) = 0;
    // The whole file, in pieces as they come from the disk. A missing file is an empty one.
    virtual FileResult read(const std::string& path, const std::function<void(std::string_view)>& piece) = 0;
    // Whether the file ends in a line break; true for a missing or empty file.
    virtual bool endsWithLineBreak(const std::string& path) = 0;
    virtual FileResult remove(const std::string& path) = 0;
    // Opens the system's file manager on the folder that holds `path`.
    virtual void showFolder(const std::string& path) = 0;
};

// The program's settings, each a short text under a key.
class Settings {
public:
    virtual ~Settings() = default;
    virtual std::optional<std::string> value(std::string_view key) = 0;
    virtual bool setValue(std::string_view key, std::string_view value) = 0;
    // Takes the key away, and the program's settings with it when it was the last.
    virtual bool remove(std::string_view key) = 0;
};

// A moment as the user's clock shows it, with the offset from UTC in force then.
struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int utcOffsetMinutes = 0;
    bool operator==(const LocalTime&) const = default;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual LocalTime now() const = 0;
};

struct Storage {
    Files& files;
    Settings& settings;
    WallClock& wallClock;
};

} // namespace platform
