// run() on Windows: common controls, COM for the screen-reader annotations, the services, then the event
// loop.

#include "platform/application.h"

#include "platform/random.h"
#include "platform/win32/keyboard.h"
#include "platform/win32/services.h"
#include "platform/win32/win32.h"

#include <commctrl.h>
#include <objbase.h>

namespace platform {

int run(int, char**, const Start& start) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));

    win32::Win32MessageBox messageBox;
    FixedSeedRandom random;
    win32::Win32ProcessEnd processEnd;
    win32::Win32Timers timers;
    Services services{messageBox, random, processEnd, timers};

    std::shared_ptr<void> program = start(services);
    const int code = win32::runMessageLoop();
    program.reset();
    if (com)
        CoUninitialize();
    return code;
}

} // namespace platform
