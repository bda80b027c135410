/*
 * Runs a test through its phases, Practice (five-minute test only), Countdown, Main and back to
 * Idle, by comparing the clock with the current phase's end. The timer merely wakes the window
 * through `ticked`; advance alone moves from phase to phase, called by the window and by answer
 * before it judges. An item goes from nextItem through typed to answer or, when time runs out,
 * straight to keep, and these share item_, keys_ and shownAt_ until the next item replaces them.
 */
#include "lessons/exam/examiner.h"

#include "practice/numbers.h"
#include "record/tracker.h"

#include <algorithm>

namespace lessons {

using record::history::Activity;

// The clock, timers, record and keeper are held by reference and must outlive the Examiner.
Examiner::Examiner(platform::Clock& clock, platform::Timers& timers, record::Record& record,
                   record::HistoryKeeper& keeper, std::uint64_t seed)
    : clock_(clock), timers_(timers), record_(record), keeper_(keeper), random_(seed) {}

void Examiner::start(int minutes) {
    // The callback captures `this`, so the Examiner must stay where it is once a test has begun.
    if (!timer_) // made with the first test, not at the program's start
        timer_ = timers_.make([this] {
            timer_->stop(); // once; scheduled anew for the next second
            if (ticked)
                ticked();
            // Comes after `ticked`, so the delay is reckoned from the phase the window has moved
            // on to; after the test's end schedule() returns at once and the timer stays stopped.
            schedule();
        });
    minutes_ = minutes;
    score_ = {};
    started_ = keeper_.now();
    if (started_)
        begun_.push_back(*started_);
    enter(minutes == 5 ? Phase::Practice : Phase::Countdown, clock_.nowMs());
    schedule();
}

void Examiner::stop() {
    phase_ = Phase::Idle;
    item_.clear();
    if (timer_)
        timer_->stop();
}

std::int64_t Examiner::phaseEnd() const {
    switch (phase_) {
    case Phase::Practice:
        return phaseStart_ + practiceMs;
    case Phase::Countdown:
        return phaseStart_ + countdownMs;
    case Phase::Main:
        return phaseStart_ + minutes_ * 60'000;
    case Phase::Idle:
        break;
    }
    return phaseStart_;
}

std::int64_t Examiner::left() const {
    return phase_ == Phase::Idle ? 0 : std::max<std::int64_t>(0, phaseEnd() - clock_.nowMs());
}

// `at` is when the phase was due to begin, which may lie before now, so late wakes never add up.
// number_ drops to 0 and nextItem makes it 1.
void Examiner::enter(Phase p, std::int64_t at) {
    phase_ = p;
    phaseStart_ = at;
    number_ = 0;
    item_.clear();
    if (p == Phase::Practice || p == Phase::Main)
        nextItem();
}

void Examiner::nextItem() {
    item_ = items_.mixed(examDigits);
    ++number_;
    shownAt_ = clock_.nowMs();
    keys_.start(shownAt_);
}

record::Typed Examiner::typed(std::string_view entry) {
    if (!item_.empty())
        return keys_.follow(item_, entry, clock_.nowMs());
    return {};
}

bool Examiner::advance(std::string_view entry) {
    bool changed = false;
    // Each phase ends at its time exactly, however late the timer woke.
    while (phase_ != Phase::Idle && clock_.nowMs() >= phaseEnd()) {
        // Read before enter() moves phaseStart_. One call may cross two phases: practice begun at
        // 0 and a wake at 63,500 ms give a countdown from 60,000 and 本番 from 63,000, with 299,500
        // ms left.
        const std::int64_t end = phaseEnd();
        changed = true;
        if (phase_ == Phase::Practice) {
            enter(Phase::Countdown, end);
        } else if (phase_ == Phase::Countdown) {
            enter(Phase::Main, end);
        } else {
            // Must come before stop(), which clears the item and the phase that keep() reads. The
            // unfinished item is kept but not added to score_.
            keep(entry, false, true);
            const record::history::Timestamp began = started_.value_or(record::history::Timestamp{});
            results_.push_back(
                record::history::testResultOf(score_, minutes_, {began.year, began.month, began.day}));
            stop();
        }
    }
    return changed;
}

Examiner::Answer Examiner::answer(std::string_view entry) {
    // Judged only against the item on screen: not one the phase's end has just drawn, nor an empty entry
    // (a double tap, a bouncing key), which answers nothing.
    const Phase before = phase_;
    advance(entry);
    if (phase_ != before || (phase_ != Phase::Practice && phase_ != Phase::Main) || entry.empty())
        return {};
    Answer a{true, practice::judge(entry, item_), item_};
    const std::int64_t now = clock_.nowMs();
    // The keystrokes are taken, and the item recorded and kept, before nextItem() overwrites
    // item_, shownAt_ and keys_.
    const record::Keystrokes keys = keys_.enter(entry, now);
    if (phase_ == Phase::Main)
        score_.add(item_, entry, keys, a.correct);
    record_.typed(item_, entry, keys, a.correct);
    keep(entry, a.correct, false, keys);
    nextItem();
    if (answered)
        answered();
    return a;
}

void Examiner::keep(std::string_view entry, bool correct, bool timeUp,
                    std::span<const record::Keystroke> keys) {
    const Activity activity = phase_ == Phase::Main ? Activity{Activity::Kind::Test, minutes_}
                                                    : Activity{Activity::Kind::TestPractice, 0};
    keeper_.answered({activity, clock_.nowMs() - shownAt_, record::keystrokes(entry), correct, item_, entry,
                      started_, timeUp, keys});
}

void Examiner::schedule() {
    if (phase_ == Phase::Idle)
        return;
    // Wakes when the shown second changes: with 4,250 ms left after 250 ms, with exactly 60,000
    // left after 1,000, and with nothing left after 1.
    const std::int64_t toSecond = left() % 1000;
    timer_->start(static_cast<int>(toSecond > 0 ? toSecond : std::min<std::int64_t>(1000, left() + 1)));
}

bool Examiner::readHistory() {
    // Nothing is marked as read while the history is off, so a later call can still succeed.
    if (historyRead_ || !keeper_.available() || !keeper_.on())
        return false;
    historyRead_ = true;
    std::vector<record::history::Run> earlier;
    for (const record::history::Run& run : keeper_.days().runs())
        if (std::find(begun_.begin(), begun_.end(), run.started) == begun_.end())
            earlier.push_back(run);
    const std::vector<ExamResult> tests = record::history::testsOf(earlier);
    results_.insert(results_.begin(), tests.begin(), tests.end());
    return true;
}

} // namespace lessons
