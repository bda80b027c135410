// Keeping the history on Linux: one answer's line appended to a real file (open, one write, close), as the
// keeper does as each verdict box closes; and putting what was written on the disk (fsync), as it does within
// 10 s. The file lies in a fresh folder under the system's temporary folder.

#include "platform/qt/storage.h"
#include "record/history/format.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

struct TempFile {
    std::string dir, path;
    TempFile() {
        char pattern[] = "/tmp/morvato-bench-XXXXXX";
        dir = mkdtemp(pattern);
        path = dir + "/history.tsv";
    }
    ~TempFile() {
        std::remove(path.c_str());
        rmdir(dir.c_str());
    }
};

std::string aLine() {
    using namespace record::history;
    return line(
        {{2026, 12, 13, 19, 5, 42, 540}, practice::Mode::Standard, "280825", "280852", 2345, 7, false});
}

void appendOneLine(benchmark::State& state) {
    TempFile f;
    platform::QtFiles files;
    files.create(f.path, record::history::head());
    const std::string line = aLine();
    for (auto _ : state)
        files.append(f.path, line);
}
BENCHMARK(appendOneLine);

void flushToTheDisk(benchmark::State& state) {
    TempFile f;
    platform::QtFiles files;
    files.create(f.path, record::history::head());
    const std::string line = aLine();
    for (auto _ : state) {
        files.append(f.path, line);
        files.flush(f.path);
    }
}
BENCHMARK(flushToTheDisk);

} // namespace

BENCHMARK_MAIN();
