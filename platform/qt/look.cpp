#include "platform/qt/look.h"

#include "platform/contrast.h"
#include "platform/qt/window_impl.h"

#include <QLineEdit>

namespace platform {

double contrastRatio(const QColor& a, const QColor& b) { return contrastRatio(toRgb(a), toRgb(b)); }

QFont layoutFont(const QString& family, double points) {
    QFont f(family.isEmpty() ? QStringLiteral("IPAPGothic") : family);
    f.setPointSizeF(points > 0 ? points : 9);
    f.setResolveMask(QFont::AllPropertiesResolved);
    return f;
}

QColor systemColor(SysColor c, const QPalette& palette, QPalette::ColorRole textRole) {
    if (c == SysColor::Default)
        return palette.color(QPalette::Window);
    // In the classic Windows scheme both the inactive caption text and the active border are the 3D face
    // colour; Qt calls that colour Button.
    const QColor back = palette.color(QPalette::Inactive, QPalette::Button);
    return toQColor(readableBack(toRgb(back), toRgb(palette.color(textRole))));
}

void WindowImpl::applyColours() {
    const QPalette theme = form.palette();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        QWidget* w = widgets[i];
        const Element& e = elements[i];
        if (!w || (e.back == SysColor::Default && !(e.flags & Black)))
            continue;
        // Only the roles set here are the element's own; the others follow the theme.
        QPalette own;
        const bool box = qobject_cast<QLineEdit*>(w);
        const QPalette::ColorRole textRole = box ? QPalette::Text : QPalette::WindowText;
        QColor back = theme.color(box ? QPalette::Base : QPalette::Window);
        if (e.back != SysColor::Default) {
            back = systemColor(e.back, theme, textRole);
            own.setColor(QPalette::Window, back);
            own.setColor(QPalette::Base, back);
        }
        if (e.flags & Black) {
            const QColor text =
                toQColor(readableText({0, 0, 0, true}, toRgb(theme.color(textRole)), toRgb(back)));
            own.setColor(QPalette::WindowText, text);
            own.setColor(QPalette::Text, text);
        }
        w->setPalette(own);
    }
}

} // namespace platform
