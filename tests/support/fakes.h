#pragma once
// Services a test controls: a random source that plays back given values, a message box that records and
// returns at once, a process end that only counts, timers that tick when the test says so, a clock that moves
// only when the test moves it, a clipboard that keeps what it is given, sounds that are only noted, and
// files, settings and a wall clock in memory.

#include "platform/services.h"
#include "platform/storage.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fakes {

// The largest single-precision value below one: the top of the random source's range.
inline constexpr float largestBelowOne = 1.0f - 0x1p-24f;

class ScriptedRandom final : public platform::RandomSource {
public:
    std::deque<float> values;
    int draws = 0;
    float next() override {
        ++draws;
        if (values.empty())
            return 0.5f;
        const float v = values.front();
        values.pop_front();
        return v;
    }
};

class RecordingMessageBox final : public platform::MessageBox {
public:
    struct Shown {
        std::string title, text;
    };
    std::vector<Shown> shown;
    std::function<void()> whileOpen; // runs while the box would be on screen
    std::deque<bool> answers;        // the answers to questions, Yes for true; No once they run out
    void show(std::string_view title, std::string_view text) override {
        shown.push_back({std::string(title), std::string(text)});
        if (whileOpen)
            whileOpen();
    }
    bool ask(std::string_view title, std::string_view text) override {
        shown.push_back({std::string(title), std::string(text)});
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
};

class CountingProcessEnd final : public platform::ProcessEnd {
public:
    int ends = 0;
    void endNow() override { ++ends; }
};

class ManualTimers final : public platform::Timers {
public:
    class Manual final : public platform::Timer {
    public:
        explicit Manual(std::function<void()> t) : tick(std::move(t)) {}
        std::function<void()> tick;
        int interval = 0;
        bool on = false;
        int starts = 0; // each start begins its interval anew
        void start(int ms) override { interval = ms, on = true, ++starts; }
        void stop() override { on = false; }
        bool active() const override { return on; }
    };
    std::vector<Manual*> made;
    std::unique_ptr<platform::Timer> make(std::function<void()> tick) override {
        auto t = std::make_unique<Manual>(std::move(tick));
        made.push_back(t.get());
        return t;
    }
    // Delivers one tick to every running timer, as the event loop would.
    void tickAll() {
        for (Manual* t : made)
            if (t->on)
                t->tick();
    }
};

class ManualClock final : public platform::Clock {
public:
    std::int64_t now = 1'000'000;
    std::int64_t nowMs() const override { return now; }
    void advance(std::int64_t ms) { now += ms; }
};

class RecordingClipboard final : public platform::Clipboard {
public:
    std::string text;
    void setText(std::string_view utf8) override { text = utf8; }
};

// Files in memory. A test can make every write fail the way a disk does, and count what the program did.
class MemoryFiles final : public platform::Files {
public:
    std::map<std::string, std::string> files;
    platform::FileError failWith = platform::FileError::None; // for create, append and flush
    std::size_t piece = 7;                                    // bytes a read hands over at a time
    int appends = 0, flushes = 0, reads = 0;
    std::vector<std::string> shownFolders;

    std::string dataPath(std::string_view name) override { return "/data/morvato/" + std::string(name); }
    platform::FileResult create(const std::string& path, std::string_view head) override {
        if (failWith != platform::FileError::None)
            return {failWith, 1};
        files.try_emplace(path, head);
        return {};
    }
    platform::FileResult append(const std::string& path, std::string_view bytes) override {
        if (failWith != platform::FileError::None)
            return {failWith, 1};
        const auto it = files.find(path);
        if (it == files.end()) // as on disk: only create makes a file
            return {platform::FileError::Other, 2};
        ++appends;
        it->second += bytes;
        return {};
    }
    platform::FileResult flush(const std::string&) override {
        ++flushes;
        return failWith != platform::FileError::None ? platform::FileResult{failWith, 1}
                                                     : platform::FileResult{};
    }
    platform::FileResult read(const std::string& path,
                              const std::function<void(std::string_view)>& each) override {
        ++reads;
        const auto it = files.find(path);
        if (it != files.end())
            for (std::size_t at = 0; at < it->second.size(); at += piece)
                each(std::string_view(it->second).substr(at, piece));
        return {};
    }
    bool endsWithLineBreak(const std::string& path) override {
        const auto it = files.find(path);
        return it == files.end() || it->second.empty() || it->second.back() == '\n';
    }
    platform::FileResult remove(const std::string& path) override {
        files.erase(path);
        return {};
    }
    void showFolder(const std::string& path) override { shownFolders.push_back(path); }
};

class MemorySettings final : public platform::Settings {
public:
    std::map<std::string, std::string, std::less<>> values;
    int reads = 0;
    std::optional<std::string> value(std::string_view key) override {
        ++reads;
        const auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool setValue(std::string_view key, std::string_view value) override {
        values[std::string(key)] = value;
        return true;
    }
    bool remove(std::string_view key) override {
        if (const auto it = values.find(key); it != values.end())
            values.erase(it);
        return true;
    }
};

// Remembers what it was asked to play, in order; plays nothing.
class RecordingSounds final : public platform::Sounds {
public:
    std::vector<platform::Sound> played;
    int prepared = 0;
    void prepare() override { ++prepared; }
    void play(platform::Sound sound) override { played.push_back(sound); }
};

class ManualWallClock final : public platform::WallClock {
public:
    platform::LocalTime time{2026, 12, 13, 10, 15, 30, 540};
    platform::LocalTime now() const override { return time; }
};

struct Services {
    ScriptedRandom random;
    RecordingMessageBox messageBox;
    CountingProcessEnd processEnd;
    ManualTimers timers;
    ManualClock clock;
    RecordingClipboard clipboard;
    MemoryFiles files;
    MemorySettings settings;
    ManualWallClock wallClock;
    RecordingSounds sounds;
    platform::Storage storage{files, settings, wallClock};
    platform::Services seam{messageBox, random, processEnd, timers, clock, clipboard, &storage, &sounds};
};

} // namespace fakes
