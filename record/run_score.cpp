/*
 * Sums answers into running totals and works out accuracy and speed from the totals, not from
 * averages of single answers. Both forms of add feed the same fields, so a score may mix answers
 * with and without keystrokes.
 */
#include "record/run_score.h"

#include "record/tracker.h"

namespace record {

void RunScore::add(std::string_view target, std::string_view entry, std::span<const Keystroke> keys,
                   bool correct) {
    ++answers;
    right += correct;
    const Marked m = mark(target, keys);
    dueKeys += m.places;
    slips += m.slips;
    for (char k : m.slipped)
        ++slipsOn[static_cast<std::size_t>(keyOf(k))];
    typingMs += m.typingMs;
    if (correct) {
        rightCharacters += static_cast<std::int64_t>(target.size());
        rightKeys += keystrokes(entry);
        speedKeys += keystrokes(entry) - 1; // the first keystroke starts the answer's time
    }
}

void RunScore::add(std::string_view target, std::string_view entry, std::int64_t ms, bool correct) {
    ++answers;
    right += correct;
    dueKeys += static_cast<std::int64_t>(target.size()) + 1;
    if (correct) {
        rightCharacters += static_cast<std::int64_t>(target.size());
        rightKeys += keystrokes(entry);
    } else {
        const Alignment a = align(entry, target);
        slips += static_cast<std::int64_t>(a.count + a.extra);
        for (std::size_t i = 0; i < a.count; ++i) {
            const Edit& e = a.edits[i];
            // Edits with no due key, and those counted in a.extra, add to the slips but to no key.
            if (e.due != noKey)
                ++slipsOn[static_cast<std::size_t>(e.due)];
            if (e.kind == EditKind::Transposition) // both keys of the pair stand in the wrong place
                ++slipsOn[static_cast<std::size_t>(e.typed)];
        }
    }
    // A wrong answer adds its time but no keystrokes, so it lowers the speed.
    if (ms <= pauseMs) {
        typingMs += ms;
        speedKeys += correct ? keystrokes(entry) : 0;
    }
}

std::optional<std::int64_t> RunScore::accuracyPermille() const {
    if (dueKeys == 0)
        return std::nullopt;
    // Slips can outnumber the places due; accuracy then stops at 0. With 7 due and 1 slip, 6000 /
    // 7 gives 857.
    const std::int64_t kept = dueKeys > slips ? dueKeys - slips : 0;
    return kept * 1000 / dueKeys;
}

std::optional<std::int64_t> RunScore::keysPerMinute() const {
    return typingMs > 0 ? std::optional<std::int64_t>(speedKeys * 60'000 / typingMs) : std::nullopt;
}

bool RunScore::reaches(std::int64_t perMinute) const {
    // Multiplied out to avoid division: 119 keys in 120,000 ms give 7,140,000, short of 7,200,000
    // for 60.
    return typingMs > 0 && speedKeys * 60'000 >= perMinute * typingMs;
}

} // namespace record
