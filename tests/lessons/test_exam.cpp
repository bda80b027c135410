// The timed test: its grades at the edges of their bands, its items, and a whole test run on an injected
// clock in milliseconds: the minute of practice, the count, 本番 ending at exactly its time, what scores and
// what does not, a stopped test, and the lines the history keeps of it.

#include "lessons/exam/examiner.h"
#include "record/history/tests.h"
#include "support/fakes.h"

#include <QRegularExpression>
#include <QTest>

#include <string>

using Phase = lessons::Examiner::Phase;

namespace {

struct Test {
    fakes::Services s;
    record::Record rec;
    record::HistoryKeeper keeper{s.seam};
    lessons::Examiner examiner{s.clock, s.timers, rec, keeper, 0x4b656e7465692e};
    int ticks = 0;

    Test() {
        examiner.ticked = [this] {
            ++ticks;
            examiner.advance(typing);
        };
    }
    // What the entry box holds of the item on screen.
    std::string typing;
    // The clock moves on by `ms`, the test's timer waking the window whenever its interval has passed since
    // it was last started, as the event loop would.
    void wait(std::int64_t ms) {
        fakes::ManualTimers::Manual* timer = s.timers.made.back();
        const std::int64_t until = s.clock.now + ms;
        while (s.clock.now < until) {
            if (timer->starts != starts) // started again: its interval runs from now
                starts = timer->starts, due = s.clock.now + timer->interval;
            if (!timer->on || due > until) {
                s.clock.now = until;
                return;
            }
            s.clock.now = due;
            timer->tick();
        }
    }
    int starts = 0;
    std::int64_t due = 0;
    std::string file() const {
        const auto it = s.files.files.find("/data/morvato/history.tsv");
        return it == s.files.files.end() ? "" : it->second;
    }
    int lines(std::string_view word) const {
        int n = 0;
        const std::string text = file();
        for (std::size_t at = 0; (at = text.find(word, at)) != std::string::npos; ++at)
            ++n;
        return n;
    }
};

} // namespace

class TestExam : public QObject {
    Q_OBJECT
private slots:
    void gradesAtTheEdgesOfTheirBands_data();
    void gradesAtTheEdgesOfTheirBands();
    void itemsOfEveryShape();
    void oneWrongCharacterScoresNothing();
    void fiveMinutesRunInMilliseconds();
    void theTimeEndsTheTestExactly();
    void enterAsTheCountEndsIsNotJudged();
    void aStoppedTestScoresNothing();
    void keptAndReadBack();
    void theTableListsTheNewestFirst();
};

void TestExam::gradesAtTheEdgesOfTheirBands_data() {
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QChar>("grade");
    const std::pair<int, char> five[] = {{0, 'D'},   {599, 'D'},  {600, 'C'},  {799, 'C'},  {800, 'B'},
                                         {999, 'B'}, {1000, 'A'}, {1199, 'A'}, {1200, 'S'}, {5000, 'S'}};
    for (const auto& [n, g] : five)
        QTest::newRow(qPrintable(QString("5分 %1").arg(n))) << n << 5 << QChar(g);
    // The one-minute test: the same bands divided by five.
    const std::pair<int, char> one[] = {{119, 'D'}, {120, 'C'}, {159, 'C'}, {160, 'B'},
                                        {199, 'B'}, {200, 'A'}, {239, 'A'}, {240, 'S'}};
    for (const auto& [n, g] : one)
        QTest::newRow(qPrintable(QString("1分 %1").arg(n))) << n << 1 << QChar(g);
}

void TestExam::gradesAtTheEdgesOfTheirBands() {
    QFETCH(int, characters);
    QFETCH(int, minutes);
    QFETCH(QChar, grade);
    QCOMPARE(QChar(record::history::gradeOf(characters, minutes)), grade);
}

