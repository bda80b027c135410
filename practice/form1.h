#pragma once
// The practice window form1. An event travels: widget -> platform::Window::onEvent -> one handler here in
// practice/, which reads and writes element properties through the Window and reaches the message box, the
// random source and process end through the injected Services. No handler keeps anything once it returns.
// Around the handlers, Form1 tells an AnswerListener when targets appear and answers are given, and opens
// the practice record with F2, the lessons with F3, or either from the context menu.

#include "platform/services.h"
#include "platform/window.h"
#include "practice/answers.h"
#include "practice/targets.h"

#include <functional>

namespace practice {

// How the practice window reaches the practice record, and the lessons.
struct RecordLinks {
    AnswerListener* answers = nullptr;
    // F2 keeps the focus where it is; the menu item, chosen deliberately, hands it over.
    std::function<void(platform::Focus)> open = {};
    // The drill that, while the user wants it, draws targets leaning on the weak keys.
    TargetSource* targets = nullptr;
    // The lessons window: F3 and the menu item after the record's, as F2 and its item are.
    std::function<void(platform::Focus)> lessons = {};
};

class Form1 {
public:
    // openAbout answers the version-information button.
    Form1(platform::Services& services, std::function<void()> openAbout, RecordLinks record = {});

    platform::Window& window() { return window_; }
    const platform::Window& window() const { return window_; }

private:
    platform::Window window_;
};

} // namespace practice
