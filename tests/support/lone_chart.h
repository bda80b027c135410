#pragma once
// The record window's chart alone in a window, and the answers the painted-chart tests draw in it: right and
// wrong ones, a pause cut at the top, a median between grid lines; a full chart; and none yet. It never takes
// the focus, so no focus frame is painted over it.

#include "platform/element.h"
#include "record/record.h"

#include <array>
#include <string>
#include <vector>

namespace lone_chart {

constexpr int width = 8160, height = 3000; // the record window's chart, in twips
constexpr platform::Frame frame{"frmPainted", "chart", 1200, 1200, width + 240, height + 240};
constexpr std::array<platform::Element, 1> elements{
    platform::chart("picPainted", 120, 120, width, height, -1)};

struct Case {
    std::string name;
    std::vector<record::Answer> recent;
};

inline std::vector<Case> cases() {
    const auto answers = [](int from, int to, auto msOf, auto rightOf) {
        record::Record r;
        for (int i = from; i < to; ++i)
            r.add(record::Mode::Standard, msOf(i), 7, rightOf(i));
        return r.recent();
    };
    constexpr std::int64_t mixed[] = {2000, 3500, 75'000, 1200, 800, 2600};
    return {{"right, wrong, a pause and a median",
             answers(
                 0, 6, [&](int i) { return mixed[i]; }, [](int i) { return i != 1 && i != 4; })},
            {"fifty answers", // the first ten of sixty have scrolled off
             answers(
                 0, 60, [](int i) { return 700 + (i * 379) % 4100; }, [](int i) { return i % 7 != 3; })},
            {"no answers yet", {}}};
}

} // namespace lone_chart
