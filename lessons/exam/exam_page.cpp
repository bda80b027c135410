/*
 * Connects the window to the Examiner: a click, Enter, a tick or Esc comes in, the Examiner moves
 * on, and the texts are written from what it then holds. The clock can end a phase inside a tick
 * or inside an Enter, so both handlers note the phase beforehand and compare it afterwards;
 * whichever comes first shows the change, through showPhase or, at the test's end, finishExam. No
 * state is kept here: the phase, item, score and results are the Examiner's, and the last clock
 * text shown is read back from the window.
 */
#include "lessons/exam/exam_page.h"

#include "app/identity.h"
#include "lessons/lessons_elements.h"
#include "lessons/typing_area.h"
#include "record/history/tests.h"
#include "record/texts.h"

#include <algorithm>
#include <string>

namespace lessons {

namespace {

using Phase = Examiner::Phase;

constexpr std::string_view stopQuestion = "検定をやめますか？やめた検定は記録しません。";

// Whole seconds left, rounded up: the clock shows 5:00 until a second has gone.
std::int64_t secondsLeft(const Examiner& e) { return (e.left() + 999) / 1000; }

// The clock line for the phase, empty when idle. Seconds under ten get a leading zero: 64,200 ms
// left round up to 65 s and read "1:05".
std::string clockText(const Examiner& e) {
    const std::int64_t s = secondsLeft(e);
    const std::string time = std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60);
    switch (e.phase()) {
    case Phase::Practice:
        return "練習　残り " + time;
    case Phase::Countdown:
        return "本番まで " + std::to_string(s);
    case Phase::Main:
        return "本番（" + std::to_string(e.minutes()) + "分）　残り " + time;
    case Phase::Idle:
        break;
    }
    return {};
}

// What a screen reader hears of the time: each minute, and 10 s before the end.
std::string timeNews(const Examiner& e) {
    // In the five-minute 本番 this speaks at 240, 180, 120, 60 and 10 seconds; the practice and the
    // one-minute test speak only at 10.
    const std::int64_t s = secondsLeft(e);
    if (e.phase() == Phase::Countdown)
        return std::to_string(s);
    if (s == 10)
        return "残り 10秒";
    // A phase's full length is left out by `s < whole`, since showPhase has just announced its
    // start: 300 s in the five-minute test, 60 s in the practice.
    const std::int64_t whole = e.phase() == Phase::Main ? e.minutes() * 60 : practiceMs / 1000;
    return s % 60 == 0 && s > 0 && s < whole ? "残り " + std::to_string(s / 60) + "分" : "";
}

// Beside the item, its number in the phase: the 問題 label holds the item alone.
std::string numberText(const Examiner& e) { return std::to_string(e.number()) + "問目"; }

// Practice shows no figures because Examiner::answer adds to the score in 本番 alone. The countdown
// shows the score as start() reset it, with 0/0 right.
std::string figuresText(const Examiner& e) {
    if (e.phase() == Phase::Practice)
        return "練習中（数えません）";
    const record::RunScore& s = e.score();
    return "正答数 " + std::to_string(s.right) + "/" + std::to_string(s.answers) + "　文字数 " +
           record::grouped(s.rightCharacters);
}

std::string bestText(const Examiner& e) {
    return "これまでの最高: " + record::history::bestTestsText(e.results());
}

// Fills the five result boxes, or puts the "none" mark in each when `r` is null. Accuracy has a
// check of its own, since a finished test may have no accuracy figure.
void showResultBoxes(platform::Window& w, const ExamResult* r) {
    const std::string none(record::none);
    w.setText(+Id::txtCharacters, r ? record::grouped(r->characters) : none);
    w.setText(+Id::txtRight, r ? std::to_string(r->right) + "/" + std::to_string(r->answers) : none);
    w.setText(+Id::txtSpeed, r ? record::grouped(r->keysPerMinute) : none);
    w.setText(+Id::txtGrade, r ? std::string(1, record::history::gradeOf(r->characters, r->minutes)) : none);
    w.setText(+Id::txtAccuracy, r && r->accuracyPermille ? record::percent(*r->accuracyPermille) : none);
}

void finishExam(platform::Window& w, const Examiner& e, platform::Sounds* sounds) {
    // Call this only once advance has ended 本番: that is what appends the result, and back() on an
    // empty list is undefined. Earlier tests read from the history go in at the front, so the last
    // one is still the test just finished.
    const ExamResult& r = e.results().back();
    signal(w, sounds, platform::Sound::Done);
    showEntry(w, false);
    w.setText(+Id::lblItem, "終了");
    w.setText(+Id::lblProgress, "");
    w.setText(+Id::lblVerdict, ""); // the last item's, which the result now stands for
    w.setText(+Id::lblClock, std::to_string(r.minutes) + "分の検定が終わりました");
    showResultBoxes(w, &r);
    w.setText(+Id::lblExamBest, bestText(e));
    showGuide(w, std::nullopt);
    w.setText(+Id::lblSpoken,
              "検定が終わりました。" + std::string(text::characters) + " " + record::grouped(r.characters) +
                  "、" + std::string(text::right) + " " + std::to_string(r.right) + "/" +
                  std::to_string(r.answers) + "、" + std::string(text::speed) + " " +
                  record::grouped(r.keysPerMinute) + "、" + std::string(text::gradeLabel) + " " +
                  record::history::gradeOf(r.characters, r.minutes) + "、" + std::string(text::accuracy) +
                  " " +
                  (r.accuracyPermille ? record::percent(*r.accuracyPermille) : std::string(record::none)));
    // The entry box was hidden above, so the focus goes to the first of the result boxes.
    w.setFocus(+Id::txtCharacters);
}

// The test's new phase on screen: its first item, or the count before 本番.
void showPhase(platform::Window& w, const Examiner& e, std::string_view news) {
    w.setText(+Id::lblClock, clockText(e));
    w.setText(+Id::lblFigures, figuresText(e));
    if (e.phase() == Phase::Countdown) { // nothing to type: the entry waits hidden, the guide shows no key
        showEntry(w, false);
        w.setText(+Id::lblItem, std::to_string(secondsLeft(e)));
        w.setText(+Id::lblProgress, "");
        w.setText(+Id::txtEntry, "");
        showGuide(w, std::nullopt);
        // The seconds come from the clock, not from a fixed 3: after a late wake the count may
        // already stand at 2.
        w.setText(+Id::lblSpoken, std::string(news) + "本番まで " + std::to_string(secondsLeft(e)));
        return;
    }
    showEntry(w, true);
    showItem(w, e.item(), numberText(e), news);
}

} // namespace

