// Where the errors are: how a wrong answer lines up with its target, what the tallies per key, finger, row
// and kind make of a few answers worked out by hand, the pad as it is drawn and read out, and the drill that
// leans on the weak keys without touching the practice round's own sequence.

#include "platform/qt/window_qt.h"
#include "platform/random.h"
#include "practice/form1.h"
#include "practice/form1_elements.h"
#include "practice/mode.h"
#include "practice/round.h"
#include "record/record.h"
#include "record/tracker.h"
#include "record/weak_keys/alignment.h"
#include "record/weak_keys/drill.h"
#include "record/weak_keys/pad.h"
#include "record/weak_keys/slip_texts.h"
#include "support/fakes.h"

#include <QPushButton>
#include <QTest>

#include <map>
#include <string>
#include <vector>

using record::Edit;
using record::EditKind;
using record::noKey;
using record::otherKey;

Q_DECLARE_METATYPE(std::vector<Edit>)

namespace {

constexpr Edit sub(int at, int due, int typed) {
    return {EditKind::Substitution, std::uint8_t(at), std::int8_t(due), std::int8_t(typed)};
}
constexpr Edit omit(int at, int due) {
    return {EditKind::Omission, std::uint8_t(at), std::int8_t(due), noKey};
}
constexpr Edit extra(int at, int typed) {
    return {EditKind::Insertion, std::uint8_t(at), noKey, std::int8_t(typed)};
}
constexpr Edit swap(int at, int first, int second) {
    return {EditKind::Transposition, std::uint8_t(at), std::int8_t(first), std::int8_t(second)};
}

std::vector<Edit> editsOf(const record::Alignment& a) { return {a.edits.begin(), a.edits.begin() + a.count}; }

QString describe(const std::vector<Edit>& edits) {
    QStringList out;
    for (const Edit& e : edits)
        out << QString("%1@%2:%3/%4").arg(int(e.kind)).arg(e.at).arg(e.due).arg(e.typed);
    return out.join(' ');
}

// The answers worked out by hand below: four slips on 1234, one of each kind.
record::Slips fourSlipsOn1234() {
    record::Slips s;
    for (const char* entry : {"1243", "124", "12234", "1534"})
        s.add("1234", record::align(entry, "1234"));
    return s;
}

// The practice window reporting to a record, a drill beside it, every target from the program's own source.
struct Program {
    platform::FixedSeedRandom random;
    fakes::RecordingMessageBox messageBox;
    fakes::CountingProcessEnd processEnd;
    fakes::ManualTimers timers;
    fakes::ManualClock clock;
    fakes::RecordingClipboard clipboard;
    platform::Services seam{messageBox, random, processEnd, timers, clock, clipboard};
    record::Record rec;
    platform::FixedSeedRandom drillRandom{0x1234};
    record::Drill drill{rec.slips(), drillRandom};
    record::Tracker tracker{clock, rec};
    practice::Form1 form{seam, [] {}, {&tracker, [](platform::Focus) {}, &drill}};
    platform::Window& w = form.window();

    Program() {
        practice::onStartClick(w);
        timers.tickAll();
    }
    std::string target() const { return w.text(+practice::Id::Label8); }
    // Types `entry` and presses OK, as Enter would; returns the target it answered.
    std::string answer(const std::string& entry) {
        const std::string was = target();
        w.setText(+practice::entryBox(practice::modeInForce(w)), entry);
        clock.advance(2000);
        platform::qt::widgetOf(w)->findChild<QPushButton*>("cmdOK")->click();
        return was;
    }
};

} // namespace

class TestSlips : public QObject {
    Q_OBJECT
private slots:
    void alignment_data();
    void alignment();
    void extraCharactersPastTheLimitAreInsertions();
    void talliesOfFourSlips();
    void symbolSlipsCountAmongTheKindsOnly();
    void padNeighbours();
    void confusionsCommonestFirst();
    void pageTexts();
    void copiedTables();
    void padDrawing();
    void padSentence();
    void drillFollowsItsWeights();
    void drillLeavesTheRoundsSequenceAlone();
    void drillDrawsEachModesLengths();
};

