#pragma once
// The practice window as the program builds it, over services the test controls.

#include "platform/qt/text.h"
#include "platform/qt/window_qt.h"
#include "practice/form1.h"
#include "practice/form1_elements.h"
#include "practice/round.h"
#include "support/fakes.h"

#include <QWidget>

#include <string>

struct PracticeFixture {
    fakes::Services services;
    practice::Form1 form{services.seam, [] {}};
    platform::Window& w = form.window();
    QWidget* top = platform::qt::widgetOf(w);

    template <class T = QWidget> T* child(practice::Id id) const {
        return top->findChild<T*>(platform::toQString(practice::form1Elements[+id].name));
    }
    std::string text(practice::Id id) const { return w.text(+id); }
    // Start, then the single tick of the start timer: the practice screen with its first target.
    void start() {
        practice::onStartClick(w);
        services.timers.tickAll();
    }
};
