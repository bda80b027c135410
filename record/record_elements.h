#pragma once
// The record window's element table: a tab strip over two pages, the buttons below them. The page 速さ holds
// the figures' table (column and row headings, one read-only box per figure) and the chart with its heading;
// the page 苦手なキー the ten-key pad, the kinds of slip, the fingers, the commonest confusions and the
// drill's check box. Rows sit at the index of their Id.

#include "platform/element_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace record {

// clang-format off
#define MORVATO_FRMRECORD_ELEMENTS(X)                                                                        \
    X(tabPages)                                                                                              \
    X(lblStandard) X(lblHigh) X(lblTotal)                                                                    \
    X(lblAnswers) X(txtAnswersStandard) X(txtAnswersHigh) X(txtAnswersTotal)                                 \
    X(lblRight) X(txtRightStandard) X(txtRightHigh) X(txtRightTotal)                                         \
    X(lblRate) X(txtRateStandard) X(txtRateHigh) X(txtRateTotal)                                             \
    X(lblSpeed) X(txtSpeedStandard) X(txtSpeedHigh) X(txtSpeedTotal)                                         \
    X(lblTime) X(txtTimeStandard) X(txtTimeHigh) X(txtTimeTotal)                                             \
    X(lblFastest) X(txtFastestStandard) X(txtFastestHigh) X(txtFastestTotal)                                 \
    X(lblChart) X(picChart)                                                                                  \
    X(lblPad) X(picPad) X(picSpeeds) X(chkDrill) X(lblDrill) X(chkSpeeds)                                    \
    X(lblKinds) X(lblSubstitution) X(txtSubstitution) X(lblOmission) X(txtOmission)                          \
    X(lblInsertion) X(txtInsertion) X(lblTransposition) X(txtTransposition)                                  \
    X(lblFingers) X(lblIndex) X(txtIndex) X(lblMiddle) X(txtMiddle) X(lblRing) X(txtRing)                    \
    X(lblThumb) X(txtThumb)                                                                                  \
    X(lblConfusions) X(lblConfusion1) X(lblConfusion2) X(lblConfusion3) X(lblConfusion4) X(lblConfusion5)    \
    X(chkKeep) X(cmdFolder) X(lblPath) X(txtPath) X(lblKeeping)                                              \
    X(lblDays) X(txtDays) X(lblAllAnswers) X(txtAllAnswers) X(lblBest) X(txtBest) X(lblSinceLast)            \
    X(lblUnreadable) X(picDays) X(tblDays) X(lblTests) X(tblTests)                                           \
    X(cmdCopy) X(cmdReset) X(cmdClose)

MORVATO_DECLARE_ELEMENT_IDS(MORVATO_FRMRECORD_ELEMENTS)
// clang-format on

extern const std::array<platform::Element, elementCount> frmRecordElements;
extern const platform::Frame frmRecordFrame;

// The box of a figure: row 0 to 5 (record::Row), column 0 to 2 (record::Column).
constexpr Id cell(std::size_t row, std::size_t column) {
    return static_cast<Id>(+Id::txtAnswersStandard + row * 4 + column);
}

// The window's pages, in the order of their tabs; the tab strip and the buttons below belong to none.
enum class Page : std::uint8_t { Speed, WeakKeys, History };
inline constexpr std::size_t pages = 3;
// The page an element is on, or nothing for those on every page.
std::optional<Page> pageOf(Id id);

// The boxes of the kinds of slip (record::EditKind order) and of the fingers (record::Finger order).
inline constexpr std::array<Id, 4> kindBoxes = {Id::txtSubstitution, Id::txtOmission, Id::txtInsertion,
                                                Id::txtTransposition};
inline constexpr std::array<Id, 4> fingerBoxes = {Id::txtIndex, Id::txtMiddle, Id::txtRing, Id::txtThumb};
inline constexpr std::array<Id, 4> fingerNames = {Id::lblIndex, Id::lblMiddle, Id::lblRing, Id::lblThumb};
inline constexpr std::array<Id, 5> confusionLines = {Id::lblConfusion1, Id::lblConfusion2, Id::lblConfusion3,
                                                     Id::lblConfusion4, Id::lblConfusion5};

namespace text {
inline constexpr std::string_view title = "Morvatoの練習の記録";
inline constexpr std::array<std::string_view, 3> columns = {"標準難易度", "高難易度", "合計"};
inline constexpr std::array<std::string_view, 6> rows = {"解答数",          "正解数",    "正解率",
                                                         "速さ（打鍵/分）", "1問の時間", "最速の正解"};
inline constexpr std::string_view speedPerHour = "速さ（打鍵/時）";
inline constexpr std::string_view chart = "1問ごとの時間（直近50問）";
inline constexpr std::string_view pageTabs = "速さ\t苦手なキー\tこれまで";
inline constexpr std::string_view pad = "テンキー別のミス率";
inline constexpr std::string_view speeds = "テンキー別の速さ";
inline constexpr std::string_view showSpeeds = "速さで表示する(&P)";
inline constexpr std::array<std::string_view, 4> kinds = {"打ち間違い", "抜け", "余分", "入れ替え"};
inline constexpr std::array<std::string_view, 4> padRows = {"7・8・9", "4・5・6", "1・2・3", "0"};
inline constexpr std::string_view drill = "苦手なキーを多めに出す(&W)";
// Which source the targets come from.
inline constexpr std::string_view usualTargets = "いまの出題: いつもの出題（苦手なキーに寄せない）";
inline constexpr std::string_view keep = "練習の記録をこのパソコンに残す(&K)";
inline constexpr std::string_view notKept = "このパソコンには記録を残していません。";
inline constexpr std::string_view daysChart = "練習日ごとの速さと正解率（直近30日）";
inline constexpr std::string_view daysTable = "練習日ごとの記録";
inline constexpr std::string_view daysHeadings = "日付\t解答数\t正解率\t速さ（打鍵/分）\t1問の時間";
inline constexpr std::string_view tests = "検定の記録";
inline constexpr std::string_view drillTargets =
    "いまの出題: 苦手なキーを多めに（数字ごとの重み＝(ミス＋1)÷(出題＋2)）";
} // namespace text

} // namespace record
