#include "platform/application.h"

#include "platform/look.h"
#include "platform/window.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace platform {

namespace {

class Style final : public QProxyStyle {
public:
    Style() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter && widget) {
            const uint ch = widget->property(passwordCharProperty).toUInt();
            if (ch)
                return static_cast<int>(ch);
        }
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A held Enter repeats its key press; each repeat would submit an answer or close a verdict.
class DropRepeatedEnter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        return k->isAutoRepeat() && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter);
    }
};

} // namespace

void setUpApplication(QApplication& app) {
    installAccessibility();
    app.setStyle(new Style);
    // The tables were laid out for a 9-point proportional Japanese UI face, and name one font of their own.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont ui(QStringLiteral("IPAPGothic"));
    ui.setPointSizeF(9);
    app.setFont(ui);
    app.installEventFilter(new DropRepeatedEnter(&app)); // owned by the application
}

} // namespace platform
