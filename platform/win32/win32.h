#pragma once
// <windows.h> as the backend includes it. UNICODE and the oldest system (Windows 7) come from the build.
// windows.h defines MessageBox as a macro, which would rename platform::MessageBox in every file that
// includes it: the backend calls MessageBoxW by its own name instead.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#undef MessageBox
