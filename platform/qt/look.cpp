#include "platform/qt/look.h"

#include "platform/contrast.h"

namespace platform {

double contrastRatio(const QColor& a, const QColor& b) { return contrastRatio(toRgb(a), toRgb(b)); }

QColor systemColor(SysColor c, const QPalette& palette) {
    if (c == SysColor::Default)
        return palette.color(QPalette::Window);
    // In the classic Windows scheme both the inactive caption text and the active border are the 3D face
    // colour; Qt calls that colour Button.
    const QColor back = palette.color(QPalette::Inactive, QPalette::Button);
    return toQColor(readableBack(toRgb(back), toRgb(palette.color(QPalette::WindowText))));
}

} // namespace platform
