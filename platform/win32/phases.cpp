/*
 * Collects start-up timings in fixed static arrays and writes them once as tab-separated lines.
 * Notes mark moments, and a step's time is the gap since the note before; Summed objects add up
 * the time between their construction and destruction under a shared name. Nothing is locked, so
 * the calls belong on one thread.
 */
#include "platform/win32/phases.h"

#if defined(MORVATO_TIME_PHASES)

#include "platform/win32/win32.h"

#include <cstdio>
#include <cstring>

namespace platform::win32::phases {

namespace {

struct Noted {
    const char* step;
    long long at; // QueryPerformanceCounter
};
// Names are kept as pointers, not copied, so they must last until `write`, as string literals do.
Noted notes[64];
int count = 0;
struct Sum {
    const char* step = nullptr;
    long long ticks = 0;
    int times = 0;
};
Sum sums[16];
bool written = false;

long long now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

// Milliseconds from the process's creation to this moment, by the system's clock (not the counter's).
double sinceCreation() {
    FILETIME created, exited, kernel, user, nowTime;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    GetSystemTimePreciseAsFileTime(&nowTime);
    const auto value = [](const FILETIME& f) {
        return (static_cast<long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime;
    };
    // FILETIME counts units of 100 ns, so a difference of 25,000 is 2.5 ms.
    return static_cast<double>(value(nowTime) - value(created)) / 10'000.0;
}

// The first of the program's static objects made: from here to `run`, its static initialisation and main().
struct Early {
    Early();
};
// 101 is the earliest priority open to programs; the arrays and `count` need no constructor to
// run, so they are ready by then.
__attribute__((init_priority(101))) Early early;

} // namespace

void note(const char* step) {
    if (count < 64)
        notes[count++] = {step, now()};
}

Summed::Summed(const char* step) : slot_(0), start_(now()) {
    // Stops at the same name, the first free slot or the last one, 15, which further names share.
    while (slot_ < 15 && sums[slot_].step && std::strcmp(sums[slot_].step, step) != 0)
        ++slot_;
    sums[slot_].step = step;
}

Summed::~Summed() {
    sums[slot_].ticks += now() - start_;
    ++sums[slot_].times;
}

Early::Early() { note("loading (the process made, the DLLs loaded)"); }

void write() {
    if (written || count == 0)
        return;
    // Set before the variable is looked up, so later calls return at once even when it is missing.
    written = true;
    wchar_t path[MAX_PATH];
    if (!GetEnvironmentVariableW(L"MORVATO_PHASES", path, MAX_PATH))
        return;
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    const double perMs = static_cast<double>(frequency.QuadPart) / 1000.0;
    if (FILE* f = _wfopen(path, L"w")) {
        // Joins two clocks: if creation was 80 ms ago and the first note 50 ms ago, it came 30 ms
        // after creation.
        const double toFirst = sinceCreation() - static_cast<double>(now() - notes[0].at) / perMs;
        std::fprintf(f, "creation\t%s\t%.3f\n", notes[0].step, toFirst);
        for (int i = 1; i < count; ++i)
            std::fprintf(f, "step\t%s\t%.3f\n", notes[i].step,
                         static_cast<double>(notes[i].at - notes[i - 1].at) / perMs);
        for (const Sum& s : sums)
            if (s.step)
                std::fprintf(f, "sum\t%s\t%.3f\t%d\n", s.step, static_cast<double>(s.ticks) / perMs, s.times);
        std::fclose(f);
    }
}

} // namespace platform::win32::phases

#endif
