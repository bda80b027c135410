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

Finger fingerOf(int digit) { return digitKey(digit).finger; }

int digitRowOf(int digit) { return digitKey(digit).row - 1; }

bool neighbours(int a, int b) {
    if (a < 0 || a > 9 || b < 0 || b > 9 || a == b)
        return false;
    const Key& p = digitKey(a);
    const Key& q = digitKey(b);
    const int pRight = p.column + p.columns - 1, qRight = q.column + q.columns - 1;
    const bool columnsMeet = p.column <= qRight && q.column <= pRight;
    const bool sideBySide = p.row == q.row && (pRight + 1 == q.column || qRight + 1 == p.column);
    return (columnsMeet && std::abs(p.row - q.row) == 1) || sideBySide;
}

} // namespace practice::keypad
