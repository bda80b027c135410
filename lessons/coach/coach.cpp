/*
 * Runs rounds of random keypad items and lets key groups in as the learner's figures allow.
 * beginRound draws the items around the focus key; answer judges the one on screen, feeds record_
 * and keeper_, then calls letIn, which reads the key figures back through standings. inPlay_ and
 * groupsIn_ move together, so the groups from groupsIn_ on are those still to come. item() indexes
 * items_ unchecked, so answer needs a round under way, whereas typed returns an empty result
 * without one.
 */
#include "lessons/coach/coach.h"

#include "practice/numbers.h"
#include "record/tracker.h"

#include <algorithm>

namespace lessons::coach {

Coach::Coach(platform::Clock& clock, record::Record& record, record::HistoryKeeper& keeper,
             std::uint64_t seed)
    : clock_(clock), record_(record), keeper_(keeper), random_(seed) {}

void Coach::setTarget(int perMinute) {
    target_ = std::clamp(perMinute, lowestTarget, highestTarget);
    keeper_.keepValue(record::HistoryKeeper::coachTargetKey, std::to_string(target_));
}

std::optional<int> Coach::targetOf(std::string_view text) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // At most four digits get here, so stoi can neither throw nor overflow; 0150 reads as 150.
    const int n = std::stoi(std::string(text));
    return n >= lowestTarget && n <= highestTarget ? std::optional<int>(n) : std::nullopt;
}

bool Coach::readHistory() {
    if (historyRead_ || !keeper_.available() || !keeper_.on())
        return false;
    historyRead_ = true;
    const record::history::Reader& kept = keeper_.days();
    record_.keys() = kept.keys();
    restore(kept.coachKeys());
    if (const auto t = keeper_.keptValue(record::HistoryKeeper::coachTargetKey))
        target_ = targetOf(*t).value_or(target_);
    // Comes last, since readiness depends on the figures, keys and target just read.
    letIn();
    return true;
}

std::string Coach::toCome() const {
    std::string out;
    for (std::size_t g = groupsIn_; g < groups.size(); ++g)
        out += groups[g];
    return out;
}

std::vector<Standing> Coach::standings() const {
    std::vector<Standing> out;
    for (char key : inPlay_) {
        Standing s{key, record_.keys().of(key)};
        const record::KeyFigure& f = s.figure;
        if (f.right >= evidenceKeystrokes && f.perMinute && f.accuracyPermille) {
            // With a target of 150, a key at 120 a minute and 931 permille gives 800 and 980, so
            // its share is 800 and it is not met.
            const std::int64_t speed = *f.perMinute * 1000 / target_;
            const std::int64_t accuracy = *f.accuracyPermille * 1000 / accuracyGoalPermille;
            s.shareOfGoal = std::min(speed, accuracy);
            s.met = *f.perMinute >= target_ && *f.accuracyPermille >= accuracyGoalPermille;
        }
        out.push_back(s);
    }
    return out;
}

char Coach::focus() const {
    const std::vector<Standing> all = standings();
    // The first among the furthest from their goal, then the least typed: ties keep the order keys came in.
    const auto furthest = std::min_element(all.begin(), all.end(), [](const Standing& a, const Standing& b) {
        return a.shareOfGoal != b.shareOfGoal ? a.shareOfGoal < b.shareOfGoal
                                              : a.figure.right < b.figure.right;
    });
    // inPlay_ starts with the first group and only grows, so the list is never empty and furthest
    // can be dereferenced.
    return furthest->key;
}

std::string Coach::letIn() {
    if (groupsIn_ >= groups.size())
        return {};
    const std::vector<Standing> all = standings();
    if (!std::all_of(all.begin(), all.end(), [](const Standing& s) { return s.met; }))
        return {};
    const std::string added(groups[groupsIn_++]);
    inPlay_ += added;
    return added;
}

void Coach::restore(std::string_view keys) {
    // For 0, with only 456 in play, this adds 789, 123 and 0, then stops because toCome no longer
    // holds it. Keys outside groups match nothing.
    while (groupsIn_ < groups.size() && std::any_of(keys.begin(), keys.end(), [&](char k) {
               return toCome().find(k) != std::string::npos;
           }))
        inPlay_ += groups[groupsIn_++];
}

std::string Coach::draw(bool withFocus, char focus) {
    const auto pick = [this](int n) {
        // The cap keeps the index below n should the float product round up to n.
        return std::min(n - 1, static_cast<int>(random_.next() * static_cast<float>(n)));
    };
    const int length = shortestItem + pick(longestItem - shortestItem + 1);
    std::string item;
    while (static_cast<int>(item.size()) < length) {
        const char c = inPlay_[static_cast<std::size_t>(pick(static_cast<int>(inPlay_.size())))];
        // No character three times in a row.
        if (item.size() >= 2 && item[item.size() - 1] == c && item[item.size() - 2] == c)
            continue;
        item += c;
    }
    // One focus key put in an item that lacks it never makes three in a row.
    if (withFocus && item.find(focus) == std::string::npos)
        item[static_cast<std::size_t>(pick(length))] = focus;
    return item;
}

void Coach::beginRound() {
    // Runs before focus, so that a group let in now can supply the focus key and the round's
    // items.
    const std::string added = letIn();
    const char f = roundFocus_ = focus();
    items_.clear();
    for (int i = 0; i < roundItems; ++i)
        items_.push_back(draw(i % 2 == 0, f));
    at_ = 0;
    ++rounds_;
    roundAdded_ = added;
    score_ = {};
    started_ = keeper_.now();
    shownAt_ = clock_.nowMs();
    follower_.start(shownAt_);
}

record::Typed Coach::typed(std::string_view entry) {
    if (!underWay())
        return {};
    return follower_.follow(item(), entry, clock_.nowMs());
}

Coach::Answer Coach::answer(std::string_view entry) {
    // One reading ends this item and starts the next, so no time is lost between them.
    const std::int64_t now = clock_.nowMs();
    Answer a{practice::judge(entry, item()), follower_.enter(entry, now), {}};
    score_.add(item(), entry, a.keys, a.correct);
    record_.typed(item(), entry, a.keys, a.correct);
    keeper_.answered({record::history::Activity{record::history::Activity::Kind::Coach, 0}, now - shownAt_,
                      record::keystrokes(entry), a.correct, item(), entry, started_, false, a.keys});
    // Follows record_.typed, so this answer counts towards readiness; the new keys reach items
    // only from the next round, as this one's are already drawn.
    a.added = letIn();
    roundAdded_ += a.added;
    ++at_;
    shownAt_ = now;
    follower_.start(now);
    if (answered)
        answered();
    return a;
}

} // namespace lessons::coach
