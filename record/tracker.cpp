#include "record/tracker.h"

#include <algorithm>

namespace record {

int keystrokes(std::string_view entry) {
    int characters = 0;
    for (char c : entry)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80; // UTF-8: count lead bytes only
    return characters + 1;
}

void Tracker::targetShown() {
    shownAt_ = clock_.nowMs();
    follower_.start(shownAt_);
}

void Tracker::typed(std::string_view entry, bool onKeypad) {
    if (!follower_.changed(entry, clock_.nowMs(), onKeypad))
        follower_.rebase(entry); // a paste, which the practice window takes as it always has: no keys
}

void Tracker::entryWritten(std::string_view entry) { follower_.rebase(entry); }

void Tracker::submitted(Mode mode, std::string_view entry, std::string_view target, bool correct) {
    const std::int64_t now = clock_.nowMs();
    Keystrokes keys;
    if (follower_.keyed()) {
        keys = follower_.enter(entry, now);
        // Kept only where they tell something of the keypad's keys, and the whole story: not where a paste or
        // the placeholder stands in the entry.
        const bool onPad = std::any_of(keys.begin(), keys.end(), [](const Keystroke& k) {
            return k.onPad && k.key != backspaceKey && k.key != enterKey && k.key != otherCharacter;
        });
        if (!onPad || !accountsFor(keys, entry))
            keys.clear();
    }
    Pending p{mode, now - shownAt_, keystrokes(entry), correct, {}, 0, {}, std::move(keys)};
    p.targetLength = target.copy(p.target.data(), p.target.size());
    if (!correct)
        p.slips = align(entry, target);
    pending_ = std::move(p);
    if (answered)
        entry_.assign(entry);
}

void Tracker::counted() {
    if (pending_) {
        const Pending& p = *pending_;
        const std::string_view target(p.target.data(), p.targetLength);
        record_.add(p.mode, p.ms, p.keys, p.correct);
        record_.typed(target, p.slips, p.keystrokes);
        if (answered)
            answered({.activity = p.mode,
                      .ms = p.ms,
                      .keys = p.keys,
                      .correct = p.correct,
                      .target = target,
                      .entry = entry_,
                      .keystrokes = p.keystrokes});
        pending_.reset();
        if (changed)
            changed();
    }
    targetShown(); // the next target is on screen now
}

} // namespace record
