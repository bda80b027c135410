#pragma once
// The ambient effects handlers reach through platform/: the modal message box, the random source,
// timers, process end, a monotonic clock, the clipboard, event sounds and, for the practice history, storage.
// Each backend builds its own; tests pass theirs so nothing blocks, sleeps or reaches the desktop.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace platform {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Modal box with one text, the OK button only and no icon; returns when the user closes it.
    virtual void show(std::string_view title, std::string_view text) = 0;
    // Modal question with the buttons Yes and No, No the default (Enter) and the answer to Esc; true for Yes.
    virtual bool ask(std::string_view title, std::string_view text) = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform single-precision value u with 0 <= u < 1.
    virtual float next() = 0;
};

class ProcessEnd {
public:
    virtual ~ProcessEnd() = default;
    virtual void endNow() = 0;
};

class Timer {
public:
    virtual ~Timer() = default;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
};

class Timers {
public:
    virtual ~Timers() = default;
    virtual std::unique_ptr<Timer> make(std::function<void()> tick) = 0;
};

// Time that only moves forward, whatever the wall clock does.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0; // milliseconds since some fixed moment
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(std::string_view utf8) = 0;
};

// The desktop's own event sounds, played only once the user has asked for them.
enum class Sound {
    Slip,  // a wrong key at its place
    Wrong, // a wrong answer
    Done,  // a lesson passed, a round or a test ended
};

class Sounds {
public:
    virtual ~Sounds() = default;
    // Loads what playing needs, once the user has turned sounds on: never at start-up.
    virtual void prepare() = 0;
    // Plays the desktop's sound for `sound` and returns at once, whether or not it can be heard: no key waits
    // for a sound, and a desktop without sound (or one whose settings turn event sounds off) plays nothing.
    virtual void play(Sound sound) = 0;
};

struct Storage; // platform/storage.h

struct Services {
    MessageBox& messageBox;
    RandomSource& random;
    ProcessEnd& processEnd;
    Timers& timers;
    Clock& clock;
    Clipboard& clipboard;
    // Files, settings and the wall clock, for the practice history a user may turn on; none where a program
    // (a test) keeps no history.
    Storage* storage = nullptr;
    // Event sounds, for a user who asks to hear slips; none where a program has no sound.
    Sounds* sounds = nullptr;
};

} // namespace platform
