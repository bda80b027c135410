#pragma once
// Where a top-level window opens: where its table puts it when the whole frame fits on the screen's
// available area, otherwise moved just far enough that it does.

namespace platform {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// `frame` is the outer frame; a frame larger than the area is pinned to the area's top-left corner, so its
// caption and close box stay reachable.
PixelRect keepOnScreen(PixelRect frame, PixelRect available);

} // namespace platform