void TestSlips::alignment_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<std::vector<Edit>>("edits");
    QTest::newRow("right") << "1234"
                           << "1234" << std::vector<Edit>{};
    QTest::newRow("two neighbours swapped: one transposition") << "1234"
                                                               << "1243" << std::vector{swap(2, 3, 4)};
    QTest::newRow("a digit left out") << "1234"
                                      << "124" << std::vector{omit(2, 3)};
    QTest::newRow("a digit typed twice") << "1234"
                                         << "12234" << std::vector{extra(1, 2)};
    QTest::newRow("a digit typed as its neighbour") << "1234"
                                                    << "1534" << std::vector{sub(1, 2, 5)};
    QTest::newRow("empty entry: every digit left out") << "56"
                                                       << "" << std::vector{omit(0, 5), omit(1, 6)};
    QTest::newRow("15 digits, a swap and a slip")
        << "123456789012345"
        << "123465789012845" << std::vector{swap(4, 5, 6), sub(12, 3, 8)};
    QTest::newRow("a letter in place of a digit") << "789"
                                                  << "7a9" << std::vector{sub(1, 8, otherKey)};
    QTest::newRow("a space typed between") << "789"
                                           << "7 89" << std::vector{extra(1, otherKey)};
    QTest::newRow("full-width digits match no digit")
        << "12"
        << "１２" << std::vector{sub(0, 1, otherKey), sub(1, 2, otherKey)};
    QTest::newRow("placeholder left in front")
        << "5"
        << "ここ5" << std::vector{extra(0, otherKey), extra(0, otherKey)};
    // Ties: the edit stands as far left as it can...
    QTest::newRow("tie: which of two equal digits was left out") << "1223"
                                                                 << "123" << std::vector{omit(1, 2)};
    QTest::newRow("tie: which of two equal digits was typed twice") << "5"
                                                                    << "55" << std::vector{extra(0, 5)};
    // ...and substitutions come before an omission and an insertion of the same cost.
    QTest::newRow("tie: two substitutions, not an omission and an insertion")
        << "12"
        << "23" << std::vector{sub(0, 1, 2), sub(1, 2, 3)};
    QTest::newRow("swapped and one more digit") << "123"
                                                << "2134" << std::vector{swap(0, 1, 2), extra(3, 4)};
    // The lessons' targets hold the keypad's symbols too: . - / + * are keys 11 to 15.
    QTest::newRow("the point of an amount left out") << "1234.5"
                                                     << "12345" << std::vector{omit(4, 11)};
    QTest::newRow("a hyphen typed as a slash") << "03-1234"
                                               << "03/1234" << std::vector{sub(2, 12, 13)};
    QTest::newRow("a symbol swapped with a digit") << "12*4"
                                                   << "1*24" << std::vector{swap(1, 2, 15)};
    QTest::newRow("a plus typed where none was due") << "120"
                                                     << "12+0" << std::vector{extra(2, 14)};
    QTest::newRow("a full-width point matches no point") << "0.5"
                                                         << "0．5" << std::vector{sub(1, 11, otherKey)};
    QTest::newRow("18 characters, the last two swapped")
        << "123456789012345.25"
        << "123456789012345.52" << std::vector{swap(16, 2, 5)};
}

void TestSlips::alignment() {
    QFETCH(QString, target);
    QFETCH(QString, entry);
    QFETCH(std::vector<Edit>, edits);
    const std::vector<Edit> got = editsOf(record::align(entry.toStdString(), target.toStdString()));
    QVERIFY2(got == edits, qPrintable(describe(got) + " != " + describe(edits)));
}

void TestSlips::extraCharactersPastTheLimitAreInsertions() {
    // 64 characters are lined up; 100 "9"s after the target leave 36 more, all insertions.
    const record::Alignment a = record::align("12" + std::string(100, '9'), "12");
    QCOMPARE(a.count, std::size_t{62});
    QCOMPARE(a.extra, std::size_t{38});
    record::Slips s;
    s.add("12", a);
    QCOMPARE(s.edits(EditKind::Insertion), 100);
    QCOMPARE(s.key(1), (record::KeyCount{1, 0}));
    QCOMPARE(s.key(2), (record::KeyCount{1, 0}));
}

