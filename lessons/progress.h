#pragma once
// How far the learner has come through the lessons: which were tried, which passed, and the best speed of a
// pass. It lasts for the run; with the history kept, the lessons of earlier runs are read back into it at the
// window's first opening.

#include "lessons/curriculum.h"
#include "record/run_score.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace lessons {

struct LessonState {
    bool tried = false;               // at least one item answered
    bool passed = false;              // a whole lesson passed, once at least
    std::optional<std::int64_t> best; // the fastest pass, keystrokes a minute
};

class Progress {
public:
    // A lesson's answers so far: any answer makes it tried, and a whole lesson (itemsPerLesson answers) is
    // passed or not. A lesson under way is told again after each answer.
    void add(int lesson, const record::RunScore& score);
    const LessonState& of(int lesson) const { return states_[static_cast<std::size_t>(lesson - 1)]; }
    // The first lesson not passed yet; 0 once every one is.
    int recommended() const;

private:
    std::array<LessonState, curriculum.size()> states_{};
};

// The list's lines, one a lesson: "3. 下の段（1 2 3）　合格 134 打鍵/分", "4. 親指の
// 0　未挑戦　次のおすすめ".
std::string listText(const Progress& progress);

} // namespace lessons
