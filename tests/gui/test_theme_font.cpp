// The layout keeps the fonts it was laid out for whatever UI font a desktop theme gives the application:
// at 9, 10 and 12 points, set before the windows are built or after (a theme may apply its font once the
// program runs), nothing is cut and no text runs into another, on every screen of both windows.
// Run under the qt6ct platform theme with MORVATO_THEME_POINTS set, it checks the theme's own font instead.

#include "about/about.h"
#include "about/frmabout_elements.h"
#include "platform/qt/application_qt.h"
#include "platform/qt/window_qt.h"
#include "practice/options.h"
#include "practice/round.h"
#include "support/practice_fixture.h"
#include "support/widget_checks.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

using practice::Id;

namespace {
// The theme's font when a real platform theme sets it; 0 when the test sets fonts itself.
double themePoints() { return qEnvironmentVariableIntValue("MORVATO_THEME_POINTS"); }
} // namespace

class TestThemeFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { QApplication::setFont(start_); }
    void layoutKeepsItsFonts_data();
    void layoutKeepsItsFonts();

private:
    QFont start_;
};

void TestThemeFont::initTestCase() {
    platform::qt::setUpApplication(*qApp);
    if (themePoints() > 0) // the theme applies its font once events flow
        QTRY_COMPARE(QApplication::font().pointSizeF(), themePoints());
    start_ = QApplication::font();
}

void TestThemeFont::layoutKeepsItsFonts_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("late");
    if (themePoints() > 0) {
        QTest::newRow("the theme's font") << 0.0 << false;
        return;
    }
    for (double points : {9.0, 10.0, 12.0})
        for (bool late : {false, true})
            QTest::addRow("%g pt%s", points, late ? ", after start-up" : "") << points << late;
}

void TestThemeFont::layoutKeepsItsFonts() {
    QFETCH(double, points);
    QFETCH(bool, late);
    QFont theme(QStringLiteral("IPAPGothic"));
    theme.setPointSizeF(points);
    if (points > 0 && !late)
        QApplication::setFont(theme);
    PracticeFixture f;
    f.services.random.values = {fakes::largestBelowOne, fakes::largestBelowOne};
    about::About about{f.services.timers};
    about.open();
    QWidget* dialog = platform::qt::widgetOf(*about.window());
    if (points > 0 && late) {
        QApplication::setFont(theme);
        QCoreApplication::processEvents();
    }

    const auto whole = [&](QWidget* top, const QString& screen) {
        checks::nothingClipped(top, screen);
        checks::noInkOverlaps(top, screen);
    };
    whole(f.top, "welcome screen");
    f.start();
    whole(f.top, "practice screen");
    practice::onMaskingClick(f.w); // the longer state text
    practice::onDifficultyClick(f.w, f.services.seam);
    QCOMPARE(f.text(Id::Label8).size(), std::size_t(15)); // a long target, all its digits
    whole(f.top, "practice screen, masked, high difficulty");
    whole(dialog, "About dialog");

    // The fonts the tables name, untouched: 9 points for every element but the two scoreboard headings.
    for (QWidget* top : {f.top, dialog})
        for (QWidget* w : top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const double want = w == f.child(Id::Label9) ? 20.25 : w == f.child(Id::Label15) ? 12.0 : 9.0;
            QCOMPARE(w->font().pointSizeF(), want);
            QCOMPARE(QFontInfo(w->font()).family(), "IPAPGothic");
        }
}

QTEST_MAIN(TestThemeFont)
#include "test_theme_font.moc"
