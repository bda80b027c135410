#pragma once
// The record window frmRecord: the figures of the run and the chart of the last answers on one page, where
// the errors are on the ten-key pad on another, beside the practice window. Modeless and single: opening it
// again brings it to the front. It is built when first opened and unloaded when closed, and opens on the page
// last shown; while open it shows each answer as soon as the scoreboard has counted it. The drill's check box
// lives here, the drill itself beside the record, so it stays on while the window is closed.

#include "platform/services.h"
#include "platform/window.h"
#include "record/drill.h"
#include "record/record.h"
#include "record/record_elements.h"

#include <memory>

namespace record {

// Writes every figure, the chart, the pad and the kinds of slip into the window.
void showFigures(platform::Window& w, const Record& r);
// Shows the elements of one page and hides those of the others.
void showPage(platform::Window& w, Page page);
void onCopyClick(const Record& r, platform::Clipboard& clipboard);
void onResetClick(platform::Window& w, Record& r);
void onCloseClick(platform::Window& w);
// Another tab chosen: its page, which the window opens on next time too.
void onPageClick(platform::Window& w, Page& shown);
// The drill's check box: the drill follows it, and the page says which source is in force.
void onDrillClick(platform::Window& w, Drill& drill);

class RecordWindow {
public:
    RecordWindow(platform::Services& services, Record& record, Drill& drill)
        : services_(services), record_(record), drill_(drill) {}

    // Focus::Keep leaves the keys where they are, so a practice goes on while the window follows it.
    void open(platform::Focus focus);
    // Shows the record as it is now, if the window is open.
    void refresh();
    // The open window, or nullptr.
    platform::Window* window() const { return loaded() ? window_.get() : nullptr; }

private:
    bool loaded() const { return window_ && window_->isOpen(); }

    platform::Services& services_;
    Record& record_;
    Drill& drill_;
    Page page_ = Page::Speed; // the page last shown, for the next opening
    std::unique_ptr<platform::Window> window_;
};

} // namespace record
