#pragma once
// The one place where twips become device pixels and back: 1440 twips make an inch, so at 96 dots per inch
// 15 twips make one pixel and at 144 dots per inch 10. Halves round away from zero.

namespace platform {

inline constexpr int twipsPerInch = 1440;
inline constexpr int standardDpi = 96;

constexpr int toPixels(int twips, int dpi = standardDpi) {
    const long long scaled = static_cast<long long>(twips) * dpi;
    return static_cast<int>(scaled >= 0 ? (scaled + twipsPerInch / 2) / twipsPerInch
                                        : -((-scaled + twipsPerInch / 2) / twipsPerInch));
}
// A window's client size rounds up, so the element reaching furthest right or down is never cut by a pixel.
constexpr int toPixelsUp(int twips, int dpi = standardDpi) {
    return static_cast<int>((static_cast<long long>(twips) * dpi + twipsPerInch - 1) / twipsPerInch);
}
constexpr int toTwips(int pixels, int dpi = standardDpi) { return pixels * twipsPerInch / dpi; }

} // namespace platform
