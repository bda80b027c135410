#pragma once
// The record as the user reads it: each figure as the text of its cell, with its unit, "—" where there is
// nothing to show yet; and the whole table as tab-separated text for the clipboard.

#include "record/record.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace record {

// The table's rows, top to bottom.
enum class Row { Answers, Right, Rate, Speed, Time, Fastest };

inline constexpr std::string_view none = "—";

std::string cellText(const Figures& f, Row row);

// "75.0%": per mille with one decimal.
std::string percent(std::int64_t permille);
// "25.0%": part of whole, halves rounded up; "—" for a whole of 0.
std::string percentOf(std::int64_t part, std::int64_t whole);

// "2.8秒": tenths of a second, halves rounded up.
std::string seconds(std::int64_t ms);
// "9,120": thousands grouped.
std::string grouped(std::int64_t n);

// The table as plain text, one line a row, cells separated by tabs, headed by the column names; then the
// speed per hour; then, after an empty line, the tables of the page 苦手なキー, with the fingers of `hand`.
std::string copyText(const Record& r, practice::keypad::Hand hand = practice::keypad::Hand::Right);

// Tab-separated text as a spreadsheet should show it when pasted: a cell that begins with = + - or @, which
// a spreadsheet would work out as a formula, gets an apostrophe in front, the spreadsheets' own mark of a
// cell that is text as it stands.
std::string spreadsheetText(std::string_view tabSeparated);

} // namespace record
