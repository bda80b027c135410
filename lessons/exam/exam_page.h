#pragma once
// The page 検定: the buttons that begin a test, the time left above the item, the result with its grade as a
// guide, and the best so far. Handlers read and write the window's elements and move the Examiner on.

#include "lessons/exam/examiner.h"
#include "lessons/tutor.h"
#include "platform/services.h"
#include "platform/window.h"

namespace lessons {

// これまでの最高, from every test that ran its time.
void showExamBest(platform::Window& w, const Examiner& e);
// The best test so far, and the result boxes as they stand before a test.
void showExams(platform::Window& w, const Examiner& e);
// 5分検定を始める, 1分で試す: a lesson under way is left, and the test begins; during a test, only once the
// user has said to stop it.
void onExamClick(platform::Window& w, Tutor& t, Examiner& e, platform::MessageBox& box, int minutes);
// Enter on a test's item; heard, where sounds are on, as a wrong answer or the test's end.
void onExamAnswer(platform::Window& w, Examiner& e, platform::Sounds* sounds);
// The clock reached another second or a phase's end.
void onExamTick(platform::Window& w, Examiner& e, platform::Sounds* sounds);
// Esc (閉じる) during a test: asks whether to stop it, 「いいえ」 the default. True where no test goes on.
bool onExamStop(platform::Window& w, Examiner& e, platform::MessageBox& box);

} // namespace lessons
