#pragma once
// The page レッスン: the list of lessons, the lesson under way, its result. Handlers read and write the
// window's elements and move the Tutor on.

#include "lessons/tutor.h"
#include "platform/window.h"

namespace lessons {

// The list as the progress stands, the recommended lesson selected.
void showLessons(platform::Window& w, const Tutor& t);
// Lesson n begins afresh: its title and tip, the entry, the first item.
void beginLesson(platform::Window& w, Tutor& t, int lesson);
// Enter or a double-click on a lesson in the list: that lesson begins.
void onLessonChosen(platform::Window& w, Tutor& t);
// Enter on a lesson's item: judged, and the next one shown, or the result; heard, where sounds are on, as a
// wrong answer or a lesson passed.
void onLessonAnswer(platform::Window& w, Tutor& t, platform::Sounds* sounds);
// The tip for the learner's hand: the lesson's, or before any lesson where the hand rests.
void showTip(platform::Window& w, const Tutor& t);
void onRetryClick(platform::Window& w, Tutor& t);
void onNextClick(platform::Window& w, Tutor& t);

} // namespace lessons
