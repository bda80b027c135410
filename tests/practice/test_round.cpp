// The practice round: drawing targets, judging entries, and the start, tick, answer, placeholder and quit
// handlers over the injected services.

#include "platform/random.h"
#include "practice/round.h"
#include "support/practice_fixture.h"

#include <QTest>

#include <cmath>
#include <set>

using practice::Id;
using practice::Mode;

namespace {
// Puts an entry in the box of whichever mode is in force, then calls the OK handler directly with
// the fixture's services. The text has to be set first, since the handler judges what the box
// holds.
struct Round : PracticeFixture {
    void answer(const std::string& entry) {
        w.setText(+practice::entryBox(practice::modeInForce(w)), entry);
        practice::onOkClick(w, services.seam);
    }
};
} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test
// of its own: it fills the table for the slot of the same name, which then runs once per row.
class TestRound : public QObject {
    Q_OBJECT
private slots:
    void drawsTargetsInRange_data();
    void drawsTargetsInRange();
    void fixedSeedRepeatsEveryRun();
    void judgesCharacterForCharacter_data();
    void judgesCharacterForCharacter();
    void startBuildsPracticeScreenOnTick();
    void answerShowsVerdictBeforeCounting();
    void answerCountsAndMovesOn_data();
    void answerCountsAndMovesOn();
    void placeholderClearsOnFirstClickOnly();
    void quitEndsProcess();
};

// The rows fit one rule: the whole part of u times the mode's largest number, plus 1. For
// Mode::Standard that number is 999999, so 0.5 gives 499999.5 and then 499999 + 1 = 500000. For
// Mode::High it is 999999999999999.
void TestRound::drawsTargetsInRange_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<float>("u");
    QTest::addColumn<QString>("target");
    QTest::newRow("short lowest") << Mode::Standard << 0.0f << "1";
    QTest::newRow("short middle") << Mode::Standard << 0.5f << "500000";
    QTest::newRow("short highest") << Mode::Standard << fakes::largestBelowOne << "999999";
    QTest::newRow("short few digits") << Mode::Standard << 0.0001f << "100";
    QTest::newRow("long lowest") << Mode::High << 0.0f << "1";
    QTest::newRow("long middle") << Mode::High << 0.5f << "500000000000000";
    // A float just below one falls short of it by 2^-24. Scaled by 999999999999999 that is a gap
    // of about 59.6 million, so the highest long target is this number and not fifteen nines.
    QTest::newRow("long highest") << Mode::High << fakes::largestBelowOne << "999999940395355";
    QTest::newRow("long no exponent") << Mode::High << 0x1p-24f << "59604645";
}

void TestRound::drawsTargetsInRange() {
    QFETCH(Mode, mode);
    QFETCH(float, u);
    QFETCH(QString, target);
    fakes::ScriptedRandom random;
    random.values = {u};
    QCOMPARE(QString::fromStdString(practice::drawTarget(random, mode)), target);
    QCOMPARE(random.draws, 1);
}

void TestRound::fixedSeedRepeatsEveryRun() {
    platform::FixedSeedRandom a, b;
    std::set<std::string> seen;
    for (int i = 0; i < 10000; ++i) {
        const float u = a.next();
        QCOMPARE(b.next(), u);
        QVERIFY(u >= 0.0f && u < 1.0f);
        fakes::ScriptedRandom one;
        one.values = {u};
        const std::string t = practice::drawTarget(one, Mode::Standard);
        QVERIFY(!t.empty() && t.size() <= 6 && t[0] != '0');
        seen.insert(t);
    }
    // Repeats are expected: 10000 draws from 999999 numbers give about 10000 * 10000 / (2 *
    // 999999) = 50 equal pairs, so around 9950 distinct targets. The bound leaves room for that.
    QVERIFY(seen.size() > 9900); // a spread source, not a stuck one
}

// The target is 123 in each row and only the identical text is right. 0123 has the same value and
// is still wrong, so the judging must neither trim the entry nor convert it to a number.
void TestRound::judgesCharacterForCharacter_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("right");
    QTest::newRow("same") << "123" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("leading space") << " 123" << false;
    QTest::newRow("trailing space") << "123 " << false;
    QTest::newRow("leading zero") << "0123" << false;
    QTest::newRow("full-width digits") << "１２３" << false;
    QTest::newRow("extra digit") << "1234" << false;
    QTest::newRow("missing digit") << "12" << false;
    QTest::newRow("placeholder left") << "ここに数字を打ち込んでください。123" << false;
    QTest::newRow("mask characters") << "***" << false;
}

void TestRound::judgesCharacterForCharacter() {
    QFETCH(QString, entry);
    QFETCH(bool, right);
    QCOMPARE(practice::judge(entry.toStdString(), "123"), right);
}