void TestSlips::symbolSlipsCountAmongTheKindsOnly() {
    record::Slips s;
    s.add("12.5", record::align("125", "12.5")); // the point left out
    s.add("3-4", record::align("3.4", "3-4"));   // a point for the hyphen
    s.add("7", record::align("+", "7"));         // a plus for a digit: some other character to the pad
    QCOMPARE(s.edits(EditKind::Omission), 1);
    QCOMPARE(s.edits(EditKind::Substitution), 2);
    for (int d : {1, 2, 5, 3, 4})
        QCOMPARE(s.key(d), (record::KeyCount{1, 0}));
    QCOMPARE(s.key(7), (record::KeyCount{1, 1}));
    const std::vector<record::Confusion> common = s.commonest(5);
    QCOMPARE(common.size(), std::size_t{1});
    QCOMPARE(common[0], (record::Confusion{7, otherKey, 1, false}));
}

void TestSlips::talliesOfFourSlips() {
    const record::Slips s = fourSlipsOn1234();
    QCOMPARE(s.answers(), 4);
    // Presented four times each; missed: 3 swapped and left out, 4 swapped, 2 typed as 5.
    QCOMPARE(s.key(1), (record::KeyCount{4, 0}));
    QCOMPARE(s.key(2), (record::KeyCount{4, 1}));
    QCOMPARE(s.key(3), (record::KeyCount{4, 2}));
    QCOMPARE(s.key(4), (record::KeyCount{4, 1}));
    QCOMPARE(s.key(0), (record::KeyCount{0, 0}));
    for (EditKind k :
         {EditKind::Substitution, EditKind::Omission, EditKind::Insertion, EditKind::Transposition})
        QCOMPARE(s.edits(k), 1);
    QCOMPARE(s.finger(record::Finger::Index), (record::KeyCount{8, 1}));
    QCOMPARE(s.finger(record::Finger::Middle), (record::KeyCount{4, 1}));
    QCOMPARE(s.finger(record::Finger::Ring), (record::KeyCount{4, 2}));
    QCOMPARE(s.finger(record::Finger::Thumb), (record::KeyCount{0, 0}));
    QCOMPARE(s.padRow(0), (record::KeyCount{0, 0}));  // 7 8 9
    QCOMPARE(s.padRow(1), (record::KeyCount{4, 1}));  // 4 5 6
    QCOMPARE(s.padRow(2), (record::KeyCount{12, 3})); // 1 2 3
    QCOMPARE(s.padRow(3), (record::KeyCount{0, 0}));  // 0
    // A right answer presents its digits and misses none.
    record::Slips t = s;
    t.add("90", record::align("90", "90"));
    QCOMPARE(t.key(9), (record::KeyCount{1, 0}));
    QCOMPARE(t.key(0), (record::KeyCount{1, 0}));
    t.reset();
    QCOMPARE(t.answers(), 0);
    QCOMPARE(t.key(3), (record::KeyCount{0, 0}));
}

void TestSlips::padNeighbours() {
    const std::pair<int, int> neighbours[] = {{7, 8}, {8, 9}, {4, 7}, {5, 2}, {1, 0}, {2, 0}, {3, 6}};
    for (auto [a, b] : neighbours) {
        QVERIFY2(record::padNeighbours(a, b), qPrintable(QString("%1 %2").arg(a).arg(b)));
        QVERIFY2(record::padNeighbours(b, a), qPrintable(QString("%1 %2").arg(b).arg(a)));
    }
    const std::pair<int, int> apart[] = {{7, 5}, {1, 3}, {3, 0}, {7, 1}, {9, 7}, {4, 4}, {2, otherKey}};
    for (auto [a, b] : apart)
        QVERIFY2(!record::padNeighbours(a, b), qPrintable(QString("%1 %2").arg(a).arg(b)));
}

