/*
 * Runs a round from Start to verdict, with the window's elements as its only state. Start arms the
 * timer, the tick shows the first target, and each OK judges the entry, updates the scoreboard and
 * puts up the next target. Label8's caption is the target itself, so it must not be overwritten
 * before judging. Every target comes through nextTarget.
 */
#include "practice/round.h"

#include "app/identity.h"
#include "platform/services.h"
#include "platform/window.h"
#include "practice/numbers.h"
#include "practice/scoreboard.h"

#include <optional>
#include <string>
#include <utility>

namespace practice {

std::string nextTarget(platform::Services& s, TargetSource* other, Mode mode) {
    // Two cases reach the uniform draw: no other source was given, or it returned nothing for this
    // call.
    if (other)
        if (std::optional<std::string> t = other->draw(mode))
            return *std::move(t);
    return drawTarget(s.random, mode);
}

void placeTarget(platform::Window& w, Mode mode) {
    w.setWidth(+Id::Label8, 120);
    w.setTop(+Id::Label8, 360);
    w.setLeft(+Id::Label8, mode == Mode::High ? 1560 : 2040); // long targets start further left
    w.setHeight(+Id::Label8, 240);
}

void onStartClick(platform::Window& w) {
    w.setVisible(+Id::Label1, false);
    // The tick draws its first target for standard mode as well, so position and length agree.
    placeTarget(w, Mode::Standard);
    w.setTimerEnabled(+Id::Timer1, true);
}

void onTimerTick(platform::Window& w, platform::Services& s, TargetSource* targets) {
    const std::string target = nextTarget(s, targets, Mode::Standard);
    w.setVisible(+Id::Label2, true);
    w.setVisible(+Id::cmdstart, false);
    w.setVisible(+Id::cmdOK, true);
    w.setVisible(+Id::Text1, true);
    w.setTimerEnabled(+Id::Timer1, false); // one tick only
    w.setText(+Id::Label8, target);
    for (Id id : {Id::cmdend, Id::Label3, Id::cmdchange, Id::cmdchange2, Id::Label4, Id::Label5, Id::Label6,
                  Id::Label7, Id::Label8})
        w.setVisible(+id, true);
}

void onOkClick(platform::Window& w, platform::Services& s, TargetSource* targets) {
    const Mode mode = modeInForce(w);
    const std::string next = nextTarget(s, targets, mode);
    // Settled before the modal box opens, so the verdict shown and the outcome recorded are the
    // same one. Comparison is by text: "007" is wrong for "7".
    const bool correct = judge(w.text(+entryBox(mode)), w.text(+Id::Label8));
    // The old target and the counts stay as they are until the user has read the verdict.
    s.messageBox.show(app::title, correct ? text::correct : text::wrong);
    recordOutcome(w, mode, correct);
    w.setText(+Id::Text1, "");
    w.setText(+Id::Label8, next);
    w.setText(+entryBox(mode), "");
}

void onEntryClick(platform::Window& w) {
    // Only the untouched placeholder is cleared, so clicking into a half-typed entry keeps it.
    if (w.text(+Id::Text1) == text::placeholder)
        w.setText(+Id::Text1, "");
}

void onQuitClick(platform::Services& s) { s.processEnd.endNow(); }

} // namespace practice
