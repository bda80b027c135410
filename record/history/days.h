#pragma once
// The history read back as practice days. The file's text arrives in pieces as it comes from the disk; each
// whole line is counted into the day of the date it carries, as the user's clock showed it then, so a clock
// set back or a journey across time zones neither merges, splits nor loses a day's answers. A day keeps only
// its sums and one two-byte time step per timed answer (for its median), never the lines themselves.

#include "record/history/format.h"
#include "record/history/keystroke_line.h"
#include "record/keystrokes/key_figures.h"
#include "record/record.h"
#include "record/run_score.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace record::history {

struct Date {
    int year = 0, month = 0, day = 0;
    auto operator<=>(const Date&) const = default;
};

// A practice day's figures, by the same formulas as the run's record.
struct Day {
    Date date;
    record::Figures figures;
};

// A lesson or a test as its lines hold it: what it was, when it began, and its answers added up.
struct Run {
    Activity activity;
    Timestamp started;
    record::RunScore score;
};

class Reader {
public:
    // The next piece of the file's text; a line may run on into the next piece.
    void feed(std::string_view chunk);
    // The end of the file: a last line without its line feed was cut short and is unreadable.
    void finish();

    // The practice days, newest first.
    std::vector<Day> days() const;
    // The lessons and tests, in the order they began in the file.
    const std::vector<Run>& runs() const { return runs_; }
    // Each key's figures from the keystrokes kept with the answers: of lessons, tests, the coach, and the
    // practice window's keypad keys.
    const KeyFigures& keys() const { return keys_; }
    // The keys the coach's kept items hold, each once, in the order they first came.
    const std::string& coachKeys() const { return coachKeys_; }
    // Lines that hold no answer this program can read; the head and blank lines are not counted.
    std::int64_t unreadable() const { return unreadable_; }
    // Whether the text ended inside a line, so that the next answer must be appended after a line feed.
    bool endsMidLine() const { return midLine_; }

private:
    struct Kept {
        Date date;
        record::Tally tally;
        std::vector<std::uint16_t> steps; // the timed answers' times, by record::timeSteps
    };
    void take(std::string_view line);

    void takeRun(std::string_view line, const std::optional<Keystrokes>& keys);

    std::vector<Kept> kept_;
    std::vector<Run> runs_;
    std::unordered_map<std::uint32_t, std::size_t> index_; // by packed date
    std::uint32_t lastKey_ = 0;                            // the date of the last line read, which the next
    std::size_t lastIndex_ = 0;                            // is most likely to carry too
    std::string pending_;                                  // the start of a line the next piece finishes
    std::optional<Keystrokes> keystrokes_;                 // the keystrokes of the answer on the next line
    KeyFigures keys_;
    std::string coachKeys_;
    bool overlong_ = false, midLine_ = false;
    std::int64_t unreadable_ = 0;
};

// The day with the highest speed, the earliest of equal ones: a best stands until it is beaten.
std::optional<std::size_t> bestDay(std::span<const Day> days);

struct Totals {
    std::int64_t days = 0, answers = 0;
    std::optional<Day> best;
    // Today's speed less that of the last practice day before today; nothing without both.
    std::optional<std::int64_t> sinceLast;
};
// The totals of days (newest first), today being `today` on the user's clock.
Totals totalsOf(std::span<const Day> days, Date today);

} // namespace record::history
