#pragma once
// The program's pseudo-random source: never seeded from outside, so every run draws the same sequence.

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

} // namespace platform
