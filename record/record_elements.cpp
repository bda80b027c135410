#include "record/record_elements.h"

namespace record {

using namespace platform;

// Beside the practice window where the screen has room; moved onto the screen where it has not. It
// accompanies the practice: closing the practice window ends the program with it open.
const Frame frmRecordFrame{
    "frmRecord",           text::title, 10200, 2190, 8400, 6915, Frame::Style::FixedDialog,
    /*inTaskbar=*/false,
    /*keepsRunning=*/false};

namespace {

// The table: a column of row headings, then a column per mode and the total; a row a figure.
constexpr int headingLeft = 120, headingWidth = 2160, columnLeft = 2400, columnWidth = 1800,
              columnStep = 1920;
constexpr int firstRowTop = 480, rowStep = 390, boxHeight = 270, labelHeight = 255;

constexpr int columnAt(int c) { return columnLeft + c * columnStep; }
constexpr int rowAt(int r) { return firstRowTop + r * rowStep; }

constexpr Element heading(std::string_view name, int column, std::string_view caption) {
    return label(name, columnAt(column), 120, columnWidth, labelHeight, caption);
}
constexpr Element rowHeading(std::string_view name, int row, std::string_view caption) {
    return label(name, headingLeft, rowAt(row) + 15, headingWidth, labelHeight, caption);
}
// A figure: read-only, so it takes the focus and a screen reader reads its name and value, but rejects
// typing.
constexpr Element figure(std::string_view name, int row, int column, std::string_view accessibleName) {
    return withName(textBox(name, columnAt(column), rowAt(row), columnWidth, boxHeight, "—", true,
                            row * 3 + column, ReadOnly | AlignRight),
                    accessibleName);
}

// clang-format off
constexpr std::array<Element, elementCount> rows{{
    heading("lblStandard", 0, "標準難易度"),
    heading("lblHigh", 1, "高難易度"),
    heading("lblTotal", 2, "合計"),
    rowHeading("lblAnswers", 0, "解答数"),
    figure("txtAnswersStandard", 0, 0, "標準難易度 解答数"),
    figure("txtAnswersHigh", 0, 1, "高難易度 解答数"),
    figure("txtAnswersTotal", 0, 2, "合計 解答数"),
    rowHeading("lblRight", 1, "正解数"),
    figure("txtRightStandard", 1, 0, "標準難易度 正解数"),
    figure("txtRightHigh", 1, 1, "高難易度 正解数"),
    figure("txtRightTotal", 1, 2, "合計 正解数"),
    rowHeading("lblRate", 2, "正解率"),
    figure("txtRateStandard", 2, 0, "標準難易度 正解率"),
    figure("txtRateHigh", 2, 1, "高難易度 正解率"),
    figure("txtRateTotal", 2, 2, "合計 正解率"),
    rowHeading("lblSpeed", 3, "速さ（打鍵/分）"),
    figure("txtSpeedStandard", 3, 0, "標準難易度 速さ（打鍵/分）"),
    figure("txtSpeedHigh", 3, 1, "高難易度 速さ（打鍵/分）"),
    figure("txtSpeedTotal", 3, 2, "合計 速さ（打鍵/分）"),
    rowHeading("lblTime", 4, "1問の時間"),
    figure("txtTimeStandard", 4, 0, "標準難易度 1問の時間"),
    figure("txtTimeHigh", 4, 1, "高難易度 1問の時間"),
    figure("txtTimeTotal", 4, 2, "合計 1問の時間"),
    rowHeading("lblFastest", 5, "最速の正解"),
    figure("txtFastestStandard", 5, 0, "標準難易度 最速の正解"),
    figure("txtFastestHigh", 5, 1, "高難易度 最速の正解"),
    figure("txtFastestTotal", 5, 2, "合計 最速の正解"),
    label("lblChart", 120, 2880, 6000, labelHeight, text::chart),
    withName(chart("picChart", 120, 3240, 8160, 3000, 18), text::chart),
    button("cmdCopy", 120, 6420, 2100, 375, "記録をコピー(&C)", true, 19),
    button("cmdReset", 2340, 6420, 2100, 375, "記録をリセット(&R)", true, 20),
    button("cmdClose", 6960, 6420, 1320, 375, "閉じる", true, 21, platform::Default | Cancel),
}};
// clang-format on

static_assert(rowsMatchNames(rows, elementNames), "each row must sit at the index of the id with its name");
static_assert(rows[+cell(5, 2)].name == "txtFastestTotal");

} // namespace

const std::array<Element, elementCount> frmRecordElements = rows;

} // namespace record
