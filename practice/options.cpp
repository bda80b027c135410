/*
 * Switches the masking and the difficulty of the practice screen. A button's caption names the
 * state its next click leads to, so it both picks the branch and has to be rewritten in the same
 * click. Difficulty also shows in Text2's visibility, which modeInForce reads, so the caption and
 * the visible box must change together.
 */
#include "practice/options.h"

#include "platform/services.h"
#include "platform/window.h"
#include "practice/form1_elements.h"
#include "practice/round.h"

namespace practice {

namespace {
void emptyEntries(platform::Window& w) {
    w.setText(+Id::Text1, "");
    w.setText(+Id::Text2, "");
}
} // namespace

void onMaskingClick(platform::Window& w) {
    if (w.text(+Id::cmdchange) == text::toMasked) {
        w.setPasswordChar(+Id::Text1, U'*');
        w.setPasswordChar(+Id::Text2, U'*');
        w.setText(+Id::cmdchange, text::toPlain);
        w.setText(+Id::Label5, text::maskedState);
    } else {
        w.setText(+Id::cmdchange, text::toMasked);
        w.setPasswordChar(+Id::Text1, 0);
        w.setPasswordChar(+Id::Text2, 0);
        w.setText(+Id::Label5, text::plainState);
    }
    emptyEntries(w);
}

void onDifficultyClick(platform::Window& w, platform::Services& s, TargetSource* targets) {
    const bool toHigh = w.text(+Id::cmdchange2) == text::toHigh;
    const Mode next = toHigh ? Mode::High : Mode::Standard;
    // Drawn for the mode being entered: modeInForce would still report the old one until Text2's
    // visibility changes below.
    const std::string target = nextTarget(s, targets, next);
    w.setText(+Id::cmdchange2, toHigh ? text::toStandard : text::toHigh);
    w.setText(+Id::Label7, toHigh ? text::highMode : text::standardMode);
    placeTarget(w, next);
    if (toHigh) {
        w.setVisible(+Id::Text2, true);
        w.setVisible(+Id::Text1, false);
    } else {
        w.setVisible(+Id::Text2, false);
        w.setVisible(+Id::Text1, true);
    }
    w.setText(+Id::Label8, target);
    // What was typed answered the old target, which has just been replaced.
    emptyEntries(w);
}

} // namespace practice
