/*
 * Turns the last answers into a bar chart and into a sentence saying the same. Both start from
 * timedTimes, the sorted times without the pauses, whose last element sets the scale and whose
 * middle gives the median. Shapes are added back to front: axis and grid, then bars with their
 * marks, then the baseline, the median line and the legend. Positions are in twips, snapped to
 * whole pixels, with y growing downwards.
 */
#include "record/speed/chart.h"

#include "record/shapes.h"
#include "record/texts.h"

#include <algorithm>
#include <vector>

namespace record {

using platform::Ink;
using platform::Shape;
using Kind = platform::Shape::Kind;
using Align = platform::Shape::Align;

using shapes::line;
using shapes::px;
using shapes::snap;
using shapes::text;

namespace {

// Room around the plot: tick labels on the left, the unit above, the legend below.
constexpr int axisRoom = 44 * px, rightRoom = 8 * px, topRoom = 24 * px, bottomRoom = 40 * px;
constexpr int markSize = 6 * px;

// Sorted ascending because the callers take front() as the fastest, back() as the slowest, and
// medianOf reads the middle.
std::vector<std::int64_t> timedTimes(std::span<const Answer> answers) {
    std::vector<std::int64_t> out;
    for (const Answer& a : answers)
        if (!a.pause())
            out.push_back(a.ms);
    std::sort(out.begin(), out.end());
    return out;
}

// `sorted` must not be empty, or n - 1 wraps round. An odd count takes the same middle element
// twice, an even one the two beside the middle; the + 1 rounds a half up, so 2000 and 2501 give
// 2251.
std::int64_t medianOf(const std::vector<std::int64_t>& sorted) {
    const std::size_t n = sorted.size();
    return (sorted[(n - 1) / 2] + sorted[n / 2] + 1) / 2;
}

// A tick's label without its unit: "2", "0.5".
std::string secondsLabel(std::int64_t ms) {
    if (ms % 1000 == 0)
        return std::to_string(ms / 1000);
    // The unit is cut by its length in bytes, since it takes more than one: 500 becomes "0.5".
    const std::string s = seconds(ms);
    return s.substr(0, s.size() - std::string_view("秒").size());
}

} // namespace

// The first step that needs five ticks or fewer wins. For 6100 ms, 500 needs 13 and 1000 needs 7,
// but 2000 needs 4, giving a top of 8000. A time of 0 still gets one step, so the top is never 0
// and yOf can divide by it.
Scale scaleFor(std::int64_t longestMs) {
    // Steps a reader counts in easily; at most five of them up the axis.
    for (std::int64_t step : {500, 1000, 2000, 5000, 10'000, 15'000, 20'000}) {
        const std::int64_t top = std::max<std::int64_t>(1, (longestMs + step - 1) / step) * step;
        if (top / step <= 5)
            return {top, step};
    }
    // Reached only past 100 seconds, the most that five steps of 20,000 cover.
    return {pauseMs, 20'000};
}

platform::Drawing drawChart(std::span<const Answer> answers, int width, int height) {
    platform::Drawing d;
    auto& s = d.shapes;
    const int left = axisRoom, right = snap(width) - rightRoom, top = topRoom,
              base = snap(height) - bottomRoom;
    const std::vector<std::int64_t> times = timedTimes(answers);
    const Scale scale = scaleFor(times.empty() ? 1000 : times.back());
    // Times past the top are held at it. Over a plot 3000 twips high with a top of 8000, 6100 ms
    // rises 2287, snapped to 2280.
    const auto yOf = [&](std::int64_t ms) {
        return base - snap(static_cast<int>((base - top) * std::min(ms, scale.topMs) / scale.topMs));
    };

    // The seconds axis, with the grid at each labelled tick.
    s.push_back(text(0, top - 14 * px, "（秒）", Align::Left));
    for (std::int64_t ms = 0; ms <= scale.topMs; ms += scale.stepMs) {
        const int y = yOf(ms);
        // No grid line at 0, where the baseline goes.
        if (ms > 0)
            s.push_back(line(Ink::Faint, left, y, right, y));
        shapes::tick(s, left, y, secondsLabel(ms), shapes::Side::Left);
    }
    s.push_back(line(Ink::Text, left, top, left, base));

    // The early return skips the legend as well, and the baseline is drawn here because the later
    // one is not reached.
    if (answers.empty()) {
        s.push_back(line(Ink::Text, left, base, right, base));
        s.push_back(text((left + right) / 2, (top + base) / 2, std::string(noAnswersYet), Align::Centre));
        return d;
    }

    // One slot per answer the chart can hold, so bars keep their width as answers come in.
    const int slot = snap((right - left) / static_cast<int>(chartAnswers));
    // A slot of 120 twips gets a bar of 75, five pixels; the gap of three pixels puts it two
    // pixels in, one of them there to keep even a bar as wide as its slot off the axis.
    const int bar = std::max(px, snap(slot * 2 / 3));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const Answer& a = answers[i];
        const int x = left + static_cast<int>(i) * slot + (slot - bar) / px / 2 * px + px;
        const int y = a.pause() ? top : yOf(a.ms);
        const Ink ink = a.correct ? Ink::Right : Ink::Wrong;
        s.push_back({a.correct ? Kind::Fill : Kind::Hatch, ink, x, y, bar, base - y});
        if (a.pause()) { // cut off near the top, with an arrow above: it went on past the scale
            // A band in the background colour, one pixel wider than the bar on each side; it must
            // follow the bar to cut it.
            s.push_back({Kind::Fill, Ink::Back, x - px, y + 4 * px, bar + 2 * px, 2 * px});
            s.push_back(text(x + bar / 2, top - 6 * px, "↑", Align::Centre));
        }
        if (!a.correct) { // a cross under the baseline
            const int cx = x + bar / 2, cy = base + 3 * px + markSize / 2;
            s.push_back(
                line(Ink::Text, cx - markSize / 2, cy - markSize / 2, cx + markSize / 2, cy + markSize / 2));
            s.push_back(
                line(Ink::Text, cx - markSize / 2, cy + markSize / 2, cx + markSize / 2, cy - markSize / 2));
        }
    }
    s.push_back(line(Ink::Text, left, base, right, base));

    if (!times.empty()) {
        const int y = yOf(medianOf(times));
        s.push_back({Kind::DashedLine, Ink::Median, left, y, right - left, 0});
    }

    // The legend, under the crosses: a swatch and its meaning, in quarters of the width.
    const int ly = base + 26 * px, quarter = snap((right - left) / 4), sw = 10 * px;
    // Sets the swatch's x itself, which is why the calls below pass 0 for it.
    const auto legend = [&](int k, Shape swatch, std::string meaning) {
        swatch.x = left + k * quarter;
        s.push_back(swatch);
        s.push_back(text(left + k * quarter + sw + 4 * px, ly, std::move(meaning), Align::Left));
    };
    legend(0, {Kind::Fill, Ink::Right, 0, ly - 4 * px, sw, 8 * px}, "正解");
    legend(1, {Kind::Hatch, Ink::Wrong, 0, ly - 4 * px, sw, 8 * px}, "不正解（×）");
    legend(2, {Kind::DashedLine, Ink::Median, 0, ly, sw, 0},
           times.empty() ? "中央値" : "中央値 " + seconds(medianOf(times)));
    legend(3, text(0, ly, "↑", Align::Left), "休止（60秒超）");
    return d;
}

std::string describeChart(std::span<const Answer> answers) {
    if (answers.empty())
        return std::string(noAnswersYet);
    const std::vector<std::int64_t> times = timedTimes(answers);
    const auto wrong =
        std::count_if(answers.begin(), answers.end(), [](const Answer& a) { return !a.correct; });
    const auto pauses = answers.size() - times.size();
    std::string out = "直近" + std::to_string(answers.size()) + "問: ";
    // Skipped when every answer was a pause. The fastest and slowest are taken from right and
    // wrong answers alike.
    if (!times.empty())
        out += "中央値 " + seconds(medianOf(times)) + ", 最速 " + seconds(times.front()) + ", 最遅 " +
               seconds(times.back()) + ", ";
    out += "不正解 " + std::to_string(wrong) + "問";
    if (pauses > 0)
        out += ", 休止 " + std::to_string(pauses) + "問";
    return out;
}

} // namespace record