// The click hides Label1 and enables Timer1; the practice screen appears in the tick, which the
// test fires by hand through tickAll. The scripted 0.25 gives 249999.75, so the target is 249999 +
// 1 = 250000.
void TestRound::startBuildsPracticeScreenOnTick() {
    Round r;
    r.services.random.values = {0.25f};
    practice::onStartClick(r.w);
    QVERIFY(!r.w.visible(+Id::Label1));
    QVERIFY(r.w.visible(+Id::cmdstart)); // nothing else changes before the tick
    QVERIFY(r.w.timerEnabled(+Id::Timer1));
    QCOMPARE(r.services.timers.made.front()->interval, 1);
    QCOMPARE(r.w.bounds(+Id::Label8), (platform::Bounds{2040, 360, 120, 240}));

    r.services.timers.tickAll();
    QVERIFY(!r.w.timerEnabled(+Id::Timer1));
    QCOMPARE(r.text(Id::Label8), "250000");
    for (Id id : {Id::Label2, Id::Label3, Id::Label4, Id::Label5, Id::Label6, Id::Label7, Id::Label8,
                  Id::cmdOK, Id::cmdchange, Id::cmdchange2, Id::cmdend, Id::Command1, Id::Text1})
        QVERIFY2(r.w.visible(+id), practice::form1Elements[+id].name.data());
    for (Id id : {Id::Label1, Id::cmdstart, Id::Text2})
        QVERIFY2(!r.w.visible(+id), practice::form1Elements[+id].name.data());
    QCOMPARE(r.text(Id::Text1), practice::text::placeholder); // the tick leaves the placeholder
    const auto b = r.w.bounds(+Id::Label8);
    QCOMPARE(b.left, 2040);
    QCOMPARE(b.top, 360);
    QVERIFY(b.width > 120); // fitted to the digits

    r.services.timers.tickAll(); // a stray second tick: the timer is off, nothing happens
    QCOMPARE(r.services.random.draws, 1);
}

// The message box fake runs whileOpen while the verdict is up. At that moment the old target, the
// old count and the entry must still be in place; raising the count, showing the next target and
// clearing the entry come after the box closes.
void TestRound::answerShowsVerdictBeforeCounting() {
    Round r;
    r.services.random.values = {0.25f, 0.5f};
    r.start();
    std::string targetWhileOpen, countWhileOpen, entryWhileOpen;
    r.services.messageBox.whileOpen = [&] {
        targetWhileOpen = r.text(Id::Label8);
        countWhileOpen = r.text(Id::Text3);
        entryWhileOpen = r.text(Id::Text1);
    };
    r.answer("250000");
    QCOMPARE(r.services.messageBox.shown.size(), std::size_t(1));
    QCOMPARE(r.services.messageBox.shown[0].title, "Morvato");
    QCOMPARE(r.services.messageBox.shown[0].text, "入力した数字は正解です 良く出来ました\uff61 ");
    QCOMPARE(targetWhileOpen, "250000");
    QCOMPARE(countWhileOpen, "0");
    QCOMPARE(entryWhileOpen, "250000");
    QCOMPARE(r.text(Id::Text3), "1");
    QCOMPARE(r.text(Id::Label8), "500000");
    QCOMPARE(r.text(Id::Text1), "");
}

// The target is 250000 in each row. An empty box and an untouched placeholder are judged like
// other entries and raise the wrong count in Text5; they are not ignored.
void TestRound::answerCountsAndMovesOn_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<Id>("counted");
    QTest::newRow("right") << "250000"
                           << "入力した数字は正解です 良く出来ました｡ " << Id::Text3;
    QTest::newRow("wrong") << "25000"
                           << "入力した数字は間違っています　もっと練習しましょう。" << Id::Text5;
    QTest::newRow("empty") << ""
                           << "入力した数字は間違っています　もっと練習しましょう。" << Id::Text5;
    QTest::newRow("placeholder") << QString::fromUtf8(practice::text::placeholder.data())
                                 << "入力した数字は間違っています　もっと練習しましょう。" << Id::Text5;
}

void TestRound::answerCountsAndMovesOn() {
    QFETCH(QString, entry);
    QFETCH(QString, verdict);
    QFETCH(Id, counted);
    Round r;
    r.services.random.values = {0.25f, 0.25f}; // the same number twice in a row is still shown afresh
    r.start();
    r.answer(entry.toStdString());
    QCOMPARE(QString::fromStdString(r.services.messageBox.shown.back().text), verdict);
    QCOMPARE(r.text(counted), "1");
    QCOMPARE(r.text(Id::Text4), "0");
    QCOMPARE(r.text(Id::Text6), "0");
    QCOMPARE(r.text(Id::Label8), "250000");
    QCOMPARE(r.text(Id::Text1), "");
    // The new target equals the old one, so the label alone cannot show that it was drawn again.
    // The draw counter does.
    QCOMPARE(r.services.random.draws, 2);
}

// A click empties the box when it holds just the placeholder. Later clicks must leave typed text
// alone, such as 12, and also the placeholder with a digit after it, so that an entry under way is
// not lost.
void TestRound::placeholderClearsOnFirstClickOnly() {
    Round r;
    r.start();
    practice::onEntryClick(r.w);
    QCOMPARE(r.text(Id::Text1), "");
    practice::onEntryClick(r.w);
    QCOMPARE(r.text(Id::Text1), "");
    r.w.setText(+Id::Text1, "12");
    practice::onEntryClick(r.w);
    QCOMPARE(r.text(Id::Text1), "12");
    r.w.setText(+Id::Text1, "ここに数字を打ち込んでください。4");
    practice::onEntryClick(r.w);
    QCOMPARE(r.text(Id::Text1), "ここに数字を打ち込んでください。4");
}

void TestRound::quitEndsProcess() {
    Round r;
    QCOMPARE(r.services.processEnd.ends, 0);
    practice::onQuitClick(r.services.seam);
    QCOMPARE(r.services.processEnd.ends, 1);
    QVERIFY(r.services.messageBox.shown.empty()); // no question asked
}

// The moc include below must stay: with Q_OBJECT in a .cpp file, the class's meta-object code
// comes in through it.
QTEST_MAIN(TestRound)
#include "test_round.moc"
