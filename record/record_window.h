#pragma once
// The record window frmRecord: the figures of the run and the chart of the last answers, beside the practice
// window. Modeless and single: opening it again brings it to the front. It is built when first opened and
// unloaded when closed; while open it shows each answer as soon as the scoreboard has counted it.

#include "platform/services.h"
#include "platform/window.h"
#include "record/record.h"

#include <memory>

namespace record {

// Writes every figure and the chart into the window.
void showFigures(platform::Window& w, const Record& r);
void onCopyClick(const Record& r, platform::Clipboard& clipboard);
void onResetClick(platform::Window& w, Record& r);
void onCloseClick(platform::Window& w);

class RecordWindow {
public:
    RecordWindow(platform::Services& services, Record& record) : services_(services), record_(record) {}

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
    std::unique_ptr<platform::Window> window_;
};

} // namespace record
