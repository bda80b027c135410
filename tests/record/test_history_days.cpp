// A whole history read into practice days: fed in pieces of every size, grouped by the date each line carries
// (however the clock or the time zone moved), with the figures and totals worked out by hand below, and the
// page's texts for them.

#include "record/history/days.h"
#include "record/history/texts.h"

#include <QTest>

#include <string>
#include <vector>

using record::history::Date;
using record::history::Day;
using record::history::Reader;
using record::history::Totals;

Q_DECLARE_METATYPE(std::vector<Day>)
Q_DECLARE_METATYPE(Date)
Q_DECLARE_METATYPE(std::string)

namespace {

// An answer's line, written out here rather than by the code under test.
std::string answer(const std::string& when, const char* mode, std::int64_t ms, int keys, bool right) {
    return when + "\t" + mode + "\t123456\t123456\t" + std::to_string(ms) + "\t" + std::to_string(keys) +
           "\t" + (right ? "正解" : "不正解") + "\n";
}
constexpr const char* standard = "標準難易度";
constexpr const char* high = "高難易度";

const std::string head = "\xEF\xBB\xBFmorvato-history\t1\n日時\tモード\t問題\t入力\tミリ秒\t打鍵数\t正誤\n";

// Three days, each worked out by hand:
//   12-11  2 s, 3 s right, 5 s wrong (7 keys each):  3 answers, 2 right = 66.7%; 14 keys in 10 s = 84 a
//   minute;
//          median 3.0 s.
//   12-12  4 s right (16 keys, high), 1.5 s right, a 70 s pause right, 2.5 s wrong (10 keys, high): 4
//   answers,
//          3 right = 75.0%; 23 keys in 8 s (the pause left out) = 172.5, rounded up to 173; median 2.5 s.
//   12-13  1,234 ms and 1,246 ms right: 100.0%; 14 keys in 2.48 s = 338.7 -> 339; the median of 1,230 and
//          1,250 ms (each to the nearest 10 ms) is 1,240 ms, shown 1.2 s.
// The lines of 12-12 come first, as after a clock set back, and 12-11's are split around them.
const std::string threeDays = head + answer("2026-12-11T20:00:00+09:00", standard, 2000, 7, true) +
                              answer("2026-12-12T08:00:00+09:00", high, 4000, 16, true) +
                              answer("2026-12-12T08:00:05+09:00", standard, 1500, 7, true) +
                              answer("2026-12-11T21:00:00+09:00", standard, 3000, 7, true) +
                              answer("2026-12-12T08:01:15+09:00", standard, 70000, 7, true) +
                              answer("2026-12-12T08:01:18+09:00", high, 2500, 10, false) +
                              answer("2026-12-11T21:00:04+09:00", standard, 5000, 7, false) +
                              answer("2026-12-13T07:00:00+09:00", standard, 1234, 7, true) +
                              answer("2026-12-13T07:00:02+09:00", standard, 1246, 7, true);

const std::vector<std::vector<std::string>> threeDaysTable = {
    {"2026/12/13", "2", "100.0%", "339", "1.2秒"},
    {"2026/12/12", "4", "75.0%", "173", "2.5秒"},
    {"2026/12/11", "3", "66.7%", "84", "3.0秒"},
};

std::vector<Day> read(const std::string& text, std::size_t piece, std::int64_t* unreadable = nullptr) {
    Reader r;
    for (std::size_t at = 0; at < text.size(); at += piece)
        r.feed(std::string_view(text).substr(at, piece));
    r.finish();
    if (unreadable)
        *unreadable = r.unreadable();
    return r.days();
}

std::vector<std::vector<std::string>> table(const std::vector<Day>& days) {
    std::vector<std::vector<std::string>> out;
    for (const Day& d : days) {
        out.emplace_back();
        for (int c = 0; c < 5; ++c)
            out.back().push_back(record::history::dayCell(d, static_cast<record::history::DayColumn>(c)));
    }
    return out;
}

Day day(Date date, std::int64_t answers, std::optional<std::int64_t> speed) {
    record::Figures f;
    f.answers = answers;
    f.right = answers;
    f.ratePermille = 1000;
    f.keysPerMinute = speed;
    return {date, f};
}

} // namespace

