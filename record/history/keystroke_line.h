#pragma once
// An answer's keystrokes in the history file: a line of their own just before the answer's line, written
// with it in one write. Its first field is 打鍵; its second the keystrokes in the order they came, each the
// key and the milliseconds since the one before it (the first: since the item came on screen), separated by
// spaces: "打鍵\t4812 5203 6188 E240". A key is a character of the keypad, B for Backspace, E for Enter, or ?
// for any other character typed; M before a key marks one typed on the main keyboard (the practice window
// takes those), "M4120". The field is escaped as the entries are (a leading - or + is written \- or \+, which
// no spreadsheet takes for a formula).
//
// An earlier version of the format reads such a line as one it cannot read, and skips and counts it; its
// answer's line it reads as before.

#include "record/keystrokes/keystrokes.h"

#include <optional>
#include <string>
#include <string_view>

namespace record::history {

inline constexpr std::string_view keystrokesWord = "打鍵";

// The line of `keys`, ending in "\n". parseKeystrokes(keystrokeLine(k)) == k for keystrokes whose times do
// not go back and lie within a day of the item's coming.
std::string keystrokeLine(std::span<const Keystroke> keys);
// The keystrokes a whole line holds, with its "\n"; nothing for any other line.
std::optional<Keystrokes> parseKeystrokes(std::string_view line);

} // namespace record::history
