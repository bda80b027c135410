// The chart of the last answers as shapes, on the record window's 8160 x 3000 twip chart: the plot runs from
// x 660 to 8040 and from y 360 (the top of the scale) down to the baseline at 2400; a slot per answer is 135
// twips (9 pixels) wide and its bar 90, starting 30 in. All numbers below follow from those.

#include "record/speed/chart.h"
#include "record/record.h"
#include "support/drawing_checks.h"

#include <QTest>

#include <algorithm>
#include <vector>

using platform::Ink;
using platform::Shape;
using record::Answer;
using Kind = Shape::Kind;

namespace {

constexpr int width = 8160, height = 3000, base = 2400, top = 360;

std::vector<Answer> answers(std::initializer_list<std::pair<std::int64_t, bool>> times) {
    record::Record r;
    for (auto [ms, right] : times)
        r.add(record::Mode::Standard, ms, 7, right);
    return r.recent();
}

// The answers' bars: filled or hatched rectangles standing on the baseline (the legend's swatches do not).
std::vector<Shape> bars(const platform::Drawing& d) {
    std::vector<Shape> out;
    for (const Shape& s : d.shapes)
        if ((s.kind == Kind::Fill || s.kind == Kind::Hatch) && (s.ink == Ink::Right || s.ink == Ink::Wrong) &&
            s.y + s.h == base)
            out.push_back(s);
    return out;
}

} // namespace

class TestChart : public QObject {
    Q_OBJECT
private slots:
    void scaleHasFewRoundSteps_data();
    void scaleHasFewRoundSteps();
    void noAnswers();
    void oneAnswer();
    void fiftyAnswersFillTheSlots();
    void theFiftyFirstDropsTheOldest();
    void equalTimesReachTheTop();
    void aHugePauseIsCutAndMarked();
    void wrongAnswersAreHatchedAndCrossed();
    void textAlternative();
    void everyShapeOnWholePixels();
};

void TestChart::scaleHasFewRoundSteps_data() {
    QTest::addColumn<qint64>("longest");
    QTest::addColumn<qint64>("topMs");
    QTest::addColumn<qint64>("stepMs");
    QTest::newRow("nothing") << qint64(0) << qint64(500) << qint64(500);
    QTest::newRow("a second") << qint64(1000) << qint64(1000) << qint64(500);
    QTest::newRow("2.8 s") << qint64(2800) << qint64(3000) << qint64(1000);
    QTest::newRow("just over 5 s") << qint64(5001) << qint64(6000) << qint64(2000);
    QTest::newRow("14 s") << qint64(14000) << qint64(15000) << qint64(5000);
    QTest::newRow("a minute") << qint64(60000) << qint64(60000) << qint64(15000);
}

void TestChart::scaleHasFewRoundSteps() {
    QFETCH(qint64, longest);
    QFETCH(qint64, topMs);
    QFETCH(qint64, stepMs);
    QCOMPARE(record::scaleFor(longest), (record::Scale{topMs, stepMs}));
}

void TestChart::noAnswers() {
    const platform::Drawing d = record::drawChart({}, width, height);
    QVERIFY(bars(d).empty());
    QVERIFY(drawing::hasText(d, "まだ解答がありません"));
}

void TestChart::oneAnswer() {
    const platform::Drawing d = record::drawChart(answers({{2000, true}}), width, height);
    // 2 s is the top of a 0-2 s scale in half seconds.
    QCOMPARE(bars(d), (std::vector<Shape>{{Kind::Fill, Ink::Right, 690, top, 90, base - top}}));
    const std::vector<Shape> median = drawing::shapes(d, Kind::DashedLine, Ink::Median);
    QCOMPARE(median.front(), (Shape{Kind::DashedLine, Ink::Median, 660, top, 8040 - 660, 0}));
    for (const char* label : {"0", "0.5", "1", "1.5", "2", "（秒）", "中央値 2.0秒"})
        QVERIFY2(drawing::hasText(d, label), label);
}

void TestChart::fiftyAnswersFillTheSlots() {
    record::Record r;
    for (int i = 1; i <= 50; ++i)
        r.add(record::Mode::Standard, i * 100, 7, true);
    const std::vector<Shape> b = bars(record::drawChart(r.recent(), width, height));
    QCOMPARE(b.size(), std::size_t{50});
    QCOMPARE(b.front().x, 690);
    QCOMPARE(b.back().x, 690 + 49 * 135);
    QVERIFY(b.back().x + b.back().w <= 8040);
    // 5 s, the longest, is the top of a 0-5 s scale; 0.1 s is a fiftieth of it, 2040 / 50 snapped to pixels.
    QCOMPARE(b.back().y, top);
    QCOMPARE(b.front().h, 30);
}

