/*
 * Lays out the keypad as shapes scaled to the given size, and puts the same per-key figures into
 * words for a screen reader. Both functions look each key up in the caller's KeyFigures and sort
 * it the same way: not in play, in play but unmeasured, or measured. They keep no state, and
 * `pad.figures` must be set because it is dereferenced unchecked.
 */
#include "record/keystrokes/speed_pad.h"

#include "practice/keypad.h"
#include "record/shapes.h"
#include "record/texts.h"

#include <algorithm>

namespace record {

using platform::Ink;
using shapes::px;
using Kind = platform::Shape::Kind;
using Align = platform::Shape::Align;

namespace {

constexpr int margin = 6 * px, gap = 4 * px, barHeight = 5 * px;

std::string speedText(const KeyFigure& f) { return f.perMinute ? grouped(*f.perMinute) : std::string(none); }

// The speed that fills a bar. Without a target it is the fastest key in play, and 0 when none of
// those has a speed, so the caller must check before dividing.
std::int64_t fullBar(const SpeedPad& pad) {
    if (pad.target > 0)
        return pad.target;
    std::int64_t fastest = 0;
    for (char k : pad.inPlay)
        fastest = std::max(fastest, pad.figures->of(k).perMinute.value_or(0));
    return fastest;
}

} // namespace

platform::Drawing drawSpeedPad(const SpeedPad& pad, int width, int height) {
    using namespace practice::keypad;
    platform::Drawing d;
    auto& s = d.shapes;
    const int keyW = shapes::snap((shapes::snap(width) - 2 * margin - (gridColumns - 1) * gap) / gridColumns);
    const int keyH = shapes::snap((shapes::snap(height) - 2 * margin - (gridRows - 1) * gap) / gridRows);
    const std::int64_t full = fullBar(pad);
    for (const Key& key : keys) {
        const int x = margin + key.column * (keyW + gap), y = margin + key.row * (keyH + gap);
        // A key spanning several cells also covers the gaps between them: two columns make 2 *
        // keyW + gap.
        const int w = key.columns * keyW + (key.columns - 1) * gap, h = key.rows * keyH + (key.rows - 1) * gap;
        // A key that types nothing has 0 here and must not be looked up as a character.
        const bool figured = key.types && figuredKeys.find(key.types) != std::string_view::npos;
        const bool inPlay = figured && pad.inPlay.find(key.types) != std::string_view::npos;
        if (!inPlay) { // greyed: Num Lock, Enter, and the keys still to come
            s.push_back({Kind::Hatch, Ink::Faint, x, y, w, h});
            s.push_back(shapes::text(x + w / px / 2 * px, y + h / px / 2 * px, std::string(key.label),
                                     Align::Centre));
            continue;
        }
        shapes::outline(s, x, y, w, h);
        if (key.types == pad.focus)
            shapes::outline(s, x + 2 * px, y + 2 * px, w - 4 * px, h - 4 * px);
        // The label at the left and the speed at the right, on one line above the bar.
        const KeyFigure f = pad.figures->of(key.types);
        // Halved in whole px: a key 40 px high leaves 31 px above the bar, so the line lies 15 px
        // down.
        const int line = y + (h - barHeight - 4 * px) / px / 2 * px;
        s.push_back(shapes::text(x + 5 * px, line, std::string(key.label), Align::Left));
        s.push_back(shapes::text(x + w - 5 * px, line, speedText(f), Align::Right));
        if (f.perMinute && full > 0) {
            const int room = w - 8 * px;
            // Capped in 64 bits before narrowing, then cut to whole px. With 80 px of room and a
            // full speed of 240, a speed of 180 gives 60 px, and 300 stops at 80.
            const int bar = static_cast<int>(std::min<std::int64_t>(room, room * *f.perMinute / full)) / px * px;
            // An unknown accuracy counts as 0, so it passes only when no goal is set.
            const bool accurate = f.accuracyPermille.value_or(0) >= pad.accuracyGoalPermille;
            // A measured key shows at least one px of bar, however slow.
            s.push_back({accurate ? Kind::Fill : Kind::Hatch, accurate ? Ink::Right : Ink::Wrong, x + 4 * px,
                         y + h - 4 * px - barHeight, std::max(bar, px), barHeight});
        }
    }
    return d;
}

std::string describeSpeedPad(const SpeedPad& pad) {
    std::string out, unmeasured, later;
    const auto add = [](std::string& list, char k) { list += (list.empty() ? "" : " ") + std::string(1, k); };
    for (char k : figuredKeys) {
        const KeyFigure f = pad.figures->of(k);
        if (pad.inPlay.find(k) == std::string_view::npos) {
            add(later, k);
            continue;
        }
        if (!f.perMinute) {
            add(unmeasured, k);
            continue;
        }
        // The bracket opened here stays open for the verdict below.
        out += (out.empty() ? "" : "、") + std::string(1, k) + " " + grouped(*f.perMinute) + " 打鍵/分（正確さ " +
               (f.accuracyPermille ? percent(*f.accuracyPermille) : std::string(none));
        // One verdict at most, speed before accuracy: at 180 against a target of 200 it says 20 to
        // go and leaves accuracy unmentioned. With no target and the accuracy goal met or unset,
        // nothing is added.
        if (pad.target > 0 && *f.perMinute < pad.target)
            out += "、目標の速さまであと " + grouped(pad.target - *f.perMinute);
        else if (pad.accuracyGoalPermille > 0 && f.accuracyPermille.value_or(0) < pad.accuracyGoalPermille)
            out += "、正確さが " + percent(pad.accuracyGoalPermille) + " に届いていません";
        else if (pad.target > 0)
            out += "、目標に届いています";
        out += "）";
    }
    if (!unmeasured.empty())
        out += (out.empty() ? "" : "。") + std::string("速さのまだないキー: ") + unmeasured;
    if (!later.empty())
        out += "。まだのキー: " + later;
    return out;
}

} // namespace record
