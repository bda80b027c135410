// The record window over real widgets: its table, how the practice window opens it (F2 without taking the
// keys, the context menu with them), one window only, following each answer, copy, reset and close.

#include "platform/qt/application_qt.h"
#include "platform/qt/chart.h"
#include "platform/qt/text.h"
#include "platform/qt/window_qt.h"
#include "practice/form1.h"
#include "practice/form1_elements.h"
#include "practice/round.h"
#include "record/record.h"
#include "record/record_elements.h"
#include "record/record_window.h"
#include "record/tracker.h"
#include "support/fakes.h"
#include "support/widget_checks.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

using platform::toQString;
using record::Id;

namespace {

// The program's three windows as main() wires them, over services the test controls; every target 500000.
struct Program {
    fakes::Services services;
    record::Record rec;
    fakes::ScriptedRandom drillRandom;
    record::Drill drill{rec.slips(), drillRandom};
    record::HistoryKeeper keeper{services.seam};
    record::Tracker tracker{services.clock, rec};
    record::RecordWindow recordWindow{services.seam, rec, drill, keeper};
    practice::Form1 form{
        services.seam, [] {}, {&tracker, [this](platform::Focus f) { recordWindow.open(f); }, &drill}};
    QWidget* practice = platform::qt::widgetOf(form.window());

    Program() {
        tracker.changed = [this] { recordWindow.refresh(); };
        tracker.answered = [this](const record::Tracker::Answered& a) { keeper.answered(a); };
        keeper.changed = [this] { recordWindow.refreshHistory(); };
        form.window().show();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(practice);
        practice::onStartClick(form.window());
        services.timers.tickAll();
    }
    QWidget* top() const {
        return recordWindow.window() ? platform::qt::widgetOf(*recordWindow.window()) : nullptr;
    }
    template <class T = QWidget> T* child(Id id) const {
        return top()->findChild<T*>(toQString(record::frmRecordElements[+id].name));
    }
    QString cell(std::size_t row, std::size_t column) const {
        return child<QLineEdit>(record::cell(row, column))->text();
    }
    void answer(bool right, std::int64_t ms) {
        typeAnswer(right ? QString::fromStdString(form.window().text(+practice::Id::Label8)) : "1", ms);
    }
    void typeAnswer(const QString& typed, std::int64_t ms) {
        services.clock.advance(ms);
        QLineEdit* entry = practice->findChild<QLineEdit*>("Text1");
        entry->setText(typed);
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_Return);
    }
    QTabBar* pages() const { return child<QTabBar>(Id::tabPages); }
    int recordWindows() const {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->objectName() == "frmRecord" && w->isVisible();
        return n;
    }
    QMenu* openMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};

QAction* recordItem(QMenu* menu) {
    for (QAction* a : menu->actions())
        if (a->text() == "練習の記録(&S)...")
            return a;
    return nullptr;
}

} // namespace

class TestRecordWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::qt::setUpApplication(*qApp); }
    void tableAndTexts();
    void f2OpensItWithoutTheKeys();
    void contextMenuOpensIt_data();
    void contextMenuOpensIt();
    void followsEachAnswer();
    void copyResetAndClose();
    void pagesAndTheKeysBetweenThem();
    void weakKeysOfKnownSlips();
    void drillCheckBox();
    void historyPage();
    void eachChangeOfABoxActsOnce_data();
    void eachChangeOfABoxActsOnce();
};

