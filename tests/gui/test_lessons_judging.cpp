// How the lessons window judges a learner, typed key by key on the clock the test moves, and read from what
// the window shows: a wrong key counts once at its place even when Backspace puts it right, and a key typed
// past the item counts and is named; the speed runs from each item's first key, so reading costs nothing,
// and every item counts, so waiting before slow items passes nothing; the test scores what stands at Enter,
// counts every right item's keystrokes and shows keystroke accuracy beside them; characters pasted or
// dropped into the entry are refused, in lessons, おまかせ and the test alike; a lesson's result is said
// once, and each piece of news comes from one element.

#include "support/lessons_program.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <map>
#include <string>
#include <vector>

using lessons::Id;
using lessons_program::Program;

namespace {

// "97.8%": thousandths rounded down.
std::string percent(std::int64_t part, std::int64_t whole) {
    const std::int64_t permille = part * 1000 / whole;
    return std::to_string(permille / 10) + "." + std::to_string(permille % 10) + "%";
}

std::int64_t sum(const std::vector<std::int64_t>& v) {
    std::int64_t s = 0;
    for (std::int64_t x : v)
        s += x;
    return s;
}

// Lesson 1's goals: 98 % and 60 keystrokes a minute.
std::string lesson1Result(bool passed, std::int64_t due, std::int64_t slips, std::int64_t speed) {
    return std::string(passed ? "合格" : "もう一度") + "　正確さ " + percent(due - slips, due) +
           "（目標 98%）　速さ " + std::to_string(speed) + " 打鍵/分（目標 60）";
}

// The learner's keys for lesson 1's items: `keys(i, item)` for the i-th, a key every `msPerKey(i)` after
// `readMs(i)` of reading. Returns the items' lengths.
template <class Keys, class Ms, class Read>
std::vector<std::int64_t> typeLesson1(Program& p, Keys keys, Ms msPerKey, Read readMs) {
    p.beginLesson(1);
    std::vector<std::int64_t> lengths;
    for (int i = 0; i < 20; ++i) {
        const std::string item = p.text(Id::lblItem);
        lengths.push_back(static_cast<std::int64_t>(item.size()));
        p.services.clock.advance(readMs(i));
        p.typeKeys(keys(i, item), msPerKey(i));
    }
    return lengths;
}

} // namespace

class LessonsJudgingTest : public QObject {
    Q_OBJECT
private slots:
    // Three items begun with a 9, erased at once: each entry stands right at Enter, and each is a slip,
    // named by the key that was due.
    void aSlipPutRightStillCounts() {
        Program p;
        std::map<char, int> slipped;
        const auto lengths = typeLesson1(
            p,
            [&](int i, const std::string& item) {
                if (i >= 3)
                    return item;
                ++slipped[item[0]];
                return "9B" + item;
            },
            [](int) { return 300; }, [](int) { return 1000; });
        QCOMPARE(p.text(Id::lblVerdict), std::string("✓ 正解"));
        const std::int64_t n = sum(lengths), due = n + 20;
        // Each right item's keys after its first over the time from its first key: the 9 and its erasing
        // take their time too.
        const std::int64_t speed = n * 60'000 / (300 * (n + 3 * 2));
        const std::string result = p.text(Id::txtResult);
        QVERIFY2(result.starts_with(lesson1Result((due - 3) * 1000 / due >= 980, due, 3, speed)),
                 result.c_str());
        for (const auto& [key, times] : slipped)
            QVERIFY2(result.find(std::string(1, key) + "（" + std::to_string(times) + "回）") !=
                         std::string::npos,
                     result.c_str());
    }

    // Three items with the last key doubled and left, one with it doubled and erased: four slips, named by
    // the keys typed past the items.
    void keysTypedPastTheItemAreSlipsAndNamed() {
        Program p;
        std::map<char, int> extra;
        const auto lengths = typeLesson1(
            p,
            [&](int i, const std::string& item) {
                if (i >= 4)
                    return item;
                ++extra[item.back()];
                return item + item.back() + (i == 3 ? "B" : "");
            },
            [](int) { return 300; }, [](int) { return 1000; });
        const std::int64_t due = sum(lengths) + 20;
        const std::string result = p.text(Id::txtResult);
        QVERIFY2(result.find("　正確さ " + percent(due - 4, due) + "（") != std::string::npos,
                 result.c_str());
        QVERIFY2(result.find("ミスしたキー: なし") == std::string::npos, result.c_str());
        for (const auto& [key, times] : extra)
            QVERIFY2(result.find(std::string(1, key) + "（" + std::to_string(times) + "回）") !=
                         std::string::npos,
                     result.c_str());
    }

