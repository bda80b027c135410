// The keystrokes a history keeps: 1,000,000 answers of lessons, tests and the coach, each after the line of
// its keystrokes, read from pieces of 64 KiB as they come from the disk, and every key's figures and the
// coach's keys rebuilt from them; and the bytes an 8-digit item's keystrokes add to the file.

#include "record/history/days.h"
#include "record/history/format.h"
#include "record/history/keystroke_line.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

namespace {

using namespace record::history;

constexpr int answers = 1'000'000, perRound = 20;
constexpr std::size_t piece = 64 * 1024;
constexpr std::string_view keypad = "0123456789";

// Typed as a learner types: 150 to 500 ms a key, one item in ten with a slip put right.
record::Keystrokes typing(const std::string& item, std::mt19937& random) {
    record::Keystrokes keys;
    std::int64_t ms = 800 + random() % 2000;
    if (random() % 10 == 0) {
        keys.push_back({ms, item[0] == '9' ? '8' : '9'});
        keys.push_back({ms += 150 + random() % 350, record::backspaceKey});
        ms += 150 + random() % 350;
    }
    for (char c : item) {
        keys.push_back({ms, c});
        ms += 150 + random() % 350;
    }
    keys.push_back({ms, record::enterKey});
    return keys;
}

struct Made {
    std::string text;
    std::size_t keystrokeBytes = 0; // of the keystroke lines alone
};

Made history() {
    std::mt19937 random(20261214);
    Made out{head()};
    Entry e{{2024, 1, 1, 9, 0, 0, 540}, Activity{Activity::Kind::Coach, 0}, "", "", 0, 0, true,
            Timestamp{2024, 1, 1, 9, 0, 0, 540}};
    for (int i = 0; i < answers; ++i) {
        if (i % perRound == 0) {
            e.when.day = 1 + i / 1000 % 28;
            e.when.month = 1 + i / 28'000 % 12;
            e.when.year = 2024 + i / 336'000;
            e.activity = i % 3 == 0 ? Activity{Activity::Kind::Lesson, 1 + i / perRound % 9}
                                    : Activity{Activity::Kind::Coach, 0};
            e.started = e.when;
        }
        e.target.clear();
        for (int n = 0; n < 8; ++n)
            e.target += keypad[random() % keypad.size()];
        e.entry = e.target;
        const record::Keystrokes keys = typing(e.target, random);
        e.ms = keys.back().ms;
        e.keys = 9;
        const std::string k = keystrokeLine(keys);
        out.keystrokeBytes += k.size();
        out.text += k + line(e);
    }
    return out;
}

const Made& made() {
    static const Made m = history();
    return m;
}

void readMillionAnswersWithKeystrokes(benchmark::State& state) {
    const std::string& all = made().text;
    for (auto _ : state) {
        Reader r;
        for (std::size_t at = 0; at < all.size(); at += piece)
            r.feed(all.substr(at, piece));
        r.finish();
        benchmark::DoNotOptimize(r.keys().of('5'));
        benchmark::DoNotOptimize(r.coachKeys());
        if (r.unreadable() != 0)
            state.SkipWithError("a line the reader could not read");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * all.size()));
    state.SetItemsProcessed(state.iterations() * answers);
}
BENCHMARK(readMillionAnswersWithKeystrokes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const Made& m = made();
    std::printf("%d answers of 8 digits: %zu bytes in all, keystroke lines %.1f bytes an answer\n", answers,
                m.text.size(), static_cast<double>(m.keystrokeBytes) / answers);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
