// The lessons window's page 検定 over real widgets, on the clock and timers the test moves: what a screen
// reader is told of the time through a whole 5-minute test, the clock on screen, and Esc during a test.

#include "lessons/lessons_elements.h"
#include "lessons/lessons_window.h"
#include "platform/qt/text.h"
#include "platform/qt/window_qt.h"
#include "record/history/keeper.h"
#include "record/record.h"
#include "support/fakes.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <string>
#include <vector>

using lessons::Id;
using platform::toQString;

namespace {

struct Program {
    fakes::Services services;
    record::Record rec;
    record::HistoryKeeper keeper{services.seam};
    lessons::Tutor tutor{services.clock, rec, keeper};
    lessons::Examiner examiner{services.clock, services.timers, rec, keeper};
    lessons::LessonsWindow lessonsWindow{services.seam, tutor, examiner};

    Program() {
        lessonsWindow.open(platform::Focus::Take);
        QTabBar* pages = child<QTabBar>(Id::tabPages);
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(1).center());
    }
    platform::Window& window() const { return *lessonsWindow.window(); }
    QWidget* top() const { return platform::qt::widgetOf(window()); }
    template <class T = QWidget> T* child(Id id) const {
        return top()->findChild<T*>(toQString(lessons::frmLessonsElements[+id].name));
    }
    std::string text(Id id) const { return window().text(+id); }
    void click(Id id) { QTest::mouseClick(child<QPushButton>(id), Qt::LeftButton); }
    // One second by the clock, and the timers' ticks that come with it.
    void second() {
        services.clock.advance(1000);
        services.timers.tickAll();
    }
};

} // namespace

class LessonsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theTimeIsSaidEachMinuteAndAtTenSeconds() {
        Program p;
        p.click(Id::cmdExam5);
        QCOMPARE(p.text(Id::lblClock), std::string("練習　残り 1:00"));
        std::vector<std::string> heard;
        for (int s = 0; s < 60 + 3 + 300 + 2; ++s) {
            p.second();
            const std::string said = p.text(Id::lblSpoken);
            if (said.find("問題") == std::string::npos && (heard.empty() || heard.back() != said))
                heard.push_back(said);
            if (s == 60 + 3) // a second into 本番
                QCOMPARE(p.text(Id::lblClock), std::string("本番（5分）　残り 4:59"));
        }
        const std::vector<std::string> expected = {
            "残り 10秒", "練習はここまでです。本番まで 3",
            "2",         "1",
            "残り 4分",  "残り 3分",
            "残り 2分",  "残り 1分",
            "残り 10秒", "検定が終わりました。文字数 0、正答数/解答数 0/0、打鍵/分 0、級（目安） D",
        };
        QCOMPARE(heard, expected);
        QCOMPARE(p.text(Id::lblClock), std::string("5分の検定が終わりました"));
        QCOMPARE(p.text(Id::txtGrade), std::string("D"));
    }

    // Esc is 閉じる: during a test it asks, and only 「はい」 stops the test, which then scores nothing; the
    // window stays, and the next Esc closes it.
    void escAsksBeforeStopping() {
        Program p;
        p.click(Id::cmdExam1);
        for (int s = 0; s < 5; ++s)
            p.second();
        const std::string item = p.text(Id::lblItem);
        QVERIFY(!item.empty());

        QTest::keyClick(p.child(Id::txtEntry), Qt::Key_Escape); // 「いいえ」, the default
        QCOMPARE(p.services.messageBox.shown.size(), std::size_t{1});
        QCOMPARE(p.services.messageBox.shown.back().text,
                 std::string("検定をやめますか？やめた検定は記録しません。"));
        QCOMPARE(p.text(Id::lblItem), item);
        QCOMPARE(p.text(Id::lblClock), std::string("本番（1分）　残り 0:58"));

        p.services.messageBox.answers.push_back(true);
        QTest::keyClick(p.child(Id::txtEntry), Qt::Key_Escape);
        QCOMPARE(p.text(Id::lblClock), std::string("検定をやめました。記録はしません。"));
        QCOMPARE(p.text(Id::txtCharacters), std::string("—"));
        QVERIFY(p.examiner.results().empty());
        QVERIFY(p.lessonsWindow.window() != nullptr);
        for (int s = 0; s < 70; ++s) // the stopped test's end never comes
            p.second();
        QVERIFY(p.examiner.results().empty());

        QTest::keyClick(p.child(Id::cmdExam5), Qt::Key_Escape); // no test now: the window closes, unasked
        QCOMPARE(p.services.messageBox.shown.size(), std::size_t{2});
        QVERIFY(p.lessonsWindow.window() == nullptr);
    }

    // The lessons' page stays at hand during a test, and a lesson chosen there first asks to stop the test:
    // the two never run at once, sharing the item and the entry.
    void aLessonChosenDuringATestAsksFirst() {
        Program p;
        p.click(Id::cmdExam1);
        for (int s = 0; s < 5; ++s)
            p.second();
        QTabBar* pages = p.child<QTabBar>(Id::tabPages);
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(0).center());
        QWidget* list = p.child(Id::lstLessons);
        list->setFocus();

        QTest::keyClick(list, Qt::Key_Return); // 「いいえ」: the test goes on
        QCOMPARE(p.services.messageBox.shown.size(), std::size_t{1});
        QCOMPARE(p.text(Id::lblProgress), std::string("1問目"));
        QCOMPARE(p.examiner.phase(), lessons::Examiner::Phase::Main);

        p.services.messageBox.answers.push_back(true);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(p.examiner.phase(), lessons::Examiner::Phase::Idle);
        QCOMPARE(p.text(Id::lblProgress), std::string("1/20"));
        QCOMPARE(p.text(Id::lblLesson).substr(0, std::string("レッスン1").size()), std::string("レッスン1"));
    }
};

QTEST_MAIN(LessonsWindowTest)
#include "test_lessons_window.moc"
