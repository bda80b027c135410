// run() on Windows: common controls (the tab strip and the list view among them), the services, then the
// event loop. COM, for the screen-reader annotations, starts once the first window is on screen; the storage
// services touch nothing until the history asks them to.

#include "platform/application.h"

#include "platform/random.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/keyboard.h"
#include "platform/win32/phases.h"
#include "platform/win32/services.h"
#include "platform/win32/storage.h"
#include "platform/win32/win32.h"

#include <commctrl.h>

namespace platform {

int run(int, char**, const Start& start) {
    MORVATO_PHASE("static initialisation, main() to run()");
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    MORVATO_PHASE("common controls");

    win32::Win32MessageBox messageBox;
    FixedSeedRandom random;
    win32::Win32ProcessEnd processEnd;
    win32::Win32Timers timers;
    win32::Win32Clock clock;
    win32::Win32Clipboard clipboard;
    win32::Win32Files files;
    win32::Win32Settings settings;
    win32::Win32WallClock wallClock;
    Storage storage{files, settings, wallClock};
    win32::Win32Sounds sounds;
    Services services{messageBox, random, processEnd, timers, clock, clipboard, &storage, &sounds};

    MORVATO_PHASE("services");
    std::shared_ptr<void> program = start(services);
    MORVATO_PHASE("after the first window: the command line's windows, the taskbar's tasks");
    MORVATO_PHASES_WRITE();
    const int code = win32::runMessageLoop();
    program.reset();
    win32::endAnnotations();
    return code;
}

} // namespace platform
