// Morvato: practise typing numbers. Builds the services and the practice window, then runs the event loop.

#include "app/identity.h"
#include "platform/application.h"
#include "platform/qt_services.h"
#include "platform/random.h"
#include "practice/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QString::fromUtf8(app::title.data(), app::title.size()));
    platform::setUpApplication(app);

    platform::QtMessageBox messageBox;
    platform::FixedSeedRandom random;
    platform::QtProcessEnd processEnd;
    platform::QtTimers timers;
    platform::Services services{messageBox, random, processEnd, timers};

    practice::Form1 form1(services, [] {});
    form1.window().show();
    return app.exec();
}