void TestChart::theFiftyFirstDropsTheOldest() {
    record::Record r;
    r.add(record::Mode::Standard, 9000, 7, true); // the one to drop: it would set a 0-10 s scale
    for (int i = 0; i < 50; ++i)
        r.add(record::Mode::Standard, 1000, 7, true);
    const std::vector<Answer> recent = r.recent();
    QCOMPARE(recent.size(), std::size_t{50});
    QCOMPARE(recent.front().number, 2);
    const std::vector<Shape> b = bars(record::drawChart(recent, width, height));
    QCOMPARE(b.size(), std::size_t{50});
    QVERIFY(std::all_of(b.begin(), b.end(), [](const Shape& s) { return s.y == top; }));
}

void TestChart::equalTimesReachTheTop() {
    const platform::Drawing d =
        record::drawChart(answers({{3000, true}, {3000, true}, {3000, true}}), width, height);
    for (const Shape& s : bars(d))
        QCOMPARE(s.y, top);
    QCOMPARE(drawing::shapes(d, Kind::DashedLine, Ink::Median).front().y, top);
}

void TestChart::aHugePauseIsCutAndMarked() {
    const platform::Drawing d =
        record::drawChart(answers({{2000, true}, {600000, true}, {3000, false}}), width, height);
    const std::vector<Shape> b = bars(d);
    QCOMPARE(b.size(), std::size_t{3});
    // The scale is set by the timed answers (0-3 s): 2 s is two thirds up; the pause is cut at the top.
    QCOMPARE(b[0].y, base - 1350);
    QCOMPARE(b[1].y, top);
    QCOMPARE(b[2].y, top);
    const std::vector<Shape> gaps = drawing::shapes(d, Kind::Fill, Ink::Back);
    QCOMPARE(gaps.size(), std::size_t{1});
    QCOMPARE(gaps[0].x, b[1].x - 15);
    QVERIFY(gaps[0].y > top && gaps[0].y < top + 150);
    const auto arrows = std::count_if(d.shapes.begin(), d.shapes.end(), [&](const Shape& s) {
        return s.kind == Kind::Text && s.text == "↑" && s.x == b[1].x + 45 && s.y < top;
    });
    QCOMPARE(arrows, 1);
    // The median of the timed answers, 2.5 s.
    QCOMPARE(drawing::shapes(d, Kind::DashedLine, Ink::Median).front().y, base - 1695);
}

void TestChart::wrongAnswersAreHatchedAndCrossed() {
    const platform::Drawing d = record::drawChart(answers({{1000, true}, {1000, false}}), width, height);
    const std::vector<Shape> b = bars(d);
    QCOMPARE(b[0].kind, Kind::Fill);
    QCOMPARE(b[0].ink, Ink::Right);
    QCOMPARE(b[1].kind, Kind::Hatch);
    QCOMPARE(b[1].ink, Ink::Wrong);
    // A cross under the wrong bar only: two strokes centred on it, below the baseline.
    std::vector<Shape> crosses;
    for (const Shape& s : drawing::shapes(d, Kind::Line, Ink::Text))
        if (s.y > base && s.y < base + 150)
            crosses.push_back(s);
    QCOMPARE(crosses.size(), std::size_t{2});
    for (const Shape& s : crosses)
        QCOMPARE(s.x + s.w / 2, b[1].x + b[1].w / 2);
}

void TestChart::textAlternative() {
    QCOMPARE(record::describeChart({}), std::string("まだ解答がありません"));
    QCOMPARE(record::describeChart(answers({{2800, true}, {1900, true}, {6100, false}, {2500, false}})),
             std::string("直近4問: 中央値 2.7秒, 最速 1.9秒, 最遅 6.1秒, 不正解 2問"));
    QCOMPARE(record::describeChart(answers({{2000, true}, {70000, true}})),
             std::string("直近2問: 中央値 2.0秒, 最速 2.0秒, 最遅 2.0秒, 不正解 0問, 休止 1問"));
    QCOMPARE(record::describeChart(answers({{70000, false}})), std::string("直近1問: 不正解 1問, 休止 1問"));
}

// 15 twips make a pixel at the usual density: shapes on whole pixels stay sharp there and at twice it.
void TestChart::everyShapeOnWholePixels() {
    record::Record r;
    for (int i = 0; i < 60; ++i)
        r.add(record::Mode::Standard, 700 + i * 137 + (i == 30) * 90000, 7, i % 4 != 0);
    const std::string off = drawing::offPixels(record::drawChart(r.recent(), width, height));
    QVERIFY2(off.empty(), off.c_str());
}

QTEST_MAIN(TestChart)
#include "test_chart.moc"
