// The window's events and properties a lesson needs, through real Qt widgets: a list chosen by Enter or a
// double-click, a text box's changes by the user (never the program's), the keypad's keys with Num Lock off,
// F3, the focus and the default button moved by the program.

#include "platform/qt/application_qt.h"
#include "platform/qt/services.h"
#include "platform/qt/text.h"
#include "platform/qt/window_qt.h"
#include "platform/window.h"
#include "support/events_window.h"
#include "support/fakes.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <array>

namespace {

using namespace events_window;

struct Fixture {
    platform::QtTimers timers;
    platform::Window w{frame, rows, timers};
    QWidget* top = platform::qt::widgetOf(w);
    std::array<int, rowCount> events{}, changes{};
    int f3 = 0, numLockOff = 0, keypadDigits = 0, offPad = 0;

    Fixture() {
        for (std::size_t i = 0; i < rowCount; ++i) {
            w.onEvent(i, [this, i] { ++events[i]; });
            w.onChange(i, [this, i] { ++changes[i]; });
        }
        w.onKey(platform::Key::F3, [this] { ++f3; });
        w.onKey(platform::Key::NumLockOff, [this] { ++numLockOff; });
        w.onKey(platform::Key::KeypadDigit, [this] { ++keypadDigits; });
        w.onKey(platform::Key::OffPad, [this] { ++offPad; });
        w.show();
        top->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(top)); // a test that needs it active checks for itself
    }
    template <class T> T* child(Row r) const { return top->findChild<T*>(platform::toQString(rows[r].name)); }
};

} // namespace

class TestWindowEvents : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::qt::setUpApplication(*qApp); }
    void listHoldsItemsAndSelection();
    void enterOrDoubleClickChoosesAnItem();
    void onlyTheUsersChangesAreReported();
    void keypadKeysWithoutNumLockAreReported_data();
    void keypadKeysWithoutNumLockAreReported();
    void aKeypadDrillsBoxTakesThePadsKeysAlone();
    void f3IsAnsweredAnywhere();
    void focusAndDefaultMoveWhenAsked();
};

void TestWindowEvents::listHoldsItemsAndSelection() {
    Fixture f;
    QCOMPARE(f.w.text(lst), std::string("一\n二\n三"));
    f.w.setValue(lst, -1);
    QCOMPARE(f.w.value(lst), -1);
    f.w.setValue(lst, 1);
    QCOMPARE(f.w.value(lst), 1);
    QCOMPARE(f.child<QListWidget>(lst)->currentItem()->text(), QStringLiteral("二"));
    // Rewritten with as many items, the selection stays; with fewer, it stays where the item still exists.
    f.w.setText(lst, "一 合格\n二 合格\n三");
    QCOMPARE(f.w.value(lst), 1);
    QCOMPARE(f.w.text(lst), std::string("一 合格\n二 合格\n三"));
    f.w.setText(lst, "一\n二");
    QCOMPARE(f.w.value(lst), 1);
    QCOMPARE(f.events[lst], 0); // the program's changes run no handler
}

void TestWindowEvents::enterOrDoubleClickChoosesAnItem() {
    Fixture f;
    auto* l = f.child<QListWidget>(lst);
    l->setFocus();
    f.w.setValue(lst, 0);
    QTest::keyClick(l, Qt::Key_Down);
    QTest::keyClick(l, Qt::Key_Return);
    QCOMPARE(f.events[lst], 1);
    QCOMPARE(f.w.value(lst), 1);
    QTest::keyClick(l, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.events[lst], 2);
    QCOMPARE(f.events[first], 0); // Enter belongs to the list, not to the default button
    const QRect third = l->visualItemRect(l->item(2));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, third.center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(f.events[lst], 3);
    QCOMPARE(f.w.value(lst), 2);
    // Enter elsewhere still clicks the default button.
    f.child<QLineEdit>(box)->setFocus();
    QTest::keyClick(f.child<QLineEdit>(box), Qt::Key_Return);
    QTRY_COMPARE(f.events[first], 1);
}

void TestWindowEvents::onlyTheUsersChangesAreReported() {
    Fixture f;
    auto* b = f.child<QLineEdit>(box);
    b->setFocus();
    QTest::keyClicks(b, "45");
    QCOMPARE(f.changes[box], 2);
    QTest::keyClick(b, Qt::Key_Backspace);
    QCOMPARE(f.changes[box], 3);
    QCOMPARE(f.w.text(box), std::string("4"));
    f.w.setText(box, "");
    QCOMPARE(f.changes[box], 3);
    QCOMPARE(f.events[box], 0); // a change is not a click
}

