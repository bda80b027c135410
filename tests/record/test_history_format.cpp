// The history file's format: each answer's line written out by hand and read back to the same answer, escapes
// and all; the lines the reader must refuse (cut short, edited, from a newer format, junk); the file's head.

#include "record/history/format.h"

#include <QTest>

#include <string>

using record::history::Activity;
using record::history::Entry;
using record::history::Mode;
using record::history::Timestamp;

// Qt Test carries the table's values in QVariant, so both types must be known to the meta-type
// system before addColumn and QFETCH can name them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(std::string)

namespace {
// The last number is the offset from UTC in minutes: 540 is 9 × 60, written +09:00. The text below
// spells out the same moment by hand, so the two must change together.
const Timestamp tokyo{2026, 12, 13, 10, 15, 30, 540};
const std::string tokyoText = "2026-12-13T10:15:30+09:00";
// When the lesson or test of the lines below began.
const Timestamp began{2026, 12, 13, 10, 14, 2, 540};
const std::string beganText = "2026-12-13T10:14:02+09:00";
constexpr Activity lesson(int n) { return {Activity::Kind::Lesson, n}; }
} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs first and fills
// the table, then its namesake runs once for each row.
class TestHistoryFormat : public QObject {
    Q_OBJECT
private slots:
    void answerLineRoundTrip_data();
    void answerLineRoundTrip();
    void refusesLinesItCannotTrust_data();
    void refusesLinesItCannotTrust();
    void acceptsHarmlessEdits_data();
    void acceptsHarmlessEdits();
    void headNamesFormatAndColumns();
    void headLinesAreKnownInAnyVersion();
    void countedAgreesWithTheWholeEntry();
};

