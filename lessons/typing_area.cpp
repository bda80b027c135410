/*
 * Works on the window's elements alone: the item and the entry are read back from their texts,
 * with no copy kept here. showItem writes both, works out the next key from them, then draws the
 * guide and words the announcement. A hidden entry box yields no next key, so showEntry must come
 * before showItem for the guide to light one.
 */
#include "lessons/typing_area.h"

#include "lessons/lessons_elements.h"

namespace lessons {

practice::keypad::Hand handOf(const platform::Window& w) {
    return w.value(+Id::chkLeftHand) != 0 ? practice::keypad::Hand::Left : practice::keypad::Hand::Right;
}

void showGuide(platform::Window& w, const std::optional<Next>& next, char focus) {
    const platform::Element& e = frmLessonsElements[+Id::picGuide];
    w.setDrawing(+Id::picGuide, drawGuide(next, e.width, e.height, focus, handOf(w)));
    w.setText(+Id::picGuide, describeGuide(next, handOf(w)));
}

void signal(const platform::Window& w, platform::Sounds* sounds, platform::Sound sound) {
    if (sounds && w.value(+Id::chkSound) != 0)
        sounds->play(sound);
}

std::optional<Next> nextInWindow(const platform::Window& w) {
    if (!w.visible(+Id::txtEntry))
        return std::nullopt;
    return nextOf(w.text(+Id::lblItem), w.text(+Id::txtEntry));
}

void showEntry(platform::Window& w, bool shown) {
    for (Id id : {Id::lblEntry, Id::txtEntry, Id::cmdOK})
        w.setVisible(+id, shown);
    w.setDefault(shown ? +Id::cmdOK : SIZE_MAX);
    // Hiding the entry takes the warning down; showing the entry again does not bring it back.
    if (!shown)
        w.setVisible(+Id::lblNumLock, false);
}

void showItem(platform::Window& w, std::string_view item, std::string_view number, std::string_view news) {
    w.setText(+Id::lblItem, item);
    w.setText(+Id::lblProgress, number);
    w.setText(+Id::txtEntry, "");
    // Read after both texts are written, or the new item would be matched against the previous
    // answer.
    const std::optional<Next> next = nextInWindow(w);
    showGuide(w, next);
    // The key to begin with is said only while the guide is shown: a learner who turned it off asked for
    // none.
    const bool guided = w.value(+Id::chkGuide) != 0;
    w.setText(+Id::lblSpoken, std::string(news) + "問題 " + std::string(item) + "。" +
                                  (guided ? describeGuide(next, handOf(w)) : ""));
    w.setFocus(+Id::txtEntry);
}

std::string verdictText(bool correct, std::string_view due) {
    return correct ? "✓ 正解" : "✗ 不正解（正しくは " + std::string(due) + "）";
}

} // namespace lessons
