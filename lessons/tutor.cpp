/*
 * Takes one lesson at a time from its drawn items to its last answer. After begin, typed follows
 * the entry's keystrokes for the item on screen, and answer judges it, hands the result to the
 * record, the history and the progress, and moves on. A finished run stays readable until the next
 * begin or abandon.
 */
#include "lessons/tutor.h"

#include "practice/numbers.h"
#include "record/tracker.h"

#include <algorithm>

namespace lessons {

using record::history::Activity;

void Tutor::begin(int lesson) {
    const Lesson& l = lessons::lesson(lesson);
    last_ = lesson;
    run_ = Run{&l, items_.draw(l), 0, {}, clock_.nowMs(), {}, keeper_.now()};
    run_->keys.start(run_->shownAt);
    if (run_->started)
        begun_.push_back(*run_->started);
}

record::Typed Tutor::typed(std::string_view entry) {
    if (!run_ || run_->done())
        return {};
    return run_->keys.follow(run_->item(), entry, clock_.nowMs());
}

bool Tutor::answer(std::string_view entry) {
    // Needs a lesson under way with an item left; neither is checked here.
    Run& r = *run_;
    const std::string& item = r.item();
    const bool correct = practice::judge(entry, item);
    const std::int64_t now = clock_.nowMs(), ms = now - r.shownAt;
    const record::Keystrokes keys = r.keys.enter(entry, now);
    r.score.add(item, entry, keys, correct);
    record_.typed(item, entry, keys, correct);
    keeper_.answered({Activity{Activity::Kind::Lesson, r.lesson->number}, ms, record::keystrokes(entry),
                      correct, item, entry, r.started, false, keys});
    ++r.at;
    r.shownAt = now;
    progress_.add(r.lesson->number, r.score); // tried from the first answer; passed or not at the last
    if (answered)
        answered();
    return correct;
}

bool Tutor::readHistory() {
    if (historyRead_ || !keeper_.available() || !keeper_.on())
        return false;
    // Set only once the history is on, so an earlier call can be tried again.
    historyRead_ = true;
    for (const record::history::Run& run : keeper_.days().runs())
        if (run.activity.kind == Activity::Kind::Lesson &&
            std::find(begun_.begin(), begun_.end(), run.started) == begun_.end())
            progress_.add(run.activity.number, run.score);
    return true;
}

} // namespace lessons
