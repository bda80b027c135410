#pragma once
// The key guide: the whole numeric keypad drawn as the hand meets it (practice/keypad.h), each key marked by
// the finger of the learner's hand that types it (a mark in words on the key, and a legend), the next key to
// type highlighted, and the bump on 5 drawn. And the sentence a screen reader reads in its place:
// 「次のキー: 4（人差し指）」.

#include "platform/drawing.h"
#include "practice/keypad.h"

#include <optional>
#include <string>
#include <string_view>

namespace lessons {

// What to type next while `entry` is on its way to `item`: the item's next character's key, Enter once the
// item is whole, nothing once the entry has gone astray (it needs Backspace, which the keypad lacks).
struct Next {
    enum class Kind { Key, Enter, Correct };
    Kind kind = Kind::Key;
    practice::keypad::Key key{}; // for Key and Enter
};
Next nextOf(std::string_view item, std::string_view entry);

using practice::keypad::fingerName;
// The one-character marks on the keys: 人, 中, 薬, 小, 親.
std::string_view fingerMark(practice::keypad::Finger f);

// The keypad for an element of `width` x `height` twips, marked for `hand`; `next` highlighted when given,
// and the key typing `focus` (the coach's focus key) framed in dots when given.
platform::Drawing drawGuide(const std::optional<Next>& next, int width, int height, char focus = 0,
                            practice::keypad::Hand hand = practice::keypad::Hand::Right);

// 「次のキー: 4（人差し指）」, 「次のキー: Enter（小指）」, 「打ち間違いがあります。BackSpace
// キーで消してください」; with no lesson under way, what the guide is for.
std::string describeGuide(const std::optional<Next>& next,
                          practice::keypad::Hand hand = practice::keypad::Hand::Right);
// 「6（人差し指）」: a key and the finger of `hand` that types it.
std::string keyWithFinger(char key, practice::keypad::Hand hand);

} // namespace lessons
