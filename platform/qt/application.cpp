#include "platform/application.h"

#include "app/identity.h"
#include "platform/qt/application_qt.h"
#include "platform/qt/held_keys.h"
#include "platform/qt/look.h"
#include "platform/qt/services.h"
#include "platform/qt/sounds.h"
#include "platform/qt/storage.h"
#include "platform/qt/text.h"
#include "platform/qt/window_qt.h"
#include "platform/random.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>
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

// A held Enter repeats its key press; each repeat would submit an answer or close a verdict. Qt marks the
// repeats it recognises (on X11 HeldEnter catches those it does not).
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

void qt::setUpApplication(QApplication& app) {
    qt::installAccessibility();
    app.setStyle(new Style);
    // The tables name a font of their own, which the desktop lacks. Windows keep the layout's fonts; the
    // verdict box, laid out by Qt, takes the same face unless a theme gives another.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont ui(QStringLiteral("IPAPGothic"));
    ui.setPointSizeF(9);
    app.setFont(ui);
    app.installEventFilter(new DropRepeatedEnter(&app)); // owned by the application
    qt::dropHeldEnterRepeats(app);
}

int run(int argc, char** argv, const Start& start) {
    QApplication app(argc, argv);
    app.setApplicationName(toQString(app::title));
    app.setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(app::versionMajor).arg(app::versionMinor).arg(app::versionRevision));
    qt::setUpApplication(app);

    QtMessageBox messageBox;
    FixedSeedRandom random;
    QtProcessEnd processEnd;
    QtTimers timers;
    QtClock clock;
    QtClipboard clipboard;
    QtFiles files;
    QtSettings settings;
    QtWallClock wallClock;
    Storage storage{files, settings, wallClock};
    qt::DesktopSounds sounds;
    Services services{messageBox, random, processEnd, timers, clock, clipboard, &storage, &sounds};
    const std::shared_ptr<void> program = start(services);
    // The icon is read once the window is on screen: looking up an image reader takes about a millisecond.
    QTimer::singleShot(0, &app, [&app] {
        const QString id = toQString(app::appId);
        QIcon icon;
        icon.addFile(QStringLiteral(":/app/16/%1.png").arg(id));
        icon.addFile(QStringLiteral(":/app/32/%1.png").arg(id));
        icon.addFile(QStringLiteral(":/app/64/%1.png").arg(id)); // 32 drawn for twice the density
        app.setWindowIcon(icon);
    });
    return app.exec();
}

} // namespace platform
