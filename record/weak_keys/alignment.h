#pragma once
// Where a wrong answer went wrong: the entry lined up with its target by the fewest edits, each a
// substitution (a digit typed as another), an omission (a digit not typed), an insertion (something typed
// where nothing was due) or a transposition of two neighbouring digits (one edit, not two substitutions).
//
// Where several alignments are equally short, one rule picks: walking back from the ends of both, a digit
// typed as due is taken first, so that every edit stands as far left as it can; where edits of different
// kinds tie at the same place, a transposition comes before a substitution, a substitution before an
// omission, an omission before an insertion. So the same answer always gives the same edits.
//
// The entry is compared character by character. A target holds the keypad's characters: digits, and in the
// lessons . - / + * too. Anything else typed (a full-width digit, a letter, a space, what is left of the
// placeholder) matches nothing and counts as the key `otherKey`. Only the first `alignedCharacters`
// characters of an entry are lined up; any after them count as insertions. No memory is taken: everything
// lives in fixed arrays.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace record {

// A target's characters: 15 digits and the symbols between them, with room to spare.
inline constexpr std::size_t longestTarget = 24;
inline constexpr std::size_t alignedCharacters = 64;

// A key as the alignment names it: a digit 0 to 9, the keypad's symbols . - / + * as 11 to 15, or any
// other character typed.
inline constexpr int otherKey = 10;
inline constexpr int noKey = -1;
inline constexpr std::string_view symbolKeys = ".-/+*";

// The key of an ASCII character.
constexpr int keyOf(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const std::size_t at = symbolKeys.find(c);
    return at == std::string_view::npos ? otherKey : otherKey + 1 + static_cast<int>(at);
}
constexpr bool isDigitKey(int key) { return key >= 0 && key <= 9; }

enum class EditKind : std::uint8_t { Substitution, Omission, Insertion, Transposition };
inline constexpr std::size_t editKinds = 4;

struct Edit {
    EditKind kind;
    std::uint8_t at; // the target digit's place (an insertion: the place of the next digit due)
    std::int8_t due; // the digit due (a transposition: the first of the two), noKey for an insertion
    std::int8_t
        typed; // what was typed in its place (a transposition: the second digit), noKey for an omission
    bool operator==(const Edit&) const = default;
};

struct Alignment {
    std::array<Edit, longestTarget + alignedCharacters> edits{};
    std::size_t count = 0;
    std::size_t extra = 0; // characters past alignedCharacters, each one more insertion
};

// The edits that turn `target` (the keypad's characters, at most longestTarget) into `entry` (UTF-8), left to
// right.
Alignment align(std::string_view entry, std::string_view target);

} // namespace record
