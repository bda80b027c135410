#pragma once
// Times each answer for the record: from the moment its target is on screen to Enter or OK. The time the
// verdict box stands open belongs to no answer. It follows the entry's keys as they are typed too, so that
// the keypad's keys count in each key's figures; keys typed on the main keyboard stand in the entry as typed,
// and count for no key.

#include "platform/services.h"
#include "practice/answers.h"
#include "record/answered.h"
#include "record/record.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace record {

class Tracker final : public practice::AnswerListener {
public:
    Tracker(platform::Clock& clock, Record& record) : clock_(clock), record_(record) {}

    void targetShown() override;
    void typed(std::string_view entry, bool onKeypad) override;
    void entryWritten(std::string_view entry) override;
    void submitted(Mode mode, std::string_view entry, std::string_view target, bool correct) override;
    void counted() override;

    // Called after each answer enters the record.
    std::function<void()> changed;

    using Answered = record::Answered;
    // Called with each answer as it enters the record, with its keystrokes where they were followed whole;
    // only while it is set is the entry copied at all.
    std::function<void(const Answered&)> answered;

private:
    // An answer between Enter and the verdict box's closing. A drill of a day's answers allocates nothing for
    // them: the target in place, the entry's slips worked out at once, the keystrokes only where keys came.
    struct Pending {
        Mode mode;
        std::int64_t ms;
        int keys;
        bool correct;
        std::array<char, longestTarget> target;
        std::size_t targetLength;
        Alignment slips;       // none for a right answer
        Keystrokes keystrokes; // none where the keys are not the whole story of the entry
    };
    platform::Clock& clock_;
    Record& record_;
    std::int64_t shownAt_ = 0;
    EntryFollower follower_; // the keys of the entry in force
    std::optional<Pending> pending_;
    std::string entry_; // the pending answer's entry, for `answered`
};

// Keystrokes of an entry: its characters (not bytes) and one for Enter.
int keystrokes(std::string_view entry);

} // namespace record