    // 30 s of reading before each item, then a key every 0.8 s: 75 a minute, which passes a goal of 60.
    void readingBeforeTheFirstKeyCostsNothing() {
        Program p;
        typeLesson1(
            p, [](int, const std::string& item) { return item; }, [](int) { return 800; },
            [](int) { return 30'000; });
        const std::string result = p.text(Id::txtResult);
        QVERIFY2(result.starts_with("合格　正確さ 100.0%（目標 98%）　速さ 75 打鍵/分（目標 60）"),
                 result.c_str());
    }

    // Over a minute of waiting before each of 19 items typed a key every 2 s, then one item typed fast: every
    // item's keys and time count, and 30 a minute does not pass.
    void waitingBeforeSlowItemsPassesNothing() {
        Program p;
        const auto lengths = typeLesson1(
            p, [](int, const std::string& item) { return item; }, [](int i) { return i < 19 ? 2000 : 100; },
            [](int) { return 61'000; });
        const std::int64_t n = sum(lengths), last = lengths.back();
        const std::int64_t speed = n * 60'000 / ((n - last) * 2000 + last * 100);
        QVERIFY(speed < 60);
        const std::string result = p.text(Id::txtResult);
        QVERIFY2(result.starts_with(lesson1Result(false, n + 20, 0, speed)), result.c_str());
    }

    // A five-minute test: the first item answered after 70 s, begun with a wrong key put right; the second
    // typed at once. Both score, and both count in 打鍵/分; the slip shows in the keystroke accuracy alone.
    void theTestCountsEveryRightItemAndShowsKeystrokeAccuracy() {
        Program p;
        p.click(Id::cmdExam5);
        p.wakeUntil(lessons::Examiner::Phase::Main);
        const std::string first = p.text(Id::lblItem);
        p.services.clock.advance(70'000);
        p.typeKeys(std::string(first[0] == '9' ? "8" : "9") + "B" + first, 100);
        const std::string second = p.text(Id::lblItem);
        p.typeKeys(second, 100);
        p.wakeUntil(lessons::Examiner::Phase::Idle);
        const auto characters = static_cast<std::int64_t>(first.size() + second.size());
        const std::int64_t keys = characters + 2;
        QCOMPARE(p.text(Id::txtRight), std::string("2/2"));
        QCOMPARE(p.text(Id::txtCharacters), std::to_string(characters));
        QCOMPARE(p.text(Id::txtSpeed), std::to_string((2 * keys + 5) / 10)); // a fifth, halves up
        QCOMPARE(p.text(Id::txtAccuracy), percent(keys - 1, keys));
        QVERIFY2(p.text(Id::lblSpoken).ends_with("、打鍵の正確さ " + percent(keys - 1, keys)),
                 p.text(Id::lblSpoken).c_str());
    }

    void aPasteIsRefused_data() { Program::typingRows(); }
    // The item's first key typed, the rest pasted with Ctrl+V: no key typed it, so the entry goes back to
    // the first key and the learner is told to type; an item pasted whole would pass a lesson at any speed
    // and score in the test. Typed on from there, the item is judged as ever.
    void aPasteIsRefused() {
        QFETCH(int, what);
        Program p;
        p.beginTyping(what);
        const std::string item = p.text(Id::lblItem);
        QVERIFY2(item.size() >= 3, item.c_str());
        QWidget* entry = p.child(Id::txtEntry);
        p.services.clock.advance(500);
        QTest::keyClicks(entry, QString(QChar(item[0])), Qt::KeypadModifier);
        QGuiApplication::clipboard()->setText(QString::fromStdString(item.substr(1)));
        p.services.clock.advance(300);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        const std::string told = "貼り付けた文字は数えません。キーで打ってください。";
        QCOMPARE(p.text(Id::txtEntry), item.substr(0, 1));
        QCOMPARE(p.text(Id::lblVerdict), told);
        QCOMPARE(p.text(Id::lblSpoken), told);
        p.typeKeys(item.substr(1), 300);
        QCOMPARE(p.text(Id::lblVerdict), std::string("✓ 正解"));
    }

    // A lesson typed whole by pasting each item: nothing is taken, each Enter finds the entry empty and
    // answers nothing, and no result comes.
    void aLessonOfPastesIsNoLesson() {
        Program p;
        p.beginLesson(1);
        QWidget* entry = p.child(Id::txtEntry);
        for (int i = 0; i < 20; ++i) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(p.text(Id::lblItem)));
            p.services.clock.advance(100);
            QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(entry, Qt::Key_Return);
        }
        QCOMPARE(p.text(Id::lblProgress), std::string("1/20"));
        QCOMPARE(p.text(Id::txtResult), std::string("—"));
    }

    // The result is announced once: the focus goes to the button Enter presses, not to the result box,
    // where a screen reader would read it again.
    void aLessonsResultIsSaidOnce() {
        for (bool pass : {true, false}) {
            Program p;
            p.typeLesson(1, pass);
            const std::string result = p.text(Id::txtResult);
            QVERIFY2(result.starts_with(pass ? "合格　" : "もう一度　"), result.c_str());
            QCOMPARE(p.text(Id::lblSpoken), "結果　" + result);
            QCOMPARE(p.top()->focusWidget(), p.child(pass ? Id::cmdNext : Id::cmdRetry));
        }
    }

    // Each verdict, warning and result reaches a screen reader through the announcing label alone: a label
    // that showed it and announced it too would have it said twice.
    void newsIsAnnouncedByOneElement() {
        std::vector<std::string> announcing;
        for (const platform::Element& e : lessons::frmLessonsElements)
            if (e.flags & (platform::Live | platform::Announce))
                announcing.emplace_back(e.name);
        QCOMPARE(announcing, std::vector<std::string>{"lblSpoken"});
    }
};

QTEST_MAIN(LessonsJudgingTest)
#include "test_lessons_judging.moc"
