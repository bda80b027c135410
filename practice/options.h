#pragma once
// The two toggles of the practice screen. Each reads its state back from its own caption, writes the other
// state into the elements, and empties both entry boxes.

#include "practice/targets.h"

namespace platform {
class Window;
struct Services;
} // namespace platform

namespace practice {

void onMaskingClick(platform::Window& w); // cmdchange: plain <-> asterisks
// cmdchange2: standard <-> high; `targets`, where given, may draw the new target.
void onDifficultyClick(platform::Window& w, platform::Services& s, TargetSource* targets = nullptr);

} // namespace practice
