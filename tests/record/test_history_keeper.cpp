// The practice history as the keeper writes it, over files and settings in memory: nothing at all until the
// user turns it on; then the run's answers so far and every answer after, a line each, appended once; a disk
// that fails keeps the practice going and the lines waiting, written on a fresh line as soon as it works
// again; turned off, it writes no more and deletes the file only when asked.

#include "record/history/format.h"
#include "record/history/keeper.h"
#include "support/fakes.h"

#include <QTest>

#include <map>
#include <string>
#include <vector>

using platform::FileError;
using record::HistoryKeeper;

namespace {

constexpr const char* path = "/data/morvato/history.tsv";

struct Keeping {
    fakes::Services services;
    HistoryKeeper keeper{services.seam};
    int changes = 0;

    Keeping() {
        keeper.changed = [this] { ++changes; };
    }
    // An answer as the tracker hands it over.
    void answer(std::string_view target, std::string_view entry, std::int64_t ms = 2000) {
        keeper.answered({record::Mode::Standard, ms, int(entry.size()) + 1, entry == target, target, entry});
    }
    std::string file() const {
        const auto it = services.files.files.find(path);
        return it == services.files.files.end() ? std::string() : it->second;
    }
    // The answers the file holds, in order; a line it cannot read counts as "?".
    std::vector<std::string> targets() const {
        std::vector<std::string> out;
        const std::string text = file();
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            const std::string line =
                text.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
            at = end == std::string::npos ? text.size() : end + 1;
            if (record::history::isHead(line))
                continue;
            const auto e = record::history::parse(line);
            out.push_back(e ? e->target : "?");
        }
        return out;
    }
    void tick() { services.timers.tickAll(); }
};

} // namespace

class TestHistoryKeeper : public QObject {
    Q_OBJECT
private slots:
    void nothingUntilTurnedOn();
    void turnedOnWritesTheRunSoFarThenEachAnswer();
    void aFullDiskHoldsTheLinesAndWritesThemLater();
    void aCutLineIsLeftAndTheNextStartsAfresh();
    void aFileDeletedMidRunIsMadeAgain();
    void flushedWithinTenSecondsAndAtTheEnd();
    void turnedOffKeepsOrDeletes();
    void aChoiceIsKeptWithTheHistoryAndGoesWithIt();
    void aSecondRunFindsTheChoiceAndTheDays();
    void tooManyWaitingLetsTheOldestGo();
    void anAnswersKeystrokesGoAndStayWithIt();
};

void TestHistoryKeeper::nothingUntilTurnedOn() {
    Keeping k;
    QCOMPARE(k.services.settings.reads, 0); // nothing is looked up at start
    k.answer("280825", "280825");
    k.answer("936750", "93675");
    QVERIFY(!k.keeper.on());
    QCOMPARE(k.services.settings.reads, 1); // the choice, looked up once
    QVERIFY(k.services.files.files.empty());
    QVERIFY(k.services.settings.values.empty());
    QCOMPARE(k.services.files.reads, 0);
    QCOMPARE(k.services.timers.made.size(), std::size_t{1});
    QVERIFY(!k.services.timers.made.front()->on);
}

void TestHistoryKeeper::turnedOnWritesTheRunSoFarThenEachAnswer() {
    Keeping k;
    k.answer("280825", "280825");
    k.answer("936750", "93675");
    k.keeper.turnOn();
    QCOMPARE(k.services.settings.values.at("history/keep"), "1");
    QVERIFY(k.file().starts_with("\xEF\xBB\xBF"
                                 "morvato-history\t4\n"));
    QCOMPARE(k.targets(), (std::vector<std::string>{"280825", "936750"}));
    QCOMPARE(k.services.files.appends, 1); // the run so far in one write
    k.answer("600054", "6000054");
    QCOMPARE(k.services.files.appends, 2); // then one write an answer
    QCOMPARE(k.targets(), (std::vector<std::string>{"280825", "936750", "600054"}));
    const auto last = record::history::parse(k.file().substr(k.file().rfind('\n', k.file().size() - 2) + 1));
    QVERIFY(last);
    QCOMPARE(last->entry, "6000054");
    QCOMPARE(last->correct, false);
    QCOMPARE(last->when, (record::history::Timestamp{2026, 12, 13, 10, 15, 30, 540}));
    QCOMPARE(k.keeper.path(), path);
    QVERIFY(k.keeper.fault().ok());
}

