#pragma once
// The difficulty mode is not stored anywhere of its own: it is read back from which entry box is visible.

#include "platform/window.h"
#include "practice/form1_elements.h"
#include "practice/numbers.h"

namespace practice {

inline Mode modeInForce(const platform::Window& w) {
    return w.visible(+Id::Text2) ? Mode::High : Mode::Standard;
}

constexpr Id entryBox(Mode m) { return m == Mode::High ? Id::Text2 : Id::Text1; }

} // namespace practice
