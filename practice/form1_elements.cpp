/*
 * Describes the practice window as constant data: its frame, and one row for each control, line
 * and timer. A row's index is the id the handlers use, so the rows must follow the order of the id
 * list in the header, and a compile-time check compares their names. The table holds starting
 * values only; once a window is built from it, the controls carry the current state, scores
 * included.
 */
#include "practice/form1_elements.h"

#include "app/identity.h"

namespace practice {

using namespace platform;

namespace {
// Names for the rows' visibility argument, which would otherwise be a bare true or false in a long
// argument list.
constexpr bool hidden = false, shown = true;
// Takes fractional points, since the scoreboard heading uses 20.25, and is constexpr because the
// table that calls it is.
constexpr Font pGothic(double points) { return {"ＭＳ Ｐゴシック", points}; }
} // namespace

// Sizes are in twips, 1440 to the inch, so at 96 DPI one pixel is 15 twips and the 7935 by 4515
// frame is 529 by 301 pixels. The grid's right edge at 7920 and its lowest line at 4440 stay
// within that; moving them outwards means enlarging the frame too.
const Frame form1Frame{"form1", app::title, 2175, 2190, 7935, 4515, Frame::Style::Sizable, true, true, true};

namespace {
// Controls give left, top, width and height, but lines give two end points: Line13 runs up from
// (4680, 480) to (4680, 0). Some rows overlap on purpose of visibility: cmdstart covers 1800 to
// 2895 from the top, over both entry boxes at 1920, which start hidden. Text1 and Text2 have
// identical bounds, so showing both at once would stack them. Score boxes sit between the grid's
// verticals: one at 6000 with width 615 ends at 6615, short of the line at 6840.
constexpr std::array<Element, elementCount> rows{{
    // Left half: the practice area.
    label("Label1", 120, 120, 4335, 615,
          "このソフトは数字入力練習の支援をします。         　　　準備が出来たら「数字入力練習を開始する」"
          "ボタンをクリックしてください"),
    withBack(label("Label8", 1440, 360, 1800, 240, "", hidden, AutoSize | Border | Live),
             SysColor::InactiveCaptionText),
    label("Label3", 120, 960, 4335, 255, "上の数字をするべく間違えないようにして打ってください", hidden),
    label("Label2", 120, 1320, 4455, 375,
          "上の数字を全て打ち終わったら、Enterキーを押すか、ＯＫボタンをクリックしてください", hidden),
    button("cmdstart", 120, 1800, 4335, 1095, "数字入力練習を開始する(&R)", shown, 0),
    withName(textBox("Text1", 120, 1920, 4335, 270, text::placeholder, hidden, 1), "打ち込む所（標準難易度）",
             "Label8"),
    withName(textBox("Text2", 120, 1920, 4335, 270, "", hidden, 14), "打ち込む所（高難易度）", "Label8"),
    button("cmdchange", 120, 2280, 4335, 495, text::toMasked, hidden, 8),
    label("Label4", 120, 2880, 2055, 255, "打ち込む所の今の状態：", hidden),
    label("Label5", 2040, 2880, 2535, 255, text::plainState, hidden),
    button("cmdchange2", 120, 3240, 4335, 495, text::toHigh, hidden, 11),
    label("Label6", 840, 3840, 1215, 255, "現在の難易度：", hidden),
    label("Label7", 2040, 3840, 1935, 255, text::standardMode, hidden),
    button("cmdend", 240, 4080, 975, 375, "終了(&Q)", shown, 4),
    button("Command1", 1560, 4080, 1575, 375, "バージョン情報(&V)", shown, 7),
    // A screen reader reads the target with OK too: the focus comes back to OK after a verdict clicked there.
    withName(button("cmdOK", 3480, 4080, 975, 375, "OK(&Z)", hidden, 2, platform::Default), "", "Label8"),
    timer("Timer1", 1),

    // Right half: the scoreboard.
    label("Label9", 4800, 0, 1095, 375, "スコア　", shown, NoFlags, pGothic(20.25)),
    button("cmdreset", 6000, 120, 1935, 375, "スコアのリセット(&R)", shown, 32),
    label("Label10", 4920, 720, 615, 255, "難易度"),
    label("Label13", 6000, 720, 615, 255, "正解数"),
    label("Label14", 6960, 720, 735, 255, "不正解数"),
    label("Label11", 4800, 1440, 975, 255, "標準難易度"),
    withName(textBox("Text3", 6000, 1440, 615, 270, "0", shown, 21, ReadOnly), "標準難易度 正解数"),
    withName(textBox("Text5", 7080, 1440, 615, 270, "0", shown, 24, ReadOnly), "標準難易度 不正解数"),
    label("Label12", 4800, 2160, 735, 255, "高難易度"),
    withName(textBox("Text4", 6000, 2160, 615, 270, "0", shown, 22, ReadOnly), "高難易度 正解数"),
    withName(textBox("Text6", 7080, 2160, 615, 270, "0", shown, 25, ReadOnly), "高難易度 不正解数"),
    label("Label15", 4800, 2760, 1095, 255, "ハイスコア", shown, NoFlags, pGothic(12)),
    button("cmdreset2", 6000, 2760, 1935, 375, "ハイスコアのリセット(&H)", shown, 33),
    label("Label16", 4800, 3360, 975, 255, "標準難易度"),
    withName(textBox("Text7", 6000, 3360, 615, 270, "0", shown, 29, ReadOnly),
             "ハイスコア 標準難易度 正解数"),
    // The one best box the user may type into.
    withName(textBox("Text9", 7080, 3360, 615, 270, "0", shown, 34), "ハイスコア 標準難易度 不正解数"),
    label("Label17", 4800, 3960, 735, 255, "高難易度"),
    withName(textBox("Text8", 6000, 3960, 615, 270, "0", shown, 30, ReadOnly), "ハイスコア 高難易度 正解数"),
    withName(textBox("Text10", 7080, 3960, 615, 270, "0", shown, 31, ReadOnly),
             "ハイスコア 高難易度 不正解数"),

    // Right half: the grid.
    line("Line1", 4680, 0, 4680, 4440, 2),
    line("Line13", 4680, 480, 4680, 0),
    line("Line11", 4680, 3000, 4680, 4440),
    line("Line2", 4680, 480, 7080, 480),
    line("Line7", 7080, 480, 7920, 480),
    line("Line3", 4680, 1200, 6960, 1200),
    line("Line8", 4680, 1200, 7080, 1200),
    line("Line14", 7080, 1200, 7920, 1200),
    line("Line4", 4680, 1920, 7080, 1920),
    line("Line9", 4680, 1920, 7080, 1920),
    line("Line10", 4680, 1920, 7080, 1920),
    line("Line15", 7080, 1920, 7920, 1920),
    line("Line6", 4680, 2640, 7080, 2640),
    line("Line12", 4680, 2640, 7080, 2640),
    line("Line16", 7080, 2640, 7920, 2640),
    line("Line5", 5760, 480, 5760, 2640),
    line("Line17", 6840, 480, 6840, 2640),
    line("Line18", 7920, 480, 7920, 2640),
    line("Line21", 4680, 3120, 7920, 3120),
    line("Line23", 4680, 3720, 7920, 3720),
    line("Line24", 4680, 4320, 7920, 4320),
    line("Line26", 4680, 4440, 7920, 4440),
    line("Line19", 5760, 3120, 5760, 4440),
    line("Line22", 5760, 3240, 5760, 3840),
    line("Line20", 6840, 3120, 6840, 4440),
    line("Line25", 7920, 2640, 7920, 4440),
}};

// Without this check two swapped rows would still compile, and handlers would then read and write
// the wrong control. A new element needs its name in the header's list and its row here at the
// same position.
static_assert(rowsMatchNames(rows, elementNames), "each row must sit at the index of the id with its name");
} // namespace

// The header's extern declaration gives this constant external linkage, which a namespace-scope
// const lacks by default. The window keeps a span over the rows rather than a copy, so they need
// the static lifetime they have here.
const std::array<Element, elementCount> form1Elements = rows;

} // namespace practice
