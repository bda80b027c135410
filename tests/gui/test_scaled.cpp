// Both windows on a 1024 x 768 screen scaled by the factor in QT_SCALE_FACTOR (1, 1.25, 1.5 or 2): where
// they open, that their whole frame lies on the screen, that no element is cut by a window rounded down to
// whole device pixels, and that pictures come from the ones drawn for the density.

#include "about/about.h"
#include "about/frmabout_elements.h"
#include "platform/qt/application_qt.h"
#include "platform/qt/window_qt.h"
#include "support/practice_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <cmath>

namespace {

// The logical screen at each scale, and the client areas where both windows open when they fit.
struct Expected {
    QSize screen;
    QRect practice, about;
};

Expected expectedAt(qreal scale) {
    if (scale == 1.25) // one pixel more each way: 529 x 1.25 = 661.25 device pixels need a 662-pixel window
        return {{819, 614}, {145, 146, 530, 302}, {156, 129, 382, 251}}; // 382 x 1.25 = 477.5, rounded up
    if (scale == 1.5) // 529 x 1.5 = 793.5, which Qt rounds up to 794 anyway
        return {{683, 512}, {145, 146, 529, 301}, {156, 129, 382, 251}};
    if (scale == 2) // neither fits where the table puts it
        return {{512, 384}, {}, {}};
    return {{1024, 768}, {145, 146, 529, 301}, {156, 129, 382, 251}};
}

// How far the elements reach, in logical pixels.
QPoint reach(QWidget* top) {
    QPoint far;
    for (QWidget* w : top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        far = QPoint(std::max(far.x(), w->geometry().right() + 1),
                     std::max(far.y(), w->geometry().bottom() + 1));
    return far;
}

} // namespace

class TestScaled : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::qt::setUpApplication(*qApp); }
    void windowsOpenOnScreenAndWhole();
};

void TestScaled::windowsOpenOnScreenAndWhole() {
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    const Expected want = expectedAt(scale);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), want.screen);
    PracticeFixture f;
    f.w.show();
    QVERIFY(QTest::qWaitForWindowExposed(f.top));
    about::About about{f.services.timers};
    about.open();
    QWidget* dialog = platform::qt::widgetOf(*about.window());
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The offscreen platform draws a frame of its own, a device pixel or two.
    if (scale != 2) {
        QTRY_COMPARE(f.top->geometry(), want.practice);
        QTRY_COMPARE(dialog->geometry(), want.about);
    } else {
        // The practice window is wider than the screen: it opens at its left edge, as wide as the screen,
        // and moved up just enough to end at its foot. The dialog moves left just enough.
        QTRY_COMPARE(f.top->frameGeometry().topLeft().x(), 0);
        QTRY_COMPARE(f.top->frameGeometry().bottom(), 383);
        QCOMPARE(f.top->frameGeometry().width(), 512);
        QCOMPARE(f.top->height(), 301);
        QTRY_COMPARE(dialog->frameGeometry().right(), 511);
        QCOMPARE(dialog->geometry().y(), 129);
        QCOMPARE(dialog->size(), QSize(382, 251));
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* top : {f.top, dialog}) {
        QVERIFY(screen.contains(top->frameGeometry()));
        // Qt rounds the window to whole device pixels; the elements drawn at the same scale fit in it
        // (the practice window at 2x is narrower than its layout: the screen is).
        const QPoint far = reach(top);
        if (top == f.top && scale == 2)
            continue;
        QVERIFY2(qRound(top->width() * scale) >= std::ceil(far.x() * scale - 1e-6),
                 qPrintable(top->objectName()));
        QVERIFY2(qRound(top->height() * scale) >= std::ceil(far.y() * scale - 1e-6),
                 qPrintable(top->objectName()));
    }

    auto* picture =
        dialog->findChild<QLabel*>(platform::toQString(about::frmAboutElements[+about::Id::picIcon].name));
    QCOMPARE(picture->size(), QSize(32, 32));
    QCOMPARE(picture->pixmap().devicePixelRatio(), scale);
    QCOMPARE(picture->pixmap().size(), QSize(32, 32) * scale);
    // Drawn pixels, not enlarged ones: at 1x the 32-pixel picture, at 2x the one drawn at 64.
    const QImage shown = picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (scale == 1 || scale == 2)
        QCOMPARE(shown, QImage(scale == 1 ? ":/about/picture" : ":/about/picture@2x")
                            .convertToFormat(QImage::Format_ARGB32));
    // The window icon has a picture drawn at twice its size too.
    QCOMPARE(QPixmap(":/app/64/org.example.morvato.png").size(), QSize(64, 64));
}

QTEST_MAIN(TestScaled)
#include "test_scaled.moc"
