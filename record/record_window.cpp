/*
 * Fills the record window, wires its controls and keeps it in step with the run and the history.
 * The show functions write the state they are given into the window's elements; the click handlers
 * change that state, then show it again, so the screen follows the state and not the click.
 * RecordWindow::open binds the handlers to a fresh window and fills it before showing it, and the
 * two refresh methods rerun the same show functions while it is open. The page last shown, the
 * drill and the record live outside the window, so closing it loses none of them.
 */
#include "record/record_window.h"

#include "app/identity.h"
#include "record/history/chart.h"
#include "record/history/status.h"
#include "record/history/tests.h"
#include "record/history/texts.h"
#include "record/keystrokes/speed_pad.h"
#include "record/speed/chart.h"
#include "record/texts.h"
#include "record/weak_keys/pad.h"
#include "record/weak_keys/slip_texts.h"

namespace record {

// Loop indexes are cast straight to Column, Row, EditKind and Finger, so the text tables and box
// lists must stand in the same order as those enums; one entry moved puts figures under the wrong
// heading.
void showFigures(platform::Window& w, const Record& r, practice::keypad::Hand hand) {
    for (std::size_t column = 0; column < text::columns.size(); ++column) {
        const Figures f = r.figures(static_cast<Column>(column));
        for (std::size_t row = 0; row < text::rows.size(); ++row)
            w.setText(+cell(row, column), cellText(f, static_cast<Row>(row)));
    }
    const std::vector<Answer> recent = r.recent();
    const platform::Element& chart = frmRecordElements[+Id::picChart];
    w.setDrawing(+Id::picChart, drawChart(recent, chart.width, chart.height));
    w.setText(+Id::picChart, describeChart(recent));

    const Slips& slips = r.slips();
    const platform::Element& pad = frmRecordElements[+Id::picPad];
    w.setDrawing(+Id::picPad, drawPad(slips, pad.width, pad.height));
    w.setText(+Id::picPad, describePad(slips));
    // SpeedPad holds a pointer to the record's own key figures, not a copy, so it must not outlive
    // `r`.
    const SpeedPad speeds{&r.keys()};
    // The speeds are drawn at the size of picPad, since onSpeedsClick shows one picture in place
    // of the other.
    w.setDrawing(+Id::picSpeeds, drawSpeedPad(speeds, pad.width, pad.height));
    w.setText(+Id::picSpeeds, describeSpeedPad(speeds));
    for (std::size_t k = 0; k < kindBoxes.size(); ++k)
        w.setText(+kindBoxes[k], kindText(slips, static_cast<EditKind>(k)));
    for (std::size_t f = 0; f < fingerBoxes.size(); ++f) {
        w.setText(+fingerNames[f], practice::keypad::fingerWithDigits(static_cast<Finger>(f), hand));
        w.setText(+fingerBoxes[f], fingerText(slips, static_cast<Finger>(f), hand));
    }
    for (std::size_t k = 0; k < confusionLines.size(); ++k)
        w.setText(+confusionLines[k], confusionText(slips, k));
}

void showPage(platform::Window& w, Page page) {
    // An element for which pageOf gives no page is skipped and keeps the visibility it has.
    for (std::size_t id = 0; id < elementCount; ++id)
        if (const std::optional<Page> p = pageOf(static_cast<Id>(id)))
            w.setVisible(id, *p == page);
    // Has to come after the loop, which goes by page alone and would undo the choice made by the
    // check box.
    if (page == Page::WeakKeys)
        onSpeedsClick(w); // one view of the pad at a time
}

void onSpeedsClick(platform::Window& w) {
    const bool speeds = w.value(+Id::chkSpeeds) != 0;
    w.setVisible(+Id::picPad, !speeds);
    w.setVisible(+Id::picSpeeds, speeds);
    w.setText(+Id::lblPad, speeds ? text::speeds : text::pad);
}

// The choice, the path and the state of the keeping are written even while the page is hidden; the
// rest waits until picDays is visible, so a caller opening the page must call showPage first.
void showHistory(platform::Window& w, HistoryKeeper& keeper) {
    const bool on = keeper.on();
    w.setValue(+Id::chkKeep, on ? 1 : 0);
    w.setText(+Id::txtPath, on ? keeper.path() : std::string(none));
    w.setText(+Id::lblKeeping, keepingText(on, keeper.fault(), keeper.waiting(), keeper.dropped()));
    if (!w.visible(+Id::picDays)) // the days are read, and followed, only while the page is shown
        return;
    const history::Reader& reader = keeper.days();
    // Taken once, so that the totals, the chart, its description and the table all tell of the
    // same days.
    const std::vector<history::Day> days = reader.days();
    const history::Totals totals = history::totalsOf(days, keeper.today());
    w.setText(+Id::txtDays, history::practiceDaysText(totals));
    w.setText(+Id::txtAllAnswers, history::answersText(totals));
    w.setText(+Id::txtBest, history::bestSpeedText(totals));
    w.setText(+Id::lblSinceLast, history::sinceLastText(totals));
    // Written at zero too, as an empty text, so that a message from an earlier reading does not
    // stay behind.
    w.setText(+Id::lblUnreadable,
              reader.unreadable() > 0 ? history::unreadableText(reader.unreadable()) : "");
    const platform::Element& chart = frmRecordElements[+Id::picDays];
    w.setDrawing(+Id::picDays, history::drawDaysChart(days, chart.width, chart.height));
    w.setText(+Id::picDays, history::describeDaysChart(days));
    w.setText(+Id::tblDays, history::daysCopyText(days));
    const std::vector<history::TestResult> tests = history::testsOf(reader.runs());
    w.setText(+Id::lblTests, std::string(text::tests) + "　最高: " + history::bestTestsText(tests));
    w.setText(+Id::tblTests, history::testsTableText(tests));
}

void onCopyClick(const Record& r, HistoryKeeper& keeper, platform::Clipboard& clipboard,
                 practice::keypad::Hand hand) {
    std::string text = copyText(r, hand);
    // Copying never starts a reading of the history: its tables are added only if it is already
    // loaded.
    if (keeper.loaded()) {
        text += "\n" + std::string(text::daysTable) + "\n" + history::daysCopyText(keeper.days().days());
        text += "\n" + std::string(text::tests) + "\n" +
                history::testsTableText(history::testsOf(keeper.days().runs()));
    }
    // Done last, over the joined text, so that the cells of the history get the same treatment as
    // the run's.
    clipboard.setText(spreadsheetText(text));
}

void onKeepClick(platform::Window& w, HistoryKeeper& keeper, platform::MessageBox& box) {
    if (w.value(+Id::chkKeep))
        keeper.turnOn();
    else
        keeper.turnOff(box.ask(app::title, deleteQuestion));
    // Sets the check box again from keeper.on(), so it shows what the keeper made of the click.
    showHistory(w, keeper);
}

void onFolderClick(HistoryKeeper& keeper, platform::Files& files) { files.showFolder(keeper.path()); }

void onResetClick(platform::Window& w, Record& r, practice::keypad::Hand hand) {
    r.reset();
    showFigures(w, r, hand);
}

void onCloseClick(platform::Window& w) { w.close(); }

// `shown` refers to the page_ of RecordWindow, which is how the choice reaches the next opening.
// showPage must run before showHistory, which stops early while picDays is hidden.
void onPageClick(platform::Window& w, Page& shown, HistoryKeeper& keeper) {
    shown = static_cast<Page>(w.value(+Id::tabPages));
    showPage(w, shown);
    if (shown == Page::History)
        showHistory(w, keeper); // read now, the first time the page is opened
}

void onDrillClick(platform::Window& w, Drill& drill) {
    drill.setOn(w.value(+Id::chkDrill) != 0);
    // The text is taken from the drill after the change, not from the check box.
    w.setText(+Id::lblDrill, drillText(drill.on()));
}

void RecordWindow::open(platform::Focus focus) {
    if (loaded()) {
        window_->raise(focus);
        return;
    }
    // The closed window is destroyed before its successor is built; the assignment alone would
    // build the new one while the old still existed.
    window_.reset();
    window_ = std::make_unique<platform::Window>(frmRecordFrame, frmRecordElements, services_.timers);
    platform::Window& w = *window_;
    // The handlers run long after this call returns, so they capture only what lives on: the
    // window, this object and the objects it refers to. Those that need the fingers call hand() at
    // each click, so a changed hand counts at once.
    Record& r = record_;
    platform::Clipboard& clipboard = services_.clipboard;
    HistoryKeeper& keeper = keeper_;
    w.onEvent(+Id::cmdCopy, [this, &r, &keeper, &clipboard] { onCopyClick(r, keeper, clipboard, hand()); });
    w.onEvent(+Id::cmdReset, [this, &w, &r] { onResetClick(w, r, hand()); });
    w.onEvent(+Id::cmdClose, [&w] { onCloseClick(w); });
    w.onEvent(+Id::tabPages, [&w, &page = page_, &keeper] { onPageClick(w, page, keeper); });
    w.onEvent(+Id::chkDrill, [&w, &drill = drill_] { onDrillClick(w, drill); });
    w.onEvent(+Id::chkSpeeds, [&w] { onSpeedsClick(w); });
    // Without a history to keep, neither control gets a handler, and services_.storage is
    // dereferenced only under this condition.
    if (keeper.available()) {
        w.onEvent(+Id::chkKeep, [&w, &keeper, &box = services_.messageBox] { onKeepClick(w, keeper, box); });
        w.onEvent(+Id::cmdFolder,
                  [&keeper, &files = services_.storage->files] { onFolderClick(keeper, files); });
    }
    w.setValue(+Id::tabPages, static_cast<int>(page_));
    // Before showHistory below, which looks at the visibility set here to decide whether to read
    // the days.
    showPage(w, page_);
    w.setValue(+Id::chkDrill, drill_.on() ? 1 : 0);
    w.setText(+Id::lblDrill, drillText(drill_.on()));
    showFigures(w, r, hand());
    showHistory(w, keeper);
    w.show(focus);
    if (focus == platform::Focus::Take) // chosen from the menu: the keys go to it, window manager or not
        w.raise(focus);
}

// Nothing is lost while the window is closed, since open() writes all the figures afresh.
void RecordWindow::refresh() {
    if (loaded())
        showFigures(*window_, record_, hand());
}

void RecordWindow::refreshHistory() {
    if (loaded())
        showHistory(*window_, keeper_);
}

} // namespace record
