#include "record/weak_keys/slips.h"

#include <algorithm>
#include <cstdlib>

namespace record {

namespace {

struct PadKey {
    int row, left, right; // columns it covers
};

constexpr PadKey padKey(int digit) {
    if (digit == 0)
        return {3, 0, 1};
    const int column = (digit - 1) % 3;
    return {2 - (digit - 1) / 3, column, column};
}

} // namespace

Finger fingerOf(int digit) {
    if (digit == 0)
        return Finger::Thumb;
    return static_cast<Finger>((digit - 1) % 3);
}

int padRowOf(int digit) { return padKey(digit).row; }

bool padNeighbours(int a, int b) {
    if (a < 0 || a > 9 || b < 0 || b > 9 || a == b)
        return false;
    const PadKey p = padKey(a), q = padKey(b);
    const bool columnsMeet = p.left <= q.right && q.left <= p.right;
    const bool sideBySide = p.row == q.row && (p.right + 1 == q.left || q.right + 1 == p.left);
    return (columnsMeet && std::abs(p.row - q.row) == 1) || sideBySide;
}

void Slips::add(std::string_view target, const Alignment& alignment) {
    ++answers_;
    for (char c : target)
        if (c >= '0' && c <= '9')
            ++keys_[static_cast<std::size_t>(c - '0')].presented;
    const auto miss = [this](int digit) { ++keys_[static_cast<std::size_t>(digit)].missed; };
    for (std::size_t i = 0; i < alignment.count; ++i) {
        const Edit& e = alignment.edits[i];
        ++kinds_[static_cast<std::size_t>(e.kind)];
        switch (e.kind) {
        case EditKind::Substitution:
            miss(e.due);
            ++confusions_[static_cast<std::size_t>(e.due)][static_cast<std::size_t>(e.typed)];
            break;
        case EditKind::Omission:
            miss(e.due);
            break;
        case EditKind::Transposition: // both digits of the pair stand in the wrong place
            miss(e.due);
            miss(e.typed);
            break;
        case EditKind::Insertion:
            break;
        }
    }
    kinds_[static_cast<std::size_t>(EditKind::Insertion)] += static_cast<std::int64_t>(alignment.extra);
}

KeyCount Slips::keysWhere(bool (*in)(int digit, int group), int group) const {
    KeyCount sum;
    for (int d = 0; d < 10; ++d)
        if (in(d, group))
            sum.presented += key(d).presented, sum.missed += key(d).missed;
    return sum;
}

KeyCount Slips::finger(Finger f) const {
    return keysWhere([](int d, int group) { return static_cast<int>(fingerOf(d)) == group; },
                     static_cast<int>(f));
}

KeyCount Slips::padRow(int row) const {
    return keysWhere([](int d, int group) { return padRowOf(d) == group; }, row);
}

std::vector<Confusion> Slips::commonest(std::size_t most) const {
    std::vector<Confusion> all;
    for (int due = 0; due < 10; ++due)
        for (int typed = 0; typed <= otherKey; ++typed)
            if (const std::int64_t n =
                    confusions_[static_cast<std::size_t>(due)][static_cast<std::size_t>(typed)])
                all.push_back({due, typed, n, padNeighbours(due, typed)});
    std::stable_sort(all.begin(), all.end(),
                     [](const Confusion& a, const Confusion& b) { return a.count > b.count; });
    if (all.size() > most)
        all.resize(most);
    return all;
}

} // namespace record
