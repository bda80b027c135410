#pragma once
// The practice record: how fast and how exactly the user answers in this run. Each answer arrives with its
// time and keystrokes; the record keeps running totals per mode, a histogram of answer times for the median,
// the last 50 answers for the chart, which keys and kinds of slip went wrong, and each key's speed and
// accuracy from the keystrokes of every keypad key typed (in lessons, tests, the coach and the practice
// window), so its memory stays the same however long the run. What lasts between runs is the history
// (record/history), kept only when the user asks; the key figures are rebuilt from it when a window that
// shows them first opens.

#include "practice/numbers.h"
#include "record/keystrokes/key_figures.h"
#include "record/weak_keys/slips.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace record {

using practice::Mode;

// An answer that took longer than this is a pause: it counts in answers and accuracy, never in times.
inline constexpr std::int64_t pauseMs = 60'000;
// Answers the chart shows.
inline constexpr std::size_t chartAnswers = 50;
// The median is taken from times rounded to this many milliseconds.
inline constexpr std::int64_t histogramStepMs = 10;

struct Answer {
    std::int64_t number = 0; // 1 for the first answer since the record began
    Mode mode = Mode::Standard;
    std::int64_t ms = 0; // from the target on screen to Enter or OK
    int keys = 0;        // the entry's characters and one for Enter
    bool correct = false;
    bool pause() const { return ms > pauseMs; }
    bool operator==(const Answer&) const = default;
};

// a / b rounded half up, for b > 0 and a >= 0.
constexpr std::int64_t roundedRatio(std::int64_t a, std::int64_t b) { return (2 * a + b) / (2 * b); }

// A column of the record's table.
enum class Column { Standard, High, Total };

// A column's figures; empty where there is nothing to show yet.
struct Figures {
    std::int64_t answers = 0, right = 0;
    std::optional<std::int64_t> ratePermille;   // right answers per thousand answers, rounded
    std::optional<std::int64_t> keysPerMinute;  // net: keystrokes of right answers over all timed time
    std::optional<std::int64_t> keysPerHour;    // the same per hour
    std::optional<std::int64_t> medianMs;       // of timed answers
    std::optional<std::int64_t> fastestRightMs; // of timed right answers
};

// The running sums a column's figures come from. The median needs the times themselves: whoever keeps a
// tally keeps them too, each to the nearest histogramStepMs (timeSteps).
struct Tally {
    std::int64_t answers = 0, right = 0;
    std::int64_t timed = 0, timedMs = 0, rightKeys = 0; // timed: the answers that are not pauses
    std::optional<std::int64_t> fastestRightMs;
    // Counts an answer of `ms` >= 0.
    void add(std::int64_t ms, int keys, bool correct);
    Tally& operator+=(const Tally& t);
};

// A timed answer's time in steps of histogramStepMs, halves rounded up: the place it takes for the median.
std::size_t timeSteps(std::int64_t ms);

// The figures of a tally; `nthSteps(k)` gives the time in steps of the k-th (from 0) shortest timed answer.
Figures figuresOf(const Tally& t, const std::function<std::size_t(std::int64_t k)>& nthSteps);

class Record {
public:
    Record();

    void add(Mode mode, std::int64_t ms, int keys, bool correct);
    void reset();

    Figures figures(Column column) const;
    // The last answers, oldest first: at most chartAnswers.
    std::vector<Answer> recent() const;
    // Which keys and which kinds of slip, over the same answers.
    Slips& slips() { return slips_; }
    const Slips& slips() const { return slips_; }
    // An answer, typed as `keys` (none where they were not followed): its slips and its keys' figures. Every
    // answer's slips and keys enter the record here, wherever it was typed.
    void typed(std::string_view target, std::string_view entry, std::span<const Keystroke> keys,
               bool correct);
    // The same with the entry's slips worked out already (none for a right answer).
    void typed(std::string_view target, const Alignment& slips, std::span<const Keystroke> keys);
    // Each key's speed and accuracy, from the keypad's keystrokes.
    KeyFigures& keys() { return keys_; }
    const KeyFigures& keys() const { return keys_; }

private:
    std::array<Tally, 2> tallies_;                         // standard, high
    std::array<std::vector<std::uint32_t>, 2> histograms_; // their timed answers by timeSteps
    std::array<Answer, chartAnswers> recent_ = {}; // a ring: answer number n lies at (n - 1) % chartAnswers
    std::int64_t count_ = 0;                       // answers since the record began
    Slips slips_;
    KeyFigures keys_;
};

} // namespace record
