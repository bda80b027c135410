/*
 * Gathers answers into per-mode sums, a histogram of times and a ring of the latest answers, and
 * works out the table's figures from them on request. Record::add feeds those three, while typed
 * separately feeds the slips and key figures, so neither stands in for the other. The median
 * relies on the tally and the histogram counting exactly the same answers as timed.
 */
#include "record/record.h"

#include <algorithm>

namespace record {

namespace {

// One more than the quotient, since a time of exactly pauseMs is still counted: steps 0 to 6000
// make 6001 bins.
constexpr std::size_t histogramBins = pauseMs / histogramStepMs + 1;

std::size_t index(Mode m) { return m == Mode::High ? 1 : 0; }

} // namespace

void Tally::add(std::int64_t ms, int keys, bool correct) {
    ++answers;
    right += correct;
    if (ms > pauseMs)
        return;
    ++timed;
    timedMs += ms;
    // A wrong answer's time is already in timedMs but its keys are left out, so mistakes lower the
    // speed.
    if (correct) {
        rightKeys += keys;
        fastestRightMs = std::min(fastestRightMs.value_or(ms), ms);
    }
}

Tally& Tally::operator+=(const Tally& t) {
    answers += t.answers;
    right += t.right;
    timed += t.timed;
    timedMs += t.timedMs;
    rightKeys += t.rightKeys;
    if (t.fastestRightMs)
        fastestRightMs = std::min(fastestRightMs.value_or(*t.fastestRightMs), *t.fastestRightMs);
    return *this;
}

// With steps of 10 ms, 14 ms gives 1 and 15 ms gives 2.
std::size_t timeSteps(std::int64_t ms) { return static_cast<std::size_t>(roundedRatio(ms, histogramStepMs)); }

Figures figuresOf(const Tally& t, const std::function<std::size_t(std::int64_t k)>& nthSteps) {
    Figures f;
    f.answers = t.answers;
    f.right = t.right;
    if (t.answers > 0)
        f.ratePermille = roundedRatio(1000 * t.right, t.answers);
    // Tests the time rather than the count: answers all timed at 0 ms have a median but no speed.
    // For example, 30 right keys in 10,000 ms give 180 a minute.
    if (t.timedMs > 0) {
        f.keysPerMinute = roundedRatio(60'000 * t.rightKeys, t.timedMs);
        f.keysPerHour = roundedRatio(3'600'000 * t.rightKeys, t.timedMs);
    }
    if (t.timed > 0) {
        // The middle time, or the mean of the two middle ones.
        const auto ms = [&](std::int64_t k) {
            return static_cast<std::int64_t>(nthSteps(k)) * histogramStepMs;
        };
        // Five answers ask for place 2 twice; four ask for places 1 and 2.
        f.medianMs = roundedRatio(ms((t.timed - 1) / 2) + ms(t.timed / 2), 2);
    }
    f.fastestRightMs = t.fastestRightMs;
    return f;
}

Record::Record() { reset(); }

void Record::add(Mode mode, std::int64_t ms, int keys, bool correct) {
    // A negative time would become a huge bin index.
    ms = std::max<std::int64_t>(ms, 0);
    tallies_[index(mode)].add(ms, keys, correct);
    // Must be the same limit as in Tally::add, or the median would look for places the histogram
    // lacks.
    if (ms <= pauseMs)
        ++histograms_[index(mode)][timeSteps(ms)];
    ++count_;
    // Answer 51 goes to slot 0, over answer 1.
    recent_[static_cast<std::size_t>((count_ - 1) % chartAnswers)] = {count_, mode, ms, keys, correct};
}

void Record::typed(std::string_view target, std::string_view entry, std::span<const Keystroke> keys,
                   bool correct) {
    typed(target, correct ? Alignment{} : align(entry, target), keys);
}

void Record::typed(std::string_view target, const Alignment& slips, std::span<const Keystroke> keys) {
    slips_.add(target, slips);
    keys_.add(target, keys);
}

// Also gives the histograms their size, so the constructor depends on it. The ring keeps its old
// answers, but with count_ at 0 recent() doesn't reach them.
void Record::reset() {
    tallies_ = {};
    for (auto& h : histograms_)
        h.assign(histogramBins, 0);
    count_ = 0;
    slips_.reset();
    keys_.reset();
}

Figures Record::figures(Column column) const {
    std::vector<std::size_t> in;
    if (column != Column::High)
        in.push_back(0);
    if (column != Column::Standard)
        in.push_back(1);
    Tally sum;
    for (std::size_t i : in)
        sum += tallies_[i];
    // The k-th timed answer in order of time, over the columns' histograms added up.
    const auto nth = [&](std::int64_t k) {
        // Counts up through the bins until more than k answers are passed: with one answer in bin
        // 2 and two in bin 5, k = 1 gives bin 5.
        std::int64_t seen = 0;
        for (std::size_t bin = 0; bin < histogramBins; ++bin) {
            for (std::size_t i : in)
                seen += histograms_[i][bin];
            if (seen > k)
                return bin;
        }
        return histogramBins - 1;
    };
    return figuresOf(sum, nth);
}

std::vector<Answer> Record::recent() const {
    const std::int64_t n = std::min<std::int64_t>(count_, chartAnswers);
    std::vector<Answer> out;
    out.reserve(static_cast<std::size_t>(n));
    // After 53 answers this runs from number 4 to 53, wrapping round the ring; with none it
    // doesn't run.
    for (std::int64_t number = count_ - n + 1; number <= count_; ++number)
        out.push_back(recent_[static_cast<std::size_t>((number - 1) % chartAnswers)]);
    return out;
}

} // namespace record
