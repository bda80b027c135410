#pragma once
// The lessons as the window teaches them: the lesson under way with its items, what has been typed, and the
// progress through all nine. Each answer is right or wrong as the practice window judges it; the lesson's
// accuracy and speed come from its keystrokes (record/run_score.h), which the tutor follows as the entry
// changes. Each answer is added to the record's tally of weak keys and, when the user keeps one, to the
// history with its keystrokes.

#include "lessons/curriculum.h"
#include "lessons/items.h"
#include "lessons/progress.h"
#include "platform/random.h"
#include "platform/services.h"
#include "record/history/keeper.h"
#include "record/keystrokes/keystrokes.h"
#include "record/record.h"
#include "record/run_score.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lessons {

// A lesson under way.
struct Run {
    const Lesson* lesson = nullptr;
    std::vector<std::string> items;
    std::size_t at = 0; // the item on screen; items.size() once all are answered
    record::RunScore score;
    std::int64_t shownAt = 0;                          // when the item on screen came, by the monotonic clock
    record::EntryFollower keys;                        // the keystrokes of the item on screen
    std::optional<record::history::Timestamp> started; // when the lesson began, by the user's clock
    bool done() const { return at >= items.size(); }
    const std::string& item() const { return items[at]; }
};

class Tutor {
public:
    // `seed` starts the lessons' own source: a fresh one at each run (platform::freshSeed), a given one in a
    // test.
    Tutor(platform::Clock& clock, record::Record& record, record::HistoryKeeper& keeper, std::uint64_t seed)
        : clock_(clock), record_(record), keeper_(keeper), random_(seed) {}

    // Begins lesson n (1 to 9) afresh with new items.
    void begin(int lesson);
    // Leaves the lesson under way unfinished (a test takes the window's typing).
    void abandon() { run_.reset(); }
    // The lesson begun last, 0 before the first.
    int last() const { return last_; }
    // The user changed the entry box of the item on screen to `entry`. A change that came as several
    // characters at once (a paste, a drop) is not taken: the text the entry should read again comes back.
    record::Typed typed(std::string_view entry);
    // Judges the entry against the item on screen, keeps the answer and moves on; true when it was right.
    bool answer(std::string_view entry);

    const std::optional<Run>& run() const { return run_; }
    const Progress& progress() const { return progress_; }
    // Earlier runs' lessons, from the history the user keeps: once, as soon as it is on (at the window's
    // opening, or when the user turns it on). This run's own lessons, which turning it on writes too, are
    // already counted. True when they were read now.
    bool readHistory();

    // Called after each answer has entered the record.
    std::function<void()> answered;

private:
    platform::Clock& clock_;
    record::Record& record_;
    record::HistoryKeeper& keeper_;
    // The lessons' own source: the practice round's is never drawn for them.
    platform::FixedSeedRandom random_;
    Items items_{random_};
    Progress progress_;
    std::optional<Run> run_;
    int last_ = 0;
    bool historyRead_ = false;
    std::vector<record::history::Timestamp> begun_; // this run's lessons' starts
};

} // namespace lessons
