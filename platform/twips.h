#pragma once
// The one place where twips become logical pixels and back. Qt scales logical pixels for high-DPI screens.

namespace platform {

inline constexpr int twipsPerPixel = 15;

constexpr int toPixels(int twips) {
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel
                      : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}
constexpr int toTwips(int pixels) { return pixels * twipsPerPixel; }

} // namespace platform
