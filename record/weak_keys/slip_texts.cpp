/*
 * Formats the tally in a Slips for the page and for the clipboard. The small functions each return
 * the text of one element, while slipsCopyText writes five tables one after another, taking its
 * counts from the same Slips queries. Both ways share keyName for confusions and the limit
 * confusionsShown.
 */
#include "record/weak_keys/slip_texts.h"

#include "record/record_elements.h"
#include "record/texts.h"

namespace record {

namespace {

std::string keyName(int key) { return key == otherKey ? "他の文字" : std::to_string(key); }

std::string row(std::string_view name, KeyCount k) {
    return std::string(name) + "\t" + grouped(k.presented) + "\t" + grouped(k.missed) + "\t" +
           percentOf(k.missed, k.presented) + "\n";
}

} // namespace

// Before the first answer this is the dash; after it, a kind that has not occurred reads as a
// count of 0.
std::string kindText(const Slips& slips, EditKind kind) {
    return slips.answers() == 0 ? std::string(none) : grouped(slips.edits(kind)) + "回";
}

std::string fingerText(const Slips& slips, Finger finger, Hand hand) {
    const KeyCount k = slips.finger(finger, hand);
    return percentOf(k.missed, k.presented);
}

// The ranking is worked out anew on each call, so k counts places in the present order, and the
// same k can name another pair after the next answer.
std::string confusionText(const Slips& slips, std::size_t k) {
    const std::vector<Confusion> common = slips.commonest(confusionsShown);
    if (k >= common.size())
        return {};
    const Confusion& c = common[k];
    return keyName(c.due) + "→" + keyName(c.typed) + " " + grouped(c.count) + "回" +
           (c.neighbours ? "（隣のキー）" : "");
}

std::string drillText(bool on) { return std::string(on ? text::drillTargets : text::usualTargets); }

// Each heading line must have as many tab-separated columns as its rows: four where row() writes
// them, two for the kinds, three for the confusions. The loop indexes are cast to Finger and
// EditKind, so text::kinds has to stand in the order of EditKind.
std::string slipsCopyText(const Slips& slips, Hand hand) {
    std::string out = std::string(text::pad) + "\n";
    out += "キー\t出題\tミス\tミス率\n";
    for (int d = 0; d < 10; ++d)
        out += row(std::to_string(d), slips.key(d));
    out += "指\t出題\tミス\tミス率\n";
    for (std::size_t f = 0; f < fingers; ++f)
        out += row(practice::keypad::fingerWithDigits(static_cast<Finger>(f), hand),
                   slips.finger(static_cast<Finger>(f), hand));
    out += "段\t出題\tミス\tミス率\n";
    for (std::size_t r = 0; r < padRows; ++r)
        out += row(text::padRows[r], slips.padRow(static_cast<int>(r)));
    out += "ミスの種類\t回数\n";
    for (std::size_t k = 0; k < editKinds; ++k)
        out += std::string(text::kinds[k]) + "\t" + grouped(slips.edits(static_cast<EditKind>(k))) + "\n";
    out += "よくある打ち間違い\t回数\t隣のキー\n";
    for (const Confusion& c : slips.commonest(confusionsShown))
        out += keyName(c.due) + "→" + keyName(c.typed) + "\t" + grouped(c.count) + "\t" +
               (c.neighbours ? "はい" : "いいえ") + "\n";
    return out;
}

} // namespace record
