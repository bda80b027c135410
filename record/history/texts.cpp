/*
 * Words days and totals for the history page and the clipboard. The copy gets its cells from
 * dayCell, so a cell's format is decided in one place, and the totals' texts fall back to a dash
 * or to nothing when there is no figure.
 */
#include "record/history/texts.h"

#include "record/texts.h"

namespace record::history {

namespace {

// Keeps month and day at two digits, so 2026/12/03 lines up with 2026/12/13.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

} // namespace

std::string dateText(Date d) {
    return std::to_string(d.year) + "/" + twoDigits(d.month) + "/" + twoDigits(d.day);
}

std::string monthDayText(Date d) { return std::to_string(d.month) + "月" + std::to_string(d.day) + "日"; }

std::string dayCell(const Day& day, DayColumn column) {
    switch (column) {
    case DayColumn::Date:
        return dateText(day.date);
    case DayColumn::Answers:
        return cellText(day.figures, Row::Answers);
    case DayColumn::Rate:
        return cellText(day.figures, Row::Rate);
    case DayColumn::Speed:
        return cellText(day.figures, Row::Speed);
    case DayColumn::Time:
        return cellText(day.figures, Row::Time);
    }
    // Reached only by a value outside the enum, since each column returns above.
    return std::string(none);
}

std::string daysCopyText(std::span<const Day> days) {
    std::string out;
    // Takes a function from column index to text, so headings and days share one layout. The tab
    // goes before every cell but the first, which leaves none at the end of a line.
    const auto row = [&](auto cell) {
        for (std::size_t c = 0; c < dayColumns.size(); ++c)
            out += (c > 0 ? "\t" : "") + cell(c);
        out += "\n";
    };
    row([](std::size_t c) { return std::string(dayColumns[c]); });
    // The index is cast straight to DayColumn, so dayColumns and the enum must keep the same
    // order.
    for (const Day& day : days)
        row([&](std::size_t c) { return dayCell(day, static_cast<DayColumn>(c)); });
    return out;
}

std::string practiceDaysText(const Totals& t) {
    return t.days > 0 ? grouped(t.days) + "日" : std::string(none);
}

std::string answersText(const Totals& t) {
    return t.days > 0 ? grouped(t.answers) + "問" : std::string(none);
}

// The speed is read without a check of its own: a best day must be one that has a speed.
std::string bestSpeedText(const Totals& t) {
    return t.best ? grouped(*t.best->figures.keysPerMinute) + " 打鍵/分" : std::string(none);
}

std::string sinceLastText(const Totals& t) {
    if (!t.sinceLast)
        return {};
    const std::int64_t d = *t.sinceLast;
    // A minus comes with the number from grouped, while a plus has to be added here.
    return "前回より " + (d > 0 ? "+" + grouped(d) : d < 0 ? grouped(d) : std::string("±0"));
}

std::string unreadableText(std::int64_t lines) { return "読めない行: " + grouped(lines); }

} // namespace record::history
