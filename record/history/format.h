#pragma once
// The history file, kept only when the user asks: every answer as one line of UTF-8 text, appended and never
// rewritten, which a spreadsheet opens as a table. The file begins with its head: a byte order mark (so a
// spreadsheet reads UTF-8, not the system's code page), a line naming the format and its version, and a row
// of column names. Then one line an answer, its fields separated by tabs:
//
//   日時   local date and time with the UTC offset in force then, "2026-12-13T10:15:30+09:00"
//   モード what the answer was given in: "標準難易度" or "高難易度" (the scoreboard's words),
//          "レッスン1" to "レッスン9", "検定の練習", "検定5分" or "検定1分", "おまかせ" (the coach)
//   問題   the target: 1 to 15 digits in the practice; in a lesson or a test 1 to 24 of the keypad's
//          characters (digits and . - / + *), written as the entry is
//   入力   what the entry box held, escaped (below)
//   ミリ秒 the answer's time in milliseconds
//   打鍵数 its keystrokes: the entry's characters and one for Enter
//   正誤   "正解" or "不正解"; for the item of a test on screen when its time ran out, "時間切れ" (it counts
//          for nothing, and tells a test that ran its time from one stopped or cut short)
//   開始   a lesson's, a test's or the coach's answers only: when the lesson, the test or the coach's round
//          began, as 日時 is written; the answers of one share it
//
// A lesson's, a test's or the coach's answer comes after a line of its keystrokes
// (record/history/keystroke_line.h), written with it in one write; so does a practice answer whose keys were
// followed from an empty entry box to Enter.
//
// Version 1 had no lessons or tests: its lines are the practice's, seven fields, and read as they always did.
// Practice answers are still written in seven fields, so that version reads them too; it refuses the lines of
// lessons and tests (an unknown mode, eight fields) and counts them unreadable. Version 2 had no keystroke
// lines: it reads every answer's line as before, and refuses the keystroke lines (two fields) and counts them
// unreadable; its answers, read now, are judged as it judged them (record/run_score.h). Version 3 kept no
// keystrokes for practice answers and knew no key typed on the main keyboard (M): it reads the practice
// answers as before, passes over their keystroke lines, and counts a line with an M key unreadable.
//
// The entry is written as it is, but for these, so that every line stays one line of cells:
//   backslash, tab, line feed, carriage return   \\  \t  \n  \r
//   every other control character (U+0000..U+001F, U+007F, U+0080..U+009F), the double quote (a spreadsheet
//   reads a cell beginning with one as quoted text running on across tabs and lines), and every byte that is
//   not part of well-formed UTF-8 (stray bytes, a cut sequence, a lone surrogate as ED A0..BF xx)
//                                                \xHH, one a byte, in capital hex digits
//   = + - @ as the first character               \=  \+  \-  \@
// A spreadsheet takes a cell that begins with = (and some with + - @) for a formula and shows what it works
// out, not what was typed; after the backslash it shows the characters themselves. Reading takes every escape
// back to its character, \xHH in either case to its byte, so any bytes come back exactly.
//
// A line is whole only with its line feed (a carriage return before it is allowed, for a file a spreadsheet
// saved again): a line cut short by a power failure is refused, whatever it holds, as is a line with another
// number of fields (a newer format that adds one), a bad number or date, an unknown word or an unknown
// escape.

#include "practice/numbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace record::history {

using practice::Mode;

// A moment as the local clock showed it: the offset says how far that clock stood ahead of UTC.
struct Timestamp {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int offsetMinutes = 0; // +540 for Japan; from -23:59 to +23:59
    bool operator==(const Timestamp&) const = default;
};

// "2026-12-13T10:15:30+09:00": always the offset, "+00:00" for UTC.
std::string isoText(const Timestamp& t);
// The same text back; nothing for any other text or a date that does not exist.
std::optional<Timestamp> readIso(std::string_view text);

// What an answer was given in: a mode of the practice window, a lesson, or a test or the minute of practice
// before one.
struct Activity {
    enum class Kind : std::uint8_t { Standard, High, Lesson, TestPractice, Test, Coach };
    Kind kind = Kind::Standard;
    int number = 0; // a lesson's, 1 to 9; a test's minutes, 1 or 5
    constexpr Activity() = default;
    constexpr Activity(Mode m) : kind(m == Mode::High ? Kind::High : Kind::Standard) {}
    constexpr Activity(Kind k, int n) : kind(k), number(n) {}
    constexpr bool practice() const { return kind == Kind::Standard || kind == Kind::High; }
    bool operator==(const Activity&) const = default;
};

// "標準難易度", "レッスン3", "検定5分", "検定の練習", "おまかせ"; nothing for an activity that does not
// exist.
std::string activityWord(Activity a);

// One answer as the file keeps it.
struct Entry {
    Timestamp when;
    Activity activity;
    std::string target; // the keypad's characters
    std::string entry;  // any bytes
    std::int64_t ms = 0;
    int keys = 0;
    bool correct = false;
    std::optional<Timestamp> started = {}; // a lesson's or a test's answers: when it began
    bool timeUp = false;                   // a test's item on screen when its time ran out
    bool operator==(const Entry&) const = default;
};

inline constexpr std::string_view formatName = "morvato-history";
inline constexpr int formatVersion = 4;

// What the program writes when it creates the file: the byte order mark, the format line and the column
// names.
std::string head();
// A line of a file's head, of this version or another; the byte order mark before it is allowed.
bool isHead(std::string_view line);

// The line of an answer, ending in "\n". parse(line(e)) == e for every entry whose timestamps exist, whose
// target is as the column allows, whose start is there exactly for a lesson or a test, and whose time and
// keystrokes are not negative and have at most 15 and 6 digits (an entry box holds far fewer characters; the
// bound keeps a few hand-edited lines from overflowing a day's sums).
std::string line(const Entry& e);
// The answer a whole line holds, with its "\n"; nothing for a head line or a line it cannot read.
std::optional<Entry> parse(std::string_view line);

// What the figures need of a line, read with the same checks as parse but without copying its texts.
struct Counted {
    Timestamp when;
    Activity activity;
    std::int64_t ms = 0;
    int keys = 0;
    bool correct = false;
    bool timeUp = false;
};
std::optional<Counted> parseCounted(std::string_view line);

// A text field's escapes, and back; unescape gives nothing for a backslash that starts no escape above.
std::string escape(std::string_view raw);
std::optional<std::string> unescape(std::string_view field);

} // namespace record::history
