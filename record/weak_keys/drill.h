#pragma once
// The drill that leans on the weak keys: while the user wants it, each new target is drawn from a source of
// its own, every digit's chance growing with its smoothed miss rate (ミス + 1) ÷ (出題 + 2), so that no digit
// ever disappears and a digit not yet presented keeps an even chance. Targets have the lengths the uniform
// draw gives (most at full length, about one in ten shorter) and never a leading zero. While the drill is off
// it draws nothing, and the uniform source is left exactly as it would be without it.

#include "platform/services.h"
#include "practice/targets.h"
#include "record/weak_keys/slips.h"

#include <array>

namespace record {

// Each digit's weight in the drill's draw.
std::array<double, 10> drillWeights(const Slips& slips);

class Drill final : public practice::TargetSource {
public:
    Drill(const Slips& slips, platform::RandomSource& random) : slips_(slips), random_(random) {}

    bool on() const { return on_; }
    void setOn(bool on) { on_ = on; }

    std::optional<std::string> draw(practice::Mode mode) override;

private:
    int digit(const std::array<double, 10>& weights, int from);

    const Slips& slips_;
    platform::RandomSource& random_;
    bool on_ = false; // off at every start
};

} // namespace record
