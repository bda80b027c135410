#include "record/history/chart.h"

#include "record/history/texts.h"
#include "record/shapes.h"
#include "record/texts.h"

#include <algorithm>
#include <vector>

namespace record::history {

using platform::Ink;
using platform::Shape;
using shapes::line;
using shapes::px;
using shapes::snap;
using shapes::text;
using Kind = Shape::Kind;
using Align = Shape::Align;

namespace {

// Room around the plot: speed labels on the left, accuracy labels on the right, the units and the best day's
// mark above, the dates and the legend below.
constexpr int leftRoom = 44 * px, rightRoom = 40 * px, topRoom = 30 * px, bottomRoom = 48 * px;
constexpr int mark = 6 * px;
constexpr std::string_view bestMark = "▼";
// A date under every this many bars, counted back from the newest, so labels never crowd.
constexpr std::size_t dateEvery = 7;

// The days shown, oldest first.
std::vector<Day> shownDays(std::span<const Day> days) {
    std::vector<Day> out(days.begin(),
                         days.begin() + static_cast<std::ptrdiff_t>(std::min(days.size(), chartDays)));
    std::reverse(out.begin(), out.end());
    return out;
}

std::string speedText(const Day& d) { return cellText(d.figures, Row::Speed); }
std::string rateText(const Day& d) { return cellText(d.figures, Row::Rate); }
std::string percentLabel(std::int64_t permille) { return std::to_string(permille / 10) + "%"; }

// The square that marks a day's accuracy, with a rim of the background so it stands out over a bar.
void rateMark(std::vector<Shape>& s, int cx, int y) {
    s.push_back({Kind::Fill, Ink::Back, cx - mark / 2 - px, y - mark / 2 - px, mark + 2 * px, mark + 2 * px});
    s.push_back({Kind::Fill, Ink::Median, cx - mark / 2, y - mark / 2, mark, mark});
}

} // namespace

SpeedScale speedScaleFor(std::int64_t fastest) {
    // Steps of 1, 2 or 5 times a power of ten; at most five of them up the axis.
    for (std::int64_t decade = 10;; decade *= 10)
        for (std::int64_t step : {decade, 2 * decade, 5 * decade}) {
            const std::int64_t top = std::max<std::int64_t>(1, (fastest + step - 1) / step) * step;
            if (top / step <= 5)
                return {top, step};
        }
}

RateScale rateScaleFor(std::int64_t lowestPermille) {
    // At least 90% to 100%, so that a day's wobble of a few tenths does not fill the height.
    for (std::int64_t step : {50, 100}) {
        const std::int64_t bottom = std::min<std::int64_t>(lowestPermille / step * step, 900);
        if ((1000 - bottom) / step <= 5)
            return {bottom, step};
    }
    return {lowestPermille / 200 * 200, 200};
}

platform::Drawing drawDaysChart(std::span<const Day> days, int width, int height) {
    platform::Drawing d;
    auto& s = d.shapes;
    const int left = leftRoom, right = snap(width) - rightRoom, top = topRoom,
              base = snap(height) - bottomRoom;
    const std::vector<Day> shown = shownDays(days);
    std::int64_t fastest = 0, lowest = 1000;
    for (const Day& day : shown) {
        fastest = std::max(fastest, day.figures.keysPerMinute.value_or(0));
        lowest = std::min(lowest, day.figures.ratePermille.value_or(1000));
    }
    const SpeedScale speed = speedScaleFor(fastest);
    const RateScale rate = rateScaleFor(lowest);
    const auto up = [&](std::int64_t part, std::int64_t whole) {
        return base - snap(static_cast<int>((base - top) * std::clamp<std::int64_t>(part, 0, whole) / whole));
    };
    const auto ySpeed = [&](std::int64_t v) { return up(v, speed.top); };
    const auto yRate = [&](std::int64_t permille) { return up(permille - rate.bottom, 1000 - rate.bottom); };

    // The two axes, with the grid at the speed's labelled ticks.
    s.push_back(text(0, top - 22 * px, "（打鍵/分）", Align::Left));
    s.push_back(text(snap(width), top - 22 * px, "（正解率）", Align::Right));
    for (std::int64_t v = 0; v <= speed.top; v += speed.step) {
        const int y = ySpeed(v);
        if (v > 0)
            s.push_back(line(Ink::Faint, left, y, right, y));
        shapes::tick(s, left, y, grouped(v), shapes::Side::Left);
    }
    for (std::int64_t p = rate.bottom; p <= 1000; p += rate.step)
        shapes::tick(s, right, yRate(p), percentLabel(p), shapes::Side::Right);
    s.push_back(line(Ink::Text, left, top, left, base));
    s.push_back(line(Ink::Text, right, top, right, base));
    s.push_back(line(Ink::Text, left, base, right, base));
    if (shown.empty()) {
        s.push_back(text((left + right) / 2, (top + base) / 2, std::string(noHistory), Align::Centre));
        return d;
    }

    // One slot per day the chart can hold, so bars keep their width as days come in; bars an even number of
    // pixels wide, so that their centres, where the marks stand, lie on whole pixels too.
    const int slot = snap((right - left) / static_cast<int>(chartDays));
    const int bar = std::max(2 * px, slot * 2 / 3 / (2 * px) * (2 * px));
    const auto centre = [&](std::size_t i) {
        return left + static_cast<int>(i) * slot + (slot - bar) / px / 2 * px + bar / 2;
    };
    const auto best = bestDay(shown);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Day& day = shown[i];
        const int cx = centre(i);
        const int y = ySpeed(day.figures.keysPerMinute.value_or(0));
        if (y < base)
            s.push_back({Kind::Fill, Ink::Right, cx - bar / 2, y, bar, base - y});
        if (best == i)
            s.push_back(text(cx, y - 7 * px, std::string(bestMark), Align::Centre));
        if ((shown.size() - 1 - i) % dateEvery == 0)
            s.push_back(text(cx, base + 10 * px,
                             std::to_string(day.date.month) + "/" + std::to_string(day.date.day),
                             Align::Centre));
    }
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        const int x1 = centre(i), x2 = centre(i + 1);
        const int y1 = yRate(*shown[i].figures.ratePermille), y2 = yRate(*shown[i + 1].figures.ratePermille);
        s.push_back({Kind::DashedLine, Ink::Median, x1, y1, x2 - x1, y2 - y1});
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        rateMark(s, centre(i), yRate(*shown[i].figures.ratePermille));

