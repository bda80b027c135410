/*
 * Connects the lessons window's events to the lesson, the coach's round and the test, which share
 * one entry box, key guide and set of sounds. What is typed goes to the test unless it is idle,
 * else to a round under way, else to the lesson. Beginning a lesson or a round has a test stopped
 * first and abandons the other's items. LessonsWindow::open builds the window, connects the
 * handlers, reads the histories and fills the pages before showing it; the handlers refer to the
 * LessonsWindow's own members, so progress and choices carry over to the next opening.
 */
#include "lessons/lessons_window.h"

#include "lessons/coach/coach_page.h"
#include "lessons/exam/exam_page.h"
#include "lessons/lesson_page.h"
#include "lessons/typing_area.h"

#include <string>
#include <utility>

namespace lessons {

void showPage(platform::Window& w, Page page, const Tutor& t) {
    // Elements without a page, such as the entry box and the guide, are passed over and keep the
    // visibility they have. The two buttons below fall in the lessons' range, so this loop may
    // show them before the next one settles them.
    for (std::size_t id = 0; id < elementCount; ++id)
        if (const std::optional<Page> p = pageOf(static_cast<Id>(id)))
            w.setVisible(id, *p == page);
    // もう一度 and 次のレッスンへ once there is a lesson to take again or to go on from.
    for (Id id : {Id::cmdRetry, Id::cmdNext})
        w.setVisible(+id, page == Page::Lessons && t.last() > 0);
}

void onPageClick(platform::Window& w, Page& shown, const Tutor& t) {
    // The cast relies on Page standing in the order of the tabs: tab 1 is Coach. shown is the
    // LessonsWindow's page_, so a later open without a page returns to this one.
    shown = static_cast<Page>(w.value(+Id::tabPages));
    showPage(w, shown, t);
}

// Asks in the same order as onEntryChange, so the answer goes to whichever has been following the
// keystrokes.
void onAnswerClick(platform::Window& w, Tutor& t, Examiner& e, coach::Coach& c, platform::Sounds* sounds) {
    if (e.phase() != Examiner::Phase::Idle)
        onExamAnswer(w, e, sounds);
    else if (c.underWay())
        coach::onCoachAnswer(w, c, sounds);
    else
        onLessonAnswer(w, t, sounds);
}

void onEntryChange(platform::Window& w, Tutor& t, Examiner& e, coach::Coach& c, platform::Sounds* sounds) {
    const std::string entry = w.text(+Id::txtEntry);
    // Passed on at each change of the box, not just on Enter, so that a slip can be signalled as
    // it happens and text that came without keys can be refused.
    const record::Typed typed = e.phase() != Examiner::Phase::Idle ? e.typed(entry)
                                : c.underWay()                     ? c.typed(entry)
                                                                   : t.typed(entry);
    // refused holds the text that takes the place of the entry.
    if (typed.refused) { // pasted or dropped: only keys are practice
        w.setText(+Id::txtEntry, *typed.refused);
        w.setText(+Id::lblVerdict, text::keysOnly);
        w.setText(+Id::lblSpoken, text::keysOnly);
    }
    if (typed.slip)
        signal(w, sounds, platform::Sound::Slip);
    // The focus key is marked only while the round is what is being typed; 0 stands for none, as
    // during a test.
    showGuide(w, nextInWindow(w), c.underWay() && e.phase() == Examiner::Phase::Idle ? c.roundFocus() : 0);
}

void onOffPad(platform::Window& w) {
    // The verdict label doubles as the memory of this notice. The next answer's verdict overwrites
    // it, and the notice can then be given again.
    if (!w.visible(+Id::txtEntry) || w.text(+Id::lblVerdict) == text::padOnly)
        return; // said already for this item
    w.setText(+Id::lblVerdict, text::padOnly);
    w.setText(+Id::lblSpoken, text::padOnly);
}

void onHandClick(platform::Window& w, const Tutor& t, const coach::Coach& c, Choices& choices) {
    // handOf reads the window, so the choice is stored from the box as it now stands, before the
    // tip, the coach's page and the guide are drawn anew.
    choices.setHand(handOf(w));
    showTip(w, t);
    coach::showCoach(w, c);
    const bool coaching = c.underWay();
    showGuide(w, nextInWindow(w), coaching ? c.roundFocus() : 0);
}

void onSoundClick(platform::Window& w, Choices& choices, platform::Sounds* sounds) {
    choices.setSounds(w.value(+Id::chkSound) != 0);
    if (choices.sounds() && sounds)
        sounds->prepare(); // loaded now, so the first slip is heard at once
}

void onKeypadDigit(platform::Window& w) {
    // A digit from the keypad shows that Num Lock is on, so the warning goes.
    if (w.visible(+Id::lblNumLock))
        w.setVisible(+Id::lblNumLock, false);
}

void onNumLockOff(platform::Window& w) {
    // While the warning stands it is not said again; onKeypadDigit hides it and so arms it for the
    // next time.
    if (w.visible(+Id::lblNumLock))
        return;
    w.setVisible(+Id::lblNumLock, true);
    w.setText(+Id::lblNumLock, text::numLock);
    w.setText(+Id::lblSpoken, text::numLock);
}

void onGuideClick(platform::Window& w) { w.setVisible(+Id::picGuide, w.value(+Id::chkGuide) != 0); }

void onCloseClick(platform::Window& w, Examiner& e, platform::MessageBox& box) {
    // The window stays open when onExamStop returns false.
    if (onExamStop(w, e, box))
        w.close();
}

// True when no test stands in the way, either because none was running or because it has been
// stopped. The callers begin nothing on false.
bool testStoppedForLesson(platform::Window& w, Examiner& e, platform::MessageBox& box) {
    if (e.phase() != Examiner::Phase::Idle)
        onExamStop(w, e, box);
    // Goes by the phase after the attempt and not by onExamStop's result.
    return e.phase() == Examiner::Phase::Idle;
}

void LessonsWindow::readHistory() {
    // All four are read before any result is tested; joined with || in one condition, the first
    // true would skip the rest.
    const bool lessonsRead = tutor_.readHistory(), testsRead = examiner_.readHistory(),
               coachRead = coach_.readHistory(), choicesRead = choices_.readHistory();
    // Without a window the histories are still taken in, and open shows them later.
    if (!loaded())
        return;
    if (choicesRead)
        showChoices();
    if (coachRead)
        coach::showCoach(*window_, coach_);
    // Sets the list's texts alone: showLessons would also move the selection to the recommended
    // lesson.
    if (lessonsRead)
        window_->setText(+Id::lstLessons, listText(tutor_.progress()));
    if (testsRead)
        showExamBest(*window_, examiner_);
}

void LessonsWindow::showChoices() {
    platform::Window& w = *window_;
    // Set before showTip below, which takes the hand from the window and not from choices_.
    w.setValue(+Id::chkLeftHand, choices_.hand() == practice::keypad::Hand::Left ? 1 : 0);
    w.setValue(+Id::chkSound, choices_.sounds() ? 1 : 0);
    if (choices_.sounds() && services_.sounds)
        services_.sounds->prepare();
    showTip(w, tutor_);
    coach::showCoach(w, coach_);
    showGuide(w, nextInWindow(w), coach_.underWay() ? coach_.roundFocus() : 0);
}

void LessonsWindow::open(platform::Focus focus, std::optional<Page> page) {
    // Without a page, the one shown last is kept.
    if (page)
        page_ = *page;
    // An open window is kept with its lesson, round or test, and at most changes its page.
    if (loaded()) {
        if (page) {
            window_->setValue(+Id::tabPages, static_cast<int>(page_));
            showPage(*window_, page_, tutor_);
        }
        window_->raise(focus);
        return;
    }
    // Destroys the former window before the next is built; the assignment alone would have both
    // exist for a moment.
    window_.reset();
    window_ = std::make_unique<platform::Window>(frmLessonsFrame, frmLessonsElements, services_.timers);
    platform::Window& w = *window_;
    Tutor& t = tutor_;
    Examiner& e = examiner_;
    coach::Coach& c = coach_;
    w.onEvent(+Id::tabPages, [&w, &page = page_, &t] { onPageClick(w, page, t); });
    platform::MessageBox& box = services_.messageBox;
    // What begins a lesson or a round first has a test under way stopped, and leaves the other's items.
    for (const auto& begins : {std::pair{Id::lstLessons, &onLessonChosen},
                               std::pair{Id::cmdRetry, &onRetryClick}, std::pair{Id::cmdNext, &onNextClick}})
        w.onEvent(+begins.first, [&w, &t, &e, &c, &box, handler = begins.second] {
            if (testStoppedForLesson(w, e, box)) {
                c.abandon();
                handler(w, t);
            }
        });
    w.onEvent(+Id::cmdCoachRound, [&w, &t, &e, &c, &box] {
        if (testStoppedForLesson(w, e, box)) {
            t.abandon();
            coach::onRoundClick(w, c);
        }
    });
    w.onChange(+Id::txtTarget, [&w, &c] { coach::onTargetChange(w, c); });
    for (const auto& [id, minutes] : {std::pair{Id::cmdExam5, 5}, std::pair{Id::cmdExam1, 1}})
        w.onEvent(+id, [&w, &t, &e, &c, &box, minutes = minutes] {
            // The round is abandoned only if a test is under way after the click, so a test that
            // did not begin leaves the round as it was.
            onExamClick(w, t, e, box, minutes);
            if (e.phase() != Examiner::Phase::Idle)
                c.abandon();
        });
    platform::Sounds* sounds = services_.sounds;
    w.onEvent(+Id::cmdOK, [&w, &t, &e, &c, sounds] { onAnswerClick(w, t, e, c, sounds); });
    w.onChange(+Id::txtEntry, [&w, &t, &e, &c, sounds] { onEntryChange(w, t, e, c, sounds); });
    w.onKey(platform::Key::NumLockOff, [&w] { onNumLockOff(w); });
    w.onKey(platform::Key::KeypadDigit, [&w] { onKeypadDigit(w); });
    w.onKey(platform::Key::OffPad, [&w] { onOffPad(w); });
    w.onEvent(+Id::chkGuide, [&w] { onGuideClick(w); });
    w.onEvent(+Id::chkLeftHand, [this, &w, &t, &c] {
        onHandClick(w, t, c, choices_);
        // By now onHandClick has stored the new hand, so the callback finds it in choices_.
        if (choicesChanged)
            choicesChanged();
    });
    w.onEvent(+Id::chkSound, [&w, &choices = choices_, sounds] { onSoundClick(w, choices, sounds); });
    w.onEvent(+Id::cmdClose, [&w, &e, &box] { onCloseClick(w, e, box); });
    // A test runs only while the window is open: closing it stops the test, which then scores nothing.
    e.ticked = [&w, &e, sounds] { onExamTick(w, e, sounds); };
    // ticked refers to w but belongs to the examiner, which is used again at the next opening;
    // left set, it would reach a window that is gone.
    w.onClosed([&e] {
        e.stop();
        e.ticked = nullptr;
    });
    w.setValue(+Id::chkGuide, 1);
    // The results can be ignored here, since the calls below fill the pages whether or not
    // anything was read.
    t.readHistory();
    e.readHistory();
    c.readHistory();
    choices_.readHistory();
    showLessons(w, t);
    showExams(w, e);
    showChoices(); // the tip, the coach's page and the guide for the hand
    showGuide(w, std::nullopt);
    w.setValue(+Id::tabPages, static_cast<int>(page_));
    // Comes after the histories and the texts, as it settles which elements are seen and asks the
    // tutor for its last lesson.
    showPage(w, page_, t);
    w.show(focus);
    if (focus == platform::Focus::Take)
        w.raise(focus);
}

} // namespace lessons
