/*
 * Formats figures for the window's cells and builds the text for the clipboard. Values come in as
 * whole numbers (per mille, milliseconds, counts) and are split into digits by integer arithmetic,
 * so no floating point rounding enters. copyText fills its table through cellText, so a copied
 * cell reads as it does on screen.
 */
#include "record/texts.h"

#include "record/record_elements.h"
#include "record/weak_keys/slip_texts.h"

namespace record {

namespace {

template <class T> std::string orNone(const std::optional<T>& v, std::string (*show)(std::int64_t)) {
    return v ? show(*v) : std::string(none);
}

} // namespace

std::string percent(std::int64_t permille) {
    return std::to_string(permille / 10) + "." + std::to_string(permille % 10) + "%";
}

std::string percentOf(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? percent(roundedRatio(1000 * part, whole)) : std::string(none);
}

// 2849 ms gives 28 tenths, "2.8秒"; 2850 gives 29.
std::string seconds(std::int64_t ms) {
    const std::int64_t tenths = (ms + 50) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "秒";
}

std::string grouped(std::int64_t n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits is left, but not straight after a minus
        // sign: -123 stays whole and -9120 becomes "-9,120".
        if (i > 0 && digits[i - 1] != '-' && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

std::string cellText(const Figures& f, Row row) {
    // Before the first answer the counts show the dash too, not 0.
    if (f.answers == 0)
        return std::string(none);
    switch (row) {
    case Row::Answers:
        return grouped(f.answers);
    case Row::Right:
        return grouped(f.right);
    case Row::Rate:
        return orNone(f.ratePermille, percent);
    case Row::Speed:
        return orNone(f.keysPerMinute, grouped);
    case Row::Time:
        return orNone(f.medianMs, seconds);
    case Row::Fastest:
        return orNone(f.fastestRightMs, seconds);
    }
    return std::string(none);
}

std::string copyText(const Record& r, practice::keypad::Hand hand) {
    // In the order of the headings in text::columns, which are written separately.
    const Figures columns[] = {r.figures(Column::Standard), r.figures(Column::High),
                               r.figures(Column::Total)};
    std::string out(text::title);
    out += "\n";
    for (std::string_view heading : text::columns)
        out += "\t" + std::string(heading);
    out += "\n";
    for (std::size_t row = 0; row < text::rows.size(); ++row) {
        out += text::rows[row];
        for (const Figures& f : columns)
            out += "\t" + cellText(f, static_cast<Row>(row));
        out += "\n";
    }
    // Added by hand, as the speed per hour has no Row of its own.
    out += text::speedPerHour;
    for (const Figures& f : columns)
        out += "\t" + (f.keysPerHour ? grouped(*f.keysPerHour) : std::string(none));
    out += "\n\n" + slipsCopyText(r.slips(), hand);
    return out;
}

std::string spreadsheetText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // True at the start of the text and after each tab or line break, so "-5" gets an apostrophe
    // while "1-2" is left as it is.
    bool cellStart = true;
    for (char c : text) {
        if (cellStart && (c == '=' || c == '+' || c == '-' || c == '@'))
            out += '\'';
        out += c;
        cellStart = c == '\t' || c == '\n';
    }
    return out;
}

} // namespace record
