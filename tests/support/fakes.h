#pragma once
// Services a test controls: a random source that plays back given values, a message box that records and
// returns at once, a process end that only counts, timers that tick when the test says so, a clock that moves
// only when the test moves it, and a clipboard that keeps what it is given.

#include "platform/services.h"

#include <cstdint>
#include <deque>
#include <functional>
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
        void start(int ms) override { interval = ms, on = true; }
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

struct Services {
    ScriptedRandom random;
    RecordingMessageBox messageBox;
    CountingProcessEnd processEnd;
    ManualTimers timers;
    ManualClock clock;
    RecordingClipboard clipboard;
    platform::Services seam{messageBox, random, processEnd, timers, clock, clipboard};
};

} // namespace fakes
