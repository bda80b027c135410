/*
 * Derives keystrokes from the successive texts of an entry box, and judges a log of them by
 * replaying it. EntryFollower compares each new text with the last one it accepted and logs the
 * difference as keys, timed from start, which has to come first for each item. Its enter hands the
 * log over and begins a new one. mark and accountsFor need only such a log, so they work on stored
 * keystrokes as well.
 */
#include "record/keystrokes/keystrokes.h"

#include <algorithm>

namespace record {

namespace {

constexpr std::string_view keypadCharacters = "0123456789.-/+*";

// The UTF-8 text's characters, each as its bytes.
std::vector<std::string> charactersOf(std::string_view text) {
    // A character of several bytes must stay whole, so that it counts as one key and one
    // Backspace. A continuation byte at the very start has nothing to join and stands alone.
    std::vector<std::string> out;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !out.empty())
            out.back() += c; // a continuation byte
        else
            out.emplace_back(1, c);
    return out;
}

// A typed letter B or E becomes ? here, so it cannot be taken for Backspace or Enter in the log.
char keyOfCharacter(const std::string& c) {
    return c.size() == 1 && keypadCharacters.find(c[0]) != std::string_view::npos ? c[0] : otherCharacter;
}

} // namespace

void EntryFollower::start(std::int64_t nowMs) {
    shownAt_ = nowMs;
    entry_.clear();
    keys_.clear();
}

bool EntryFollower::changed(std::string_view entry, std::int64_t nowMs, bool onPad) {
    std::vector<std::string> now = charactersOf(entry);
    const auto parted =
        std::mismatch(entry_.begin(), entry_.end(), now.begin(), now.end()).first - entry_.begin();
    // What the change brought: the new text between the part both texts begin with and the part both end
    // with.
    const auto kept = std::min(entry_.size(), now.size()) - static_cast<std::size_t>(parted);
    // The limit keeps the common ending from overlapping the common beginning. From 11 to 111 the
    // beginning takes 2 and the ending 0, leaving one new character; without it the ending would
    // take 2 as well and the subtraction below would wrap round.
    const auto ending =
        std::mismatch(entry_.rbegin(), entry_.rbegin() + static_cast<std::ptrdiff_t>(kept), now.rbegin())
            .first -
        entry_.rbegin();
    // Refused before anything is stored, so text() still gives the entry from before the change.
    if (now.size() - static_cast<std::size_t>(parted + ending) > 1)
        return false;
    const std::int64_t ms = nowMs - shownAt_;
    // From 124 to 1234 the log gets Backspace, 3 and 4, all at the same ms, though only the 3 is
    // new.
    for (auto n = static_cast<std::ptrdiff_t>(entry_.size()); n > parted; --n)
        keys_.push_back({ms, backspaceKey});
    for (auto c = now.begin() + parted; c != now.end(); ++c)
        keys_.push_back({ms, keyOfCharacter(*c), onPad});
    entry_ = std::move(now);
    return true;
}

// The log is left alone, so it need not replay to the entry any more; accountsFor can tell.
void EntryFollower::rebase(std::string_view entry) { entry_ = charactersOf(entry); }

std::string EntryFollower::text() const {
    std::string out;
    for (const std::string& c : entry_)
        out += c;
    return out;
}

// The log has no Enter yet, so characters still missing from the entry are not counted.
int EntryFollower::slips(std::string_view item) const { return mark(item, keys_).slips; }

// Comparing the counts before and after means that a second wrong key at the same place, or a
// Backspace, reports no slip.
Typed EntryFollower::follow(std::string_view item, std::string_view entry, std::int64_t nowMs) {
    const int before = slips(item);
    if (!changed(entry, nowMs))
        return {text(), false};
    return {std::nullopt, slips(item) > before};
}

// start also clears the moved-from log, and times the next item from this Enter until start is
// called again.
Keystrokes EntryFollower::enter(std::int64_t nowMs) {
    keys_.push_back({nowMs - shownAt_, enterKey});
    Keystrokes out = std::move(keys_);
    start(nowMs);
    return out;
}

bool accountsFor(std::span<const Keystroke> keys, std::string_view entry) {
    std::string replayed, typed;
    for (const Keystroke& k : keys) {
        if (k.key == enterKey)
            break;
        if (k.key != backspaceKey)
            replayed += k.key;
        else if (!replayed.empty())
            replayed.pop_back();
    }
    // Translated as the log was, so two characters off the keypad compare equal: both are ?.
    for (const std::string& c : charactersOf(entry))
        typed += keyOfCharacter(c);
    return replayed == typed;
}

Marked mark(std::string_view item, std::span<const Keystroke> keys) {
    Marked m;
    const std::size_t n = item.size();
    std::string entry;         // replayed
    std::vector<bool> slipped; // by place
    // An item of three characters has at least 4 places. A fourth key falls on Enter's place and
    // leaves it at 4; a fifth makes 5.
    std::size_t furthest = n;  // the last place a key reached, the item's Enter at least
    const auto slip = [&](std::size_t place, char key) {
        if (slipped.size() <= place)
            slipped.resize(place + 1);
        if (!slipped[place]) {
            slipped[place] = true;
            ++m.slips;
            m.slipped += key;
        }
    };
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const char key = keys[k].key;
        // Stands before the branches so that gaps ending in Backspace or Enter count too. A pause
        // of 7 s adds 5,000 ms.
        if (k > 0)
            m.typingMs += std::min(keys[k].ms - keys[k - 1].ms, longestGapMs);
        if (key == backspaceKey) {
            if (!entry.empty())
                entry.pop_back();
            continue;
        }
        const std::size_t place = entry.size();
        if (key == enterKey) {
            // 12 and Enter for item 125 is a slip on the 5. A place that slipped earlier is not
            // counted again.
            for (std::size_t p = 0; p < n; ++p) // what stands wrong, or is missing, at Enter
                if (p >= entry.size() || entry[p] != item[p])
                    slip(p, item[p]);
            break;
        }
        furthest = std::max(furthest, place);
        // Each key is judged by its own place, even after a standing slip: 135 for 125 is one
        // slip. A skipped character shifts the rest, so 15 makes two: the 5 where 2 was due, and
        // the missing 5 at Enter.
        if (place >= n || key != item[place])
            slip(place, place < n ? item[place] : key);
        entry += key;
    }
    m.places = static_cast<int>(furthest + 1);
    return m;
}

} // namespace record