void TestRecordWindow::tableAndTexts() {
    Program p;
    p.recordWindow.open(platform::Focus::Take);
    QVERIFY(QTest::qWaitForWindowExposed(p.top()));
    QCOMPARE(p.top()->windowTitle(), "Morvatoの練習の記録");
    // Each finger's label names its keys, those of the right hand until the learner chooses the left.
    checks::rowsBuilt(p.top(), record::frmRecordElements, {"lblIndex", "lblMiddle", "lblRing", "lblThumb"});
    const std::pair<Id, const char*> fingers[] = {{Id::lblIndex, "人差し指（1・4・7）"},
                                                  {Id::lblMiddle, "中指（2・5・8）"},
                                                  {Id::lblRing, "薬指（3・6・9）"},
                                                  {Id::lblThumb, "親指（0）"}};
    for (const auto& [label, text] : fingers)
        QCOMPARE(p.recordWindow.window()->text(+label), std::string(text));
    checks::nothingClipped(p.top(), "record window");
    checks::noInkOverlaps(p.top(), "record window");
    const char* columns[] = {"標準難易度", "高難易度", "合計"};
    const char* rows[] = {"解答数", "正解数", "正解率", "速さ（打鍵/分）", "1問の時間", "最速の正解"};
    for (std::size_t r = 0; r < 6; ++r)
        for (std::size_t c = 0; c < 3; ++c) {
            auto* box = p.child<QLineEdit>(record::cell(r, c));
            QCOMPARE(box->accessibleName(), QString::fromUtf8(columns[c]) + " " + QString::fromUtf8(rows[r]));
            QCOMPARE(box->text(), "—");
            QVERIFY(box->isReadOnly());
        }
    auto* chart = p.child<platform::ChartWidget>(Id::picChart);
    QCOMPARE(chart->accessibleName(), "1問ごとの時間（直近50問）");
    QCOMPARE(chart->accessibleDescription(), "まだ解答がありません");
    QCOMPARE(p.child<QPushButton>(Id::cmdCopy)->text(), "記録をコピー(&C)");
    QCOMPARE(p.child<QPushButton>(Id::cmdReset)->text(), "記録をリセット(&R)");
    QCOMPARE(p.child<QPushButton>(Id::cmdClose)->text(), "閉じる");
    // Two pages, the first shown; the second's elements wait hidden, named for a screen reader.
    QCOMPARE(p.pages()->count(), 3);
    QCOMPARE(p.pages()->tabText(0), "速さ");
    QCOMPARE(p.pages()->tabText(1), "苦手なキー");
    QCOMPARE(p.pages()->tabText(2), "これまで");
    QCOMPARE(p.pages()->currentIndex(), 0);
    QVERIFY(p.child(Id::picPad)->isHidden() && p.child(Id::txtOmission)->isHidden());
    const char* kinds[] = {"打ち間違い", "抜け", "余分", "入れ替え"};
    const Id kindBoxes[] = {Id::txtSubstitution, Id::txtOmission, Id::txtInsertion, Id::txtTransposition};
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(p.child(kindBoxes[k])->accessibleName(), QString::fromUtf8(kinds[k]));
        QCOMPARE(p.child<QLineEdit>(kindBoxes[k])->text(), "—");
    }
    QCOMPARE(p.child(Id::picPad)->accessibleName(), "テンキー別のミス率");
    QCOMPARE(p.child(Id::picPad)->accessibleDescription(), "まだ解答がありません");
    QCOMPARE(p.child<QCheckBox>(Id::chkDrill)->text(), "苦手なキーを多めに出す(&W)");
    // The other pages fit as the first does.
    p.pages()->setCurrentIndex(1);
    checks::nothingClipped(p.top(), "page 苦手なキー");
    checks::noInkOverlaps(p.top(), "page 苦手なキー");
    p.pages()->setCurrentIndex(2);
    checks::nothingClipped(p.top(), "page これまで");
    checks::noInkOverlaps(p.top(), "page これまで");
    // Out of the taskbar, like the About dialog: a dialog with a close box only.
    QCOMPARE(p.top()->windowType(), Qt::Dialog);
    QVERIFY(!(p.top()->windowFlags() & Qt::WindowMinimizeButtonHint));
}

void TestRecordWindow::f2OpensItWithoutTheKeys() {
    Program p;
    QLineEdit* entry = p.practice->findChild<QLineEdit*>("Text1");
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_F2);
    QVERIFY(p.top());
    QVERIFY(p.top()->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(QApplication::focusWidget(), entry);
    QTest::keyClicks(entry, "12"); // typing goes on
    QCOMPARE(entry->text(), "12");
    QTest::keyClick(entry, Qt::Key_F2); // again: the same window
    QCOMPARE(p.recordWindows(), 1);
    QCOMPARE(QApplication::focusWidget(), entry);
}

void TestRecordWindow::contextMenuOpensIt_data() {
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("keyboard");
    QTest::newRow("right-click on the window") << "" << false;
    QTest::newRow("right-click on the entry box") << "Text1" << false;
    QTest::newRow("Shift+F10 in the entry box") << "Text1" << true;
    QTest::newRow("Shift+F10 on a button") << "cmdchange" << true;
}

