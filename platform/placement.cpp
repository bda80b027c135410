/*
 * Clamps each axis separately; the outer max wins, so a width of 1200 in a room of 1000 starts at
 * the area's edge.
 */
#include "platform/placement.h"

#include <algorithm>

namespace platform {

PixelRect keepOnScreen(PixelRect frame, PixelRect available) {
    const auto fit = [](int pos, int size, int start, int room) {
        return std::max(start, std::min(pos, start + room - size));
    };
    frame.x = fit(frame.x, frame.w, available.x, available.w);
    frame.y = fit(frame.y, frame.h, available.y, available.h);
    return frame;
}

} // namespace platform
