#pragma once
// What only Qt code may know of a window: the widget behind it. Tests reach real widgets through this.

#include "platform/window.h"

class QWidget;

namespace platform::qt {

QWidget* widgetOf(const Window& w);

// Lets screen readers tell windows and dialogs from other widgets; once, before any window is shown.
void installAccessibility();

} // namespace platform::qt
