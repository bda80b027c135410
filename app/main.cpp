// Morvato: practise typing numbers. The toolkit's run() builds the services; the practice window, the About
// dialog, the practice record and the lessons it opens are built here and live until the process ends.

#include "about/about.h"
#include "app/command_line.h"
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
#include <string_view>
#include <vector>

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
          recordWindow(s, record, drill, keeper),
          tutor(s.clock, record, keeper, platform::freshSeed()),
          examiner(s.clock, s.timers, record, keeper, platform::freshSeed()),
          coach(s.clock, record, keeper, platform::freshSeed()), lessonsWindow(s, tutor, examiner, coach),
          end(s.processEnd, keeper), practiceServices{s.messageBox, s.random,    end,      s.timers,
                                                      s.clock,      s.clipboard, s.storage},
          form1(practiceServices, [this] { about.open(); },
                {&tracker, [this](platform::Focus focus) { recordWindow.open(focus); }, &drill,
                 [this](platform::Focus focus) { lessonsWindow.open(focus); }}) {
        tracker.changed = [this] { recordWindow.refresh(); };
        tutor.answered = [this] { recordWindow.refresh(); };
        examiner.answered = [this] { recordWindow.refresh(); };
        coach.answered = [this] { recordWindow.refresh(); };
        tracker.answered = [this](const record::Tracker::Answered& a) { keeper.answered(a); };
        keeper.changed = [this] {
            recordWindow.refreshHistory();
            lessonsWindow.readHistory(); // turned on: earlier passes and tests join this run's
        };
        form1.window().show();
    }
    // The windows asked for on the command line, beside the practice window; the last one asked for on top.
    void open(const std::vector<app::Opening>& openings) {
        for (app::Opening o : openings)
            if (o == app::Opening::Record)
                recordWindow.open(platform::Focus::Take);
            else
                lessonsWindow.open(platform::Focus::Take,
                                   o == app::Opening::Test ? lessons::Page::Exam : lessons::Page::Lessons);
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
    lessons::coach::Coach coach;
    lessons::LessonsWindow lessonsWindow;
    EndAfterFlush end;
    platform::Services practiceServices;
    practice::Form1 form1;
};
} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    constexpr bool windows = true;
    constexpr std::string_view program = "Morvato.exe";
#else
    constexpr bool windows = false;
    constexpr std::string_view program = "morvato";
#endif
    const app::Command command = app::parseCommand(platform::commandLine(argc, argv), windows);
    switch (command.action) {
    case app::Command::Action::Help:
        platform::tellStarter(app::helpText(program, windows), false);
        return 0;
    case app::Command::Action::Version:
        platform::tellStarter(app::versionText(), false);
        return 0;
    case app::Command::Action::Unknown: // nothing opens half-way
        platform::tellStarter(app::unknownText(command.unknown, program), true);
        return 2;
    case app::Command::Action::Run:
        break;
    }
    return platform::run(argc, argv, [&command](platform::Services& s) {
        auto p = std::make_shared<Program>(s);
        p->open(command.openings);
        platform::setTasks(app::taskbarTasks());
        return p;
    });
}
