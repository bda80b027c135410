// The scoreboard's counts and best counts, read from and written to the eight boxes.

#include "practice/scoreboard.h"
#include "support/practice_fixture.h"

#include <QTest>

#include <array>
#include <limits>

using practice::Id;
using practice::Mode;

namespace {
// Counts first, then best counts, each group in the order Standard right, High right, Standard
// wrong, High wrong, so a best count sits four places after its count. The expected lists in
// resetsTouchOnlyTheirBoxes depend on this order.
constexpr std::array boxes{Id::Text3, Id::Text4, Id::Text5, Id::Text6,
                           Id::Text7, Id::Text8, Id::Text9, Id::Text10};

// The boxes themselves hold the state: tests write text into them, call the scoreboard and read
// the text back, without starting a round. The list from all() follows the order of boxes, so one
// comparison covers the eight.
struct Board : PracticeFixture {
    QString box(Id id) const { return QString::fromStdString(w.text(+id)); }
    void set(Id id, const char* text) { w.setText(+id, text); }
    QStringList all() const {
        QStringList out;
        for (Id id : boxes)
            out << box(id);
        return out;
    }
};
} // namespace

class TestScoreboard : public QObject {
    Q_OBJECT
private slots:
    void readsWholeNumbersOnly_data();
    void readsWholeNumbersOnly();
    void outcomeRaisesItsCountAndBest_data();
    void outcomeRaisesItsCountAndBest();
    void bestFollowsOnlyWhenPassed();
    void typedBestBox_data();
    void typedBestBox();
    void countStopsAtLargestValue();
    void resetsTouchOnlyTheirBoxes();
};

// Accepted is one optional sign and then ASCII digits to the end of the text, within the range of
// int. In the refused rows the value column is filler and is not compared.
void TestScoreboard::readsWholeNumbersOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("plain") << "99" << true << 99;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("minus") << "-5" << true << -5;
    QTest::newRow("plus") << "+12" << true << 12;
    QTest::newRow("largest") << "2147483647" << true << std::numeric_limits<int>::max();
    QTest::newRow("smallest") << "-2147483648" << true << std::numeric_limits<int>::min();
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("two signs") << "+-3" << false << 0;
    QTest::newRow("double plus") << "++3" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("trailing letter") << "12a" << false << 0;
    QTest::newRow("fraction") << "1.5" << false << 0;
    QTest::newRow("space") << " 1" << false << 0;
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("too small") << "-2147483649" << false << 0;
    QTest::newRow("full-width digits") << "１２" << false << 0;
}

void TestScoreboard::readsWholeNumbersOnly() {
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QFETCH(int, value);
    const auto n = practice::readWholeNumber(text.toStdString());
    QCOMPARE(n.has_value(), whole);
    // Dereferencing an empty optional is undefined, so the value is looked at only when there is
    // one.
    if (whole)
        QCOMPARE(*n, value);
}

void TestScoreboard::outcomeRaisesItsCountAndBest_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<Id>("count");
    QTest::addColumn<Id>("best");
    QTest::newRow("standard right") << Mode::Standard << true << Id::Text3 << Id::Text7;
    QTest::newRow("standard wrong") << Mode::Standard << false << Id::Text5 << Id::Text9;
    QTest::newRow("high right") << Mode::High << true << Id::Text4 << Id::Text8;
    QTest::newRow("high wrong") << Mode::High << false << Id::Text6 << Id::Text10;
}

// Recording twice shows that the count is raised from 0 to 2 and not just set to 1, with the best
// following. The loop covers all eight boxes, so an outcome that also changes another mode's box
// fails.
void TestScoreboard::outcomeRaisesItsCountAndBest() {
    QFETCH(Mode, mode);
    QFETCH(bool, correct);
    QFETCH(Id, count);
    QFETCH(Id, best);
    Board b;
    practice::recordOutcome(b.w, mode, correct);
    practice::recordOutcome(b.w, mode, correct);
    for (Id id : boxes)
        QCOMPARE(b.box(id), id == count || id == best ? "2" : "0");
}

