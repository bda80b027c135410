#pragma once
// The ambient effects handlers reach through platform/: the modal message box, the random source,
// timers and process end. The program builds the Qt ones; tests pass their own so nothing blocks or sleeps.

#include <functional>
#include <memory>
#include <string_view>

namespace platform {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Modal box with one text, the OK button only and no icon; returns when the user closes it.
    virtual void show(std::string_view title, std::string_view text) = 0;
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

struct Services {
    MessageBox& messageBox;
    RandomSource& random;
    ProcessEnd& processEnd;
    Timers& timers;
};

} // namespace platform
