#pragma once
// The numeric keypad as a hand meets it, defined once for every picture of it: the record's pad of digits and
// the lessons' key guide. Five rows of four columns:
//
//   Num Lock  /  *  -
//   7         8  9  +      (+ two rows tall)
//   4         5  6
//   1         2  3  Enter  (Enter two rows tall)
//   0 (two columns wide)   .
//
// and two fingerings, one for each hand; the home row is 4 5 6 for both, and 5 carries a bump to find it by.
// The right hand: the index finger on the left column (Num Lock, 7, 4, 1), the middle finger on the next
// (/, 8, 5, 2), the ring finger on the third (*, 9, 6, 3, .), the little finger on the right column (-, +,
// Enter), the thumb on 0. The left hand, for a keypad beside the left hand while the right one keeps the pen:
// the middle finger on 5 still, the ring finger on the left column (7, 4, 1), the index finger on the third
// (*, 9, 6, 3, .) and on the right column's signs and Enter, the thumb on 0, the little finger on Num Lock.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace practice::keypad {

// Digits' fingers first, in the order the record lists them.
enum class Finger : std::uint8_t { Index, Middle, Ring, Thumb, Little };
inline constexpr std::size_t fingerCount = 5;

// The hand that types on the keypad.
enum class Hand : std::uint8_t { Right, Left };

struct Key {
    std::string_view label; // as printed on the key
    char types;             // the character it types with Num Lock on; 0 for Num Lock and Enter
    int row, column;        // its top-left place on the grid
    int rows = 1, columns = 1;
    Finger finger; // of the right hand
    Finger left;   // of the left hand
    Finger fingerOf(Hand hand) const { return hand == Hand::Left ? left : finger; }
};

inline constexpr int gridRows = 5, gridColumns = 4;

// clang-format off
//                          the right hand  the left hand
inline constexpr std::array<Key, 17> keys{{
    {"Num Lock", 0, 0, 0, 1, 1, Finger::Index, Finger::Little},
    {"/", '/', 0, 1, 1, 1,      Finger::Middle, Finger::Middle},
    {"*", '*', 0, 2, 1, 1,      Finger::Ring, Finger::Index},
    {"-", '-', 0, 3, 1, 1,      Finger::Little, Finger::Index},
    {"7", '7', 1, 0, 1, 1,      Finger::Index, Finger::Ring},
    {"8", '8', 1, 1, 1, 1,      Finger::Middle, Finger::Middle},
    {"9", '9', 1, 2, 1, 1,      Finger::Ring, Finger::Index},
    {"+", '+', 1, 3, 2, 1,      Finger::Little, Finger::Index},
    {"4", '4', 2, 0, 1, 1,      Finger::Index, Finger::Ring},
    {"5", '5', 2, 1, 1, 1,      Finger::Middle, Finger::Middle},
    {"6", '6', 2, 2, 1, 1,      Finger::Ring, Finger::Index},
    {"1", '1', 3, 0, 1, 1,      Finger::Index, Finger::Ring},
    {"2", '2', 3, 1, 1, 1,      Finger::Middle, Finger::Middle},
    {"3", '3', 3, 2, 1, 1,      Finger::Ring, Finger::Index},
    {"Enter", 0, 3, 3, 2, 1,    Finger::Little, Finger::Index},
    {"0", '0', 4, 0, 1, 2,      Finger::Thumb, Finger::Thumb},
    {".", '.', 4, 2, 1, 1,      Finger::Ring, Finger::Index},
}};
// clang-format on

// The key that types `c`, or nothing for a character the keypad does not type.
std::optional<Key> keyTyping(char c);
inline constexpr std::string_view enterLabel = "Enter";
// The key Enter, which ends every answer.
const Key& enterKey();

// The finger of `hand` that types a digit.
Finger fingerOf(int digit, Hand hand = Hand::Right);
// 人差し指, 中指, 薬指, 親指, 小指.
std::string_view fingerName(Finger f);
// 「人差し指（1・4・7）」: a finger with the digits it types, for `hand`.
std::string fingerWithDigits(Finger f, Hand hand);
// A digit's row among the digits' four, top to bottom: 7-8-9, 4-5-6, 1-2-3, 0.
int digitRowOf(int digit);
// Same column one row apart, or same row one column apart (0 lies under both 1 and 2); digits only.
bool neighbours(int a, int b);

} // namespace practice::keypad
