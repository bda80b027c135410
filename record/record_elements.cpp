#include "record/record_elements.h"

#include "record/history/tests.h"

namespace record {

using namespace platform;

// Beside the practice window where the screen has room; moved onto the screen where it has not. It
// accompanies the practice: closing the practice window ends the program with it open.
const Frame frmRecordFrame{
    "frmRecord",           text::title, 10200, 2190, 8400, 8535, Frame::Style::FixedDialog,
    /*inTaskbar=*/false,
    /*keepsRunning=*/false};

namespace {

// The tab strip along the top; each page's elements below it, from pageTop.
constexpr int pageTop = 420;

// The table: a column of row headings, then a column per mode and the total; a row a figure.
constexpr int headingLeft = 120, headingWidth = 2160, columnLeft = 2400, columnWidth = 1800,
              columnStep = 1920;
constexpr int firstRowTop = pageTop + 480, rowStep = 390, boxHeight = 270, labelHeight = 255;

constexpr int columnAt(int c) { return columnLeft + c * columnStep; }
constexpr int rowAt(int r) { return firstRowTop + r * rowStep; }

constexpr Element heading(std::string_view name, int column, std::string_view caption) {
    return label(name, columnAt(column), pageTop + 120, columnWidth, labelHeight, caption);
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

// The page 苦手なキー: the pad on the left, with the drill's check box under it; on the right the kinds of
// slip, the fingers and the commonest confusions, each a heading over its rows.
constexpr int padLeft = 120, padWidth = 4080, sideLeft = 4440, sideWidth = 3840, sideBox = 2160,
              sideBoxWidth = 1680, confusionStep = 300;
constexpr int kindsTop = pageTop + 120, fingersTop = kindsTop + 1980, confusionsTop = fingersTop + 1980;
// A row of the right-hand side: its name, and a read-only box named for a screen reader.
constexpr Element sideName(std::string_view name, int top, int row, std::string_view caption) {
    return label(name, sideLeft, top + 375 + row * rowStep, sideBox - 120, labelHeight, caption, false);
}
constexpr Element sideBoxOf(std::string_view name, int top, int row, int tab,
                            std::string_view accessibleName) {
    return withName(textBox(name, sideLeft + sideBox, top + 360 + row * rowStep, sideBoxWidth, boxHeight, "—",
                            false, tab, ReadOnly | AlignRight),
                    accessibleName);
}
constexpr Element sideHeading(std::string_view name, int top, std::string_view caption) {
    return label(name, sideLeft, top, sideWidth, labelHeight, caption, false);
}
constexpr Element confusion(std::string_view name, int k) {
    return label(name, sideLeft + 120, confusionsTop + 360 + k * confusionStep, sideWidth - 120, labelHeight,
                 "", false);
}
constexpr Element hidden(Element e) {
    e.visible = false;
    return e;
}

// clang-format off
constexpr std::array<Element, elementCount> rows{{
    tabs("tabPages", 120, 60, 8160, 420, text::pageTabs, 63),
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
    label("lblChart", 120, pageTop + 2880, 6000, labelHeight, text::chart),
    withName(chart("picChart", 120, pageTop + 3240, 8160, 4200, 18), text::chart),

    label("lblPad", padLeft, kindsTop, padWidth, labelHeight, text::pad, false),
    hidden(withName(chart("picPad", padLeft, kindsTop + 360, padWidth, 3240, 20), text::pad)),
    // The pad's second view, in its place: each key's speed, from the keystrokes of lessons, tests and
    // おまかせ.
    hidden(withName(chart("picSpeeds", padLeft, kindsTop + 360, padWidth, 3240, 20), text::speeds)),
    checkBox("chkDrill", padLeft, kindsTop + 3780, padWidth, 300, text::drill, false, 29),
    label("lblDrill", padLeft, kindsTop + 4140, padWidth, 510, text::usualTargets, false),
    checkBox("chkSpeeds", padLeft, kindsTop + 4740, padWidth, 300, text::showSpeeds, false, 30),
    sideHeading("lblKinds", kindsTop, "ミスの種類"),
    sideName("lblSubstitution", kindsTop, 0, text::kinds[0]),
    sideBoxOf("txtSubstitution", kindsTop, 0, 21, text::kinds[0]),
    sideName("lblOmission", kindsTop, 1, text::kinds[1]),
    sideBoxOf("txtOmission", kindsTop, 1, 22, text::kinds[1]),
    sideName("lblInsertion", kindsTop, 2, text::kinds[2]),
    sideBoxOf("txtInsertion", kindsTop, 2, 23, text::kinds[2]),
    sideName("lblTransposition", kindsTop, 3, text::kinds[3]),
    sideBoxOf("txtTransposition", kindsTop, 3, 24, text::kinds[3]),
    sideHeading("lblFingers", fingersTop, "指ごとのミス率"),
    sideName("lblIndex", fingersTop, 0, ""), // the finger and its keys, for the learner's hand
    sideBoxOf("txtIndex", fingersTop, 0, 25, "人差し指のミス率"),
    sideName("lblMiddle", fingersTop, 1, ""), // the finger and its keys, for the learner's hand
    sideBoxOf("txtMiddle", fingersTop, 1, 26, "中指のミス率"),
    sideName("lblRing", fingersTop, 2, ""), // the finger and its keys, for the learner's hand
    sideBoxOf("txtRing", fingersTop, 2, 27, "薬指のミス率"),
    sideName("lblThumb", fingersTop, 3, ""), // the finger and its keys, for the learner's hand
    sideBoxOf("txtThumb", fingersTop, 3, 28, "親指のミス率"),
    sideHeading("lblConfusions", confusionsTop, "よくある打ち間違い"),
    confusion("lblConfusion1", 0),
    confusion("lblConfusion2", 1),
    confusion("lblConfusion3", 2),
    confusion("lblConfusion4", 3),
    confusion("lblConfusion5", 4),

    withName(checkBox("chkKeep", 120, pageTop + 120, 5880, 300, text::keep, false, 40), {}, "lblKeeping"),
    button("cmdFolder", 6240, pageTop + 90, 2040, 375, "フォルダーを開く(&O)", false, 43),
    label("lblPath", 120, pageTop + 495, 960, labelHeight, "保存先", false),
    withName(textBox("txtPath", 1080, pageTop + 480, 7200, boxHeight, "—", false, 41, ReadOnly), "保存先"),
    label("lblKeeping", 120, pageTop + 840, 8160, 510, text::notKept, false),
    label("lblDays", 120, pageTop + 1425, 1560, labelHeight, "練習した日数", false),
    withName(textBox("txtDays", 1680, pageTop + 1410, 1440, boxHeight, "—", false, 44, ReadOnly | AlignRight),
             "練習した日数"),
    label("lblAllAnswers", 3480, pageTop + 1425, 1200, labelHeight, "総解答数", false),
    withName(textBox("txtAllAnswers", 4680, pageTop + 1410, 1440, boxHeight, "—", false, 45,
                     ReadOnly | AlignRight),
             "総解答数"),
    label("lblBest", 120, pageTop + 1815, 1560, labelHeight, "最高の速さ", false),
    withName(textBox("txtBest", 1680, pageTop + 1800, 1440, boxHeight, "—", false, 46, ReadOnly | AlignRight),
             "最高の速さ"),
    label("lblSinceLast", 3480, pageTop + 1815, 2640, labelHeight, "", false),
    label("lblUnreadable", 6240, pageTop + 1815, 2040, labelHeight, "", false),
    hidden(withName(chart("picDays", 120, pageTop + 2160, 8160, 1920, 47), text::daysChart)),
    withName(table("tblDays", 120, pageTop + 4200, 8160, 2040, text::daysHeadings, false, 48), text::daysTable),
    label("lblTests", 120, pageTop + 6315, 8160, labelHeight, text::tests, false),
    withName(table("tblTests", 120, pageTop + 6600, 8160, 960, history::testsHeadings, false, 49), text::tests),

    button("cmdCopy", 120, pageTop + 7620, 2100, 375, "記録をコピー(&C)", true, 60),
    button("cmdReset", 2340, pageTop + 7620, 2100, 375, "記録をリセット(&R)", true, 61),
    button("cmdClose", 6960, pageTop + 7620, 1320, 375, "閉じる", true, 62, platform::Default | Cancel),
}};
// clang-format on

static_assert(rowsMatchNames(rows, elementNames), "each row must sit at the index of the id with its name");
static_assert(rows[+cell(5, 2)].name == "txtFastestTotal");

} // namespace

const std::array<Element, elementCount> frmRecordElements = rows;

std::optional<Page> pageOf(Id id) {
    if (+id >= +Id::lblStandard && +id <= +Id::picChart)
        return Page::Speed;
    if (+id >= +Id::lblPad && +id <= +Id::lblConfusion5)
        return Page::WeakKeys;
    if (+id >= +Id::chkKeep && +id <= +Id::tblTests)
        return Page::History;
    return std::nullopt;
}

} // namespace record
