// The command line on Windows: the arguments as the command line spells them (UTF-16, split by the shell's
// rules), and messages on the console the program was started from, or in a message box.

#include "platform/application.h"

#include "app/identity.h"
#include "platform/win32/text.h"
#include "platform/win32/win32.h"

namespace platform {

std::vector<std::string> commandLine(int argc, char**) {
    std::vector<std::string> out;
    if (argc <= 1) // a start with no arguments, the usual one, loads no shell32 for them
        return out;
    using Split = LPWSTR*(WINAPI*)(LPCWSTR, int*);
    const auto split = win32::systemFunction<Split>(L"shell32.dll", "CommandLineToArgvW");
    int n = 0;
    LPWSTR* args = split ? split(GetCommandLineW(), &n) : nullptr;
    for (int i = 1; args && i < n; ++i)
        out.push_back(win32::narrow(args[i]));
    if (args)
        LocalFree(args);
    return out;
}

std::span<const ToolkitOption> toolkitOptions() { return {}; }

namespace {

// Writes to `h` if it leads somewhere: a console takes UTF-16, a pipe or a file UTF-8.
bool writeTo(HANDLE h, std::string_view text) {
    if (!h || h == INVALID_HANDLE_VALUE)
        return false;
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(h, &mode)) {
        const std::wstring w = win32::widen(text);
        return WriteConsoleW(h, w.data(), static_cast<DWORD>(w.size()), &written, nullptr) != 0;
    }
    return WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
}

} // namespace

void tellStarter(std::string_view text, bool error) {
    // Errors come in a box: a program started from a shortcut or the Run box has no console to show them.
    if (!error) {
        if (writeTo(GetStdHandle(STD_OUTPUT_HANDLE), text))
            return;
        // Started from a console window: a GUI program has no console of its own, and writes to its parent's.
        if (AttachConsole(ATTACH_PARENT_PROCESS)) {
            HANDLE console =
                CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
            const bool written = writeTo(console, "\n" + std::string(text));
            if (console != INVALID_HANDLE_VALUE)
                CloseHandle(console);
            FreeConsole();
            if (written)
                return;
        }
    }
    while (!text.empty() && text.back() == '\n') // a box ends where its text does
        text.remove_suffix(1);
    MessageBoxW(nullptr, win32::widen(text).c_str(), win32::widen(app::title).c_str(),
                MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

} // namespace platform
