// The lessons' items: only the keys of their lesson, about half of them the keys the lesson adds, never one
// character three times in a row, the shapes of amounts, codes, dates and sums; and drawn from a source of
// their own, so the practice window's targets stay what they always were.

#include "lessons/exam/examiner.h"
#include "lessons/items.h"
#include "lessons/tutor.h"
#include "platform/random.h"
#include "practice/form1.h"
#include "practice/form1_elements.h"
#include "practice/round.h"
#include "record/history/keeper.h"
#include "support/fakes.h"

#include <QDate>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <string>

namespace {

// Lessons of one kind drawn many times over from one source, as a learner repeating them would see them.
std::vector<std::string> manyItems(int lesson, int lessons = 50) {
    platform::FixedSeedRandom random(0x5eed + static_cast<std::uint64_t>(lesson));
    lessons::Items items(random);
    std::vector<std::string> out;
    for (int i = 0; i < lessons; ++i)
        for (std::string& s : items.draw(lessons::lesson(lesson)))
            out.push_back(std::move(s));
    return out;
}

bool validDate(const QString& s) {
    const QDate d = QDate::fromString(s, "yyyy/MM/dd");
    return d.isValid();
}

int digitsIn(const std::string& s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

} // namespace

class TestItems : public QObject {
    Q_OBJECT
private slots:
    void keysOfTheLessonOnly_data();
    void keysOfTheLessonOnly();
    void aboutHalfAreTheNewKeys_data();
    void aboutHalfAreTheNewKeys();
    void shapesOfTheSymbolLessons_data();
    void shapesOfTheSymbolLessons();
    void everyShapeComes();
    void everyDrawnDateExists_data();
    void everyDrawnDateExists();
    void practiceTargetsAreLeftAlone();
    void freshItemsAtEveryStart();
};

void TestItems::keysOfTheLessonOnly_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shape"); // the whole item
    QTest::newRow("1: 4 5 6, 3 to 5") << 1 << "456"
                                      << "[456]{3,5}";
    QTest::newRow("2: 4 to 9, 3 to 5") << 2 << "456789"
                                       << "[4-9]{3,5}";
    QTest::newRow("3: 1 to 9, 3 to 6") << 3 << "123456789"
                                       << "[1-9]{3,6}";
    QTest::newRow("4: every digit, 3 to 6") << 4 << "0123456789"
                                            << "[0-9]{3,6}";
    QTest::newRow("5: 3 to 8 digits, no leading 0") << 5 << "0123456789"
                                                    << "[1-9][0-9]{2,7}";
    QTest::newRow("6: digits and the point") << 6 << "0123456789."
                                             << ".*";
    QTest::newRow("7: digits, hyphen, slash") << 7 << "0123456789-/"
                                              << ".*";
    QTest::newRow("8: digits, plus, times") << 8 << "0123456789+*"
                                            << ".*";
    QTest::newRow("9: every key") << 9 << "0123456789.-/+*"
                                  << ".*";
}

void TestItems::keysOfTheLessonOnly() {
    QFETCH(int, lesson);
    QFETCH(QString, keys);
    QFETCH(QString, shape);
    const QRegularExpression whole(QRegularExpression::anchoredPattern(shape));
    platform::FixedSeedRandom random(7);
    lessons::Items items(random);
    QCOMPARE(items.draw(lessons::lesson(lesson)).size(), std::size_t{20});
    for (const std::string& item : manyItems(lesson)) {
        const QString q = QString::fromStdString(item);
        QVERIFY2(whole.match(q).hasMatch(), qPrintable(q));
        for (QChar c : q)
            QVERIFY2(keys.contains(c), qPrintable(q));
        QVERIFY2(!lessons::hasTriple(item), qPrintable(q));
        QVERIFY2(item.size() <= 24 && digitsIn(item) <= 15, qPrintable(q));
    }
}

void TestItems::aboutHalfAreTheNewKeys_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("added");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("1: every key is new") << 1 << "456" << 1.0 << 1.0;
    QTest::newRow("2: 7 8 9") << 2 << "789" << 0.4 << 0.6;
    QTest::newRow("3: 1 2 3") << 3 << "123" << 0.4 << 0.6;
    QTest::newRow("4: 0") << 4 << "0" << 0.4 << 0.6;
    // The symbols stand where real numbers have them, which is fewer places than half.
    QTest::newRow("6: the point") << 6 << "." << 0.12 << 0.32;
    QTest::newRow("7: hyphen and slash") << 7 << "-/" << 0.12 << 0.32;
    QTest::newRow("8: plus and times") << 8 << "+*" << 0.12 << 0.32;
}

