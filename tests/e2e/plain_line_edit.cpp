// A plain line edit with nothing of Morvato's: the input-method test types into it first, to show that the
// input method is on and composes, and then into Morvato. Each Return writes the box's text on a line of its
// own.

#include <QApplication>
#include <QLineEdit>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLineEdit box;
    box.setObjectName(QStringLiteral("plain"));
    box.resize(300, 30);
    QObject::connect(&box, &QLineEdit::returnPressed, [&box] {
        std::printf("%s\n", box.text().toUtf8().constData());
        std::fflush(stdout);
        box.clear();
    });
    box.show();
    return app.exec();
}
