// The page 苦手なキー's second view of its pad: each key's speed from the keystrokes of a round of おまかせ
// typed with 5 held back, in place of the miss rates, named and described key by key for a screen reader.

#include "platform/qt/chart.h"
#include "record/record_elements.h"
#include "record/record_window.h"
#include "support/lessons_program.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

using lessons_program::Program;

class RecordSpeedsTest : public QObject {
    Q_OBJECT
private slots:
    void thePadShowsEachKeysSpeed() {
        Program p;
        p.page(1);
        p.click(lessons::Id::cmdCoachRound);
        for (int i = 0; i < 20; ++i) {
            p.services.clock.advance(1000);
            p.typeKeys(p.text(lessons::Id::lblItem), [](char c) { return c == '5' ? 800 : 200; }, 100);
        }
        fakes::ScriptedRandom random;
        record::Drill drill{p.rec.slips(), random};
        record::RecordWindow recordWindow{p.services.seam, p.rec, drill, p.keeper};
        recordWindow.open(platform::Focus::Take);
        QWidget* top = platform::qt::widgetOf(*recordWindow.window());
        const auto child = [top](record::Id id) {
            return top->findChild<QWidget*>(platform::toQString(record::frmRecordElements[+id].name));
        };
        recordWindow.window()->setValue(+record::Id::tabPages, 1);
        record::showPage(*recordWindow.window(), record::Page::WeakKeys);
        QVERIFY(child(record::Id::picPad)->isVisible() && child(record::Id::picSpeeds)->isHidden());
        QTest::mouseClick(child(record::Id::chkSpeeds), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(child(record::Id::picPad)->isHidden() && child(record::Id::picSpeeds)->isVisible());
        QCOMPARE(static_cast<QLabel*>(child(record::Id::lblPad))->text(), "テンキー別の速さ");
        QCOMPARE(child(record::Id::picSpeeds)->accessibleName(), "テンキー別の速さ");
        QCOMPARE(child(record::Id::picSpeeds)->accessibleDescription(),
                 "4 300 打鍵/分（正確さ 100.0%）、5 75 打鍵/分（正確さ 100.0%）、6 300 打鍵/分（正確さ 100.0%）。"
                 "速さのまだないキー: 7 8 9 1 2 3 0 . - / + *");
        // And back to the miss rates.
        QTest::mouseClick(child(record::Id::chkSpeeds), Qt::LeftButton, {}, QPoint(8, 8));
        QVERIFY(child(record::Id::picPad)->isVisible() && child(record::Id::picSpeeds)->isHidden());
        QCOMPARE(static_cast<QLabel*>(child(record::Id::lblPad))->text(), "テンキー別のミス率");
    }
};

QTEST_MAIN(RecordSpeedsTest)
#include "test_record_speeds.moc"
