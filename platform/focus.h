#pragma once
// Where the keyboard focus goes when the element that has it is hidden by a handler. Both backends settle it
// once the handler has returned, so the elements it shows count.

#include "platform/element.h"

#include <cstddef>
#include <functional>
#include <span>

namespace platform {

// First an element now focusable that lies exactly where `from` lies in the table: the two entry boxes lie
// on top of each other, so typing goes on in the box now shown. Otherwise the next focusable element in tab
// order after `from`, wrapping round to the start. SIZE_MAX when nothing can take the focus.
std::size_t focusAfterHiding(std::span<const Element> rows, std::size_t from,
                             const std::function<bool(std::size_t)>& focusable);

// The focusable element lowest in tab order, where the focus starts when a window is shown; SIZE_MAX if none.
std::size_t firstInTabOrder(std::span<const Element> rows, const std::function<bool(std::size_t)>& focusable);

} // namespace platform