void TestSlips::confusionsCommonestFirst() {
    record::Slips s;
    // 8 typed as 5 four times, 1 as 4 three times, 8 as 7 once, 8 as a letter once.
    for (const char* entry : {"15", "15", "15", "45", "47", "4x"})
        s.add("18", record::align(entry, "18"));
    const std::vector<record::Confusion> c = s.commonest(5);
    QCOMPARE(c.size(), std::size_t{4});
    QCOMPARE(c[0], (record::Confusion{8, 5, 4, true}));
    QCOMPARE(c[1], (record::Confusion{1, 4, 3, true}));
    QCOMPARE(c[2], (record::Confusion{8, 7, 1, true})); // a tie: by the key typed
    QCOMPARE(c[3], (record::Confusion{8, otherKey, 1, false}));
    QCOMPARE(record::confusionText(s, 0), "8→5 4回（隣のキー）");
    QCOMPARE(record::confusionText(s, 3), "8→他の文字 1回");
    QCOMPARE(record::confusionText(s, 4), "");
}

void TestSlips::pageTexts() {
    const record::Slips none;
    QCOMPARE(record::kindText(none, EditKind::Omission), "—");
    QCOMPARE(record::fingerText(none, record::Finger::Index), "—");
    const record::Slips s = fourSlipsOn1234();
    QCOMPARE(record::kindText(s, EditKind::Transposition), "1回");
    QCOMPARE(record::fingerText(s, record::Finger::Index), "12.5%");
    QCOMPARE(record::fingerText(s, record::Finger::Ring), "50.0%");
    QCOMPARE(record::fingerText(s, record::Finger::Thumb), "—");
    QCOMPARE(record::confusionText(s, 0), "2→5 1回（隣のキー）");
}

void TestSlips::copiedTables() {
    QCOMPARE(record::slipsCopyText(fourSlipsOn1234()), std::string("テンキー別のミス率\n"
                                                                   "キー\t出題\tミス\tミス率\n"
                                                                   "0\t0\t0\t—\n"
                                                                   "1\t4\t0\t0.0%\n"
                                                                   "2\t4\t1\t25.0%\n"
                                                                   "3\t4\t2\t50.0%\n"
                                                                   "4\t4\t1\t25.0%\n"
                                                                   "5\t0\t0\t—\n"
                                                                   "6\t0\t0\t—\n"
                                                                   "7\t0\t0\t—\n"
                                                                   "8\t0\t0\t—\n"
                                                                   "9\t0\t0\t—\n"
                                                                   "指\t出題\tミス\tミス率\n"
                                                                   "人差し指（1・4・7）\t8\t1\t12.5%\n"
                                                                   "中指（2・5・8）\t4\t1\t25.0%\n"
                                                                   "薬指（3・6・9）\t4\t2\t50.0%\n"
                                                                   "親指（0）\t0\t0\t—\n"
                                                                   "段\t出題\tミス\tミス率\n"
                                                                   "7・8・9\t0\t0\t—\n"
                                                                   "4・5・6\t4\t1\t25.0%\n"
                                                                   "1・2・3\t12\t3\t25.0%\n"
                                                                   "0\t0\t0\t—\n"
                                                                   "ミスの種類\t回数\n"
                                                                   "打ち間違い\t1\n"
                                                                   "抜け\t1\n"
                                                                   "余分\t1\n"
                                                                   "入れ替え\t1\n"
                                                                   "よくある打ち間違い\t回数\t隣のキー\n"
                                                                   "2→5\t1\tはい\n"));
}