// Plain numbers of 4 to 10 digits, amounts, postal codes, phone numbers, dates and sums: the keypad's keys
// alone.
void TestExam::itemsOfEveryShape() {
    const QStringList shapes = {
        R"([1-9][0-9]{3,9})",
        R"((0|[1-9][0-9]{0,4})\.[0-9]?[1-9])",
        R"((?!000)[0-9]{3}-[0-9]{4})",
        R"(0[36]-[2-9][0-9]{3}-[0-9]{4}|0[1-9][0-9]-[2-9][0-9]{2}-[0-9]{4}|0[1-9][0-9]{2}-[2-9][0-9]-[0-9]{4})",
        R"(0[789]0-[1-9][0-9]{3}-[0-9]{4})",
        R"((19|20)[0-9]{2}/[01][0-9]/[0-3][0-9])",
        R"([1-9][0-9]{0,3}[+*][1-9][0-9]{0,2}([+*][1-9][0-9]{0,2})?)"};
    std::vector<int> seen(shapes.size());
    platform::FixedSeedRandom random(3);
    lessons::Items items(random);
    for (int i = 0; i < 2000; ++i) {
        const QString item = QString::fromStdString(items.mixed(lessons::examDigits));
        bool matched = false;
        for (int k = 0; k < shapes.size(); ++k)
            if (QRegularExpression(QRegularExpression::anchoredPattern(shapes[k])).match(item).hasMatch())
                matched = true, ++seen[static_cast<std::size_t>(k)];
        QVERIFY2(matched, qPrintable(item));
    }
    for (int n : seen)
        QVERIFY(n > 0);
}

