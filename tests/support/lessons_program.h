#pragma once
// The lessons window as the program opens it, over real widgets, on the clock and timers a test moves, with
// the keys a learner types: what the lessons window's tests drive.

#include "lessons/lessons_elements.h"
#include "lessons/lessons_window.h"
#include "platform/qt/text.h"
#include "platform/qt/window_qt.h"
#include "record/history/keeper.h"
#include "record/record.h"
#include "support/fakes.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <map>
#include <string>

namespace lessons_program {

using lessons::Id;
using platform::toQString;

struct Program {
    fakes::Services services;
    record::Record rec;
    record::HistoryKeeper keeper{services.seam};
    lessons::Tutor tutor{services.clock, rec, keeper, 0x4c6573736f6e73};
    lessons::Examiner examiner{services.clock, services.timers, rec, keeper, 0x4b656e7465692e};
    lessons::coach::Coach coach{services.clock, rec, keeper, 0x636f616368};
    lessons::Choices choices{keeper};
    lessons::LessonsWindow lessonsWindow{services.seam, tutor, examiner, coach, choices};

    // `files`: what the disk holds, a history among them.
    explicit Program(std::map<std::string, std::string> files = {}) {
        services.files.files = std::move(files);
        keeper.changed = [this] { lessonsWindow.readHistory(); }; // as the program has it
        lessonsWindow.open(platform::Focus::Take);
        QTabBar* pages = child<QTabBar>(Id::tabPages);
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(2).center()); // 検定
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
    void page(int tab) {
        QTabBar* pages = child<QTabBar>(Id::tabPages);
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(tab).center());
    }
    // Lesson n begun from the list with Enter, as a learner begins one.
    void beginLesson(int n) {
        page(0);
        window().setValue(+Id::lstLessons, n - 1);
        QWidget* list = child(Id::lstLessons);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
    }
    // A lesson (0), a round of おまかせ (1) or a one-minute test (2) under way, its first item on screen.
    void beginTyping(int what) {
        if (what == 0) {
            beginLesson(1);
        } else if (what == 1) {
            page(1);
            click(Id::cmdCoachRound);
        } else {
            click(Id::cmdExam1);
            wakeUntil(lessons::Examiner::Phase::Main);
        }
    }
    // The rows of a test that runs in each of them: the column "what", as beginTyping takes it.
    static void typingRows() {
        QTest::addColumn<int>("what");
        QTest::newRow("a lesson") << 0;
        QTest::newRow("おまかせ") << 1;
        QTest::newRow("the test") << 2;
    }
    // The entry typed on the keypad and Enter pressed in it.
    void answer(const std::string& typed) {
        QWidget* entry = child(Id::txtEntry);
        QTest::keyClicks(entry, QString::fromStdString(typed), Qt::KeypadModifier);
        QTest::keyClick(entry, Qt::Key_Return);
    }
    // The test's timer woken, on time, until the test is in `phase`.
    void wakeUntil(lessons::Examiner::Phase phase) {
        while (examiner.phase() != phase)
            wake(0);
    }
    // Keys typed on the keypad into the entry `msPerKey` apart by the clock, B Backspace, then Enter as far
    // again.
    void typeKeys(const std::string& keys, int msPerKey) {
        typeKeys(
            keys, [msPerKey](char) { return msPerKey; }, msPerKey);
    }
    // The same with the time before each key as `msBefore` gives it.
    template <class Before> void typeKeys(const std::string& keys, Before msBefore, int msBeforeEnter) {
        QWidget* entry = child(Id::txtEntry);
        for (char c : keys) {
            services.clock.advance(msBefore(c));
            if (c == 'B')
                QTest::keyClick(entry, Qt::Key_Backspace);
            else
                QTest::keyClicks(entry, QString(QChar(c)), Qt::KeypadModifier);
        }
        services.clock.advance(msBeforeEnter);
        QTest::keyClick(entry, Qt::Key_Return);
    }
    // Lesson n's 20 items answered a key every 0.3 s: each as it stands (a pass), or each wrong (a failure).
    void typeLesson(int n, bool right) {
        beginLesson(n);
        for (int i = 0; i < 20; ++i)
            typeKeys(right ? text(Id::lblItem) : "7", 300);
    }
    // The test's timer woken when it is due, `lateMs` after that as a busy event loop would; false once it
    // no longer runs.
    bool wake(int lateMs) {
        fakes::ManualTimers::Manual* timer = services.timers.made.back(); // made with the first test
        if (!timer->on)
            return false;
        services.clock.advance(timer->interval + lateMs);
        timer->tick();
        return true;
    }
};

} // namespace lessons_program
