#include "record/run_score.h"

#include "record/tracker.h"

namespace record {

void RunScore::add(std::string_view target, std::string_view entry, std::int64_t ms, bool correct) {
    ++answers;
    right += correct;
    dueKeys += static_cast<std::int64_t>(target.size()) + 1;
    if (correct) {
        rightCharacters += static_cast<std::int64_t>(target.size());
    } else {
        const Alignment a = align(entry, target);
        slips += static_cast<std::int64_t>(a.count + a.extra);
        for (std::size_t i = 0; i < a.count; ++i) {
            const Edit& e = a.edits[i];
            if (e.due != noKey)
                ++slipsOn[static_cast<std::size_t>(e.due)];
            if (e.kind == EditKind::Transposition) // both keys of the pair stand in the wrong place
                ++slipsOn[static_cast<std::size_t>(e.typed)];
        }
    }
    tally.add(ms, keystrokes(entry), correct);
}

std::optional<std::int64_t> RunScore::accuracyPermille() const {
    if (dueKeys == 0)
        return std::nullopt;
    const std::int64_t kept = dueKeys > slips ? dueKeys - slips : 0;
    return kept * 1000 / dueKeys;
}

std::optional<std::int64_t> RunScore::keysPerMinute() const {
    return figuresOf(tally, [](std::int64_t) { return std::size_t{0}; }).keysPerMinute;
}

} // namespace record
