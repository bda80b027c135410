// The lessons window over real widgets, on the clock and timers the test moves: what a screen reader is told
// of the time through a whole 5-minute test and the clock on screen, however late the timer wakes; the count
// before 本番, the practice minute, the end of the time, Esc during a test; each lesson's goals, Enter on a
// lesson's result, and no Num Lock warning before a key asks for it.

#include "lessons/lessons_elements.h"
#include "lessons/lessons_window.h"
#include "platform/qt/text.h"
#include "platform/qt/window_qt.h"
#include "record/history/keeper.h"
#include "record/record.h"
#include "support/fakes.h"
#include "support/lessons_program.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <map>
#include <string>
#include <vector>

using lessons::Id;
using lessons_program::Program;
using platform::toQString;

class LessonsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theTimeIsSaidEachMinuteAndAtTenSeconds_data() {
        QTest::addColumn<int>("lateMs");
        QTest::newRow("the timer on time") << 0;
        QTest::newRow("the timer 4 ms late") << 4;
        QTest::newRow("the timer 250 ms late") << 250;
    }
    // Every second shows on the clock, and every minute and 残り 10秒 are said, however late the timer wakes.
    void theTimeIsSaidEachMinuteAndAtTenSeconds() {
        QFETCH(int, lateMs);
        Program p;
        p.click(Id::cmdExam5);
        std::vector<std::string> heard, clocks{p.text(Id::lblClock)};
        while (p.wake(lateMs)) {
            const std::string said = p.text(Id::lblSpoken);
            if (said.find("問題") == std::string::npos && (heard.empty() || heard.back() != said))
                heard.push_back(said);
            if (clocks.back() != p.text(Id::lblClock))
                clocks.push_back(p.text(Id::lblClock));
        }
        const std::vector<std::string> expected = {
            "残り 10秒",
            "練習はここまでです。本番まで 3",
            "2",
            "1",
            "残り 4分",
            "残り 3分",
            "残り 2分",
            "残り 1分",
            "残り 10秒",
            "検定が終わりました。文字数 0、正答数/解答数 0/0、打鍵/分 0、級（目安） D、打鍵の正確さ —",
        };
        QCOMPARE(heard, expected);
        std::vector<std::string> shown;
        const auto mmss = [](int s) {
            return std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60);
        };
        for (int s = 60; s >= 1; --s)
            shown.push_back("練習　残り " + mmss(s));
        for (int s = 3; s >= 1; --s)
            shown.push_back("本番まで " + std::to_string(s));
        for (int s = 300; s >= 1; --s)
            shown.push_back("本番（5分）　残り " + mmss(s));
        shown.push_back("5分の検定が終わりました");
        QCOMPARE(clocks, shown);
        QCOMPARE(p.text(Id::txtGrade), std::string("D"));
    }

    // An Enter after the time ran out, before the timer woke to say so: the answer counts for nothing, and
    // the result is on screen at once.
    void enterAfterTheEndShowsTheResult() {
        Program p;
        p.click(Id::cmdExam1);
        p.wakeUntil(lessons::Examiner::Phase::Main);
        p.services.clock.advance(60'000);
        p.answer(p.text(Id::lblItem));
        QCOMPARE(p.text(Id::lblItem), std::string("終了"));
        QCOMPARE(p.text(Id::lblClock), std::string("1分の検定が終わりました"));
        QCOMPARE(p.text(Id::txtCharacters), std::string("0"));
        QCOMPARE(p.text(Id::txtRight), std::string("0/0"));
        QCOMPARE(p.text(Id::txtGrade), std::string("D"));
        QVERIFY(!p.child(Id::txtEntry)->isVisible());
    }

    // The five-minute test's minute of practice is answered as 本番 is: Enter judges the item and brings
    // the next, which counts for nothing.
    void thePracticeMinuteMovesOnWithEnter() {
        Program p;
        p.click(Id::cmdExam5);
        const std::string first = p.text(Id::lblItem);
        QCOMPARE(p.text(Id::lblProgress), std::string("1問目"));
        p.services.clock.advance(2000);
        p.answer(first);
        QCOMPARE(p.text(Id::lblVerdict), std::string("✓ 正解"));
        QCOMPARE(p.text(Id::lblProgress), std::string("2問目"));
        QCOMPARE(p.text(Id::txtEntry), std::string());
        QCOMPARE(p.text(Id::lblFigures), std::string("練習中（数えません）"));
    }

    void theCountAsksForNoTyping_data() {
        QTest::addColumn<int>("minutes");
        QTest::newRow("the 1-minute test, from its start") << 1;
        QTest::newRow("the 5-minute test, after its minute of practice") << 5;
    }
    // During the count of 3-2-1 nothing asks for typing: no entry box, no OK, no key on the guide.
    void theCountAsksForNoTyping() {
        QFETCH(int, minutes);
        Program p;
        p.click(minutes == 5 ? Id::cmdExam5 : Id::cmdExam1);
        p.wakeUntil(lessons::Examiner::Phase::Countdown);
        QCOMPARE(p.text(Id::lblItem), std::string("3"));
        for (Id id : {Id::txtEntry, Id::lblEntry, Id::cmdOK})
            QVERIFY(!p.child(id)->isVisible());
        QCOMPARE(p.text(Id::picGuide),
                 std::string("キーの案内: レッスンを始めると、次に打つキーと打つ指を示します"));
        p.wakeUntil(lessons::Examiner::Phase::Main);
        QVERIFY(p.child(Id::txtEntry)->isVisible());
        QCOMPARE(p.top()->focusWidget(), p.child(Id::txtEntry));
        QVERIFY(p.text(Id::picGuide).starts_with("次のキー: "));
    }

    // A learner with Num Lock on is told nothing of it: the warning waits for a key that needs it.
    void noNumLockWarningAtOpen() {
        Program p;
        QVERIFY(!p.child(Id::lblNumLock)->isVisible());
        p.page(0);
        QVERIFY(!p.child(Id::lblNumLock)->isVisible());
        p.beginLesson(1);
        QVERIFY(!p.child(Id::lblNumLock)->isVisible());
    }

    // Num Lock off: a keypad key moves nothing and brings the warning, which stays through Backspace and the
    // keypad's symbols, until a digit of the keypad shows Num Lock on again.
    void theNumLockWarningStaysUntilAKeypadDigit() {
        Program p;
        p.beginLesson(1);
        QWidget* entry = p.child(Id::txtEntry);
        const std::string item = p.text(Id::lblItem);
        const std::string warning =
            "Num Lock がオフです。テンキーの数字が入力されません。Num Lock キーを押してオンにしてください。";
        QTest::keyClicks(entry, QString::fromStdString(item.substr(0, 2)), Qt::KeypadModifier);
        QTest::keyClick(entry, Qt::Key_Home, Qt::KeypadModifier); // the keypad's 7, Num Lock off
        QVERIFY(p.child(Id::lblNumLock)->isVisible());
        QCOMPARE(p.text(Id::lblSpoken), warning);
        QTest::keyClicks(entry, QString::fromStdString(item.substr(2)),
                         Qt::KeypadModifier); // the caret stayed
        QCOMPARE(p.text(Id::txtEntry), item);
        QVERIFY(!p.child(Id::lblNumLock)->isVisible()); // the keypad's digits came: Num Lock is on again
        QTest::keyClick(entry, Qt::Key_End, Qt::KeypadModifier); // the keypad's 1, Num Lock off again
        QVERIFY(p.child(Id::lblNumLock)->isVisible());
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClick(entry, Qt::Key_Slash, Qt::KeypadModifier);
        QTest::keyClick(entry, Qt::Key_4); // the main row's 4 says nothing of Num Lock, and types nothing
        QVERIFY(p.child(Id::lblNumLock)->isVisible());
        QCOMPARE(p.text(Id::txtEntry), item.substr(0, item.size() - 1) + "/");
        QTest::keyClick(entry, Qt::Key_5, Qt::KeypadModifier);
        QVERIFY(!p.child(Id::lblNumLock)->isVisible());
    }

    // Each lesson's title names its goals, as the README's table gives them.
    void eachLessonNamesItsGoals() {
        Program p;
        const int goals[] = {60, 60, 60, 60, 90, 100, 100, 100, 120};
        for (int n = 1; n <= 9; ++n) {
            p.beginLesson(n);
            const std::string title = p.text(Id::lblLesson);
            QVERIFY2(title.starts_with("レッスン" + std::to_string(n) + "　"), title.c_str());
            QVERIFY2(title.ends_with("　目標: 正確さ 98%・速さ " + std::to_string(goals[n - 1]) + " 打鍵/分"),
                     title.c_str());
        }
    }

    // A history turned off, its file kept, with lesson 1 passed in it: turned on again with the window open,
    // the list shows the pass at once.
    void earlierPassesShowWhenTheHistoryIsTurnedOn() {
        std::map<std::string, std::string> kept;
        {
            Program earlier;
            earlier.keeper.turnOn();
            earlier.typeLesson(1, true);
            kept = earlier.services.files.files;
        }
        Program p(kept);
        p.services.wallClock.time.hour = 12;
        p.page(0);
        const auto first = [&p] {
            return p.text(Id::lstLessons).substr(0, p.text(Id::lstLessons).find('\n'));
        };
        QCOMPARE(first(), std::string("1. ホームポジション（4 5 6）　未挑戦　次のおすすめ"));
        p.keeper.turnOn();
        QVERIFY2(first().starts_with("1. ホームポジション（4 5 6）　合格 "), first().c_str());
    }

    // An Enter on an empty entry (a double tap, a bouncing key) answers nothing, in a lesson, in a round of
    // おまかせ or in a test.
    void anEmptyEnterAnswersNothing() {
        Program p;
        p.page(1);
        p.click(Id::cmdCoachRound);
        const std::string coachItem = p.text(Id::lblItem);
        p.answer("");
        QCOMPARE(p.text(Id::lblProgress), std::string("1/20"));
        QCOMPARE(p.text(Id::lblItem), coachItem);
        QCOMPARE(p.text(Id::lblVerdict), std::string());
        QCOMPARE(p.coach.score().answers, 0);

        p.beginLesson(1);
        const std::string item = p.text(Id::lblItem);
        p.answer("");
        QCOMPARE(p.text(Id::lblProgress), std::string("1/20"));
        QCOMPARE(p.text(Id::lblItem), item);
        QCOMPARE(p.text(Id::lblFigures), std::string("正確さ —　速さ — 打鍵/分"));
        QCOMPARE(p.tutor.run()->score.answers, 0);

        p.click(Id::cmdExam1);
        p.wakeUntil(lessons::Examiner::Phase::Main);
        const std::string first = p.text(Id::lblItem);
        p.answer("");
        QCOMPARE(p.text(Id::lblProgress), std::string("1問目"));
        QCOMPARE(p.text(Id::lblItem), first);
        QCOMPARE(p.text(Id::lblFigures), std::string("正答数 0/0　文字数 0"));
    }

    // 5分検定を始める or 1分で試す during a test asks first, as Esc does: 「いいえ」 leaves the test as it
    // was, 「はい」 begins the new one.
    void aTestStartedDuringATestAsksFirst() {
        Program p;
        p.click(Id::cmdExam1);
        p.wakeUntil(lessons::Examiner::Phase::Main);
        p.services.clock.advance(5'000);
        p.wake(0);
        const std::string clock = p.text(Id::lblClock), item = p.text(Id::lblItem);
        p.click(Id::cmdExam5);
        QCOMPARE(p.services.messageBox.shown.size(), std::size_t{1});
        QCOMPARE(p.services.messageBox.shown.back().text,
                 std::string("検定をやめますか？やめた検定は記録しません。"));
        QCOMPARE(p.text(Id::lblClock), clock);
        QCOMPARE(p.text(Id::lblItem), item);
        QCOMPARE(p.examiner.minutes(), 1);

        p.services.messageBox.answers.push_back(true);
        p.click(Id::cmdExam5);
        QCOMPARE(p.services.messageBox.shown.size(), std::size_t{2});
        QCOMPARE(p.text(Id::lblClock), std::string("練習　残り 1:00"));
        QCOMPARE(p.examiner.minutes(), 5);
        QVERIFY(p.examiner.results().empty()); // the stopped one is not kept
    }

    // With the guide shown, a screen reader hears each item with the key to begin it; with the guide turned
    // off, the item alone.
    void theKeyToBeginIsSaidOnlyWithTheGuide() {
        Program p;
        p.beginLesson(1);
        const std::string item = p.text(Id::lblItem);
        QVERIFY2(p.text(Id::lblSpoken).starts_with("レッスン1を始めます。問題 " + item + "。次のキー: "),
                 p.text(Id::lblSpoken).c_str());
        QTest::mouseClick(p.child(Id::chkGuide), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(!p.child(Id::picGuide)->isVisible());
        p.answer(item);
        QCOMPARE(p.text(Id::lblSpoken), "✓ 正解。問題 " + p.text(Id::lblItem) + "。");
    }

    void enterOnTheResult_data() {
        QTest::addColumn<bool>("pass");
        QTest::addColumn<QString>("then");
        QTest::newRow("passed: on to the next lesson") << true << "レッスン2　";
        QTest::newRow("failed: the same lesson again") << false << "レッスン1　";
    }
    // Lesson 1 typed through, every item right (a pass) or wrong (a failure): Enter, where the focus is then,
    // goes on after a pass and takes the lesson again after a failure; so does Enter on the result box.
    void enterOnTheResult() {
        QFETCH(bool, pass);
        QFETCH(QString, then);
        for (bool onTheBox : {false, true}) {
            Program p;
            p.typeLesson(1, pass);
            QCOMPARE(p.text(Id::lblItem), std::string(pass ? "合格" : "もう一度"));
            QTest::keyClick(onTheBox ? p.child(Id::txtResult) : p.top()->focusWidget(), Qt::Key_Return);
            QVERIFY2(p.text(Id::lblLesson).starts_with(then.toStdString()), p.text(Id::lblLesson).c_str());
            QCOMPARE(p.text(Id::lblProgress), std::string("1/20"));
            QCOMPARE(p.text(Id::txtResult), std::string("—"));
        }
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
