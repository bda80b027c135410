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
    return k;
}

Rgb inkOf(const Inks& k, Ink ink) {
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
    case Ink::Back:
        break;
    }
    return k.back;
}

} // namespace platform
