#pragma once
// An answer as it enters the record, from the practice window, a lesson or a test: what whoever keeps a
// history of the answers writes down.

#include "record/history/format.h"
#include "record/keystrokes/keystrokes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace record {

struct Answered {
    history::Activity activity;
    std::int64_t ms; // from the target on screen to Enter
    int keys;        // the entry's characters and one for Enter
    bool correct;
    std::string_view target, entry;
    std::optional<history::Timestamp> started = {}; // a lesson's or a test's: when it began
    bool timeUp = false;                            // a test's item on screen when its time ran out
    std::span<const Keystroke> keystrokes = {};     // a lesson's or a test's: how the entry was typed
};

} // namespace record
