#pragma once
// The scoreboard: four count boxes and four best boxes whose texts are the only store of the counts.

#include "practice/mode.h"

namespace platform {
class Window;
}

namespace practice {

// Raises the count for the mode and outcome by one, and its best count when the new count passes it.
void recordOutcome(platform::Window& w, Mode mode, bool correct);

void onResetClick(platform::Window& w);     // cmdreset: counts to "0"
void onResetBestClick(platform::Window& w); // cmdreset2: best counts to "0"

} // namespace practice
