#pragma once
// The event loop and the user's keys. Keys reach the frames through the dialog manager (IsDialogMessageW), so
// Tab, Shift+Tab, Enter (keypad Enter too) and Esc behave as in any Windows dialog, with three rules of the
// program on top: a held Enter acts once (its repeats are dropped, in the verdict box too); Enter on a
// focused button clicks that button; and an access key (Alt+letter) of one button clicks it without moving
// the focus, so typing goes on where it was, while a key several buttons share moves the focus on to the next
// of them (platform::accessKeyTarget); a check box's access key ticks or clears it the same way. Ctrl+Tab,
// Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp turn the pages of a window with a tab strip. F2 and F3 run
// the window's handlers for them wherever the focus is; a keypad key that reaches a text box as a key that
// moves the caret (Num Lock off) runs its handler for that, then moves the caret. Enter in a list is the
// list's (list.h).

#include "platform/win32/win32.h"

namespace platform::win32 {

// Takes messages until WM_QUIT; returns its exit code.
int runMessageLoop();

// A repeat of a held Enter key.
bool isRepeatedEnter(const MSG& msg);

// Whether the key (VK_SHIFT, VK_CONTROL...) is held down as the message being handled arrived.
inline bool keyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// While alive, the thread's message loops (a message box's included) drop repeated Enter keys.
class DropRepeatedEnter {
public:
    DropRepeatedEnter();
    ~DropRepeatedEnter();
    DropRepeatedEnter(const DropRepeatedEnter&) = delete;
    DropRepeatedEnter& operator=(const DropRepeatedEnter&) = delete;

private:
    HHOOK hook_;
};

} // namespace platform::win32
