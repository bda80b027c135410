#pragma once
// The scoreboard: four count boxes and four best boxes whose texts are the only store of the counts.

#include "practice/mode.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {
class Window;
}

namespace practice {

// A whole number in decimal digits with an optional sign, within the signed 32-bit range; nothing else.
std::optional<std::int32_t> readWholeNumber(std::string_view text);

// Raises the count for the mode and outcome by one, and its best count when the new count passes it.
void recordOutcome(platform::Window& w, Mode mode, bool correct);

void onResetClick(platform::Window& w);     // cmdreset: counts to "0"
void onResetBestClick(platform::Window& w); // cmdreset2: best counts to "0"

} // namespace practice
