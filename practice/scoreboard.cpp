/*
 * Keeps the counts as text in the boxes, reading a number back, raising it and writing it out
 * again on each answer.
 */
#include "practice/scoreboard.h"

#include "platform/window.h"
#include "practice/form1_elements.h"
#include "practice/numbers.h"

#include <string>

namespace practice {

void recordOutcome(platform::Window& w, Mode mode, bool correct) {
    struct Boxes {
        Id count, best;
    };
    // Each pairing of mode and outcome has its own count and best, so wrong answers have a best
    // count too.
    const Boxes b = mode == Mode::Standard
                        ? (correct ? Boxes{Id::Text3, Id::Text7} : Boxes{Id::Text5, Id::Text9})
                        : (correct ? Boxes{Id::Text4, Id::Text8} : Boxes{Id::Text6, Id::Text10});
    // An unreadable count starts again from 0, so this answer makes it 1.
    const std::int32_t n = readWholeNumber(w.text(+b.count)).value_or(0);
    const std::int32_t next = nextCount(n);
    const std::string digits = std::to_string(next);
    w.setText(+b.count, digits);
    // A best box that holds no whole number (Text9 can be typed into) ranks below every count.
    const std::optional<std::int32_t> best = readWholeNumber(w.text(+b.best));
    // Count 7 with best 7 moves both to 8; count 3 with best 9 becomes 4 and leaves the best
    // alone.
    if (!best || *best < next)
        w.setText(+b.best, digits);
}

// The bests stay, so a restarted count must pass the old best before that moves again.
void onResetClick(platform::Window& w) {
    for (Id id : {Id::Text3, Id::Text4, Id::Text5, Id::Text6})
        w.setText(+id, "0");
}

void onResetBestClick(platform::Window& w) {
    for (Id id : {Id::Text7, Id::Text8, Id::Text9, Id::Text10})
        w.setText(+id, "0");
}

} // namespace practice
