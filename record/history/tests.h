#pragma once
// The timed tests a history holds (lessons/exam/examiner.h writes them): each test that ran its time, with
// its score and its grade as a guide (目安). The grades are the bands of a public Japanese keyboard exam's
// numbers subject, in characters typed exactly in five minutes: S from 1,200, A from 1,000, B from 800, C
// from 600 (the level business needs), D below; a test of one minute is held to the same bands divided by
// five.

#include "record/history/days.h"
#include "record/run_score.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace record::history {

struct TestResult {
    Date date; // the day it began, by the user's clock
    int minutes = 5;
    std::int64_t characters = 0; // 文字数: characters of the items typed exactly
    int right = 0, answers = 0;
    std::int64_t keysPerMinute = 0; // net: keystrokes of the right items over the test's minutes
    // Keystroke accuracy (record/run_score.h), in thousandths: shown beside the score, which it leaves alone.
    std::optional<std::int64_t> accuracyPermille = {};
    bool operator==(const TestResult&) const = default;
};

// A test of `minutes` from its answers in 本番.
TestResult testResultOf(const RunScore& score, int minutes, Date date);
// The tests among `runs` that ran their time, in the order they began; stopped or cut short ones are left
// out.
std::vector<TestResult> testsOf(std::span<const Run> runs);

// 'S', 'A', 'B', 'C' or 'D'.
char gradeOf(std::int64_t characters, int minutes);

inline constexpr std::string_view testsHeadings = "日付\t検定\t文字数\t級（目安）";
// The table of tests, newest first: the headings, then "2026/12/13\t5分\t1,234\tA" a test.
std::string testsTableText(std::span<const TestResult> tests);
// "5分 1,234文字（A）、1分 250文字（S）": the most characters of each length; "—" for none.
std::string bestTestsText(std::span<const TestResult> tests);

} // namespace record::history