// Each keypad character typed on the main keyboard is dropped and reported, typed on the keypad it is taken,
// and the box says where the last character came from; a letter is typed as usual. A box that is no drill
// takes the main keyboard's digits.
void TestWindowEvents::aKeypadDrillsBoxTakesThePadsKeysAlone() {
    Fixture f;
    auto* p = f.child<QLineEdit>(pad);
    p->setFocus();
    std::string typed;
    int dropped = 0;
    for (char c : std::string_view("40.-+*/")) {
        QTest::keyClicks(p, QString(QChar(c)));
        QCOMPARE(f.offPad, ++dropped);
        QCOMPARE(f.w.text(pad), typed);
        QTest::keyClicks(p, QString(QChar(c)), Qt::KeypadModifier);
        typed += c;
        QCOMPARE(f.w.text(pad), typed);
        QVERIFY(f.w.typedOnKeypad(pad));
    }
    QTest::keyClicks(p, "a");
    QCOMPARE(f.w.text(pad), typed + "a");
    QVERIFY(!f.w.typedOnKeypad(pad));
    auto* b = f.child<QLineEdit>(box);
    b->setFocus();
    QTest::keyClicks(b, "4");
    QCOMPARE(f.w.text(box), std::string("4"));
    QVERIFY(!f.w.typedOnKeypad(box));
    QCOMPARE(f.offPad, dropped);
}

void TestWindowEvents::keypadKeysWithoutNumLockAreReported_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("digits"); // KeypadDigit heard
    QTest::addColumn<QString>("text"); // the box after the key, from "12" with the caret after the 1
    // The keypad's keys with Num Lock off are dropped: the window answers them, and the caret stays.
    QTest::newRow("KP_Home (7)") << int(Qt::Key_Home) << true << 1 << 0 << "12";
    QTest::newRow("KP_End (1)") << int(Qt::Key_End) << true << 1 << 0 << "12";
    QTest::newRow("KP_Begin (5)") << int(Qt::Key_Clear) << true << 1 << 0 << "12";
    QTest::newRow("KP_Insert (0)") << int(Qt::Key_Insert) << true << 1 << 0 << "12";
    QTest::newRow("KP_Delete (.)") << int(Qt::Key_Delete) << true << 1 << 0 << "12";
    QTest::newRow("KP_Left (4)") << int(Qt::Key_Left) << true << 1 << 0 << "12";
    QTest::newRow("KP_Page_Up (9)") << int(Qt::Key_PageUp) << true << 1 << 0 << "12";
    QTest::newRow("the main Home key") << int(Qt::Key_Home) << false << 0 << 0 << "12";
    QTest::newRow("the main Delete key") << int(Qt::Key_Delete) << false << 0 << 0 << "1";
    QTest::newRow("KP_4 with Num Lock on") << int(Qt::Key_4) << true << 0 << 1 << "142";
    QTest::newRow("the main 4") << int(Qt::Key_4) << false << 0 << 0 << "142";
}

void TestWindowEvents::keypadKeysWithoutNumLockAreReported() {
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(int, reported);
    QFETCH(int, digits);
    QFETCH(QString, text);
    Fixture f;
    auto* b = f.child<QLineEdit>(box);
    b->setFocus();
    b->setText("12");
    b->setCursorPosition(1);
    QTest::keyClick(b, static_cast<Qt::Key>(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(f.numLockOff, reported);
    QCOMPARE(f.keypadDigits, digits);
    QCOMPARE(b->text(), text);
}

void TestWindowEvents::f3IsAnsweredAnywhere() {
    Fixture f;
    f.child<QLineEdit>(box)->setFocus();
    QTest::keyClick(f.child<QLineEdit>(box), Qt::Key_F3);
    f.child<QListWidget>(lst)->setFocus();
    QTest::keyClick(f.child<QListWidget>(lst), Qt::Key_F3);
    QCOMPARE(f.f3, 2);
}

void TestWindowEvents::focusAndDefaultMoveWhenAsked() {
    Fixture f;
    f.w.setFocus(box);
    QCOMPARE(QApplication::focusWidget(), f.child<QLineEdit>(box));
    f.w.setVisible(label, true);
    f.w.setFocus(label); // a label takes no focus
    QCOMPARE(QApplication::focusWidget(), f.child<QLineEdit>(box));
    f.w.setDefault(second);
    QVERIFY(f.child<QPushButton>(second)->isDefault());
    QVERIFY(!f.child<QPushButton>(first)->isDefault());
    QTest::keyClick(f.child<QLineEdit>(box), Qt::Key_Return);
    QTRY_COMPARE(f.events[second], 1);
    QCOMPARE(f.events[first], 0);
    f.w.setDefault(SIZE_MAX);
    QTest::keyClick(f.child<QLineEdit>(box), Qt::Key_Return);
    QTest::qWait(50);
    QCOMPARE(f.events[first] + f.events[second], 1);
}

QTEST_MAIN(TestWindowEvents)
#include "test_window_events.moc"
