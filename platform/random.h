#pragma once
// The program's pseudo-random source. The practice window's is never seeded from outside, so every run draws
// the same sequence; the lessons and the test take a fresh start at each run (freshSeed), which tests give
// them instead.

#include "platform/services.h"

#include <cstdint>

namespace platform {

class FixedSeedRandom final : public RandomSource {
public:
    FixedSeedRandom() = default;
    // Another fixed start, for a source of its own.
    explicit FixedSeedRandom(std::uint64_t start) : state_(start) {}
    float next() override;

private:
    std::uint64_t state_ = 0x4d6f727661746f31; // the same start in every run
};

// A start no run is likely to share with another: the system's entropy, mixed with the time.
std::uint64_t freshSeed();

} // namespace platform
