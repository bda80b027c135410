#pragma once
// What the program is asked for on its command line: to open the lessons, the test or the practice record
// beside the practice window, or to say its usage or version and end. --lessons, --test and --record on
// both systems; on Windows also /lessons, /test and /record, in any case, as Windows programs take them.
// Arguments the toolkit takes for itself (Qt's -platform and --platform, with their values) are not options
// of ours and are let through; anything else that looks like an option, with one dash or two, is refused
// before any window opens.

#include "platform/application.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {

// A window opened beside the practice window at the start.
enum class Opening { Lessons, Test, Record };

struct Command {
    enum class Action { Run, Help, Version, Unknown };
    Action action = Action::Run;
    std::vector<Opening> openings; // in the order asked, each once
    std::string unknown;           // the first argument not understood
};

// `arguments` without the program's name; `windows`: the slash forms are options too; `toolkit`: the options
// the toolkit reads itself (platform::toolkitOptions()).
Command parseCommand(const std::vector<std::string>& arguments, bool windows,
                     std::span<const platform::ToolkitOption> toolkit = {});

// The usage, in Japanese: the options, one a line. `program` as the user types it.
std::string helpText(std::string_view program, bool windows);
// "Morvato 1.2.3"
std::string versionText();
// What the user is told of an argument not understood.
std::string unknownText(std::string_view argument, std::string_view program);

// The taskbar button's tasks: レッスン, 検定 and 練習の記録, each the option that opens it.
std::vector<platform::Task> taskbarTasks();

} // namespace app