class TestHistoryDays : public QObject {
    Q_OBJECT
private slots:
    void figuresOfEachDay();
    void piecesOfEverySizeReadTheSame();
    void daysFollowTheDateEachLineCarries();
    void everyDateOfTheYearIsADayOfItsOwn();
    void unreadableLinesAreCountedNotFatal();
    void anOverlongLineIsSkippedWhole();
    void lessonsAreReadAsRunsNotDays();
    void aLessonsAnswerIsJudgedOnTheKeystrokesBeforeIt();
    void copyIsTheTableTabSeparated();
    void totals_data();
    void totals();
    void totalsWithNoHistory();
    void unreadableText();
};

void TestHistoryDays::figuresOfEachDay() {
    const std::vector<Day> days = read(threeDays, threeDays.size());
    QCOMPARE(table(days), threeDaysTable);
    QCOMPARE(days[1].figures.right, std::int64_t{3});
    QCOMPARE(days[1].figures.medianMs.value_or(-1), std::int64_t{2500});
    QCOMPARE(days[0].figures.medianMs.value_or(-1), std::int64_t{1240});
}

// The file comes from the disk in pieces that cut lines, UTF-8 characters and the byte order mark anywhere.
void TestHistoryDays::piecesOfEverySizeReadTheSame() {
    const std::string text =
        threeDays + "junk\n" +
        answer("2026-12-13T07:00:09+09:00", standard, 900, 7, true).substr(0, 40); // torn at the end
    for (std::size_t piece = 1; piece <= text.size(); ++piece) {
        std::int64_t unreadable = -1;
        const std::vector<Day> days = read(text, piece, &unreadable);
        QVERIFY2(table(days) == threeDaysTable, qPrintable(QString("pieces of %1 bytes").arg(piece)));
        QCOMPARE(unreadable, std::int64_t{2});
    }
}

// Each line counts on the date it carries, as the user's clock showed it: a clock set back an hour across
// midnight, and a flight from Tokyo to London and on to Los Angeles, neither merge, split nor lose a day.
void TestHistoryDays::daysFollowTheDateEachLineCarries() {
    const std::string text =
        head + answer("2026-12-13T23:50:00+09:00", standard, 1000, 7, true) +
        answer("2026-12-14T00:05:00+09:00", standard, 1000, 7, true) +
        answer("2026-12-13T23:10:00+09:00", standard, 1000, 7, true) + // clock set back an hour
        answer("2026-12-14T00:20:00+09:00", standard, 1000, 7, true) +
        answer("2026-12-13T16:30:00+00:00", standard, 1000, 7, true) + // London: the 14th in Tokyo
        answer("2026-12-14T08:00:00+00:00", standard, 1000, 7, true) +
        answer("2026-12-14T20:00:00-08:00", standard, 1000, 7, true) + // Los Angeles: the 15th in London
        answer("2026-12-15T09:00:00-08:00", standard, 1000, 7, true);
    const std::vector<Day> days = read(text, 7);
    QCOMPARE(days.size(), std::size_t{3});
    QVERIFY(days[0].date == (Date{2026, 12, 15}));
    QVERIFY(days[1].date == (Date{2026, 12, 14}));
    QVERIFY(days[2].date == (Date{2026, 12, 13}));
    QCOMPARE(days[0].figures.answers, std::int64_t{1});
    QCOMPARE(days[1].figures.answers, std::int64_t{4});
    QCOMPARE(days[2].figures.answers, std::int64_t{3});
    QCOMPARE(days[1].figures.keysPerMinute.value_or(-1), std::int64_t{420});
}

