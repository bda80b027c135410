// Each key's figures from the keystrokes of the items typed: right keystrokes and slips where the key was
// due, and a speed from the median of its last 30 timed gaps, an item's first key, a pause over 2 s and keys
// that came together left out.

#include "record/keystrokes/key_figures.h"
#include "record/keystrokes/speed_pad.h"

#include <QTest>

#include <string>

using record::KeyFigure;
using record::KeyFigures;
using record::Keystrokes;

namespace {

// `typed` ("4 5 B 6 E") with the gaps before each key after the first, in ms; the first 1 s after the item.
Keystrokes timed(std::string_view typed, std::initializer_list<std::int64_t> gaps) {
    Keystrokes out;
    std::int64_t ms = 1000;
    auto gap = gaps.begin();
    for (char c : typed)
        if (c != ' ') {
            if (!out.empty())
                ms += *gap++;
            out.push_back({ms, c});
        }
    return out;
}

} // namespace

class TestKeyFigures : public QObject {
    Q_OBJECT
private slots:
    void eachKeyCountsWhereItWasDue() {
        KeyFigures f;
        f.add("45", timed("4 5 E", {300, 100}));
        QCOMPARE(f.of('4'), (KeyFigure{1, 0, std::nullopt, 1000})); // an item's first key is not timed
        QCOMPARE(f.of('5'), (KeyFigure{1, 0, 200, 1000}));          // 60,000 / 300 ms
        // 6 where 5 was due, erased, then 5: a slip on 5 and a right 5, timed from the Backspace.
        f.add("45", timed("4 6 B 5 E", {300, 200, 400, 100}));
        QCOMPARE(f.of('5').right, std::int64_t{2});
        QCOMPARE(f.of('5').slips, std::int64_t{1});
        QCOMPARE(f.of('5').accuracyPermille, std::optional<std::int64_t>(666));
        QCOMPARE(f.of('6'), KeyFigure{}); // never due
        // A slip left standing: the keys after it are off their places, neither right nor slips.
        f.add("456", timed("4 6 6 E", {300, 300, 300}));
        QCOMPARE(f.of('6'), KeyFigure{});
        QCOMPARE(f.of('5').slips, std::int64_t{2});
        // A key typed past the item, and Enter, are no key's.
        f.add("4", timed("4 4 E", {300, 300}));
        QCOMPARE(f.of('4').right, std::int64_t{4});
        QCOMPARE(f.of('E'), KeyFigure{});
    }

    // The practice window takes the main keyboard's digits too: such a key stands in the entry, so the keys
    // after it keep their places, but counts for no key, neither right nor a slip, nor timed; the keypad key
    // after it is timed from it.
    void keysOffTheKeypadCountForNoKey() {
        KeyFigures f;
        Keystrokes keys = timed("4 5 6 7 E", {300, 300, 300, 300});
        keys[1].onPad = false; // 5 on the top row
        keys[3].onPad = false; // 7, a slip where 7 was not due, on the top row
        f.add("4566", keys);
        QCOMPARE(f.of('5'), KeyFigure{});
        QCOMPARE(f.of('6'), (KeyFigure{1, 0, 200, 1000})); // its place kept, timed from the 5 before it
        QCOMPARE(f.of('7'), KeyFigure{});
    }

    void speedIsTheMedianOfTheLastThirtyTimedGaps() {
        KeyFigures f;
        f.add("56", timed("5 6 E", {2'001, 100})); // a pause: left out
        f.add("56", timed("5 6 E", {0, 100}));     // together, as pasted: left out
        QCOMPARE(f.of('6').right, std::int64_t{2});
        QCOMPARE(f.of('6').perMinute, std::optional<std::int64_t>());
        f.add("56", timed("5 6 E", {200, 100}));
        f.add("56", timed("5 6 E", {400, 100}));
        QCOMPARE(f.of('6').perMinute, std::optional<std::int64_t>(300)); // the lower middle of 200 and 400
        f.add("56", timed("5 6 E", {2'000, 100}));
        QCOMPARE(f.of('6').perMinute, std::optional<std::int64_t>(150)); // 200 400 2000: 400
        // Thirty more at 250 ms: the earlier three have left the window.
        for (int i = 0; i < 30; ++i)
            f.add("56", timed("5 6 E", {250, 100}));
        QCOMPARE(f.of('6').perMinute, std::optional<std::int64_t>(240));
        QCOMPARE(f.of('6').right, std::int64_t{35});
        f.reset();
        QCOMPARE(f.of('6'), KeyFigure{});
    }

    // On the pad each key in play has a bar: solid while its accuracy meets the goal, hatched below it.
    void thePadHatchesTheBarsOfInaccurateKeys() {
        KeyFigures f;
        for (int i = 0; i < 3; ++i)
            f.add("45", timed("4 5 E", {300, 100}));
        f.add("46", timed("4 5 B 6 E", {300, 300, 300, 100})); // a slip on 6: 0 of 1 before it came right
        const record::SpeedPad pad{&f, 200, "456", 0, 950};
        const platform::Drawing d = record::drawSpeedPad(pad, 4080, 2760);
        int solid = 0, hatched = 0;
        for (const platform::Shape& s : d.shapes) {
            solid += s.kind == platform::Shape::Kind::Fill && s.ink == platform::Ink::Right;
            hatched += s.kind == platform::Shape::Kind::Hatch && s.ink == platform::Ink::Wrong;
        }
        QCOMPARE(solid, 1);   // 5: 200 a minute, every keystroke right
        QCOMPARE(hatched, 1); // 6: 50.0 %
        QCOMPARE(QString::fromStdString(record::describeSpeedPad(pad)),
                 QString::fromUtf8("5 200 打鍵/分（正確さ 100.0%、目標に届いています）、6 200 打鍵/分（正確さ 50.0%、正確さが "
                             "95.0% に届いていません）。速さのまだないキー: 4。まだのキー: 7 8 9 1 2 3 0 . - / + *"));
        const record::SpeedPad slower{&f, 250, "456", 0, 950};
        QVERIFY(record::describeSpeedPad(slower).starts_with("5 200 打鍵/分（正確さ 100.0%、目標の速さまであと 50）"));
    }
};

QTEST_APPLESS_MAIN(TestKeyFigures)
#include "test_key_figures.moc"