void TestHistoryKeeper::aFullDiskHoldsTheLinesAndWritesThemLater() {
    Keeping k;
    k.keeper.turnOn();
    k.answer("280825", "280825");
    const std::string before = k.file();
    k.services.files.failWith = FileError::NoSpace;
    k.answer("936750", "936750"); // no exception, no message box: the practice goes on
    k.answer("600054", "600054");
    QCOMPARE(k.keeper.fault().error, FileError::NoSpace);
    QCOMPARE(k.keeper.waiting(), std::size_t{2});
    QVERIFY(k.services.messageBox.shown.empty());
    QCOMPARE(k.file(), before);                  // what was kept stays
    QVERIFY(k.services.timers.made.front()->on); // another try comes
    k.services.files.failWith = FileError::None;
    k.tick(); // the try: everything waiting, in order
    QCOMPARE(k.targets(), (std::vector<std::string>{"280825", "936750", "600054"}));
    QVERIFY(k.keeper.fault().ok());
    QCOMPARE(k.keeper.waiting(), std::size_t{0});
    QVERIFY(k.changes > 0);
}

void TestHistoryKeeper::aCutLineIsLeftAndTheNextStartsAfresh() {
    Keeping k;
    k.services.files.files[path] =
        std::string(record::history::head()) + "2026-12-12T09:00:00+09:00\t標準難易度\t12";
    k.services.settings.values["history/keep"] = "1";
    k.answer("280825", "280825");
    QCOMPARE(k.targets(), (std::vector<std::string>{"?", "280825"}));
    k.answer("936750", "936750"); // no second line break
    QCOMPARE(k.targets(), (std::vector<std::string>{"?", "280825", "936750"}));
}

// The user deletes the file while the program runs: the next answer makes it again, head first, and is in it.
void TestHistoryKeeper::aFileDeletedMidRunIsMadeAgain() {
    Keeping k;
    k.keeper.turnOn();
    k.answer("280825", "280825");
    k.services.files.files.clear();
    k.answer("936750", "936750");
    QVERIFY(k.file().starts_with(record::history::head()));
    QCOMPARE(k.targets(), (std::vector<std::string>{"936750"}));
    QVERIFY(k.keeper.fault().ok());
    QCOMPARE(k.keeper.waiting(), std::size_t{0});
}

