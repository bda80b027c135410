// The page おまかせ over real widgets, typed key by key on the clock the test moves: a round with one key
// slow names it the focus key, on the page and in the guide's pad of speeds; keys let in are said once; the
// target moved down in its box lets the next keys in; with the history kept, the keys in play and the target
// come back at the next start, and without it nothing is written.

#include "support/lessons_program.h"

#include <QTest>

#include <map>
#include <string>
#include <vector>

using lessons::Id;
using lessons_program::Program;

namespace {

// The page おまかせ shown and a round begun with its button.
void beginRound(Program& p) {
    p.page(1);
    p.click(Id::cmdCoachRound);
}

// A round typed right, each key after `msBefore(key)`; what the screen reader was told along the way.
template <class Before> std::vector<std::string> typeRound(Program& p, Before msBefore) {
    beginRound(p);
    std::vector<std::string> said{p.text(Id::lblSpoken)};
    for (int i = 0; i < 20; ++i) {
        p.services.clock.advance(1000); // reading
        p.typeKeys(p.text(Id::lblItem), msBefore, 100);
        said.push_back(p.text(Id::lblSpoken));
    }
    return said;
}

// The target typed in its box over what it held.
void typeTarget(Program& p, const char* target) {
    p.page(1);
    QWidget* box = p.child(Id::txtTarget);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, target);
}

// The speed the pad's text gives a key: "4 400 打鍵/分（…" -> 400.
int speedSaid(const std::string& pad, char key) {
    const std::string from = std::string(pad.find(std::string(1, key) + " ") == 0 ? "" : "、") + key + " ";
    const std::size_t at = pad.find(from);
    if (at == std::string::npos)
        return -1;
    std::string digits;
    for (std::size_t i = at + from.size(); i < pad.size() && (std::isdigit(pad[i]) || pad[i] == ','); ++i)
        if (pad[i] != ',')
            digits += pad[i];
    return digits.empty() ? -1 : std::stoi(digits);
}

} // namespace

class CoachPageTest : public QObject {
    Q_OBJECT
private slots:
    // 5 typed 0.8 s after the key before it, the others 0.2 s: 5 is the slowest key and the focus key.
    void aSlowKeyIsNamedTheFocusKey() {
        Program p;
        typeRound(p, [](char c) { return c == '5' ? 800 : 200; });
        QCOMPARE(p.text(Id::lblCoachTitle), std::string("おまかせ　ラウンド 1　キー: 4 5 6"));
        QCOMPARE(p.text(Id::lblItem), std::string("終了"));
        QCOMPARE(p.text(Id::lblFocus), std::string("集中するキー: 5（中指）"));
        const std::string pad = p.text(Id::picKeys);
        QCOMPARE(speedSaid(pad, '5'), 75);
        QCOMPARE(speedSaid(pad, '4'), 300);
        QCOMPARE(speedSaid(pad, '6'), 300);
        QVERIFY2(pad.ends_with("。まだのキー: 7 8 9 1 2 3 0 . - / + *"), pad.c_str());
        const std::string news = p.text(Id::lblCoachNews);
        QVERIFY2(news.starts_with("ラウンド 1 終了。いちばん遅いキー: 5（75 打鍵/分）。"), news.c_str());
        // Enter begins the next round, whose every other item holds 5.
        QTest::keyClick(p.top()->focusWidget(), Qt::Key_Return);
        QCOMPARE(p.coach.roundFocus(), '5');
        int holding = 0;
        for (const std::string& item : p.coach.round())
            holding += item.find('5') != std::string::npos;
        QVERIFY2(holding >= 10, std::to_string(holding).c_str());
    }

    // A fast, exact typist: 7 8 9 come after a round or two, said once with their fingers.
    void newKeysAreSaidOnce() {
        Program p;
        std::vector<std::string> said;
        for (int round = 0; round < 4 && p.coach.inPlay().size() == 3; ++round)
            for (const std::string& s : typeRound(p, [](char) { return 150; }))
                said.push_back(s);
        QCOMPARE(p.coach.inPlay(), std::string("456789"));
        const std::string news = "新しいキー: 7（人差し指）、8（中指）、9（薬指）";
        int times = 0;
        for (std::size_t i = 0; i < said.size(); ++i)
            times += said[i].find(news) != std::string::npos && (i == 0 || said[i] != said[i - 1]);
        QCOMPARE(times, 1);
        // The round's end still shows them, with what else moved.
        QVERIFY2(p.text(Id::lblCoachNews).starts_with(news + "。ラウンド "),
                 p.text(Id::lblCoachNews).c_str());
    }

