#pragma once
// Keeps a top-level window out of the desktop's taskbar. Only X11 has a way to ask for it; elsewhere the
// dialog window type is all there is, and this does nothing.

class QWidget;

namespace platform {

// Call before the window is first shown.
void keepOutOfTaskbar(QWidget* window);

} // namespace platform
