// The practice window as built from its table: every element's widget, geometry, text, visibility and
// focus rules, fonts and colours, and nothing clipped on either screen.

#include "app/identity.h"
#include "platform/qt/application_qt.h"
#include "platform/qt/look.h"
#include "platform/qt/text.h"
#include "platform/qt/window_qt.h"
#include "platform/twips.h"
#include "practice/form1.h"
#include "practice/form1_elements.h"
#include "practice/round.h"
#include "support/practice_fixture.h"
#include "support/widget_checks.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTest>

using platform::Kind;
using platform::toPixels;
using platform::toQString;
using practice::form1Elements;
using practice::Id;

namespace {

using Form = PracticeFixture;

} // namespace

// Checks the practice window by building a real one and comparing its widgets with the element
// table and with texts, sizes and positions written out here. Each test makes its own Form, so no
// focus, score or target carries over from one to the next. A test that expects a certain target
// fills f.services.random.values first, since f.start() takes the first draw and onOkClick moves
// on to the second. The frame and tab order tests also show the window and wait for the window
// system before they look.
class TestForm1Widgets : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, ahead of the tests below, so the application's set-up is in place
    // before the first Form is built.
    void initTestCase() { platform::qt::setUpApplication(*qApp); }
    void everyRowBuildsItsWidget();
    void tricksyTextsAreExact();
    void linesAreDrawn();
    void frameIsResizableAndLeavesElementsAlone();
    void tabOrderSkipsHiddenElements();
    void fontsAndColours();
    void targetLabelFitsItsDigits();
    void noTextClipped();
    void japaneseGlyphsDrawn();
    void screenReaderMeetsNamedElementsAndNoLines();
};

void TestForm1Widgets::everyRowBuildsItsWidget() {
    Form f;
    QCOMPARE(f.top->objectName(), "form1");
    // The shared check walks the same table the window is built from; the lines after it pin rules
    // for single elements by name.
    checks::rowsBuilt(f.top, form1Elements);
    // Only Text9 of the scoreboard boxes takes typing.
    for (Id id : {Id::Text3, Id::Text4, Id::Text5, Id::Text6, Id::Text7, Id::Text8, Id::Text10})
        QVERIFY(f.child<QLineEdit>(id)->isReadOnly());
    QVERIFY(!f.child<QLineEdit>(Id::Text9)->isReadOnly());
    QVERIFY(f.child<QPushButton>(Id::cmdOK)->isDefault());
}

void TestForm1Widgets::tricksyTextsAreExact() {
    Form f;
    // The run of blanks is nine ordinary spaces and then three ideographic ones (U+3000). They are
    // built by count because a literal would not show which is which.
    QCOMPARE(f.child<QLabel>(Id::Label1)->text(),
             QString("このソフトは数字入力練習の支援をします。") + QString(9, ' ') +
                 QString(3, QChar(0x3000)) +
                 "準備が出来たら「数字入力練習を開始する」ボタンをクリックしてください");
    QCOMPARE(f.child<QLabel>(Id::Label9)->text(), QString("スコア") + QChar(0x3000));
    // text() returns the caption with its & still in it, the mark of the Alt key shortcut.
    QCOMPARE(f.child<QPushButton>(Id::cmdstart)->text(), "数字入力練習を開始する(&R)");
    QCOMPARE(f.child<QPushButton>(Id::cmdreset)->text(), "スコアのリセット(&R)");
    // The two letters on the button's name are full-width forms, written as escapes so that they
    // can't be mistaken for a plain ASCII OK.
    QCOMPARE(f.child<QLabel>(Id::Label2)->text(),
             "上の数字を全て打ち終わったら、Enterキーを押すか、\uff2f\uff2bボタンをクリックしてください");
    QCOMPARE(f.top->windowTitle(), toQString(app::title));
    // The title is compared with the constant and then with its literal, so a change to the
    // constant alone fails here too.
    QCOMPARE(f.top->windowTitle(), "Morvato");
}

void TestForm1Widgets::linesAreDrawn() {
    Form f;
    checks::linesDrawn(f.top, form1Elements);
    // Line1 is the two-pixel separator between the halves; it paints its full length, 0 to 4440 twips.
    const QImage img = checks::windowWithoutElements(f.top);
    const QColor ink = f.top->palette().color(QPalette::WindowText);
    int inked = 0;
    // A row counts only when both columns, 311 and 312, have the ink colour, so a line one pixel
    // wide would count nothing. At 15 twips to the pixel, 4440 twips are 296 rows, and the check
    // lets one be lost at an end.
    for (int y = 0; y < img.height(); ++y)
        inked += img.pixelColor(311, y) == ink && img.pixelColor(312, y) == ink;
    QVERIFY2(inked >= 296 - 1, qPrintable(QString::number(inked)));
}

