#pragma once
// The lessons window frmLessons, beside the practice window: the page レッスン with the nine lessons, the
// page おまかせ with the coach and the page 検定 with the timed test, sharing the item, the entry box and the
// key guide. Modeless and single: opening it again brings it to the front, on the page last shown. It is
// built when first opened and unloaded when closed; the progress through the lessons and the tests' results
// last for the run. An event travels as in the other windows: widget -> platform::Window -> one handler,
// which reads and writes elements and moves the Tutor or the Examiner on. Feedback stays in the window: no
// message box opens for an answer.

#include "lessons/choices.h"
#include "lessons/coach/coach.h"
#include "lessons/exam/examiner.h"
#include "lessons/lessons_elements.h"
#include "lessons/tutor.h"
#include "platform/services.h"
#include "platform/window.h"

#include <functional>
#include <memory>
#include <optional>

namespace lessons {

// Shows the elements of one page and hides those of the other.
void showPage(platform::Window& w, Page page, const Tutor& t);
// Another tab chosen: its page, which the window opens on next time too.
void onPageClick(platform::Window& w, Page& shown, const Tutor& t);
// OK, or Enter in the entry box: the test's item while a test goes on, else the coach's round's or the
// lesson's, whichever began last.
void onAnswerClick(platform::Window& w, Tutor& t, Examiner& e, coach::Coach& c, platform::Sounds* sounds);
// Every change the user makes to the entry: the keystrokes it makes are logged for the test, the round or the
// lesson under way, a slip is heard where sounds are on, and the guide shows the next key.
void onEntryChange(platform::Window& w, Tutor& t, Examiner& e, coach::Coach& c, platform::Sounds* sounds);
// A digit or sign typed on the main keyboard, which the entry did not take: the learner is told, once an
// item, to type on the keypad.
void onOffPad(platform::Window& w);
// 左手で打つ: the guide, the tip and each key's finger follow the hand.
void onHandClick(platform::Window& w, const Tutor& t, const coach::Coach& c, Choices& choices);
// 音で知らせる.
void onSoundClick(platform::Window& w, Choices& choices, platform::Sounds* sounds);
// A key of the keypad arrived as a key that moves the caret, and was dropped: the Num Lock warning, which
// stays until a digit of the keypad shows Num Lock is on again (onKeypadDigit).
void onNumLockOff(platform::Window& w);
void onKeypadDigit(platform::Window& w);
void onGuideClick(platform::Window& w);
// A lesson chosen while a test goes on: the question whether to stop the test; true once no test runs, and
// the lesson may begin.
bool testStoppedForLesson(platform::Window& w, Examiner& e, platform::MessageBox& box);
// 閉じる, or Esc: during a test, the question whether to stop it; otherwise the window closes.
void onCloseClick(platform::Window& w, Examiner& e, platform::MessageBox& box);

class LessonsWindow {
public:
    LessonsWindow(platform::Services& services, Tutor& tutor, Examiner& examiner, coach::Coach& coach,
                  Choices& choices)
        : services_(services), tutor_(tutor), examiner_(examiner), coach_(coach), choices_(choices) {}

    // Focus::Keep leaves the keys where they are (F3 in the practice window), as F2 does for the record.
    // `page`: the page to show; the one shown last when none is given.
    void open(platform::Focus focus, std::optional<Page> page = std::nullopt);
    // The open window, or nullptr.
    platform::Window* window() const { return loaded() ? window_.get() : nullptr; }
    // The history was turned on, or changed: earlier runs' passes, tests and choices are read, once, and
    // shown.
    void readHistory();
    // Called when the learner changes a choice that other windows show (the hand).
    std::function<void()> choicesChanged;

private:
    bool loaded() const { return window_ && window_->isOpen(); }
    // The choices' boxes as the choices stand, and what follows them.
    void showChoices();

    platform::Services& services_;
    Tutor& tutor_;
    Examiner& examiner_;
    coach::Coach& coach_;
    Choices& choices_;
    Page page_ = Page::Lessons; // the page last shown, for the next opening
    std::unique_ptr<platform::Window> window_;
};

} // namespace lessons
