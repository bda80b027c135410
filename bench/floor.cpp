// The floor for start-up: the smallest Qt Widgets program that opens one window of the practice window's
// size with one label, one line edit and one button, showing Japanese text as Morvato does.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setGeometry(145, 146, 529, 301);
    QLabel label(QStringLiteral("このソフトは数字入力練習の支援をします。"), &window);
    label.setGeometry(8, 8, 289, 41);
    QLineEdit edit(&window);
    edit.setGeometry(8, 128, 289, 18);
    QPushButton button(QStringLiteral("数字入力練習を開始する(&R)"), &window);
    button.setGeometry(8, 120, 289, 73);
    window.show();
    return app.exec();
}