// A one-minute test: three items right, one with a single wrong character: 文字数 is the right items'
// characters; 正答数 3 of 4; the net speed is their characters and Enters over the minute.
void TestExam::oneWrongCharacterScoresNothing() {
    Test t;
    t.examiner.start(1);
    QCOMPARE(t.examiner.phase(), Phase::Countdown);
    QVERIFY(!t.examiner.answer("123").judged); // nothing to answer during the count
    t.wait(3000);
    QCOMPARE(t.examiner.phase(), Phase::Main);
    std::int64_t characters = 0;
    for (int i = 0; i < 4; ++i) {
        std::string entry = t.examiner.item();
        if (i == 2)
            entry.back() = entry.back() == '1' ? '2' : '1'; // one character wrong
        else
            characters += static_cast<std::int64_t>(entry.size());
        t.wait(5000);
        QCOMPARE(t.examiner.answer(entry).correct, i != 2);
    }
    t.wait(60'000);
    QCOMPARE(t.examiner.phase(), Phase::Idle);
    QCOMPARE(t.examiner.results().size(), std::size_t{1});
    const lessons::ExamResult& r = t.examiner.results()[0];
    QCOMPARE(r.characters, characters);
    QCOMPARE(r.right, 3);
    QCOMPARE(r.answers, 4);
    QCOMPARE(r.keysPerMinute, characters + 3);
    QCOMPARE(r.minutes, 1);
    QCOMPARE(t.rec.slips().answers(), 4); // the page 苦手なキー counts them too
}

// The five-minute test on the injected clock: a minute of practice, which scores nothing, the count of three,
// then five minutes; the timer wakes the window at each second, about 364 times in all.
void TestExam::fiveMinutesRunInMilliseconds() {
    Test t;
    t.examiner.start(5);
    QCOMPARE(t.examiner.phase(), Phase::Practice);
    QCOMPARE(t.examiner.left(), std::int64_t{60'000});
    t.wait(1000);
    QVERIFY(t.examiner.answer(t.examiner.item()).correct);
    QCOMPARE(t.examiner.number(), 2);
    t.wait(59'000);
    QCOMPARE(t.examiner.phase(), Phase::Countdown);
    t.wait(3000);
    QCOMPARE(t.examiner.phase(), Phase::Main);
    QCOMPARE(t.examiner.number(), 1); // 本番's items are numbered afresh
    QCOMPARE(t.examiner.left(), std::int64_t{300'000});
    QCOMPARE(t.examiner.score().answers, 0); // the practice's answer counts for nothing
    t.wait(299'999);
    QCOMPARE(t.examiner.phase(), Phase::Main);
    t.wait(1);
    QCOMPARE(t.examiner.phase(), Phase::Idle);
    QVERIFY(t.ticks >= 363 && t.ticks <= 366);
    QCOMPARE(t.examiner.results().back().characters, std::int64_t{0});
}

// 本番 ends at its time by the clock, however late the window hears of it: an Enter after it does not count,
// nor does the item on screen.
void TestExam::theTimeEndsTheTestExactly() {
    Test t;
    t.examiner.start(1);
    t.wait(3000);
    t.s.clock.advance(60'000); // the timer has not woken yet
    const lessons::Examiner::Answer late = t.examiner.answer(t.examiner.item());
    QVERIFY(!late.judged);
    QCOMPARE(t.examiner.phase(), Phase::Idle);
    QCOMPARE(t.examiner.results().back().answers, 0);
    QCOMPARE(t.examiner.results().back().characters, std::int64_t{0});
}

// An Enter at the moment the count turns into 本番, before the timer has shown the first item: nothing on
// screen to judge it against, so it neither scores nor counts, and the first item stays to be typed.
void TestExam::enterAsTheCountEndsIsNotJudged() {
    Test t;
    t.examiner.start(1);
    t.s.clock.advance(lessons::countdownMs); // the timer has not woken yet
    QVERIFY(!t.examiner.answer("1234").judged);
    QCOMPARE(t.examiner.phase(), Phase::Main);
    QCOMPARE(t.examiner.number(), 1);
    QCOMPARE(t.examiner.score().answers, 0);
    QCOMPARE(t.rec.slips().answers(), 0);
}

void TestExam::aStoppedTestScoresNothing() {
    Test t;
    t.keeper.turnOn();
    t.examiner.start(1);
    t.wait(3000);
    t.examiner.answer(t.examiner.item());
    t.examiner.stop();
    t.wait(120'000);
    QCOMPARE(t.examiner.phase(), Phase::Idle);
    QVERIFY(t.examiner.results().empty());
    QCOMPARE(t.lines("\t検定1分\t"), 1); // the answer is kept, as every answer is
    QCOMPARE(t.lines("時間切れ"), 0);    // but no test that ran its time
}

// With the history kept: the practice's items as 検定の練習, 本番's as 検定5分, and the item on screen at the
// end as 時間切れ, what was typed of it with it. The next run lists the test; a stopped one it leaves out.
void TestExam::keptAndReadBack() {
    Test t;
    t.keeper.turnOn();
    t.examiner.start(5);
    t.examiner.answer(t.examiner.item());
    t.wait(63'000);
    t.examiner.answer(t.examiner.item());
    t.typing = t.examiner.item().substr(0, 2);
    const std::string unfinished = t.examiner.item();
    t.wait(300'000);
    QCOMPARE(t.lines("\t検定の練習\t"), 1);
    QCOMPARE(t.lines("\t検定5分\t"), 2);
    QVERIFY2(t.file().find("\t検定5分\t" + unfinished + "\t" + t.typing + "\t") != std::string::npos,
             t.file().c_str());
    QCOMPARE(t.lines("\t時間切れ\t"), 1);
    t.s.wallClock.time.hour = 11;
    t.examiner.start(1); // stopped: left out
    t.wait(3000);
    t.examiner.answer(t.examiner.item());
    t.examiner.stop();

    Test next;
    next.s.files.files = t.s.files.files;
    next.s.settings.values = t.s.settings.values;
    next.examiner.readHistory();
    QCOMPARE(next.examiner.results().size(), std::size_t{1});
    QCOMPARE(next.examiner.results()[0], t.examiner.results()[0]);
    QCOMPARE(next.examiner.results()[0].date, (record::history::Date{2026, 12, 13}));
    QCOMPARE(next.examiner.results()[0].answers, 1);
}

// Two tests kept on two days: the next run's table on これまで has the later one on top, where it is seen
// first.
void TestExam::theTableListsTheNewestFirst() {
    Test t;
    t.keeper.turnOn();
    t.examiner.start(1);
    t.wait(63'000);
    t.s.wallClock.time.day = 14;
    t.examiner.start(5);
    t.wait(363'000);
    QCOMPARE(t.examiner.results().size(), std::size_t{2});

    Test next;
    next.s.files.files = t.s.files.files;
    next.s.settings.values = t.s.settings.values;
    QCOMPARE(record::history::testsTableText(record::history::testsOf(next.keeper.days().runs())),
             std::string("日付\t検定\t文字数\t級（目安）\n"
                         "2026/12/14\t5分\t0\tD\n"
                         "2026/12/13\t1分\t0\tD\n"));
}

QTEST_MAIN(TestExam)
#include "test_exam.moc"
