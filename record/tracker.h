#pragma once
// Times each answer for the record: from the moment its target is on screen to Enter or OK. The time the
// verdict box stands open belongs to no answer.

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
    void submitted(Mode mode, std::string_view entry, std::string_view target, bool correct) override;
    void counted() override;

    // Called after each answer enters the record.
    std::function<void()> changed;

    using Answered = record::Answered;
    // Called with each answer as it enters the record; only while it is set is the entry copied at all.
    std::function<void(const Answered&)> answered;

private:
    struct Pending {
        Mode mode;
        std::int64_t ms;
        int keys;
        bool correct;
        std::array<char, longestTarget> target;
        std::size_t targetLength;
        Alignment slips; // none for a right answer
    };
    platform::Clock& clock_;
    Record& record_;
    std::int64_t shownAt_ = 0;
    std::optional<Pending> pending_;
    std::string entry_; // the pending answer's entry, for `answered`
};

// Keystrokes of an entry: its characters (not bytes) and one for Enter.
int keystrokes(std::string_view entry);

} // namespace record
