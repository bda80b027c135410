#pragma once
// Each key's figures from the keystrokes of every item typed in the lessons, the test and the coach: how many
// times it was typed right, how often a slip fell where it was due, and its speed. A key's speed is 60,000
// divided by the median time from the keystroke before to a right keystroke of that key, over its last 30
// such keystrokes, in keystrokes a minute (of an even count, the lower of the two middle times). An item's
// first keystroke has no keystroke before it of that item, and is left out; so is a gap over 2 s, a pause
// rather than typing, and a gap of 0 ms, keys that came together as a paste brings them. Only keys typed
// while the entry still matches the item count: after a slip left standing, every key is off its place. A
// keypad character typed on the main keyboard (the practice window takes those) stands in the entry but
// counts for no key: neither right nor a slip, and not timed.

#include "record/keystrokes/keystrokes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace record {

// The keys that have figures, in the order the coach adds them.
inline constexpr std::string_view figuredKeys = "4567891230.-/+*";
inline constexpr int speedWindow = 30;
inline constexpr std::int64_t longestKeyGapMs = 2'000;

struct KeyFigure {
    std::int64_t right = 0;                       // keystrokes of the key where it was due
    std::int64_t slips = 0;                       // places it was due where another key came first
    std::optional<std::int64_t> perMinute;        // nothing before a timed right keystroke
    std::optional<std::int64_t> accuracyPermille; // right of right and slips, rounded down
    bool operator==(const KeyFigure&) const = default;
};

class KeyFigures {
public:
    // An item's keystrokes, Enter last.
    void add(std::string_view item, std::span<const Keystroke> keys);
    // The figures of one of figuredKeys; all empty for any other character.
    KeyFigure of(char key) const;
    void reset() { *this = {}; }

private:
    struct PerKey {
        std::array<std::uint16_t, speedWindow> gaps{}; // a ring of the last timed gaps, in ms
        int timed = 0;                                 // gaps held, up to speedWindow
        int next = 0;                                  // where the next goes
        std::int64_t right = 0, slips = 0;
    };
    std::array<PerKey, figuredKeys.size()> keys_{};
};

} // namespace record
