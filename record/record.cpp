#include "record/record.h"

#include <algorithm>

namespace record {

namespace {

constexpr std::size_t histogramBins = pauseMs / histogramStepMs + 1;

std::size_t index(Mode m) { return m == Mode::High ? 1 : 0; }

// The time of the k-th (0-based) timed answer in order of time, over the tallies' histograms added up.
std::int64_t nth(const std::vector<const std::vector<std::uint32_t>*>& histograms, std::int64_t k) {
    std::int64_t seen = 0;
    for (std::size_t bin = 0; bin < histogramBins; ++bin) {
        for (const auto* h : histograms)
            seen += (*h)[bin];
        if (seen > k)
            return static_cast<std::int64_t>(bin) * histogramStepMs;
    }
    return pauseMs;
}

} // namespace

Record::Record() { reset(); }

void Record::add(Mode mode, std::int64_t ms, int keys, bool correct) {
    ms = std::max<std::int64_t>(ms, 0);
    Tally& t = tallies_[index(mode)];
    ++t.answers;
    t.right += correct;
    if (ms <= pauseMs) {
        ++t.timed;
        t.timedMs += ms;
        ++t.histogram[static_cast<std::size_t>(roundedRatio(ms, histogramStepMs))];
        if (correct) {
            t.rightKeys += keys;
            t.fastestRightMs = std::min(t.fastestRightMs.value_or(ms), ms);
        }
    }
    ++count_;
    recent_[static_cast<std::size_t>((count_ - 1) % chartAnswers)] = {count_, mode, ms, keys, correct};
}

void Record::reset() {
    for (Tally& t : tallies_) {
        t = Tally{};
        t.histogram.assign(histogramBins, 0);
    }
    count_ = 0;
    slips_.reset();
}

Figures Record::figures(Column column) const {
    std::vector<const Tally*> in;
    if (column != Column::High)
        in.push_back(&tallies_[0]);
    if (column != Column::Standard)
        in.push_back(&tallies_[1]);
    Tally sum;
    std::vector<const std::vector<std::uint32_t>*> histograms;
    for (const Tally* t : in) {
        sum.answers += t->answers;
        sum.right += t->right;
        sum.timed += t->timed;
        sum.timedMs += t->timedMs;
        sum.rightKeys += t->rightKeys;
        if (t->fastestRightMs)
            sum.fastestRightMs =
                std::min(sum.fastestRightMs.value_or(*t->fastestRightMs), *t->fastestRightMs);
        histograms.push_back(&t->histogram);
    }
    Figures f;
    f.answers = sum.answers;
    f.right = sum.right;
    if (sum.answers > 0)
        f.ratePermille = roundedRatio(1000 * sum.right, sum.answers);
    if (sum.timedMs > 0) {
        f.keysPerMinute = roundedRatio(60'000 * sum.rightKeys, sum.timedMs);
        f.keysPerHour = roundedRatio(3'600'000 * sum.rightKeys, sum.timedMs);
    }
    if (sum.timed > 0) {
        // The middle time, or the mean of the two middle ones.
        const std::int64_t lower = nth(histograms, (sum.timed - 1) / 2),
                           upper = nth(histograms, sum.timed / 2);
        f.medianMs = roundedRatio(lower + upper, 2);
    }
    f.fastestRightMs = sum.fastestRightMs;
    return f;
}

std::vector<Answer> Record::recent() const {
    const std::int64_t n = std::min<std::int64_t>(count_, chartAnswers);
    std::vector<Answer> out;
    out.reserve(static_cast<std::size_t>(n));
    for (std::int64_t number = count_ - n + 1; number <= count_; ++number)
        out.push_back(recent_[static_cast<std::size_t>((number - 1) % chartAnswers)]);
    return out;
}

} // namespace record
