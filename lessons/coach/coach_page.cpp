#include "lessons/coach/coach_page.h"

#include "lessons/gate.h"
#include "lessons/guide.h"
#include "lessons/lessons_elements.h"
#include "lessons/typing_area.h"
#include "practice/keypad.h"
#include "record/keystrokes/speed_pad.h"
#include "record/texts.h"

#include <algorithm>
#include <string>

namespace lessons::coach {

namespace {

std::string spaced(std::string_view keys) {
    std::string out;
    for (char k : keys)
        out += (out.empty() ? "" : " ") + std::string(1, k);
    return out;
}

std::string titleText(const Coach& c) {
    return "おまかせ　" + (c.rounds() > 0 ? "ラウンド " + std::to_string(c.rounds()) + "　" : std::string()) +
           "キー: " + spaced(c.inPlay());
}

std::string progressText(const Coach& c) {
    const std::size_t shown = std::min(c.at() + 1, c.round().size());
    return std::to_string(shown) + "/" + std::to_string(c.round().size());
}

// What a round moved: the slowest key in play, and the keys at their goal.
std::string roundText(const Coach& c) {
    const std::vector<Standing> all = c.standings();
    std::string met;
    const Standing* slowest = nullptr;
    for (const Standing& s : all) {
        if (s.met)
            met += (met.empty() ? "" : " ") + std::string(1, s.key);
        if (s.figure.perMinute && (!slowest || *s.figure.perMinute < *slowest->figure.perMinute))
            slowest = &s;
    }
    return "ラウンド " + std::to_string(c.rounds()) + " 終了。いちばん遅いキー: " +
           (slowest ? std::string(1, slowest->key) + "（" + record::grouped(*slowest->figure.perMinute) +
                          " 打鍵/分）"
                    : std::string(record::none)) +
           "。目標に届いたキー: " + (met.empty() ? "なし" : met) + "。Enter で次のラウンドを始めます。";
}

void showItemOf(platform::Window& w, const Coach& c, std::string_view news) {
    showItem(w, c.item(), progressText(c), news);
    showGuide(w, nextInWindow(w), c.roundFocus());
}

} // namespace

std::string newKeysText(std::string_view keys, practice::keypad::Hand hand) {
    std::string out = "新しいキー: ";
    for (std::size_t i = 0; i < keys.size(); ++i)
        out += (i > 0 ? "、" : "") + keyWithFinger(keys[i], hand);
    return out;
}

std::string focusText(char key, practice::keypad::Hand hand) {
    return "集中するキー: " + keyWithFinger(key, hand);
}

void showCoach(platform::Window& w, const Coach& c) {
    const platform::Element& e = frmLessonsElements[+Id::picKeys];
    const record::SpeedPad pad{&c.figures(), c.target(), c.inPlay(), c.focus(), accuracyGoalPermille};
    w.setDrawing(+Id::picKeys, record::drawSpeedPad(pad, e.width, e.height));
    w.setText(+Id::picKeys, record::describeSpeedPad(pad));
    w.setText(+Id::lblFocus, focusText(c.focus(), handOf(w)));
    w.setText(+Id::lblCoachTitle, titleText(c));
    if (w.text(+Id::txtTarget) != std::to_string(c.target()))
        w.setText(+Id::txtTarget, std::to_string(c.target()));
}

void onRoundClick(platform::Window& w, Coach& c) {
    c.beginRound();
    showCoach(w, c);
    showEntry(w, true);
    w.setText(+Id::lblFigures, runningText(c.score()));
    w.setText(+Id::lblVerdict, "");
    // Keys a target moved down has let in, said as the round begins.
    const std::string added = c.roundAdded().empty() ? "" : newKeysText(c.roundAdded(), handOf(w)) + "。";
    w.setText(+Id::lblCoachNews, added);
    showItemOf(w, c,
               "ラウンド " + std::to_string(c.rounds()) + "。" + added +
                   focusText(c.roundFocus(), handOf(w)) + "。");
}

void onCoachAnswer(platform::Window& w, Coach& c, platform::Sounds* sounds) {
    // An empty entry (a double tap, a bouncing key) answers nothing.
    if (!c.underWay() || w.text(+Id::txtEntry).empty())
        return;
    const std::string due = c.item();
    const Coach::Answer a = c.answer(w.text(+Id::txtEntry));
    if (!c.underWay()) // one sound an answer: the round's end, else a wrong answer
        signal(w, sounds, platform::Sound::Done);
    else if (!a.correct)
        signal(w, sounds, platform::Sound::Wrong);
    const std::string verdict = verdictText(a.correct, due);
    w.setText(+Id::lblVerdict, verdict);
    w.setText(+Id::lblFigures, runningText(c.score()));
    showCoach(w, c);
    const std::string added = a.added.empty() ? "" : newKeysText(a.added, handOf(w)) + "。";
    if (!added.empty())
        w.setText(+Id::lblCoachNews, added);
    if (c.underWay())
        return showItemOf(w, c, verdict + "。" + added);
    // The round's end: no pass and no fail; Enter begins the next.
    showEntry(w, false);
    w.setText(+Id::lblItem, "終了");
    w.setText(+Id::lblProgress, progressText(c));
    // The page keeps the keys let in during the round; a screen reader has heard them as they came.
    const std::string moved = roundText(c);
    const std::string keys = c.roundAdded().empty() ? "" : newKeysText(c.roundAdded(), handOf(w)) + "。";
    w.setText(+Id::lblCoachNews, keys + moved);
    w.setText(+Id::lblSpoken, verdict + "。" + added + moved);
    showGuide(w, std::nullopt);
    w.setDefault(+Id::cmdCoachRound);
    w.setFocus(+Id::cmdCoachRound);
}

void onTargetChange(platform::Window& w, Coach& c) {
    const std::optional<int> n = Coach::targetOf(w.text(+Id::txtTarget));
    if (!n)
        return; // kept as it was until the box holds a number
    c.setTarget(*n);
    showCoach(w, c);
}

} // namespace lessons::coach
