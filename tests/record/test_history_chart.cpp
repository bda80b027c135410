// The history's chart as shapes, on an element of 8160 x 3000 twips: the plot runs from x 660 to 7560 and
// from y 450 (the top of both scales) down to the baseline at 2280, 1830 twips high; a slot per day is 225
// twips (15 pixels) wide, its bar 150, so the centre of day i (oldest first) stands at x 765 + 225 i. The
// legend's line is at y 2790, its entries a third of the plot (2295) apart. All numbers below follow from
// those.

#include "record/history/chart.h"
#include "support/drawing_checks.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using platform::Ink;
using platform::Shape;
using record::history::Date;
using record::history::Day;
using Kind = Shape::Kind;
using Align = Shape::Align;

Q_DECLARE_METATYPE(std::vector<Day>)
Q_DECLARE_METATYPE(std::string)

namespace {

constexpr int width = 8160, height = 3000, base = 2280;

Day day(Date date, std::optional<std::int64_t> speed, std::int64_t ratePermille) {
    record::Figures f;
    f.answers = 1000;
    f.right = ratePermille;
    f.ratePermille = ratePermille;
    f.keysPerMinute = speed;
    return {date, f};
}

// Newest first, as the reader gives them.
const std::vector<Day> threeDays = {day({2026, 12, 13}, 339, 1000), day({2026, 12, 12}, 173, 750),
                                    day({2026, 12, 11}, 84, 667)};

// Forty days from 1 November, the oldest ten beyond the chart; speed 100 + the day's number from 0, but for a
// best of 500 among the ten and 300 on two shown days.
std::vector<Day> fortyDays() {
    std::vector<Day> out;
    for (int j = 0; j < 40; ++j) {
        const Date date = j < 30 ? Date{2026, 11, j + 1} : Date{2026, 12, j - 29};
        const std::int64_t speed = j == 5 ? 500 : j == 20 || j == 30 ? 300 : 100 + j;
        out.insert(out.begin(), day(date, speed, 1000));
    }
    return out;
}

// Those above the baseline, leaving out the legend's.
std::vector<Shape> plotted(const platform::Drawing& d, Kind kind, Ink ink) {
    std::vector<Shape> out = drawing::shapes(d, kind, ink);
    std::erase_if(out, [](const Shape& s) { return s.y >= base; });
    return out;
}

bool has(const platform::Drawing& d, const Shape& shape) {
    return std::find(d.shapes.begin(), d.shapes.end(), shape) != d.shapes.end();
}

Shape text(int x, int y, const char* s, Align align = Align::Centre) {
    return {Kind::Text, Ink::Text, x, y, 0, 0, s, align};
}

} // namespace

class TestHistoryChart : public QObject {
    Q_OBJECT
private slots:
    void scalesHaveFewRoundSteps();
    void noDays();
    void threeDaysAsBarsAndSquares();
    void theLastThirtyDaysWithTheirBest();
    void daysWithoutSpeedHaveNoBar();
    void legendShowsEveryMark();
    void everyShapeOnWholePixels();
    void textAlternative_data();
    void textAlternative();
};

void TestHistoryChart::scalesHaveFewRoundSteps() {
    using record::history::RateScale;
    using record::history::rateScaleFor;
    using record::history::SpeedScale;
    using record::history::speedScaleFor;
    QCOMPARE(speedScaleFor(0), (SpeedScale{10, 10}));
    QCOMPARE(speedScaleFor(45), (SpeedScale{50, 10}));
    QCOMPARE(speedScaleFor(51), (SpeedScale{60, 20}));
    QCOMPARE(speedScaleFor(181), (SpeedScale{200, 50}));
    QCOMPARE(speedScaleFor(339), (SpeedScale{400, 100}));
    QCOMPARE(speedScaleFor(1234), (SpeedScale{1500, 500}));
    // Accuracy from at least 90%, in steps of 5, 10 or 20 points.
    QCOMPARE(rateScaleFor(1000), (RateScale{900, 50}));
    QCOMPARE(rateScaleFor(975), (RateScale{900, 50}));
    QCOMPARE(rateScaleFor(780), (RateScale{750, 50}));
    QCOMPARE(rateScaleFor(667), (RateScale{600, 100}));
    QCOMPARE(rateScaleFor(450), (RateScale{400, 200}));
    QCOMPARE(rateScaleFor(0), (RateScale{0, 200}));
}

