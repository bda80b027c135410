/*
 * Turns the tally in a Slips into shapes for the pad and, separately, into one sentence giving the
 * same rates. drawPad derives a single key size from the element's size, adds a box and two texts
 * for a digit key, and puts the legend after the keys; shadeLevel picks a key's step, and the
 * legend walks the same scale. describePad sorts the digits into missed, clean and unseen before
 * it writes. Neither keeps anything between calls.
 */
#include "record/weak_keys/pad.h"

#include "record/record.h"
#include "record/shapes.h"
#include "record/speed/chart.h"
#include "record/texts.h"

#include <algorithm>
#include <array>
#include <vector>

namespace record {

using platform::Ink;
using platform::Shape;
using shapes::px;
using Kind = platform::Shape::Kind;
using Align = platform::Shape::Align;

namespace {

constexpr int margin = 8 * px, gap = 4 * px, legendGap = 16 * px, legendRow = 22 * px, swatch = 14 * px;

// Indexed by the level shadeLevel returns, so the wording has to follow its limits. A scale with
// more steps needs more texts: an entry left out would be a null pointer, which cannot become the
// std::string that text() takes.
constexpr const char* legendTexts[platform::shadeLevels] = {"0%", "10%未満", "25%未満", "50%未満", "50%以上"};

Shape text(Ink ink, int level, int x, int y, std::string s, Align align = Align::Centre) {
    Shape t{Kind::Text, ink, x, y, 0, 0, std::move(s), align};
    t.level = static_cast<std::uint8_t>(level);
    return t;
}

// A filled box with a one-pixel outline in the text colour, so that even the lightest step shows its edge.
void box(std::vector<Shape>& s, int level, int x, int y, int w, int h) {
    Shape fill{Kind::Fill, Ink::Shade, x, y, w, h};
    fill.level = static_cast<std::uint8_t>(level);
    s.push_back(fill);
    shapes::outline(s, x, y, w, h);
}

} // namespace

int shadeLevel(KeyCount k) {
    if (k.missed == 0 || k.presented == 0)
        return 0;
    // In tenths of a percent, a limit belonging to the step above it: 1 miss in 10 gives 100 and
    // step 2, 3 in 12 give 250 and step 3. One miss in 5000 still gets step 1, because step 0 was
    // settled above.
    const std::int64_t permille = roundedRatio(1000 * k.missed, k.presented);
    return permille < 100 ? 1 : permille < 250 ? 2 : permille < 500 ? 3 : 4;
}

platform::Drawing drawPad(const Slips& slips, int width, int height) {
    platform::Drawing d;
    auto& s = d.shapes;
    // Three keys across, four down, the legend at the right.
    const int legendWidth = 72 * px;
    // What is left after margins, gaps and legend, shared by three keys: at 400 pixels, 400 - 16 -
    // 16 - 72 - 8 = 288, so 96 a key.
    const int keyW = shapes::snap((shapes::snap(width) - 2 * margin - legendGap - legendWidth - 2 * gap) / 3);
    const int keyH = shapes::snap((shapes::snap(height) - 2 * margin - 3 * gap) / 4);
    for (const practice::keypad::Key& key : practice::keypad::keys) {
        if (key.types < '0' || key.types > '9')
            continue;
        const int digit = key.types - '0';
        const int x = margin + key.column * (keyW + gap), y = margin + padRowOf(digit) * (keyH + gap);
        // A key over two columns also covers the gap between them: with 96-pixel keys, 2 * 96 + 4
        // = 196.
        const int w = key.columns * keyW + (key.columns - 1) * gap;
        const KeyCount k = slips.key(digit);
        const int level = shadeLevel(k);
        box(s, level, x, y, w, keyH);
        // Dividing by px before halving drops any half pixel, so the offset stays a whole number
        // of pixels; the heights below do the same.
        const int middle = x + w / px / 2 * px;
        s.push_back(text(Ink::OnShade, level, middle, y + keyH / px / 3 * px, std::to_string(digit)));
        s.push_back(
            text(Ink::OnShade, level, middle, y + keyH / px * 2 / 3 * px, percentOf(k.missed, k.presented)));
    }
    // The legend: what each step means, and the mark of a key never presented.
    const int lx = margin + 3 * keyW + 2 * gap + legendGap;
    s.push_back(text(Ink::Text, 0, lx, margin + swatch / 2, "ミス率", Align::Left));
    for (int level = 0; level < platform::shadeLevels; ++level) {
        const int y = margin + (level + 1) * legendRow;
        box(s, level, lx, y, swatch, swatch);
        s.push_back(text(Ink::Text, 0, lx + swatch + 4 * px, y + swatch / px / 2 * px, legendTexts[level],
                         Align::Left));
    }
    // The row after the last step: the heading takes row 0 and the steps rows 1 to 5, so this is
    // row 6, at its swatch's middle.
    const int y = margin + (platform::shadeLevels + 1) * legendRow + swatch / px / 2 * px;
    s.push_back(text(Ink::Text, 0, lx + swatch / px / 2 * px, y, std::string(none)));
    s.push_back(text(Ink::Text, 0, lx + swatch + 4 * px, y, "未出題", Align::Left));
    return d;
}

std::string describePad(const Slips& slips) {
    if (slips.answers() == 0)
        return std::string(noAnswersYet);
    std::vector<int> missed, clean, unseen;
    for (int d = 0; d < 10; ++d) {
        const KeyCount k = slips.key(d);
        (k.presented == 0 ? unseen : k.missed == 0 ? clean : missed).push_back(d);
    }
    // Highest rate first: a/b above c/d when a*d > c*b; equal rates by digit.
    std::stable_sort(missed.begin(), missed.end(), [&slips](int a, int b) {
        // Whole numbers keep equal rates equal: 3 of 12 and 1 of 4 both give 12, and the stable
        // sort then leaves the digits ascending, as the loop above added them.
        const KeyCount p = slips.key(a), q = slips.key(b);
        return p.missed * q.presented > q.missed * p.presented;
    });
    const auto list = [](const std::vector<int>& digits) {
        std::string out;
        for (int d : digits)
            out += (out.empty() ? "" : ", ") + std::to_string(d);
        return out;
    };
    std::string out = "苦手なキー: ";
    if (missed.empty())
        out += "なし";
    for (std::size_t i = 0; i < missed.size(); ++i) {
        const KeyCount k = slips.key(missed[i]);
        out += (i ? "、" : "") + std::to_string(missed[i]) + " " + percentOf(k.missed, k.presented) + "（" +
               std::to_string(k.presented) + "回中" + std::to_string(k.missed) + "回）";
    }
    if (!clean.empty())
        out += "。ミスなし: " + list(clean);
    if (!unseen.empty())
        out += "。未出題: " + list(unseen);
    return out;
}

} // namespace record
