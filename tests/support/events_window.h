#pragma once
// A window with what a lesson needs of one: a list to choose from, a text box, two buttons (the first the
// default), a label, a label never shown that a screen reader speaks, which describes the text box, and a box
// that takes the keypad's keys alone. The Qt widget tests and the Win32 program the Wine tests drive build it
// alike.

#include "platform/element.h"

#include <array>
#include <cstddef>

namespace events_window {

enum Row : std::size_t { lst, box, first, second, label, spoken, pad, rowCount };

constexpr std::array<platform::Element, rowCount> rows{
    platform::list("lst", 120, 120, 3000, 1500, "一\n二\n三", true, 0),
    // Described by the label that announces, as the lessons' entry box is.
    platform::withName(platform::textBox("box", 120, 1800, 3000, 270, "", true, 1), "", "spoken"),
    platform::button("first", 120, 2280, 1200, 375, "一つ目(&A)", true, 2, platform::Default),
    platform::button("second", 1440, 2280, 1200, 375, "二つ目(&B)", true, 3),
    platform::label("label", 120, 2760, 3000, 255, ""),
    platform::label("spoken", 120, 2760, 3000, 255, "", false, platform::Announce),
    platform::textBox("pad", 120, 3060, 3000, 270, "", true, 4, platform::KeypadOnly),
};
constexpr platform::Frame frame{"frmEvents", "events", 600, 600, 3600, 3480};

} // namespace events_window