void TestHistoryChart::noDays() {
    const platform::Drawing d = record::history::drawDaysChart({}, width, height);
    QVERIFY(plotted(d, Kind::Fill, Ink::Right).empty());
    QVERIFY(plotted(d, Kind::Fill, Ink::Median).empty());
    QVERIFY(has(d, text((660 + 7560) / 2, (450 + base) / 2, "まだ記録がありません")));
}

// 84, 173 and 339 keystrokes a minute on a 0-400 scale; 66.7%, 75.0% and 100.0% on a 60-100% one.
void TestHistoryChart::threeDaysAsBarsAndSquares() {
    const platform::Drawing d = record::history::drawDaysChart(threeDays, width, height);
    QCOMPARE(plotted(d, Kind::Fill, Ink::Right),
             (std::vector<Shape>{{Kind::Fill, Ink::Right, 690, 1905, 150, 375},
                                 {Kind::Fill, Ink::Right, 915, 1500, 150, 780},
                                 {Kind::Fill, Ink::Right, 1140, 735, 150, 1545}}));
    QCOMPARE(plotted(d, Kind::Fill, Ink::Median),
             (std::vector<Shape>{{Kind::Fill, Ink::Median, 720, 1935, 90, 90},
                                 {Kind::Fill, Ink::Median, 945, 1560, 90, 90},
                                 {Kind::Fill, Ink::Median, 1170, 405, 90, 90}}));
    QCOMPARE(plotted(d, Kind::DashedLine, Ink::Median),
             (std::vector<Shape>{{Kind::DashedLine, Ink::Median, 765, 1980, 225, -375},
                                 {Kind::DashedLine, Ink::Median, 990, 1605, 225, -1155}}));
    // Each square on a rim of the background, a pixel wide, drawn before it.
    QVERIFY(has(d, {Kind::Fill, Ink::Back, 1155, 390, 120, 120}));
    QVERIFY(has(d, text(1215, 630, "▼")));
    QVERIFY(has(d, text(1215, 2430, "12/13")));
    QCOMPARE(std::count(d.shapes.begin(), d.shapes.end(), text(990, 2430, "12/12")), 0);
    for (const char* label : {"0", "100", "400", "60%", "80%", "100%", "（打鍵/分）", "（正解率）"})
        QVERIFY2(drawing::hasText(d, label), label);
    QVERIFY(has(d, text(5460, 2790, "最高 339（12月13日）", Align::Left)));
}

// Thirty bars, the oldest shown day first; the fastest day beyond them is not marked, and of two shown days
// as fast, the earlier; a date under every seventh bar counted back from the newest.
void TestHistoryChart::theLastThirtyDaysWithTheirBest() {
    const platform::Drawing d = record::history::drawDaysChart(fortyDays(), width, height);
    const std::vector<Shape> bars = plotted(d, Kind::Fill, Ink::Right);
    QCOMPARE(bars.size(), std::size_t{30});
    QCOMPARE(bars.front().x, 690);
    QCOMPARE(bars.back().x, 690 + 29 * 225);
    QVERIFY(bars.back().x + bars.back().w <= 7560);
    // 300 is the top of a 0-300 scale; the best of the ten days dropped would have set 0-500.
    QCOMPARE(bars[10].y, 450);
    QCOMPARE(bars[20].y, 450);
    const auto marks =
        std::count_if(d.shapes.begin(), d.shapes.end(), [](const Shape& s) { return s.text == "▼"; });
    QCOMPARE(marks, 2); // the bar's and the legend's
    QVERIFY(has(d, text(765 + 10 * 225, 345, "▼")));
    for (auto [i, label] : {std::pair{1, "11/12"}, {8, "11/19"}, {15, "11/26"}, {22, "12/3"}, {29, "12/10"}})
        QVERIFY2(has(d, text(765 + i * 225, 2430, label)), label);
    QCOMPARE(std::count_if(d.shapes.begin(), d.shapes.end(),
                           [](const Shape& s) { return s.kind == Kind::Text && s.y == 2430; }),
             5);
}