void TestRecordWindow::contextMenuOpensIt() {
    QFETCH(QString, over);
    QFETCH(bool, keyboard);
    Program p;
    QWidget* w = over.isEmpty() ? p.practice : p.practice->findChild<QWidget*>(over);
    if (keyboard) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(w, &e);
    }
    // The menu pops up while the event is delivered: a short wait, so a missing menu fails at once.
    QVERIFY(QTest::qWaitFor([&] { return p.openMenu() != nullptr; }, 1000));
    QMenu* menu = p.openMenu();
    QAction* item = recordItem(menu);
    QVERIFY(item);
    if (qobject_cast<QLineEdit*>(w)) // the box's own editing commands come first
        QVERIFY(menu->actions().indexOf(item) > 1);
    menu->close();
    item->trigger();
    QTRY_VERIFY(p.top()); // the item runs once the menu has closed
    QVERIFY(!p.top()->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(QTest::qWaitForWindowActive(p.top()));
    QCOMPARE(QApplication::focusWidget(), p.child(Id::txtAnswersStandard)); // the first figure
}

void TestRecordWindow::followsEachAnswer() {
    Program p;
    p.recordWindow.open(platform::Focus::Keep);
    p.answer(true, 2000);
    QCOMPARE(p.cell(0, 0), "1");
    QCOMPARE(p.cell(3, 0), "210");
    p.answer(false, 4000);
    QCOMPARE(p.cell(0, 0), "2");
    QCOMPARE(p.cell(2, 2), "50.0%");
    QCOMPARE(p.cell(4, 2), "3.0秒");
    QCOMPARE(p.cell(5, 2), "2.0秒");
    QCOMPARE(p.cell(0, 1), "—");
    auto* chart = p.child<platform::ChartWidget>(Id::picChart);
    QCOMPARE(chart->accessibleDescription(), "直近2問: 中央値 3.0秒, 最速 2.0秒, 最遅 4.0秒, 不正解 1問");
    QCOMPARE(chart->drawing().shapes.empty(), false);
    // The scoreboard's resets leave the record alone.
    p.practice->findChild<QPushButton*>("cmdreset")->click();
    p.practice->findChild<QPushButton*>("cmdreset2")->click();
    QCOMPARE(p.cell(0, 0), "2");
}

void TestRecordWindow::copyResetAndClose() {
    Program p;
    p.answer(true, 3000);
    p.recordWindow.open(platform::Focus::Take);
    QCOMPARE(p.cell(0, 0), "1"); // built with what the record holds
    p.child<QPushButton>(Id::cmdCopy)->click();
    const std::string figures = "Morvatoの練習の記録\n"
                                "\t標準難易度\t高難易度\t合計\n"
                                "解答数\t1\t—\t1\n"
                                "正解数\t1\t—\t1\n"
                                "正解率\t100.0%\t—\t100.0%\n"
                                "速さ（打鍵/分）\t140\t—\t140\n"
                                "1問の時間\t3.0秒\t—\t3.0秒\n"
                                "最速の正解\t3.0秒\t—\t3.0秒\n"
                                "速さ（打鍵/時）\t8,400\t—\t8,400\n"
                                "\n"
                                "テンキー別のミス率\n";
    QCOMPARE(p.services.clipboard.text.substr(0, figures.size()), figures);
    // The right answer presented 5 once and 0 five times.
    QVERIFY(p.services.clipboard.text.find("\n0\t5\t0\t0.0%\n") != std::string::npos);
    QVERIFY(p.services.clipboard.text.find("\n5\t1\t0\t0.0%\n") != std::string::npos);
    p.child<QPushButton>(Id::cmdReset)->click();
    QCOMPARE(p.cell(0, 0), "—");
    QCOMPARE(p.cell(0, 2), "—");
    QCOMPARE(p.form.window().text(+practice::Id::Text3), "1"); // the scoreboard keeps its count
    QTest::keyClick(p.child(Id::txtAnswersStandard), Qt::Key_Escape);
    QVERIFY(!p.recordWindow.window());
    QCOMPARE(p.recordWindows(), 0);
    p.recordWindow.open(platform::Focus::Take); // loaded afresh
    QCOMPARE(p.cell(0, 0), "—");
    QTest::keyClick(p.child(Id::txtRateTotal), Qt::Key_Return); // 閉じる is the default button too
    QVERIFY(!p.recordWindow.window());
}

