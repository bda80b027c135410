#pragma once
// Application-wide look and keyboard rules, set once before any window is built; tests set them up too.

class QApplication;

namespace platform::qt {

void setUpApplication(QApplication& app);

} // namespace platform::qt
