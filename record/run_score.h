#pragma once
// A lesson's or a test's answers added up, by one set of rules wherever the answers come from: the lesson
// being typed now, or the lines of a history read back at the next start.
//
// Keystroke accuracy: of the keystrokes the targets asked for (their characters and one Enter each), the
// share not lost to a slip, each edit of the alignment (record/weak_keys/alignment.h) a slip; shown in
// thousandths rounded down, so that 98.0 % on screen is never short of 98.0 %. The speed is the record's net
// speed: keystrokes of right answers over the time of all answers that are not pauses.

#include "record/record.h"
#include "record/weak_keys/alignment.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace record {

// The keys a slip can fall on: the digits and the keypad's symbols (alignment.h), by key.
inline constexpr std::size_t slipKeys = otherKey + 1 + symbolKeys.size();

struct RunScore {
    int answers = 0, right = 0;
    std::int64_t dueKeys = 0;         // the targets' characters and one Enter each
    std::int64_t slips = 0;           // edits between the entries and their targets
    std::int64_t rightCharacters = 0; // the characters of the targets typed exactly, Enter not counted
    Tally tally;
    std::array<std::int64_t, slipKeys> slipsOn{}; // per key due: typed wrong, left out or swapped
    bool timeUp = false; // a test that ran its time, as against one stopped or cut short

    void add(std::string_view target, std::string_view entry, std::int64_t ms, bool correct);

    // Right keystrokes per thousand, rounded down; nothing before the first answer.
    std::optional<std::int64_t> accuracyPermille() const;
    // Net keystrokes a minute, halves rounded up; nothing before an answer that is not a pause.
    std::optional<std::int64_t> keysPerMinute() const;
};

} // namespace record
