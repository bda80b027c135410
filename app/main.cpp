// Morvato: practise typing numbers. The toolkit's run() builds the services; the practice window, the About
// dialog, the practice record and the lessons it opens are built here and live until the process ends.

#include "about/about.h"
#include "lessons/exam/examiner.h"
#include "lessons/lessons_window.h"
#include "lessons/tutor.h"
#include "platform/application.h"
#include "platform/random.h"
#include "practice/form1.h"
#include "record/history/keeper.h"
#include "record/record.h"
#include "record/record_window.h"
#include "record/tracker.h"
#include "record/weak_keys/drill.h"

#include <memory>

namespace {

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

struct Program {
    explicit Program(platform::Services& s)
        : about(s.timers), drill(record.slips(), drillRandom), keeper(s), tracker(s.clock, record),
          recordWindow(s, record, drill, keeper), tutor(s.clock, record, keeper),
          examiner(s.clock, s.timers, record, keeper), lessonsWindow(s, tutor, examiner),
          end(s.processEnd, keeper), practiceServices{s.messageBox, s.random,    end,      s.timers,
                                                      s.clock,      s.clipboard, s.storage},
          form1(practiceServices, [this] { about.open(); },
                {&tracker, [this](platform::Focus focus) { recordWindow.open(focus); }, &drill,
                 [this](platform::Focus focus) { lessonsWindow.open(focus); }}) {
        tracker.changed = [this] { recordWindow.refresh(); };
        tutor.answered = [this] { recordWindow.refresh(); };
        examiner.answered = [this] { recordWindow.refresh(); };
        tracker.answered = [this](const record::Tracker::Answered& a) { keeper.answered(a); };
        keeper.changed = [this] {
            recordWindow.refreshHistory();
            lessonsWindow.readHistory(); // turned on: earlier passes and tests join this run's
        };
        form1.window().show();
    }
    about::About about;
    record::Record record;
    // The drill's own source: the practice round's uniform source is never drawn for it.
    platform::FixedSeedRandom drillRandom{0x4472696c6c4b6579};
    record::Drill drill;
    record::HistoryKeeper keeper;
    record::Tracker tracker;
    record::RecordWindow recordWindow;
    lessons::Tutor tutor;
    lessons::Examiner examiner;
    lessons::LessonsWindow lessonsWindow;
    EndAfterFlush end;
    platform::Services practiceServices;
    practice::Form1 form1;
};
} // namespace

int main(int argc, char** argv) {
    return platform::run(argc, argv, [](platform::Services& s) { return std::make_shared<Program>(s); });
}
