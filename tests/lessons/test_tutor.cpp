// A lesson as the Tutor keeps it: each answer judged as the practice judges, its keystrokes followed and
// timed from the first, counted on the record's page of weak keys, and written to a history the user keeps, one line an
// item with the lesson's start; the lessons of an earlier run read back from those lines, at once when the
// history is turned on later in a run.

#include "lessons/exam/examiner.h"
#include "lessons/tutor.h"
#include "support/fakes.h"

#include <QTest>

#include <string>

namespace {

struct Lessons {
    fakes::Services s;
    record::Record rec;
    record::HistoryKeeper keeper{s.seam};
    lessons::Tutor tutor{s.clock, rec, keeper, 0x4c6573736f6e73};

    std::string file() const { return s.files.files.count(path()) ? s.files.files.at(path()) : ""; }
    std::string path() const { return "/data/morvato/history.tsv"; }
    // The entry typed key by key, `msPerKey` apart, after `readMs` of reading; then Enter, as far again.
    bool type(const std::string& entry, std::int64_t msPerKey, std::int64_t readMs = 1000) {
        s.clock.advance(readMs - msPerKey);
        for (std::size_t n = 1; n <= entry.size(); ++n) {
            s.clock.advance(msPerKey);
            tutor.typed(entry.substr(0, n));
        }
        s.clock.advance(msPerKey);
        return tutor.answer(entry);
    }
    // Answers every item of a lesson, a key every `msPerKey`: right, or with its first key typed as `slip`.
    void typeLesson(int lesson, std::int64_t msPerKey = 300, int wrong = 0, char slip = '9') {
        tutor.begin(lesson);
        for (int i = 0; !tutor.run()->done(); ++i) {
            std::string entry = tutor.run()->item();
            if (i < wrong)
                entry[0] = slip;
            type(entry, msPerKey);
        }
    }
};

} // namespace

class TestTutor : public QObject {
    Q_OBJECT
private slots:
    void answersAreTimedJudgedAndCounted();
    void keptAsLinesWithTheLessonsStart();
    void nothingWrittenUnlessKept();
    void earlierRunsReadBack();
    void earlierRunsReadWhenTurnedOn();
};

