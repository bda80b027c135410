// One answer's append as the Windows build makes it (platform/win32/files.cpp): open for appending, one
// write, close; and one flush. Run under Wine or on Windows, it appends a line of an answer's length to a
// file of its own in the temporary folder many times and prints the median and the slowest, then removes the
// file.
//
//   win32_append.exe [TIMES]

#include "platform/win32/storage.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void print(const char* what, std::vector<double>& us) {
    std::sort(us.begin(), us.end());
    std::printf("%s: median %.1f us, slowest %.1f us (%zu times)\n", what, us[us.size() / 2], us.back(),
                us.size());
}

} // namespace

int main(int argc, char** argv) {
    const int times = argc > 1 ? std::atoi(argv[1]) : 2000;
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    const std::string path = std::string(folder) + "morvato-append-bench\\history.tsv";
    platform::win32::Win32Files files;
    files.remove(path);
    if (!files.create(path, "head\n").ok())
        return 1;
    // An answer's line: its date and time, mode, a 6-digit target and entry, time, keystrokes, verdict.
    const std::string line = "2026-12-13T19:05:42+09:00\t標準難易度\t280825\t280825\t2412\t7\t正解\n";
    std::vector<double> append, flush;
    for (int i = 0; i < times; ++i) {
        const double t0 = now();
        if (!files.append(path, line).ok())
            return 1;
        append.push_back((now() - t0) * 1e6);
        if (i % 10 == 0) {
            const double t1 = now();
            files.flush(path);
            flush.push_back((now() - t1) * 1e6);
        }
    }
    files.remove(path);
    print("one append (open, one write, close)", append);
    print("one flush (open, FlushFileBuffers, close)", flush);
    return 0;
}
