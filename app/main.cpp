// Morvato: practise typing numbers. The command line says what to open; the toolkit's run() builds the
// services, and the program (app/program.h) its windows over them.

#include "app/command_line.h"
#include "app/program.h"
#include "platform/application.h"
#include "platform/random.h"

#include <memory>
#include <string_view>

int main(int argc, char** argv) {
#ifdef _WIN32
    constexpr bool windows = true;
    constexpr std::string_view program = "Morvato.exe";
#else
    constexpr bool windows = false;
    constexpr std::string_view program = "morvato";
#endif
    const app::Command command =
        app::parseCommand(platform::commandLine(argc, argv), windows, platform::toolkitOptions());
    switch (command.action) {
    case app::Command::Action::Help:
        platform::tellStarter(app::helpText(program, windows), false);
        return 0;
    case app::Command::Action::Version:
        platform::tellStarter(app::versionText(), false);
        return 0;
    case app::Command::Action::Unknown: // nothing opens half-way
        platform::tellStarter(app::unknownText(command.unknown, program), true);
        return 2;
    case app::Command::Action::Run:
        break;
    }
    return platform::run(argc, argv, [&command](platform::Services& s) {
        auto p = std::make_shared<app::Program>(s, platform::freshSeed());
        p->open(command.openings);
        platform::setTasks(app::taskbarTasks());
        return p;
    });
}
