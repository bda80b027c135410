// A long session through real widgets: 10,000 answers, right and wrong, in both modes, with the toggles and
// both resets mixed in; every count exact at the end and resident memory flat. Then the About dialog opened
// and closed 1,000 times.

#include "about/about.h"
#include "platform/qt/application_qt.h"
#include "platform/qt/text.h"
#include "platform/qt/window_qt.h"
#include "platform/random.h"
#include "practice/form1.h"
#include "practice/form1_elements.h"
#include "support/fakes.h"
#include "support/memory.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>
#include <random>
#include <string>

using platform::toQString;
using practice::Id;

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool underSanitizer = true; // its quarantine holds freed memory back on purpose
#else
constexpr bool underSanitizer = false;
#endif
constexpr long flatKb = 2048; // what "flat" allows for allocator noise

// The scoreboard as the user should see it, kept beside the program's own.
struct Expected {
    std::array<int, 4> count{}; // standard right, high right, standard wrong, high wrong
    std::array<int, 4> best{};
    void record(bool high, bool right) {
        const int k = (right ? 0 : 2) + (high ? 1 : 0);
        best[k] = std::max(best[k], ++count[k]);
    }
};
} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::qt::setUpApplication(*qApp); }
    void tenThousandAnswers();
    void aboutOpenedAThousandTimes();
};

void TestSoak::tenThousandAnswers() {
    fakes::RecordingMessageBox box;
    fakes::CountingProcessEnd end;
    fakes::ManualTimers timers;
    platform::FixedSeedRandom random;
    fakes::ManualClock clock;
    fakes::RecordingClipboard clipboard;
    platform::Services seam{box, random, end, timers, clock, clipboard};
    practice::Form1 form{seam, [] {}};
    platform::Window& w = form.window();
    QWidget* top = platform::qt::widgetOf(w);
    const auto child = [&](Id id) {
        return top->findChild<QWidget*>(toQString(practice::form1Elements[+id].name));
    };
    w.show();
    QTest::mouseClick(child(Id::cmdstart), Qt::LeftButton);
    timers.tickAll();

    Expected want;
    std::size_t verdicts = 0;
    std::mt19937 mix(20261212);
    long startKb = 0;
    for (int i = 0; i < 10'000; ++i) {
        if (i == 500)
            startKb = residentKb(); // once caches and glyphs are warm
        const unsigned roll = mix() % 100;
        if (roll < 3)
            QTest::mouseClick(child(Id::cmdchange), Qt::LeftButton);
        else if (roll < 6)
            QTest::mouseClick(child(Id::cmdchange2), Qt::LeftButton);
        else if (roll < 7) {
            QTest::mouseClick(child(Id::cmdreset), Qt::LeftButton);
            want.count = {};
        } else if (roll < 8) {
            QTest::mouseClick(child(Id::cmdreset2), Qt::LeftButton);
            want.best = {};
        }
        const bool high = w.visible(+Id::Text2);
        auto* entry = static_cast<QLineEdit*>(child(high ? Id::Text2 : Id::Text1));
        const QString target = toQString(w.text(+Id::Label8));
        const bool right = mix() % 3 != 0;
        entry->clear();
        QTest::keyClicks(entry, right ? target : target + "1");
        QTest::keyClick(entry, Qt::Key_Return);
        want.record(high, right);
        QCOMPARE(box.shown.back().text, right ? practice::text::correct : practice::text::wrong);
        verdicts += box.shown.size();
        box.shown.clear();                 // the test's own record must not pass for the program's memory
        QCoreApplication::processEvents(); // as the event loop would between two answers
    }
    const long endKb = residentKb();
    qInfo("resident memory from answer 500 to answer 10,000: %ld kB -> %ld kB (%+ld kB)", startKb, endKb,
          endKb - startKb);

    QCOMPARE(verdicts, std::size_t(10'000));
    const std::array<Id, 4> counts{Id::Text3, Id::Text4, Id::Text5, Id::Text6};
    const std::array<Id, 4> bests{Id::Text7, Id::Text8, Id::Text9, Id::Text10};
    for (std::size_t k = 0; k < 4; ++k) {
        QCOMPARE(w.text(+counts[k]), std::to_string(want.count[k]));
        QCOMPARE(w.text(+bests[k]), std::to_string(want.best[k]));
    }
    if (!underSanitizer)
        QVERIFY2(endKb - startKb < flatKb, "resident memory grows with the number of answers");
}

void TestSoak::aboutOpenedAThousandTimes() {
    fakes::ManualTimers timers;
    about::About about{timers};
    long startKb = 0;
    for (int i = 0; i < 1'000; ++i) {
        if (i == 50)
            startKb = residentKb();
        about.open();
        QTest::ignoreMessage(QtWarningMsg,
                             "This plugin does not support raise()"); // offscreen has no stacking
        about.open();                                                 // a second opening only raises it
        QWidget* top = platform::qt::widgetOf(*about.window());
        QCOMPARE(top->objectName(), "frmAbout");
        int shown = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            shown += t->objectName() == "frmAbout" && t->isVisible();
        QCOMPARE(shown, 1);
        QTest::mouseClick(top->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        QVERIFY(!about.window());
        QCoreApplication::processEvents(); // as the event loop would between two clicks
    }
    const long endKb = residentKb();
    qInfo("resident memory from opening 50 to opening 1,000: %ld kB -> %ld kB (%+ld kB)", startKb, endKb,
          endKb - startKb);
    if (!underSanitizer)
        QVERIFY2(endKb - startKb < flatKb, "resident memory grows with each opening");
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
