// The whole program over services the test controls, as main() builds it: with a history kept, what it holds
// shows in the practice record from the first moment, whichever window opens first; the practice window's
// keys count in each key's figures when they are the keypad's, and are kept with the answers; the page
// 苦手なキー shows the fingers of the hand the learner chose.

#include "app/program.h"
#include "lessons/lessons_elements.h"
#include "platform/qt/window_qt.h"
#include "practice/form1_elements.h"
#include "practice/round.h"
#include "record/history/format.h"
#include "record/history/keystroke_line.h"
#include "record/record_elements.h"
#include "support/fakes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <map>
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

// Every target of the practice window 456456.
constexpr float target456456 = 0.4564554691314697f;

// The practice begun, its entry clicked; answers typed a key every 200 ms, on the keypad or the main
// keyboard, each ended with Enter.
struct Practising {
    fakes::Services s;
    app::Program p{s.seam, 7};
    QWidget* window = platform::qt::widgetOf(p.practiceWindow().window());
    QLineEdit* entry = window->findChild<QLineEdit*>("Text1");

    explicit Practising(std::map<std::string, std::string> files = {}, bool keep = false) {
        s.files.files = std::move(files);
        if (keep)
            s.settings.values["history/keep"] = "1";
        s.random.values.assign(20, target456456);
        practice::onStartClick(p.practiceWindow().window());
        s.timers.tickAll();
        QTest::mouseClick(entry, Qt::LeftButton); // the placeholder goes
    }
    void answer(const std::string& typed, bool onPad) {
        s.clock.advance(1000); // reading the target
        for (char c : typed) {
            s.clock.advance(200);
            QTest::keyClicks(entry, QString(QChar(c)), onPad ? Qt::KeypadModifier : Qt::NoModifier);
        }
        QTest::keyClick(entry, Qt::Key_Return);
    }
    std::string speeds() {
        QTest::keyClick(window, Qt::Key_F2);
        return p.recordWindow().window()->text(+record::Id::picSpeeds);
    }
};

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

    // The practice window's keys typed on the keypad count for each key: 4 5 6 at 300 a minute on the pad of
    // speeds. Typed on the main keyboard's top row, the same answers count for none.
    void practiceKeysTypedOnTheKeypadCount() {
        Practising onPad;
        for (int i = 0; i < 3; ++i)
            onPad.answer("456456", true);
        QCOMPARE(onPad.s.messageBox.shown.size(), std::size_t{3});
        QCOMPARE(onPad.speeds(), std::string(keptSpeeds));

        Practising topRow;
        for (int i = 0; i < 3; ++i)
            topRow.answer("456456", false);
        QCOMPARE(topRow.s.messageBox.shown.size(), std::size_t{3});
        QCOMPARE(topRow.speeds(), std::string("速さのまだないキー: 4 5 6 7 8 9 1 2 3 0 . - / + *"));
    }

    // Kept with the history: each answer's keys on a line before it, and the pad the same at the next start.
    void practiceKeysAreKeptWithTheirAnswers() {
        std::map<std::string, std::string> files;
        {
            Practising earlier({}, true);
            for (int i = 0; i < 3; ++i)
                earlier.answer("456456", true);
            earlier.answer("456456", false); // the top row's keys: nothing for the keys' figures to keep
            files = earlier.s.files.files;
        }
        const std::string& kept = files["/data/morvato/history.tsv"];
        int keystrokeLines = 0, answers = 0;
        for (std::size_t at = 0; (at = kept.find("\n打鍵\t", at)) != std::string::npos; ++at)
            ++keystrokeLines;
        for (std::size_t at = 0; (at = kept.find("\t標準難易度\t456456\t456456\t", at)) != std::string::npos;
             ++at)
            ++answers;
        QCOMPARE(keystrokeLines, 3);
        QCOMPARE(answers, 4);
        QVERIFY2(kept.find("\n打鍵\t41200 5200 6200 4200 5200 6200 E0\n") != std::string::npos, kept.c_str());
        Practising next(files, true);
        QCOMPARE(next.speeds(), std::string(keptSpeeds));
    }

    // One answer with its last 6 typed as 5: a miss of the ring finger's for the right hand, of the index
    // finger's for the left, and the finger's labels name their keys for the hand chosen in the lessons.
    void weakKeysShowTheFingersOfTheHandChosen() {
        Practising p;
        p.answer("456455", true);
        QTest::keyClick(p.window, Qt::Key_F2);
        platform::Window& record = *p.p.recordWindow().window();
        QCOMPARE(record.text(+record::Id::lblRing), std::string("薬指（3・6・9）"));
        QCOMPARE(record.text(+record::Id::txtRing), std::string("50.0%"));
        QCOMPARE(record.text(+record::Id::txtIndex), std::string("0.0%"));
        p.p.open({app::Opening::Lessons});
        QWidget* lessonsWindow = platform::qt::widgetOf(*p.p.lessonsWindow().window());
        QTest::mouseClick(lessonsWindow->findChild<QCheckBox*>("chkLeftHand"), Qt::LeftButton);
        QCOMPARE(record.text(+record::Id::lblIndex), std::string("人差し指（3・6・9）"));
        QCOMPARE(record.text(+record::Id::lblRing), std::string("薬指（1・4・7）"));
        QCOMPARE(record.text(+record::Id::txtIndex), std::string("50.0%"));
        QCOMPARE(record.text(+record::Id::txtRing), std::string("0.0%"));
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