void TestSlips::padDrawing() {
    using platform::Ink;
    using Kind = platform::Shape::Kind;
    const record::Slips s = fourSlipsOn1234();
    // 272 x 216 pixels at 96 DPI.
    const platform::Drawing d = record::drawPad(s, 4080, 3240);
    std::map<std::string, int> fillLevel; // the key's label -> its fill's shade
    int lastFill = -1;
    std::vector<int> fillLevels;
    for (const platform::Shape& sh : d.shapes) {
        for (int v : {sh.x, sh.y, sh.w, sh.h})
            QVERIFY2(v % 15 == 0, qPrintable(QString::fromStdString(sh.text) + " off the pixel grid"));
        QVERIFY(sh.x >= 0 && sh.y >= 0 && sh.x + sh.w <= 4080 && sh.y + sh.h <= 3240);
        if (sh.kind == Kind::Fill && sh.ink == Ink::Shade)
            lastFill = sh.level, fillLevels.push_back(sh.level);
        if (sh.kind == Kind::Text && sh.ink == Ink::OnShade) {
            QCOMPARE(int(sh.level), lastFill); // printed in the colour that reads on its own key
            fillLevel[sh.text] = sh.level;
        }
    }
    // Ten keys and five legend swatches, each filled once.
    QCOMPARE(fillLevels.size(), std::size_t{15});
    // Each key prints its digit and its rate: 3 misses half its presentations, the fourth step and over.
    QCOMPARE(fillLevel.at("3"), 4);
    QCOMPARE(fillLevel.at("50.0%"), 4);
    QCOMPARE(fillLevel.at("2"), 3); // 25.0%: under 50 %
    QCOMPARE(fillLevel.at("1"), 0);
    QCOMPARE(fillLevel.at("0.0%"), 0);
    QCOMPARE(fillLevel.at("—"), 0); // keys never presented
    // The levels at their edges: 0 %, under 10 %, 10 % exactly, 50 %, 100 %.
    QCOMPARE(record::shadeLevel({10, 0}), 0);
    QCOMPARE(record::shadeLevel({11, 1}), 1);
    QCOMPARE(record::shadeLevel({10, 1}), 2);
    QCOMPARE(record::shadeLevel({4, 1}), 3);
    QCOMPARE(record::shadeLevel({2, 1}), 4);
    QCOMPARE(record::shadeLevel({3, 3}), 4);
    QCOMPARE(record::shadeLevel({0, 0}), 0);
    // The 0 key is two keys wide, under 1 and 2: its fill spans from 1's left to 2's right.
    std::map<std::string, platform::Shape> keyFill;
    const platform::Shape* fill = nullptr;
    for (const platform::Shape& sh : d.shapes) {
        if (sh.kind == Kind::Fill)
            fill = &sh;
        if (sh.kind == Kind::Text && sh.ink == Ink::OnShade && fill && !keyFill.count(sh.text))
            keyFill[sh.text] = *fill;
    }
    QCOMPARE(keyFill.at("0").x, keyFill.at("1").x);
    QCOMPARE(keyFill.at("0").x + keyFill.at("0").w, keyFill.at("2").x + keyFill.at("2").w);
    QVERIFY(keyFill.at("0").y > keyFill.at("1").y);
    QVERIFY(keyFill.at("7").y < keyFill.at("4").y);
    QCOMPARE(keyFill.at("7").x, keyFill.at("1").x);
}

void TestSlips::padSentence() {
    QCOMPARE(record::describePad(record::Slips{}), "まだ解答がありません");
    QCOMPARE(record::describePad(fourSlipsOn1234()),
             "苦手なキー: 3 50.0%（4回中2回）、2 25.0%（4回中1回）、4 25.0%（4回中1回）。ミスなし: 1。"
             "未出題: 0, 5, 6, 7, 8, 9");
    record::Slips all;
    all.add("1234567890", record::align("1234567890", "1234567890"));
    QCOMPARE(record::describePad(all), "苦手なキー: なし。ミスなし: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9");
}