void TestTutor::answersAreTimedJudgedAndCounted() {
    Lessons l;
    l.tutor.begin(1);
    const std::string first = l.tutor.run()->item();
    QVERIFY(l.type(first, 400, 30'000)); // 30 s of reading first
    const std::string second = l.tutor.run()->item();
    QVERIFY(!l.type(second + second.back(), 500)); // a key too many
    QCOMPARE(l.tutor.run()->at, std::size_t{2});
    const record::RunScore& score = l.tutor.run()->score;
    QCOMPARE(score.answers, 2);
    QCOMPARE(score.right, 1);
    // Each item timed from its first key to Enter; the right one's keys after its first over that time.
    const auto n1 = static_cast<std::int64_t>(first.size()), n2 = static_cast<std::int64_t>(second.size());
    QCOMPARE(score.typingMs, n1 * 400 + (n2 + 1) * 500);
    QCOMPARE(score.speedKeys, n1);
    QCOMPARE(score.rightKeys, n1 + 1);
    // The key typed past the item is a slip, where Enter was due.
    QCOMPARE(score.dueKeys, (n1 + 1) + (n2 + 1));
    QCOMPARE(score.slips, std::int64_t{1});
    // The record's page of weak keys counts both items' keys, and the insertion among the kinds.
    QCOMPARE(l.rec.slips().answers(), 2);
    QCOMPARE(l.rec.slips().edits(record::EditKind::Insertion), 1);
    QCOMPARE(l.tutor.progress().of(1).tried, true);
    QCOMPARE(l.tutor.progress().of(1).passed, false);
}

void TestTutor::keptAsLinesWithTheLessonsStart() {
    Lessons l;
    l.keeper.turnOn();
    l.typeLesson(2);
    const std::string text = l.file();
    int lines = 0;
    for (std::size_t at = 0; (at = text.find("\tレッスン2\t", at)) != std::string::npos; ++at)
        ++lines;
    QCOMPARE(lines, 20);
    // Every item's line ends in the lesson's start, by the user's clock when it began.
    const std::string line = text.substr(text.find("2026-12-13T10:15:30+09:00\tレッスン2\t"));
    QVERIFY2(line.find("\t正解\t2026-12-13T10:15:30+09:00\n") != std::string::npos, line.c_str());
    QVERIFY(l.tutor.progress().of(2).passed);
}

void TestTutor::nothingWrittenUnlessKept() {
    Lessons l;
    l.typeLesson(1);
    l.keeper.flush();
    QVERIFY(l.s.files.files.empty());
    QCOMPARE(l.s.files.appends, 0);
    QVERIFY(l.tutor.progress().of(1).passed); // the pass lasts for the run all the same
}

// An earlier run: lesson 1 passed, lesson 3 failed on three slips, lesson 5 cut short by a kill after 7
// items. The next run reads them back from its lines: passed with the same best speed, tried, tried; the rest
// untried.
void TestTutor::earlierRunsReadBack() {
    Lessons earlier;
    earlier.keeper.turnOn();
    earlier.typeLesson(1);
    earlier.s.wallClock.time.minute = 20; // another lesson, another start
    earlier.typeLesson(3, 300, 3);
    earlier.s.wallClock.time.minute = 25;
    earlier.tutor.begin(5);
    for (int i = 0; i < 7; ++i)
        earlier.tutor.answer(earlier.tutor.run()->item());
    const lessons::LessonState passed = earlier.tutor.progress().of(1);

    Lessons next;
    next.s.files.files = earlier.s.files.files;
    next.s.settings.values = earlier.s.settings.values;
    next.tutor.readHistory();
    QCOMPARE(next.tutor.progress().of(1).passed, true);
    QCOMPARE(next.tutor.progress().of(1).best, passed.best);
    QCOMPARE(next.tutor.progress().of(3).tried, true);
    QCOMPARE(next.tutor.progress().of(3).passed, false);
    QCOMPARE(next.tutor.progress().of(5).tried, true);
    QCOMPARE(next.tutor.progress().of(5).passed, false);
    QCOMPARE(next.tutor.progress().of(2).tried, false);
    QCOMPARE(next.tutor.progress().recommended(), 2);
}

// An earlier run kept lesson 1's pass and a 1-minute test; then the history was turned off, its file kept. A
// later run, which has passed lesson 2 and taken a test, turns it on: the earlier pass and test come in at
// once, and this run's own, which turning on writes too, are not counted twice.
void TestTutor::earlierRunsReadWhenTurnedOn() {
    Lessons earlier;
    lessons::Examiner earlierExam{earlier.s.clock, earlier.s.timers, earlier.rec, earlier.keeper, 1};
    earlier.keeper.turnOn();
    earlier.typeLesson(1);
    earlierExam.start(1);
    earlier.s.clock.advance(63'000);
    earlierExam.advance("");

    Lessons next;
    lessons::Examiner exam{next.s.clock, next.s.timers, next.rec, next.keeper, 2};
    next.s.files.files = earlier.s.files.files;
    next.s.wallClock.time.hour = 12;
    QVERIFY(!next.tutor.readHistory()); // off: nothing read, and nothing marked read
    QVERIFY(!exam.readHistory());
    next.typeLesson(2);
    exam.start(1);
    next.s.clock.advance(63'000);
    exam.advance("");
    QCOMPARE(next.tutor.progress().of(1).passed, false);
    QCOMPARE(exam.results().size(), std::size_t{1});

    next.keeper.turnOn();
    QVERIFY(next.tutor.readHistory());
    QVERIFY(exam.readHistory());
    QCOMPARE(next.tutor.progress().of(1).passed, true);
    QCOMPARE(next.tutor.progress().of(2).passed, true);
    QCOMPARE(next.tutor.progress().recommended(), 3);
    QCOMPARE(exam.results().size(), std::size_t{2});
    QCOMPARE(exam.results()[0].date, (record::history::Date{2026, 12, 13}));
    QVERIFY(!next.tutor.readHistory()); // once a run
}

QTEST_MAIN(TestTutor)
#include "test_tutor.moc"
