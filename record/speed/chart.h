#pragma once
// The chart of the last answers' times, as shapes (platform/drawing.h) and as the sentence a screen reader
// reads in its place. One bar per answer, oldest on the left, its height the seconds the answer took; a wrong
// answer's bar is hatched and crossed below the baseline, so it is told from a right one without colour; a
// pause reaches past the top, where it is cut and marked; a dashed line stands at the median.

#include "platform/drawing.h"
#include "record/record.h"

#include <span>
#include <string>

namespace record {

// The chart for an element of `width` x `height` twips.
platform::Drawing drawChart(std::span<const Answer> answers, int width, int height);

// "直近12問: 中央値 2.8秒, 最速 1.9秒, 最遅 6.1秒, 不正解 2問"
std::string describeChart(std::span<const Answer> answers);

// The seconds axis: the top of the scale and the step between labelled ticks, both in milliseconds, for the
// longest time shown.
struct Scale {
    std::int64_t topMs, stepMs;
    bool operator==(const Scale&) const = default;
};
Scale scaleFor(std::int64_t longestMs);

inline constexpr std::string_view noAnswersYet = "まだ解答がありません";

} // namespace record
