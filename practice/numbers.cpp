/*
 * Turns a random draw into target text, compares answers as text, and reads and raises counts
 * without keeping state, leaving the fallback for unreadable text to the caller.
 */
#include "practice/numbers.h"

#include "platform/services.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace practice {

std::string targetFor(float u, Mode mode) {
    const double n = static_cast<double>(largestTarget(mode));
    // In standard mode u = 0.5 gives 499999.5 + 1, floored to 500000; u = 0 gives 1.
    return std::to_string(static_cast<std::int64_t>(std::floor(n * u + 1)));
}

std::string drawTarget(platform::RandomSource& random, Mode mode) { return targetFor(random.next(), mode); }

bool judge(std::string_view entry, std::string_view target) { return entry == target; }

std::optional<std::int32_t> readWholeNumber(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    // from_chars stops at the first character it cannot use and still succeeds, so "12a" would
    // read as 12 without this check. A second sign, as in "+-5", is refused here too.
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    if (text.front() == '+')
        text.remove_prefix(1); // from_chars takes a minus only
    std::int32_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
        return std::nullopt; // out of range
    return value;
}

std::int32_t nextCount(std::int32_t n) { return n == std::numeric_limits<std::int32_t>::max() ? n : n + 1; }

} // namespace practice
