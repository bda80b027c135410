#pragma once
// What the practice window tells whoever keeps a record of the answers. The handlers neither know nor wait
// for it: Form1 reports around them, so their steps, texts and order stay as they are.

#include "practice/numbers.h"

#include <string_view>

namespace practice {

class AnswerListener {
public:
    virtual ~AnswerListener() = default;
    // A new target is on screen and the entry box takes keys: after the start tick, after a verdict box has
    // closed, after the difficulty toggle.
    virtual void targetShown() = 0;
    // The user changed the entry box to `entry` (a key typed or deleted, a paste); `onKeypad`: the last key
    // that typed a character came from the numeric keypad.
    virtual void typed(std::string_view entry, bool onKeypad) = 0;
    // The program wrote the entry box: its placeholder, or the box emptied by a click or a toggle. No key
    // did.
    virtual void entryWritten(std::string_view entry) = 0;
    // Enter or OK, before the verdict box opens: the entry as typed (never its mask), the target it was
    // judged against and the verdict.
    virtual void submitted(Mode mode, std::string_view entry, std::string_view target, bool correct) = 0;
    // The verdict box has closed and the scoreboard has counted the answer.
    virtual void counted() = 0;
};

} // namespace practice
