// When a lesson is passed: keystroke accuracy of 98.0 % and the lesson's goal speed, each at its edge; the
// result box's words; the list of lessons as a learner's progress fills it in; the key guide's next key and
// finger for every key of the pad, and its drawing.

#include "lessons/gate.h"
#include "lessons/guide.h"
#include "lessons/progress.h"

#include <QTest>

#include <algorithm>

using record::RunScore;

Q_DECLARE_METATYPE(RunScore)

namespace {

// A whole lesson's score: `due` keystrokes asked for, `slips` of them missed, `rightKeys` typed right in
// `ms` of typing.
RunScore score(std::int64_t due, std::int64_t slips, int rightKeys, std::int64_t ms) {
    RunScore s;
    s.answers = lessons::itemsPerLesson;
    s.dueKeys = due;
    s.slips = slips;
    s.speedKeys = rightKeys;
    s.typingMs = ms;
    return s;
}

// Twenty answers typed for real: `wrong` of them with one key typed as another, every one in 1.5 s.
RunScore typed(int wrong) {
    RunScore s;
    for (int i = 0; i < lessons::itemsPerLesson; ++i)
        s.add("4565", i < wrong ? "4665" : "4565", 1500, i >= wrong);
    return s;
}

} // namespace

class TestGate : public QObject {
    Q_OBJECT
private slots:
    void passesOnlyWithBothGoals_data();
    void passesOnlyWithBothGoals();
    void resultSaysBothFiguresAgainstTheirGoals();
    void slipsOfTypedAnswers();
    void listShowsProgress();
    void nextKeyAndFinger_data();
    void nextKeyAndFinger();
    void guideDrawsThePadWithTheNextKeyLit();
    void theLeftHandsFingering_data();
    void theLeftHandsFingering();
    void theGuideMarksTheLeftHand();
};

