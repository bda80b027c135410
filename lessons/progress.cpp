/*
 * Keeps one state per lesson and words those states as the list's lines. Nothing here clears a
 * state, so a failed later try leaves an earlier pass and its best speed standing.
 */
#include "lessons/progress.h"

#include "lessons/gate.h"
#include "record/texts.h"

#include <algorithm>

namespace lessons {

void Progress::add(int lesson, const record::RunScore& score) {
    // Numbers read back from the history arrive here too, so one outside the curriculum is dropped
    // before it can index the array.
    if (lesson < 1 || lesson > static_cast<int>(curriculum.size()) || score.answers == 0)
        return;
    LessonState& s = states_[static_cast<std::size_t>(lesson - 1)];
    s.tried = true;
    if (!passes(curriculum[static_cast<std::size_t>(lesson - 1)], score))
        return;
    s.passed = true;
    const std::int64_t speed = *lessonSpeed(score);
    // The first pass is its own best; after 120, a pass at 110 leaves 120.
    s.best = std::max(s.best.value_or(speed), speed);
}

int Progress::recommended() const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (!states_[i].passed)
            return static_cast<int>(i) + 1;
    return 0;
}

std::string listText(const Progress& progress) {
    std::string out;
    for (const Lesson& l : curriculum) {
        const LessonState& s = progress.of(l.number);
        out += std::to_string(l.number) + ". " + std::string(l.title) + "　";
        out += s.passed ? "合格 " + record::grouped(*s.best) + " 打鍵/分" : s.tried ? "未合格" : "未挑戦";
        if (progress.recommended() == l.number)
            out += "　次のおすすめ";
        out += "\n";
    }
    return out;
}

} // namespace lessons
