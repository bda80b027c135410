#pragma once
// What Windows screen readers read. Standard controls name themselves through MSAA/UI Automation from their
// text; MSAA would name an edit box after the label just before it, which cannot say both row and column of a
// scoreboard box, so the table's names and descriptions are set outright with Dynamic Annotation (oleacc).
// Drawn lines are not windows, so they never appear in the tree. COM is loaded by the first call that sets an
// annotation; it runs on the thread of the windows.

#include "platform/win32/win32.h"

#include <string_view>

namespace platform::win32 {

// The accessible name of a control, replacing the one MSAA would derive.
void setAccessibleName(HWND control, std::string_view name);
// The accessible description of a control (the current target for the entry boxes).
void setAccessibleDescription(HWND control, std::wstring_view description, bool announce);
// A label whose caption a screen reader announces as it changes: marked as a polite live region.
void markLive(HWND control);
// A drawn control that a screen reader should call a chart (its description says what it shows).
void markAsChart(HWND control);
// Tells screen readers that a live label's caption has changed.
void announceCaption(HWND control);
// Drops the annotations of a control about to be destroyed.
void clearAnnotations(HWND control);
// Releases oleacc and COM, if they were loaded; called once the last window is gone.
void endAnnotations();

} // namespace platform::win32