    // The legend, under the dates: a swatch and its meaning, in thirds of the width.
    const int ly = base + 34 * px, third = snap((right - left) / 3), sw = 10 * px;
    const auto legend = [&](int k, std::string meaning) {
        s.push_back(text(left + k * third + sw + 4 * px, ly, std::move(meaning), Align::Left));
    };
    s.push_back({Kind::Fill, Ink::Right, left, ly - 4 * px, sw, 8 * px});
    legend(0, "速さ（打鍵/分）");
    s.push_back({Kind::DashedLine, Ink::Median, left + third - 2 * px, ly, sw + 4 * px, 0});
    rateMark(s, left + third + sw / 2, ly);
    legend(1, "正解率");
    s.push_back(text(left + 2 * third, ly, std::string(bestMark), Align::Left));
    legend(2,
           best ? "最高 " + speedText(shown[*best]) + "（" + monthDayText(shown[*best].date) + "）" : "最高");
    return d;
}

std::string describeDaysChart(std::span<const Day> days) {
    if (days.empty())
        return std::string(noHistory);
    const std::vector<Day> shown = shownDays(days);
    const auto fromTo = [&](std::string (*show)(const Day&)) {
        return shown.size() == 1 ? show(shown.front()) : show(shown.front()) + "→" + show(shown.back());
    };
    std::string out = "直近" + std::to_string(shown.size()) + "日: 速さ " + fromTo(speedText) + " 打鍵/分";
    if (const auto best = bestDay(shown))
        out += ", 最高 " + speedText(shown[*best]) + "（" + monthDayText(shown[*best].date) + "）";
    out += ", 正解率 " + fromTo(rateText);
    return out;
}

} // namespace record::history
