#include "record/weak_keys/alignment.h"

#include <algorithm>

namespace record {

namespace {

// The entry's characters as keys, and how many characters it held in all.
struct Keys {
    std::array<std::int8_t, alignedCharacters> key{};
    std::size_t count = 0, total = 0;
};

Keys keysOf(std::string_view entry) {
    Keys k;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const auto c = static_cast<unsigned char>(entry[i]);
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte: the character was counted at its lead byte
        if (k.count < alignedCharacters)
            k.key[k.count++] = static_cast<std::int8_t>(c < 0x80 ? keyOf(static_cast<char>(c)) : otherKey);
        ++k.total;
    }
    return k;
}

} // namespace

Alignment align(std::string_view entry, std::string_view target) {
    const Keys typed = keysOf(entry);
    const std::size_t m = std::min(target.size(), longestTarget), n = typed.count;
    std::array<std::int8_t, longestTarget> due{};
    for (std::size_t i = 0; i < m; ++i)
        due[i] = static_cast<std::int8_t>(keyOf(target[i]));
    // Any other character matches nothing, not even another one.
    const auto same = [](int a, int b) { return a == b && a != otherKey; };

    // d[i][j]: the fewest edits between the first i digits due and the first j keys typed.
    std::array<std::array<std::uint8_t, alignedCharacters + 1>, longestTarget + 1> d{};
    for (std::size_t i = 0; i <= m; ++i)
        for (std::size_t j = 0; j <= n; ++j) {
            if (i == 0 || j == 0) {
                d[i][j] = static_cast<std::uint8_t>(i + j);
                continue;
            }
            const int cost = same(due[i - 1], typed.key[j - 1]) ? 0 : 1;
            int best = std::min({d[i - 1][j - 1] + cost, d[i - 1][j] + 1, d[i][j - 1] + 1});
            if (i > 1 && j > 1 && same(due[i - 1], typed.key[j - 2]) && same(due[i - 2], typed.key[j - 1]) &&
                due[i - 1] != due[i - 2])
                best = std::min(best, d[i - 2][j - 2] + 1);
            d[i][j] = static_cast<std::uint8_t>(best);
        }

    // Back from the ends; the edits come out right to left.
    Alignment a;
    const auto push = [&a](EditKind kind, std::size_t at, int dueKey, int typedKey) {
        a.edits[a.count++] = {kind, static_cast<std::uint8_t>(at), static_cast<std::int8_t>(dueKey),
                              static_cast<std::int8_t>(typedKey)};
    };
    std::size_t i = m, j = n;
    while (i > 0 || j > 0) {
        const int here = d[i][j];
        if (i > 0 && j > 0 && same(due[i - 1], typed.key[j - 1]) && here == d[i - 1][j - 1]) {
            --i, --j;
        } else if (i > 1 && j > 1 && same(due[i - 1], typed.key[j - 2]) &&
                   same(due[i - 2], typed.key[j - 1]) && due[i - 1] != due[i - 2] &&
                   here == d[i - 2][j - 2] + 1) {
            push(EditKind::Transposition, i - 2, due[i - 2], due[i - 1]);
            i -= 2, j -= 2;
        } else if (i > 0 && j > 0 && here == d[i - 1][j - 1] + 1) {
            push(EditKind::Substitution, i - 1, due[i - 1], typed.key[j - 1]);
            --i, --j;
        } else if (i > 0 && here == d[i - 1][j] + 1) {
            push(EditKind::Omission, i - 1, due[i - 1], noKey);
            --i;
        } else {
            push(EditKind::Insertion, i, noKey, typed.key[j - 1]);
            --j;
        }
    }
    std::reverse(a.edits.begin(), a.edits.begin() + static_cast<std::ptrdiff_t>(a.count));
    a.extra = typed.total - typed.count;
    return a;
}

} // namespace record
