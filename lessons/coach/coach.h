#pragma once
// おまかせ: a coach that adds the keypad's keys one group at a time, in the lessons' order, when the learner
// is ready for them, and drills the key in play furthest from its goal.
//
// - It starts with 4 5 6, then adds 7 8 9, 1 2 3, 0, ., - /, + *.
// - The next group comes only when every key in play has at least 20 right keystrokes of its own, a speed at
//   or above the learner's target and keystroke accuracy of at least 95 % (record/keystrokes/key_figures.h:
//   the speed is the median of the key's last 30 timed keystrokes).
// - The focus key is the key in play furthest below its goal: the lower of its speed over the target and its
//   accuracy over 95 %, as a share; a key with fewer than 20 right keystrokes stands at 0, as it cannot be
//   judged yet. Among equals, the one with fewer right keystrokes, then the earlier in the order.
// - Items come in rounds of 20; every other item, half of them, holds the focus key once or twice.
//
// The rules run on the injected clock and random source, and on the record's key figures, which the lessons
// and the test feed too: the coach keeps no figures of its own. With the history kept, every answer is a
// line of it after its keystrokes, and the target a setting beside it; the next start rebuilds the keys in
// play and every key's figures from those lines. Without it, progress lasts for the run.

#include "platform/random.h"
#include "platform/services.h"
#include "record/history/keeper.h"
#include "record/keystrokes/keystrokes.h"
#include "record/record.h"
#include "record/run_score.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lessons::coach {

inline constexpr std::array<std::string_view, 7> groups{"456", "789", "123", "0", ".", "-/", "+*"};
inline constexpr std::int64_t evidenceKeystrokes = 20;
inline constexpr std::int64_t accuracyGoalPermille = 950;
inline constexpr int defaultTarget = 150, lowestTarget = 10, highestTarget = 1000;
inline constexpr int roundItems = 20;
inline constexpr int shortestItem = 4, longestItem = 6;

// A key in play against its goal.
struct Standing {
    char key = 0;
    record::KeyFigure figure;
    bool met = false;             // enough right keystrokes, fast enough and accurate enough
    std::int64_t shareOfGoal = 0; // in thousandths: the lower of speed and accuracy against their goals
};

class Coach {
public:
    Coach(platform::Clock& clock, record::Record& record, record::HistoryKeeper& keeper, std::uint64_t seed);

    // The learner's target speed, keystrokes a minute; kept within lowestTarget..highestTarget. A lower one
    // may let the next keys in: at the next round's start or answer (letIn), so that typing 200 in a box
    // never lets keys in on its way through 20.
    int target() const { return target_; }
    void setTarget(int perMinute);
    // The target a text gives: a whole number from lowestTarget to highestTarget; nothing for any other text.
    static std::optional<int> targetOf(std::string_view text);
    // The next group, when every key in play is ready; empty otherwise. Each answer and each round's start
    // calls it.
    std::string letIn();

    // The keys in play, in the order they came; and those still to come.
    const std::string& inPlay() const { return inPlay_; }
    std::string toCome() const;
    std::vector<Standing> standings() const;
    const record::KeyFigures& figures() const { return record_.keys(); }
    char focus() const;

    // A new round of items, drawn now around the focus key, the keys a target moved down lets in first.
    void beginRound();
    // Leaves the round under way (a lesson or a test takes the window's typing).
    void abandon() { items_.clear(); }
    int rounds() const { return rounds_; }          // begun in this run
    char roundFocus() const { return roundFocus_; } // the focus key the round's items were drawn around
    const std::string& roundAdded() const { return roundAdded_; } // the keys let in during the round
    // The round's answers so far, by the lessons' rules.
    const record::RunScore& score() const { return score_; }
    bool underWay() const { return !items_.empty() && at_ < items_.size(); }
    const std::vector<std::string>& round() const { return items_; }
    std::size_t at() const { return at_; } // the item on screen
    const std::string& item() const { return items_[at_]; }

    // The user changed the entry box of the item on screen to `entry`. A change that came as several
    // characters at once (a paste, a drop) is not taken: the text the entry should read again comes back.
    record::Typed typed(std::string_view entry);
    struct Answer {
        bool correct = false;
        record::Keystrokes keys; // the item's, Enter last
        std::string added;       // the keys this answer let in, if any
    };
    // Enter: the item judged, its keystrokes added to the key figures, the next keys let in when every key
    // in play is ready, and the next item on screen.
    Answer answer(std::string_view entry);

    // Called after each answer has entered the record.
    std::function<void()> answered;

    // Keys let in earlier (a history read back): every group up to the last that holds one of `keys`.
    void restore(std::string_view keys);
    // The keys in play, every key's figures and the target, from the history the user keeps: once, as soon
    // as it is on. The figures then hold this run's answers too, which turning it on writes. True when read.
    bool readHistory();

private:
    std::string draw(bool withFocus, char focus);

    platform::Clock& clock_;
    record::Record& record_;
    record::HistoryKeeper& keeper_;
    platform::FixedSeedRandom random_;
    bool historyRead_ = false;
    int rounds_ = 0;
    char roundFocus_ = 0;
    std::string roundAdded_;
    record::RunScore score_;
    std::int64_t shownAt_ = 0;
    std::optional<record::history::Timestamp> started_;
    int target_ = defaultTarget;
    std::string inPlay_{groups[0]};
    std::size_t groupsIn_ = 1;
    std::vector<std::string> items_;
    std::size_t at_ = 0;
    record::EntryFollower follower_;
};

} // namespace lessons::coach