void TestHistoryKeeper::flushedWithinTenSecondsAndAtTheEnd() {
    Keeping k;
    k.keeper.turnOn();
    k.answer("280825", "280825");
    const fakes::ManualTimers::Manual* timer = k.services.timers.made.front();
    QVERIFY(timer->on);
    QCOMPARE(timer->interval, 10'000);
    QCOMPARE(k.services.files.flushes, 0);
    k.tick();
    QCOMPARE(k.services.files.flushes, 1);
    QVERIFY(!timer->on); // nothing more to flush
    k.answer("936750", "936750");
    {
        HistoryKeeper second(k.services.seam);
        second.answered({record::Mode::Standard, 2000, 7, true, "600054", "600054"});
        QCOMPARE(k.services.files.flushes, 1);
    } // the end of the program
    QCOMPARE(k.services.files.flushes, 2);
}

void TestHistoryKeeper::turnedOffKeepsOrDeletes() {
    Keeping k;
    k.keeper.turnOn();
    k.answer("280825", "280825");
    k.keeper.turnOff(false);
    QVERIFY(k.services.settings.values.empty());
    k.answer("936750", "936750");
    QCOMPARE(k.targets(), (std::vector<std::string>{"280825"})); // kept, and no more written
    k.keeper.turnOn();
    QCOMPARE(k.targets(), (std::vector<std::string>{"280825", "936750"})); // the run's answers since
    k.keeper.turnOff(true);
    QVERIFY(k.services.files.files.empty());
    QVERIFY(k.services.settings.values.empty());
}

// The coach's target chosen before the history is on lasts for the run and is kept once it is turned on;
// turned off, no trace of it stays in the settings, and turned on again in the same run it is kept again.
void TestHistoryKeeper::aChoiceIsKeptWithTheHistoryAndGoesWithIt() {
    const std::string target(HistoryKeeper::coachTargetKey);
    Keeping k;
    k.keeper.keepValue(target, "200");
    QVERIFY(k.services.settings.values.empty());
    QCOMPARE(k.keeper.keptValue(target), std::nullopt);
    k.keeper.turnOn();
    QCOMPARE(k.services.settings.values,
             (std::map<std::string, std::string, std::less<>>{{"history/keep", "1"}, {target, "200"}}));
    k.keeper.keepValue(target, "180");
    QCOMPARE(k.services.settings.values[target], std::string("180"));
    k.keeper.turnOff(false);
    QVERIFY(k.services.settings.values.empty());
    k.keeper.turnOn();
    QCOMPARE(k.services.settings.values[target], std::string("180"));
    HistoryKeeper next(k.services.seam); // the next start
    QCOMPARE(next.keptValue(target), std::optional<std::string>("180"));
}

void TestHistoryKeeper::aSecondRunFindsTheChoiceAndTheDays() {
    fakes::Services services;
    {
        HistoryKeeper first(services.seam);
        first.turnOn();
        for (int i = 0; i < 3; ++i)
            first.answered({record::Mode::Standard, 2000, 7, true, "280825", "280825"});
    }
    services.wallClock.time.day = 14; // the next day
    HistoryKeeper second(services.seam);
    QCOMPARE(services.files.reads, 0); // not read until the days are asked for
    const record::history::Reader& days = second.days();
    QCOMPARE(services.files.reads, 1);
    QCOMPARE(days.days().size(), std::size_t{1});
    QCOMPARE(days.days().front().figures.answers, 3);
    second.answered({record::Mode::High, 3000, 16, false, "280824542045593", "280824542045539"});
    QCOMPARE(second.days().days().size(), std::size_t{2}); // kept up to date without reading again
    QCOMPARE(second.days().days().front().date, (record::history::Date{2026, 12, 14}));
    QCOMPARE(services.files.reads, 1);
    QCOMPARE(second.today(), (record::history::Date{2026, 12, 14}));
}

void TestHistoryKeeper::tooManyWaitingLetsTheOldestGo() {
    Keeping k;
    k.keeper.turnOn();
    k.services.files.failWith = FileError::NotAllowed;
    for (std::size_t i = 0; i < HistoryKeeper::heldLines + 5; ++i)
        k.answer(std::to_string(100000 + i), "1");
    QCOMPARE(k.keeper.waiting(), HistoryKeeper::heldLines);
    QCOMPARE(k.keeper.dropped(), std::size_t{5});
    k.services.files.failWith = FileError::None;
    k.tick();
    const std::vector<std::string> t = k.targets();
    QCOMPARE(t.size(), HistoryKeeper::heldLines);
    QCOMPARE(t.front(), "100005"); // the oldest five went
}

// A lesson's answer is kept after the line of its keystrokes, in the same write; when too many wait, an
// answer and its keystrokes go together, and no keystrokes are left before another's answer.
void TestHistoryKeeper::anAnswersKeystrokesGoAndStayWithIt() {
    Keeping k;
    k.keeper.turnOn();
    k.services.files.failWith = FileError::NotAllowed;
    const record::history::Timestamp began{2026, 12, 13, 10, 0, 0, 540};
    const record::history::Activity lesson{record::history::Activity::Kind::Lesson, 1};
    for (std::size_t i = 0; i < HistoryKeeper::heldLines + 5; ++i) {
        const std::string target = std::to_string(100000 + i);
        // Each answer's own keys: its first key 1 s after it came, then 0.2 s apart, Enter last.
        record::Keystrokes keys;
        for (std::size_t c = 0; c < target.size(); ++c)
            keys.push_back({static_cast<std::int64_t>(1000 + 200 * c), target[c]});
        keys.push_back({2200, record::enterKey});
        k.keeper.answered({lesson, 2200, 7, true, target, target, began, false, keys});
    }
    QCOMPARE(k.keeper.dropped(), std::size_t{5});
    k.services.files.failWith = FileError::None;
    k.tick();
    const std::string text = k.file();
    std::size_t answers = 0;
    std::string before; // the line before each answer's
    for (std::size_t at = text.find('\n', text.find('\n') + 1) + 1; at < text.size();) {
        const std::string line = text.substr(at, text.find('\n', at) - at + 1);
        at += line.size();
        if (const auto e = record::history::parse(line)) {
            const std::string t = e->target;
            const std::string expected = "打鍵\t" + t.substr(0, 1) + "1000 " + t.substr(1, 1) + "200 " +
                                         t.substr(2, 1) + "200 " + t.substr(3, 1) + "200 " + t.substr(4, 1) +
                                         "200 " + t.substr(5, 1) + "200 E200\n";
            QCOMPARE(before, expected);
            if (answers++ == 0)
                QCOMPARE(t, std::string("100005")); // the oldest five went, with their keystrokes
        }
        before = line;
    }
    QCOMPARE(answers, HistoryKeeper::heldLines);
}

QTEST_MAIN(TestHistoryKeeper)
#include "test_history_keeper.moc"
