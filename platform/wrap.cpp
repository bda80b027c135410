#include "platform/wrap.h"

#include <cstdint>

namespace platform {

namespace {

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\x3000'; }

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Characters between which Japanese text may break: kana, kanji, full-width forms and punctuation. Characters
// beyond the basic plane (rarer kanji, pictographs) break the same way.
bool isWide(char16_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0xD800 && c <= 0xDFFF);
}

// Never at the start of a line: closing brackets, stops and commas, small kana, the prolonged sound mark.
bool noLineStart(char16_t c) {
    return std::u16string_view(
               u"、。，．・：；？！）〕］｝〉》」』】ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
               u"ｧｨｩｪｫｯｬｭｮｰﾞﾟ｡､｣),.:;?!]}")
               .find(c) != std::u16string_view::npos;
}
// Never at the end of a line: opening brackets.
bool noLineEnd(char16_t c) {
    return std::u16string_view(u"（〔［｛〈《「『【｢([{").find(c) != std::u16string_view::npos;
}

bool canBreakBefore(std::u16string_view t, std::size_t i) {
    const char16_t a = t[i - 1], b = t[i];
    if (isSpace(b))
        return false; // white space stays with what it follows
    if (isHighSurrogate(a) && isLowSurrogate(b))
        return false; // one character
    if (isSpace(a))
        return true;
    return (isWide(a) || isWide(b)) && !noLineStart(b) && !noLineEnd(a);
}

// The end of the character that starts at `i`.
std::size_t nextCharacter(std::u16string_view t, std::size_t i) {
    return i + 1 < t.size() && isHighSurrogate(t[i]) && isLowSurrogate(t[i + 1]) ? i + 2 : i + 1;
}

std::size_t trimEnd(std::u16string_view t, std::size_t begin, std::size_t end) {
    while (end > begin && isSpace(t[end - 1]))
        --end;
    return end;
}

} // namespace

std::vector<LineSpan> wrapLines(std::u16string_view text, int width,
                                const std::function<int(std::size_t, std::size_t)>& advance) {
    std::vector<LineSpan> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = SIZE_MAX; // the furthest break whose line fits
        for (std::size_t i = start + 1; i <= text.size(); ++i) {
            if (i < text.size() && !canBreakBefore(text, i))
                continue;
            if (advance(start, trimEnd(text, start, i)) > width)
                break;
            end = i;
        }
        if (end == SIZE_MAX) { // a word longer than the line: cut it between characters, at least one
            end = nextCharacter(text, start);
            while (end < text.size() && advance(start, nextCharacter(text, end)) <= width)
                end = nextCharacter(text, end);
            while (end < text.size() && isSpace(text[end]))
                ++end; // white space after the cut hangs too, rather than starting the next line
        }
        lines.push_back({start, trimEnd(text, start, end)});
        start = end;
    }
    return lines;
}

} // namespace platform
