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
    tabs("tabPages", 120, 60, 10560, 420, text::pageTabs, 21),

    label("lblLessons", leftX, pageTop + 120, leftW, labelH, text::lessons),
    withName(list("lstLessons", leftX, pageTop + 420, leftW, 2820, "", true, 0), text::lessons),
    label("lblTip", leftX, pageTop + 3360, leftW, 2280, text::homeTip),
    label("lblLesson", rightX, pageTop + 120, rightW, 510, text::choose),
    label("lblResult", leftX, pageTop + 6315, 720, labelH, text::result),
    withName(textBox("txtResult", leftX + 720, pageTop + 6300, 10560 - 720, 300, "—", true, 10, ReadOnly),
             text::result),
    button("cmdRetry", leftX, pageTop + 6720, 2400, 375, text::retry, false, 11),
    button("cmdNext", leftX + 2520, pageTop + 6720, 2400, 375, text::next, false, 12),

    button("cmdExam5", leftX, pageTop + 120, 2460, 375, text::exam5, false, 1),
    button("cmdExam1", leftX + 2580, pageTop + 120, 2460, 375, text::exam1, false, 2),
    label("lblExamAbout", leftX, pageTop + 600, leftW, 1290, text::examAbout, false),
    label("lblClock", rightX, pageTop + 120, rightW, 510, "", false, NoFlags, {"", 14}),
    label("lblCharacters", leftX, pageTop + 2055, 1560, labelH, text::characters, false),
    withName(textBox("txtCharacters", leftX + 1560, pageTop + 2040, 960, 300, "—", false, 13,
                     ReadOnly | AlignRight), text::characters),
    label("lblRight", leftX + 2640, pageTop + 2055, 1440, labelH, text::right, false),
    withName(textBox("txtRight", leftX + 4080, pageTop + 2040, 960, 300, "—", false, 14, ReadOnly | AlignRight),
             text::right),
    label("lblSpeed", leftX, pageTop + 2475, 1560, labelH, text::speed, false),
    withName(textBox("txtSpeed", leftX + 1560, pageTop + 2460, 960, 300, "—", false, 15, ReadOnly | AlignRight),
             text::speed),
    label("lblGrade", leftX + 2640, pageTop + 2475, 1440, labelH, text::gradeLabel, false),
    withName(textBox("txtGrade", leftX + 4080, pageTop + 2460, 960, 300, "—", false, 16, ReadOnly | AlignRight),
             text::grade, "lblGradeNote"),
    label("lblAccuracy", leftX, pageTop + 2895, 1560, labelH, text::accuracy, false),
    withName(textBox("txtAccuracy", leftX + 1560, pageTop + 2880, 960, 300, "—", false, 17,
                     ReadOnly | AlignRight), text::accuracy, "lblAccuracyNote"),
    label("lblAccuracyNote", leftX + 2640, pageTop + 2895, 2400, labelH, text::accuracyNote, false),
    label("lblGradeNote", leftX, pageTop + 3360, leftW, 1560, text::gradeNote, false),
    label("lblExamBest", leftX, pageTop + 5040, leftW, 510, "", false),

    button("cmdCoachRound", leftX, pageTop + 120, 2460, 375, text::coachRound, false, 3),
    label("lblTarget", leftX + 2580, pageTop + 180, 1020, labelH, text::target, false),
    withName(textBox("txtTarget", leftX + 3600, pageTop + 150, 660, 300, "150", false, 4, AlignRight),
             text::targetName),
    label("lblTargetUnit", leftX + 4320, pageTop + 180, 720, labelH, text::perMinute, false),
    label("lblCoachAbout", leftX, pageTop + 600, leftW, 1290, text::coachAbout, false),
    label("lblFocus", leftX, pageTop + 1950, leftW, labelH, "", false),
    hidden(withName(chart("picKeys", leftX, pageTop + 2280, leftW, 2760, 5), text::keysName)),
    label("lblCoachNews", leftX, pageTop + 5100, leftW, 600, "", false),
    label("lblCoachTitle", rightX, pageTop + 120, rightW, 510, "", false),

    label("lblProgress", rightX, pageTop + 870, 840, labelH, ""),
    // Named 問題 for a screen reader, which reads the item itself as the label's description.
    withName(label("lblItem", rightX + 840, pageTop + 690, rightW - 840, 600, "", true, Border, {"", 20}),
             text::item, "lblItem"),
    label("lblEntry", rightX, pageTop + 1440, 600, labelH, text::entry, false),
    withName(textBox("txtEntry", rightX + 600, pageTop + 1425, 3360, 300, "", false, 6, KeypadOnly),
             text::entry, "lblSpoken"),
    button("cmdOK", rightX + 4080, pageTop + 1395, 1200, 375, "OK", false, 7, Default),
    label("lblFigures", rightX, pageTop + 1920, rightW, labelH, ""),
    // Both said through lblSpoken, which says the verdict with the next item: announced here too, they
    // would be heard twice.
    label("lblVerdict", rightX, pageTop + 2280, rightW, labelH, ""),
    hidden(label("lblNumLock", rightX, pageTop + 2640, rightW, 510, text::numLock)),
    withName(chart("picGuide", rightX, pageTop + 3240, rightW, 2880, 8), text::guideName),
    checkBox("chkGuide", leftX, pageTop + 5820, leftW, 300, text::guide, true, 9),
    // The learner's choices, beside 閉じる on every page: lasting for the run, and kept with a history.
    checkBox("chkLeftHand", rightX, pageTop + 6750, 1800, 300, text::leftHand, true, 18),
    checkBox("chkSound", rightX + 1920, pageTop + 6750, 1920, 300, text::sounds, true, 19),
    // What a screen reader says as each item comes: the last verdict, the item, the key to begin with; and
    // the Num Lock warning, the time left, the result. It describes the entry box too, so the item is heard
    // again with the box.
    hidden(with(label("lblSpoken", rightX, pageTop + 2280, rightW, labelH, ""), Announce)),
    button("cmdClose", 9360, pageTop + 6720, 1320, 375, "閉じる", true, 20, Cancel),
}};
// clang-format on

static_assert(rowsMatchNames(rows, elementNames), "each row must sit at the index of the id with its name");

} // namespace

const std::array<Element, elementCount> frmLessonsElements = rows;

std::optional<Page> pageOf(Id id) {
    if (+id >= +Id::lblLessons && +id <= +Id::cmdNext)
        return Page::Lessons;
    if (+id >= +Id::cmdExam5 && +id <= +Id::lblExamBest)
        return Page::Exam;
    if (+id >= +Id::cmdCoachRound && +id <= +Id::lblCoachTitle)
        return Page::Coach;
    return std::nullopt;
}

} // namespace lessons
