/*
 * Replays each item's keystrokes against the item and adds what they show to counters kept for
 * each key. The counters run on from item to item until reset, and of works the figures out from
 * them when asked. After a slip, keys count for nothing until Backspace brings the entry back in
 * line with the item.
 */
#include "record/keystrokes/key_figures.h"

#include <algorithm>
#include <string>
#include <vector>

namespace record {

namespace {

std::size_t indexOf(char key) { return figuredKeys.find(key); }

} // namespace

void KeyFigures::add(std::string_view item, std::span<const Keystroke> keys) {
    if (keys.empty()) // an answer whose keys were not followed
        return;
    std::string entry;
    std::vector<bool> slipped(item.size() + 1);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const char key = keys[k].key;
        if (key == backspaceKey) {
            if (!entry.empty())
                entry.pop_back();
            continue;
        }
        if (key == enterKey)
            break;
        const std::size_t place = entry.size();
        // For item 125 typed as 135, the 3 is a slip where 2 was due, and the 5 is skipped because
        // the entry 13 no longer matches.
        const bool onTrack = place < item.size() && item.compare(0, place, entry) == 0;
        entry += key;
        if (!onTrack || !keys[k].onPad)
            continue;
        // A slip is charged to the key that was due, not to the one struck.
        const std::size_t due = indexOf(item[place]);
        if (due == std::string_view::npos)
            continue;
        PerKey& p = keys_[due];
        if (key != item[place]) {
            if (!slipped[place]) // once for its place, as a lesson counts it
                ++p.slips;
            slipped[place] = true;
            continue;
        }
        ++p.right;
        // The keystroke before may be a Backspace, so a corrected key is timed from the erasing.
        // It also counts as right, beside the slip already noted for its place.
        const std::int64_t gap = k > 0 ? keys[k].ms - keys[k - 1].ms : 0;
        if (gap > 0 && gap <= longestKeyGapMs) {
            p.gaps[static_cast<std::size_t>(p.next)] = static_cast<std::uint16_t>(gap);
            p.next = (p.next + 1) % speedWindow;
            p.timed = std::min(p.timed + 1, speedWindow);
        }
    }
}

KeyFigure KeyFigures::of(char key) const {
    const std::size_t at = indexOf(key);
    if (at == std::string_view::npos)
        return {};
    const PerKey& p = keys_[at];
    KeyFigure f{p.right, p.slips, std::nullopt, std::nullopt};
    if (p.timed > 0) {
        // A copy, because nth_element reorders what it is given and the ring must keep its order
        // for the oldest gap to be replaced next.
        std::array<std::uint16_t, speedWindow> sorted = p.gaps;
        const auto end = sorted.begin() + p.timed;
        // Gaps of 200, 300, 400 and 500 ms give index 1, so 300 ms and 200 a minute. Only gaps
        // above 0 are stored, so the division below has no zero divisor.
        const auto middle = sorted.begin() + (p.timed - 1) / 2;
        std::nth_element(sorted.begin(), middle, end);
        f.perMinute = 60'000 / *middle;
    }
    if (p.right + p.slips > 0)
        f.accuracyPermille = p.right * 1000 / (p.right + p.slips);
    return f;
}

} // namespace record
