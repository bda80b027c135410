// Reading a scoreboard box: a value only for an optional sign and decimal digits within the signed 32-bit
// range, and then exactly that value; the next count never wraps.
#include "practice/numbers.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {
// A slow, obvious reading to hold the real one against.
std::optional<std::int64_t> reference(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > std::int64_t{1} << 32)
            v = std::int64_t{1} << 32; // far outside either end; keep it from overflowing
    }
    return negative ? -v : v;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> got = practice::readWholeNumber(text);
    const std::optional<std::int64_t> want = reference(text);
    const bool inRange = want && *want >= std::numeric_limits<std::int32_t>::min() &&
                         *want <= std::numeric_limits<std::int32_t>::max();
    if (got.has_value() != inRange || (got && *got != *want))
        std::abort();
    if (got) {
        const std::int32_t next = practice::nextCount(*got);
        if (next < *got || (next == *got && *got != std::numeric_limits<std::int32_t>::max()))
            std::abort();
        if (practice::readWholeNumber(std::to_string(*got)) != got)
            std::abort();
    }
    return 0;
}
