#include "record/weak_keys/drill.h"

namespace record {

std::array<double, 10> drillWeights(const Slips& slips) {
    std::array<double, 10> w{};
    for (int d = 0; d < 10; ++d) {
        const KeyCount k = slips.key(d);
        w[static_cast<std::size_t>(d)] =
            static_cast<double>(k.missed + 1) / static_cast<double>(k.presented + 2);
    }
    return w;
}

// A digit from `from` to 9, each as likely as its weight.
int Drill::digit(const std::array<double, 10>& weights, int from) {
    double total = 0;
    for (int d = from; d < 10; ++d)
        total += weights[static_cast<std::size_t>(d)];
    const double u = random_.next() * total;
    double below = 0;
    for (int d = from; d < 10; ++d) {
        below += weights[static_cast<std::size_t>(d)];
        if (u < below)
            return d;
    }
    return 9; // u within rounding of the total
}

std::optional<std::string> Drill::draw(practice::Mode mode) {
    if (!on_)
        return std::nullopt;
    // The length as the uniform draw would give it.
    const std::size_t length = practice::targetFor(random_.next(), mode).size();
    const std::array<double, 10> weights = drillWeights(slips_);
    std::string target;
    target += static_cast<char>('0' + digit(weights, 1));
    while (target.size() < length)
        target += static_cast<char>('0' + digit(weights, 0));
    return target;
}

} // namespace record
