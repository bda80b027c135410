// The practice record's figures, played through the practice window's own handlers with a clock the test
// moves: what each cell of the record's table says after a run of answers.

#include "platform/qt/text.h"
#include "platform/qt/window_qt.h"
#include "practice/form1.h"
#include "practice/form1_elements.h"
#include "practice/mode.h"
#include "practice/round.h"
#include "record/record.h"
#include "record/record_elements.h"
#include "record/texts.h"
#include "record/tracker.h"
#include "support/counted_new.h"
#include "support/fakes.h"

#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

using practice::Id;

namespace {

// The practice window reporting to a record, every target 500000 (or 500000000000000 in high difficulty).
struct Drill {
    fakes::Services services;
    record::Record rec;
    record::Tracker tracker{services.clock, rec};
    practice::Form1 form{services.seam, [] {}, {&tracker, {}}};
    platform::Window& w = form.window();

    Drill() {
        practice::onStartClick(w);
        services.timers.tickAll();
    }
    void click(Id id) {
        platform::qt::widgetOf(w)
            ->findChild<QPushButton*>(platform::toQString(practice::form1Elements[+id].name))
            ->click();
    }
    // Takes `ms` to type `entry`, then presses Enter; the verdict box stays open for `boxMs`.
    void answer(const std::string& entry, std::int64_t ms, std::int64_t boxMs = 0) {
        services.clock.advance(ms);
        w.setText(+practice::entryBox(practice::modeInForce(w)), entry);
        services.messageBox.whileOpen = [this, boxMs] { services.clock.advance(boxMs); };
        click(Id::cmdOK);
    }
    std::string target() const { return w.text(+Id::Label8); }
};

struct Step {
    enum What { Right, Wrong, Toggle, Mask, Idle, BoxOpen, Reset } what;
    std::int64_t ms = 0;
};

// The cells of one column, top to bottom: answers, right, rate, speed, time per answer, fastest right.
using Column = std::vector<std::string>;
const Column empty(6, "—");

} // namespace

Q_DECLARE_METATYPE(std::vector<Step>)
Q_DECLARE_METATYPE(Column)

class TestFigures : public QObject {
    Q_OBJECT
private slots:
    void cellsAfterARun_data();
    void cellsAfterARun();
    void keystrokesAreCharactersAndEnter_data();
    void keystrokesAreCharactersAndEnter();
    void timeStartsWhenTheTargetIsShown();
    void copyIsTheTableTabSeparated();
    void pastedCellsAreNeverFormulas_data();
    void pastedCellsAreNeverFormulas();
    void staysTheSameSizeOverALongRun();
};

void TestFigures::pastedCellsAreNeverFormulas_data() {
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("figures as they are") << "解答数\t12\t75.0%\n速さ\t—\t9,120\n"
                                         << "解答数\t12\t75.0%\n速さ\t—\t9,120\n";
    QTest::newRow("a cell a spreadsheet would work out") << "問題\t=1+2\n"
                                                         << "問題\t'=1+2\n";
    QTest::newRow("each of = + - @ at a cell's start, the first cell and a line's too")
        << "+12\t-3\n@A1\t=B2"
        << "'+12\t'-3\n'@A1\t'=B2";
    QTest::newRow("the same characters inside a cell") << "1+2\t3-4\ta@b\tx=y"
                                                       << "1+2\t3-4\ta@b\tx=y";
    QTest::newRow("an empty cell before one") << "\t\t-\n"
                                              << "\t\t'-\n";
}

void TestFigures::pastedCellsAreNeverFormulas() {
    QFETCH(QString, copied);
    QFETCH(QString, pasted);
    QCOMPARE(QString::fromStdString(record::spreadsheetText(copied.toStdString())), pasted);
}

