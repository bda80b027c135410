#pragma once
// Where the keyboard focus goes when the element that has it is hidden by a handler. Both backends settle it
// once the handler has returned, so the elements it shows count. And what an access key (Alt+letter) does.

#include "platform/element.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// First an element now focusable that lies exactly where `from` lies in the table: the two entry boxes lie
// on top of each other, so typing goes on in the box now shown. Then the first in tab order of those the same
// handler showed (`shownWithIt`): a page's own elements, when another page takes its place. Otherwise the
// next focusable element in tab order after `from`, wrapping round to the start. SIZE_MAX when nothing can
// take the focus.
std::size_t focusAfterHiding(std::span<const Element> rows, std::size_t from,
                             const std::function<bool(std::size_t)>& focusable,
                             const std::function<bool(std::size_t)>& shownWithIt = {});

// The focusable element lowest in tab order, where the focus starts when a window is shown; SIZE_MAX if none.
std::size_t firstInTabOrder(std::span<const Element> rows, const std::function<bool(std::size_t)>& focusable);

// The access key of a caption (UTF-8): the character after a single "&" ("&&" is a plain "&"), ASCII letters
// in upper case; 0 when it has none.
char32_t accessKeyOf(std::string_view caption);

struct AccessKeyAction {
    std::size_t row = SIZE_MAX; // the button; SIZE_MAX when no button that can take the focus has the key
    bool click = false;         // the key is its own: click it where the focus is; else only focus it
};

// Alt+`key` (either case), with the focus on `from` (SIZE_MAX: none). A button (or check box) whose key no
// other focusable one shares is clicked; a shared key clicks none but moves the focus to the next button with
// it after `from` in tab order, wrapping round, so each press goes on to the next. `caption(i)` is a button's
// caption now, which may differ from the table's.
AccessKeyAction accessKeyTarget(std::span<const Element> rows, std::size_t from, char32_t key,
                                const std::function<bool(std::size_t)>& focusable,
                                const std::function<std::string(std::size_t)>& caption);

} // namespace platform
