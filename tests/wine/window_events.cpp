// The window of tests/support/events_window.h (a list, a text box, two buttons, a label) built by the Win32
// backend and run by its own run(), for test_window_events.py to drive with real keys and the mouse under
// Wine. Prints "ready DPI" once the window is shown, then a line per event: "event ROW" (onEvent), "change
// ROW" (onChange, with " keypad" after it where typedOnKeypad says the last character came from the keypad),
// "key F3", "key NumLockOff", "key KeypadDigit", "key OffPad"; and "announce ROW name", "announce ROW live" and "announce ROW
// description" for the accessibility events a screen reader speaks from (a control's name changed, a live
// region changed, the focused control's description changed), which
// the program watches in its own process as a screen reader's hook would. Each line on stdin is one change the program makes, answered
// with a line once made:
//   text ROW TEXT   setText, "\n" in TEXT a line feed        -> "done text ROW"
//   value ROW N     setValue                                 -> "done value ROW"
//   focus ROW       setFocus                                 -> "done focus ROW"
//   default ROW     setDefault ("none": no default button)   -> "done default ROW"
//   read ROW        text() and value()                       -> "read ROW TEXT VALUE", line feeds as "\n"
//   dpi N           the window told that its DPI is now N, as when it is moved to another monitor
//                                                            -> "done dpi N"
//   other shown     a second window, titled "other", shown beside it with the focus -> "done other shown"

#include "platform/application.h"
#include "platform/win32/window_impl.h"
#include "platform/window.h"
#include "support/events_window.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using events_window::rows;

// The second window stands clear of the first, so that a click on either reaches it.
constexpr std::array<platform::Element, 1> otherRows{platform::label("note", 120, 120, 2400, 255, "other")};
constexpr platform::Frame otherFrame{"frmOther", "other", 5400, 600, 2640, 495};

constexpr UINT commandMessage = WM_APP;
constexpr DWORD liveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED

void say(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::size_t rowNamed(const std::string& name) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name == name)
            return i;
    return SIZE_MAX;
}

// The word of `line` that starts at `at`, which then moves past the space that ends it.
std::string nextWord(const std::string& line, std::size_t& at) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    std::string word = line.substr(at, end - at);
    at = std::min(end + 1, line.size());
    return word;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

struct Program {
    explicit Program(platform::Timers& timers)
        : window(events_window::frame, rows, timers), other(otherFrame, otherRows, timers) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string name(rows[i].name);
            window.onEvent(i, [name] { say("event " + name); });
            window.onChange(i, [this, name, i] {
                say("change " + name + (window.typedOnKeypad(i) ? " keypad" : ""));
            });
        }
        window.onKey(platform::Key::F3, [] { say("key F3"); });
        window.onKey(platform::Key::NumLockOff, [] { say("key NumLockOff"); });
        window.onKey(platform::Key::KeypadDigit, [] { say("key KeypadDigit"); });
        window.onKey(platform::Key::OffPad, [] { say("key OffPad"); });
    }

    // One line of stdin, on the window's thread: a verb, a row's name (or a number) and the rest.
    void command(const std::string& line) {
        std::size_t at = 0;
        const std::string verb = nextWord(line, at), name = nextWord(line, at), rest = line.substr(at);
        const std::size_t row = rowNamed(name);
        if (verb == "text" && row != SIZE_MAX)
            window.setText(row, replaced(rest, "\\n", "\n"));
        else if (verb == "value" && row != SIZE_MAX)
            window.setValue(row, std::stoi(rest));
        else if (verb == "focus" && row != SIZE_MAX)
            window.setFocus(row);
        else if (verb == "default")
            window.setDefault(row);
        else if (verb == "read" && row != SIZE_MAX)
            return say("read " + name + " " + replaced(window.text(row), "\n", "\\n") + " " +
                       std::to_string(window.value(row)));
        else if (verb == "dpi")
            moveToDpi(static_cast<UINT>(std::stoul(name)));
        else if (verb == "other")
            other.show(platform::Focus::Take);
        else
            return say("unknown " + line);
        say("done " + verb + " " + name);
    }

    // What Windows sends a window that moves to a monitor of another DPI: the new DPI, and the frame it
    // suggests, here the same client area scaled, the top left corner kept.
    void moveToDpi(UINT dpi) {
        HWND frame = window.impl().hwnd;
        RECT r;
        GetWindowRect(frame, &r);
        const UINT old = window.impl().dpi;
        RECT suggested{r.left, r.top,
                       r.left + MulDiv(r.right - r.left, static_cast<int>(dpi), static_cast<int>(old)),
                       r.top + MulDiv(r.bottom - r.top, static_cast<int>(dpi), static_cast<int>(old))};
        SendMessageW(frame, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    }

    platform::Window window;
    platform::Window other;
};

const platform::Window* watched = nullptr;

void CALLBACK heard(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG, DWORD, DWORD) {
    if (!watched || object != OBJID_CLIENT)
        return;
    const std::vector<HWND>& controls = watched->impl().controls;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i] && controls[i] == hwnd)
            say("announce " + std::string(rows[i].name) +
                (event == liveRegionChanged                           ? " live"
                 : event == DWORD{EVENT_OBJECT_DESCRIPTIONCHANGE} ? " description"
                                                                      : " name"));
}

LRESULT CALLBACK commandProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == commandMessage) {
        reinterpret_cast<Program*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))
            ->command(reinterpret_cast<const char*>(lp));
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// Hands each line of stdin to the window's thread and waits until it is done there.
DWORD WINAPI readCommands(void* commands) {
    char line[1024];
    while (std::fgets(line, sizeof line, stdin)) {
        line[std::strcspn(line, "\r\n")] = '\0';
        SendMessageW(static_cast<HWND>(commands), commandMessage, 0, reinterpret_cast<LPARAM>(line));
    }
    return 0;
}

} // namespace

int wmain() {
    return platform::run(0, nullptr, [](platform::Services& s) {
        auto program = std::make_shared<Program>(s.timers);
        program->window.show(platform::Focus::Take);
        watched = &program->window;
        for (DWORD event : {DWORD{EVENT_OBJECT_NAMECHANGE}, liveRegionChanged, DWORD{EVENT_OBJECT_DESCRIPTIONCHANGE}})
            SetWinEventHook(event, event, nullptr, heard, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        WNDCLASSW wc{};
        wc.lpfnWndProc = commandProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"EventsCommands";
        RegisterClassW(&wc);
        HWND commands = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        wc.hInstance, nullptr);
        SetWindowLongPtrW(commands, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(program.get()));
        CloseHandle(CreateThread(nullptr, 0, readCommands, commands, 0, nullptr));
        say("ready " + std::to_string(program->window.impl().dpi));
        return program;
    });
}
