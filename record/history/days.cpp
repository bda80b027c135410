#include "record/history/days.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace record::history {

namespace {

// A line longer than this is no line the program wrote (an entry box holds far less): it is counted
// unreadable without being kept whole.
constexpr std::size_t longestLine = 1 << 20;

std::uint32_t key(const Timestamp& t) {
    return static_cast<std::uint32_t>(t.year) << 9 | static_cast<std::uint32_t>(t.month) << 5 |
           static_cast<std::uint32_t>(t.day);
}

bool blank(std::string_view line) { return line == "\n" || line == "\r\n"; }

} // namespace

void Reader::feed(std::string_view chunk) {
    while (!chunk.empty()) {
        const void* nl = std::memchr(chunk.data(), '\n', chunk.size());
        const std::size_t end =
            nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - chunk.data()) + 1 : chunk.size();
        const std::string_view piece = chunk.substr(0, end);
        chunk.remove_prefix(end);
        if (!nl) { // the line goes on in the next piece
            if (!overlong_ && pending_.size() + piece.size() > longestLine) {
                overlong_ = true;
                pending_.clear();
                pending_.shrink_to_fit();
            }
            if (!overlong_)
                pending_ += piece;
            midLine_ = true;
            continue;
        }
        midLine_ = false;
        if (overlong_) {
            ++unreadable_;
            overlong_ = false;
        } else if (pending_.empty()) {
            take(piece);
        } else {
            pending_ += piece;
            take(pending_);
            pending_.clear();
        }
    }
}

void Reader::finish() {
    if (overlong_ || !pending_.empty())
        take(pending_); // without its line feed: counted as torn
    overlong_ = false;
    pending_.clear();
}

void Reader::take(std::string_view line) {
    // An answer's keystrokes come on the line before it.
    std::optional<Keystrokes> keys = std::exchange(keystrokes_, std::nullopt);
    if (line.starts_with(keystrokesWord)) {
        keystrokes_ = parseKeystrokes(line);
        unreadable_ += !keystrokes_;
        return;
    }
    if (blank(line) || isHead(line))
        return;
    const auto c = parseCounted(line);
    if (!c) {
        ++unreadable_;
        return;
    }
    if (!c->activity.practice()) // a lesson's or a test's: no practice day's
        return takeRun(line, keys);
    if (keys) // the practice window's keys, kept since it follows them, for each key's figures
        keys_.add(parse(line)->target, *keys);
    const std::uint32_t k = key(c->when);
    if (kept_.empty() || k != lastKey_) {
        const auto [at, added] = index_.try_emplace(k, kept_.size());
        if (added)
            kept_.push_back({{c->when.year, c->when.month, c->when.day}, {}, {}});
        lastKey_ = k;
        lastIndex_ = at->second;
    }
    Kept& day = kept_[lastIndex_];
    day.tally.add(c->ms, c->keys, c->correct);
    if (c->ms <= pauseMs)
        day.steps.push_back(static_cast<std::uint16_t>(timeSteps(c->ms)));
}

void Reader::takeRun(std::string_view line, const std::optional<Keystrokes>& keys) {
    const std::optional<Entry> e = parse(line);
    if (keys && !e->timeUp)
        keys_.add(e->target, *keys);
    if (e->activity.kind == Activity::Kind::Coach) { // no lesson's or test's: its keys are what it keeps
        for (char c : e->target)
            if (coachKeys_.find(c) == std::string::npos)
                coachKeys_ += c;
        return;
    }
    // A run's lines follow one another, unless two programs wrote at once: the last run is looked at first.
    auto it = std::find_if(runs_.rbegin(), runs_.rend(), [&](const Run& r) {
        return r.activity == e->activity && r.started == *e->started;
    });
    if (it == runs_.rend()) {
        runs_.push_back({e->activity, *e->started, {}});
        it = runs_.rbegin();
    }
    if (e->timeUp)
        it->score.timeUp = true;
    else if (keys)
        it->score.add(e->target, e->entry, *keys, e->correct);
    else // kept by a version that logged no keystrokes
        it->score.add(e->target, e->entry, e->ms, e->correct);
}

std::vector<Day> Reader::days() const {
    std::vector<Day> out;
    out.reserve(kept_.size());
    std::vector<std::uint16_t> scratch;
    for (const Kept& k : kept_) {
        scratch = k.steps;
        const auto nth = [&](std::int64_t n) {
            const auto at = scratch.begin() + n;
            std::nth_element(scratch.begin(), at, scratch.end());
            return static_cast<std::size_t>(*at);
        };
        out.push_back({k.date, figuresOf(k.tally, nth)});
    }
    std::sort(out.begin(), out.end(), [](const Day& a, const Day& b) { return a.date > b.date; });
    return out;
}

std::optional<std::size_t> bestDay(std::span<const Day> days) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const auto& speed = days[i].figures.keysPerMinute;
        if (!speed)
            continue;
        const std::optional<std::int64_t> top = best ? days[*best].figures.keysPerMinute : std::nullopt;
        if (!top || *speed > *top || (*speed == *top && days[i].date < days[*best].date))
            best = i;
    }
    return best;
}

Totals totalsOf(std::span<const Day> days, Date today) {
    Totals t;
    t.days = static_cast<std::int64_t>(days.size());
    for (const Day& d : days)
        t.answers += d.figures.answers;
    if (const auto best = bestDay(days))
        t.best = days[*best];
    const auto on = std::find_if(days.begin(), days.end(), [&](const Day& d) { return d.date == today; });
    const auto before = std::find_if(days.begin(), days.end(),
                                     [&](const Day& d) { return d.date < today && d.figures.keysPerMinute; });
    if (on != days.end() && on->figures.keysPerMinute && before != days.end())
        t.sinceLast = *on->figures.keysPerMinute - *before->figures.keysPerMinute;
    return t;
}

} // namespace record::history