void TestFigures::cellsAfterARun_data() {
    QTest::addColumn<std::vector<Step>>("steps");
    QTest::addColumn<Column>("standard");
    QTest::addColumn<Column>("high");
    QTest::addColumn<Column>("total");
    using S = Step;
    QTest::newRow("no answers yet") << std::vector<Step>{} << empty << empty << empty;
    // Wrong answers cost time and add nothing: the speed is 0, not "—".
    const Column wrongOnly{"2", "0", "0.0%", "0", "3.0秒", "—"};
    QTest::newRow("only wrong answers")
        << std::vector<Step>{{S::Wrong, 2000}, {S::Wrong, 4000}} << wrongOnly << empty << wrongOnly;
    // 3 right answers of 6 digits and Enter: 21 keystrokes in 14 s of answering.
    const Column mixed{"4", "3", "75.0%", "90", "3.5秒", "2.0秒"};
    QTest::newRow("right and wrong") << std::vector<Step>{{S::Right, 2000},
                                                          {S::Right, 3000},
                                                          {S::Right, 4000},
                                                          {S::Wrong, 5000}}
                                     << mixed << empty << mixed;
    // The 61 s answer counts as right but not in any time: 7 keystrokes in 5 s.
    const Column paused{"3", "2", "66.7%", "84", "2.5秒", "2.0秒"};
    QTest::newRow("a pause") << std::vector<Step>{{S::Right, 2000}, {S::Right, 61000}, {S::Wrong, 3000}}
                             << paused << empty << paused;
    const Column minute{"1", "1", "100.0%", "7", "60.0秒", "60.0秒"};
    QTest::newRow("a minute is not yet a pause")
        << std::vector<Step>{{S::Right, 60000}} << minute << empty << minute;
    const Column onlyPause{"1", "1", "100.0%", "—", "—", "—"};
    QTest::newRow("only a pause") << std::vector<Step>{{S::Right, 90000}} << onlyPause << empty << onlyPause;
    // A 15-digit answer is 16 keystrokes; time spent before the toggle belongs to no answer.
    QTest::newRow("modes switched mid-run") << std::vector<Step>{{S::Right, 2000},
                                                                 {S::Idle, 1000},
                                                                 {S::Toggle},
                                                                 {S::Right, 5000},
                                                                 {S::Wrong, 3000}}
                                            << Column{"1", "1", "100.0%", "210", "2.0秒", "2.0秒"}
                                            << Column{"2", "1", "50.0%", "120", "4.0秒", "5.0秒"}
                                            << Column{"3", "2", "66.7%", "138", "3.0秒", "2.0秒"};
    const Column masked{"1", "1", "100.0%", "140", "3.0秒", "3.0秒"};
    QTest::newRow("masked entry") << std::vector<Step>{{S::Mask}, {S::Right, 3000}} << masked << empty
                                  << masked;
    // The verdict box stood open for 30 s after the first answer: no answer's time.
    const Column boxed{"2", "2", "100.0%", "210", "2.0秒", "2.0秒"};
    QTest::newRow("the verdict box's time")
        << std::vector<Step>{{S::BoxOpen, 30000}, {S::Right, 2000}, {S::Right, 2000}} << boxed << empty
        << boxed;
    QTest::newRow("reset") << std::vector<Step>{{S::Right, 2000}, {S::Toggle}, {S::Wrong, 3000}, {S::Reset}}
                           << empty << empty << empty;
    const Column afterReset{"1", "0", "0.0%", "0", "4.0秒", "—"};
    QTest::newRow("answers after a reset")
        << std::vector<Step>{{S::Right, 2000}, {S::Reset}, {S::Wrong, 4000}} << afterReset << empty
        << afterReset;
}

void TestFigures::cellsAfterARun() {
    QFETCH(std::vector<Step>, steps);
    QFETCH(Column, standard);
    QFETCH(Column, high);
    QFETCH(Column, total);
    Drill d;
    std::int64_t boxMs = 0;
    for (const Step& s : steps) {
        switch (s.what) {
        case Step::Right:
            d.answer(d.target(), s.ms, std::exchange(boxMs, 0));
            break;
        case Step::Wrong:
            d.answer("1", s.ms, std::exchange(boxMs, 0));
            break;
        case Step::Toggle:
            d.click(Id::cmdchange2);
            break;
        case Step::Mask:
            d.click(Id::cmdchange);
            break;
        case Step::Idle:
            d.services.clock.advance(s.ms);
            break;
        case Step::BoxOpen:
            boxMs = s.ms;
            break;
        case Step::Reset:
            d.rec.reset();
            break;
        }
    }
    const Column* expected[] = {&standard, &high, &total};
    for (int c = 0; c < 3; ++c) {
        const record::Figures f = d.rec.figures(static_cast<record::Column>(c));
        for (int r = 0; r < 6; ++r)
            QCOMPARE(record::cellText(f, static_cast<record::Row>(r)),
                     (*expected[c])[static_cast<std::size_t>(r)]);
    }
}

void TestFigures::keystrokesAreCharactersAndEnter_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("keys");
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("six digits") << "123456" << 7;
    QTest::newRow("fifteen digits") << "123456789012345" << 16;
    QTest::newRow("full-width digits") << "１２３" << 4;
    QTest::newRow("placeholder left in") << "ここに数字を打ち込んでください。" << 17;
}

void TestFigures::keystrokesAreCharactersAndEnter() {
    QFETCH(QString, entry);
    QFETCH(int, keys);
    QCOMPARE(record::keystrokes(entry.toStdString()), keys);
}

