/*
 * Judges a lesson's score against its goals and words the outcome. resultText takes its verdict
 * from passes and its figures from the same helpers as runningText, so the running line and the
 * final one show accuracy and speed alike.
 */
#include "lessons/gate.h"

#include "practice/keypad.h"
#include "record/texts.h"

#include <algorithm>
#include <vector>

namespace lessons {

namespace {

std::string accuracy(const record::RunScore& score) {
    const auto a = score.accuracyPermille();
    return a ? record::percent(*a) : std::string(record::none);
}

std::string speed(const record::RunScore& score) {
    const auto s = lessonSpeed(score);
    return (s ? record::grouped(*s) : std::string(record::none)) + " 打鍵/分";
}

} // namespace

std::optional<std::int64_t> lessonSpeed(const record::RunScore& score) { return score.keysPerMinute(); }

// A lesson broken off early fails on the number of answers, however good its figures. A score
// without an accuracy fails too, and `a &&` must stand before `*a`. With a goal of 980 permille,
// 979 is not enough.
bool passes(const Lesson& lesson, const record::RunScore& score) {
    const auto a = score.accuracyPermille();
    return score.answers >= itemsPerLesson && a && *a >= accuracyGoalPermille && score.reaches(lesson.goal);
}

std::string resultText(const Lesson& lesson, const record::RunScore& score) {
    return std::string(passes(lesson, score) ? "合格" : "もう一度") + "　正確さ " + accuracy(score) +
           "（目標 " + std::to_string(accuracyGoalPermille / 10) + "%）　速さ " + speed(score) + "（目標 " +
           std::to_string(lesson.goal) + "）　ミスしたキー: " + slippedKeysText(score);
}

std::string runningText(const record::RunScore& score) {
    return "正確さ " + accuracy(score) + "　速さ " + speed(score);
}

std::string slippedKeysText(const record::RunScore& score) {
    struct Slipped {
        char key;
        std::int64_t times;
    };
    std::vector<Slipped> slipped;
    // Keys that type no character are passed over, as are those without a slip.
    for (const practice::keypad::Key& k : practice::keypad::keys)
        if (k.types)
            if (const std::int64_t n = score.slipsOn[static_cast<std::size_t>(record::keyOf(k.types))])
                slipped.push_back({k.types, n});
    if (slipped.empty())
        return "なし";
    // The sort must be stable to keep the keypad's order among equals: 7 once, 4 three times and .
    // once become 4, 7, . when collected in that order.
    std::stable_sort(slipped.begin(), slipped.end(),
                     [](const Slipped& a, const Slipped& b) { return a.times > b.times; });
    std::string out;
    for (const Slipped& s : slipped)
        out += (out.empty() ? "" : "、") + std::string(1, s.key) + "（" + std::to_string(s.times) + "回）";
    return out;
}

} // namespace lessons
