#pragma once
// The history's chart, as shapes (platform/drawing.h) and as the sentence a screen reader reads in its place:
// the last practice days, oldest on the left, a bar a day as high as its speed (on the left axis), its
// accuracy a square on a dashed line (on the right axis), and the fastest day marked with a triangle above
// its bar; a legend names all three, so no meaning rests on colour alone.

#include "platform/drawing.h"
#include "record/history/days.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace record::history {

// Practice days the chart shows.
inline constexpr std::size_t chartDays = 30;

// The chart of `days` (newest first, as Reader::days gives them) for an element of `width` x `height` twips.
platform::Drawing drawDaysChart(std::span<const Day> days, int width, int height);

// "直近14日: 速さ 152→181 打鍵/分, 最高 190（12月3日）, 正解率 96.0%→97.5%"
std::string describeDaysChart(std::span<const Day> days);

// The speed axis: its top and the step between labelled ticks, in keystrokes a minute, for the fastest day.
struct SpeedScale {
    std::int64_t top, step;
    bool operator==(const SpeedScale&) const = default;
};
SpeedScale speedScaleFor(std::int64_t fastest);

// The accuracy axis runs from `bottom` to 100%, in steps of `step` (both per mille), for the least accurate
// day.
struct RateScale {
    std::int64_t bottom, step;
    bool operator==(const RateScale&) const = default;
};
RateScale rateScaleFor(std::int64_t lowestPermille);

} // namespace record::history
