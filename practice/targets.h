#pragma once
// Where new targets come from. The practice round draws each one from the uniform source; another source (a
// drill that leans on the keys the user gets wrong) takes over only while the user wants it, and the uniform
// source is then left untouched.

#include "practice/numbers.h"

#include <optional>
#include <string>

namespace platform {
struct Services;
}

namespace practice {

class TargetSource {
public:
    virtual ~TargetSource() = default;
    // A target for the mode in decimal digits, or nothing while this source is not in force.
    virtual std::optional<std::string> draw(Mode mode) = 0;
};

// The next target: from `other` while it is in force, otherwise the uniform draw.
std::string nextTarget(platform::Services& s, TargetSource* other, Mode mode);

} // namespace practice
