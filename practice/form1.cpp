/*
 * Connects the practice window's events to their handlers and reports to the answer listener
 * around them. An answer is reported before its handler runs, while the entry and target are still
 * on screen; other reports follow the handler and read the state it left. The listener, the target
 * source and both links are optional: the handlers run the same without a listener.
 */
#include "practice/form1.h"

#include "practice/form1_elements.h"
#include "practice/mode.h"
#include "practice/options.h"
#include "practice/round.h"
#include "practice/scoreboard.h"

#include <string>

namespace practice {

namespace {
constexpr std::string_view recordMenuItem = "練習の記録(&S)...";
constexpr std::string_view lessonsMenuItem = "レッスン(&L)...";
} // namespace

// The lambdas stored in window_ refer to window_ itself and to the services, and hold the listener
// and target source as plain pointers, so all of these must stay alive as long as events can
// arrive.
Form1::Form1(platform::Services& s, std::function<void()> openAbout, RecordLinks record)
    : window_(form1Frame, form1Elements, s.timers) {
    platform::Window& w = window_;
    AnswerListener* a = record.answers;
    TargetSource* t = record.targets;
    w.onEvent(+Id::cmdstart, [&w] { onStartClick(w); });
    w.onEvent(+Id::Timer1, [&w, &s, a, t] {
        onTimerTick(w, s, t);
        if (a) {
            a->targetShown();
            a->entryWritten(w.text(+Id::Text1)); // its placeholder, until a click empties it
        }
    });
    w.onEvent(+Id::cmdOK, [&w, &s, a, t] {
        if (a) {
            // Read as the handler reads them, before it empties the box.
            const Mode mode = modeInForce(w);
            // Mode picks the box: Text1 and Text2 share one place on screen, and only the one in
            // force holds the answer. The copies keep entry and target together for the verdict
            // and the report.
            const std::string entry = w.text(+entryBox(mode)), target = w.text(+Id::Label8);
            a->submitted(mode, entry, target, judge(entry, target));
        }
        onOkClick(w, s, t);
        if (a)
            a->counted();
    });
    w.onEvent(+Id::Text1, [&w, a] {
        onEntryClick(w);
        if (a)
            a->entryWritten(w.text(+Id::Text1));
    });
    // Each key typed, for the keys' figures: whichever box takes them is the one in force.
    for (Id box : {Id::Text1, Id::Text2})
        w.onChange(+box, [&w, a, box] {
            // Only the user's edits arrive here, since setText raises no change event; the
            // program's own writes are reported through entryWritten instead. The box is captured
            // by value because the loop variable is gone when the event comes.
            if (a)
                a->typed(w.text(+box), w.typedOnKeypad(+box));
        });
    w.onEvent(+Id::cmdend, [&s] { onQuitClick(s); });
    w.onEvent(+Id::cmdreset, [&w] { onResetClick(w); });
    w.onEvent(+Id::cmdreset2, [&w] { onResetBestClick(w); });
    w.onEvent(+Id::cmdchange, [&w, a] {
        onMaskingClick(w);
        if (a)
            a->entryWritten(w.text(+entryBox(modeInForce(w))));
    });
    w.onEvent(+Id::cmdchange2, [&w, &s, a, t] {
        onDifficultyClick(w, s, t);
        if (a)
            a->targetShown();
    });
    w.onEvent(+Id::Command1, std::move(openAbout));
    // An empty function registers neither the key nor the menu item. Each lambda keeps its own
    // copy because the record parameter ends with the constructor.
    if (record.open) {
        w.onKey(platform::Key::F2, [open = record.open] { open(platform::Focus::Keep); });
        w.addMenuItem(recordMenuItem, [open = record.open] { open(platform::Focus::Take); });
    }
    if (record.lessons) {
        w.onKey(platform::Key::F3, [open = record.lessons] { open(platform::Focus::Keep); });
        w.addMenuItem(lessonsMenuItem, [open = record.lessons] { open(platform::Focus::Take); });
    }
}

} // namespace practice
