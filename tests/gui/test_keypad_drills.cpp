// The lessons window as a drill of the keypad's own keys, over real widgets: a digit or sign from the main
// keyboard is not taken in a lesson, in おまかせ or in the test, and the learner is told once an item; the
// left hand's fingering follows its check box into the guide, the tip and the coach's words; slips, wrong
// answers and a lesson passed or a round ended are heard while 音で知らせる is ticked, and nothing otherwise;
// both choices are kept with a history, and with nothing else.

#include "support/lessons_program.h"

#include <QCheckBox>
#include <QTest>

#include <string>
#include <vector>

using lessons::Id;
using lessons_program::Program;
using platform::Sound;

namespace {

constexpr const char* padOnly = "テンキーで打ってください（上の段の数字キーは数えません）";

void tick(Program& p, Id box) { QTest::mouseClick(p.child<QCheckBox>(box), Qt::LeftButton); }

} // namespace

class KeypadDrillsTest : public QObject {
    Q_OBJECT
private slots:
    void theMainKeyboardIsNotTaken_data() { Program::typingRows(); }
    // The item's first key on the keypad, then its second on the main keyboard's top row: the entry stays
    // as it was, and the learner is told, once for the item. No keystroke is counted for it: the item typed
    // on from there on the keypad is right, with no slip. The main Enter still ends the answer.
    void theMainKeyboardIsNotTaken() {
        QFETCH(int, what);
        Program p;
        p.beginTyping(what);
        const std::string item = p.text(Id::lblItem);
        QWidget* entry = p.child(Id::txtEntry);
        QTest::keyClicks(entry, QString(QChar(item[0])), Qt::KeypadModifier);
        QTest::keyClicks(entry, QString(QChar(item[1])));
        QCOMPARE(p.text(Id::txtEntry), item.substr(0, 1));
        QCOMPARE(p.text(Id::lblVerdict), std::string(padOnly));
        QCOMPARE(p.text(Id::lblSpoken), std::string(padOnly));
        p.window().setText(+Id::lblSpoken, "—"); // heard; a second key of the item is not said again
        QTest::keyClicks(entry, QString::fromStdString(item.substr(1)));
        QCOMPARE(p.text(Id::txtEntry), item.substr(0, 1));
        QCOMPARE(p.text(Id::lblSpoken), std::string("—"));
        QTest::keyClicks(entry, QString::fromStdString(item.substr(1)), Qt::KeypadModifier);
        QTest::keyClick(entry, Qt::Key_Return); // the main keyboard's Enter
        QCOMPARE(p.text(Id::lblVerdict), std::string("✓ 正解"));
        const std::string next = p.text(Id::lblItem);
        QTest::keyClicks(entry, QString(QChar(next[0]))); // the next item is told again
        QCOMPARE(p.text(Id::lblSpoken), std::string(padOnly));
        if (what == 0)
            QCOMPARE(p.tutor.run()->score.slips, 0);
        else if (what == 1)
            QCOMPARE(p.coach.score().slips, 0);
        else
            QCOMPARE(p.examiner.score().slips, 0);
    }

