// Where the errors are, timed: lining a wrong 15-digit answer up with its target, an entry far longer than
// any target, one wrong answer through the tracker into the record, and the page's pad drawn and read out.

#include "record/weak_keys/alignment.h"
#include "record/weak_keys/pad.h"
#include "record/record.h"
#include "record/tracker.h"
#include "support/fakes.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void alignFifteenDigitsTwoSlips(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(record::align("123465789012845", "123456789012345"));
}
BENCHMARK(alignFifteenDigitsTwoSlips);

void alignTheLongestEntry(benchmark::State& state) {
    const std::string entry(200, '7');
    for (auto _ : state)
        benchmark::DoNotOptimize(record::align(entry, "123456789012345"));
}
BENCHMARK(alignTheLongestEntry);

void wrongAnswerIntoTheRecord(benchmark::State& state) {
    record::Record rec;
    fakes::ManualClock clock;
    record::Tracker tracker(clock, rec);
    for (auto _ : state) {
        clock.advance(2000);
        tracker.submitted(record::Mode::High, "123465789012845", "123456789012345", false);
        tracker.counted();
    }
}
BENCHMARK(wrongAnswerIntoTheRecord);

void padDrawnAndRead(benchmark::State& state) {
    record::Slips slips;
    for (const char* entry : {"1243", "124", "12234", "1534"})
        slips.add("1234", record::align(entry, "1234"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(record::drawPad(slips, 4080, 3240));
        benchmark::DoNotOptimize(record::describePad(slips));
    }
}
BENCHMARK(padDrawnAndRead);

} // namespace

BENCHMARK_MAIN();
