/*
 * Picks the finished timed tests out of the runs and words them as a table and as a line of bests.
 * A result holds the characters and the minutes but no grade. Both texts work the grade out
 * through gradeOf when they are made, so a change to the bands regrades old tests too.
 */
#include "record/history/tests.h"

#include "record/history/texts.h"
#include "record/texts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace record::history {

namespace {

// The bands of five minutes.
constexpr std::array<std::pair<char, std::int64_t>, 4> bands = {
    {{'S', 1200}, {'A', 1000}, {'B', 800}, {'C', 600}}};

std::string scoreText(const TestResult& t) {
    return std::to_string(t.minutes) + "分 " + grouped(t.characters) + "文字（" +
           gradeOf(t.characters, t.minutes) + "）";
}

} // namespace

TestResult testResultOf(const RunScore& score, int minutes, Date date) {
    return {date,          minutes,
            score.rightCharacters, score.right,
            score.answers,         roundedRatio(score.rightKeys, minutes),
            score.accuracyPermille()};
}

// The activity's number serves as the test's minutes. The order of the runs is kept, and the texts
// below depend on it for newest first and for the earliest of equal bests.
std::vector<TestResult> testsOf(std::span<const Run> runs) {
    std::vector<TestResult> out;
    for (const Run& r : runs)
        if (r.activity.kind == Activity::Kind::Test && r.score.timeUp)
            out.push_back(
                testResultOf(r.score, r.activity.number, {r.started.year, r.started.month, r.started.day}));
    return out;
}

// Multiplying both sides avoids a division that would round: 240 characters in one minute give
// 1200 and an S, 239 give 1195 and an A. The first band reached wins, so the bands must stay in
// falling order.
char gradeOf(std::int64_t characters, int minutes) {
    for (const auto& [grade, least] : bands)
        if (characters * 5 >= least * minutes)
            return grade;
    return 'D';
}

std::string testsTableText(std::span<const TestResult> tests) {
    std::string out(testsHeadings);
    out += "\n";
    for (auto t = tests.rbegin(); t != tests.rend(); ++t)
        out += dateText(t->date) + "\t" + std::to_string(t->minutes) + "分\t" + grouped(t->characters) +
               "\t" + gradeOf(t->characters, t->minutes) + "\n";
    return out;
}

std::string bestTestsText(std::span<const TestResult> tests) {
    std::string out;
    // Five minutes come before one. A test of another length appears in the table but not here.
    for (int minutes : {5, 1}) {
        const TestResult* best = nullptr;
        for (const TestResult& t : tests) // the first of equal scores: a best stands until it is beaten
            if (t.minutes == minutes && (!best || t.characters > best->characters))
                best = &t;
        if (best)
            out += (out.empty() ? "" : "、") + scoreText(*best);
    }
    return out.empty() ? std::string(none) : out;
}

} // namespace record::history
