#include "platform/focus.h"

#include <cstdint>

namespace platform {

namespace {
bool samePlace(const Element& a, const Element& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}
} // namespace

std::size_t focusAfterHiding(std::span<const Element> rows, std::size_t from,
                             const std::function<bool(std::size_t)>& focusable) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i != from && rows[i].tab >= 0 && samePlace(rows[i], rows[from]) && focusable(i))
            return i;
    const auto order = [&](std::size_t k) {
        const long t = rows[k].tab;
        return t > rows[from].tab ? t : t + INT32_MAX; // wrap round to the start
    };
    std::size_t best = SIZE_MAX;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i != from && rows[i].tab >= 0 && focusable(i) && (best == SIZE_MAX || order(i) < order(best)))
            best = i;
    return best;
}

std::size_t firstInTabOrder(std::span<const Element> rows,
                            const std::function<bool(std::size_t)>& focusable) {
    std::size_t first = SIZE_MAX;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].tab >= 0 && focusable(i) && (first == SIZE_MAX || rows[i].tab < rows[first].tab))
            first = i;
    return first;
}

} // namespace platform
