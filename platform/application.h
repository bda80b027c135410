#pragma once
// How the program runs on a toolkit. Each backend builds its services (message box, random source, process
// end, timers), hands them to `start`, which builds the windows and shows the first, keeps what `start`
// returns alive, and takes events until the process ends.

#include "platform/services.h"

#include <functional>
#include <memory>

namespace platform {

using Start = std::function<std::shared_ptr<void>(Services&)>;

// Returns the process's exit code.
int run(int argc, char** argv, const Start& start);

} // namespace platform
