#pragma once
// The record window's chart, its ten-key pad and its chart of practice days alone in a window, and what the
// painted-chart tests draw in them: right and wrong answers, a pause cut at the top, a median between grid
// lines; a full chart; none yet; the pad with a key at every step of its shade scale, and the pad before any
// answer; a dozen days rising and falling (accuracy lines both ways), one of them with no right answer, and
// no days yet. They never take the focus, so no focus frame is painted over them.

#include "platform/element.h"
#include "record/weak_keys/alignment.h"
#include "record/speed/chart.h"
#include "record/history/chart.h"
#include "record/history/days.h"
#include "record/weak_keys/pad.h"
#include "record/record.h"

#include <array>
#include <string>
#include <vector>

namespace lone_chart {

constexpr int width = 8160, height = 3000;       // the record window's chart, in twips
constexpr int padWidth = 4080, padHeight = 3240; // and its pad of the page 苦手なキー
constexpr int daysHeight = 1920; // and its days of the page これまで, as wide as the chart
constexpr platform::Frame frame{"frmPainted", "chart",     240,
                                240,          width + 240, height + padHeight + daysHeight + 480};
constexpr std::array<platform::Element, 3> elements{
    platform::chart("picPainted", 120, 120, width, height, -1),
    platform::chart("picPad", 120, height + 240, padWidth, padHeight, -1),
    platform::chart("picDays", 120, height + padHeight + 360, width, daysHeight, -1)};

struct Case {
    std::string name;
    std::size_t element; // which of the three
    platform::Drawing drawing;
};

inline std::vector<Case> cases() {
    const auto answers = [](int from, int to, auto msOf, auto rightOf) {
        record::Record r;
        for (int i = from; i < to; ++i)
            r.add(record::Mode::Standard, msOf(i), 7, rightOf(i));
        return r.recent();
    };
    const auto chart = [](const std::vector<record::Answer>& recent) {
        return record::drawChart(recent, width, height);
    };
    constexpr std::int64_t mixed[] = {2000, 3500, 75'000, 1200, 800, 2600};
    // Keys missed at every step of the shade scale: 1 never, 2 under 10 %, 3 under 25 %, 4 under 50 %, 5
    // half.
    record::Slips slips;
    for (int i = 0; i < 20; ++i)
        slips.add("12345", record::align(std::string("1") + (i < 1 ? "9" : "2") + (i < 4 ? "9" : "3") +
                                             (i < 8 ? "9" : "4") + (i < 10 ? "9" : "5"),
                                         "12345"));
    // Twelve days of 1 to 12 December, newest first; speeds and accuracies up and down, the 5th all wrong.
    std::vector<record::history::Day> days;
    for (int d = 12; d >= 1; --d) {
        record::Figures f;
        f.answers = 40;
        f.right = d == 5 ? 0 : 30 + (d * 7) % 11;
        f.ratePermille = f.right * 1000 / f.answers;
        if (f.right > 0)
            f.keysPerMinute = 120 + (d * 37) % 90;
        days.push_back({{2026, 12, d}, f});
    }
    return {{"right, wrong, a pause and a median", 0,
             chart(answers(
                 0, 6, [&](int i) { return mixed[i]; }, [](int i) { return i != 1 && i != 4; }))},
            {"fifty answers", 0, // the first ten of sixty have scrolled off
             chart(answers(
                 0, 60, [](int i) { return 700 + (i * 379) % 4100; }, [](int i) { return i % 7 != 3; }))},
            {"no answers yet", 0, chart({})},
            {"the pad, every step of its scale", 1, record::drawPad(slips, padWidth, padHeight)},
            {"the pad before any answer", 1, record::drawPad({}, padWidth, padHeight)},
            {"twelve practice days", 2, record::history::drawDaysChart(days, width, daysHeight)},
            {"no practice days yet", 2, record::history::drawDaysChart({}, width, daysHeight)}};
}

} // namespace lone_chart