// Every date is a practice day of its own, whatever dates lie near it: the 1st and the 17th of a month, the
// 17th of one month and the 1st of the next, the last day of a year and the first of the next, months and
// days at their ends; the lines of all of them interleaved.
void TestHistoryDays::everyDateOfTheYearIsADayOfItsOwn() {
    const std::vector<std::pair<std::string, int>> dates = {
        {"2027-03-01", 1}, {"2027-01-17", 2}, {"2026-12-31", 3}, {"2027-02-17", 4},
        {"2027-01-01", 5}, {"2027-10-31", 6}, {"2027-02-01", 7}, {"2027-12-16", 8}};
    std::string text = head;
    for (int round = 0; round < 8; ++round) // interleaved: no date's lines follow each other
        for (const auto& [date, answers] : dates)
            if (round < answers)
                text += answer(date + "T12:00:00+09:00", standard, 1000, 7, true);
    QString got;
    for (const Day& d : read(text, 64))
        got += QString::fromStdString(record::history::dayCell(d, record::history::DayColumn::Date)) + " " +
               QString::number(d.figures.answers) + "\n";
    QCOMPARE(got, "2027/12/16 8\n2027/10/31 6\n2027/03/01 1\n2027/02/17 4\n"
                  "2027/02/01 7\n2027/01/17 2\n2027/01/01 5\n2026/12/31 3\n");
}

void TestHistoryDays::unreadableLinesAreCountedNotFatal() {
    Reader r;
    r.feed(head);
    r.feed("\n");                                                                      // blank: no answer
    r.feed("morvato-history\t2\n");                                                    // a head: not counted
    r.feed(answer("2026-12-13T10:00:00+09:00", standard, 2000, 7, true));              // read
    r.feed("2026-12-13T10:00:02+09:00\t標準難易度\t1\t1\t900\t2\t正解\t新しい列\n");   // newer format
    r.feed(std::string("\x00\xFF\x10\n", 4));                                          // junk
    r.feed(answer("2026-12-13T10:00:04+09:00", standard, 4000, 7, false));             // read
    r.feed(answer("2026-12-13T10:00:09+09:00", standard, 900, 7, true).substr(0, 30)); // torn
    QVERIFY(r.endsMidLine());
    r.finish();
    QCOMPARE(r.unreadable(), std::int64_t{3});
    const std::vector<Day> days = r.days();
    QCOMPARE(days.size(), std::size_t{1});
    QCOMPARE(days[0].figures.answers, std::int64_t{2});
}

// Lessons' and tests' lines are no practice day's: each lesson, told by its number and its start, adds up on
// its own, the lines of two at once (two programs writing) kept apart.
void TestHistoryDays::lessonsAreReadAsRunsNotDays() {
    const std::string began = "2026-12-13T10:00:00+09:00", later = "2026-12-13T10:05:00+09:00";
    const auto item = [](const std::string& when, const char* activity, const char* target, const char* entry,
                         int ms, const std::string& start) {
        return when + "\t" + activity + "\t" + target + "\t" + entry + "\t" + std::to_string(ms) + "\t" +
               std::to_string(std::string(entry).size() + 1) + "\t" +
               (std::string(target) == entry ? "正解" : "不正解") + "\t" + start + "\n";
    };
    Reader r;
    r.feed(head);
    r.feed(answer("2026-12-13T09:59:00+09:00", standard, 2000, 7, true));
    r.feed(item("2026-12-13T10:00:02+09:00", "レッスン1", "456", "456", 2000, began));
    r.feed(item("2026-12-13T10:05:03+09:00", "レッスン1", "654", "654", 3000, later)); // lesson 1 again
    r.feed(item("2026-12-13T10:00:04+09:00", "レッスン1", "4565", "4665", 2000, began));
    r.feed(item("2026-12-13T10:06:00+09:00", "検定5分", "03-1234", "03-1234", 4000, later));
    r.finish();
    QCOMPARE(r.unreadable(), std::int64_t{0});
    const std::vector<Day> days = r.days();
    QCOMPARE(days.size(), std::size_t{1});
    QCOMPARE(days[0].figures.answers, std::int64_t{1}); // the practice's answer alone
    const auto& runs = r.runs();
    QCOMPARE(runs.size(), std::size_t{3});
    QCOMPARE(runs[0].score.answers, 2);
    QCOMPARE(runs[0].score.right, 1);
    QCOMPARE(runs[0].score.dueKeys, std::int64_t{4 + 5});
    QCOMPARE(runs[0].score.slips, std::int64_t{1});
    QCOMPARE(runs[0].score.rightKeys, std::int64_t{4});
    QCOMPARE(runs[1].score.answers, 1);
    QVERIFY(runs[1].activity == (record::history::Activity{record::history::Activity::Kind::Lesson, 1}));
    QVERIFY(runs[2].activity == (record::history::Activity{record::history::Activity::Kind::Test, 5}));
    QCOMPARE(runs[2].score.rightCharacters, std::int64_t{7});
    QVERIFY(runs[2].started == (record::history::Timestamp{2026, 12, 13, 10, 5, 0, 540}));
}

