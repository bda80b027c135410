// The keystroke log of an item: an entry box's changes taken as the keys that made them, and what the keys
// say of the typing: each place a key came that the item did not ask for is a slip once, put right or not,
// a key past the item is a slip, and the typing's time runs from its first key with each pause cut short.

#include "record/history/format.h"
#include "record/history/keystroke_line.h"
#include "record/keystrokes/keystrokes.h"

#include <QTest>

#include <string>
#include <vector>

using record::Keystroke;
using record::Keystrokes;
using record::Marked;

Q_DECLARE_METATYPE(Keystrokes)
Q_DECLARE_METATYPE(Marked)

namespace {

// "4 5 B 6 E": one key every 250 ms from 1 s after the item came, B Backspace and E Enter.
Keystrokes keys(std::string_view typed) {
    Keystrokes out;
    std::int64_t ms = 1000;
    for (char c : typed)
        if (c != ' ') {
            out.push_back({ms, c});
            ms += 250;
        }
    return out;
}

} // namespace

class TestKeystrokes : public QObject {
    Q_OBJECT
private slots:
    void eachPlaceSlipsOnce_data();
    void eachPlaceSlipsOnce();
    void typingRunsFromTheFirstKeyWithPausesCut();
    void changesOfTheEntryAreTheKeysThatMadeThem();
    void aChangeOfSeveralCharactersIsNoKey_data();
    void aChangeOfSeveralCharactersIsNoKey();
    void keysThatAccountForTheEntry_data();
    void keysThatAccountForTheEntry();
    void keptAsALineOfItsOwn();
    void linesThatAreNoKeystrokes_data();
    void linesThatAreNoKeystrokes();
};

void TestKeystrokes::eachPlaceSlipsOnce_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<Keystrokes>("typed");
    QTest::addColumn<int>("places");
    QTest::addColumn<int>("slips");
    QTest::addColumn<QString>("slipped");
    QTest::newRow("typed right") << "456" << keys("4 5 6 E") << 4 << 0 << "";
    QTest::newRow("a slip put right still counts") << "456" << keys("4 5 5 B 6 E") << 4 << 1 << "6";
    QTest::newRow("the same place twice wrong is one slip")
        << "456" << keys("4 5 4 B 5 B 6 E") << 4 << 1 << "6";
    QTest::newRow("a key past the item, erased") << "456" << keys("4 5 6 6 B E") << 4 << 1 << "6";
    QTest::newRow("three doubled keys") << "45" << keys("4 4 5 5 E") << 4 << 3 << "555";
    QTest::newRow("doubled keys erased: each place is one more")
        << "45" << keys("4 5 5 B 5 5 B B E") << 4 << 2 << "55";
    QTest::newRow("Enter before the item is whole") << "4567" << keys("4 5 E") << 5 << 2 << "67";
    QTest::newRow("wrong at Enter, typed then") << "45" << keys("5 E") << 3 << 2 << "45";
    QTest::newRow("a character not of the keypad") << "12" << keys("? 2 E") << 3 << 1 << "1";
    QTest::newRow("Backspace on nothing") << "7" << keys("B 7 E") << 2 << 0 << "";
}

void TestKeystrokes::eachPlaceSlipsOnce() {
    QFETCH(QString, item);
    QFETCH(Keystrokes, typed);
    const Marked m = record::mark(item.toStdString(), typed);
    QTEST(m.places, "places");
    QTEST(m.slips, "slips");
    QTEST(QString::fromStdString(m.slipped), "slipped");
}

