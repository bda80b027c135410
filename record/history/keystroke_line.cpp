/*
 * Turns an answer's keystrokes into one line of text and back. Writing stores the gap from one key
 * to the next, and reading adds the gaps up again to recover each key's time since the item
 * appeared. Reading is all or nothing: one bad key, gap or separator rejects the whole line, so no
 * caller sees part of an answer.
 */
#include "record/history/keystroke_line.h"

namespace record::history {

namespace {

constexpr std::string_view keyCharacters = "0123456789.-/+*BE?";
constexpr std::string_view padCharacters = "0123456789.-/+*";
constexpr char offPadMark = 'M';
constexpr std::int64_t longestDelta = 86'400'000; // a day
constexpr std::size_t deltaDigits = 8;

} // namespace

std::string keystrokeLine(std::span<const Keystroke> keys) {
    std::string out(keystrokesWord);
    out += '\t';
    std::int64_t before = 0;
    for (const Keystroke& k : keys) {
        // The address test finds the first keystroke. Only that one can open the field with a
        // sign, and a sign typed off the pad already has M before it.
        if (&k != keys.data())
            out += ' ';
        else if (k.onPad && (k.key == '-' || k.key == '+')) // a spreadsheet's formula would start so
            out += '\\';
        if (!k.onPad)
            out += offPadMark;
        out += k.key;
        // The key is one character and its gap follows directly: 4 at 812 ms, then 5 at 1015 ms,
        // give "4812 5203".
        out += std::to_string(k.ms - before);
        before = k.ms;
    }
    out += '\n';
    return out;
}

std::optional<Keystrokes> parseKeystrokes(std::string_view line) {
    if (!line.ends_with('\n'))
        return std::nullopt;
    line.remove_suffix(line.ends_with("\r\n") ? 2 : 1);
    if (!line.starts_with(keystrokesWord) || line.size() <= keystrokesWord.size() ||
        line[keystrokesWord.size()] != '\t')
        return std::nullopt;
    std::string_view field = line.substr(keystrokesWord.size() + 1);
    if (field.starts_with("\\-") || field.starts_with("\\+"))
        field.remove_prefix(1);
    Keystrokes keys;
    std::int64_t at = 0;
    while (!field.empty()) {
        const bool onPad = field.front() != offPadMark;
        if (!onPad)
            field.remove_prefix(1);
        if (field.empty())
            return std::nullopt;
        const char key = field.front();
        if ((onPad ? keyCharacters : padCharacters).find(key) == std::string_view::npos)
            return std::nullopt;
        std::size_t n = 1;
        std::int64_t delta = 0;
        // Digits past the eighth are still counted but not added, so delta stays at or below
        // 99,999,999 and n alone gets the line refused.
        for (; n < field.size() && field[n] >= '0' && field[n] <= '9'; ++n)
            if (n <= deltaDigits) // longer is refused below, before it can overflow
                delta = delta * 10 + (field[n] - '0');
        if (n == 1 || n - 1 > deltaDigits || delta > longestDelta)
            return std::nullopt;
        at += delta;
        keys.push_back({at, key, onPad});
        field.remove_prefix(n);
        if (!field.empty()) {
            // A space must have a key after it, so a trailing space is refused. A doubled one
            // fails on the next turn, where the second space is no key.
            if (field.front() != ' ' || field.size() == 1)
                return std::nullopt;
            field.remove_prefix(1);
        }
    }
    if (keys.empty())
        return std::nullopt;
    return keys;
}

} // namespace record::history
