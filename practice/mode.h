#pragma once
// The difficulty mode is not stored anywhere of its own: it is read back from which entry box is visible.

#include "practice/form1_elements.h"
#include "practice/numbers.h"

namespace platform {
class Window;
}

namespace practice {

Mode modeInForce(const platform::Window& w);

constexpr Id entryBox(Mode m) { return m == Mode::High ? Id::Text2 : Id::Text1; }

} // namespace practice
