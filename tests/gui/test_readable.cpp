// Every text of both windows reads at 4.5:1 or better against what lies behind it, on the default palette,
// a dark one and both high-contrast ones, whether the theme's palette is there before the windows are built
// or arrives later (some themes apply theirs after start-up). Measured on the pixels the windows draw.

#include "about/about.h"
#include "about/frmabout_elements.h"
#include "platform/contrast.h"
#include "platform/qt/application_qt.h"
#include "platform/qt/look.h"
#include "platform/qt/window_qt.h"
#include "practice/round.h"
#include "support/practice_fixture.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

namespace {

// Adwaita dark as Qt's GTK 3 platform theme hands it over (GTK_THEME=Adwaita:dark).
QPalette adwaitaDark() {
    QPalette p;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, QColor(0x32, 0x32, 0x32)},
        {QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0)},
        {QPalette::Base, QColor(0x24, 0x24, 0x24)},
        {QPalette::AlternateBase, QColor(0x2b, 0x2b, 0x2b)},
        {QPalette::Text, QColor(0xf0, 0xf0, 0xf0)},
        {QPalette::Button, QColor(0x32, 0x32, 0x32)},
        {QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0)},
        {QPalette::BrightText, QColor(0x4b, 0x4b, 0x4b)},
        {QPalette::Light, QColor(0x4b, 0x4b, 0x4b)},
        {QPalette::Midlight, QColor(0x2a, 0x2a, 0x2a)},
        {QPalette::Dark, QColor(0x21, 0x21, 0x21)},
        {QPalette::Mid, QColor(0x26, 0x26, 0x26)},
        {QPalette::Shadow, QColor(0x19, 0x19, 0x19)},
        {QPalette::Highlight, QColor(0x30, 0x8c, 0xc6)},
        {QPalette::HighlightedText, QColor(0xf0, 0xf0, 0xf0)}};
    for (const auto& [role, colour] : roles)
        p.setColor(role, colour);
    return p;
}

// High contrast as desktops define it: one colour behind everything, the opposite one for all text.
QPalette highContrast(const QColor& back, const QColor& text, const QColor& highlight) {
    QPalette p;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                      QPalette::HighlightedText})
        p.setColor(role, back);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                      QPalette::PlaceholderText, QPalette::Light, QPalette::Midlight, QPalette::Dark,
                      QPalette::Mid, QPalette::Shadow})
        p.setColor(role, text);
    p.setColor(QPalette::Highlight, highlight);
    return p;
}

// The area of an element where its text is drawn, in window coordinates: inside frames and borders.
QRect textArea(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->contentsRect().translated(w->pos());
    if (qobject_cast<const QPushButton*>(w))
        return w->geometry().adjusted(4, 4, -4, -4);
    if (auto* t = qobject_cast<const QLineEdit*>(w); t && t->hasFrame())
        return w->geometry().adjusted(3, 3, -3, -3);
    return w->geometry();
}

struct Reading {
    QColor back, ink;
    double ratio;
};

// Behind the text: the commonest colour of the area. The text: the colour that stands out most from it.
Reading read(const QImage& img, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[img.pixel(x, y)];
    QRgb back = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts.value(back))
            back = it.key();
    Reading r{QColor(back), QColor(back), 1.0};
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (const double c = platform::contrastRatio(QColor(it.key()), QColor(back)); c > r.ratio)
            r = {QColor(back), QColor(it.key()), c};
    return r;
}

QImage drawn(QWidget* top) {
    QImage img(top->size(), QImage::Format_RGB32);
    top->render(&img);
    return img;
}

} // namespace

class TestReadable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::qt::setUpApplication(*qApp); }
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }
    void everyTextReads_data();
    void everyTextReads();
    void systemColoursBehindTargetAndAddress_data();
    void systemColoursBehindTargetAndAddress();
};

void TestReadable::everyTextReads_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("late");
    QTest::addColumn<QColor>("blackLabels"); // the About dialog's title and description
    const QPalette standard = QApplication::style()->standardPalette();
    const QPalette dark = adwaitaDark();
    const QPalette hcBlack = highContrast(Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff));
    const QPalette hcWhite = highContrast(Qt::white, Qt::black, QColor(0x37, 0x00, 0x6e));
    for (bool late : {false, true}) {
        const QString when = late ? " applied after start-up" : "";
        QTest::newRow(qPrintable("default" + when)) << standard << late << QColor(Qt::black);
        QTest::newRow(qPrintable("Adwaita dark" + when)) << dark << late << QColor(0xf0, 0xf0, 0xf0);
        QTest::newRow(qPrintable("high contrast black" + when)) << hcBlack << late << QColor(Qt::white);
        QTest::newRow(qPrintable("high contrast white" + when)) << hcWhite << late << QColor(Qt::black);
    }
}

