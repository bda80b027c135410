#pragma once
// The About dialog frmAbout: opened modeless and without an owner by the practice window's version button.
// There is only ever one; opening it again brings it to the front. Closing unloads it, so the next opening
// loads it afresh.

#include "platform/services.h"
#include "platform/window.h"

#include <memory>

namespace about {

void onLoad(platform::Window& w); // caption, version and title from the program's identity
void onOkClick(platform::Window& w);

class About {
public:
    explicit About(platform::Timers& timers) : timers_(timers) {}

    void open();
    // The loaded dialog, or nullptr when it is not loaded.
    platform::Window* window() const { return loaded() ? window_.get() : nullptr; }

private:
    bool loaded() const { return window_ && window_->isOpen(); }

    platform::Timers& timers_;
    std::unique_ptr<platform::Window> window_;
};

} // namespace about
