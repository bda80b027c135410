#pragma once
// The record window frmRecord: the figures of the run and the chart of the last answers on one page, where
// the errors are on the ten-key pad on another, beside the practice window. Modeless and single: opening it
// again brings it to the front. It is built when first opened and unloaded when closed, and opens on the page
// last shown; while open it shows each answer as soon as the scoreboard has counted it. The drill's check box
// lives here, the drill itself beside the record, so it stays on while the window is closed.

#include "platform/services.h"
#include "platform/window.h"
#include "record/history/keeper.h"
#include "record/record.h"
#include "record/record_elements.h"
#include "record/weak_keys/drill.h"

#include <functional>
#include <memory>

namespace record {

// Writes every figure, the chart, the pad and the kinds of slip into the window; the fingers of `hand`.
void showFigures(platform::Window& w, const Record& r, practice::keypad::Hand hand);
// Shows the elements of one page and hides those of the others.
void showPage(platform::Window& w, Page page);
// Writes the page これまで: the choice, where the history lives, why it cannot be kept; and, while the page
// is shown (the history is read when it is first opened, never before), its totals, chart and table of days.
void showHistory(platform::Window& w, HistoryKeeper& keeper);
// The run's tables, and the history's days once they have been read.
void onCopyClick(const Record& r, HistoryKeeper& keeper, platform::Clipboard& clipboard,
                 practice::keypad::Hand hand);
// The history's check box: turned on, every answer is kept; turned off, the user is asked whether to delete
// what was kept (No is the default).
void onKeepClick(platform::Window& w, HistoryKeeper& keeper, platform::MessageBox& box);
void onFolderClick(HistoryKeeper& keeper, platform::Files& files);
void onResetClick(platform::Window& w, Record& r, practice::keypad::Hand hand);
void onCloseClick(platform::Window& w);
// Another tab chosen: its page, which the window opens on next time too.
void onPageClick(platform::Window& w, Page& shown, HistoryKeeper& keeper);
// The drill's check box: the drill follows it, and the page says which source is in force.
void onDrillClick(platform::Window& w, Drill& drill);
// 速さで表示する: the pad shows each key's speed in place of its miss rate, or the miss rate again.
void onSpeedsClick(platform::Window& w);

class RecordWindow {
public:
    RecordWindow(platform::Services& services, Record& record, Drill& drill, HistoryKeeper& keeper)
        : services_(services), record_(record), drill_(drill), keeper_(keeper) {}

    // Focus::Keep leaves the keys where they are, so a practice goes on while the window follows it.
    void open(platform::Focus focus);
    // Shows the run's figures as they are now, if the window is open (after each answer).
    void refresh();
    // Shows the page これまで as the history is now, if the window is open (when the keeper says it changed).
    void refreshHistory();
    // The open window, or nullptr.
    platform::Window* window() const { return loaded() ? window_.get() : nullptr; }
    // The hand the learner types with, whose fingers the page 苦手なキー shows.
    std::function<practice::keypad::Hand()> hand = [] { return practice::keypad::Hand::Right; };

private:
    bool loaded() const { return window_ && window_->isOpen(); }

    platform::Services& services_;
    Record& record_;
    Drill& drill_;
    HistoryKeeper& keeper_;
    Page page_ = Page::Speed; // the page last shown, for the next opening
    std::unique_ptr<platform::Window> window_;
};

} // namespace record