// A line of two mebibytes is no line the program wrote: it is one unreadable line, and the reader reads on.
void TestHistoryDays::anOverlongLineIsSkippedWhole() {
    Reader r;
    const std::string junk(64 * 1024, 'x');
    for (int i = 0; i < 32; ++i)
        r.feed(junk);
    r.feed("\n" + answer("2026-12-13T10:00:00+09:00", standard, 2000, 7, true));
    QVERIFY(!r.endsMidLine());
    r.finish();
    QCOMPARE(r.unreadable(), std::int64_t{1});
    QCOMPARE(r.days().size(), std::size_t{1});
}

// An answer kept with its keystrokes is judged on them: a slip put right counts, and the time runs from the
// first key. One kept without them, by an earlier version, is judged as that version judged it. Keystrokes
// that cannot be read are counted unreadable, and their answer read without them.
void TestHistoryDays::aLessonsAnswerIsJudgedOnTheKeystrokesBeforeIt() {
    const std::string began = "2026-12-13T10:00:00+09:00";
    const auto item = [&](const char* target, const char* entry, int ms) {
        return "2026-12-13T10:00:05+09:00\tレッスン1\t" + std::string(target) + "\t" + entry + "\t" +
               std::to_string(ms) + "\t" + std::to_string(std::string(entry).size() + 1) + "\t" +
               (std::string(target) == entry ? "正解" : "不正解") + "\t" + began + "\n";
    };
    Reader r;
    r.feed(head);
    // 4, then 9 for the 5, erased, then 5 6 and Enter: 950 ms from the first key.
    r.feed("打鍵\t41000 9200 B150 5200 6200 E200\n" + item("456", "456", 2000));
    r.feed(item("456", "465", 3000)); // kept without keystrokes: 5 and 6 swapped, one slip
    r.feed("打鍵\tX12\n" + item("456", "456", 1500));
    r.feed("打鍵\t41000 5200 6200 E200\n" + answer("2026-12-13T10:01:00+09:00", standard, 1600, 4, true));
    r.finish();
    QCOMPARE(r.unreadable(), std::int64_t{1});
    QCOMPARE(r.days().at(0).figures.answers, std::int64_t{1}); // the practice's answer counts as ever
    QCOMPARE(r.runs().size(), std::size_t{1});
    const record::RunScore& s = r.runs()[0].score;
    QCOMPARE(s.answers, 3);
    QCOMPARE(s.right, 2);
    QCOMPARE(s.dueKeys, std::int64_t{12});
    QCOMPARE(s.slips, std::int64_t{2});
    QCOMPARE(s.rightKeys, std::int64_t{8});
    // 950 ms typed, and the two answers without keystrokes from their coming to Enter.
    QCOMPARE(s.typingMs, std::int64_t{950 + 3000 + 1500});
    QCOMPARE(s.speedKeys, std::int64_t{3 + 4});
    QCOMPARE(s.slipsOn[5], std::int64_t{2}); // the 5 slipped twice: put right once, swapped once
}

void TestHistoryDays::copyIsTheTableTabSeparated() {
    QCOMPARE(record::history::daysCopyText(read(threeDays, 100)),
             std::string("日付\t解答数\t正解率\t速さ（打鍵/分）\t1問の時間\n"
                         "2026/12/13\t2\t100.0%\t339\t1.2秒\n"
                         "2026/12/12\t4\t75.0%\t173\t2.5秒\n"
                         "2026/12/11\t3\t66.7%\t84\t3.0秒\n"));
    QCOMPARE(record::history::daysCopyText({}),
             std::string("日付\t解答数\t正解率\t速さ（打鍵/分）\t1問の時間\n"));
}

