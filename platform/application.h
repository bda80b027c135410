#pragma once
// Application-wide look and keyboard rules, set once before any window is built.

class QApplication;

namespace platform {

void setUpApplication(QApplication& app);

} // namespace platform
