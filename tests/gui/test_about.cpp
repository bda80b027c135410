// The About dialog: its table and texts, load, the single instance, the ways to close it, and a practice
// window that stays usable beside it.

#include "about/about.h"
#include "about/frmabout_elements.h"
#include "app/identity.h"
#include "platform/qt/application_qt.h"
#include "platform/qt/services.h"
#include "platform/qt/window_qt.h"
#include "practice/form1.h"
#include "practice/form1_elements.h"
#include "practice/round.h"
#include "support/fakes.h"
#include "support/widget_checks.h"

#include <QApplication>
#include <QTest>

using about::Id;
using platform::toQString;

namespace {
// An About on timers the test drives by hand. The timers are declared first, so they are built
// before the About that takes them and outlive it. The window exists only between open() and a
// close, so child() and text() need the dialog open; top() alone answers null for a closed one.
struct Dialog {
    fakes::ManualTimers timers;
    about::About about{timers};

    QWidget* top() const { return about.window() ? platform::qt::widgetOf(*about.window()) : nullptr; }
    // Finds the widget by its name in the element table. A T that does not match the widget's real
    // class gives null, just as a missing name does.
    template <class T = QWidget> T* child(Id id) const {
        return top()->findChild<T*>(toQString(about::frmAboutElements[+id].name));
    }
    QString text(Id id) const { return toQString(about.window()->text(+id)); }
    // Counts over the whole application rather than asking the About, so a second dialog it had
    // lost hold of would still be counted.
    int dialogsOnScreen() const {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == "frmAbout" && w->isVisible();
        return n;
    }
};
} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::qt::setUpApplication(*qApp); }
    void everyRowBuildsItsWidget();
    void loadWritesIdentity();
    void textsAreExact();
    void frameIsAFixedOwnerlessDialog();
    void openingAgainRaisesTheOne();
    void everyWayOfClosingUnloads_data();
    void everyWayOfClosingUnloads();
    void practiceGoesOnBesideIt();
};

void TestAbout::everyRowBuildsItsWidget() {
    fakes::ManualTimers timers;
    // Built straight from the tables without an About, so the caption is the table's plain one;
    // loading puts the program's name in front of it.
    const platform::Window unloaded(about::frmAboutFrame, about::frmAboutElements, timers); // before Load
    QCOMPARE(platform::qt::widgetOf(unloaded)->objectName(), "frmAbout");
    QCOMPARE(unloaded.caption(), "バージョン情報");
    checks::rowsBuilt(platform::qt::widgetOf(unloaded), about::frmAboutElements);
    // A failed check inside a helper returns from the helper alone, so the test has to ask before
    // it goes on.
    if (QTest::currentTestFailed())
        return;

    Dialog d;
    d.about.open();
    QVERIFY(QTest::qWaitForWindowExposed(d.top()));
    checks::linesDrawn(d.top(), about::frmAboutElements);
    checks::nothingClipped(d.top(), "About dialog");
    checks::noInkOverlaps(d.top(), "About dialog");
    auto* picture = d.child<QLabel>(Id::picIcon);
    QCOMPARE(picture->pixmap().size(), QSize(32, 32));
    QCOMPARE(picture->size(), QSize(32, 32));
    // An etched groove at y 2760 twips (pixel 184): the grey line lies over the white one, which shows
    // above it.
    const QImage lines = checks::windowWithoutElements(d.top());
    // At 15 twips to the pixel, 2760 / 15 = 184. The two rows together pin the drawing order: with
    // the white line on top, row 184 would not be grey.
    QCOMPARE(lines.pixelColor(192, 184), QColor(128, 128, 128));
    QCOMPARE(lines.pixelColor(192, 183), QColor(255, 255, 255));
    QVERIFY(!d.child<QLineEdit>(Id::Text1)->isReadOnly());
    QVERIFY(!d.child<QLineEdit>(Id::Text1)->hasFrame());
    QCOMPARE(QApplication::focusWidget(), d.child(Id::cmdOK));
}

void TestAbout::loadWritesIdentity() {
    Dialog d;
    d.about.open();
    QCOMPARE(toQString(d.about.window()->caption()), "Morvatoのバージョン情報");
    QCOMPARE(d.text(Id::lblVersion), "ﾊﾞｰｼﾞｮﾝ 1.0.0");
    QCOMPARE(d.text(Id::lblTitle), "Morvato");
    // The literal above pins the version shown and this ties the label to the constants, so a new
    // version number means changing the literal too.
    QCOMPARE(
        d.text(Id::lblVersion),
        QString("ﾊﾞｰｼﾞｮﾝ %1.%2.%3").arg(app::versionMajor).arg(app::versionMinor).arg(app::versionRevision));
}

