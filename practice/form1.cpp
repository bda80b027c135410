#include "practice/form1.h"

#include "practice/form1_elements.h"
#include "practice/options.h"
#include "practice/round.h"
#include "practice/scoreboard.h"

namespace practice {

Form1::Form1(platform::Services& s, std::function<void()> openAbout)
    : window_(form1Frame, form1Elements, s.timers) {
    platform::Window& w = window_;
    w.onEvent(+Id::cmdstart, [&w] { onStartClick(w); });
    w.onEvent(+Id::Timer1, [&w, &s] { onTimerTick(w, s); });
    w.onEvent(+Id::cmdOK, [&w, &s] { onOkClick(w, s); });
    w.onEvent(+Id::Text1, [&w] { onEntryClick(w); });
    w.onEvent(+Id::cmdend, [&s] { onQuitClick(s); });
    w.onEvent(+Id::cmdreset, [&w] { onResetClick(w); });
    w.onEvent(+Id::cmdreset2, [&w] { onResetBestClick(w); });
    w.onEvent(+Id::cmdchange, [&w] { onMaskingClick(w); });
    w.onEvent(+Id::cmdchange2, [&w, &s] { onDifficultyClick(w, s); });
    w.onEvent(+Id::Command1, std::move(openAbout));
}

} // namespace practice
