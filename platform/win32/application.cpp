// run() on Windows: common controls (the tab strip among them), the services, then the event loop. COM, for
// the screen-reader annotations, starts once the first window is on screen.

#include "platform/application.h"

#include "platform/random.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/keyboard.h"
#include "platform/win32/services.h"
#include "platform/win32/win32.h"

#include <commctrl.h>

namespace platform {

int run(int, char**, const Start& start) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);

    win32::Win32MessageBox messageBox;
    FixedSeedRandom random;
    win32::Win32ProcessEnd processEnd;
    win32::Win32Timers timers;
    win32::Win32Clock clock;
    win32::Win32Clipboard clipboard;
    Services services{messageBox, random, processEnd, timers, clock, clipboard};

    std::shared_ptr<void> program = start(services);
    const int code = win32::runMessageLoop();
    program.reset();
    win32::endAnnotations();
    return code;
}

} // namespace platform
