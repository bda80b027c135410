// The coach's rules with a simulated typist on the test's clock: a fast, exact typist is let in to every key
// in order; one slow on 8 holds the next keys back and drills 8; a key with too few keystrokes holds the next
// back however fast it is; a target moved down lets the next keys in at once.

#include "lessons/coach/coach.h"
#include "support/fakes.h"

#include <QTest>

#include <functional>
#include <string>
#include <vector>

using lessons::coach::Coach;

namespace {

struct Typist {
    fakes::Services s;
    record::Record rec;
    record::HistoryKeeper keeper{s.seam};
    Coach coach{s.clock, rec, keeper, 0x636f616368};
    std::function<int(char)> msBefore; // the time before each key, Enter 100 ms after the last

    // Every so many keys, a wrong key first, put right with Backspace: a slip at its place. 0: none.
    int slipEvery = 0;
    int keysTyped = 0;

    // A round typed right, each slip put right; the keys it let in, in order.
    std::string typeRound() {
        coach.beginRound();
        std::string added;
        while (coach.underWay()) {
            const std::string item = coach.item();
            s.clock.advance(1000); // reading, which no key's speed counts
            for (std::size_t n = 0; n < item.size(); ++n) {
                if (slipEvery > 0 && ++keysTyped % slipEvery == 0) {
                    const char wrong = item[n] == coach.inPlay()[0] ? coach.inPlay()[1] : coach.inPlay()[0];
                    s.clock.advance(msBefore(item[n]));
                    coach.typed(item.substr(0, n) + wrong);
                    s.clock.advance(msBefore(item[n]));
                    coach.typed(item.substr(0, n)); // Backspace
                }
                s.clock.advance(msBefore(item[n]));
                coach.typed(item.substr(0, n + 1));
            }
            s.clock.advance(100);
            const Coach::Answer a = coach.answer(item);
            if (!a.correct)
                return "wrong";
            added += a.added;
        }
        return added;
    }
    // Keystrokes typed straight, each `gapMs` after the one before.
    void feed(std::string_view item, int gapMs) {
        record::Keystrokes keys;
        for (std::size_t n = 0; n < item.size(); ++n)
            keys.push_back({1000 + static_cast<std::int64_t>(n) * gapMs, item[n]});
        keys.push_back({1000 + static_cast<std::int64_t>(item.size()) * gapMs, record::enterKey});
        rec.keys().add(item, keys);
    }
};

} // namespace

class TestCoach : public QObject {
    Q_OBJECT
private slots:
    void aFastExactTypistIsLetInToEveryKeyInOrder() {
        Typist t;
        t.msBefore = [](char) { return 150; }; // 400 a minute
        QCOMPARE(t.coach.inPlay(), std::string("456"));
        QCOMPARE(t.coach.toCome(), std::string("7891230.-/+*"));
        std::string added;
        for (int round = 0; round < 40 && t.coach.inPlay().size() < 15; ++round)
            added += t.typeRound();
        QCOMPARE(added, std::string("7891230.-/+*"));
        QCOMPARE(t.coach.inPlay(), std::string("4567891230.-/+*"));
        QCOMPARE(t.coach.toCome(), std::string());
    }

    void aTypistSlowOn8IsHeldBackAndDrillsIt() {
        Typist t;
        t.msBefore = [](char c) { return c == '8' ? 800 : 150; }; // 8 at 75 a minute
        for (int round = 0; round < 12; ++round)
            t.typeRound();
        QCOMPARE(t.coach.inPlay(), std::string("456789"));
        QCOMPARE(t.coach.focus(), '8');
        t.coach.beginRound();
        int holding = 0;
        for (const std::string& item : t.coach.round())
            holding += item.find('8') != std::string::npos;
        QVERIFY2(holding >= 10, std::to_string(holding).c_str());
        for (const lessons::coach::Standing& s : t.coach.standings())
            QCOMPARE(s.met, s.key != '8');
    }

    // Fast enough, but one key in five a slip put right: about 80 % accuracy holds the next keys back
    // however many rounds are typed, and the pad's figures say why.
    void aFastButInaccurateTypistIsHeldBack() {
        Typist t;
        t.msBefore = [](char) { return 150; }; // 400 a minute, far over the target of 150
        t.slipEvery = 5;
        for (int round = 0; round < 6; ++round)
            QCOMPARE(t.typeRound(), std::string());
        QCOMPARE(t.coach.inPlay(), std::string("456"));
        for (const lessons::coach::Standing& s : t.coach.standings()) {
            QVERIFY(s.figure.right >= 20);
            QVERIFY(*s.figure.perMinute >= 150);
            QVERIFY2(*s.figure.accuracyPermille < 950, std::to_string(*s.figure.accuracyPermille).c_str());
            QVERIFY(!s.met);
        }
        t.slipEvery = 0; // typed exactly from now on: the accuracy climbs back over 95 %, and 7 8 9 come
        std::string added;
        for (int round = 0; round < 40 && added.empty(); ++round)
            added = t.typeRound();
        QCOMPARE(added.substr(0, 3), std::string("789"));
    }

