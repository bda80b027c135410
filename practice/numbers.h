#pragma once
// The arithmetic under the handlers, free of any window: drawing targets, judging entries, and reading and
// raising counts. The fuzzers in fuzz/ build this file alone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class RandomSource;
}

namespace practice {

enum class Mode { Standard, High };

// The largest target of a mode: 999999 in standard mode, 999999999999999 in high-difficulty mode.
constexpr std::int64_t largestTarget(Mode m) { return m == Mode::High ? 999'999'999'999'999 : 999'999; }

// The decimal text of floor(N * u + 1), computed in double, for one uniform draw u in [0, 1): 1..N.
std::string targetFor(float u, Mode mode);
std::string drawTarget(platform::RandomSource& random, Mode mode);

// Right only when the entry is the target, character for character.
bool judge(std::string_view entry, std::string_view target);

// A whole number in decimal digits with an optional sign, within the signed 32-bit range; nothing else.
std::optional<std::int32_t> readWholeNumber(std::string_view text);

// One more than a count, stopping at the largest value its 32-bit reading holds rather than wrapping.
std::int32_t nextCount(std::int32_t n);

} // namespace practice
