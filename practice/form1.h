#pragma once
// The practice window form1. An event travels: widget -> platform::Window::onEvent -> one handler here in
// practice/, which reads and writes element properties through the Window and reaches the message box, the
// random source and process end through the injected Services. No handler keeps anything once it returns.

#include "platform/services.h"
#include "platform/window.h"

#include <functional>

namespace practice {

class Form1 {
public:
    // openAbout answers the version-information button.
    Form1(platform::Services& services, std::function<void()> openAbout);

    platform::Window& window() { return window_; }
    const platform::Window& window() const { return window_; }

private:
    platform::Window window_;
};

} // namespace practice
