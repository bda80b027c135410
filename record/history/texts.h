#pragma once
// The history page as the user reads it: the totals' boxes, the table of days (a row a day, newest first) and
// its copy for the clipboard, and the count of lines the file held that could not be read.

#include "record/history/days.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace record::history {

inline constexpr std::string_view noHistory = "まだ記録がありません";

// The table's columns, left to right.
enum class DayColumn { Date, Answers, Rate, Speed, Time };
inline constexpr std::array<std::string_view, 5> dayColumns = {"日付", "解答数", "正解率", "速さ（打鍵/分）",
                                                               "1問の時間"};

// "2026/12/03", as the table and its copy show a day.
std::string dateText(Date d);
// "12月3日", as sentences name a day.
std::string monthDayText(Date d);

std::string dayCell(const Day& day, DayColumn column);
// The table as plain text: the column names, then a line a day, cells separated by tabs.
std::string daysCopyText(std::span<const Day> days);

// The totals' boxes: "5日", "1,234問", "181 打鍵/分"; "—" with no history.
std::string practiceDaysText(const Totals& t);
std::string answersText(const Totals& t);
std::string bestSpeedText(const Totals& t);
// "前回より +12", "前回より -3", "前回より ±0"; empty without a day to compare.
std::string sinceLastText(const Totals& t);

// "読めない行: 3"
std::string unreadableText(std::int64_t lines);

} // namespace record::history