void TestReadable::everyTextReads() {
    QFETCH(QPalette, palette);
    QFETCH(bool, late);
    QFETCH(QColor, blackLabels);
    if (!late)
        QApplication::setPalette(palette);
    PracticeFixture f;
    f.services.random.values = {fakes::largestBelowOne};
    about::About about{f.services.timers};
    about.open();
    if (late) {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents(); // windows hear of a new palette through posted events
    }
    QWidget* dialog = platform::qt::widgetOf(*about.window());
    const bool table = qEnvironmentVariableIsSet("MORVATO_CONTRAST_TABLE"); // prints what it measured

    const auto check = [&](QWidget* top, const QString& screen) {
        const QImage img = drawn(top);
        for (QWidget* w : top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            auto* l = qobject_cast<QLabel*>(w);
            if (w->isHidden() || (l && l->text().isEmpty()))
                continue; // the picture, and labels with nothing to read
            const Reading r = read(img, textArea(w));
            if (table)
                qInfo("%s | %s | %s on %s | %.2f", QTest::currentDataTag(), qPrintable(w->objectName()),
                      qPrintable(r.ink.name()), qPrintable(r.back.name()), r.ratio);
            QVERIFY2(r.ratio >= platform::readableContrast,
                     qPrintable(QString("%1 on the %2: %3 on %4 is %5:1")
                                    .arg(w->objectName(), screen, r.ink.name(), r.back.name())
                                    .arg(r.ratio, 0, 'f', 2)));
        }
    };
    check(f.top, "welcome screen");
    f.start();
    check(f.top, "practice screen");
    check(dialog, "About dialog");
    // Black is kept wherever it reads; elsewhere those labels take the theme's own text colour. Smoothed
    // glyph edges never quite reach it: the darkest or brightest ink comes within a few steps.
    const QImage img = drawn(dialog);
    for (about::Id id : {about::Id::lblTitle, about::Id::lblDescription}) {
        const QWidget* label =
            dialog->findChild<QWidget*>(platform::toQString(about::frmAboutElements[+id].name));
        const QColor ink = read(img, textArea(label)).ink;
        const int off = qAbs(ink.red() - blackLabels.red()) + qAbs(ink.green() - blackLabels.green()) +
                        qAbs(ink.blue() - blackLabels.blue());
        QVERIFY2(off <= 24, qPrintable(label->objectName() + " drawn in " + ink.name()));
    }
}

// Where each role near the 3D face has a colour of its own, the target (system colour 19, the inactive caption
// text) and the About dialog's address box (10, the active border) show the face colour, Button, which reads
// with the text as it is: neither the window's, the entry boxes' nor a bevel's colour.
void TestReadable::systemColoursBehindTargetAndAddress_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("face");
    const auto scheme = [](QColor window, QColor base, QColor face, QColor text) {
        QPalette p;
        const std::pair<QPalette::ColorRole, QColor> roles[] = {
            {QPalette::Window, window}, {QPalette::Base, base}, {QPalette::Button, face},
            {QPalette::AlternateBase, base.darker(110)}, {QPalette::Light, face.lighter(130)},
            {QPalette::Midlight, face.lighter(115)}, {QPalette::Mid, face.darker(130)},
            {QPalette::Dark, face.darker(160)}, {QPalette::WindowText, text}, {QPalette::Text, text},
            {QPalette::ButtonText, text}};
        for (const auto& [role, colour] : roles)
            p.setColor(role, colour);
        return p;
    };
    QTest::newRow("light") << scheme(QColor(0xd4, 0xd0, 0xc8), QColor(0xff, 0xff, 0xf0), QColor(0xb8, 0xc8, 0xd8),
                                     Qt::black)
                           << QColor(0xb8, 0xc8, 0xd8);
    QTest::newRow("dark") << scheme(QColor(0x30, 0x30, 0x30), QColor(0x18, 0x18, 0x20), QColor(0x40, 0x28, 0x48),
                                    QColor(0xf0, 0xf0, 0xf0))
                          << QColor(0x40, 0x28, 0x48);
}

void TestReadable::systemColoursBehindTargetAndAddress() {
    QFETCH(QPalette, palette);
    QFETCH(QColor, face);
    QApplication::setPalette(palette);
    PracticeFixture f;
    f.services.random.values = {fakes::largestBelowOne};
    f.start();
    about::About about{f.services.timers};
    about.open();
    QWidget* dialog = platform::qt::widgetOf(*about.window());
    QWidget* target = f.child(practice::Id::Label8);
    QWidget* address = dialog->findChild<QWidget*>(
        platform::toQString(about::frmAboutElements[+about::Id::Text1].name));
    QVERIFY(target && !target->isHidden() && address);
    QCOMPARE(read(drawn(f.top), textArea(target)).back, face);
    QCOMPARE(read(drawn(dialog), textArea(address)).back, face);
}

QTEST_MAIN(TestReadable)
#include "test_readable.moc"
