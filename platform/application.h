#pragma once
// How the program runs on a toolkit. Each backend builds its services (message box, random source, process
// end, timers), hands them to `start`, which builds the windows and shows the first, keeps what `start`
// returns alive, and takes events until the process ends.

#include "platform/services.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Start = std::function<std::shared_ptr<void>(Services&)>;

// Returns the process's exit code.
int run(int argc, char** argv, const Start& start);

// The program's arguments in UTF-8, its own name left out (on Windows, as the command line spells them, not
// in the ANSI code page).
std::vector<std::string> commandLine(int argc, char** argv);

// An option the toolkit reads from the command line itself, named without its dashes ("platform", "style"),
// and whether the argument after it is its value. Qt takes each with one dash or two, and a value after "="
// too; the Win32 API takes none.
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};
std::span<const ToolkitOption> toolkitOptions();

// A message for whoever started the program, before any window: on the terminal it was started from
// (standard error for an error). On Windows an error, and a message from a start with no console (a
// shortcut), comes in a message box.
void tellStarter(std::string_view text, bool error);

// A task of the program's taskbar button: its title, the arguments the program starts with, a tooltip.
struct Task {
    std::string title, arguments, description;
};
// Sets the tasks of the program's taskbar button (Windows' jump list), in the background, after the first
// window shows, where the program was installed (the shell keeps the list in the user's profile). Linux
// desktops take such actions from the desktop entry instead: nothing happens there.
void setTasks(std::vector<Task> tasks);

} // namespace platform