void TestHistoryDays::totals_data() {
    QTest::addColumn<std::vector<Day>>("days");
    QTest::addColumn<Date>("today");
    QTest::addColumn<std::string>("practiceDays");
    QTest::addColumn<std::string>("answers");
    QTest::addColumn<std::string>("best");
    QTest::addColumn<Date>("bestDate");
    QTest::addColumn<std::string>("sinceLast");
    const Date d10{2026, 12, 10}, d12{2026, 12, 12}, d13{2026, 12, 13}, d15{2026, 12, 15};
    QTest::newRow("faster than last time")
        << std::vector<Day>{day(d13, 1200, 181), day(d12, 30, 169), day(d10, 4, 150)} << d13
        << std::string("3日") << std::string("1,234問") << std::string("181 打鍵/分") << d13
        << std::string("前回より +12");
    QTest::newRow("slower, and the best day long ago")
        << std::vector<Day>{day(d13, 5, 147), day(d12, 5, 150), day(d10, 5, 190)} << d13 << std::string("3日")
        << std::string("15問") << std::string("190 打鍵/分") << d10 << std::string("前回より -3");
    QTest::newRow("as fast: the first day to reach a best keeps it")
        << std::vector<Day>{day(d13, 5, 160), day(d12, 5, 160)} << d13 << std::string("2日")
        << std::string("10問") << std::string("160 打鍵/分") << d12 << std::string("前回より ±0");
    QTest::newRow("no answers today")
        << std::vector<Day>{day(d12, 5, 160), day(d10, 5, 150)} << d13 << std::string("2日")
        << std::string("10問") << std::string("160 打鍵/分") << d12 << std::string();
    QTest::newRow("the first day ever")
        << std::vector<Day>{day(d13, 5, 160)} << d13 << std::string("1日") << std::string("5問")
        << std::string("160 打鍵/分") << d13 << std::string();
    // Days after today (a clock set back) are not the last practice day before it; nor is one of pauses
    // alone.
    QTest::newRow("a day ahead of the clock, a day of pauses")
        << std::vector<Day>{day(d15, 5, 200), day(d13, 5, 160), day(d12, 2, std::nullopt), day(d10, 5, 150)}
        << d13 << std::string("4日") << std::string("17問") << std::string("200 打鍵/分") << d15
        << std::string("前回より +10");
}

void TestHistoryDays::totals() {
    QFETCH(std::vector<Day>, days);
    QFETCH(Date, today);
    QFETCH(std::string, practiceDays);
    QFETCH(std::string, answers);
    QFETCH(std::string, best);
    QFETCH(Date, bestDate);
    QFETCH(std::string, sinceLast);
    const Totals t = record::history::totalsOf(days, today);
    QCOMPARE(record::history::practiceDaysText(t), practiceDays);
    QCOMPARE(record::history::answersText(t), answers);
    QCOMPARE(record::history::bestSpeedText(t), best);
    QVERIFY(t.best && t.best->date == bestDate);
    QCOMPARE(record::history::sinceLastText(t), sinceLast);
}

void TestHistoryDays::totalsWithNoHistory() {
    const Totals t = record::history::totalsOf({}, Date{2026, 12, 13});
    QCOMPARE(record::history::practiceDaysText(t), std::string("—"));
    QCOMPARE(record::history::answersText(t), std::string("—"));
    QCOMPARE(record::history::bestSpeedText(t), std::string("—"));
    QCOMPARE(record::history::sinceLastText(t), std::string());
}

void TestHistoryDays::unreadableText() {
    QCOMPARE(record::history::unreadableText(3), std::string("読めない行: 3"));
    QCOMPARE(record::history::unreadableText(12345), std::string("読めない行: 12,345"));
}

QTEST_MAIN(TestHistoryDays)
#include "test_history_days.moc"
