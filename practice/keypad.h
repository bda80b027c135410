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
// and the ten-key fingering of the right hand: the index finger on the left column (Num Lock, 7, 4, 1), the
// middle finger on the next (/, 8, 5, 2), the ring finger on the third (*, 9, 6, 3, .), the little finger on
// the right column (-, +, Enter), the thumb on 0. The home row is 4 5 6, and 5 carries a bump to find it by.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace practice::keypad {

// Digits' fingers first, in the order the record lists them.
enum class Finger : std::uint8_t { Index, Middle, Ring, Thumb, Little };
inline constexpr std::size_t fingerCount = 5;

struct Key {
    std::string_view label; // as printed on the key
    char types;             // the character it types with Num Lock on; 0 for Num Lock and Enter
    int row, column;        // its top-left place on the grid
    int rows = 1, columns = 1;
    Finger finger;
};

inline constexpr int gridRows = 5, gridColumns = 4;

inline constexpr std::array<Key, 17> keys{{
    {"Num Lock", 0, 0, 0, 1, 1, Finger::Index},
    {"/", '/', 0, 1, 1, 1, Finger::Middle},
    {"*", '*', 0, 2, 1, 1, Finger::Ring},
    {"-", '-', 0, 3, 1, 1, Finger::Little},
    {"7", '7', 1, 0, 1, 1, Finger::Index},
    {"8", '8', 1, 1, 1, 1, Finger::Middle},
    {"9", '9', 1, 2, 1, 1, Finger::Ring},
    {"+", '+', 1, 3, 2, 1, Finger::Little},
    {"4", '4', 2, 0, 1, 1, Finger::Index},
    {"5", '5', 2, 1, 1, 1, Finger::Middle},
    {"6", '6', 2, 2, 1, 1, Finger::Ring},
    {"1", '1', 3, 0, 1, 1, Finger::Index},
    {"2", '2', 3, 1, 1, 1, Finger::Middle},
    {"3", '3', 3, 2, 1, 1, Finger::Ring},
    {"Enter", 0, 3, 3, 2, 1, Finger::Little},
    {"0", '0', 4, 0, 1, 2, Finger::Thumb},
    {".", '.', 4, 2, 1, 1, Finger::Ring},
}};

// The key that types `c`, or nothing for a character the keypad does not type.
std::optional<Key> keyTyping(char c);
inline constexpr std::string_view enterLabel = "Enter";
// The key Enter, which ends every answer.
const Key& enterKey();

// The finger that types a digit.
Finger fingerOf(int digit);
// A digit's row among the digits' four, top to bottom: 7-8-9, 4-5-6, 1-2-3, 0.
int digitRowOf(int digit);
// Same column one row apart, or same row one column apart (0 lies under both 1 and 2); digits only.
bool neighbours(int a, int b);

} // namespace practice::keypad