void showExamBest(platform::Window& w, const Examiner& e) { w.setText(+Id::lblExamBest, bestText(e)); }

// Between tests this also clears the boxes of a finished test. During a test they are left alone,
// as onExamClick has emptied them already.
void showExams(platform::Window& w, const Examiner& e) {
    showExamBest(w, e);
    if (e.phase() == Phase::Idle)
        showResultBoxes(w, nullptr);
}

void onExamClick(platform::Window& w, Tutor& t, Examiner& e, platform::MessageBox& box, int minutes) {
    if (e.phase() != Phase::Idle) { // a test under way is stopped only when the user says so, as with Esc
        // The return value is no guide here, since onExamStop gives false even after it has
        // stopped the test; the phase is what tells whether a new one may begin.
        onExamStop(w, e, box);
        if (e.phase() != Phase::Idle)
            return;
    }
    t.abandon();
    w.setText(+Id::lblLesson, text::choose);
    // The test must start before showPhase, which reads the new phase and its first item from the
    // Examiner.
    e.start(minutes);
    showResultBoxes(w, nullptr);
    w.setText(+Id::lblVerdict, "");
    showPhase(w, e, minutes == 5 ? "5分検定を始めます。まず 1 分間の練習です。" : "1分で試します。");
}

void onExamAnswer(platform::Window& w, Examiner& e, platform::Sounds* sounds) {
    // Taken before answer(), which moves the test on by the clock before it judges anything.
    const Phase before = e.phase();
    const Examiner::Answer a = e.answer(w.text(+Id::txtEntry));
    if (e.phase() == Phase::Idle && before != Phase::Idle) // the time ran out before Enter
        return finishExam(w, e, sounds);
    if (e.phase() != before) // the phase ended before Enter, and the timer has not said so yet
        return showPhase(w, e, e.phase() == Phase::Main ? "本番です。" : "練習はここまでです。");
    // An empty entry, or Enter during the countdown, leaves the screen as it is.
    if (!a.judged)
        return;
    if (!a.correct)
        signal(w, sounds, platform::Sound::Wrong);
    // By now e.item() is the next item; the one just answered survives only as a.due.
    const std::string verdict = verdictText(a.correct, a.due);
    w.setText(+Id::lblVerdict, verdict);
    w.setText(+Id::lblFigures, figuresText(e));
    showItem(w, e.item(), numberText(e), verdict + "。");
}

void onExamTick(platform::Window& w, Examiner& e, platform::Sounds* sounds) {
    const Phase before = e.phase();
    if (e.advance(w.text(+Id::txtEntry))) {
        if (e.phase() == Phase::Idle)
            return before == Phase::Idle ? void() : finishExam(w, e, sounds);
        return showPhase(w, e, e.phase() == Phase::Main ? "本番です。" : "練習はここまでです。");
    }
    const std::string clock = clockText(e);
    // Several ticks may fall within one shown second. Comparing with the text on screen lets only
    // the first of them write and speak, so "残り 10秒" is not said twice.
    if (clock == w.text(+Id::lblClock))
        return;
    w.setText(+Id::lblClock, clock);
    if (e.phase() == Phase::Countdown)
        w.setText(+Id::lblItem, std::to_string(secondsLeft(e)));
    if (const std::string news = timeNews(e); !news.empty())
        w.setText(+Id::lblSpoken, news);
}

bool onExamStop(platform::Window& w, Examiner& e, platform::MessageBox& box) {
    if (e.phase() == Phase::Idle)
        return true;
    // The clock runs on while the question stands; its time may run out meanwhile, and the result is shown.
    if (!box.ask(app::title, stopQuestion) || e.phase() == Phase::Idle)
        return false;
    // The Examiner goes idle first, then the screen is cleared piece by piece, as stop() leaves
    // the score and minutes in place.
    e.stop();
    showEntry(w, false);
    w.setText(+Id::lblItem, "");
    w.setText(+Id::lblProgress, "");
    w.setText(+Id::lblClock, "検定をやめました。記録はしません。");
    w.setText(+Id::lblFigures, "");
    w.setText(+Id::lblVerdict, "");
    showResultBoxes(w, nullptr);
    showGuide(w, std::nullopt);
    w.setText(+Id::lblSpoken, "検定をやめました");
    w.setFocus(+Id::cmdExam5);
    // False although the test is now over: true is kept for the case where none was under way when
    // the call came.
    return false;
}

} // namespace lessons
