// The history page's reading: a history of 1,000,000 answers (about three years of a thousand answers a day)
// read into days from pieces of 64 KiB, as they come from the disk, and the memory the reader holds while it
// reads, counted allocation by allocation; then one answer's line, as the practice appends it.

#include "record/history/days.h"
#include "record/history/format.h"
#include "support/counted_new.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

namespace {

using namespace record::history;

constexpr int lines = 1'000'000, perDay = 1'000;
constexpr std::size_t piece = 64 * 1024;

// Mostly standard mode, one answer in twelve wrong, one in two hundred a pause, now and then an entry that
// needs escapes; a day a thousand answers, from 1 January 2024.
std::string history() {
    std::mt19937 random(20261213);
    std::string text = head();
    Entry e{{2024, 1, 1, 9, 0, 0, 540}, Mode::Standard, "", "", 0, 0, true};
    int dayOfMonth = 0;
    for (int i = 0; i < lines; ++i) {
        if (i % perDay == 0) {
            // The next day: 28 days a month keeps every date real.
            if (++dayOfMonth > 28) {
                dayOfMonth = 1;
                if (++e.when.month > 12)
                    e.when.month = 1, ++e.when.year;
            }
            e.when.day = dayOfMonth;
        }
        e.when.hour = 9 + i % perDay / 120;
        e.when.minute = i % 60;
        e.mode = random() % 5 == 0 ? Mode::High : Mode::Standard;
        e.target =
            std::to_string(1 + random() % (e.mode == Mode::High ? 999'999'999'999'999ULL : 999'999ULL));
        e.correct = random() % 12 != 0;
        e.entry = e.correct ? e.target : random() % 50 == 0 ? "1\t2\\" : e.target.substr(1);
        e.ms = random() % 200 == 0 ? 61'000 + random() % 600'000 : 800 + random() % 4'000;
        e.keys = static_cast<int>(e.entry.size()) + 1;
        text += line(e);
    }
    return text;
}

const std::string& text() {
    static const std::string t = history();
    return t;
}

std::vector<Day> load(std::string_view all, std::int64_t& unreadable) {
    Reader r;
    for (std::size_t at = 0; at < all.size(); at += piece)
        r.feed(all.substr(at, piece));
    r.finish();
    unreadable = r.unreadable();
    return r.days();
}

void loadMillionLines(benchmark::State& state) {
    const std::string& all = text();
    std::int64_t unreadable = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(load(all, unreadable));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * all.size()));
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(loadMillionLines)->Unit(benchmark::kMillisecond);

void oneLine(benchmark::State& state) {
    const Entry e{
        {2026, 12, 13, 10, 15, 30, 540}, Mode::High, "999999940395355", "999999940395355", 2840, 16, true};
    for (auto _ : state)
        benchmark::DoNotOptimize(line(e));
}
BENCHMARK(oneLine);

} // namespace

int main(int argc, char** argv) {
    const std::string& all = text();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The text stands in for the file and was allocated before: what is counted from here is the reader's.
    const long long before = counted::bytes;
    counted::peakBytes = before;
    std::int64_t unreadable = 0;
    const std::vector<Day> days = load(all, unreadable);
    std::printf("read %d lines (%.1f MB) into %zu days, %lld unreadable: the reader held at most %.2f MB, "
                "the days %.2f MB after\n",
                lines, static_cast<double>(all.size()) / 1e6, days.size(), static_cast<long long>(unreadable),
                static_cast<double>(counted::peakBytes - before) / 1e6,
                static_cast<double>(counted::bytes - before) / 1e6);
    return 0;
}
