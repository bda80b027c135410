// The handler path of one answer (judge, verdict, record, next target) over real widgets drawn offscreen,
// with the message box answered at once; then whether memory grows with the number of answers.

#include "practice/form1.h"
#include "practice/form1_elements.h"
#include "practice/round.h"
#include "support/fakes.h"
#include "support/memory.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {
using practice::Id;

struct Practice {
    fakes::ScriptedRandom random; // always 0.5: the same work every answer
    fakes::RecordingMessageBox box;
    fakes::CountingProcessEnd end;
    fakes::ManualTimers timers;
    fakes::ManualClock clock;
    fakes::RecordingClipboard clipboard;
    platform::Services seam{box, random, end, timers, clock, clipboard};
    practice::Form1 form{seam, [] {}};
    platform::Window& w = form.window();

    Practice() {
        form.window().show();
        practice::onStartClick(w);
        timers.tickAll();
    }
    void answer(bool right) {
        w.setText(+Id::Text1, right ? w.text(+Id::Label8) : "x");
        practice::onOkClick(w, seam);
        box.shown.clear();
    }
};

void answerPath(benchmark::State& state) {
    Practice p;
    bool right = false;
    for (auto _ : state)
        p.answer(right = !right);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(answerPath);

void judgeOnly(benchmark::State& state) {
    const std::string target = "999999940395355", entry = "999999940395355";
    for (auto _ : state)
        benchmark::DoNotOptimize(practice::judge(entry, target));
}
BENCHMARK(judgeOnly);
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    Practice p;
    for (int i = 0; i < 1000; ++i) // warm up caches and glyphs
        p.answer(i % 3 != 0);
    const long before = residentKb();
    for (int i = 0; i < 10000; ++i)
        p.answer(i % 3 != 0);
    const long after = residentKb();
    std::printf(
        "resident memory over 10000 more answers: %ld kB -> %ld kB (%+ld kB); counts %s right, %s wrong\n",
        before, after, after - before, p.w.text(+Id::Text3).c_str(), p.w.text(+Id::Text5).c_str());
    return 0;
}
