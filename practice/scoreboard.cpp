#include "practice/scoreboard.h"

#include "platform/window.h"
#include "practice/form1_elements.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace practice {

std::optional<std::int32_t> readWholeNumber(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    if (text.front() == '+')
        text.remove_prefix(1); // from_chars takes a minus only
    std::int32_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
        return std::nullopt; // out of range
    return value;
}

void recordOutcome(platform::Window& w, Mode mode, bool correct) {
    struct Boxes {
        Id count, best;
    };
    const Boxes b = mode == Mode::Standard
                        ? (correct ? Boxes{Id::Text3, Id::Text7} : Boxes{Id::Text5, Id::Text9})
                        : (correct ? Boxes{Id::Text4, Id::Text8} : Boxes{Id::Text6, Id::Text10});
    const std::int32_t n = readWholeNumber(w.text(+b.count)).value_or(0);
    // A count stops at the largest value its 32-bit reading holds rather than wrapping to a negative number.
    const std::int32_t next = n == std::numeric_limits<std::int32_t>::max() ? n : n + 1;
    const std::string digits = std::to_string(next);
    w.setText(+b.count, digits);
    // A best box that holds no whole number (Text9 can be typed into) ranks below every count.
    const std::optional<std::int32_t> best = readWholeNumber(w.text(+b.best));
    if (!best || *best < next)
        w.setText(+b.best, digits);
}

void onResetClick(platform::Window& w) {
    for (Id id : {Id::Text3, Id::Text4, Id::Text5, Id::Text6})
        w.setText(+id, "0");
}

void onResetBestClick(platform::Window& w) {
    for (Id id : {Id::Text7, Id::Text8, Id::Text9, Id::Text10})
        w.setText(+id, "0");
}

} // namespace practice