void TestAbout::textsAreExact() {
    Dialog d;
    d.about.open();
    // The runs of ideographic spaces (U+3000) are given as counts, 28 and 5, since they are hard
    // to count by eye in a literal.
    QCOMPARE(d.text(Id::lblDescription),
             "このソフトはMorvatoの支援をするソフトです。" + QString(28, QChar(0x3000)) +
                 "是非数字入力の練習に役立ててください。" + QString(5, QChar(0x3000)) +
                 "尚、このソフトの最新バージョンのダウンロード、このソフトのサポート先な"
                 "どは下記のホームページを御覧ください");
    QCOMPARE(d.text(Id::Text1), toQString(app::homePage));
    QVERIFY(d.text(Id::Text1).startsWith("https://"));
    const QString credit = d.text(Id::Label1);
    QVERIFY(credit.startsWith("作成者："));
    const qsizetype space = credit.indexOf(QChar(0x3000));
    // The prefix fills positions 0 to 3, so a space beyond 4 leaves at least one character of
    // name. A missing space gives -1 and fails here too.
    QVERIFY(space > 4);
    QVERIFY(credit.mid(space + 1).startsWith(QChar(0xFF08)) && credit.endsWith(QChar(0xFF09)));
    QCOMPARE(d.child<QPushButton>(Id::cmdOK)->text(), "OK(&O)");
}

void TestAbout::frameIsAFixedOwnerlessDialog() {
    Dialog d;
    d.about.open();
    QWidget* top = d.top();
    QVERIFY(top->isWindow());
    QVERIFY(!top->parentWidget());
    QCOMPARE(top->windowType(), Qt::Dialog);
    QCOMPARE(top->size(), QSize(382, 251));
    // Equal minimum and maximum sizes are what keep the user from resizing it.
    QCOMPARE(top->minimumSize(), top->maximumSize());
    QVERIFY(top->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(top->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!top->isModal());
}

void TestAbout::openingAgainRaisesTheOne() {
    Dialog d;
    d.about.open();
    platform::Window* first = d.about.window();
    // The edit is a marker: loading again would put the home page back, which comparing window
    // pointers alone might not show.
    d.about.window()->setText(+Id::Text1, "edited");
    d.about.open();
    QCOMPARE(d.about.window(), first);
    QCOMPARE(d.dialogsOnScreen(), 1);
    QCOMPARE(d.text(Id::Text1), "edited"); // nothing reloaded
}

void TestAbout::everyWayOfClosingUnloads_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "close";
}

// Each row picks its branch by the word in "how"; a word not named below falls through to closing
// the window itself. The name with _data supplies the rows.
void TestAbout::everyWayOfClosingUnloads() {
    QFETCH(QString, how);
    Dialog d;
    d.about.open();
    // The focus set below takes effect only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(d.top()));
    d.about.window()->setText(+Id::Text1, "edited");
    d.child(Id::Text1)->setFocus(); // Enter and Esc work from any element
    if (how == "click")
        QTest::mouseClick(d.child(Id::cmdOK), Qt::LeftButton);
    else if (how == "enter")
        QTest::keyClick(d.child(Id::Text1), Qt::Key_Return);
    else if (how == "esc")
        QTest::keyClick(d.child(Id::Text1), Qt::Key_Escape);
    else
        d.top()->close();
    // Checked with no wait in between, so the window must be gone by the time the click, key or
    // close returns.
    QVERIFY(!d.about.window());
    QCOMPARE(d.dialogsOnScreen(), 0);
    d.about.open();
    QCOMPARE(d.text(Id::Text1), toQString(app::homePage)); // loaded afresh
    QCOMPARE(d.dialogsOnScreen(), 1);
}

void TestAbout::practiceGoesOnBesideIt() {
    fakes::Services s;
    about::About about{s.timers};
    // The form's callback refers to the About, so the About is declared first and outlives the
    // form.
    practice::Form1 form{s.seam, [&about] { about.open(); }};
    form.window().show();
    QTest::mouseClick(platform::qt::widgetOf(form.window())->findChild<QWidget*>("Command1"), Qt::LeftButton);
    QVERIFY(about.window());
    practice::onStartClick(form.window());
    // Fires the timers by hand to bring the started round on, with no real time passing.
    s.timers.tickAll();
    form.window().setText(+practice::Id::Text1, form.window().text(+practice::Id::Label8));
    // Both windows have a cmdOK; searching under the form's own widget finds the practice one.
    QTest::mouseClick(platform::qt::widgetOf(form.window())->findChild<QWidget*>("cmdOK"), Qt::LeftButton);
    QCOMPARE(form.window().text(+practice::Id::Text3), "1");
    QVERIFY(about.window()); // still open
}

QTEST_MAIN(TestAbout)
#include "test_about.moc"
