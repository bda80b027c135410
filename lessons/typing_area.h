#pragma once
// The part of the lessons window both pages share, where the typing happens: the item (問題) with its number,
// the entry box with its OK button, the running figures, the last verdict and the key guide. The item on
// screen is the caption of 問題 while the entry box is shown; the guide follows the entry from there.

#include "lessons/guide.h"
#include "platform/window.h"

#include <optional>
#include <string>
#include <string_view>

namespace lessons {

// The hand the learner types with, as its check box says.
practice::keypad::Hand handOf(const platform::Window& w);
// The guide for what to type next, nothing lit for nothing to type; `focus`, the coach's focus key, framed.
void showGuide(platform::Window& w, const std::optional<Next>& next, char focus = 0);
// The desktop's sound for `sound`, while the learner has asked for sounds (its check box is ticked).
void signal(const platform::Window& w, platform::Sounds* sounds, platform::Sound sound);
// What to type next: from the item on screen and the entry; nothing while no item is being typed.
std::optional<Next> nextInWindow(const platform::Window& w);
// The entry box, its label and OK shown, OK the default button; or all hidden.
void showEntry(platform::Window& w, bool shown);
// An item on screen and the entry emptied for it, `number` beside it; a screen reader hears `news` first,
// then the item and, while the guide is shown, the key to begin with. The entry takes the focus.
void showItem(platform::Window& w, std::string_view item, std::string_view number, std::string_view news);
// 「✓ 正解」, or 「✗ 不正解（正しくは 4566）」.
std::string verdictText(bool correct, std::string_view due);

} // namespace lessons
