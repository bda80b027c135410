// The masking and difficulty toggles: captions, state texts, password characters, entry boxes, where the
// target stands, and which scoreboard row the next answer counts in.

#include "practice/options.h"
#include "practice/round.h"
#include "support/practice_fixture.h"

#include <QTest>

#include <array>

using practice::Id;
namespace text = practice::text;

namespace {
// The 0.25 has to be queued before start(), which draws the first target from it: 999999 * 0.25 +
// 1 is 250000.75, cut down to 250000. Tests that answer the first target rely on that number.
struct Screen : PracticeFixture {
    Screen() {
        services.random.values = {0.25f};
        start();
    }
    void mask() { practice::onMaskingClick(w); }
    // The value is queued ahead of the click because the switch itself draws a new target.
    void difficulty(float u) {
        services.random.values.push_back(u);
        practice::onDifficultyClick(w, services.seam);
    }
    // nextU is queued before the click, so that the target drawn after a right answer has its
    // value ready. The default of 0.5 gives 500000 in standard mode and 500000000000000 in high
    // mode.
    void answer(Id entry, const std::string& typed, float nextU = 0.5f) {
        services.random.values.push_back(nextU);
        w.setText(+entry, typed);
        practice::onOkClick(w, services.seam);
    }
    // Standard and high alternate: even places belong to the standard row, odd places to the high
    // row. The first four are the current right and wrong counts, the last four the high scores.
    std::array<std::string, 8> scores() const {
        return {text(Id::Text3), text(Id::Text4), text(Id::Text5), text(Id::Text6),
                text(Id::Text7), text(Id::Text8), text(Id::Text9), text(Id::Text10)};
    }
};
} // namespace

class TestOptions : public QObject {
    Q_OBJECT
private slots:
    void maskingTogglesBothBoxes_data();
    void maskingTogglesBothBoxes();
    void maskedEntryIsJudgedByTypedText();
    void difficultyTogglesMode_data();
    void difficultyTogglesMode();
    void highModeCountsInItsRow();
    void switchingNeverTouchesScoreboard();
    void maskingCarriesAcrossModes();
};

void TestOptions::maskingTogglesBothBoxes_data() {
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("state");
    QTest::addColumn<uint>("passwordChar");
    QTest::newRow("once: masked") << 1 << QString::fromUtf8(text::toPlain.data())
                                  << QString::fromUtf8(text::maskedState.data()) << uint('*');
    QTest::newRow("twice: plain again")
        << 2 << QString::fromUtf8(text::toMasked.data()) << QString::fromUtf8(text::plainState.data()) << 0u;
    QTest::newRow("three times: masked") << 3 << QString::fromUtf8(text::toPlain.data())
                                         << QString::fromUtf8(text::maskedState.data()) << uint('*');
}

void TestOptions::maskingTogglesBothBoxes() {
    QFETCH(int, clicks);
    QFETCH(QString, caption);
    QFETCH(QString, state);
    QFETCH(uint, passwordChar);
    Screen s;
    // Checked before the first click, so that the empty box found later is known to be the
    // toggle's work.
    QCOMPARE(s.text(Id::Text1), text::placeholder);
    for (int i = 0; i < clicks; ++i) {
        s.w.setText(+Id::Text1, "12"); // half-typed entries are discarded
        s.w.setText(+Id::Text2, "34");
        s.mask();
    }
    QCOMPARE(QString::fromStdString(s.text(Id::cmdchange)), caption);
    QCOMPARE(QString::fromStdString(s.text(Id::Label5)), state);
    QCOMPARE(uint(s.w.passwordChar(+Id::Text1)), passwordChar);
    QCOMPARE(uint(s.w.passwordChar(+Id::Text2)), passwordChar);
    QCOMPARE(s.text(Id::Text1), "");
    QCOMPARE(s.text(Id::Text2), "");
    QCOMPARE(s.text(Id::Label8), "250000"); // the target stays
    // The one draw is that of start(); masking must not use up a random value.
    QCOMPARE(s.services.random.draws, 1);
}

void TestOptions::maskedEntryIsJudgedByTypedText() {
    Screen s;
    s.mask();
    s.answer(Id::Text1, "250000");
    QCOMPARE(s.services.messageBox.shown.back().text, text::correct);
    // Asterisks are what a masked box displays, so this would pass if the displayed characters
    // were judged instead of the typed ones.
    s.answer(Id::Text1, "******");
    QCOMPARE(s.services.messageBox.shown.back().text, text::wrong);
}

