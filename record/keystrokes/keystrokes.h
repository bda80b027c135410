#pragma once
// The keystroke log of an item: every key that reached the entry box while it was typed, with its time, and
// what those keys say of the typing. A lesson is judged on them, as typing tutors judge: a key the item did
// not ask for at its place is a slip, once for that place, even when Backspace puts it right; a key typed
// past the item is a slip too. The typing's time runs from its first keystroke, so reading the item first
// costs nothing, and a pause between two keystrokes counts for a few seconds at most.
//
// The entry box reports its text, not its keys: each change is taken as the keys that make it, Backspace
// back to where the old and new texts part, then the new text's characters from there. Typing at the end and
// Backspace, all the keypad allows, come out exactly; a change in the middle (the mouse moved the caret)
// comes out as erasing back to it and typing on. A key brings one character at most: a change that brings
// more at once (a paste, a drop) was typed by no keys, and is refused, so that no figure counts it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace record {

// Keys as the log names them besides the characters typed: Backspace, Enter, and any character that is
// not one of the keypad's (a letter, a full-width digit).
inline constexpr char backspaceKey = 'B', enterKey = 'E', otherCharacter = '?';
// A pause between two keystrokes counts for this long at most.
inline constexpr std::int64_t longestGapMs = 5'000;

struct Keystroke {
    std::int64_t ms;   // since the item came on screen
    char key;          // a character of the keypad, backspaceKey, enterKey or otherCharacter
    bool onPad = true; // a keypad character typed on the keypad itself; false: on the main keyboard, which
                       // the practice window takes too, and which no key's figures count
    bool operator==(const Keystroke&) const = default;
};
using Keystrokes = std::vector<Keystroke>;

// What a change the user made to the entry was.
struct Typed {
    std::optional<std::string> refused; // several characters at once: the text the entry should read again
    bool slip = false;                  // a key that made a new slip at its place
};

// Follows an entry box through one item at a time.
class EntryFollower {
public:
    // An item came on screen, the entry box empty.
    void start(std::int64_t nowMs);
    // The user changed the entry's text to `entry` (UTF-8); `onPad`: the character it brings, if any, came
    // from the keypad. False, and nothing taken, for a change that brings more than one character at once:
    // the entry should read text() again.
    bool changed(std::string_view entry, std::int64_t nowMs, bool onPad = true);
    // The program, not a key, wrote `entry` into the box: followed from there, with no keystroke for it.
    void rebase(std::string_view entry);
    // The entry as followed.
    std::string text() const;
    // Whether a key has come since the item came on screen.
    bool keyed() const { return !keys_.empty(); }
    // The slips the keys so far make on their way to `item`, as mark() counts them before Enter.
    int slips(std::string_view item) const;
    // A change of the entry on its way to `item`: taken as changed() takes it, and whether it slipped.
    Typed follow(std::string_view item, std::string_view entry, std::int64_t nowMs);
    // Enter: the item's keystrokes, Enter last; the follower waits for the next item.
    Keystrokes enter(std::int64_t nowMs);
    // The same with the entry as it stands at Enter, taken first for a change the box did not report.
    Keystrokes enter(std::string_view entry, std::int64_t nowMs) {
        changed(entry, nowMs);
        return enter(nowMs);
    }

private:
    std::int64_t shownAt_ = 0;
    std::vector<std::string> entry_; // its characters, as typed so far
    Keystrokes keys_;
};

// What an item's keystrokes say of its typing.
struct Marked {
    int places = 0;      // the item's characters and its Enter, and each place typed past them
    int slips = 0;       // places where a key came that the item did not ask for, or left wrong at Enter
    std::string slipped; // a key a slip, in the order they came: the key due, or the key typed past the item
    std::int64_t typingMs = 0; // from the first keystroke to the last, each pause longestGapMs at most
    bool operator==(const Marked&) const = default;
};
Marked mark(std::string_view item, std::span<const Keystroke> keys);

// Whether replaying `keys` up to Enter gives `entry`, each character as the log names it: whether the keys
// are the whole story of how the entry came about (no paste, no text the program wrote in between).
bool accountsFor(std::span<const Keystroke> keys, std::string_view entry);

} // namespace record
