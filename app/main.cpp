// Morvato: practise typing numbers. The toolkit's run() builds the services; the practice window and the
// About dialog it opens are built here and live until the process ends.

#include "about/about.h"
#include "platform/application.h"
#include "practice/form1.h"

#include <memory>

namespace {
struct Program {
    explicit Program(platform::Services& s) : about(s.timers), form1(s, [this] { about.open(); }) {
        form1.window().show();
    }
    about::About about;
    practice::Form1 form1;
};
} // namespace

int main(int argc, char** argv) {
    return platform::run(argc, argv, [](platform::Services& s) { return std::make_shared<Program>(s); });
}