void TestOptions::difficultyTogglesMode_data() {
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("high");
    QTest::addColumn<float>("u");
    QTest::addColumn<QString>("target");
    QTest::newRow("to high") << 1 << true << 0.5f << "500000000000000";
    QTest::newRow("back to standard") << 2 << false << 0.75f << "750000";
    QTest::newRow("high again") << 3 << true << 0.125f << "125000000000000";
}

void TestOptions::difficultyTogglesMode() {
    QFETCH(int, clicks);
    QFETCH(bool, high);
    QFETCH(float, u);
    QFETCH(QString, target);
    Screen s;
    // The earlier clicks draw from 0.9 and the last one from u. In the second row the target must
    // therefore be 750000, from 0.75, and not the 250000 that standard mode showed at the start.
    for (int i = 1; i < clicks; ++i)
        s.difficulty(0.9f);
    s.w.setText(+Id::Text1, "1");
    s.w.setText(+Id::Text2, "2");
    s.difficulty(u);
    QCOMPARE(s.text(Id::cmdchange2), high ? text::toStandard : text::toHigh);
    QCOMPARE(s.text(Id::Label7), high ? text::highMode : text::standardMode);
    QCOMPARE(s.w.visible(+Id::Text2), high);
    QCOMPARE(s.w.visible(+Id::Text1), !high);
    QCOMPARE(QString::fromStdString(s.text(Id::Label8)), target); // drawn afresh, never restored
    const platform::Bounds b = s.w.bounds(+Id::Label8);
    // The label is moved with the mode, since 15 digits need more room than six. Neither place is
    // the 1440 of the element table.
    QCOMPARE(b.left, high ? 1560 : 2040);
    QCOMPARE(b.top, 360);
    QCOMPARE(s.text(Id::Text1), "");
    QCOMPARE(s.text(Id::Text2), "");
    QCOMPARE(practice::modeInForce(s.w), high ? practice::Mode::High : practice::Mode::Standard);
}

void TestOptions::highModeCountsInItsRow() {
    Screen s;
    // The largest float below one, 1 - 2^-24, gives the largest target: 999999999999999 * u + 1 is
    // about 999999940395355.22, cut down to the text below.
    s.difficulty(fakes::largestBelowOne);
    const std::string longTarget = s.text(Id::Label8);
    QCOMPARE(longTarget, "999999940395355"); // 15 digits, compared as text
    s.answer(Id::Text2, longTarget, 0.5f);
    QCOMPARE(s.services.messageBox.shown.back().text, text::correct);
    QCOMPARE(s.text(Id::Label8), "500000000000000");
    // Fourteen digits against fifteen. The queued 0.5 gives the same target again, so the next
    // answer is also a near miss whether or not a wrong answer draws.
    s.answer(Id::Text2, "50000000000000", 0.5f); // one digit short
    QCOMPARE(s.services.messageBox.shown.back().text, text::wrong);
    s.answer(Id::Text2, "5000000000000000"); // one digit too many
    // One right and two wrong answers, in the high places alone; the high scores follow the
    // current counts.
    QCOMPARE(s.scores(), (std::array<std::string, 8>{"0", "1", "0", "2", "0", "1", "0", "2"}));
}

void TestOptions::switchingNeverTouchesScoreboard() {
    Screen s;
    // One right and one wrong answer make the row differ from zeros, so a switch that cleared the
    // scores would be noticed.
    s.answer(Id::Text1, "250000");
    s.answer(Id::Text1, "x");
    const auto before = s.scores();
    for (int i = 0; i < 4; ++i) {
        s.difficulty(0.5f);
        s.mask();
    }
    QCOMPARE(s.scores(), before);
}

void TestOptions::maskingCarriesAcrossModes() {
    Screen s;
    s.mask();
    s.difficulty(0.5f);
    QCOMPARE(s.w.passwordChar(+Id::Text2), U'*');
    // Unmasking in high mode must reach Text1 too, although it is hidden then.
    s.mask();
    QCOMPARE(s.w.passwordChar(+Id::Text1), char32_t(0));
    QCOMPARE(s.w.passwordChar(+Id::Text2), char32_t(0));
}

QTEST_MAIN(TestOptions)
#include "test_options.moc"