    // The target's box is no drill of the keypad: it takes the main keyboard's digits.
    void theTargetTakesTheMainKeyboard() {
        Program p;
        p.page(1);
        QWidget* box = p.child(Id::txtTarget);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "180");
        QCOMPARE(p.coach.target(), 180);
    }

    // With 左手で打つ ticked, 4 5 6 are the ring, middle and index fingers' in the guide, the tip names the
    // left hand, and the coach names the focus key's finger of the left hand. Unticked, all goes back.
    void theLeftHandFollowsItsBox() {
        Program p;
        QCOMPARE(p.text(Id::lblTip).substr(0, 40),
                 std::string("テンキーの 5 には小さな突起があります。右手").substr(0, 40));
        tick(p, Id::chkLeftHand);
        QVERIFY2(p.text(Id::lblTip).find("左手の中指をそこに置き、薬指を 4、人差し指を 6") !=
                     std::string::npos,
                 p.text(Id::lblTip).c_str());
        p.beginLesson(1);
        QVERIFY2(p.text(Id::lblTip).starts_with("左手の中指を 5 に、薬指を 4、人差し指を 6 に置きます。"),
                 p.text(Id::lblTip).c_str());
        const std::string item = p.text(Id::lblItem);
        const std::string fingers[] = {"薬指", "中指", "人差し指"}; // of 4, 5, 6
        QCOMPARE(p.text(Id::picGuide),
                 "次のキー: " + item.substr(0, 1) + "（" + fingers[item[0] - '4'] + "）");
        p.page(1); // おまかせ: its focus key before any keystroke is 4, the first key
        QCOMPARE(p.text(Id::lblFocus), std::string("集中するキー: 4（薬指）"));
        tick(p, Id::chkLeftHand);
        QCOMPARE(p.text(Id::lblFocus), std::string("集中するキー: 4（人差し指）"));
        QVERIFY(p.text(Id::lblTip).starts_with("右手の人差し指を 4、中指を 5、薬指を 6 に置きます。"));
    }

    void soundsAreHeardOnlyWhenAskedFor_data() {
        QTest::addColumn<int>("what");
        QTest::addColumn<bool>("on");
        QTest::newRow("a lesson, sounds off") << 0 << false;
        QTest::newRow("a lesson, sounds on") << 0 << true;
        QTest::newRow("おまかせ, sounds off") << 1 << false;
        QTest::newRow("おまかせ, sounds on") << 1 << true;
        QTest::newRow("the test, sounds off") << 2 << false;
        QTest::newRow("the test, sounds on") << 2 << true;
    }
    // A slip put right, then (but in a lesson, which a wrong answer could fail) a wrong answer, then every
    // item right: each slip and the wrong answer are heard as they come, and the lesson passed, the round or
    // the test ended once, at its end.
    void soundsAreHeardOnlyWhenAskedFor() {
        QFETCH(int, what);
        QFETCH(bool, on);
        Program p;
        if (on)
            tick(p, Id::chkSound);
        QCOMPARE(p.services.sounds.prepared, on ? 1 : 0); // loaded as the box is ticked, not before
        p.beginTyping(what);
        std::vector<Sound> expected;
        // A slip at the first place, put right with Backspace.
        const std::string first = p.text(Id::lblItem);
        const char wrong = first[0] == '4' ? '5' : '4';
        p.typeKeys(std::string(1, wrong) + "B" + first, 200);
        expected.push_back(Sound::Slip);
        if (what != 0) { // a lesson with a wrong answer in it would not pass: it is typed right throughout
            p.typeKeys(p.text(Id::lblItem) + "0", 200); // a key past the item: a slip, and a wrong answer
            expected.insert(expected.end(), {Sound::Slip, Sound::Wrong});
        }
        if (what == 2) {
            while (p.wake(0) && p.examiner.phase() == lessons::Examiner::Phase::Main) // items typed right
                p.typeKeys(p.text(Id::lblItem), 100);                                 // until the time is up
        } else {
            while (p.text(Id::lblItem) != "合格" && p.text(Id::lblItem) != "終了")
                p.typeKeys(p.text(Id::lblItem), 150);
        }
        expected.push_back(Sound::Done);
        QCOMPARE(p.services.sounds.played, on ? expected : std::vector<Sound>{});
    }

    // Kept with a history: the hand and the sounds come back at the next start, their boxes ticked; turned
    // off, the history takes them with it. Without one, nothing is written.
    void choicesAreKeptWithTheHistory() {
        Program earlier;
        tick(earlier, Id::chkLeftHand);
        tick(earlier, Id::chkSound);
        QVERIFY(earlier.services.settings.values.empty());
        earlier.keeper.turnOn();
        QCOMPARE(earlier.services.settings.values["lessons/hand"], std::string("left"));
        QCOMPARE(earlier.services.settings.values["lessons/sounds"], std::string("1"));

        Program next(earlier.services.files.files);
        next.services.settings.values = earlier.services.settings.values;
        next.keeper.turnOn(); // as a start with the history kept reads it
        QVERIFY(next.child<QCheckBox>(Id::chkLeftHand)->isChecked());
        QVERIFY(next.child<QCheckBox>(Id::chkSound)->isChecked());
        QVERIFY(next.services.sounds.prepared > 0);
        QVERIFY(next.text(Id::lblTip).find("左手") != std::string::npos);

        next.keeper.turnOff(false);
        QVERIFY(next.services.settings.values.empty());
    }
};

QTEST_MAIN(KeypadDrillsTest)
#include "test_keypad_drills.moc"
