#pragma once
// Whether a lesson is passed, and the box 結果 that says so: keystroke accuracy of at least 98.0 % and the
// lesson's goal speed, both counted by the record's rules (record/run_score.h) and both rounded down, never
// up to a goal; each shown against its goal, with the keys that slipped.

#include "lessons/curriculum.h"
#include "record/run_score.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lessons {

// Both goals met over a whole lesson.
bool passes(const Lesson& lesson, const record::RunScore& score);

// A lesson's speed as it is shown and held to its goal: net keystrokes a minute, rounded down, so that what
// the result shows at the goal has met it.
std::optional<std::int64_t> lessonSpeed(const record::RunScore& score);

// "合格　正確さ 98.7%（目標 98%）　速さ 134 打鍵/分（目標 60）　ミスしたキー: なし"
std::string resultText(const Lesson& lesson, const record::RunScore& score);

// The running figures while a lesson is typed: "正確さ 98.7%　速さ 134 打鍵/分", "—" until there is one.
std::string runningText(const record::RunScore& score);

// "7（2回）、.（1回）", most slips first, keys in the keypad's order among equals; "なし" for none.
std::string slippedKeysText(const record::RunScore& score);

} // namespace lessons
