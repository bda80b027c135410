/*
 * Turns an answer into one tab-separated line of text and reads such lines back, refusing whatever
 * does not fit the layout exactly. Writing builds the line field by field, passing the target and
 * the entry through the escaping so that a tab or line feed in them cannot break the row. Reading
 * goes through one routine that splits the line and checks its fields; the full parse and the
 * counting parse both start from it, so they accept and refuse the same lines. The word tables
 * serve both directions. Nothing is kept between calls: each works from its arguments and the
 * constants.
 */
#include "record/history/format.h"

#include <array>

namespace record::history {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";
constexpr std::string_view columnsRow = "日時\tモード\t問題\t入力\tミリ秒\t打鍵数\t正誤\t開始\n";
// The order carries meaning: readActivity takes index 1 for the high mode, and activityWord writes
// the words by the same positions.
constexpr std::array<std::string_view, 2> modeWords = {"標準難易度", "高難易度"};
constexpr std::string_view lessonWord = "レッスン", testWord = "検定", minutesWord = "分",
                           testPracticeWord = "検定の練習", coachWord = "おまかせ";
// The last, a test's item on screen when its time ran out: answered neither right nor wrong.
constexpr std::array<std::string_view, 3> verdictWords = {"不正解", "正解", "時間切れ"};
// A practice answer's fields; a lesson's or a test's have its start besides.
constexpr std::size_t practiceFields = 7, mostFields = 8;
// Fifteen digits stay far below the limit of a 64-bit integer, and six fit the int the keystrokes
// are narrowed to.
constexpr std::size_t maxTargetDigits = 15, maxTargetCharacters = 24, maxMsDigits = 15, maxKeysDigits = 6;
// What a spreadsheet would take for the start of a formula.
constexpr std::string_view formulaStarts = "=+-@";
constexpr std::string_view keypadCharacters = "0123456789.-/+*";
constexpr char hexDigits[] = "0123456789ABCDEF";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// 1 to maxDigits decimal digits, nothing else.
std::optional<std::int64_t> readCount(std::string_view s, std::size_t maxDigits) {
    // The length is checked before any arithmetic, so the bound also keeps the sum from
    // overflowing. A sign or a space fails as a non-digit; leading zeros pass but count towards
    // the length.
    if (s.empty() || s.size() > maxDigits)
        return std::nullopt;
    std::int64_t n = 0;
    for (char c : s) {
        if (!isDigit(c))
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// `width` digits at `at` of a text long enough, within [low, high].
std::optional<int> readFixed(std::string_view s, std::size_t at, std::size_t width, int low, int high) {
    const auto n = readCount(s.substr(at, width), width);
    if (!n || *n < low || *n > high)
        return std::nullopt;
    return static_cast<int>(*n);
}

// Fills the buffer from the right, so short numbers get leading zeros: 7 in width 2 gives "07".
// The width may be at most 4, the buffer's size, and n must not be negative; digits beyond the
// width are dropped.
void putDigits(std::string& out, int n, int width) {
    char buf[4];
    for (int i = width - 1; i >= 0; --i, n /= 10)
        buf[i] = static_cast<char>('0' + n % 10);
    out.append(buf, static_cast<std::size_t>(width));
}

// The month must already be known to lie in 1 to 12, as it indexes the table. Century years are
// leap only when divisible by 400: February has 28 days in 1900 and 29 in 2000.
int daysIn(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// The length of the well-formed UTF-8 sequence that starts s, or 0 where none does (a stray or cut byte, a
// surrogate, an overlong form, past U+10FFFF).
std::size_t sequenceLength(std::string_view s) {
    // Past the end this gives 0x100, above every upper bound tested below, so a cut sequence fails
    // its range check without a separate test of the length. An empty text falls through to 0 the
    // same way.
    const auto byte = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0x100u; };
    const auto in = [&](std::size_t i, unsigned low, unsigned high) {
        return byte(i) >= low && byte(i) <= high;
    };
    const unsigned b = byte(0);
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return in(1, 0x80, 0xBF) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        // The second byte's range narrows for two lead bytes: after E0 anything below A0 would be
        // an overlong form, and after ED anything above 9F a surrogate.
        const unsigned low = b == 0xE0 ? 0xA0 : 0x80, high = b == 0xED ? 0x9F : 0xBF;
        return in(1, low, high) && in(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        // Likewise here: after F0 a second byte below 90 would be overlong, and after F4 one above
        // 8F would pass U+10FFFF.
        const unsigned low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF;
        return in(1, low, high) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

void putHex(std::string& out, unsigned char c) {
    out += "\\x";
    out += hexDigits[c >> 4];
    out += hexDigits[c & 15];
}

int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Walks an escaped field, handing each byte it stands for to `put`; false at a backslash that starts no
// escape.
template <class Put> bool decode(std::string_view field, Put put) {
    // Bytes before a bad escape have already gone to `put` when this returns false, so a caller
    // must discard what it gathered.
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            put(field[i]);
            continue;
        }
        if (++i == field.size())
            return false;
        switch (field[i]) {
        case '\\':
            put('\\');
            break;
        case 't':
            put('\t');
            break;
        case 'n':
            put('\n');
            break;
        case 'r':
            put('\r');
            break;
        case '=':
        case '+':
        case '-':
        case '@':
            put(field[i]);
            break;
        case 'x': {
            // A missing digit counts as a bad one, so "\x4" at the end of a field is refused.
            // "\x41" gives 4 * 16 + 1 = 65, the letter A; exactly two digits are taken, so a hex
            // letter following them stays text.
            const int high = i + 1 < field.size() ? hexValue(field[i + 1]) : -1;
            const int low = i + 2 < field.size() ? hexValue(field[i + 2]) : -1;
            if (high < 0 || low < 0)
                return false;
            put(static_cast<char>(high * 16 + low));
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

template <class Words> std::optional<std::size_t> wordIndex(const Words& words, std::string_view s) {
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == s)
            return i;
    return std::nullopt;
}

std::optional<Activity> readActivity(std::string_view s) {
    if (const auto mode = wordIndex(modeWords, s))
        return Activity(*mode == 1 ? Mode::High : Mode::Standard);
    if (s == testPracticeWord)
        return Activity(Activity::Kind::TestPractice, 0);
    if (s == coachWord)
        return Activity(Activity::Kind::Coach, 0);
    // Exactly one byte may follow the word, so "レッスン12" and "レッスン0" are both refused.
    if (s.starts_with(lessonWord) && s.size() == lessonWord.size() + 1 && s.back() >= '1' && s.back() <= '9')
        return Activity(Activity::Kind::Lesson, s.back() - '0');
    if (s == std::string(testWord) + "5" + std::string(minutesWord))
        return Activity(Activity::Kind::Test, 5);
    if (s == std::string(testWord) + "1" + std::string(minutesWord))
        return Activity(Activity::Kind::Test, 1);
    return std::nullopt;
}

// A lesson's or a test's target: 1 to maxTargetCharacters of the keypad's characters once unescaped.
bool isKeypadTarget(std::string_view field) {
    // Counts the characters after unescaping, not the field's bytes: "\-5" is three bytes but two
    // characters.
    std::size_t n = 0;
    bool keypad = true;
    const bool decoded = decode(field, [&](char c) {
        ++n;
        keypad = keypad && keypadCharacters.find(c) != std::string_view::npos;
    });
    return decoded && keypad && n >= 1 && n <= maxTargetCharacters;
}

// A line's fields with the texts still escaped.
struct Fields {
    // The views point into the line handed to readFields, so they last only as long as that text
    // does.
    Counted counted;
    std::string_view target, entry;
    std::optional<Timestamp> started;
};

std::optional<Fields> readFields(std::string_view line) {
    // The test for empty must come first: with no line feed, find gives npos, which equals size()
    // - 1 when the size is 0, and an empty line would pass as whole.
    if (line.empty() || line.find('\n') != line.size() - 1)
        return std::nullopt; // torn (the rest of it never reached the file), or more than one line
    line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::array<std::string_view, mostFields> f;
    std::size_t n = 0;
    // On leaving the loop n is the index of the last field, so the line has n + 1 fields. A ninth
    // field is refused before it could be stored past the array's end.
    for (std::size_t start = 0;; ++n) {
        const std::size_t tab = line.find('\t', start);
        if (n == mostFields)
            return std::nullopt;
        // At the last field tab is npos and the count is larger than what remains; substr then
        // stops at the end of the line.
        f[n] = line.substr(start, tab - start);
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    // A line with a single field leaves f[1] empty, which is no activity's word. The number of
    // fields depends on the activity, so it is settled before the later fields are looked at.
    const auto activity = readActivity(f[1]);
    if (!activity || n + 1 != (activity->practice() ? practiceFields : mostFields))
        return std::nullopt;
    Fields out;
    const auto when = readIso(f[0]);
    // The practice's targets are plain digits, as version 1 wrote them.
    const bool target =
        activity->practice() ? readCount(f[2], maxTargetDigits).has_value() : isKeypadTarget(f[2]);
    const auto ms = readCount(f[4], maxMsDigits);
    const auto keys = readCount(f[5], maxKeysDigits);
    const auto verdict = wordIndex(verdictWords, f[6]);
    // Decoding the entry into nothing only checks its escapes; parse relies on this when it
    // unescapes without testing the result.
    if (!when || !target || !ms || !keys || !verdict || !decode(f[3], [](char) {}))
        return std::nullopt;
    if (!activity->practice() && !(out.started = readIso(f[7])))
        return std::nullopt;
    const bool timeUp = *verdict == 2;
    if (timeUp && activity->kind != Activity::Kind::Test)
        return std::nullopt;
    out.counted = {*when, *activity, *ms, static_cast<int>(*keys), *verdict == 1, timeUp};
    out.target = f[2];
    out.entry = f[3];
    return out;
}

} // namespace

std::string isoText(const Timestamp& t) {
    std::string out;
    out.reserve(25);
    putDigits(out, t.year, 4);
    out += '-';
    putDigits(out, t.month, 2);
    out += '-';
    putDigits(out, t.day, 2);
    out += 'T';
    putDigits(out, t.hour, 2);
    out += ':';
    putDigits(out, t.minute, 2);
    out += ':';
    putDigits(out, t.second, 2);
    // The sign is written apart and the rest worked out from the absolute value, since putDigits
    // takes no negatives: -570 gives "-09:30".
    out += t.offsetMinutes < 0 ? '-' : '+';
    const int offset = t.offsetMinutes < 0 ? -t.offsetMinutes : t.offsetMinutes;
    putDigits(out, offset / 60, 2);
    out += ':';
    putDigits(out, offset % 60, 2);
    return out;
}

std::optional<Timestamp> readIso(std::string_view s) {
    // The length is tested first, so the fixed positions read here and below all exist.
    if (s.size() != 25 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':' ||
        (s[19] != '+' && s[19] != '-') || s[22] != ':')
        return std::nullopt;
    // Year and month are settled before the day, whose upper limit depends on them: "2025-02-29"
    // is refused, "2024-02-29" is not.
    const auto year = readFixed(s, 0, 4, 1, 9999), month = readFixed(s, 5, 2, 1, 12);
    if (!year || !month)
        return std::nullopt;
    const auto day = readFixed(s, 8, 2, 1, daysIn(*year, *month));
    // A leap second is written as :60 by clocks that keep one.
    const auto hour = readFixed(s, 11, 2, 0, 23), minute = readFixed(s, 14, 2, 0, 59),
               second = readFixed(s, 17, 2, 0, 60);
    const auto offsetHours = readFixed(s, 20, 2, 0, 23), offsetMinutes = readFixed(s, 23, 2, 0, 59);
    if (!day || !hour || !minute || !second || !offsetHours || !offsetMinutes)
        return std::nullopt;
    const int offset = *offsetHours * 60 + *offsetMinutes;
    return Timestamp{*year, *month, *day, *hour, *minute, *second, s[19] == '-' ? -offset : offset};
}

std::string head() {
    return std::string(bom) + std::string(formatName) + "\t" + std::to_string(formatVersion) + "\n" +
           std::string(columnsRow);
}

bool isHead(std::string_view line) {
    if (line.starts_with(bom))
        line.remove_prefix(bom.size());
    // The column names of any version begin with the date's; no answer's line begins with a letter.
    if (line.starts_with(columnsRow.substr(0, columnsRow.find('\t') + 1)))
        return true;
    // The tab must follow the name at once, so a longer word that merely begins with it is no head
    // line.
    if (!line.starts_with(formatName) || line.size() == formatName.size() || line[formatName.size()] != '\t')
        return false;
    line.remove_prefix(formatName.size() + 1);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    // Any number of up to nine digits will do, so the head of another version is recognised too
    // and not taken for an unreadable answer.
    return readCount(line, 9).has_value();
}

std::string escape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size() + 1);
    // Only the first character needs this, and it is consumed here so that the loop does not write
    // it again: "-5-3" becomes "\-5-3".
    if (!raw.empty() && formulaStarts.find(raw.front()) != std::string_view::npos) {
        out += '\\';
        out += raw.front();
        raw.remove_prefix(1);
    }
    for (std::size_t i = 0; i < raw.size();) {
        const unsigned char c = static_cast<unsigned char>(raw[i]);
        const std::size_t n = sequenceLength(raw.substr(i));
        // These controls are well-formed two-byte sequences, C2 80 to C2 9F, so the test for stray
        // bytes would let them through. A length of 2 also guarantees that the next byte is there.
        const bool c1Control = c == 0xC2 && n == 2 && static_cast<unsigned char>(raw[i + 1]) <= 0x9F;
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (n == 0 || c < 0x20 || c == 0x7F || c == '"')
            putHex(out, c);
        else if (c1Control) {
            putHex(out, c);
            putHex(out, static_cast<unsigned char>(raw[i + 1]));
        } else
            out.append(raw.substr(i, n));
        // A byte that starts no sequence is passed alone and the next one is tried afresh: E3 81
        // followed by A becomes "\xE3\x81A", with the A kept as it is.
        i += n == 0 ? 1 : n;
    }
    return out;
}

std::optional<std::string> unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    if (!decode(field, [&](char c) { out += c; }))
        return std::nullopt;
    return out;
}

// An empty word stands for a number out of range, such as a lesson 10; readActivity refuses a line
// written with it.
std::string activityWord(Activity a) {
    switch (a.kind) {
    case Activity::Kind::Standard:
        return std::string(modeWords[0]);
    case Activity::Kind::High:
        return std::string(modeWords[1]);
    case Activity::Kind::Lesson:
        return a.number >= 1 && a.number <= 9 ? std::string(lessonWord) + std::to_string(a.number) : "";
    case Activity::Kind::TestPractice:
        return std::string(testPracticeWord);
    case Activity::Kind::Coach:
        return std::string(coachWord);
    case Activity::Kind::Test:
        return a.number == 1 || a.number == 5
                   ? std::string(testWord) + std::to_string(a.number) + std::string(minutesWord)
                   : "";
    }
    return {};
}

std::string line(const Entry& e) {
    std::string out = isoText(e.when);
    out += '\t';
    out += activityWord(e.activity);
    out += '\t';
    out += escape(e.target);
    out += '\t';
    out += escape(e.entry);
    out += '\t';
    out += std::to_string(e.ms);
    out += '\t';
    out += std::to_string(e.keys);
    out += '\t';
    // A time-up is looked at before `correct`, so it wins should both be set.
    out += verdictWords[e.timeUp ? 2 : e.correct ? 1 : 0];
    // The start is written whenever it is set, whatever the activity. On a practice answer it
    // would make eight fields, which readFields refuses.
    if (e.started) {
        out += '\t';
        out += isoText(*e.started);
    }
    out += '\n';
    return out;
}

std::optional<Entry> parse(std::string_view text) {
    const auto f = readFields(text);
    if (!f)
        return std::nullopt;
    const Counted& c = f->counted;
    // Both texts can be dereferenced without a test because readFields has already refused any
    // field with a bad escape.
    return Entry{c.when,     c.activity, *unescape(f->target), *unescape(f->entry), c.ms, c.keys, c.correct,
                 f->started, c.timeUp};
}

std::optional<Counted> parseCounted(std::string_view text) {
    const auto f = readFields(text);
    return f ? std::optional<Counted>(f->counted) : std::nullopt;
}

} // namespace record::history
