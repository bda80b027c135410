#pragma once
// A chart element on Windows: a child window of its own class that paints the shapes the program gives it
// (platform/drawing.h) in the system's colours, at the window's DPI, through a memory bitmap so that a new
// answer redraws without flicker. Its window text is what a screen reader reads in its place.

#include "platform/drawing.h"
#include "platform/win32/win32.h"

namespace platform::win32 {

const wchar_t* chartClassName();

} // namespace platform::win32
