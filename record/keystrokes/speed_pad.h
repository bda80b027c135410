#pragma once
// Each key's speed drawn on the whole keypad as the hand meets it (practice/keypad.h): on every key its
// label at the left, its speed in keystrokes a minute at the right, and a bar along its foot, full at the target speed, so the speed
// never rests on the bar alone; a key not yet in play greyed (hatched, "—"); the focus key outlined twice.
// And the text a screen reader reads in its place, key by key.

#include "platform/drawing.h"
#include "record/keystrokes/key_figures.h"

#include <string>
#include <string_view>

namespace record {

struct SpeedPad {
    const KeyFigures* figures = nullptr;
    std::int64_t target = 0;      // the bars' full length, keystrokes a minute; 0: the fastest key's speed
    std::string_view inPlay = figuredKeys; // the keys drawn as in play
    char focus = 0;               // outlined twice; 0 for none
    std::int64_t accuracyGoalPermille = 0; // a key's bar hatched while its accuracy is below; 0 for none
};

// The pad for an element of `width` x `height` twips.
platform::Drawing drawSpeedPad(const SpeedPad& pad, int width, int height);

// "4 180 打鍵/分（正確さ 98.0%、目標に届いています）、5 …。速さのまだないキー: 6。まだのキー: 1 2 3": the keys
// with a speed, those in play without one yet, and those not in play.
std::string describeSpeedPad(const SpeedPad& pad);

} // namespace record