// The tab strip changes the page; so do Ctrl+Tab and Ctrl+PageUp from anywhere, the focus moving to the new
// page's first element when it was on the old page; the window opens on the page last shown.
void TestRecordWindow::pagesAndTheKeysBetweenThem() {
    Program p;
    p.recordWindow.open(platform::Focus::Take);
    QVERIFY(QTest::qWaitForWindowActive(p.top()));
    QWidget* first = p.child(Id::txtAnswersStandard);
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(p.pages()->currentIndex(), 1);
    QVERIFY(first->isHidden() && p.child(Id::picChart)->isHidden());
    QVERIFY(p.child(Id::picPad)->isVisible() && p.child(Id::txtThumb)->isVisible());
    QCOMPARE(QApplication::focusWidget(), p.child(Id::picPad)); // the new page's first element
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(p.pages()->currentIndex(), 0);
    QVERIFY(first->isVisible() && p.child(Id::picPad)->isHidden());
    QCOMPARE(QApplication::focusWidget(), first);
    // A click on the second tab.
    QTest::mouseClick(p.pages(), Qt::LeftButton, {}, p.pages()->tabRect(1).center());
    QCOMPARE(p.pages()->currentIndex(), 1);
    QVERIFY(p.child(Id::txtOmission)->isVisible());
    // Closed and opened again, with F2: the page last shown.
    QTest::keyClick(p.top(), Qt::Key_Escape);
    QVERIFY(!p.recordWindow.window());
    QTest::keyClick(p.practice->findChild<QLineEdit*>("Text1"), Qt::Key_F2);
    QCOMPARE(p.pages()->currentIndex(), 1);
    QVERIFY(p.child(Id::picPad)->isVisible() && p.child(Id::txtAnswersStandard)->isHidden());
}

// Four wrong answers to 500000, one of each kind of slip, read back from the page.
void TestRecordWindow::weakKeysOfKnownSlips() {
    Program p;
    p.recordWindow.open(platform::Focus::Keep);
    p.typeAnswer("50000", 2000);   // a 0 left out
    p.typeAnswer("5000000", 2000); // a 0 typed twice
    p.typeAnswer("500080", 2000);  // 0 typed as 8
    p.typeAnswer("050000", 2000);  // 5 and 0 swapped
    const Id boxes[] = {Id::txtSubstitution, Id::txtOmission, Id::txtInsertion, Id::txtTransposition};
    for (Id id : boxes)
        QCOMPARE(p.child<QLineEdit>(id)->text(), "1回");
    // 5 presented 4 times, missed once (swapped); 0 presented 20 times, missed 3 times.
    QCOMPARE(p.child(Id::picPad)->accessibleDescription(),
             "苦手なキー: 5 25.0%（4回中1回）、0 15.0%（20回中3回）。未出題: 1, 2, 3, 4, 6, 7, 8, 9");
    QCOMPARE(p.child<QLineEdit>(Id::txtThumb)->text(), "15.0%");
    QCOMPARE(p.child<QLineEdit>(Id::txtMiddle)->text(), "25.0%");
    QCOMPARE(p.child<QLineEdit>(Id::txtIndex)->text(), "—");
    QCOMPARE(p.child<QLabel>(Id::lblConfusion1)->text(), "0→8 1回");
    QCOMPARE(p.child<QLabel>(Id::lblConfusion2)->text(), "");
    QVERIFY(!p.child<platform::ChartWidget>(Id::picPad)->drawing().shapes.empty());
    // The record's reset empties the page too.
    p.child<QPushButton>(Id::cmdReset)->click();
    QCOMPARE(p.child<QLineEdit>(Id::txtOmission)->text(), "—");
    QCOMPARE(p.child(Id::picPad)->accessibleDescription(), "まだ解答がありません");
    QCOMPARE(p.child<QLabel>(Id::lblConfusion1)->text(), "");
}

// The drill's check box: off at first, ticked with its access key, the page saying which source is in force;
// the drill stays on with the window closed, and the box shows it when the window opens again.
void TestRecordWindow::drillCheckBox() {
    Program p;
    p.recordWindow.open(platform::Focus::Take);
    QVERIFY(QTest::qWaitForWindowActive(p.top()));
    p.pages()->setCurrentIndex(1);
    auto* box = p.child<QCheckBox>(Id::chkDrill);
    QVERIFY(!box->isChecked() && !p.drill.on());
    QCOMPARE(p.child<QLabel>(Id::lblDrill)->text(), "いまの出題: いつもの出題（苦手なキーに寄せない）");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY(p.drill.on());
    QVERIFY(box->isChecked());
    QCOMPARE(p.child<QLabel>(Id::lblDrill)->text(),
             "いまの出題: 苦手なキーを多めに（数字ごとの重み＝(ミス＋1)÷(出題＋2)）");
    p.recordWindow.window()->close();
    QVERIFY(p.drill.on());
    p.recordWindow.open(platform::Focus::Take);
    QVERIFY(p.child<QCheckBox>(Id::chkDrill)->isChecked());
    p.child<QCheckBox>(Id::chkDrill)->click();
    QVERIFY(!p.drill.on());
}

