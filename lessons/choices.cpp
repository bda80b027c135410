/*
 * Holds the two drill choices in memory and hands each change straight to the keeper; readHistory
 * replaces them with the kept values at most once.
 */
#include "lessons/choices.h"

namespace lessons {

using practice::keypad::Hand;
using record::HistoryKeeper;

void Choices::setHand(Hand hand) {
    hand_ = hand;
    keeper_.keepValue(HistoryKeeper::handKey, hand == Hand::Left ? "left" : "right");
}

void Choices::setSounds(bool on) {
    sounds_ = on;
    keeper_.keepValue(HistoryKeeper::soundsKey, on ? "1" : "0");
}

bool Choices::readHistory() {
    if (read_ || !keeper_.available() || !keeper_.on())
        return false;
    // Set before the lookups, so a missing setting leaves the current choice and is not asked for
    // again.
    read_ = true;
    if (const auto h = keeper_.keptValue(HistoryKeeper::handKey))
        hand_ = *h == "left" ? Hand::Left : Hand::Right;
    if (const auto s = keeper_.keptValue(HistoryKeeper::soundsKey))
        sounds_ = *s == "1";
    return true;
}

} // namespace lessons
