/*
 * Answers questions about keys by scanning the constant `keys` table for the first match. Digit
 * queries all go through digitKey, which expects 0 to 9, so an edit to the table reaches fingers,
 * rows and adjacency together. Nothing is kept between calls.
 */
#include "practice/keypad.h"

#include <cstdlib>

namespace practice::keypad {

namespace {

const Key& digitKey(int digit) {
    for (const Key& k : keys)
        if (k.types == '0' + digit)
            return k;
    return keys.front(); // not reached for a digit
}

} // namespace

std::optional<Key> keyTyping(char c) {
    // Num Lock and Enter carry 0 in the table, so without the test on `c` a NUL would come back as
    // Num Lock.
    for (const Key& k : keys)
        if (c != 0 && k.types == c)
            return k;
    return std::nullopt;
}

const Key& enterKey() {
    for (const Key& k : keys)
        if (k.label == enterLabel)
            return k;
    return keys.front(); // not reached
}

Finger fingerOf(int digit, Hand hand) { return digitKey(digit).fingerOf(hand); }

std::string_view fingerName(Finger f) {
    static constexpr std::array<std::string_view, fingerCount> names = {"人差し指", "中指", "薬指", "親指",
                                                                        "小指"};
    return names[static_cast<std::size_t>(f)];
}

std::string fingerWithDigits(Finger f, Hand hand) {
    std::string digits;
    for (int d = 1; d <= 10; ++d) // 1 to 9, then 0: as the pad is read from its bottom row up
        if (fingerOf(d % 10, hand) == f)
            digits += (digits.empty() ? "" : "・") + std::to_string(d % 10);
    return std::string(fingerName(f)) + "（" + digits + "）";
}

// Grid row 0 holds Num Lock, hence the minus one: 7 gives 0, and 0 gives 3.
int digitRowOf(int digit) { return digitKey(digit).row - 1; }

bool neighbours(int a, int b) {
    if (a < 0 || a > 9 || b < 0 || b > 9 || a == b)
        return false;
    const Key& p = digitKey(a);
    const Key& q = digitKey(b);
    // The last column each key covers: 0 spans columns 0 and 1, so it meets 1 and 2 but not 3, in
    // column 2.
    const int pRight = p.column + p.columns - 1, qRight = q.column + q.columns - 1;
    const bool columnsMeet = p.column <= qRight && q.column <= pRight;
    const bool sideBySide = p.row == q.row && (pRight + 1 == q.column || qRight + 1 == p.column);
    return (columnsMeet && std::abs(p.row - q.row) == 1) || sideBySide;
}

} // namespace practice::keypad