// The page これまで: nothing kept and nothing read until the page is opened; Alt+K keeps the run's answers
// and every one after, the page showing where and what; a full disk said plainly, the practice going on;
// turned off, the user is asked, and the file stays or goes as answered.
void TestRecordWindow::historyPage() {
    Program p;
    auto& files = p.services.files;
    p.answer(true, 2000);
    p.answer(false, 3000);
    p.recordWindow.open(platform::Focus::Take);
    QVERIFY(QTest::qWaitForWindowActive(p.top()));
    QCOMPARE(files.reads, 0); // not read before the page is opened
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier); // round to the last
    QCOMPARE(p.pages()->currentIndex(), 2);
    QCOMPARE(files.reads, 1);
    auto* keep = p.child<QCheckBox>(Id::chkKeep);
    QCOMPARE(keep->text(), "練習の記録をこのパソコンに残す(&K)");
    QVERIFY(!keep->isChecked());
    QCOMPARE(p.child<QLineEdit>(Id::txtPath)->text(), "—");
    QCOMPARE(p.child<QLabel>(Id::lblKeeping)->text(), "このパソコンには記録を残していません。");
    QCOMPARE(keep->accessibleDescription(), "このパソコンには記録を残していません。");
    QCOMPARE(p.child<QLineEdit>(Id::txtDays)->text(), "—");
    QCOMPARE(p.child(Id::picDays)->accessibleDescription(), "まだ記録がありません");
    QVERIFY(files.files.empty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
    QTRY_VERIFY(keep->isChecked());
    QCOMPARE(p.child<QLineEdit>(Id::txtPath)->text(), "/data/morvato/history.tsv");
    QCOMPARE(p.child<QLabel>(Id::lblKeeping)->text(), "解答のたびに、下の場所に記録を残しています。");
    QCOMPARE(p.child<QLineEdit>(Id::txtDays)->text(), "1日");
    QCOMPARE(p.child<QLineEdit>(Id::txtAllAnswers)->text(), "2問");
    auto* table = p.child<QTableWidget>(Id::tblDays);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), "2026/12/13");
    QCOMPARE(table->item(0, 1)->text(), "2");
    QCOMPARE(table->item(0, 2)->text(), "50.0%");
    QVERIFY(p.child(Id::picDays)->accessibleDescription().startsWith("直近1日: "));
    p.answer(true, 2000);
    QCOMPARE(p.child<QLineEdit>(Id::txtAllAnswers)->text(), "3問"); // followed without reading again
    QCOMPARE(files.reads, 1);

    const std::size_t verdicts = p.services.messageBox.shown.size();
    files.failWith = platform::FileError::NoSpace;
    p.answer(true, 2000);
    QCOMPARE(p.services.messageBox.shown.size(), verdicts + 1); // the verdict, and nothing else
    QCOMPARE(p.child<QLabel>(Id::lblKeeping)->text(),
             "記録を残せていません: ディスクがいっぱいです。書き込めなかった1問は、書き込めるようになりしだい"
             "書き込みます。");
    files.failWith = platform::FileError::None;
    p.answer(true, 2000);
    QCOMPARE(p.child<QLineEdit>(Id::txtAllAnswers)->text(), "5問");
    QCOMPARE(p.child<QLabel>(Id::lblKeeping)->text(), "解答のたびに、下の場所に記録を残しています。");

    p.child<QPushButton>(Id::cmdCopy)->click();
    QVERIFY(p.services.clipboard.text.find(
                "\n練習日ごとの記録\n日付\t解答数\t正解率\t速さ（打鍵/分）\t1問の時間\n2026/12/13\t5\t") !=
            std::string::npos);
    p.child<QPushButton>(Id::cmdFolder)->click();
    QCOMPARE(files.shownFolders, std::vector<std::string>{"/data/morvato/history.tsv"});

    p.services.messageBox.answers = {false}; // keep what was kept
    keep->click();
    QCOMPARE(p.services.messageBox.shown.back().text,
             "これまでにこのパソコンに残した練習の記録を削除しますか？\n"
             "「いいえ」を選ぶと、記録はそのまま残ります（これからの解答は残しません）。");
    QVERIFY(!files.files.empty());
    QVERIFY(p.services.settings.values.empty());
    QCOMPARE(p.child<QLineEdit>(Id::txtPath)->text(), "—");
    keep->click();
    p.services.messageBox.answers = {true}; // delete it
    keep->click();
    QVERIFY(files.files.empty());
    QCOMPARE(p.child<QLineEdit>(Id::txtDays)->text(), "—");
}

