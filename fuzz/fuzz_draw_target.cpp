// Drawing a target: for every single-precision u in [0, 1), plain digits without a leading zero, in 1..N,
// and never smaller for a larger u.
#include "practice/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
bool plainDigits(const std::string& s) {
    if (s.empty() || s[0] == '0')
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8)
        return 0;
    float u[2];
    std::memcpy(u, data, sizeof u);
    for (float& v : u) // fold any bit pattern into [0, 1)
        v = std::isfinite(v) ? std::fabs(v) - std::floor(std::fabs(v)) : 0.0f;
    if (u[0] > u[1])
        std::swap(u[0], u[1]);
    for (practice::Mode mode : {practice::Mode::Standard, practice::Mode::High}) {
        const std::string a = practice::targetFor(u[0], mode), b = practice::targetFor(u[1], mode);
        for (const std::string& t : {a, b})
            if (!plainDigits(t) || t.size() > (mode == practice::Mode::High ? 15u : 6u) ||
                std::stoll(t) > practice::largestTarget(mode))
                std::abort();
        if (std::stoll(a) > std::stoll(b))
            std::abort();
    }
    return 0;
}
