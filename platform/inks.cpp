#include "platform/inks.h"

#include "platform/contrast.h"

namespace platform {

namespace {
Rgb blend(Rgb a, Rgb b, int aPercent) {
    const auto mix = [aPercent](int x, int y) {
        return static_cast<std::uint8_t>((x * aPercent + y * (100 - aPercent)) / 100);
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), true};
}
} // namespace

Inks chartInks(Rgb base, Rgb text, Rgb highlight, Rgb link) {
    Inks k;
    k.back = base;
    k.text = readableBack(text, base); // contrast is symmetric: a mark near `text` on which `base` reads
    k.faint = blend(k.text, base, 30); // grid lines stay in the background
    k.right = readableBack(highlight, base);
    k.wrong = k.text; // hatched, so told from a right answer by its pattern as well as its colour
    k.median = readableBack(link, base);
    // The strongest step: the selection colour, taken towards the text colour where it lies too close to
    // the background to tell the steps apart. The text colour reads on every step: on the background by
    // itself, on the strongest step (moved just far enough) by construction, and so on the mixes between.
    Rgb strongest = highlight;
    for (int towardsText = 5; contrastRatio(strongest, base) < 2.0 && towardsText <= 100; towardsText += 5)
        strongest = blend(k.text, highlight, towardsText);
    strongest = readableBack(strongest, k.text);
    constexpr int strength[shadeLevels] = {0, 25, 50, 75, 100}; // percent of the strongest step
    for (std::size_t i = 0; i < shadeLevels; ++i) {
        k.shades[i] = i == 0 ? base : readableBack(blend(strongest, base, strength[i]), k.text);
        k.onShades[i] = k.text;
    }
    return k;
}

Rgb inkOf(const Inks& k, Ink ink, int level) {
    const auto step = static_cast<std::size_t>(level < 0              ? 0
                                               : level >= shadeLevels ? shadeLevels - 1
                                                                      : level);
    switch (ink) {
    case Ink::Text:
        return k.text;
    case Ink::Faint:
        return k.faint;
    case Ink::Right:
        return k.right;
    case Ink::Wrong:
        return k.wrong;
    case Ink::Median:
        return k.median;
    case Ink::Shade:
        return k.shades[step];
    case Ink::OnShade:
        return k.onShades[step];
    case Ink::Back:
        break;
    }
    return k.back;
}

} // namespace platform
