#include "platform/random.h"

#include <chrono>
#include <random>

namespace platform {

float FixedSeedRandom::next() {
    // splitmix64; the top 24 bits fill a float's mantissa exactly, so the value is in [0, 1) without rounding
    // up.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * 0x1p-24f;
}

std::uint64_t freshSeed() {
    std::random_device entropy; // where it has none, the time alone still differs from run to run
    const std::uint64_t drawn = (std::uint64_t{entropy()} << 32) ^ entropy();
    return drawn ^
           static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace platform
