#pragma once
// The page おまかせ of the lessons window: its handlers, each short, over the window's elements and the
// coach (lessons/coach/coach.h). A round's items come one after another in the typing area the pages share;
// after each, the pad of key speeds and the focus key are brought up to date, and a key let in is said once;
// at a round's end, what moved: the slowest key and the keys that reached the goal, and Enter begins the
// next.

#include "lessons/coach/coach.h"
#include "platform/window.h"

namespace lessons::coach {

// The figures of every key in play on the pad, the focus key, the target and the round.
void showCoach(platform::Window& w, const Coach& c);
// ラウンドを始める: a new round's first item.
void onRoundClick(platform::Window& w, Coach& c);
// Enter on the round's item on screen; heard, where sounds are on, as a wrong answer or the round's end.
void onCoachAnswer(platform::Window& w, Coach& c, platform::Sounds* sounds);
// The target changed in its box: held to it from now on; the next keys it lets in come with the next answer
// or round.
void onTargetChange(platform::Window& w, Coach& c);

// 「新しいキー: 7（人差し指）、8（中指）、9（薬指）」, each key's finger of `hand`.
std::string newKeysText(std::string_view keys, practice::keypad::Hand hand);
// 「集中するキー: 8（中指）」
std::string focusText(char key, practice::keypad::Hand hand);

} // namespace lessons::coach