void TestKeystrokes::typingRunsFromTheFirstKeyWithPausesCut() {
    // 30 s of reading before the first key, 0.4 s between the keys, and one pause of a minute.
    const Keystrokes typed{{30'000, '4'}, {30'400, '5'}, {90'400, '6'}, {90'800, 'E'}};
    QCOMPARE(record::mark("456", typed).typingMs, std::int64_t{400 + 5'000 + 400});
    QCOMPARE(record::mark("4", Keystrokes{{7'000, '4'}}).typingMs, std::int64_t{0});
}

void TestKeystrokes::changesOfTheEntryAreTheKeysThatMadeThem() {
    record::EntryFollower f;
    f.start(10'000);
    f.changed("4", 10'500);
    f.changed("45", 10'800);
    f.changed("4", 11'000); // Backspace
    f.changed("46", 11'200);
    QVERIFY(!f.changed("46123", 11'300)); // pasted: no key brought it, and it is not taken
    QCOMPARE(f.text(), std::string("46"));
    f.changed("4１", 11'400); // the 6 erased and a full-width digit typed
    const Keystrokes expected{{500, '4'},  {800, '5'},  {1000, 'B'}, {1200, '6'},
                              {1400, 'B'}, {1400, '?'}, {1600, 'E'}};
    QCOMPARE(f.enter(11'600), expected);
    // The next item begins afresh where Enter left it.
    f.changed("7", 12'000);
    f.changed("7", 12'100); // no change: no key
    QCOMPARE(f.enter(12'500), (Keystrokes{{400, '7'}, {900, 'E'}}));
    // A change in the middle: erased back to it, typed on from there.
    f.start(20'000);
    f.changed("4", 20'100);
    f.changed("46", 20'150);
    f.changed("456", 20'200); // the caret moved back and 5 typed
    QCOMPARE(f.enter(20'300),
             (Keystrokes{{100, '4'}, {150, '6'}, {200, 'B'}, {200, '5'}, {200, '6'}, {300, 'E'}}));
}

void TestKeystrokes::aChangeOfSeveralCharactersIsNoKey_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a key at the end") << "45"
                                      << "456" << true;
    QTest::newRow("Backspace") << "45"
                               << "4" << true;
    QTest::newRow("a selection deleted") << "4565"
                                         << "" << true;
    QTest::newRow("a key in the middle") << "456"
                                         << "4756" << true;
    QTest::newRow("a doubled key in the middle") << "1223"
                                                 << "12223" << true;
    QTest::newRow("all selected, one key typed over it") << "456"
                                                         << "7" << true;
    QTest::newRow("a full-width digit") << "4"
                                        << "4１" << true;
    QTest::newRow("pasted into the empty entry") << ""
                                                 << "45" << false;
    QTest::newRow("pasted after a key") << "4"
                                        << "4565" << false;
    QTest::newRow("pasted in the middle") << "456"
                                          << "4006" << false;
    QTest::newRow("dropped over all of it") << "4"
                                            << "78" << false;
    QTest::newRow("two full-width digits") << ""
                                           << "４５" << false;
}

// A key brings one character at most; a change that brings more (a paste, a drop) is refused, and the
// entry as followed stays as it was, its keys unchanged.
void TestKeystrokes::aChangeOfSeveralCharactersIsNoKey() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, taken);
    record::EntryFollower f;
    f.start(0);
    QString typed;
    for (QChar c : before) { // key by key
        typed += c;
        QVERIFY(f.changed(typed.toStdString(), 100));
    }
    QCOMPARE(f.changed(after.toStdString(), 200), taken);
    QCOMPARE(QString::fromStdString(f.text()), taken ? after : before);
    const Keystrokes keys = f.enter(300);
    QCOMPARE(keys.size() > static_cast<std::size_t>(before.size()) + 1,
             taken); // any key but Enter after them
}

void TestKeystrokes::keysThatAccountForTheEntry_data() {
    QTest::addColumn<QString>("keys"); // B Backspace, E Enter, ? another character
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("whole");
    QTest::newRow("typed straight") << "45E" << "45" << true;
    QTest::newRow("a slip put right") << "46B5E" << "45" << true;
    QTest::newRow("a letter, as the log names it") << "4?E" << "4a" << true;
    QTest::newRow("no key, no entry") << "" << "" << true;
    QTest::newRow("a character no key typed (a paste)") << "45E" << "456" << false;
    QTest::newRow("the placeholder left before the keys") << "4E" << "ここに4" << false;
    QTest::newRow("keys after Enter are not the entry's") << "4E5" << "45" << false;
}

// Whether the keys are the whole story of the entry: the practice window, which takes pastes and writes its
// own placeholder, counts an answer's keys only then.
void TestKeystrokes::keysThatAccountForTheEntry() {
    QFETCH(QString, keys);
    QFETCH(QString, entry);
    QFETCH(bool, whole);
    Keystrokes k;
    for (QChar c : keys)
        k.push_back({100, static_cast<char>(c.toLatin1())});
    QCOMPARE(record::accountsFor(k, entry.toStdString()), whole);
}

// Each key with the milliseconds since the one before, the first since the item came; a leading - or +
// escaped, as the entries are, so that no spreadsheet takes it for a formula. The answers' parser, all an
// earlier version had, refuses the line, which it then counts unreadable.
void TestKeystrokes::keptAsALineOfItsOwn() {
    using record::history::keystrokeLine;
    using record::history::parseKeystrokes;
    const Keystrokes typed{{4812, '4'}, {10'015, '5'}, {10'015, 'B'}, {10'200, '6'}, {10'440, 'E'}};
    QCOMPARE(keystrokeLine(typed), std::string("打鍵\t44812 55203 B0 6185 E240\n"));
    QCOMPARE(parseKeystrokes(keystrokeLine(typed)), std::optional<Keystrokes>(typed));
    const Keystrokes minus{{300, '-'}, {500, '?'}, {600, '+'}, {700, 'E'}};
    QCOMPARE(keystrokeLine(minus), std::string("打鍵\t\\-300 ?200 +100 E100\n"));
    QCOMPARE(parseKeystrokes(keystrokeLine(minus)), std::optional<Keystrokes>(minus));
    // The practice window's keys typed on the main keyboard are marked M, a leading - among them unescaped: the
    // line begins with the M.
    const Keystrokes topRow{{1200, '-', false}, {1400, '5'}, {1600, '6', false}, {1800, 'E'}};
    QCOMPARE(keystrokeLine(topRow), std::string("打鍵\tM-1200 5200 M6200 E200\n"));
    QCOMPARE(parseKeystrokes(keystrokeLine(topRow)), std::optional<Keystrokes>(topRow));
    const Keystrokes plus{{300, '+'}, {450, '-'}, {600, 'E'}};
    QCOMPARE(keystrokeLine(plus), std::string("打鍵\t\\+300 -150 E150\n"));
    QCOMPARE(parseKeystrokes(keystrokeLine(plus)), std::optional<Keystrokes>(plus));
    QCOMPARE(parseKeystrokes("打鍵\t5120 E80\r\n"),
             std::optional<Keystrokes>(Keystrokes{{120, '5'}, {200, 'E'}}));
    QVERIFY(!record::history::parse(keystrokeLine(typed)));
    QVERIFY(!record::history::parseCounted(keystrokeLine(typed)));
}

void TestKeystrokes::linesThatAreNoKeystrokes_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("cut short: no line feed") << "打鍵\t4812 E240";
    QTest::newRow("no keys") << "打鍵\t\n";
    QTest::newRow("an unknown key") << "打鍵\t4812 X240\n";
    QTest::newRow("M before no key of the keypad") << "打鍵\t4812 MB240\n";
    QTest::newRow("M alone") << "打鍵\tM\n";
    QTest::newRow("a key without its time") << "打鍵\t4812 5 E240\n";
    QTest::newRow("a time that goes back") << "打鍵\t4812 5-3 E240\n";
    QTest::newRow("more than a day between two keys") << "打鍵\t4812 586400001\n";
    QTest::newRow("a time of 19 digits") << "打鍵\t49999999999999999999 E240\n";
    QTest::newRow("two spaces") << "打鍵\t4812  E240\n";
    QTest::newRow("a space at the end") << "打鍵\t4812 E240 \n";
    QTest::newRow("another word") << "打数\t4812 E240\n";
    QTest::newRow("an answer's line") << "2026-12-13T10:00:05+09:00\tレッスン1\t456\t456\t2000\t4\t正解\t"
                                         "2026-12-13T10:00:00+09:00\n";
}

void TestKeystrokes::linesThatAreNoKeystrokes() {
    QFETCH(QString, line);
    QCOMPARE(record::history::parseKeystrokes(line.toStdString()), std::optional<Keystrokes>());
}

QTEST_APPLESS_MAIN(TestKeystrokes)
#include "test_keystrokes.moc"