// With a best of 5 and a count of 0, five right answers bring the count level and leave the best
// alone. The sixth makes 6 > 5, and both boxes show 6.
void TestScoreboard::bestFollowsOnlyWhenPassed() {
    Board b;
    b.set(Id::Text7, "5");
    b.set(Id::Text3, "0"); // as after a reset of the counts
    for (int i = 1; i <= 5; ++i) {
        practice::recordOutcome(b.w, Mode::Standard, true);
        QCOMPARE(b.box(Id::Text3), QString::number(i));
        QCOMPARE(b.box(Id::Text7), "5"); // equal is not passed
    }
    practice::recordOutcome(b.w, Mode::Standard, true);
    QCOMPARE(b.box(Id::Text3), "6");
    QCOMPARE(b.box(Id::Text7), "6");
}

// Each row puts text in the best box and a number in the count box, then records one wrong answer,
// so the best is compared with the count plus 1. From 98 the count becomes 99 and a best of 99
// stays; from 99 it becomes 100 and replaces it.
void TestScoreboard::typedBestBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("bestAfter");
    QTest::newRow("above the count stays") << "99"
                                           << "0"
                                           << "99";
    QTest::newRow("reached is kept") << "99"
                                     << "98"
                                     << "99";
    QTest::newRow("passed is replaced") << "99"
                                        << "99"
                                        << "100";
    QTest::newRow("negative is replaced") << "-5"
                                          << "0"
                                          << "1";
    // 9 + 1 equals the value of 0010, so the best is not passed and its text stays as typed, zeros
    // included.
    QTest::newRow("leading zeros compare by value") << "0010"
                                                    << "9"
                                                    << "0010";
    QTest::newRow("empty ranks lowest") << ""
                                        << "0"
                                        << "1";
    QTest::newRow("letters rank lowest") << "abc"
                                         << "3"
                                         << "4";
    QTest::newRow("fraction ranks lowest") << "50.5"
                                           << "3"
                                           << "4";
    // This does not fit an int, so it ranks with text that is no number and gives way to 4,
    // although its value would be far higher.
    QTest::newRow("too large ranks lowest") << "99999999999"
                                            << "3"
                                            << "4";
}

void TestScoreboard::typedBestBox() {
    QFETCH(QString, typed);
    QFETCH(QString, count);
    QFETCH(QString, bestAfter);
    Board b;
    b.set(Id::Text9, typed.toUtf8().constData());
    b.set(Id::Text5, count.toUtf8().constData());
    practice::recordOutcome(b.w, Mode::Standard, false);
    QCOMPARE(b.box(Id::Text5), QString::number(count.toInt() + 1));
    QCOMPARE(b.box(Id::Text9), bestAfter);
}

// The first wrong answer brings the count to the largest int. The second must leave it there,
// since adding 1 would overflow, which is undefined for a signed int.
void TestScoreboard::countStopsAtLargestValue() {
    Board b;
    b.set(Id::Text6, "2147483646");
    practice::recordOutcome(b.w, Mode::High, false);
    QCOMPARE(b.box(Id::Text6), "2147483647");
    QCOMPARE(b.box(Id::Text10), "2147483647");
    practice::recordOutcome(b.w, Mode::High, false);
    QCOMPARE(b.box(Id::Text6), "2147483647");
    QCOMPARE(b.box(Id::Text10), "2147483647");
}

void TestScoreboard::resetsTouchOnlyTheirBoxes() {
    Board b;
    const char* values[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        b.set(boxes[i], values[i]);
    practice::onResetClick(b.w);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(b.all(), (QStringList{"0", "0", "0", "0", "5", "6", "7", "8"}));
    // The counts are zero after the first reset, so the boxes are filled again. Otherwise the
    // second check could not tell whether the best reset leaves the counts alone.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        b.set(boxes[i], values[i]);
    practice::onResetBestClick(b.w);
    QCOMPARE(b.all(), (QStringList{"1", "2", "3", "4", "0", "0", "0", "0"}));
}

QTEST_MAIN(TestScoreboard)
#include "test_scoreboard.moc"