// Each lesson of 20 items on its own, not only on average over many.
void TestItems::aboutHalfAreTheNewKeys() {
    QFETCH(int, lesson);
    QFETCH(QString, added);
    QFETCH(double, low);
    QFETCH(double, high);
    platform::FixedSeedRandom random(99);
    lessons::Items items(random);
    double least = 1, most = 0;
    for (int n = 0; n < 200; ++n) {
        int fromAdded = 0, all = 0;
        QString typed;
        for (const std::string& item : items.draw(lessons::lesson(lesson))) {
            const QString q = QString::fromStdString(item);
            typed += q;
            int here = 0;
            for (QChar c : q)
                ++all, here += added.contains(c);
            fromAdded += here;
            if (lesson >= 6) // a symbol in every item, where such numbers have it
                QVERIFY2(here > 0, qPrintable(q));
        }
        for (QChar key : added) // each new key in every run
            QVERIFY2(typed.contains(key), qPrintable(QString("no %1 in %2").arg(key).arg(typed)));
        const double share = double(fromAdded) / all;
        least = std::min(least, share), most = std::max(most, share);
        QVERIFY2(share >= low && share <= high, qPrintable(QString("%1 of %2").arg(fromAdded).arg(all)));
    }
    qInfo("lesson %d: the new keys are %.0f%% to %.0f%% of a run's characters", lesson, 100 * least,
          100 * most);
}

void TestItems::shapesOfTheSymbolLessons_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QStringList>("shapes");
    // Amounts as written: never ending in 0. Postal codes, never 000. Fixed lines of ten digits whose
    // two-digit area codes are the two in use (03, 06) and whose local part begins 2 to 9. Mobiles 090, 080,
    // 070.
    const QString amount = R"((0|[1-9][0-9]{0,4})\.[0-9]?[1-9])";
    const QString postal = R"((?!000)[0-9]{3}-[0-9]{4})",
                  city = R"(0[36]-[2-9][0-9]{3}-[0-9]{4}|0[1-9][0-9]-[2-9][0-9]{2}-[0-9]{4}|)"
                         R"(0[1-9][0-9]{2}-[2-9][0-9]-[0-9]{4})",
                  mobile = R"(0[789]0-[1-9][0-9]{3}-[0-9]{4})",
                  date = R"((19|20)[0-9]{2}/[01][0-9]/[0-3][0-9])";
    const QString sum = R"([1-9][0-9]{0,3}[+*][1-9][0-9]{0,2}([+*][1-9][0-9]{0,2})?)";
    QTest::newRow("6: amounts") << 6 << QStringList{amount};
    QTest::newRow("7: postal codes, phone numbers, dates") << 7 << QStringList{postal, city, mobile, date};
    QTest::newRow("8: sums") << 8 << QStringList{sum};
    QTest::newRow("9: all of them, and numbers up to 15 digits")
        << 9 << QStringList{amount, postal, city, mobile, date, sum, "[1-9][0-9]{3,14}"};
}

void TestItems::shapesOfTheSymbolLessons() {
    QFETCH(int, lesson);
    QFETCH(QStringList, shapes);
    const QRegularExpression any(QRegularExpression::anchoredPattern(shapes.join('|')));
    const QRegularExpression date(QRegularExpression::anchoredPattern("[0-9]{4}/[0-9]{2}/[0-9]{2}"));
    for (const std::string& item : manyItems(lesson)) {
        const QString q = QString::fromStdString(item);
        QVERIFY2(any.match(q).hasMatch(), qPrintable(q));
        if (date.match(q).hasMatch())
            QVERIFY2(validDate(q), qPrintable(q));
    }
}

// Over many lessons every kind of item turns up: postal codes, phone numbers of both kinds, dates, and in the
// last lesson long plain numbers and each symbol.
void TestItems::everyShapeComes() {
    const std::vector<std::string> codes = manyItems(7), mixture = manyItems(9);
    const auto some = [](const std::vector<std::string>& items, const char* pattern) {
        const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
        return std::any_of(items.begin(), items.end(), [&](const std::string& s) {
            return re.match(QString::fromStdString(s)).hasMatch();
        });
    };
    QVERIFY(some(codes, "[0-9]{3}-[0-9]{4}"));
    QVERIFY(some(codes, "0[36]-[0-9]{4}-[0-9]{4}"));
    QVERIFY(some(codes, "0[1-9][0-9]-[0-9]{3}-[0-9]{4}"));
    QVERIFY(some(codes, "0[1-9][0-9]{2}-[0-9]{2}-[0-9]{4}"));
    QVERIFY(some(codes, "0[789]0-[0-9]{4}-[0-9]{4}"));
    QVERIFY(some(codes, "[0-9]{4}/[0-9]{2}/[0-9]{2}"));
    QVERIFY(some(mixture, "[0-9]{15}"));
    for (const char* symbol : {"\\.", "-", "/", "\\+", "\\*"})
        QVERIFY2(some(mixture, qPrintable(QString(".*%1.*").arg(symbol))), symbol);
}

