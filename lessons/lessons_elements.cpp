#include "lessons/lessons_elements.h"

namespace lessons {

using namespace platform;

// Over the practice window's left part, where the learner's eyes already are; moved onto the screen where
// it does not fit. It stands on its own: the program runs on while it is open.
const Frame frmLessonsFrame{"frmLessons", text::title, 2400, 1800, 10800, 7560, Frame::Style::FixedDialog};

namespace {

// Room above for a tab strip over the pages that may join the lessons.
constexpr int pageTop = 420;
constexpr int leftX = 120, leftW = 5040, rightX = 5400, rightW = 5280, labelH = 255;

constexpr Element hidden(Element e) {
    e.visible = false;
    return e;
}
constexpr Element with(Element e, unsigned flags) {
    e.flags |= flags;
    return e;
}

// clang-format off
constexpr std::array<Element, elementCount> rows{{
    label("lblLessons", leftX, pageTop + 120, leftW, labelH, text::lessons),
    withName(list("lstLessons", leftX, pageTop + 420, leftW, 2820, "", true, 0), text::lessons),
    checkBox("chkGuide", leftX, pageTop + 3360, leftW, 300, text::guide, true, 4),
    label("lblTip", leftX, pageTop + 3840, leftW, 1800, text::homeTip),

    label("lblLesson", rightX, pageTop + 120, rightW, 510, text::choose),
    // Named 問題 for a screen reader, which reads the item itself as the label's description.
    withName(label("lblItem", rightX, pageTop + 690, rightW, 600, "", true, Border, {"", 20}), text::item,
             "lblItem"),
    label("lblEntry", rightX, pageTop + 1440, 600, labelH, text::entry, false),
    withName(textBox("txtEntry", rightX + 600, pageTop + 1425, 3360, 300, "", false, 1), text::entry,
             "lblSpoken"),
    button("cmdOK", rightX + 4080, pageTop + 1395, 1200, 375, "OK", false, 2, Default),
    label("lblProgress", rightX, pageTop + 1920, 1200, labelH, ""),
    label("lblFigures", rightX + 1200, pageTop + 1920, rightW - 1200, labelH, ""),
    with(label("lblVerdict", rightX, pageTop + 2280, rightW, labelH, ""), Live),
    hidden(with(label("lblNumLock", rightX, pageTop + 2640, rightW, 510, text::numLock), Live)),
    withName(chart("picGuide", rightX, pageTop + 3240, rightW, 2880, 3), text::guideName),
    // What a screen reader says as each item comes: the last verdict, the item, the key to begin with; and
    // the Num Lock warning. It describes the entry box too, so the item is heard again with the box.
    hidden(with(label("lblSpoken", rightX, pageTop + 2280, rightW, labelH, ""), Announce)),

    label("lblResult", leftX, pageTop + 6315, 720, labelH, text::result),
    withName(textBox("txtResult", leftX + 720, pageTop + 6300, 10560 - 720, 300, "—", true, 5, ReadOnly),
             text::result),
    button("cmdRetry", leftX, pageTop + 6720, 2400, 375, text::retry, false, 6),
    button("cmdNext", leftX + 2520, pageTop + 6720, 2400, 375, text::next, false, 7),
    button("cmdClose", 9360, pageTop + 6720, 1320, 375, "閉じる", true, 8, Cancel),
}};
// clang-format on

static_assert(rowsMatchNames(rows, elementNames), "each row must sit at the index of the id with its name");

} // namespace

const std::array<Element, elementCount> frmLessonsElements = rows;

} // namespace lessons
