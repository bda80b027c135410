#include "platform/look.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    const auto [lo, hi] = std::minmax(la, lb);
    return (hi + 0.05) / (lo + 0.05);
}

QColor systemColor(SysColor c, const QPalette& palette) {
    // In the classic Windows scheme both the inactive caption text and the active border are the 3D face
    // colour; Qt calls that colour Button.
    QColor back = palette.color(QPalette::Inactive, QPalette::Button);
    if (c == SysColor::Default)
        return palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const bool darkText = luminance(text) < 0.5;
    for (int step = 0; step < 20 && contrastRatio(back, text) < 4.5; ++step)
        back = darkText ? back.lighter(110) : back.darker(110);
    if (contrastRatio(back, text) < 4.5)
        back = darkText ? QColor(Qt::white) : QColor(Qt::black);
    return back;
}

} // namespace platform