void TestForm1Widgets::frameIsResizableAndLeavesElementsAlone() {
    Form f;
    f.form.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(f.top));
    QCOMPARE(f.top->size(), QSize(529, 301));
    QCOMPARE(f.top->geometry().topLeft(), QPoint(145, 146));
    // A window of fixed size has equal minimum and maximum sizes, so a difference shows that it
    // can be resized.
    QVERIFY(f.top->minimumSize() != f.top->maximumSize());
    QVERIFY(f.top->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Geometries are kept by object name, which relies on the names of the window's direct
    // children being distinct.
    QHash<QString, QRect> before;
    for (QWidget* w : f.top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        before[w->objectName()] = w->geometry();
    f.top->resize(1000, 700);
    // The window system may grant a new size later than resize() returns, so the size is polled;
    // the elements are compared only once it has arrived.
    QTRY_COMPARE(f.top->size(), QSize(1000, 700));
    for (QWidget* w : f.top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QCOMPARE(w->geometry(), before[w->objectName()]);
}

void TestForm1Widgets::tabOrderSkipsHiddenElements() {
    Form f;
    f.form.window().show();
    // QApplication::focusWidget() is null until the window is active, and being exposed is not
    // enough for that.
    QVERIFY(QTest::qWaitForWindowActive(f.top));
    QCOMPARE(QApplication::focusWidget(), f.child(Id::cmdstart));
    // Names the focus stops from the present one onwards. The first is noted before any key is
    // sent, so walk(14) presses Tab 13 times, and the focus stays where the walk ended.
    const auto walk = [&](int steps) {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            if (i > 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    };
    // Thirteen stops and then cmdstart again, which shows that the ring closes. Read-only boxes
    // are stops too; Text1 and cmdOK are not met before a start.
    QCOMPARE(walk(14),
             (QStringList{"cmdstart", "cmdend", "Command1", "Text3", "Text4", "Text5", "Text6", "Text7",
                          "Text8", "Text10", "cmdreset", "cmdreset2", "Text9", "cmdstart"}));
    f.start();
    QCOMPARE(QApplication::focusWidget(), f.child(Id::Text1)); // the entry box stands first once shown
    QCOMPARE(walk(7),
             (QStringList{"Text1", "cmdOK", "cmdend", "Command1", "cmdchange", "cmdchange2", "Text3"}));
}

void TestForm1Widgets::fontsAndColours() {
    Form f;
    for (Id id : {Id::Label9, Id::Label15}) {
        // QFontInfo tells which font was really matched, where QFont would only repeat the family
        // asked for. The test therefore needs IPAPGothic installed.
        const QFontInfo info(f.child(id)->font());
        QCOMPARE(info.family(), "IPAPGothic"); // the proportional face stands in for the one the table names
        QVERIFY(!info.fixedPitch());
    }
    QCOMPARE(f.child(Id::Label9)->font().pointSizeF(), 20.25);
    QCOMPARE(f.child(Id::Label15)->font().pointSizeF(), 12.0);
    const QFontInfo ui(f.child(Id::Label3)->font());
    QCOMPARE(ui.family(), "IPAPGothic");
    QCOMPARE(ui.pointSizeF(), 9.0);

    auto* target = f.child<QLabel>(Id::Label8);
    // Without this flag the label would not fill its own background, and the contrast measured
    // below would not be the one seen on screen.
    QVERIFY(target->autoFillBackground());
    QCOMPARE(target->frameShape(), QFrame::Box);
    const QPalette p = target->palette();
    // 4.5 to 1 is the least contrast WCAG asks at level AA for text of normal size.
    QVERIFY(platform::contrastRatio(p.color(QPalette::Window), p.color(QPalette::WindowText)) >= 4.5);
}

void TestForm1Widgets::targetLabelFitsItsDigits() {
    Form f;
    // A draw of 0.0 gives the target 1 and a draw of 0.5 gives 500000, so the label goes from one
    // digit to six within one round.
    f.services.random.values = {0.0f, 0.5f};
    f.start();
    auto* target = f.child<QLabel>(Id::Label8);
    QCOMPARE(target->text(), "1");
    const QRect one = target->geometry();
    QCOMPARE(one.topLeft(), QPoint(136, 24));
    // Nothing has been typed, yet the click still moves the round on to the second draw.
    practice::onOkClick(f.form.window(), f.services.seam);
    QCOMPARE(target->text(), "500000");
    // The label must grow to the right only: its top left corner stays put while its width follows
    // the digits.
    QCOMPARE(target->pos(), one.topLeft());
    QVERIFY(target->width() > one.width());
    // contentsRect() leaves out the frame, so the digits have to fit inside the box's border and
    // not merely inside the widget.
    QVERIFY(target->contentsRect().width() >= target->fontMetrics().horizontalAdvance("500000"));
    QVERIFY(target->contentsRect().height() >= target->fontMetrics().height());
}

void TestForm1Widgets::noTextClipped() {
    Form f;
    checks::nothingClipped(f.top, "welcome screen");
    checks::noInkOverlaps(f.top, "welcome screen");
    // The largest draw gives the largest target, 999999, so the second screen is checked with all
    // six digits in place. It has to be set before start() takes it.
    f.services.random.values = {fakes::largestBelowOne};
    f.start();
    QCOMPARE(f.child<QLabel>(Id::Label8)->text(), "999999");
    checks::nothingClipped(f.top, "practice screen");
    checks::noInkOverlaps(f.top, "practice screen");
}

void TestForm1Widgets::japaneseGlyphsDrawn() {
    Form f;
    QString all;
    for (const platform::Element& e : form1Elements)
        all += toQString(e.text);
    // The verdict texts are added by hand, as they come from practice::text and not from the
    // table's own text column.
    all += toQString(practice::text::correct) + toQString(practice::text::wrong);
    for (const QFont& font : {f.child(Id::Label3)->font(), f.child(Id::Label9)->font()}) {
        // A raw font answers for one font file alone. Ordinary drawing would borrow a missing
        // glyph from another font and hide the gap.
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        for (QChar c : all)
            if (!c.isSpace())
                QVERIFY2(raw.supportsCharacter(c),
                         qPrintable(QString("%1 U+%2").arg(c).arg(c.unicode(), 4, 16)));
    }
}

// The window's accessible children are its elements, lines left out; boxes say what they are, and the entry
// boxes and OK carry the current target as their description.
void TestForm1Widgets::screenReaderMeetsNamedElementsAndNoLines() {
    Form f;
    f.services.random.values = {0.25f, 0.5f};
    // Qt keeps the interfaces it hands out here, so the test must not delete them.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.top);
    QCOMPARE(window->role(), QAccessible::Window);
    QSet<QObject*> children;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* c = window->child(i);
        QVERIFY(c->role() != QAccessible::Separator);
        children.insert(c->object());
    }
    QSet<QObject*> elements;
    for (QWidget* w : f.top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        elements.insert(w);
    // Compared as sets, so the order in which the children are reported doesn't matter, but an
    // element missing or added on either side fails.
    QCOMPARE(children, elements);
    QCOMPARE(children.size(), 35); // 62 rows less 26 lines and the timer

    const auto named = [&](Id id) {
        return QAccessible::queryAccessibleInterface(f.child(id))->text(QAccessible::Name);
    };
    // Asks afresh at each call, so the same helper reads the description before and after the
    // target changes.
    const auto described = [&](Id id) {
        return QAccessible::queryAccessibleInterface(f.child(id))->text(QAccessible::Description);
    };
    // Names carry no &: the caption ending in (&R) is read out with (R).
    const std::pair<Id, QString> names[] = {{Id::Text1, "打ち込む所（標準難易度）"},
                                            {Id::Text2, "打ち込む所（高難易度）"},
                                            {Id::Text3, "標準難易度 正解数"},
                                            {Id::Text5, "標準難易度 不正解数"},
                                            {Id::Text4, "高難易度 正解数"},
                                            {Id::Text6, "高難易度 不正解数"},
                                            {Id::Text7, "ハイスコア 標準難易度 正解数"},
                                            {Id::Text9, "ハイスコア 標準難易度 不正解数"},
                                            {Id::Text8, "ハイスコア 高難易度 正解数"},
                                            {Id::Text10, "ハイスコア 高難易度 不正解数"},
                                            {Id::cmdOK, "OK(Z)"},
                                            {Id::cmdstart, "数字入力練習を開始する(R)"}};
    for (const auto& [id, name] : names)
        QCOMPARE(named(id), name);

    f.start();
    for (Id id : {Id::Text1, Id::Text2, Id::cmdOK})
        QCOMPARE(described(id), "250000");
    practice::onOkClick(f.w, f.services.seam);
    for (Id id : {Id::Text1, Id::Text2, Id::cmdOK})
        QCOMPARE(described(id), "500000");
    // A score box is not where the target is typed, so it stays without a description even during
    // a round.
    QCOMPARE(described(Id::Text3), "");
}

QTEST_MAIN(TestForm1Widgets)
#include "test_form1_widgets.moc"
