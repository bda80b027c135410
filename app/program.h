#pragma once
// The program as it runs: the practice window, the About dialog, the practice record, the lessons and what
// feeds them, built over the services the toolkit's run() hands over (or a test's), living until the process
// ends. The practice window shows at once; the others are built when first opened. A history the user keeps
// is read back the first time a window that shows it opens, whichever that is, and again when it is turned
// on.

#include "about/about.h"
#include "app/command_line.h"
#include "lessons/choices.h"
#include "lessons/exam/examiner.h"
#include "lessons/lessons_window.h"
#include "lessons/tutor.h"
#include "platform/random.h"
#include "practice/form1.h"
#include "record/history/keeper.h"
#include "record/record.h"
#include "record/record_window.h"
#include "record/tracker.h"
#include "record/weak_keys/drill.h"

#include <vector>

namespace app {

// Quit ends the process at once; a history the user keeps is put on the disk first.
class EndAfterFlush final : public platform::ProcessEnd {
public:
    EndAfterFlush(platform::ProcessEnd& end, record::HistoryKeeper& keeper) : end_(end), keeper_(keeper) {}
    void endNow() override {
        keeper_.flush();
        end_.endNow();
    }

private:
    platform::ProcessEnd& end_;
    record::HistoryKeeper& keeper_;
};

class Program {
public:
    // `seed` starts the lessons', the test's and the coach's own sources (platform::freshSeed at each run).
    Program(platform::Services& s, std::uint64_t seed);

    // The windows asked for on the command line, beside the practice window; the last one asked for on top.
    void open(const std::vector<Opening>& openings);
    void openRecord(platform::Focus focus);
    void openLessons(platform::Focus focus, std::optional<lessons::Page> page = std::nullopt);

    practice::Form1& practiceWindow() { return form1; }
    record::RecordWindow& recordWindow() { return recordWindow_; }
    lessons::LessonsWindow& lessonsWindow() { return lessonsWindow_; }

private:
    // What the history the user keeps holds, read once it is on, into every window that shows it.
    void readHistory();

    about::About about;
    record::Record record;
    // The drill's own source: the practice round's uniform source is never drawn for it.
    platform::FixedSeedRandom drillRandom{0x4472696c6c4b6579};
    record::Drill drill;
    record::HistoryKeeper keeper;
    record::Tracker tracker;
    record::RecordWindow recordWindow_;
    lessons::Tutor tutor;
    lessons::Examiner examiner;
    lessons::coach::Coach coach;
    lessons::Choices choices;
    lessons::LessonsWindow lessonsWindow_;
    EndAfterFlush end;
    platform::Services practiceServices;
    practice::Form1 form1;
};

} // namespace app
