#pragma once
// What the learner chooses for every keypad drill: the hand that types (the guide's marks, the tips and each
// key's finger follow it, and so do the fingers of the record's page 苦手なキー), and whether slips, wrong
// answers and a lesson's or round's end are heard. Both last for the run; with the history kept they are kept
// beside it, and come back at the next start.

#include "practice/keypad.h"
#include "record/history/keeper.h"

namespace lessons {

class Choices {
public:
    explicit Choices(record::HistoryKeeper& keeper) : keeper_(keeper) {}

    practice::keypad::Hand hand() const { return hand_; }
    bool sounds() const { return sounds_; }
    void setHand(practice::keypad::Hand hand);
    void setSounds(bool on);
    // The kept choices, from the history's settings once it is on; true when they were read now.
    bool readHistory();

private:
    record::HistoryKeeper& keeper_;
    practice::keypad::Hand hand_ = practice::keypad::Hand::Right;
    bool sounds_ = false;
    bool read_ = false;
};

} // namespace lessons
