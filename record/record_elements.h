#pragma once
// The record window's element table: the figures' table (column and row headings, one read-only box per
// figure), the chart with its heading, and three buttons. Rows sit at the index of their Id.

#include "platform/element_table.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace record {

// clang-format off
#define MORVATO_FRMRECORD_ELEMENTS(X)                                                                        \
    X(lblStandard) X(lblHigh) X(lblTotal)                                                                    \
    X(lblAnswers) X(txtAnswersStandard) X(txtAnswersHigh) X(txtAnswersTotal)                                 \
    X(lblRight) X(txtRightStandard) X(txtRightHigh) X(txtRightTotal)                                         \
    X(lblRate) X(txtRateStandard) X(txtRateHigh) X(txtRateTotal)                                             \
    X(lblSpeed) X(txtSpeedStandard) X(txtSpeedHigh) X(txtSpeedTotal)                                         \
    X(lblTime) X(txtTimeStandard) X(txtTimeHigh) X(txtTimeTotal)                                             \
    X(lblFastest) X(txtFastestStandard) X(txtFastestHigh) X(txtFastestTotal)                                 \
    X(lblChart) X(picChart) X(cmdCopy) X(cmdReset) X(cmdClose)

MORVATO_DECLARE_ELEMENT_IDS(MORVATO_FRMRECORD_ELEMENTS)
// clang-format on

extern const std::array<platform::Element, elementCount> frmRecordElements;
extern const platform::Frame frmRecordFrame;

// The box of a figure: row 0 to 5 (record::Row), column 0 to 2 (record::Column).
constexpr Id cell(std::size_t row, std::size_t column) {
    return static_cast<Id>(+Id::txtAnswersStandard + row * 4 + column);
}

namespace text {
inline constexpr std::string_view title = "Morvatoの練習の記録";
inline constexpr std::array<std::string_view, 3> columns = {"標準難易度", "高難易度", "合計"};
inline constexpr std::array<std::string_view, 6> rows = {"解答数",          "正解数",    "正解率",
                                                         "速さ（打鍵/分）", "1問の時間", "最速の正解"};
inline constexpr std::string_view speedPerHour = "速さ（打鍵/時）";
inline constexpr std::string_view chart = "1問ごとの時間（直近50問）";
} // namespace text

} // namespace record
