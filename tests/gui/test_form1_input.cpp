// Real input through real widgets: mouse-only and keyboard-only rounds, every kind of Enter, access keys, and
// the verdict box as the program shows it.

#include "platform/qt/application_qt.h"
#include "platform/qt/services.h"
#include "platform/qt/text.h"
#include "platform/qt/window_qt.h"
#include "practice/form1.h"
#include "practice/form1_elements.h"
#include "support/fakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using platform::toQString;
using practice::form1Elements;
using practice::Id;

namespace {

constexpr int focusSettles = 500; // ms: far more than settling takes, far less than a test's time limit

// What an input method asks a focused box before it composes anything for it.
bool takesInputMethod(QWidget* box) {
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(box, &query);
    return query.value(Qt::ImEnabled).toBool();
}

// The practice window with the real 1 ms timer, shown and active; the verdict box records and returns.
struct Live {
    fakes::ScriptedRandom random;
    fakes::RecordingMessageBox messageBox;
    fakes::CountingProcessEnd processEnd;
    platform::QtTimers timers;
    fakes::ManualClock clock;
    fakes::RecordingClipboard clipboard;
    platform::Services seam{messageBox, random, processEnd, timers, clock, clipboard};
    int aboutOpened = 0;
    practice::Form1 form{seam, [this] { ++aboutOpened; }};
    QWidget* top = platform::qt::widgetOf(form.window());

    Live() {
        random.values = {0.25f, 0.5f, 0.75f, 0.125f};
        form.window().show();
        top->activateWindow();
    }
    template <class T = QWidget> T* child(Id id) const {
        return top->findChild<T*>(toQString(form1Elements[+id].name));
    }
    QString text(Id id) const { return toQString(form.window().text(+id)); }
    QWidget* focus() const { return QApplication::focusWidget(); }
    void keyboardStart() {
        QTest::keyClick(focus(), Qt::Key_Space); // cmdstart has the focus
        QTRY_VERIFY(child(Id::Text1)->isVisible());
    }
    std::size_t verdicts() const { return messageBox.shown.size(); }
};

QKeyEvent enterPress(Qt::Key key, Qt::KeyboardModifiers mods, bool autoRepeat) {
    return QKeyEvent(QEvent::KeyPress, key, mods, QStringLiteral("\r"), autoRepeat);
}
} // namespace

class TestForm1Input : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::qt::setUpApplication(*qApp); }
    void mouseOnlyRound();
    void keyboardOnlyRound();
    void everyEnterSubmitsOnce_data();
    void everyEnterSubmitsOnce();
    void enterOnFocusedButtonClicksIt();
    void accessKeys_data();
    void accessKeys();
    void welcomeScreenHasNoDefaultButton();
    void maskedEntryShowsAsterisks();
    void verdictBoxAsShown();
    void heldEnterDoesNotCloseVerdict();
    void focusFollowsTheEntryBox();
    void toggleFromItsButtonKeepsTheFocus();
};

void TestForm1Input::mouseOnlyRound() {
    Live l;
    QVERIFY(QTest::qWaitForWindowActive(l.top));
    QTest::mouseClick(l.child(Id::cmdstart), Qt::LeftButton);
    QTRY_VERIFY(l.child(Id::Text1)->isVisible());
    QCOMPARE(l.text(Id::Label8), "250000");
    QCOMPARE(l.text(Id::Text1), toQString(practice::text::placeholder));
    QTest::mouseClick(l.child(Id::Text1), Qt::LeftButton);
    QCOMPARE(l.text(Id::Text1), "");
    QTest::keyClicks(l.child(Id::Text1), "250000");
    QTest::mouseClick(l.child(Id::cmdOK), Qt::LeftButton);
    QCOMPARE(l.verdicts(), std::size_t(1));
    QCOMPARE(l.text(Id::Text3), "1");
    QCOMPARE(l.text(Id::Text7), "1");
    QCOMPARE(l.text(Id::Label8), "500000");
    QTest::mouseClick(l.child(Id::Text1), Qt::LeftButton);
    QTest::keyClicks(l.child(Id::Text1), "5000000");
    QTest::mouseClick(l.child(Id::cmdOK), Qt::LeftButton);
    QCOMPARE(l.text(Id::Text5), "1");
    QTest::mouseClick(l.child(Id::cmdreset), Qt::LeftButton);
    QCOMPARE(l.text(Id::Text3), "0");
    QCOMPARE(l.text(Id::Text5), "0");
    QCOMPARE(l.text(Id::Text7), "1");
}

