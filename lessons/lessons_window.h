#pragma once
// The lessons window frmLessons, beside the practice window: the nine lessons in a list, the lesson under way
// with its key guide, the result. Modeless and single: opening it again brings it to the front. It is built
// when first opened and unloaded when closed; the progress through the lessons lasts for the run. An event
// travels as in the other windows: widget -> platform::Window -> one handler here, which reads and writes
// elements and moves the Tutor on. Feedback stays in the window: no message box opens for an answer.

#include "lessons/lessons_elements.h"
#include "lessons/tutor.h"
#include "platform/services.h"
#include "platform/window.h"

#include <memory>

namespace lessons {

// The window as it stands between lessons, before the first and after one ends.
void showIdle(platform::Window& w, const Tutor& t);
// Enter or a double-click on a lesson in the list: that lesson begins.
void onLessonChosen(platform::Window& w, Tutor& t);
// OK, or Enter in the entry box: the item is judged, and the next one shown, or the result.
void onAnswerClick(platform::Window& w, Tutor& t);
void onRetryClick(platform::Window& w, Tutor& t);
void onNextClick(platform::Window& w, Tutor& t);
// Every change the user makes to the entry: the guide shows the next key, and digits end the Num Lock
// warning.
void onEntryChange(platform::Window& w, const Tutor& t);
// A key of the keypad arrived as a key that moves the caret.
void onNumLockOff(platform::Window& w);
void onGuideClick(platform::Window& w);
void onCloseClick(platform::Window& w);

class LessonsWindow {
public:
    LessonsWindow(platform::Services& services, Tutor& tutor) : services_(services), tutor_(tutor) {}

    // Focus::Keep leaves the keys where they are (F3 in the practice window), as F2 does for the record.
    void open(platform::Focus focus);
    // The open window, or nullptr.
    platform::Window* window() const { return loaded() ? window_.get() : nullptr; }

private:
    bool loaded() const { return window_ && window_->isOpen(); }

    platform::Services& services_;
    Tutor& tutor_;
    std::unique_ptr<platform::Window> window_;
};

} // namespace lessons