void TestHistoryFormat::answerLineRoundTrip_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<std::string>("text");
    // Only the typed entry varies. The verdict stays true even where the entry differs from the
    // target 123456, so these rows also show that the writer goes by the flag and does not compare
    // the two.
    const auto e = [](std::string entry) {
        return Entry{tokyo, Mode::Standard, "123456", std::move(entry), 2840, 7, true};
    };
    // The field is given as it stands in the file, already escaped. A doubled backslash in this
    // source is a single one in the line.
    const auto row = [](std::string field) {
        return tokyoText + "\t標準難易度\t123456\t" + field + "\t2840\t7\t正解\n";
    };
    QTest::newRow("right in standard mode") << e("123456") << row("123456");
    // The offset's sign covers hours and minutes together: -210 is -(3 × 60 + 30), written -03:30.
    // Fifteen digits is the longest practice target taken; the refusals below include one of 16.
    QTest::newRow("15 digits, wrong, in high difficulty, west of UTC")
        << Entry{{2026, 1, 2, 3, 4, 5, -210},
                 Mode::High,
                 "999999999999999",
                 "999999999999998",
                 9120,
                 16,
                 false}
        << std::string(
               "2026-01-02T03:04:05-03:30\t高難易度\t999999999999999\t999999999999998\t9120\t16\t不正解\n");
    // The empty field keeps its place between two tabs, so the line still has its seven fields.
    QTest::newRow("an empty entry") << Entry{tokyo, Mode::Standard, "7", "", 1500, 1, false}
                                    << tokyoText + "\t標準難易度\t7\t\t1500\t1\t不正解\n";
    QTest::newRow("a pause of ten minutes at UTC on a leap day")
        << Entry{{2028, 2, 29, 23, 59, 59, 0}, Mode::Standard, "42", "42", 600000, 3, true}
        << std::string("2028-02-29T23:59:59+00:00\t標準難易度\t42\t42\t600000\t3\t正解\n");
    // A raw tab would split the field and a raw line feed the line, so each becomes a backslash
    // and a letter. The backslash itself is doubled so that reading back is unambiguous.
    QTest::newRow("backslash, tab, line feed, carriage return")
        << e("a\\b\tc\nd\re") << row("a\\\\b\\tc\\nd\\re");
    // The user typed four characters here. Without the doubled backslash the line would hold \x41,
    // which reads back as the single letter A.
    QTest::newRow("a backslash before x is no escape") << e("\\x41") << row("\\\\x41");
    // The length 6 is given because the NUL would otherwise end the string at once.
    QTest::newRow("NUL, other C0 controls, DEL and the double quote")
        << e(std::string("\0\x01\x1F\x7F\"1", 6)) << row("\\x00\\x01\\x1F\\x7F\\x221");
    // U+0085 and U+009F take two bytes each in UTF-8, and each byte gets its own escape. U+00A0 is
    // the first character past the C1 range and stays as it is.
    QTest::newRow("C1 controls, but not a no-break space")
        << e("\xC2\x85\xC2\x9F\xC2\xA0") << row("\\xC2\\x85\\xC2\\x9F\xC2\xA0");
    // The literal is split because a C++ hex escape takes in every hex digit that follows: \x802
    // would be one number. ED A0 80 would be U+D800, which valid UTF-8 may not hold, so its bytes
    // are escaped one by one.
    QTest::newRow("a lone surrogate between digits") << e("1\xED\xA0\x80"
                                                          "2")
                                                     << row("1\\xED\\xA0\\x802");
    // FF and 80 cannot begin a character, and E3 81 lacks the third byte that E3 calls for.
    QTest::newRow("stray and cut bytes") << e("\xFF\x80\xE3\x81") << row("\\xFF\\x80\\xE3\\x81");
    // C0 B1 is a two-byte spelling of the digit 1, which UTF-8 forbids; F4 90 80 80 would be
    // U+110000, one past the last code point.
    QTest::newRow("overlong and past U+10FFFF")
        << e("\xC0\xB1\xF4\x90\x80\x80") << row("\\xC0\\xB1\\xF4\\x90\\x80\\x80");
    QTest::newRow("full-width digits, kana and an emoji as they are")
        << e("１２３あ\xF0\x9F\x98\x80") << row("１２３あ\xF0\x9F\x98\x80");
    // A spreadsheet would work out a cell beginning with = + - @ as a formula: a backslash stands first.
    QTest::newRow("an entry that a spreadsheet would work out") << e("=1+2") << row("\\=1+2");
    QTest::newRow("a leading plus, minus and at sign") << e("+81") << row("\\+81");
    QTest::newRow("a leading minus") << e("-5") << row("\\-5");
    QTest::newRow("a leading at sign") << e("@SUM(1)") << row("\\@SUM(1)");
    QTest::newRow("the same characters further on are left alone") << e("1=2+3-4@") << row("1=2+3-4@");
    // The typed backslash is doubled, and the equals sign is then no longer first and needs no
    // guard. So this entry stays distinct from =1, whose line holds a single backslash.
    QTest::newRow("a backslash before an equals sign") << e("\\=1") << row("\\\\=1");
    // Outside the practice modes a line has an eighth field, the time the lesson or test began.
    QTest::newRow("a lesson's answer, with when the lesson began")
        << Entry{tokyo, lesson(3), "456", "465", 1500, 4, false, began}
        << tokyoText + "\tレッスン3\t456\t465\t1500\t4\t不正解\t" + beganText + "\n";
    QTest::newRow("a lesson's phone number")
        << Entry{tokyo, lesson(7), "03-1234-5678", "03-1234-5678", 5200, 13, true, began}
        << tokyoText + "\tレッスン7\t03-1234-5678\t03-1234-5678\t5200\t13\t正解\t" + beganText + "\n";
    QTest::newRow("a test's answer that begins with a minus")
        << Entry{tokyo, Activity{Activity::Kind::Test, 5}, "120+35", "-120+35", 3000, 8, false, began}
        << tokyoText + "\t検定5分\t120+35\t\\-120+35\t3000\t8\t不正解\t" + beganText + "\n";
    // The target is 24 characters long, 15 + 1 + 2 + 1 + 5, the longest accepted here; 25 are
    // refused below. This activity's number is 0 and does not show in its name.
    QTest::newRow("the minute of practice before a test, 24 characters")
        << Entry{tokyo,
                 Activity{Activity::Kind::TestPractice, 0},
                 "123456789012345.25*12345",
                 "123456789012345.25*12345",
                 9000,
                 25,
                 true,
                 began}
        << tokyoText + "\t検定の練習\t123456789012345.25*12345\t123456789012345.25*12345\t9000\t25\t正解\t" +
               beganText + "\n";
    // Running out of time has a verdict of its own, which takes the place of 不正解 although correct
    // is false.
    Entry timeUp{tokyo, Activity{Activity::Kind::Test, 5}, "03-1234-5678", "03-12", 2400, 6, false, began};
    timeUp.timeUp = true;
    QTest::newRow("a test's item on screen when its time ran out")
        << timeUp << tokyoText + "\t検定5分\t03-1234-5678\t03-12\t2400\t6\t時間切れ\t" + beganText + "\n";
    QTest::newRow("the coach's answer")
        << Entry{tokyo, Activity{Activity::Kind::Coach, 0}, "4789", "4798", 2100, 5, false, began}
        << tokyoText + "\tおまかせ\t4789\t4798\t2100\t5\t不正解\t" + beganText + "\n";
    QTest::newRow("a one-minute test")
        << Entry{tokyo, Activity{Activity::Kind::Test, 1}, "0.75", "0.75", 2000, 5, true, began}
        << tokyoText + "\t検定1分\t0.75\t0.75\t2000\t5\t正解\t" + beganText + "\n";
}

