#pragma once
// A lesson's or a test's answers added up, by one set of rules wherever the answers come from: the lesson
// being typed now, or the lines of a history read back at the next start.
//
// An answer whose keystrokes were logged (record/keystrokes) is judged on them, as typing tutors judge:
// keystroke accuracy is the share of the places typed (the target's characters, its Enter, and each key
// typed past it) where no wrong key came, even one put right with Backspace; the speed counts each right
// answer's keystrokes after its first over the typing's time, which runs from the first keystroke and
// counts a pause between two keystrokes for five seconds at most, so reading the item costs nothing and no
// answer is left out. An answer kept by an earlier version, without its keystrokes, is judged as that version
// did: the slips by aligning the entry at Enter with its target, the time from the target on screen to
// Enter, an answer over a minute left out of the speed.
//
// Accuracy is shown in thousandths and the speed in keystrokes a minute, both rounded down, so that a goal
// on screen is never met by rounding.

#include "record/keystrokes/keystrokes.h"
#include "record/record.h"
#include "record/weak_keys/alignment.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace record {

// The keys a slip can fall on: the digits and the keypad's symbols (alignment.h), by key.
inline constexpr std::size_t slipKeys = otherKey + 1 + symbolKeys.size();

struct RunScore {
    int answers = 0, right = 0;
    std::int64_t dueKeys = 0;         // the places judged: the targets' characters and one Enter each, and
                                      // every key typed past a target
    std::int64_t slips = 0;           // places where a wrong key came
    std::int64_t rightCharacters = 0; // the characters of the targets typed exactly, Enter not counted
    std::int64_t rightKeys = 0;       // the right answers' keystrokes: their characters and Enter
    std::int64_t speedKeys = 0, typingMs = 0; // the speed's keystrokes, and the time they took
    std::array<std::int64_t, slipKeys> slipsOn{}; // per key: due where a slip came, or typed past a target
    bool timeUp = false; // a test that ran its time, as against one stopped or cut short

    // An answer with its keystrokes, Enter last.
    void add(std::string_view target, std::string_view entry, std::span<const Keystroke> keys, bool correct);
    // An answer kept without them: `ms` from the target on screen to Enter.
    void add(std::string_view target, std::string_view entry, std::int64_t ms, bool correct);

    // Right keystrokes per thousand, rounded down; nothing before the first answer.
    std::optional<std::int64_t> accuracyPermille() const;
    // Keystrokes a minute, rounded down; nothing before an answer took any time.
    std::optional<std::int64_t> keysPerMinute() const;
    // Whether the speed reaches `perMinute` exactly, never by rounding: 59.5 a minute is short of 60.
    bool reaches(std::int64_t perMinute) const;
};

} // namespace record
