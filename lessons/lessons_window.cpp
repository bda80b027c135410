#include "lessons/lessons_window.h"

#include "lessons/gate.h"
#include "lessons/guide.h"
#include "record/texts.h"

#include <string>

namespace lessons {

namespace {

std::string progressText(const Run& r) {
    const std::size_t shown = r.done() ? r.items.size() : r.at + 1;
    return std::to_string(shown) + "/" + std::to_string(r.items.size());
}

std::string titleText(const Lesson& l) {
    return "レッスン" + std::to_string(l.number) + "　" + std::string(l.title) + "　目標: 正確さ " +
           std::to_string(accuracyGoalPermille / 10) + "%・速さ " + std::to_string(l.goal) + " 打鍵/分";
}

std::string verdictText(bool correct, std::string_view due) {
    return correct ? "✓ 正解" : "✗ 不正解（正しくは " + std::string(due) + "）";
}

std::optional<Next> nextFor(const platform::Window& w, const Tutor& t) {
    const std::optional<Run>& r = t.run();
    if (!r || r->done())
        return std::nullopt;
    return nextOf(r->item(), w.text(+Id::txtEntry));
}

void showGuide(platform::Window& w, const std::optional<Next>& next) {
    const platform::Element& e = frmLessonsElements[+Id::picGuide];
    w.setDrawing(+Id::picGuide, drawGuide(next, e.width, e.height));
    w.setText(+Id::picGuide, describeGuide(next));
}

// The item on screen, ready to be typed; `news` is what a screen reader hears first.
void showItem(platform::Window& w, const Tutor& t, const std::string& news) {
    const Run& r = *t.run();
    w.setText(+Id::lblItem, r.item());
    w.setText(+Id::txtEntry, "");
    w.setText(+Id::lblProgress, progressText(r));
    const std::optional<Next> next = nextFor(w, t);
    showGuide(w, next);
    w.setText(+Id::lblSpoken, news + "問題 " + r.item() + "。" + describeGuide(next));
    w.setFocus(+Id::txtEntry); // heard again for each item
}

void begin(platform::Window& w, Tutor& t, int lesson) {
    t.begin(lesson);
    const Run& r = *t.run();
    w.setText(+Id::lblLesson, titleText(*r.lesson));
    w.setText(+Id::lblTip, std::string(r.lesson->tip));
    for (Id id : {Id::lblEntry, Id::txtEntry, Id::cmdOK, Id::cmdRetry, Id::cmdNext})
        w.setVisible(+id, true);
    w.setDefault(+Id::cmdOK);
    w.setVisible(+Id::lblNumLock, false);
    w.setText(+Id::lblFigures, runningText(r.score));
    w.setText(+Id::lblVerdict, "");
    w.setText(+Id::txtResult, std::string(record::none));
    w.setValue(+Id::lstLessons, lesson - 1);
    showItem(w, t, "レッスン" + std::to_string(lesson) + "を始めます。");
}

void finish(platform::Window& w, const Tutor& t) {
    const Run& r = *t.run();
    const bool passed = passes(*r.lesson, r.score);
    w.setText(+Id::lstLessons, listText(t.progress()));
    w.setText(+Id::lblItem, passed ? "合格" : "もう一度");
    w.setText(+Id::lblProgress, progressText(r));
    const std::string result = resultText(*r.lesson, r.score);
    w.setText(+Id::txtResult, result);
    w.setText(+Id::lblSpoken, std::string(text::result) + "　" + result);
    for (Id id : {Id::lblEntry, Id::txtEntry, Id::cmdOK})
        w.setVisible(+id, false);
    // Enter goes on to the next lesson after a pass, and takes this one again otherwise.
    const bool onward = passed && r.lesson->number < static_cast<int>(curriculum.size());
    w.setDefault(+(onward ? Id::cmdNext : Id::cmdRetry));
    showGuide(w, std::nullopt);
    w.setFocus(+Id::txtResult);
}

} // namespace

void showIdle(platform::Window& w, const Tutor& t) {
    w.setText(+Id::lstLessons, listText(t.progress()));
    const int recommended = t.progress().recommended();
    w.setValue(+Id::lstLessons, recommended > 0 ? recommended - 1 : 0);
    showGuide(w, std::nullopt);
}

void onLessonChosen(platform::Window& w, Tutor& t) {
    const int chosen = w.value(+Id::lstLessons);
    if (chosen >= 0 && chosen < static_cast<int>(curriculum.size()))
        begin(w, t, chosen + 1);
}

void onAnswerClick(platform::Window& w, Tutor& t) {
    if (!t.run() || t.run()->done())
        return;
    const std::string due = t.run()->item();
    const bool correct = t.answer(w.text(+Id::txtEntry));
    const Run& r = *t.run();
    const std::string verdict = verdictText(correct, due);
    w.setText(+Id::lblVerdict, verdict);
    w.setText(+Id::lblFigures, runningText(r.score));
    if (r.done())
        return finish(w, t);
    w.setText(+Id::lstLessons, listText(t.progress())); // tried, from the first answer
    showItem(w, t, verdict + "。");
}

void onRetryClick(platform::Window& w, Tutor& t) {
    if (t.run())
        begin(w, t, t.run()->lesson->number);
}

void onNextClick(platform::Window& w, Tutor& t) {
    if (t.run())
        begin(w, t, std::min(t.run()->lesson->number + 1, static_cast<int>(curriculum.size())));
}

void onEntryChange(platform::Window& w, const Tutor& t) {
    showGuide(w, nextFor(w, t));
    const std::string entry = w.text(+Id::txtEntry);
    if (w.visible(+Id::lblNumLock) && entry.find_first_of("0123456789.") != std::string::npos)
        w.setVisible(+Id::lblNumLock, false);
}

void onNumLockOff(platform::Window& w) {
    if (w.visible(+Id::lblNumLock))
        return;
    w.setVisible(+Id::lblNumLock, true);
    w.setText(+Id::lblNumLock, std::string(text::numLock)); // announced as it is written
    w.setText(+Id::lblSpoken, std::string(text::numLock));
    w.setFocus(+Id::txtEntry);
}

void onGuideClick(platform::Window& w) { w.setVisible(+Id::picGuide, w.value(+Id::chkGuide) != 0); }

void onCloseClick(platform::Window& w) { w.close(); }

void LessonsWindow::open(platform::Focus focus) {
    if (loaded()) {
        window_->raise(focus);
        return;
    }
    window_.reset();
    window_ = std::make_unique<platform::Window>(frmLessonsFrame, frmLessonsElements, services_.timers);
    platform::Window& w = *window_;
    Tutor& t = tutor_;
    w.onEvent(+Id::lstLessons, [&w, &t] { onLessonChosen(w, t); });
    w.onEvent(+Id::cmdOK, [&w, &t] { onAnswerClick(w, t); });
    w.onEvent(+Id::cmdRetry, [&w, &t] { onRetryClick(w, t); });
    w.onEvent(+Id::cmdNext, [&w, &t] { onNextClick(w, t); });
    w.onChange(+Id::txtEntry, [&w, &t] { onEntryChange(w, t); });
    w.onKey(platform::Key::NumLockOff, [&w] { onNumLockOff(w); });
    w.onEvent(+Id::chkGuide, [&w] { onGuideClick(w); });
    w.onEvent(+Id::cmdClose, [&w] { onCloseClick(w); });
    w.setValue(+Id::chkGuide, 1);
    t.readHistory();
    showIdle(w, t);
    w.show(focus);
    if (focus == platform::Focus::Take)
        w.raise(focus);
}

} // namespace lessons