    // Among keys equally far from their goal, the one with fewer right keystrokes is the focus, then the
    // earlier in the order: a key that has just come in is drilled before one typed often.
    void theFocusAmongEqualsIsTheLeastTyped_data() {
        QTest::addColumn<QString>("typed"); // items fed 200 ms a key, separated by spaces
        QTest::addColumn<char>("focus");
        QTest::newRow("nothing typed: the first key") << "" << '4';
        QTest::newRow("none judged yet: the least typed") << "4444444444 55555 666666666666666" << '5';
        QTest::newRow("none judged yet, two as little: the earlier") << "44444 66666 555555555" << '4';
        QTest::newRow("judged, all alike: the least typed")
            << "4444444444 4444444444 4444444444 5555555555 5555555555 55555 6666666666 6666666666 6" << '6';
    }
    void theFocusAmongEqualsIsTheLeastTyped() {
        QFETCH(QString, typed);
        QFETCH(char, focus);
        Typist t;
        for (const QString& item : typed.split(' ', Qt::SkipEmptyParts))
            t.feed(item.toStdString(), 200);
        QCOMPARE(t.coach.focus(), focus);
    }

    // Every other item holds the focus key, whatever else it holds: with all fifteen keys in play an item
    // drawn without it would seldom hold it by chance.
    void everyOtherItemHoldsTheFocusKey() {
        Typist t;
        t.coach.restore("*");
        QCOMPARE(t.coach.inPlay().size(), std::size_t{15});
        for (int round = 0; round < 10; ++round) {
            t.coach.beginRound();
            const std::vector<std::string>& items = t.coach.round();
            int holding = 0;
            for (std::size_t i = 0; i < items.size(); ++i) {
                const bool holds = items[i].find(t.coach.roundFocus()) != std::string::npos;
                holding += holds;
                if (i % 2 == 1) // of each two items in a row, one at least
                    QVERIFY2(holds || items[i - 1].find(t.coach.roundFocus()) != std::string::npos,
                             (items[i - 1] + " " + items[i]).c_str());
            }
            QVERIFY(holding >= 10);
        }
    }

    void aKeyWithTooFewKeystrokesHoldsTheNextBack() {
        Typist t;
        for (int i = 0; i < 20; ++i)
            t.feed("545", 10); // 6,000 a minute
        for (int i = 0; i < 19; ++i)
            t.feed("56", 10);
        QCOMPARE(t.rec.keys().of('6').right, std::int64_t{19});
        QCOMPARE(t.rec.keys().of('6').perMinute, std::optional<std::int64_t>(6000));
        QCOMPARE(t.coach.letIn(), std::string());
        QCOMPARE(t.coach.inPlay(), std::string("456"));
        QCOMPARE(t.coach.focus(), '6');
        t.feed("56", 10);
        QCOMPARE(t.coach.letIn(), std::string("789"));
        QCOMPARE(t.coach.inPlay(), std::string("456789"));
    }

    void aTargetMovedDownLetsTheNextKeysInAtOnce() {
        Typist t;
        t.msBefore = [](char) { return 600; }; // 100 a minute, under the first target of 150
        t.typeRound();
        t.typeRound();
        QCOMPARE(t.coach.target(), 150);
        QCOMPARE(t.coach.inPlay(), std::string("456"));
        t.coach.setTarget(90);
        t.coach.beginRound(); // the next round begins with them
        QCOMPARE(t.coach.inPlay(), std::string("456789"));
        QCOMPARE(t.coach.roundAdded(), std::string("789"));
        t.coach.setTarget(5);
        QCOMPARE(t.coach.letIn(), std::string()); // nothing more until 7 8 9 have their keystrokes
        QCOMPARE(t.coach.target(), lessons::coach::lowestTarget);
    }

    void itemsAreTheKeysInPlayWithNoneThreeInARow() {
        Typist t;
        t.coach.restore("0");
        QCOMPARE(t.coach.inPlay(), std::string("4567891230"));
        for (int round = 0; round < 50; ++round) {
            t.coach.beginRound();
            QCOMPARE(t.coach.round().size(), std::size_t{20});
            for (const std::string& item : t.coach.round()) {
                QVERIFY(item.size() >= 4 && item.size() <= 6);
                QVERIFY2(item.find_first_not_of("4567891230") == std::string::npos, item.c_str());
                for (std::size_t i = 2; i < item.size(); ++i)
                    QVERIFY2(!(item[i] == item[i - 1] && item[i] == item[i - 2]), item.c_str());
            }
        }
    }
};

QTEST_MAIN(TestCoach)
#include "test_coach.moc"