void TestItems::everyDrawnDateExists_data() {
    QTest::addColumn<int>("lesson"); // 0 for the test's items
    QTest::newRow("lesson 7") << 7;
    QTest::newRow("lesson 9") << 9;
    QTest::newRow("the test") << 0;
}

// Thousands of dates, as many learners would meet them: none that no calendar has (2026/02/30, 2027/04/31),
// and in lesson 7, where dates are common, every month up to its own last day, 29 February in a leap year.
void TestItems::everyDrawnDateExists() {
    QFETCH(int, lesson);
    std::vector<std::string> drawn;
    if (lesson > 0) {
        drawn = manyItems(lesson, 2000);
    } else {
        platform::FixedSeedRandom random(0x7e57);
        lessons::Items items(random);
        for (int i = 0; i < 40'000; ++i)
            drawn.push_back(items.mixed(lessons::examDigits));
    }
    const QRegularExpression date(QRegularExpression::anchoredPattern("([0-9]{4})/([0-9]{2})/([0-9]{2})"));
    int dates = 0, leapDays = 0;
    std::array<int, 13> lastDay{};
    for (const std::string& item : drawn) {
        const QRegularExpressionMatch m = date.match(QString::fromStdString(item));
        if (!m.hasMatch())
            continue;
        ++dates;
        QVERIFY2(validDate(m.captured(0)), item.c_str());
        const int month = m.captured(2).toInt(), day = m.captured(3).toInt();
        if (month < 1 || month > 12)
            continue; // already failed above
        lastDay[static_cast<std::size_t>(month)] = std::max(lastDay[static_cast<std::size_t>(month)], day);
        leapDays += month == 2 && day == 29;
    }
    QVERIFY(dates > 500);
    if (lesson == 7) {
        const std::array<int, 13> monthLengths{0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        QCOMPARE(lastDay, monthLengths);
        QVERIFY(leapDays > 0);
    }
}

// The practice window's first targets are the same whether lessons were typed between its answers or not.
void TestItems::practiceTargetsAreLeftAlone() {
    platform::FixedSeedRandom random;
    fakes::RecordingMessageBox box;
    fakes::CountingProcessEnd end;
    fakes::ManualTimers timers;
    fakes::ManualClock clock;
    fakes::RecordingClipboard clipboard;
    platform::Services seam{box, random, end, timers, clock, clipboard};
    practice::Form1 form{seam, [] {}};
    record::Record rec;
    record::HistoryKeeper keeper(seam);
    lessons::Tutor tutor(clock, rec, keeper, platform::freshSeed());
    platform::Window& w = form.window();
    practice::onStartClick(w);
    timers.tickAll();
    std::vector<std::string> targets{w.text(+practice::Id::Label8)};
    for (int lesson = 1; lesson <= 9; ++lesson) {
        tutor.begin(lesson);
        while (!tutor.run()->done())
            tutor.answer(tutor.run()->item());
        practice::onOkClick(w, seam);
        targets.push_back(w.text(+practice::Id::Label8));
    }
    // The first targets of every run, lessons or none.
    const std::vector<std::string> pinned{"280825", "936750", "600054", "396705", "943360", "378701"};
    for (std::size_t i = 0; i < pinned.size(); ++i)
        QCOMPARE(targets[i], pinned[i]);
}

// Two runs of the program, as a learner starts it on two days: lesson 1 and the test bring other items, so
// that neither is learnt by heart.
void TestItems::freshItemsAtEveryStart() {
    fakes::Services s;
    record::Record rec;
    record::HistoryKeeper keeper(s.seam);
    std::vector<std::vector<std::string>> lessonOne, tests;
    for (int run = 0; run < 2; ++run) {
        lessons::Tutor tutor(s.clock, rec, keeper, platform::freshSeed());
        tutor.begin(1);
        lessonOne.push_back(tutor.run()->items);
        lessons::Examiner examiner(s.clock, s.timers, rec, keeper, platform::freshSeed());
        examiner.start(1);
        s.clock.advance(lessons::countdownMs);
        examiner.advance("");
        std::vector<std::string> items;
        for (int i = 0; i < 5; ++i) {
            items.push_back(examiner.item());
            examiner.answer(examiner.item());
        }
        tests.push_back(items);
        examiner.stop();
    }
    QVERIFY(lessonOne[0] != lessonOne[1]);
    QVERIFY(tests[0] != tests[1]);
}

QTEST_MAIN(TestItems)
#include "test_items.moc"
