#include "lessons/typing_area.h"

#include "lessons/lessons_elements.h"

namespace lessons {

void showGuide(platform::Window& w, const std::optional<Next>& next, char focus) {
    const platform::Element& e = frmLessonsElements[+Id::picGuide];
    w.setDrawing(+Id::picGuide, drawGuide(next, e.width, e.height, focus));
    w.setText(+Id::picGuide, describeGuide(next));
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
    if (!shown)
        w.setVisible(+Id::lblNumLock, false);
}

void showItem(platform::Window& w, std::string_view item, std::string_view number, std::string_view news) {
    w.setText(+Id::lblItem, item);
    w.setText(+Id::lblProgress, number);
    w.setText(+Id::txtEntry, "");
    const std::optional<Next> next = nextInWindow(w);
    showGuide(w, next);
    // The key to begin with is said only while the guide is shown: a learner who turned it off asked for
    // none.
    const bool guided = w.value(+Id::chkGuide) != 0;
    w.setText(+Id::lblSpoken,
              std::string(news) + "問題 " + std::string(item) + "。" + (guided ? describeGuide(next) : ""));
    w.setFocus(+Id::txtEntry);
}

std::string verdictText(bool correct, std::string_view due) {
    return correct ? "✓ 正解" : "✗ 不正解（正しくは " + std::string(due) + "）";
}

} // namespace lessons
