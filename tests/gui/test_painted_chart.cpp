// The chart as Qt paints it, in pixels, on a screen scaled by 1 and by 2: the real chart widget of a window
// built from a table, handed the record's drawing of some answers, grabbed and held to what its shapes
// promise.

#include "platform/inks.h"
#include "platform/qt/application_qt.h"
#include "platform/qt/chart.h"
#include "platform/qt/look.h"
#include "platform/qt/text.h"
#include "platform/qt/window_qt.h"
#include "platform/window.h"
#include "record/chart.h"
#include "record/record.h"
#include "support/fakes.h"
#include "support/painted_checks.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <array>

namespace {

// The record window's chart, alone in a window.
constexpr int chartWidth = 8160, chartHeight = 3000;
constexpr platform::Frame frame{"frmPainted", "chart", 1200, 1200, chartWidth + 240, chartHeight + 240};
constexpr std::array<platform::Element, 1> elements{
    platform::chart("picPainted", 120, 120, chartWidth, chartHeight, -1)};

std::vector<record::Answer> answers(std::initializer_list<std::pair<std::int64_t, bool>> times) {
    record::Record r;
    for (auto [ms, right] : times)
        r.add(record::Mode::Standard, ms, 7, right);
    return r.recent();
}

std::vector<record::Answer> fifty() {
    record::Record r;
    for (int i = 0; i < 60; ++i) // the first ten scroll off
        r.add(record::Mode::Standard, 700 + (i * 379) % 4100, 7, i % 7 != 3);
    return r.recent();
}

// The charts painted, by name.
std::vector<record::Answer> recentFor(const QString& name) {
    if (name == "mixed")
        return answers(
            {{2000, true}, {3500, false}, {75'000, true}, {1200, true}, {800, false}, {2600, true}});
    if (name == "fifty")
        return fifty();
    return {};
}

} // namespace

class TestPaintedChart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::qt::setUpApplication(*qApp); }
    void paintsWhatItsShapesPromise_data();
    void paintsWhatItsShapesPromise();
};

void TestPaintedChart::paintsWhatItsShapesPromise_data() {
    QTest::addColumn<QString>("answers");
    QTest::addColumn<int>("ratio");
    for (int ratio : {1, 2}) {
        const QByteArray at = " at " + QByteArray::number(ratio) + "x";
        QTest::newRow("right, wrong, a pause and a median" + at) << "mixed" << ratio;
        QTest::newRow("fifty answers" + at) << "fifty" << ratio;
        QTest::newRow("no answers yet" + at) << "none" << ratio;
    }
}

void TestPaintedChart::paintsWhatItsShapesPromise() {
    QFETCH(QString, answers);
    QFETCH(int, ratio);
    const std::vector<record::Answer> recent = recentFor(answers);
    fakes::ManualTimers timers;
    platform::Window window(frame, elements, timers);
    const platform::Drawing drawing = record::drawChart(recent, chartWidth, chartHeight);
    window.setDrawing(0, drawing);
    window.show(platform::Focus::Keep);
    auto* chart = platform::qt::widgetOf(window)->findChild<platform::ChartWidget*>("picPainted");
    QVERIFY(chart);
    QCOMPARE(chart->size(), QSize(544, 200));

    QImage image(chart->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    chart->render(&image);

    const QPalette& p = chart->palette();
    const platform::Inks inks = platform::chartInks(
        platform::toRgb(p.color(QPalette::Base)), platform::toRgb(p.color(QPalette::Text)),
        platform::toRgb(p.color(QPalette::Highlight)), platform::toRgb(p.color(QPalette::Link)));
    const QFontMetrics metrics = chart->fontMetrics();
    const checks::Painted painted{
        drawing,
        {platform::standardDpi, ratio},
        image.width(),
        image.height(),
        [&](int x, int y) { return platform::toRgb(image.pixelColor(x, y)); },
        [&](platform::Ink ink) { return platform::inkOf(inks, ink); },
        [&](const std::string& text) { return metrics.horizontalAdvance(platform::toQString(text)); },
        metrics.height()};
    const std::vector<std::string> faults = checks::paintedFaults(painted);
    QString all;
    for (const std::string& f : faults)
        all += "\n  " + QString::fromStdString(f);
    QVERIFY2(faults.empty(), qPrintable(all));
}

QTEST_MAIN(TestPaintedChart)
#include "test_painted_chart.moc"