void TestForm1Input::keyboardOnlyRound() {
    Live l;
    QVERIFY(QTest::qWaitForWindowActive(l.top));
    QCOMPARE(l.focus(), l.child(Id::cmdstart));
    l.keyboardStart();
    // The focus lands in the entry box with the placeholder selected, so typing replaces it.
    QCOMPARE(l.focus(), l.child(Id::Text1));
    QTest::keyClicks(l.focus(), "250000");
    QCOMPARE(l.text(Id::Text1), "250000");
    QTest::keyClick(l.focus(), Qt::Key_Return);
    QCOMPARE(l.verdicts(), std::size_t(1));
    QCOMPARE(l.text(Id::Text3), "1");
    // The next number goes straight into the same box.
    QCOMPARE(l.focus(), l.child(Id::Text1));
    QTest::keyClicks(l.focus(), "500000");
    QTest::keyClick(l.focus(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(l.text(Id::Text3), "2");
}

void TestForm1Input::everyEnterSubmitsOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("submitted");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
    QTest::newRow("repeated Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << 0;
    QTest::newRow("repeated keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 0;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << 0;
}

void TestForm1Input::everyEnterSubmitsOnce() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(int, submitted);
    Live l;
    QVERIFY(QTest::qWaitForWindowActive(l.top));
    l.keyboardStart();
    for (QWidget* target : {l.child(Id::Text1), l.child(Id::Text3), l.child(Id::Text9)}) {
        target->setFocus();
        const std::size_t before = l.verdicts();
        QKeyEvent press = enterPress(Qt::Key(key), Qt::KeyboardModifiers(modifiers), autoRepeat);
        QApplication::sendEvent(target, &press);
        QCOMPARE(int(l.verdicts() - before), submitted);
    }
}

void TestForm1Input::enterOnFocusedButtonClicksIt() {
    Live l;
    QVERIFY(QTest::qWaitForWindowActive(l.top));
    l.keyboardStart();
    QTest::keyClick(l.focus(), Qt::Key_Return); // one wrong answer: the placeholder was still there
    QCOMPARE(l.text(Id::Text5), "1");
    l.child(Id::cmdreset)->setFocus();
    QTest::keyClick(l.focus(), Qt::Key_Return);
    QCOMPARE(l.text(Id::Text5), "0");
    QCOMPARE(l.verdicts(), std::size_t(1)); // the reset button, not the default button
    l.child(Id::Command1)->setFocus();
    QTest::keyClick(l.focus(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(l.aboutOpened, 1);
    QCOMPARE(l.verdicts(), std::size_t(1));
}

void TestForm1Input::accessKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
    QTest::newRow("Alt+Z answers") << int(Qt::Key_Z) << "answer";
    QTest::newRow("Alt+Q quits") << int(Qt::Key_Q) << "quit";
    QTest::newRow("Alt+V opens About") << int(Qt::Key_V) << "about";
    QTest::newRow("Alt+H resets best") << int(Qt::Key_H) << "best";
    QTest::newRow("Alt+R resets counts once Start is gone") << int(Qt::Key_R) << "counts";
}

void TestForm1Input::accessKeys() {
    QFETCH(int, key);
    QFETCH(QString, effect);
    Live l;
    QVERIFY(QTest::qWaitForWindowActive(l.top));
    l.keyboardStart();
    l.form.window().setText(+Id::Text5, "3");
    l.form.window().setText(+Id::Text9, "3");
    QTest::keyClick(l.focus(), Qt::Key(key), Qt::AltModifier);
    // An access key clicks its button the way a mouse would, a moment later.
    QTRY_COMPARE(int(l.verdicts()) + l.processEnd.ends + l.aboutOpened + (l.text(Id::Text9) != "3") +
                     (l.text(Id::Text5) != "3"),
                 effect == "answer" ? 3 : 1);
    QCOMPARE(int(l.verdicts()), effect == "answer" ? 1 : 0);
    QCOMPARE(l.processEnd.ends, effect == "quit" ? 1 : 0);
    QCOMPARE(l.aboutOpened, effect == "about" ? 1 : 0);
    QCOMPARE(l.text(Id::Text9), effect == "best" ? "0" : effect == "answer" ? "4" : "3");
    QCOMPARE(l.text(Id::Text5), effect == "counts" ? "0" : effect == "answer" ? "4" : "3");
}

void TestForm1Input::welcomeScreenHasNoDefaultButton() {
    Live l;
    QVERIFY(QTest::qWaitForWindowActive(l.top));
    l.form.window().setText(+Id::Text7, "5");
    QTest::keyClick(l.focus(), Qt::Key_Z, Qt::AltModifier);
    QTest::keyClick(l.focus(), Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(l.text(Id::Text7), "0"); // Alt+H's click came, so Alt+Z's would have come before it
    QCOMPARE(l.verdicts(), std::size_t(0));
    l.child(Id::Text9)->setFocus();
    QTest::keyClicks(l.focus(), "12");
    QTest::keyClick(l.focus(), Qt::Key_Return);
    QCOMPARE(l.verdicts(), std::size_t(0));
    QCOMPARE(l.text(Id::Text9), "012");
    l.child(Id::Text3)->setFocus();
    QTest::keyClicks(l.focus(), "7");
    QCOMPARE(l.text(Id::Text3), "0"); // read-only boxes take focus but reject typing
}

void TestForm1Input::maskedEntryShowsAsterisks() {
    Live l;
    QVERIFY(QTest::qWaitForWindowActive(l.top));
    l.keyboardStart();
    QTest::keyClick(l.focus(), Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(l.text(Id::Label5), toQString(practice::text::maskedState));
    QTest::keyClick(l.focus(), Qt::Key_X, Qt::AltModifier); // high difficulty: Text2, masked too
    QTRY_VERIFY(l.child(Id::Text2)->isVisible());
    QTest::mouseClick(l.child(Id::Text2), Qt::LeftButton);
    const QString target = l.text(Id::Label8);
    QTest::keyClicks(l.child(Id::Text2), target);
    auto* entry = l.child<QLineEdit>(Id::Text2);
    QCOMPARE(entry->displayText(), QString(target.size(), QLatin1Char('*')));
    QCOMPARE(entry->text(), target);
    QVERIFY(!takesInputMethod(entry));
    QTest::keyClick(entry, Qt::Key_Return);
    QCOMPARE(l.messageBox.shown.back().text, practice::text::correct);
    QCOMPARE(l.text(Id::Text4), "1");
    // Unmasked again, both boxes show digits, still steer input methods to plain digits, and leave the keys
    // to no input method at all.
    QTest::keyClick(l.focus(), Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(l.text(Id::Label5), toQString(practice::text::plainState));
    for (Id id : {Id::Text1, Id::Text2}) {
        auto* box = l.child<QLineEdit>(id);
        QTest::keyClicks(box, "12");
        QCOMPARE(box->displayText(), "12");
        QCOMPARE(box->inputMethodHints() &
                     (Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText),
                 Qt::ImhPreferNumbers | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
        QVERIFY(!(box->inputMethodHints() & Qt::ImhHiddenText));
        QVERIFY(!takesInputMethod(box));
    }
    // Nor any other box of the window, the editable best count among them.
    for (Id id : {Id::Text3, Id::Text9})
        QVERIFY(!takesInputMethod(l.child(id)));
}

// The program's own box: title, text, no icon, one OK button without an icon, closed by Return.
void TestForm1Input::verdictBoxAsShown() {
    platform::qt::setUpApplication(*qApp);
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), "Morvato");
        QCOMPARE(box->text(), "入力した数字は間違っています　もっと練習しましょう。");
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
        QVERIFY(box->buttons().front()->icon().isNull());
        checked = true;
        QTest::keyClick(box, Qt::Key_Return);
    });
    platform::QtMessageBox().show("Morvato", "入力した数字は間違っています　もっと練習しましょう。");
    QVERIFY(checked);
}

void TestForm1Input::heldEnterDoesNotCloseVerdict() {
    int repeatsSurvived = 0;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        for (int i = 0; i < 5; ++i) {
            QKeyEvent repeat = enterPress(Qt::Key_Return, Qt::NoModifier, true);
            QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &repeat);
            repeatsSurvived += box->isVisible();
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    platform::QtMessageBox().show("Morvato", "x");
    QCOMPARE(repeatsSurvived, 5);
}

// Alt+X from the entry box: the box now shown in the same place takes the focus, so typing goes on there
// and Enter counts in the new mode's row; back again the same way.
void TestForm1Input::focusFollowsTheEntryBox() {
    Live l;
    QVERIFY(QTest::qWaitForWindowActive(l.top));
    l.keyboardStart();
    QCOMPARE(l.focus(), l.child(Id::Text1));
    QTest::keyClick(l.focus(), Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(l.child(Id::Text2)->isVisible());
    // The focus settles as the handler returns: a wrong rule fails here at once rather than after a long wait.
    QTRY_COMPARE_WITH_TIMEOUT(l.focus(), l.child(Id::Text2), focusSettles);
    const QString target = l.text(Id::Label8);
    QCOMPARE(target, "500000000000000"); // the long target drawn from 0.5
    QTest::keyClicks(l.focus(), target);
    QTest::keyClick(l.focus(), Qt::Key_Return);
    QCOMPARE(l.messageBox.shown.back().text, practice::text::correct);
    QCOMPARE(l.text(Id::Text4), "1");
    QCOMPARE(l.text(Id::Text8), "1");
    QCOMPARE(l.text(Id::Text3), "0");
    QCOMPARE(l.text(Id::Text6), "0");
    QCOMPARE(l.focus(), l.child(Id::Text2));

    QTest::keyClick(l.focus(), Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(l.focus(), l.child(Id::Text1), focusSettles);
    QVERIFY(!l.child(Id::Text2)->isVisible());
    QTest::keyClicks(l.focus(), l.text(Id::Label8));
    QTest::keyClick(l.focus(), Qt::Key_Return);
    QCOMPARE(l.text(Id::Text3), "1");
}

// The toggle clicked where it stands leaves the focus on it: only a hidden box passes the focus on.
void TestForm1Input::toggleFromItsButtonKeepsTheFocus() {
    Live l;
    QVERIFY(QTest::qWaitForWindowActive(l.top));
    l.keyboardStart();
    l.child(Id::cmdchange2)->setFocus();
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(l.focus(), Qt::Key_Space);
        QCOMPARE(l.child(Id::Text2)->isVisible(), i == 0);
        QCOMPARE(l.focus(), l.child(Id::cmdchange2));
    }
}

QTEST_MAIN(TestForm1Input)
#include "test_form1_input.moc"
