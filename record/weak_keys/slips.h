#pragma once
// Where the errors are, for the run: per key of the ten-key pad how often its digit stood in a target (出題)
// and how often that digit was typed wrong, left out or swapped with its neighbour (ミス); per kind of edit
// how many there were; per pair of keys how often one was typed for the other. Fixed arrays only, so the
// tally stays the same size however long the run.
//
// The pad: 7 8 9 / 4 5 6 / 1 2 3 / 0, with 0 two keys wide under 1 and 2 (practice/keypad.h). The right
// hand's index finger 1-4-7, middle finger 2-5-8, ring finger 3-6-9, thumb 0; the left hand's ring finger
// 1-4-7, middle finger 2-5-8, index finger 3-6-9, thumb 0.

#include "practice/keypad.h"
#include "record/weak_keys/alignment.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace record {

struct KeyCount {
    std::int64_t presented = 0, missed = 0;
    bool operator==(const KeyCount&) const = default;
};

using Finger = practice::keypad::Finger;
using Hand = practice::keypad::Hand;
inline constexpr std::size_t fingers = 4; // those that type digits: Index, Middle, Ring, Thumb
inline constexpr std::size_t padRows = 4; // top to bottom: 7-8-9, 4-5-6, 1-2-3, 0

using practice::keypad::fingerOf;
inline int padRowOf(int digit) { return practice::keypad::digitRowOf(digit); }
// Same column one row apart, or same row one column apart (0 lies under both 1 and 2).
inline bool padNeighbours(int a, int b) { return practice::keypad::neighbours(a, b); }

struct Confusion {
    int due, typed; // typed: a digit, or otherKey
    std::int64_t count;
    bool neighbours;
    bool operator==(const Confusion&) const = default;
};

class Slips {
public:
    // One answer: every digit of its target is presented once; the edits say which were missed.
    void add(std::string_view target, const Alignment& alignment);
    void reset() { *this = Slips{}; }

    KeyCount key(int digit) const { return keys_[static_cast<std::size_t>(digit)]; }
    KeyCount finger(Finger f, Hand hand = Hand::Right) const;
    KeyCount padRow(int row) const;
    std::int64_t edits(EditKind kind) const { return kinds_[static_cast<std::size_t>(kind)]; }
    std::int64_t answers() const { return answers_; }
    // The substitutions, commonest first (ties: by the digit due, then the key typed); at most `most`.
    std::vector<Confusion> commonest(std::size_t most) const;

private:
    // The keys of one finger or one row of the pad, added up.
    KeyCount keysWhere(const std::function<bool(int digit)>& in) const;

    std::array<KeyCount, 10> keys_{};
    std::array<std::int64_t, editKinds> kinds_{};
    std::array<std::array<std::int64_t, otherKey + 1>, 10> confusions_{};
    std::int64_t answers_ = 0;
};

} // namespace record
