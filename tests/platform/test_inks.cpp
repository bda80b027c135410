// The chart's colours on the default, dark and both high-contrast schemes: every mark reads on the chart's
// background, and right answers are told from wrong ones by colour as well as by the hatching.

#include "platform/contrast.h"
#include "platform/inks.h"

#include <QTest>

#include <utility>

using platform::Rgb;

Q_DECLARE_METATYPE(Rgb)

class TestInks : public QObject {
    Q_OBJECT
private slots:
    void everyMarkReads_data();
    void everyMarkReads();
};

void TestInks::everyMarkReads_data() {
    QTest::addColumn<Rgb>("base");
    QTest::addColumn<Rgb>("text");
    QTest::addColumn<Rgb>("highlight");
    QTest::addColumn<Rgb>("link");
    // A text field's background and text, the selection, links: as each scheme gives them.
    QTest::newRow("default (Fusion, Windows)")
        << Rgb{255, 255, 255, true} << Rgb{0, 0, 0, true} << Rgb{48, 140, 198, true} << Rgb{0, 0, 255, true};
    QTest::newRow("dark (Adwaita dark)") << Rgb{45, 45, 45, true} << Rgb{238, 238, 236, true}
                                         << Rgb{21, 83, 158, true} << Rgb{53, 132, 228, true};
    QTest::newRow("high contrast black") << Rgb{0, 0, 0, true} << Rgb{255, 255, 255, true}
                                         << Rgb{26, 235, 255, true} << Rgb{255, 255, 0, true};
    QTest::newRow("high contrast white")
        << Rgb{255, 255, 255, true} << Rgb{0, 0, 0, true} << Rgb{55, 0, 110, true} << Rgb{0, 0, 159, true};
    // A theme whose selection is as light as its fields.
    QTest::newRow("pale selection") << Rgb{250, 250, 250, true} << Rgb{30, 30, 30, true}
                                    << Rgb{235, 240, 250, true} << Rgb{240, 240, 255, true};
}

void TestInks::everyMarkReads() {
    QFETCH(Rgb, base);
    QFETCH(Rgb, text);
    QFETCH(Rgb, highlight);
    QFETCH(Rgb, link);
    const platform::Inks k = platform::chartInks(base, text, highlight, link);
    QCOMPARE(k.back.r, base.r);
    const std::pair<platform::Ink, const char*> marks[] = {{platform::Ink::Text, "text"},
                                                           {platform::Ink::Right, "right answers"},
                                                           {platform::Ink::Wrong, "wrong answers"},
                                                           {platform::Ink::Median, "median"}};
    for (auto [ink, what] : marks)
        QVERIFY2(platform::contrastRatio(platform::inkOf(k, ink), base) >= 4.5, what);
    const Rgb right = platform::inkOf(k, platform::Ink::Right),
              wrong = platform::inkOf(k, platform::Ink::Wrong);
    QVERIFY(right.r != wrong.r || right.g != wrong.g || right.b != wrong.b);
    // The grid lies between the background and the text, closer to the background.
    const Rgb faint = platform::inkOf(k, platform::Ink::Faint);
    QVERIFY(platform::contrastRatio(faint, base) > 1.0);
    QVERIFY(platform::contrastRatio(faint, base) < platform::contrastRatio(text, base));
    // The shade scale: its first step is the background; every step takes text that reads on it, and each
    // step is told from the one before it.
    using platform::Ink;
    const Rgb none = platform::inkOf(k, Ink::Shade, 0);
    QVERIFY(none.r == base.r && none.g == base.g && none.b == base.b);
    for (int level = 0; level < platform::shadeLevels; ++level) {
        const Rgb shade = platform::inkOf(k, Ink::Shade, level), on = platform::inkOf(k, Ink::OnShade, level);
        QVERIFY2(platform::contrastRatio(on, shade) >= 4.5, qPrintable(QString("step %1").arg(level)));
        if (level > 0)
            QVERIFY2(platform::contrastRatio(shade, platform::inkOf(k, Ink::Shade, level - 1)) > 1.1,
                     qPrintable(QString("step %1").arg(level)));
    }
}

QTEST_MAIN(TestInks)
#include "test_inks.moc"