// Writing is checked against the hand-written text, and reading starts from that text too, so a
// mistake shared by writer and reader cannot cancel out. The check of back must come before it is
// dereferenced.
void TestHistoryFormat::answerLineRoundTrip() {
    QFETCH(Entry, entry);
    QFETCH(std::string, text);
    QCOMPARE(record::history::line(entry), text);
    const auto back = record::history::parse(text);
    QVERIFY(back);
    QCOMPARE(back->entry, entry.entry);
    QVERIFY(*back == entry);
}

void TestHistoryFormat::refusesLinesItCannotTrust_data() {
    QTest::addColumn<std::string>("text");
    const std::string good = tokyoText + "\t標準難易度\t123456\t123456\t2840\t7\t正解\n";
    // Replaces the first match only, and the text sought must be in the line, or replace throws.
    // Since 123456 stands there twice, the rows include a neighbouring field: "\t123456\t2840"
    // hits the entry, "\t123456\t123456" starts at the target.
    const auto with = [&](std::string_view from, std::string_view to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // The final line feed is the sign that a line was written whole; without it even seven good
    // fields are refused.
    QTest::newRow("torn: no line feed") << good.substr(0, good.size() - 1);
    QTest::newRow("torn inside the verdict") << tokyoText + "\t標準難易度\t123456\t123456\t2840\t7\t正\n";
    QTest::newRow("torn inside the date") << std::string("2026-12-1");
    QTest::newRow("empty") << std::string();
    QTest::newRow("a line feed alone") << std::string("\n");
    QTest::newRow("two lines in one") << with("\t123456\t2840", "\t123\n456\t2840");
    QTest::newRow("six fields") << with("\t7\t", "\t");
    QTest::newRow("eight fields: a newer format") << with("正解\n", "正解\tx\n");
    QTest::newRow("milliseconds with a letter") << with("2840", "28a0");
    QTest::newRow("negative milliseconds") << with("2840", "-2840");
    QTest::newRow("no milliseconds") << with("\t2840\t", "\t\t");
    QTest::newRow("16 digits of milliseconds") << with("2840", "1234567890123456");
    QTest::newRow("7 digits of keystrokes") << with("\t7\t", "\t1000000\t");
    QTest::newRow("a target with a space") << with("\t123456\t123456", "\t123 56\t123456");
    QTest::newRow("16 digits of target") << with("\t123456\t123456", "\t1234567890123456\t123456");
    QTest::newRow("no target") << with("\t123456\t123456", "\t\t123456");
    // 2026 is no leap year; the same day in 2028 is accepted in the round trip.
    QTest::newRow("29 February 2026") << with("2026-12-13", "2026-02-29");
    QTest::newRow("month 13") << with("2026-12-13", "2026-13-01");
    QTest::newRow("hour 24") << with("T10:", "T24:");
    QTest::newRow("a space for the T") << with("T10", " 10");
    QTest::newRow("Z for the offset") << with("+09:00", "Z");
    QTest::newRow("an offset without its colon") << with("+09:00", "+0900");
    QTest::newRow("an offset of 24 hours") << with("+09:00", "+24:00");
    QTest::newRow("a date as a spreadsheet writes it") << with(tokyoText, "2026/12/13 10:15");
    QTest::newRow("an unknown mode") << with("標準難易度", "標準");
    QTest::newRow("an unknown verdict") << with("正解\n", "○\n");
    QTest::newRow("an unknown escape") << with("\t123456\t2840", "\t12\\q56\t2840");
    // The escape needs two hex digits, and the tab after the 4 ends the field first.
    QTest::newRow("half a hex escape") << with("\t123456\t2840", "\t12\\x4\t2840");
    QTest::newRow("a hex escape of no hex") << with("\t123456\t2840", "\t12\\xZZ\t2840");
    QTest::newRow("a backslash at the end of the entry") << with("\t123456\t2840", "\t123456\\\t2840");
    // Six tabs make seven fields, the right number, so the refusal must come from what the fields
    // hold. The length 11 keeps the leading NUL from ending the string.
    QTest::newRow("binary junk") << std::string("\x00\x01\xFE\xFF\t\t\t\t\t\t\n", 11);
    QTest::newRow("a sentence") << std::string("ここは手で書いた行です\n");
    // The head's lines are not answers: parse refuses them, and isHead is what recognises them.
    QTest::newRow("the format line") << std::string("morvato-history\t1\n");
    QTest::newRow("the column names") << std::string("日時\tモード\t問題\t入力\tミリ秒\t打鍵数\t正誤\n");
    QTest::newRow("the column names of version 2")
        << std::string("日時\tモード\t問題\t入力\tミリ秒\t打鍵数\t正誤\t開始\n");
    const std::string lessonLine = tokyoText + "\tレッスン3\t456\t456\t1500\t4\t正解\t" + beganText + "\n";
    const auto lessonWith = [&](std::string_view from, std::string_view to) {
        std::string s = lessonLine;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // The number of fields depends on the activity: a start is refused in the practice modes and
    // required in a lesson.
    QTest::newRow("a practice answer with a start") << with("正解\n", "正解\t" + beganText + "\n");
    QTest::newRow("a lesson's answer without its start") << lessonWith("\t" + beganText, "");
    QTest::newRow("a lesson's answer with an empty start") << lessonWith(beganText, "");
    QTest::newRow("a lesson's answer with nine fields") << lessonWith("\n", "\tx\n");
    QTest::newRow("lesson 0") << lessonWith("レッスン3", "レッスン0");
    QTest::newRow("lesson 10") << lessonWith("レッスン3", "レッスン10");
    // Tests of one and five minutes are accepted above, so the number in the name is checked and
    // not just its form.
    QTest::newRow("a test of three minutes") << lessonWith("レッスン3", "検定3分");
    QTest::newRow("a lesson's target with a letter") << lessonWith("\t456\t456", "\t4a6\t456");
    QTest::newRow("a lesson's target of 25 characters")
        << lessonWith("\t456\t456", "\t1234567890123456789012345\t456");
    // A point is fine in a test's target, such as 0.75 above, but a practice target takes digits
    // only.
    QTest::newRow("a practice target with a point") << with("\t123456\t123456", "\t1234.5\t123456");
    QTest::newRow("time up in the practice") << with("正解\n", "時間切れ\n");
    QTest::newRow("time up in a lesson") << lessonWith("正解", "時間切れ");
}

// Both readers must refuse every row, or the counted figures could include a line that the full
// reader leaves out.
void TestHistoryFormat::refusesLinesItCannotTrust() {
    QFETCH(std::string, text);
    QVERIFY(!record::history::parse(text));
    QVERIFY(!record::history::parseCounted(text));
}

// These lines differ from what the writer produces but have one clear meaning, so they are only
// read, not written back.
void TestHistoryFormat::acceptsHarmlessEdits_data() {
    QTest::addColumn<std::string>("text");
    QTest::addColumn<Entry>("entry");
    const Entry plain{tokyo, Mode::Standard, "123456", "123456", 2840, 7, true};
    Entry lf = plain, a = plain;
    lf.entry = "1\n2";
    a.entry = "A";
    QTest::newRow("a line ended by CR LF") << tokyoText + "\t標準難易度\t123456\t123456\t2840\t7\t正解\r\n"
                                           << plain;
    // The escape takes exactly two digits: 1\x0a2 is 1, a line feed and then a typed 2.
    QTest::newRow("hex in small letters") << tokyoText + "\t標準難易度\t123456\t1\\x0a2\t2840\t7\t正解\n"
                                          << lf;
    QTest::newRow("an escape for a plain character")
        << tokyoText + "\t標準難易度\t123456\t\\x41\t2840\t7\t正解\n"
        << a;
    Entry utc = plain;
    utc.when.offsetMinutes = 0;
    QTest::newRow("UTC written -00:00")
        << std::string("2026-12-13T10:15:30-00:00\t標準難易度\t123456\t123456\t2840\t7\t正解\n") << utc;
    Entry leap = plain;
    leap.when = {2016, 12, 31, 23, 59, 60, 0};
    QTest::newRow("a leap second")
        << std::string("2016-12-31T23:59:60+00:00\t標準難易度\t123456\t123456\t2840\t7\t正解\n") << leap;
}

void TestHistoryFormat::acceptsHarmlessEdits() {
    QFETCH(std::string, text);
    QFETCH(Entry, entry);
    const auto back = record::history::parse(text);
    QVERIFY(back);
    QVERIFY(*back == entry);
}

// The head starts with the UTF-8 byte order mark. The hex escape before the name ends by itself
// because m is no hex digit.
void TestHistoryFormat::headNamesFormatAndColumns() {
    QCOMPARE(record::history::head(),
             std::string(
                 "\xEF\xBB\xBFmorvato-history\t4\n日時\tモード\t問題\t入力\tミリ秒\t打鍵数\t正誤\t開始\n"));
}

// The mark at the start, CR LF, other version numbers and further columns are all allowed. The
// name must match whole and be followed by a number, and an answer's line must not pass for a
// head.
void TestHistoryFormat::headLinesAreKnownInAnyVersion() {
    using record::history::isHead;
    QVERIFY(isHead("\xEF\xBB\xBFmorvato-history\t1\n"));
    QVERIFY(isHead("morvato-history\t1\r\n"));
    QVERIFY(isHead("morvato-history\t2\n"));
    QVERIFY(isHead("日時\tモード\t問題\t入力\tミリ秒\t打鍵数\t正誤\n"));
    QVERIFY(isHead("日時\tモード\t問題\t入力\tミリ秒\t打鍵数\t正誤\t新しい列\n"));
    QVERIFY(!isHead("morvato-history\n"));
    QVERIFY(!isHead("morvato-history\tone\n"));
    QVERIFY(!isHead("morvato-historyX\t1\n"));
    QVERIFY(!isHead(tokyoText + "\t標準難易度\t123456\t123456\t2840\t7\t正解\n"));
}

// The reader's quick path takes the same lines as the full one, and the same figures from them.
void TestHistoryFormat::countedAgreesWithTheWholeEntry() {
    // The entry holds an escaped tab, so the quick path must not take it for a field's end, which
    // would shift the figures after it.
    const std::string text =
        "2026-01-02T03:04:05-03:30\t高難易度\t999999999999999\t9\\t9\t61000\t4\t不正解\n";
    const auto e = record::history::parse(text);
    const auto c = record::history::parseCounted(text);
    QVERIFY(e && c);
    QVERIFY(c->when == (Timestamp{2026, 1, 2, 3, 4, 5, -210}));
    QVERIFY(c->activity == Mode::High);
    QCOMPARE(c->ms, 61000);
    QCOMPARE(c->keys, 4);
    QCOMPARE(c->correct, false);
    QCOMPARE(e->entry, std::string("9\t9"));
}

// The class with Q_OBJECT is declared in this source file, so moc's output has to be included
// after it.
QTEST_MAIN(TestHistoryFormat)
#include "test_history_format.moc"
