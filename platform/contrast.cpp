#include "platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

double luminance(Rgb c) {
    const auto channel = [](std::uint8_t v8) {
        const double v = v8 / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

std::uint8_t clamp8(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// One step of about a tenth towards white or black, keeping the hue.
Rgb lighter(Rgb c) {
    const auto up = [](std::uint8_t v) { return clamp8(v + (255 - v) * 0.1 + 1); };
    return {up(c.r), up(c.g), up(c.b), true};
}
Rgb darker(Rgb c) {
    const auto down = [](std::uint8_t v) { return clamp8(v / 1.1); };
    return {down(c.r), down(c.g), down(c.b), true};
}

} // namespace

double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b); // minmax returns references: keep the values alive
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readableBack(Rgb back, Rgb text) {
    const bool darkText = luminance(text) < 0.18; // below mid grey: light backs suit it
    for (int step = 0; step < 24 && contrastRatio(back, text) < readableContrast; ++step)
        back = darkText ? lighter(back) : darker(back);
    if (contrastRatio(back, text) < readableContrast)
        back = darkText ? Rgb{255, 255, 255, true} : Rgb{0, 0, 0, true};
    back.set = true;
    return back;
}

Rgb readableText(Rgb wanted, Rgb fallback, Rgb back) {
    return contrastRatio(wanted, back) >= readableContrast ? wanted : fallback;
}

} // namespace platform
