#pragma once
// A timed test shaped like a keyboard exam's numbers subject: a fresh mixture of plain numbers, amounts,
// postal codes, phone numbers, dates and sums, typed one after another for a fixed time. An item typed
// exactly scores its characters (Enter not counted); an item with any error scores nothing. The five-minute
// test begins with a minute of practice, then counts 3-2-1, then the five minutes (本番); the one-minute test
// counts and begins. 本番 ends at exactly its time by the clock: an Enter after it, and the item on screen
// then, count for nothing. Each item's keystrokes are followed too: their accuracy (record/run_score.h) is
// shown beside the score, which it leaves alone, as a corrected slip costs an exam nothing. A stopped test
// scores nothing. The time is the injected clock's, and a timer of the injected ones wakes the window at each
// second and each end, so a test runs in milliseconds in a logic test.
//
// Every item answered is kept in the history, when the user keeps one, with the test's start; the item on
// screen when the time runs out is kept as "時間切れ", which marks a test that ran its time. Answers count on
// the record's page of weak keys too.

#include "lessons/items.h"
#include "platform/random.h"
#include "platform/services.h"
#include "record/history/keeper.h"
#include "record/history/tests.h"
#include "record/keystrokes/keystrokes.h"
#include "record/record.h"
#include "record/run_score.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lessons {

inline constexpr std::int64_t practiceMs = 60'000, countdownMs = 3'000;
// The longest plain number of a test's items.
inline constexpr int examDigits = 10;

// A test that ran its time.
using ExamResult = record::history::TestResult;

class Examiner {
public:
    enum class Phase { Idle, Practice, Countdown, Main };

    // `seed` starts the tests' own source: a fresh one at each run, so that no test is learnt by heart.
    Examiner(platform::Clock& clock, platform::Timers& timers, record::Record& record,
             record::HistoryKeeper& keeper, std::uint64_t seed);

    // Begins a test of 5 minutes (with its minute of practice) or of 1.
    void start(int minutes);
    // Ends the test under way; nothing of it is scored.
    void stop();
    // Moves the test on by the clock: into the countdown, into 本番, or to its end, where `entry` is what the
    // entry box holds of the item then on screen. True when the phase changed.
    bool advance(std::string_view entry);

    struct Answer {
        bool judged = false; // false: no item was on screen (the countdown), the phase ended first, or the
                             // entry was empty
        bool correct = false;
        std::string due;
    };
    // The user changed the entry box of the item on screen to `entry`. A change that came as several
    // characters at once (a paste, a drop) is not taken: the text the entry should read again comes back.
    record::Typed typed(std::string_view entry);
    // Enter on an entry: judged against the item on screen, scored in 本番, and the next item drawn.
    Answer answer(std::string_view entry);

    Phase phase() const { return phase_; }
    int minutes() const { return minutes_; }
    // Milliseconds left of the phase by the clock now; 0 when idle.
    std::int64_t left() const;
    const std::string& item() const { return item_; } // empty in the countdown and when idle
    int number() const { return number_; }            // the item's number in its phase, 1 the first
    const record::RunScore& score() const { return score_; }

    // The tests that ran their time, this run's and, once read, the history's; oldest first.
    const std::vector<ExamResult>& results() const { return results_; }
    // Earlier runs' tests, from the history the user keeps: once, as soon as it is on, leaving out this
    // run's own. True when they were read now.
    bool readHistory();

    // The clock reached another second, or the end of a phase: the window shows the time and moves the test
    // on (advance).
    std::function<void()> ticked;
    // Called after each answer has entered the record.
    std::function<void()> answered;

private:
    std::int64_t phaseEnd() const;
    void enter(Phase p, std::int64_t at);
    void nextItem();
    void keep(std::string_view entry, bool correct, bool timeUp,
              std::span<const record::Keystroke> keys = {});
    void schedule();

    platform::Clock& clock_;
    platform::Timers& timers_;
    record::Record& record_;
    record::HistoryKeeper& keeper_;
    // The tests' own source: neither the practice round's nor the lessons' is drawn for them.
    platform::FixedSeedRandom random_;
    Items items_{random_};
    std::unique_ptr<platform::Timer> timer_;

    Phase phase_ = Phase::Idle;
    int minutes_ = 5;
    std::int64_t phaseStart_ = 0, shownAt_ = 0;
    std::optional<record::history::Timestamp> started_;
    std::string item_;
    record::EntryFollower keys_; // the item's keystrokes
    int number_ = 0;
    record::RunScore score_;
    std::vector<ExamResult> results_;
    bool historyRead_ = false;
    std::vector<record::history::Timestamp> begun_; // this run's tests' starts
};

} // namespace lessons
