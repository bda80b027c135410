/*
 * Works out the next key from the item and the entry, then shows it as a drawing or as a sentence.
 * nextOf makes the decision, and drawGuide and describeGuide both take its result, so picture and
 * spoken text agree when given the same one. Positions are in twips, built from whole pixels by
 * multiplying by `px`.
 */
#include "lessons/guide.h"

#include "record/shapes.h"

#include <array>

namespace lessons {

using platform::Ink;
using platform::Shape;
using practice::keypad::Finger;
using practice::keypad::Key;
using record::shapes::px;
using Align = Shape::Align;

namespace {

// `outline` is a plain count of pixels, used as a loop limit; the other sizes are already
// multiplied by px.
constexpr int margin = 6 * px, gap = 3 * px, keyW = 56 * px, keyH = 34 * px, legendGap = 20 * px,
              legendRow = 18 * px, outline = 3; // pixels of the next key's outline

// Indexed by the finger's enum value in fingerMark, so the order must follow Finger's, not the
// hand's. The legend takes its own order from handOrder.
constexpr std::array<std::string_view, practice::keypad::fingerCount> marks = {"人", "中", "薬", "親", "小"};
// The legend in the order of the hand, from the index finger out.
constexpr std::array<Finger, practice::keypad::fingerCount> handOrder = {
    Finger::Index, Finger::Middle, Finger::Ring, Finger::Little, Finger::Thumb};

Shape text(Ink ink, int level, int x, int y, std::string s, Align align = Align::Centre) {
    Shape t{Shape::Kind::Text, ink, x, y, 0, 0, std::move(s), align};
    t.level = static_cast<std::uint8_t>(level);
    return t;
}

// A box's one-pixel outline `inset` pixels inside its edge.
void frame(std::vector<Shape>& s, int x, int y, int w, int h, int inset) {
    // The extra pixel in `inset + 1` keeps the right and bottom lines inside the box: 56 pixels
    // wide at inset 0, the right line stands at pixel 55.
    const int l = x + inset * px, t = y + inset * px, r = x + w - (inset + 1) * px,
              b = y + h - (inset + 1) * px;
    for (const auto& [x1, y1, x2, y2] : {std::array{l, t, r, t}, {l, b, r, b}, {l, t, l, b}, {r, t, r, b}})
        s.push_back(record::shapes::line(Ink::Text, x1, y1, x2, y2));
}

// Compares places in the grid, since Next holds a copy of the key and not the keypad's own entry.
bool sameKey(const Key& a, const Key& b) { return a.row == b.row && a.column == b.column; }

} // namespace

// For the item "12", an entry "1" asks for 2, "12" for Enter, and "13" or "123" for a correction.
Next nextOf(std::string_view item, std::string_view entry) {
    if (!item.starts_with(entry))
        return {Next::Kind::Correct, {}};
    // This check guards the index below: past it the entry is shorter than the item, so
    // item[entry.size()] exists.
    if (entry.size() == item.size())
        return {Next::Kind::Enter, practice::keypad::enterKey()};
    const auto key = practice::keypad::keyTyping(item[entry.size()]);
    return key ? Next{Next::Kind::Key, *key} : Next{Next::Kind::Correct, {}};
}

std::string_view fingerMark(Finger f) { return marks[static_cast<std::size_t>(f)]; }

platform::Drawing drawGuide(const std::optional<Next>& next, int width, int height, char focus,
                            practice::keypad::Hand hand) {
    platform::Drawing d;
    auto& s = d.shapes;
    const int padW = practice::keypad::gridColumns * keyW + (practice::keypad::gridColumns - 1) * gap;
    const int padH = practice::keypad::gridRows * keyH + (practice::keypad::gridRows - 1) * gap;
    // In an element too low for the pad the margin wins, and the pad runs past the bottom rather
    // than the top.
    const int left = margin, top = record::shapes::snap(std::max(margin, (height - padH) / 2));
    for (const Key& k : practice::keypad::keys) {
        // Enter lights up like any other key. Correct is left out because its key is only a
        // default value.
        const bool lit = next && next->kind != Next::Kind::Correct && sameKey(k, next->key);
        const int level = lit ? platform::shadeLevels - 1 : 0;
        const int x = left + k.column * (keyW + gap), y = top + k.row * (keyH + gap);
        // A key spanning several cells covers the gaps between them too: two rows make 2 × 34 + 3
        // = 71 pixels.
        const int w = k.columns * keyW + (k.columns - 1) * gap, h = k.rows * keyH + (k.rows - 1) * gap;
        Shape fill{Shape::Kind::Fill, Ink::Shade, x, y, w, h};
        fill.level = static_cast<std::uint8_t>(level);
        s.push_back(fill);
        for (int inset = 0; inset < (lit ? outline : 1); ++inset) // the next key stands out by its edge too
            frame(s, x, y, w, h, inset);
        // The key's label above its middle, the finger's mark below it, and between them on 5 its bump.
        const int middle = x + w / px / 2 * px, centre = y + h / px / 2 * px;
        // On a key 34 pixels high the middle is pixel 17, so the label sits at 9 and the finger's
        // mark at 25.
        s.push_back(text(Ink::OnShade, level, middle, centre - 8 * px, std::string(k.label)));
        s.push_back(
            text(Ink::OnShade, level, middle, centre + 8 * px, std::string(fingerMark(k.fingerOf(hand)))));
        // `focus` is tested first because 0 means none, and keys that type no character would
        // match it. The frame lies 3 pixels in, just inside the next key's three-pixel outline, so
        // one key can show both.
        if (focus && k.types == focus) { // the coach's focus key: a dotted frame inside its edge
            const int a = x + 3 * px, b = y + 3 * px, r = x + w - 4 * px, u = y + h - 4 * px;
            for (const auto& [x1, y1, x2, y2] :
                 {std::array{a, b, r, b}, {a, u, r, u}, {a, b, a, u}, {r, b, r, u}})
                s.push_back({Shape::Kind::DashedLine, Ink::Text, x1, y1, x2 - x1, y2 - y1});
        }
        if (k.label == "5") { // found by touch: the home row
            Shape bump = record::shapes::line(Ink::OnShade, middle - 5 * px, centre, middle + 5 * px, centre);
            bump.level = static_cast<std::uint8_t>(level);
            s.push_back(bump);
        }
    }
    // The legend: each finger's mark and name, in the order of the hand.
    const int lx = left + padW + legendGap;
    // An element too narrow for the legend gets the pad alone.
    if (lx < width) {
        // This `left` hides the pad's left edge of the same name, which lx has already taken in.
        const bool left = hand == practice::keypad::Hand::Left; // said, as the hand is the unusual one
        s.push_back(
            text(Ink::Text, 0, lx, top + legendRow / 2, left ? "左手の指の印" : "指の印", Align::Left));
        // Row 0 is the heading, so finger i stands in row i + 1: the first is centred 27 pixels
        // below the top.
        for (std::size_t i = 0; i < handOrder.size(); ++i) {
            const int y = top + static_cast<int>(i + 1) * legendRow + legendRow / 2;
            s.push_back(text(Ink::Text, 0, lx, y, std::string(fingerMark(handOrder[i])), Align::Left));
            s.push_back(
                text(Ink::Text, 0, lx + 20 * px, y, std::string(fingerName(handOrder[i])), Align::Left));
        }
    }
    return d;
}

// A character no key types gets empty brackets.
std::string keyWithFinger(char key, practice::keypad::Hand hand) {
    const auto k = practice::keypad::keyTyping(key);
    return std::string(1, key) + "（" + std::string(k ? fingerName(k->fingerOf(hand)) : "") + "）";
}

std::string describeGuide(const std::optional<Next>& next, practice::keypad::Hand hand) {
    if (!next)
        return "キーの案内: レッスンを始めると、次に打つキーと打つ指を示します";
    // Must come before the label is read, as Correct carries no real key.
    if (next->kind == Next::Kind::Correct)
        return "打ち間違いがあります。BackSpace キーで消してください";
    return "次のキー: " + std::string(next->key.label) + "（" +
           std::string(fingerName(next->key.fingerOf(hand))) + "）";
}

} // namespace lessons