// A day of pauses alone has no speed, a day of wrong answers alone a speed of 0: neither has a bar to draw,
// but each has its accuracy.
void TestHistoryChart::daysWithoutSpeedHaveNoBar() {
    const std::vector<Day> days = {day({2026, 12, 13}, 200, 1000), day({2026, 12, 12}, std::nullopt, 1000),
                                   day({2026, 12, 11}, 0, 0)};
    const platform::Drawing d = record::history::drawDaysChart(days, width, height);
    const std::vector<Shape> bars = drawing::shapes(d, Kind::Fill, Ink::Right);
    QCOMPARE(bars.size(), std::size_t{2}); // the legend's swatch too
    QCOMPARE(bars[0].x, 1140);
    QCOMPARE(plotted(d, Kind::Fill, Ink::Median).size(), std::size_t{3});
}

// Bars, squares and the best day's triangle are each named in the legend, drawn as they are in the plot.
void TestHistoryChart::legendShowsEveryMark() {
    const platform::Drawing d = record::history::drawDaysChart(threeDays, width, height);
    QVERIFY(has(d, {Kind::Fill, Ink::Right, 660, 2730, 150, 120}));
    QVERIFY(has(d, text(870, 2790, "速さ（打鍵/分）", Align::Left)));
    QVERIFY(has(d, {Kind::DashedLine, Ink::Median, 2925, 2790, 210, 0}));
    QVERIFY(has(d, {Kind::Fill, Ink::Median, 2985, 2745, 90, 90}));
    QVERIFY(has(d, text(3165, 2790, "正解率", Align::Left)));
    QVERIFY(has(d, text(660 + 2 * 2295, 2790, "▼", Align::Left)));
}

// 15 twips make a pixel at the usual density: shapes on whole pixels stay sharp there and at twice it.
void TestHistoryChart::everyShapeOnWholePixels() {
    std::vector<Day> days = fortyDays();
    for (std::size_t i = 0; i < days.size(); ++i) {
        days[i].figures.ratePermille = 600 + static_cast<std::int64_t>(i * 37 % 400);
        if (i % 9 == 4)
            days[i].figures.keysPerMinute.reset();
    }
    for (auto [w, h] : {std::pair{width, height}, {7999, 2999}, {5000, 2400}}) {
        const std::string off = drawing::offPixels(record::history::drawDaysChart(days, w, h));
        QVERIFY2(off.empty(),
                 qPrintable(QStringLiteral("%1x%2: %3").arg(w).arg(h).arg(QString::fromStdString(off))));
    }
}

void TestHistoryChart::textAlternative_data() {
    QTest::addColumn<std::vector<Day>>("days");
    QTest::addColumn<std::string>("text");
    QTest::newRow("no days") << std::vector<Day>{} << std::string("まだ記録がありません");
    QTest::newRow("one day") << std::vector<Day>{day({2026, 12, 3}, 181, 975)}
                             << std::string("直近1日: 速さ 181 打鍵/分, 最高 181（12月3日）, 正解率 97.5%");
    QTest::newRow("three days")
        << threeDays
        << std::string("直近3日: 速さ 84→339 打鍵/分, 最高 339（12月13日）, 正解率 66.7%→100.0%");
    std::vector<Day> fourteen;
    for (int i = 14; i >= 1; --i)
        fourteen.push_back(day({2026, 12, i},
                               i == 14  ? 181
                               : i == 3 ? 190
                               : i == 1 ? 152
                                        : 170,
                               i == 14  ? 975
                               : i == 1 ? 960
                                        : 970));
    QTest::newRow("fourteen days")
        << fourteen << std::string("直近14日: 速さ 152→181 打鍵/分, 最高 190（12月3日）, 正解率 96.0%→97.5%");
    QTest::newRow("forty days: the last thirty")
        << fortyDays()
        << std::string("直近30日: 速さ 110→139 打鍵/分, 最高 300（11月21日）, 正解率 100.0%→100.0%");
    QTest::newRow("a day of pauses alone") << std::vector<Day>{day({2026, 12, 3}, std::nullopt, 500)}
                                           << std::string("直近1日: 速さ — 打鍵/分, 正解率 50.0%");
}

void TestHistoryChart::textAlternative() {
    QFETCH(std::vector<Day>, days);
    QFETCH(std::string, text);
    QCOMPARE(record::history::describeDaysChart(days), text);
}

QTEST_MAIN(TestHistoryChart)
#include "test_history_chart.moc"
