// Morvato: practise typing numbers. Builds the services and the practice window, then runs the event loop.

#include "about/about.h"
#include "app/identity.h"
#include "platform/application.h"
#include "platform/qt_services.h"
#include "platform/random.h"
#include "practice/form1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QString::fromUtf8(app::title.data(), app::title.size()));
    app.setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(app::versionMajor).arg(app::versionMinor).arg(app::versionRevision));
    app.setWindowIcon(QIcon(QStringLiteral(":/app/morvato.ico")));
    platform::setUpApplication(app);

    platform::QtMessageBox messageBox;
    platform::FixedSeedRandom random;
    platform::QtProcessEnd processEnd;
    platform::QtTimers timers;
    platform::Services services{messageBox, random, processEnd, timers};

    about::About about(timers);
    practice::Form1 form1(services, [&about] { about.open(); });
    form1.window().show();
    return app.exec();
}