// However the user changes a box (the mouse, Space, its access key, or an assistive tool's Toggle action,
// which Qt carries out with toggle() and no click), its handler runs once per change: the history turned on
// writes the run's answers, turned off asks once; the drill's line follows its box. A change the program
// makes (the box set back to the history's state after each handler) runs nothing.
enum class Means { Click, Space, AccessKey, ToggleAction };
Q_DECLARE_METATYPE(Means)

void TestRecordWindow::eachChangeOfABoxActsOnce_data() {
    QTest::addColumn<Means>("means");
    QTest::newRow("a click") << Means::Click;
    QTest::newRow("Space") << Means::Space;
    QTest::newRow("the access key") << Means::AccessKey;
    QTest::newRow("the accessibility Toggle action") << Means::ToggleAction;
}

void TestRecordWindow::eachChangeOfABoxActsOnce() {
    QFETCH(Means, means);
    Program p;
    p.answer(true, 2000);
    p.recordWindow.open(platform::Focus::Take);
    QVERIFY(QTest::qWaitForWindowActive(p.top()));
    const auto change = [&](QCheckBox* box, Qt::Key accessKey) {
        const bool was = box->isChecked();
        switch (means) {
        case Means::Click:
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            break;
        case Means::Space:
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
            break;
        case Means::AccessKey:
            QTest::keyClick(QApplication::focusWidget(), accessKey, Qt::AltModifier);
            break;
        case Means::ToggleAction: {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
            QVERIFY(a && a->actionInterface());
            QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            break;
        }
        }
        QTRY_VERIFY(box->isChecked() != was);
    };
    const std::size_t shownBefore = p.services.messageBox.shown.size();

    p.pages()->setCurrentIndex(2);
    auto* keep = p.child<QCheckBox>(Id::chkKeep);
    change(keep, Qt::Key_K);
    QCOMPARE(p.services.settings.values.size(), std::size_t{1});
    QCOMPARE(p.services.settings.values.at("history/keep"), "1");
    QCOMPARE(p.child<QLabel>(Id::lblKeeping)->text(), "解答のたびに、下の場所に記録を残しています。");
    QCOMPARE(keep->accessibleDescription(), "解答のたびに、下の場所に記録を残しています。");
    QCOMPARE(p.services.files.files.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(p.services.files.files.begin()->second).count("\t500000\t500000\t"), 1);
    QCOMPARE(p.services.messageBox.shown.size(), shownBefore); // on: nothing asked
    change(keep, Qt::Key_K);
    QCOMPARE(p.services.messageBox.shown.size(), shownBefore + 1); // off: asked once
    QVERIFY(p.services.settings.values.empty());
    QVERIFY(!keep->isChecked());
    QCOMPARE(p.child<QLabel>(Id::lblKeeping)->text(), "このパソコンには記録を残していません。");

    p.pages()->setCurrentIndex(1);
    auto* drill = p.child<QCheckBox>(Id::chkDrill);
    change(drill, Qt::Key_W);
    QVERIFY(p.drill.on());
    QCOMPARE(p.child<QLabel>(Id::lblDrill)->text(),
             "いまの出題: 苦手なキーを多めに（数字ごとの重み＝(ミス＋1)÷(出題＋2)）");
    change(drill, Qt::Key_W);
    QVERIFY(!p.drill.on());
    QCOMPARE(p.child<QLabel>(Id::lblDrill)->text(), "いまの出題: いつもの出題（苦手なキーに寄せない）");
    QCOMPARE(p.services.messageBox.shown.size(), shownBefore + 1);
}

QTEST_MAIN(TestRecordWindow)
#include "test_record_window.moc"
