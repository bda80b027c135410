#pragma once
// The practice round: Start arms the one-shot timer, whose tick builds the practice screen; each answer is
// judged against Label8's caption, announced in a modal box, recorded, and followed by a fresh target.

#include "practice/mode.h"
#include "practice/targets.h"

namespace platform {
class Window;
struct Services;
} // namespace platform

namespace practice {

// Puts Label8 where targets of a mode are shown; its caption then fits the width to the digits.
void placeTarget(platform::Window& w, Mode mode);

void onStartClick(platform::Window& w);
// `targets`, where given, may draw the targets instead of the uniform source.
void onTimerTick(platform::Window& w, platform::Services& s, TargetSource* targets = nullptr);
void onOkClick(platform::Window& w, platform::Services& s, TargetSource* targets = nullptr);
void onEntryClick(platform::Window& w); // Text1: the placeholder goes at the first click
void onQuitClick(platform::Services& s);

} // namespace practice
