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

namespace platform::win32 {

// A function of a system DLL, loaded the first time it is asked for: importing it would load the DLL at
// every start. Null where the system has none.
template <typename F> F systemFunction(const wchar_t* dll, const char* name) {
    HMODULE module = LoadLibraryW(dll);
    return module ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

} // namespace platform::win32
