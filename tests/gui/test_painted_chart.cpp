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
#include "support/fakes.h"
#include "support/lone_chart.h"
#include "support/painted_checks.h"

#include <QApplication>
#include <QImage>
#include <QTest>

// Each data row names one case of lone_chart::cases() and a pixel ratio; the test builds that
// case's window and renders its chart widget into an image. The image, the inks derived from the
// widget's own palette and its font's measures then go to checks::paintedFaults, and the row
// passes when no fault comes back.
class TestPaintedChart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::qt::setUpApplication(*qApp); }
    void paintsWhatItsShapesPromise_data();
    void paintsWhatItsShapesPromise();
};

void TestPaintedChart::paintsWhatItsShapesPromise_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("ratio");
    // A row carries the case's index, not the case, so cases() must give the same order at each
    // call.
    for (int ratio : {1, 2})
        for (int chart = 0; chart < int(lone_chart::cases().size()); ++chart)
            QTest::newRow((lone_chart::cases()[chart].name + " at " + std::to_string(ratio) + "x").c_str())
                << chart << ratio;
}

void TestPaintedChart::paintsWhatItsShapesPromise() {
    QFETCH(int, chart);
    QFETCH(int, ratio);
    fakes::ManualTimers timers;
    platform::Window window(lone_chart::frame, lone_chart::elements, timers);
    const lone_chart::Case c = lone_chart::cases()[chart];
    const platform::Drawing& drawing = c.drawing;
    window.setDrawing(c.element, drawing);
    window.show(platform::Focus::Keep);
    auto* widget = platform::qt::widgetOf(window)->findChild<platform::ChartWidget*>(
        platform::toQString(lone_chart::elements[c.element].name));
    QVERIFY(widget);
    // Indexed by c.element, as the elements table is, in logical pixels: the same at both ratios.
    constexpr QSize sizes[] = {{544, 200}, {272, 216}, {544, 128}};
    QCOMPARE(widget->size(), sizes[c.element]);

    // The image holds device pixels, 1088 by 400 for a 544 by 200 chart at 2x. The ratio must be
    // set before render, or the chart would be painted at 1x into the top left quarter.
    QImage image(widget->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    widget->render(&image);

    const QPalette& p = widget->palette();
    const platform::Inks inks = platform::chartInks(
        platform::toRgb(p.color(QPalette::Base)), platform::toRgb(p.color(QPalette::Text)),
        platform::toRgb(p.color(QPalette::Highlight)), platform::toRgb(p.color(QPalette::Link)));
    const QFontMetrics metrics = widget->fontMetrics();
    // Width, height and the pixels read are in device pixels, the text measures in logical ones.
    // The lambdas hold references to image, inks and metrics, which must outlive this.
    const checks::Painted painted{
        drawing,
        {platform::standardDpi, ratio},
        image.width(),
        image.height(),
        [&](int x, int y) { return platform::toRgb(image.pixelColor(x, y)); },
        [&](platform::Ink ink, int level) { return platform::inkOf(inks, ink, level); },
        [&](const std::string& text) { return metrics.horizontalAdvance(platform::toQString(text)); },
        metrics.height()};
    // Joined into one message, so a failing row reports all its faults at once.
    const std::vector<std::string> faults = checks::paintedFaults(painted);
    QString all;
    for (const std::string& f : faults)
        all += "\n  " + QString::fromStdString(f);
    QVERIFY2(faults.empty(), qPrintable(all));
}

QTEST_MAIN(TestPaintedChart)
#include "test_painted_chart.moc"