void TestGate::passesOnlyWithBothGoals_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<RunScore>("score");
    QTest::addColumn<bool>("passed");
    // 1,000 keystrokes due: 20 slips are 98.0 %, 21 are 97.9 %.
    QTest::newRow("98.0 %, at the goal speed") << 1 << score(1000, 20, 60, 60'000) << true;
    QTest::newRow("97.9 %") << 1 << score(1000, 21, 60, 60'000) << false;
    QTest::newRow("97.99 % shows and counts as 97.9") << 1 << score(10'000, 201, 60, 60'000) << false;
    QTest::newRow("goal - 1: 59 a minute") << 1 << score(1000, 0, 59, 60'000) << false;
    QTest::newRow("goal: 60 a minute") << 1 << score(1000, 0, 60, 60'000) << true;
    RunScore halfway = score(1000, 0, 60, 60'000);
    halfway.speedKeys += 59; // 119 keystrokes in two minutes
    halfway.typingMs += 60'000;
    QTest::newRow("59.5 a minute is short of 60") << 1 << halfway << false;
    // Each lesson at its goal and one keystroke a minute short of it: the goals the README's table gives.
    const int goals[] = {60, 60, 60, 60, 90, 100, 100, 100, 120};
    for (int lesson = 1; lesson <= 9; ++lesson) {
        const int goal = goals[lesson - 1];
        QTest::addRow("lesson %d's goal - 1: %d a minute", lesson, goal - 1)
            << lesson << score(1000, 0, goal - 1, 60'000) << false;
        QTest::addRow("lesson %d's goal: %d a minute", lesson, goal)
            << lesson << score(1000, 0, goal, 60'000) << true;
    }
    RunScore part = score(1000, 0, 600, 60'000);
    part.answers = 19;
    QTest::newRow("19 answers are no whole lesson") << 1 << part << false;
    // Kept by an earlier version without keystrokes: an answer over a minute was a pause, left out.
    RunScore paused;
    for (int i = 0; i < lessons::itemsPerLesson; ++i)
        paused.add("4565", "4565", 61'000, true);
    QTest::newRow("kept without keystrokes, nothing but pauses: no speed") << 1 << paused << false;
}

void TestGate::passesOnlyWithBothGoals() {
    QFETCH(int, lesson);
    QFETCH(RunScore, score);
    QFETCH(bool, passed);
    QCOMPARE(lessons::passes(lessons::lesson(lesson), score), passed);
}

void TestGate::resultSaysBothFiguresAgainstTheirGoals() {
    QCOMPARE(lessons::resultText(lessons::lesson(1), score(1000, 13, 134, 60'000)),
             std::string("合格　正確さ 98.7%（目標 98%）　速さ 134 打鍵/分（目標 60）　ミスしたキー: なし"));
    QCOMPARE(lessons::resultText(lessons::lesson(9), score(1000, 21, 1234, 60'000)),
             std::string(
                 "もう一度　正確さ 97.9%（目標 98%）　速さ 1,234 打鍵/分（目標 120）　ミスしたキー: なし"));
    QCOMPARE(lessons::runningText(RunScore{}), std::string("正確さ —　速さ — 打鍵/分"));
}

// Twenty answers of 4565 and Enter, each 1.5 s: 100 keystrokes due. Two with 5 typed as 6: 98 % and 90 right
// keystrokes in 30 s, 180 a minute. Three: 97 %.
void TestGate::slipsOfTypedAnswers() {
    QCOMPARE(
        lessons::resultText(lessons::lesson(1), typed(2)),
        std::string("合格　正確さ 98.0%（目標 98%）　速さ 180 打鍵/分（目標 60）　ミスしたキー: 5（2回）"));
    QVERIFY(!lessons::passes(lessons::lesson(1), typed(3)));
    RunScore s;
    s.add("03-1234", "03/1234", 2000, false); // a hyphen typed as a slash
    s.add("12.5", "1.25", 2000, false);       // the point swapped with the 2: both keys slipped
    s.add("789", "79", 2000, false);          // the 8 left out
    s.add("789", "7889", 2000, false);        // an 8 too many: no key due slipped
    QCOMPARE(lessons::slippedKeysText(s), std::string("-（1回）、8（1回）、2（1回）、.（1回）"));
    s.add("03-1234", "03-1334", 2000, false);
    QCOMPARE(lessons::slippedKeysText(s), std::string("2（2回）、-（1回）、8（1回）、.（1回）"));
}

void TestGate::listShowsProgress() {
    lessons::Progress p;
    QCOMPARE(p.recommended(), 1);
    p.add(1, score(1000, 0, 134, 60'000));
    p.add(1, score(1000, 0, 120, 60'000));  // slower: the best stays
    p.add(2, score(1000, 50, 200, 60'000)); // tried, not passed
    RunScore partial = typed(0);
    partial.answers = 3;
    p.add(3, partial); // begun only
    p.add(4, score(1000, 0, 1500, 60'000));
    QCOMPARE(p.recommended(), 2);
    QCOMPARE(lessons::listText(p), std::string("1. ホームポジション（4 5 6）　合格 134 打鍵/分\n"
                                               "2. 上の段（7 8 9）　未合格　次のおすすめ\n"
                                               "3. 下の段（1 2 3）　未合格\n"
                                               "4. 親指の 0　合格 1,500 打鍵/分\n"
                                               "5. すべての数字　未挑戦\n"
                                               "6. 小数点（.）　未挑戦\n"
                                               "7. ハイフンとスラッシュ（- /）　未挑戦\n"
                                               "8. たし算・かけ算の記号（+ *）　未挑戦\n"
                                               "9. 仕上げ　未挑戦\n"));
}

void TestGate::nextKeyAndFinger_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    const QString wrong = "打ち間違いがあります。BackSpace キーで消してください";
    // The ten-key fingering, every key of the pad.
    for (const auto& [key, finger] : {std::pair{"7", "人差し指"},
                                      {"4", "人差し指"},
                                      {"1", "人差し指"},
                                      {"8", "中指"},
                                      {"5", "中指"},
                                      {"2", "中指"},
                                      {"/", "中指"},
                                      {"9", "薬指"},
                                      {"6", "薬指"},
                                      {"3", "薬指"},
                                      {"*", "薬指"},
                                      {".", "薬指"},
                                      {"-", "小指"},
                                      {"+", "小指"},
                                      {"0", "親指"}})
        QTest::newRow(key) << QString("1%1").arg(key) << "1"
                           << QString("次のキー: %1（%2）").arg(key, finger);
    QTest::newRow("nothing typed yet") << "456"
                                       << ""
                                       << "次のキー: 4（人差し指）";
    QTest::newRow("the item whole: Enter") << "456"
                                           << "456"
                                           << "次のキー: Enter（小指）";
    QTest::newRow("a slip: Backspace") << "456"
                                       << "45" + QString("7") << wrong;
    QTest::newRow("a key too many") << "45"
                                    << "455" << wrong;
}

void TestGate::nextKeyAndFinger() {
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    const lessons::Next next = lessons::nextOf(item.toStdString(), typed.toStdString());
    QCOMPARE(QString::fromStdString(lessons::describeGuide(next)), said);
}

void TestGate::guideDrawsThePadWithTheNextKeyLit() {
    using platform::Shape;
    const auto lit = [](const platform::Drawing& d) {
        std::vector<Shape> out;
        for (const Shape& s : d.shapes)
            if (s.kind == Shape::Kind::Fill && s.ink == platform::Ink::Shade &&
                s.level == platform::shadeLevels - 1)
                out.push_back(s);
        return out;
    };
    const auto texts = [](const platform::Drawing& d) {
        std::vector<std::string> out;
        for (const Shape& s : d.shapes)
            if (s.kind == Shape::Kind::Text)
                out.push_back(s.text);
        return out;
    };
    const platform::Drawing none = lessons::drawGuide(std::nullopt, 5280, 2880);
    QVERIFY(lit(none).empty());
    // Every key of the pad, each with its finger's mark, and the legend naming the marks.
    const std::vector<std::string> t = texts(none);
    for (const char* label :
         {"Num Lock", "/", "*", "-",     "7", "8", "9",        "+",    "4",    "5",    "6",
          "1",        "2", "3", "Enter", "0", ".", "人差し指", "中指", "薬指", "小指", "親指"})
        QVERIFY2(std::count(t.begin(), t.end(), label) == 1, label);
    QCOMPARE(std::count(t.begin(), t.end(), "人"), 5); // 4 keys and the legend
    QCOMPARE(std::count(t.begin(), t.end(), "中"), 5);
    QCOMPARE(std::count(t.begin(), t.end(), "薬"), 6);
    QCOMPARE(std::count(t.begin(), t.end(), "小"), 4);
    QCOMPARE(std::count(t.begin(), t.end(), "親"), 2);

    // The next key alone is lit; 6 is the third key of the third row, Enter the fourth of rows four and five.
    const std::vector<Shape> six = lit(lessons::drawGuide(lessons::nextOf("6", ""), 5280, 2880));
    const std::vector<Shape> enter = lit(lessons::drawGuide(lessons::nextOf("6", "6"), 5280, 2880));
    QCOMPARE(six.size(), std::size_t{1});
    QCOMPARE(enter.size(), std::size_t{1});
    QVERIFY(six[0].x < enter[0].x && six[0].y < enter[0].y);
    QVERIFY(enter[0].h > 2 * six[0].h && enter[0].h < 3 * six[0].h); // two rows tall, with the gap between
    QVERIFY(lit(lessons::drawGuide(lessons::nextOf("6", "7"), 5280, 2880)).empty()); // astray: nothing lit

    // The bump: a short line across the middle of 5, and on no other key.
    const platform::Drawing five = lessons::drawGuide(lessons::nextOf("5", ""), 5280, 2880);
    const Shape key5 = lit(five)[0];
    int bumps = 0;
    for (const Shape& s : five.shapes)
        if (s.kind == Shape::Kind::Line && s.h == 0 && s.w > 0 && s.w < key5.w / 2) {
            ++bumps;
            QVERIFY(s.x > key5.x && s.x + s.w < key5.x + key5.w && s.y > key5.y && s.y < key5.y + key5.h);
        }
    QCOMPARE(bumps, 1);
}

// The left hand keeps its middle finger on 5, the bump, its ring finger on 4 and its index finger on 6; the
// ring finger takes 7 4 1, the index finger 9 6 3, the point and the signs and Enter on the right, the thumb
// 0, the little finger Num Lock.
void TestGate::theLeftHandsFingering_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("finger");
    for (const auto& [key, finger] : {std::pair{"7", "薬指"},
                                      {"4", "薬指"},
                                      {"1", "薬指"},
                                      {"8", "中指"},
                                      {"5", "中指"},
                                      {"2", "中指"},
                                      {"/", "中指"},
                                      {"9", "人差し指"},
                                      {"6", "人差し指"},
                                      {"3", "人差し指"},
                                      {"*", "人差し指"},
                                      {".", "人差し指"},
                                      {"-", "人差し指"},
                                      {"+", "人差し指"},
                                      {"0", "親指"}})
        QTest::newRow(key) << key << finger;
}

void TestGate::theLeftHandsFingering() {
    QFETCH(QString, key);
    QFETCH(QString, finger);
    const lessons::Next next = lessons::nextOf("1" + key.toStdString(), "1");
    QCOMPARE(QString::fromStdString(lessons::describeGuide(next, practice::keypad::Hand::Left)),
             QString("次のキー: %1（%2）").arg(key, finger));
    QCOMPARE(QString::fromStdString(
                 lessons::describeGuide(lessons::nextOf("6", "6"), practice::keypad::Hand::Left)),
             QString("次のキー: Enter（人差し指）"));
}

void TestGate::theGuideMarksTheLeftHand() {
    std::vector<std::string> t;
    for (const platform::Shape& s :
         lessons::drawGuide(std::nullopt, 5280, 2880, 0, practice::keypad::Hand::Left).shapes)
        if (s.kind == platform::Shape::Kind::Text)
            t.push_back(s.text);
    QCOMPARE(std::count(t.begin(), t.end(), "左手の指の印"), 1);
    QCOMPARE(std::count(t.begin(), t.end(), "人"), 9); // * - 9 + 6 3 Enter . and the legend
    QCOMPARE(std::count(t.begin(), t.end(), "中"), 5); // / 8 5 2
    QCOMPARE(std::count(t.begin(), t.end(), "薬"), 4); // 7 4 1
    QCOMPARE(std::count(t.begin(), t.end(), "小"), 2); // Num Lock
    QCOMPARE(std::count(t.begin(), t.end(), "親"), 2); // 0
}

QTEST_MAIN(TestGate)
#include "test_gate.moc"