// Digit 7 presented 8 times and missed 6: weight 7/10; every other digit presented 8 times, never missed:
// 1/10. Over 20,000 standard targets (about 100,000 digits after the first), a digit after the first is a 7
// with chance 0.7 / 1.6 = 43.75 %, any other with 0.1 / 1.6 = 6.25 %; a first digit is a 7 with chance
// 0.7 / 1.5 = 46.7 %. The sampling error of those shares is under 0.2 % (one standard deviation), a wrong
// weighting is off by several percent: the bounds sit at 1 %.
void TestSlips::drillFollowsItsWeights() {
    record::Slips s;
    for (int i = 0; i < 8; ++i)
        s.add("1234567890", record::align(i < 6 ? "1234566890" : "1234567890", "1234567890"));
    QCOMPARE(s.key(7), (record::KeyCount{8, 6}));
    const std::array<double, 10> w = record::drillWeights(s);
    QCOMPARE(w[7], 0.7);
    QCOMPARE(w[3], 0.1);
    QCOMPARE(record::drillWeights(record::Slips{})[5], 0.5); // nothing seen: an even chance

    platform::FixedSeedRandom random{42};
    record::Drill drill(s, random);
    QVERIFY(!drill.draw(practice::Mode::Standard)); // off: it draws nothing
    drill.setOn(true);
    std::array<long, 10> first{}, rest{};
    long full = 0, total = 0;
    constexpr int targets = 20'000;
    for (int i = 0; i < targets; ++i) {
        const std::string t = *drill.draw(practice::Mode::Standard);
        QVERIFY(!t.empty() && t.size() <= 6);
        QVERIFY2(t[0] != '0', t.c_str());
        full += t.size() == 6;
        ++first[std::size_t(t[0] - '0')];
        for (std::size_t k = 1; k < t.size(); ++k)
            ++rest[std::size_t(t[k] - '0')], ++total;
    }
    QVERIFY(std::abs(double(full) / targets - 0.9) < 0.01); // lengths as the round draws them
    QVERIFY(std::abs(double(first[7]) / targets - 0.7 / 1.5) < 0.01);
    QVERIFY(std::abs(double(rest[7]) / double(total) - 0.4375) < 0.01);
    for (int d : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
        QVERIFY2(rest[std::size_t(d)] > 0, qPrintable(QString::number(d)));
        QVERIFY2(std::abs(double(rest[std::size_t(d)]) / double(total) - 0.0625) < 0.01,
                 qPrintable(QString::number(d)));
    }
    const std::string high = *drill.draw(practice::Mode::High);
    QVERIFY(high.size() <= 15 && high[0] != '0');
}

void TestSlips::drillLeavesTheRoundsSequenceAlone() {
    Program p;
    // Off, with every answer analysed: the first targets of every run, in order.
    QCOMPARE(p.target(), "280825");
    QCOMPARE(p.answer("280852"), "280825"); // a swap, counted
    QCOMPARE(p.answer(""), "936750");
    QCOMPARE(p.target(), "600054");
    QCOMPARE(p.rec.slips().edits(EditKind::Transposition), 1);
    QCOMPARE(p.rec.slips().edits(EditKind::Omission), 6);
    // On: the targets come from the drill's own source; the round's source is not drawn from at all.
    p.drill.setOn(true);
    platform::FixedSeedRandom untouched;
    for (int i = 0; i < 3; ++i)
        untouched.next(); // where the round's source stands now
    p.answer(p.target());
    p.answer(p.target());
    p.drill.setOn(false);
    p.answer(p.target());
    QCOMPARE(p.target(), practice::targetFor(untouched.next(), practice::Mode::Standard));
}

// With the drill on, the practice round shows targets as long as its mode's: up to 15 digits in 高難易度,
// most of them at full length (nine in ten by the uniform draw), up to 6 in 標準難易度; never a leading zero.
void TestSlips::drillDrawsEachModesLengths() {
    Program p;
    p.drill.setOn(true);
    QPushButton* difficulty = platform::qt::widgetOf(p.w)->findChild<QPushButton*>("cmdchange2");
    for (const bool high : {true, false}) {
        difficulty->click();
        QCOMPARE(practice::modeInForce(p.w), high ? practice::Mode::High : practice::Mode::Standard);
        int full = 0;
        for (int i = 0; i < 40; ++i) {
            const std::string t = p.answer(p.target()); // the first drawn as the mode changed
            QVERIFY2(!t.empty() && t.size() <= (high ? 15u : 6u) && t[0] != '0', t.c_str());
            full += t.size() == (high ? 15u : 6u);
        }
        QVERIFY2(full >= 30, qPrintable(QString("%1 of 40 at full length").arg(full)));
    }
}

QTEST_MAIN(TestSlips)
#include "test_slips.moc"
