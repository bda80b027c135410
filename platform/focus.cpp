/*
 * Picks rows by scanning the element table, asking the caller's predicates which rows count at
 * that moment; nothing is kept between calls and no focus is moved here. Searches by tab order
 * compare strictly, so equal tabs go to the row earlier in the table. For access keys, each
 * candidate's current caption is decoded to one upper-case code point and compared with the
 * pressed key, and the caller gets back a row and whether to click it.
 */
#include "platform/focus.h"

#include <cstdint>
#include <utility>

namespace platform {

namespace {
bool samePlace(const Element& a, const Element& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

char32_t upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

// The code point that starts at s[i] (UTF-8); malformed bytes stand for themselves.
char32_t decodeAt(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    const int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (more == 0 || i + more >= s.size())
        return b;
    // The lead byte keeps 5, 4 or 3 payload bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t c = b & (0x3F >> more);
    for (int k = 1; k <= more; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return b;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    return c;
}
} // namespace

// `from` must index a row, since its place and tab are read unchecked.
std::size_t focusAfterHiding(std::span<const Element> rows, std::size_t from,
                             const std::function<bool(std::size_t)>& focusable,
                             const std::function<bool(std::size_t)>& shownWithIt) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i != from && rows[i].tab >= 0 && samePlace(rows[i], rows[from]) && focusable(i))
            return i;
    if (shownWithIt) {
        const std::size_t first =
            firstInTabOrder(rows, [&](std::size_t i) { return i != from && shownWithIt(i) && focusable(i); });
        if (first != SIZE_MAX)
            return first;
    }
    const auto order = [&](std::size_t k) {
        const std::int64_t t = rows[k].tab;            // long is 32 bits on Windows
        // With `from` at tab 5, tab 7 stays 7 and tab 2 becomes 2 + INT32_MAX, behind it; 64 bits
        // keep the sum from overflowing.
        return t > rows[from].tab ? t : t + INT32_MAX; // wrap round to the start
    };
    std::size_t best = SIZE_MAX;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i != from && rows[i].tab >= 0 && focusable(i) && (best == SIZE_MAX || order(i) < order(best)))
            best = i;
    return best;
}

std::size_t firstInTabOrder(std::span<const Element> rows,
                            const std::function<bool(std::size_t)>& focusable) {
    std::size_t first = SIZE_MAX;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].tab >= 0 && focusable(i) && (first == SIZE_MAX || rows[i].tab < rows[first].tab))
            first = i;
    return first;
}

char32_t accessKeyOf(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == '&') {
            if (caption[i + 1] != '&')
                return upper(decodeAt(caption, i + 1));
            // Steps over the second "&" so that it cannot start a key: "&&&A" gives A.
            ++i;
        }
    return 0;
}

AccessKeyAction accessKeyTarget(std::span<const Element> rows, std::size_t from, char32_t key,
                                const std::function<bool(std::size_t)>& focusable,
                                const std::function<std::string(std::size_t)>& caption) {
    key = upper(key);
    if (key == 0)
        return {};
    const int after = from < rows.size() ? rows[from].tab : -1;
    const auto order = [&](std::size_t k) { // those after the focus first, then from the start again
        // False sorts before true: after tab 3, tab 5 beats tab 1, and tab 3 itself comes last.
        return std::pair(rows[k].tab <= after, rows[k].tab);
    };
    std::size_t next = SIZE_MAX, count = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if ((rows[i].kind == Kind::Button || rows[i].kind == Kind::CheckBox) && focusable(i) &&
            accessKeyOf(caption(i)) == key) {
            ++count;
            if (next == SIZE_MAX || order(i) < order(next))
                next = i;
        }
    return {next, count == 1};
}

} // namespace platform
