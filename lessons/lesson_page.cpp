/*
 * Carries a lesson from its choice in the list to its result. beginLesson starts a run in the
 * Tutor and shows the first item; onLessonAnswer hands the entry to that run, then shows the next
 * item or ends through finishLesson. The run, the progress and the last lesson are kept by the
 * Tutor, so the handlers hold no state between calls. Lessons are numbered from 1 and the list's
 * rows from 0, hence the steps of one between them.
 */
#include "lessons/lesson_page.h"

#include "lessons/gate.h"
#include "lessons/lessons_elements.h"
#include "lessons/typing_area.h"
#include "record/texts.h"

#include <algorithm>
#include <string>

namespace lessons {

namespace {

// at counts from 0, so with 20 items the first shows 1/20. A finished run shows its size on both
// sides, 20/20, without the added one, which could run past the end.
std::string progressText(const Run& r) {
    const std::size_t shown = r.done() ? r.items.size() : r.at + 1;
    return std::to_string(shown) + "/" + std::to_string(r.items.size());
}

std::string titleText(const Lesson& l) {
    return "レッスン" + std::to_string(l.number) + "　" + std::string(l.title) + "　目標: 正確さ " +
           std::to_string(accuracyGoalPermille / 10) + "%・速さ " + std::to_string(l.goal) + " 打鍵/分";
}

// Needs a run under way, as t.run() is dereferenced unchecked; onLessonAnswer has tested it before
// coming here.
void finishLesson(platform::Window& w, const Tutor& t) {
    const Run& r = *t.run();
    const bool passed = passes(*r.lesson, r.score);
    // onLessonAnswer returns before its own refresh of the list when the run is done, so the last
    // answer's progress is shown from here.
    w.setText(+Id::lstLessons, listText(t.progress()));
    showEntry(w, false);
    w.setText(+Id::lblItem, passed ? "合格" : "もう一度");
    w.setText(+Id::lblProgress, progressText(r));
    const std::string result = resultText(*r.lesson, r.score);
    w.setText(+Id::txtResult, result);
    w.setText(+Id::lblSpoken, std::string(text::result) + "　" + result);
    // Enter goes on to the next lesson after a pass, and takes this one again otherwise. The focus goes to
    // that button: on the result box, a screen reader would read the result a second time.
    const bool onward = passed && r.lesson->number < static_cast<int>(curriculum.size());
    const Id go = onward ? Id::cmdNext : Id::cmdRetry;
    w.setDefault(+go);
    showGuide(w, std::nullopt);
    w.setFocus(+go);
}

} // namespace

void showLessons(platform::Window& w, const Tutor& t) {
    w.setText(+Id::lstLessons, listText(t.progress()));
    const int recommended = t.progress().recommended();
    // Lesson 4 is row 3. Without a recommended lesson the first row is selected, not row -1.
    w.setValue(+Id::lstLessons, recommended > 0 ? recommended - 1 : 0);
}

// The lesson must lie between 1 and the curriculum's size, which the callers see to: by a range
// check, by last() > 0, or by a cap at the last lesson.
void beginLesson(platform::Window& w, Tutor& t, int lesson) {
    t.begin(lesson);
    const Run& r = *t.run();
    w.setText(+Id::lblLesson, titleText(*r.lesson));
    showTip(w, t);
    w.setVisible(+Id::cmdRetry, true);
    w.setVisible(+Id::cmdNext, true);
    showEntry(w, true);
    w.setText(+Id::lblFigures, runningText(r.score));
    w.setText(+Id::lblVerdict, "");
    w.setText(+Id::txtResult, record::none);
    // The selection follows the lesson when a button began it and not the list.
    w.setValue(+Id::lstLessons, lesson - 1);
    showItem(w, r.item(), progressText(r), "レッスン" + std::to_string(lesson) + "を始めます。");
}

void onLessonChosen(platform::Window& w, Tutor& t) {
    const int chosen = w.value(+Id::lstLessons);
    if (chosen >= 0 && chosen < static_cast<int>(curriculum.size()))
        beginLesson(w, t, chosen + 1);
}

void showTip(platform::Window& w, const Tutor& t) {
    const practice::keypad::Hand hand = handOf(w);
    if (t.last() > 0)
        w.setText(+Id::lblTip, lesson(t.last()).tipFor(hand));
    else
        w.setText(+Id::lblTip, hand == practice::keypad::Hand::Left ? text::homeTipLeft : text::homeTip);
}

void onLessonAnswer(platform::Window& w, Tutor& t, platform::Sounds* sounds) {
    // An empty entry (a double tap, a bouncing key) answers nothing.
    if (!t.run() || t.run()->done() || w.text(+Id::txtEntry).empty())
        return;
    // Copied before the answer is given: answer moves the run on, and item() would then name the
    // next item in the verdict.
    const std::string due = t.run()->item();
    const bool correct = t.answer(w.text(+Id::txtEntry));
    const Run& r = *t.run();
    // One sound an answer: a lesson passed, else a wrong answer.
    if (r.done() && passes(*r.lesson, r.score))
        signal(w, sounds, platform::Sound::Done);
    else if (!correct)
        signal(w, sounds, platform::Sound::Wrong);
    const std::string verdict = verdictText(correct, due);
    w.setText(+Id::lblVerdict, verdict);
    w.setText(+Id::lblFigures, runningText(r.score));
    if (r.done())
        return finishLesson(w, t);
    w.setText(+Id::lstLessons, listText(t.progress())); // tried, from the first answer
    showItem(w, r.item(), progressText(r), verdict + "。");
}

void onRetryClick(platform::Window& w, Tutor& t) {
    if (t.last() > 0)
        beginLesson(w, t, t.last());
}

void onNextClick(platform::Window& w, Tutor& t) {
    // After the last lesson the cap begins that same lesson again.
    if (t.last() > 0)
        beginLesson(w, t, std::min(t.last() + 1, static_cast<int>(curriculum.size())));
}

} // namespace lessons
