/*
 * Builds the program's parts over the platform services and joins them by callbacks, so that
 * answers from practice, lessons, tests and the coach all refresh the record window. It also opens
 * the record and lessons windows, for the command line and for the practice window's own
 * callbacks.
 */
#include "app/program.h"

namespace app {

// Members are built in the order program.h declares them, whatever the order here. Many take
// references to earlier ones, so check this list before moving a declaration. The tutor, examiner
// and coach get seed, seed + 1 and seed + 2 to keep their sources apart. practiceServices carries
// `end` in place of s.processEnd, so quitting through it flushes the history first.
Program::Program(platform::Services& s, std::uint64_t seed)
    : about(s.timers), drill(record.slips(), drillRandom), keeper(s), tracker(s.clock, record),
      recordWindow_(s, record, drill, keeper), tutor(s.clock, record, keeper, seed),
      examiner(s.clock, s.timers, record, keeper, seed + 1), coach(s.clock, record, keeper, seed + 2),
      choices(keeper), lessonsWindow_(s, tutor, examiner, coach, choices),
      end(s.processEnd, keeper), practiceServices{s.messageBox, s.random,    end,      s.timers,
                                                  s.clock,      s.clipboard, s.storage},
      form1(practiceServices, [this] { about.open(); },
            {&tracker, [this](platform::Focus focus) { openRecord(focus); }, &drill,
             [this](platform::Focus focus) { openLessons(focus); }}) {
    tracker.changed = [this] { recordWindow_.refresh(); };
    tutor.answered = [this] { recordWindow_.refresh(); };
    examiner.answered = [this] { recordWindow_.refresh(); };
    coach.answered = [this] { recordWindow_.refresh(); };
    tracker.answered = [this](const record::Tracker::Answered& a) { keeper.answered(a); };
    recordWindow_.hand = [this] { return choices.hand(); };
    lessonsWindow_.choicesChanged = [this] { recordWindow_.refresh(); }; // the fingers of 苦手なキー
    keeper.changed = [this] {
        recordWindow_.refreshHistory();
        readHistory(); // turned on: earlier runs' passes, tests and keys join this run's
    };
    // Shown last, once the callbacks above are in place.
    form1.window().show();
}

void Program::readHistory() {
    lessonsWindow_.readHistory();
    recordWindow_.refresh(); // each key's figures, rebuilt from the kept keystrokes
}

void Program::open(const std::vector<Opening>& openings) {
    for (Opening o : openings)
        if (o == Opening::Record)
            openRecord(platform::Focus::Take);
        else
            openLessons(platform::Focus::Take,
                        o == Opening::Test ? lessons::Page::Exam : lessons::Page::Lessons);
}

void Program::openRecord(platform::Focus focus) {
    readHistory();
    recordWindow_.open(focus);
}

void Program::openLessons(platform::Focus focus, std::optional<lessons::Page> page) {
    lessonsWindow_.open(focus, page);
    recordWindow_.refresh();
}

} // namespace app
