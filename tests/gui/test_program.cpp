// The whole program over services the test controls, as main() builds it: with a history kept, what it holds
// shows in the practice record from the first moment, whichever window opens first.

#include "app/program.h"
#include "platform/qt/window_qt.h"
#include "record/history/format.h"
#include "record/history/keystroke_line.h"
#include "record/record_elements.h"
#include "support/fakes.h"

#include <QTest>
#include <QWidget>

#include <string>

namespace {

// A round of おまかせ kept on an earlier day: 4 5 6 typed a key every 200 ms, each item right.
std::string keptRound() {
    using namespace record::history;
    const Timestamp began{2026, 12, 12, 9, 0, 0, 540};
    std::string file = head();
    for (const char* item : {"456654", "465564", "546645", "645465"}) {
        record::Keystrokes keys;
        std::int64_t ms = 1000;
        for (const char* c = item; *c; ++c, ms += 200)
            keys.push_back({ms, *c});
        keys.push_back({ms, record::enterKey});
        Timestamp when = began;
        when.second = 10;
        file += keystrokeLine(keys) +
                line({when, Activity{Activity::Kind::Coach, 0}, item, item, ms, 7, true, began});
    }
    return file;
}

// 4 5 6 right 8 times each, every one but an item's first (its reading time) timed at 200 ms.
constexpr const char* keptSpeeds =
    "4 300 打鍵/分（正確さ 100.0%）、5 300 打鍵/分（正確さ 100.0%）、6 300 打鍵/分（正確さ 100.0%）。"
    "速さのまだないキー: 7 8 9 1 2 3 0 . - / + *";

} // namespace

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void keptKeySpeedsShowWhicheverWindowOpensFirst_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("F2 in the practice window") << "F2";
        QTest::newRow("--record, as the launcher's action starts it") << "--record";
        QTest::newRow("the lessons first, then F2") << "lessons";
    }
    void keptKeySpeedsShowWhicheverWindowOpensFirst() {
        QFETCH(QString, how);
        fakes::Services s;
        s.files.files["/data/morvato/history.tsv"] = keptRound();
        s.settings.values["history/keep"] = "1";
        app::Program p(s.seam, 7);
        QWidget* practice = platform::qt::widgetOf(p.practiceWindow().window());
        if (how == "--record") {
            p.open({app::Opening::Record});
        } else {
            if (how == "lessons")
                p.open({app::Opening::Lessons});
            QTest::keyClick(practice, Qt::Key_F2);
        }
        platform::Window* record = p.recordWindow().window();
        QVERIFY(record);
        QCOMPARE(record->text(+record::Id::picSpeeds), std::string(keptSpeeds));
    }

    // Without a history nothing is read: the pad has no speeds.
    void withoutAHistoryThePadStartsEmpty() {
        fakes::Services s;
        app::Program p(s.seam, 7);
        p.open({app::Opening::Record});
        QCOMPARE(p.recordWindow().window()->text(+record::Id::picSpeeds),
                 std::string("速さのまだないキー: 4 5 6 7 8 9 1 2 3 0 . - / + *"));
        QCOMPARE(s.files.reads, 0);
    }
};

QTEST_MAIN(TestProgram)
#include "test_program.moc"