    // Every key at 100 a minute holds the next back at the first target of 150. 200 typed in the box lets
    // nothing in on its way through 20; 90 does, as the next round begins.
    void theTargetMovedDownLetsTheNextKeysIn() {
        Program p;
        typeRound(p, [](char) { return 600; });
        typeRound(p, [](char) { return 600; });
        QCOMPARE(p.coach.inPlay(), std::string("456"));
        QCOMPARE(p.text(Id::txtTarget), std::string("150"));
        typeTarget(p, "200");
        QCOMPARE(p.coach.target(), 200);
        p.click(Id::cmdCoachRound);
        QCOMPARE(p.coach.inPlay(), std::string("456"));
        typeTarget(p, "90");
        QCOMPARE(p.coach.target(), 90);
        p.click(Id::cmdCoachRound);
        QCOMPARE(p.coach.inPlay(), std::string("456789"));
        const std::string news = "新しいキー: 7（人差し指）、8（中指）、9（薬指）";
        QVERIFY2(p.text(Id::lblSpoken).starts_with("ラウンド 4。" + news + "。"),
                 p.text(Id::lblSpoken).c_str());
        QCOMPARE(p.text(Id::lblCoachNews), news + "。");
    }

    // A target typed with the history off is kept once the history is turned on, and comes back at the next
    // start; so do keys let in under a lower target that the figures alone would not let in now.
    void choicesMadeBeforeTheHistoryComeBack() {
        Program earlier;
        typeTarget(earlier, "90");
        typeRound(earlier, [](char) { return 600; }); // 100 a minute: over 90, so 7 8 9 come in
        typeRound(earlier, [](char c) {
            return std::string_view("789").find(c) != std::string_view::npos ? 800 : 600;
        });
        QCOMPARE(earlier.coach.inPlay(), std::string("456789")); // 7 8 9 at 75 a minute let no more in
        typeTarget(earlier, "200");
        QVERIFY(earlier.services.settings.values.empty()); // nothing written while the history is off
        earlier.keeper.turnOn();
        earlier.keeper.flush();

        Program next(earlier.services.files.files);
        next.services.settings.values = earlier.services.settings.values;
        next.keeper.turnOn(); // as a start with the history kept reads it
        QCOMPARE(next.text(Id::txtTarget), std::string("200"));
        QCOMPARE(next.coach.target(), 200);
        QCOMPARE(next.coach.inPlay(), std::string("456789"));
    }

    // With the history kept: every answer a line of おまかせ after its keystrokes, the target a setting; the
    // next start has the keys in play, their figures and the target back. Without it, nothing is written.
    void keptProgressComesBack() {
        Program earlier;
        earlier.keeper.turnOn();
        typeTarget(earlier, "120");
        for (int round = 0; round < 4 && earlier.coach.inPlay().size() == 3; ++round)
            typeRound(earlier, [](char) { return 150; });
        QCOMPARE(earlier.coach.inPlay(), std::string("456789"));
        earlier.keeper.flush();
        const std::string file = earlier.services.files.files.begin()->second;
        QVERIFY(file.find("\tおまかせ\t") != std::string::npos);
        QVERIFY(file.find("\n打鍵\t") != std::string::npos);
        const record::KeyFigure four = earlier.rec.keys().of('4');

        Program next(earlier.services.files.files);
        next.services.settings.values = earlier.services.settings.values;
        next.keeper.turnOn(); // as a start with the history kept reads it
        QCOMPARE(next.coach.inPlay(), std::string("456789"));
        QCOMPARE(next.coach.target(), 120);
        QCOMPARE(next.text(Id::txtTarget), std::string("120"));
        QCOMPARE(next.rec.keys().of('4'), four);

        // Each answer is written as it is given: a kill after the third loses none of the three.
        Program killed;
        killed.keeper.turnOn();
        beginRound(killed);
        for (int i = 0; i < 3; ++i)
            killed.typeKeys(killed.text(Id::lblItem), 150);
        const std::string written = killed.services.files.files.begin()->second;
        int lines = 0;
        for (std::size_t at = 0; (at = written.find("\tおまかせ\t", at)) != std::string::npos; ++at)
            ++lines;
        QCOMPARE(lines, 3);

        Program off;
        typeRound(off, [](char) { return 150; });
        off.keeper.flush();
        QVERIFY(off.services.files.files.empty());
        QVERIFY(off.services.settings.values.empty());
    }
};

QTEST_MAIN(CoachPageTest)
#include "test_coach_page.moc"
