// Morvato: practise typing numbers. Builds the services and the practice window, then runs the event loop.

#include "about/about.h"
#include "app/identity.h"
#include "platform/application.h"
#include "platform/qt_services.h"
#include "platform/random.h"
#include "practice/form1.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QString::fromUtf8(app::title.data(), app::title.size()));
    app.setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(app::versionMajor).arg(app::versionMinor).arg(app::versionRevision));
    platform::setUpApplication(app);

    platform::QtMessageBox messageBox;
    platform::FixedSeedRandom random;
    platform::QtProcessEnd processEnd;
    platform::QtTimers timers;
    platform::Services services{messageBox, random, processEnd, timers};

    about::About about(timers);
    practice::Form1 form1(services, [&about] { about.open(); });
    form1.window().show();
    // The icon is read once the window is on screen: looking up an image reader takes about a millisecond.
    QTimer::singleShot(0, &app, [&app] {
        QIcon icon;
        icon.addFile(QStringLiteral(":/app/16/org.example.morvato.png"));
        icon.addFile(QStringLiteral(":/app/32/org.example.morvato.png"));
        app.setWindowIcon(icon);
    });
    return app.exec();
}