// From the start tick, from the verdict box's closing and from the difficulty toggle; never from the click
// on Start or an earlier target.
void TestFigures::timeStartsWhenTheTargetIsShown() {
    fakes::Services services;
    record::Record rec;
    record::Tracker tracker{services.clock, rec};
    practice::Form1 form{services.seam, [] {}, {&tracker, {}}};
    platform::Window& w = form.window();
    practice::onStartClick(w);
    services.clock.advance(5000); // Start clicked, the tick not yet come
    services.timers.tickAll();
    services.clock.advance(1500);
    w.setText(+Id::Text1, w.text(+Id::Label8));
    platform::qt::widgetOf(w)->findChild<QPushButton*>("cmdOK")->click();
    QCOMPARE(rec.recent().size(), std::size_t{1});
    QCOMPARE(rec.recent()[0].ms, 1500);
    QCOMPARE(rec.recent()[0].keys, 7);
    QVERIFY(rec.recent()[0].correct);
    services.clock.advance(4000); // the high-difficulty target replaces this one
    platform::qt::widgetOf(w)->findChild<QPushButton*>("cmdchange2")->click();
    services.clock.advance(2500);
    platform::qt::widgetOf(w)->findChild<QPushButton*>("cmdOK")->click();
    QCOMPARE(rec.recent().size(), std::size_t{2});
    QCOMPARE(rec.recent()[1].ms, 2500);
    QCOMPARE(rec.recent()[1].mode, record::Mode::High);
    QVERIFY(!rec.recent()[1].correct);
}

void TestFigures::copyIsTheTableTabSeparated() {
    record::Record rec;
    rec.add(record::Mode::Standard, 2000, 7, true);
    rec.add(record::Mode::Standard, 4000, 2, false);
    rec.add(record::Mode::Standard, 3000, 7, true);
    // The page 苦手なキー's tables follow after an empty line (their text is tested with the slips).
    const std::string copied = record::copyText(rec);
    const std::string figures = "Morvatoの練習の記録\n"
                                "\t標準難易度\t高難易度\t合計\n"
                                "解答数\t3\t—\t3\n"
                                "正解数\t2\t—\t2\n"
                                "正解率\t66.7%\t—\t66.7%\n"
                                "速さ（打鍵/分）\t93\t—\t93\n"
                                "1問の時間\t3.0秒\t—\t3.0秒\n"
                                "最速の正解\t2.0秒\t—\t2.0秒\n"
                                "速さ（打鍵/時）\t5,600\t—\t5,600\n"
                                "\n"
                                "テンキー別のミス率\n"
                                "キー\t出題\tミス\tミス率\n";
    QCOMPARE(copied.substr(0, figures.size()), figures);
}

// A day of drilling: no answer takes memory of its own, not even a wrong one's analysis; the figures stay
// exact and the chart keeps the last 50.
void TestFigures::staysTheSameSizeOverALongRun() {
    record::Record rec;
    fakes::ManualClock clock;
    record::Tracker tracker(clock, rec);
    // Wrong answers of every shape: swapped and slipped, full-width, empty, far too long.
    const std::string longest = "123456789012345", far(200, '7');
    const char* wrong[] = {"123465789012845", "１２３", "", "12345678901234", "1234x", far.c_str()};
    const long before = counted::allocations;
    for (int i = 0; i < 100'000; ++i) {
        const auto mode = i % 3 ? record::Mode::Standard : record::Mode::High;
        const std::string_view target = mode == record::Mode::High ? std::string_view(longest) : "123456";
        const bool right = i % 10 != 0;
        clock.advance(1000 + (i % 7) * 500);
        tracker.submitted(mode, right ? target : wrong[(i / 10) % 6], target, right);
        tracker.counted();
    }
    QCOMPARE(counted::allocations - before, 0);
    QCOMPARE(rec.slips().answers(), 100'000);
    QCOMPARE(rec.slips().key(1).presented, 133'334); // 66,666 short targets with one 1, 33,334 long with two
    const record::Figures f = rec.figures(record::Column::Total);
    QCOMPARE(f.answers, 100'000);
    QCOMPARE(f.right, 90'000);
    QCOMPARE(*f.medianMs, 2500);
    QCOMPARE(*f.fastestRightMs, 1000);
    QCOMPARE(rec.recent().size(), std::size_t{50});
    QCOMPARE(rec.recent().front().number, 99'951);
    QCOMPARE(rec.recent().back().number, 100'000);
}

QTEST_MAIN(TestFigures)
#include "test_figures.moc"
