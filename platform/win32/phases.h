#pragma once
// Start-up's steps timed, for the benchmark alone (bench/wine_phases.py): with the build option
// MORVATO_TIME_PHASES, each step's end is noted with QueryPerformanceCounter, and once the first window has
// painted, the list (with the time from the process's creation to the first note) is written to the file the
// environment variable MORVATO_PHASES names. Without the option, the notes are nothing at all.

#if defined(MORVATO_TIME_PHASES)
namespace platform::win32::phases {
// The step that ends now.
void note(const char* step);
// Time spent in a step that recurs (fitting each control's font), added up until `write`.
class Summed {
public:
    explicit Summed(const char* step);
    ~Summed();

private:
    int slot_;
    long long start_;
};
// Writes the notes, once.
void write();
} // namespace platform::win32::phases
#define MORVATO_PHASE(step) ::platform::win32::phases::note(step)
#define MORVATO_PHASE_SUM(var, step) ::platform::win32::phases::Summed var(step)
#define MORVATO_PHASES_WRITE() ::platform::win32::phases::write()
#else
#define MORVATO_PHASE(step) ((void)0)
#define MORVATO_PHASE_SUM(var, step) ((void)0)
#define MORVATO_PHASES_WRITE() ((void)0)
#endif
