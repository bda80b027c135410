/*
 * Adds answers to running counts and sums them up on request. add is the only place here that
 * changes the counts; finger and padRow both go through keysWhere with a different test, and
 * commonest ranks the table of confusions.
 */
#include "record/weak_keys/slips.h"

#include <algorithm>

namespace record {

// The alignment must be the one made for this target, or misses would be set against digits that
// were not presented. Target 12 answered 13 presents 1 and 2, misses 2, and adds one to the
// confusion of 2 with 3.
void Slips::add(std::string_view target, const Alignment& alignment) {
    ++answers_;
    for (char c : target)
        if (c >= '0' && c <= '9')
            ++keys_[static_cast<std::size_t>(c - '0')].presented;
    // The pad counts digits; a slip on a symbol counts among the kinds only.
    const auto miss = [this](int key) {
        if (isDigitKey(key))
            ++keys_[static_cast<std::size_t>(key)].missed;
    };
    // Only the first count entries are edits. The rest of the array is zeroed and would read as
    // substitutions of 0 for 0.
    for (std::size_t i = 0; i < alignment.count; ++i) {
        const Edit& e = alignment.edits[i];
        ++kinds_[static_cast<std::size_t>(e.kind)];
        switch (e.kind) {
        case EditKind::Substitution:
            miss(e.due);
            if (isDigitKey(e.due)) // a symbol typed for a digit is some other character to the pad
                ++confusions_[static_cast<std::size_t>(e.due)]
                             [static_cast<std::size_t>(isDigitKey(e.typed) ? e.typed : otherKey)];
            break;
        case EditKind::Omission:
            miss(e.due);
            break;
        case EditKind::Transposition: // both keys of the pair stand in the wrong place
            miss(e.due);
            miss(e.typed);
            break;
        // Nothing was due here, so no key is charged; the edit shows in its kind alone.
        case EditKind::Insertion:
            break;
        }
    }
    kinds_[static_cast<std::size_t>(EditKind::Insertion)] += static_cast<std::int64_t>(alignment.extra);
}

KeyCount Slips::keysWhere(const std::function<bool(int digit)>& in) const {
    KeyCount sum;
    for (int d = 0; d < 10; ++d)
        if (in(d))
            sum.presented += key(d).presented, sum.missed += key(d).missed;
    return sum;
}

KeyCount Slips::finger(Finger f, Hand hand) const {
    return keysWhere([f, hand](int d) { return fingerOf(d, hand) == f; });
}

KeyCount Slips::padRow(int row) const {
    return keysWhere([row](int d) { return padRowOf(d) == row; });
}

std::vector<Confusion> Slips::commonest(std::size_t most) const {
    std::vector<Confusion> all;
    for (int due = 0; due < 10; ++due)
        for (int typed = 0; typed <= otherKey; ++typed)
            if (const std::int64_t n =
                    confusions_[static_cast<std::size_t>(due)][static_cast<std::size_t>(typed)])
                all.push_back({due, typed, n, padNeighbours(due, typed)});
    // The table was read by digit due, then key typed; a stable sort keeps that order among equal
    // counts, and the cut below relies on it.
    std::stable_sort(all.begin(), all.end(),
                     [](const Confusion& a, const Confusion& b) { return a.count > b.count; });
    if (all.size() > most)
        all.resize(most);
    return all;
}

} // namespace record
