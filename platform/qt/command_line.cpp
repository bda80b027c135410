// The command line on Linux: arguments in the locale's encoding, messages on the terminal, and no taskbar
// tasks (the desktop entry's actions stand for them).

#include "platform/application.h"

#include <QString>

#include <cstdio>

namespace platform {

std::vector<std::string> commandLine(int argc, char** argv) {
    std::vector<std::string> out;
    for (int i = 1; i < argc; ++i)
        out.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
    return out;
}

void tellStarter(std::string_view text, bool error) {
    std::FILE* to = error ? stderr : stdout;
    std::fwrite(text.data(), 1, text.size(), to);
    std::fflush(to);
}

// What QGuiApplication, QApplication and the xcb platform plugin read and take away from the arguments.
std::span<const ToolkitOption> toolkitOptions() {
    static constexpr ToolkitOption options[] = {
        {"platform", true},
        {"platformpluginpath", true},
        {"platformtheme", true},
        {"plugin", true},
        {"qwindowgeometry", true},
        {"qwindowtitle", true},
        {"qwindowicon", true},
        {"geometry", true},
        {"title", true},
        {"icon", true},
        {"session", true},
        {"display", true},
        {"name", true},
        {"style", true},
        {"stylesheet", true},
        {"qmljsdebugger", false},
        {"reverse", false},
        {"widgetcount", false},
        {"sync", false},
        {"testability", false},
        {"nograb", false},
        {"dograb", false},
    };
    return options;
}

void setTasks(std::vector<Task>) {}

} // namespace platform
