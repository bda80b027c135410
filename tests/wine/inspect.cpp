// Reads another program's windows from outside, as a Windows UI-automation client would, and prints them as
// JSON (UTF-8) on stdout. Runs under the same Wine prefix and display as the program under test.
//
//   inspect.exe [--image NAME.exe | --pid N] [--extents]   one listing, then exit
//   inspect.exe --shallow [--image NAME.exe | --pid N]      the top-level windows without their controls
//   inspect.exe --window HWND [--extents]                   that window alone, with its controls
//   inspect.exe --clipboard                                 the clipboard's text, then exit
//   inspect.exe --act msaa|uia|click HWND                   acts on a control as an assistive tool (act.h)
//   inspect.exe --serve                                     one answer per line of stdin with those options
//
// Each visible top-level window with its child controls: class, text (an edit control's by WM_GETTEXT, the
// others' as the system holds them), rectangles, styles,
// password character, owner, focus; an open popup menu with its items' texts. --extents adds, read inside the
// program, where each control's text paints with the control's own font, on one line or, for a label that
// wraps, in lines of the label's width, so a test can tell whether a text is cut off, the colour behind each
// control and a text box's input method. Reading inside the program (a menu's items too) needs
// measure_hook.dll beside inspect.exe. --clipboard gives {"clipboard": TEXT}: CF_UNICODETEXT exactly as a
// Windows program pastes it, line ends and all, or null.
//
// A check box says whether it is ticked; a tab strip its tabs' captions and rectangles, and which is
// selected; a list view its columns and rows; a list box its items, their rectangles and which is selected.

#include "act.h"
#include "common_controls.h"
#include "json.h"
#include "measure.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace inspect;

struct Options {
    std::wstring image; // executable file name, compared without case; empty: any
    DWORD pid = 0;      // Windows process id; 0: any
    bool extents = false;
    bool shallow = false; // the top-level windows alone, without their controls
    HWND window = nullptr; // list this window alone
    bool clipboard = false;
    std::wstring act; // a way to act on `control`; empty: list windows
    HWND control = nullptr;
};


std::wstring className(HWND h) {
    wchar_t buf[256] = {};
    GetClassNameW(h, buf, 256);
    return buf;
}

// The text another process's window holds; a hung window gives up after a second instead of hanging us.
// Only an edit control keeps its text to itself: every other window's text is the one the system holds for it,
// read without a message to the program (each costs a round through the Wine server and the program).
std::wstring textOf(HWND h) {
    wchar_t cls[16] = {};
    GetClassNameW(h, cls, 16);
    if (_wcsicmp(cls, L"Edit") != 0) {
        std::wstring text(4096, L'\0');
        text.resize(static_cast<std::size_t>(InternalGetWindowText(h, text.data(), static_cast<int>(text.size()))));
        return text;
    }
    std::wstring text(4096, L'\0'); // longer than any entry
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(h, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             1000, &copied))
        return {};
    text.resize(copied);
    return text;
}

std::wstring imageOf(DWORD pid) {
    HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!p)
        return {};
    wchar_t path[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    QueryFullProcessImageNameW(p, 0, path, &size);
    CloseHandle(p);
    const wchar_t* slash = std::wcsrchr(path, L'\\');
    return slash ? slash + 1 : path;
}

UINT dpiOf(HWND h) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    static auto fn = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return fn ? fn(h) : 0;
}

// Measures controls' texts inside the inspected program, through measure_hook.dll hooked into its UI thread
// for the time of one listing (see measure.h).
class Measurer {
public:
    explicit Measurer(DWORD thread) {
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        if (wchar_t* slash = std::wcsrchr(path, L'\\'))
            lstrcpyW(slash + 1, L"measure_hook.dll");
        map_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(measure::Result),
                                  measure::block);
        result_ = static_cast<measure::Result*>(MapViewOfFile(map_, FILE_MAP_ALL_ACCESS, 0, 0, 0));
        module_ = LoadLibraryW(path);
        auto proc =
            reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(module_, "measureHook")));
        if (result_ && proc)
            hook_ = SetWindowsHookExW(WH_CALLWNDPROC, proc, module_, thread);
    }
    ~Measurer() {
        if (hook_)
            UnhookWindowsHookEx(hook_);
        if (module_)
            FreeLibrary(module_);
        if (result_)
            UnmapViewOfFile(result_);
        if (map_)
            CloseHandle(map_);
    }
    Measurer(const Measurer&) = delete;
    Measurer& operator=(const Measurer&) = delete;

    std::string of(HWND h) {
        if (!ask(h))
            return ",\"measured\":false";
        return ",\"measured\":true,\"face\":" + quoted(result_->face) +
               ",\"line_height\":" + std::to_string(result_->lineHeight) +
               ",\"extent\":" + rect(result_->line) + ",\"wrapped\":" + rect(result_->wrapped) +
               ",\"ink\":" + rect(result_->ink) + ",\"ime\":" + flag(result_->ime) +
               ",\"back\":" + colour(result_->back);
    }

    // An open popup menu's items: a JSON array of their texts ("&" marks an access key, a separator is ""),
    // or null.
    std::string itemsOf(HWND popup) {
        if (!ask(popup))
            return "null";
        std::string items = "[";
        const wchar_t* line = result_->items;
        for (const wchar_t* end; (end = std::wcschr(line, L'\n')); line = end + 1)
            items += (items.size() > 1 ? "," : "") + quoted(std::wstring(line, end));
        return items + "]";
    }

private:
    bool ask(HWND h) {
        if (!hook_)
            return false;
        static const UINT asked = RegisterWindowMessageW(measure::message);
        result_->done = 0;
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(h, asked, 0, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
        return result_->done != 0;
    }

    HANDLE map_ = nullptr;
    measure::Result* result_ = nullptr;
    HMODULE module_ = nullptr;
    HHOOK hook_ = nullptr;
};


struct Listing {
    const Options& options;
    Measurer* measurer; // null unless extents were asked for
    std::string json;
    bool first = true;
};

BOOL CALLBACK addControl(HWND h, LPARAM param) {
    auto& out = *reinterpret_cast<Listing*>(param);
    RECT r;
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    RECT client;
    GetClientRect(h, &client);
    LONG style = GetWindowLongW(h, GWL_STYLE);
    std::wstring cls = className(h), text = textOf(h);
    std::string j = out.first ? "" : ",";
    out.first = false;
    j += "{\"hwnd\":" + handle(h) + ",\"id\":" + std::to_string(GetDlgCtrlID(h)) +
         ",\"class\":" + quoted(cls) + ",\"text\":" + quoted(text) + ",\"rect\":" + rect(r) +
         ",\"client\":" + rect(client) + ",\"parent\":" + handle(GetParent(h)) +
         ",\"visible\":" + flag(IsWindowVisible(h)) + ",\"enabled\":" + flag(IsWindowEnabled(h)) +
         ",\"style\":" + std::to_string(DWORD(style)) +
         ",\"exstyle\":" + std::to_string(DWORD(GetWindowLongW(h, GWL_EXSTYLE)));
    if (_wcsicmp(cls.c_str(), L"Edit") == 0) {
        DWORD_PTR password = 0;
        SendMessageTimeoutW(h, EM_GETPASSWORDCHAR, 0, 0, SMTO_ABORTIFHUNG, 1000, &password);
        j += ",\"readonly\":" + flag(style & ES_READONLY) + ",\"password\":" + std::to_string(password);
    }
    if (_wcsicmp(cls.c_str(), L"Static") == 0 &&
        ((style & SS_TYPEMASK) == SS_ICON || (style & SS_TYPEMASK) == SS_BITMAP)) {
        DWORD_PTR image = 0;
        SendMessageTimeoutW(h, STM_GETIMAGE, (style & SS_TYPEMASK) == SS_ICON ? IMAGE_ICON : IMAGE_BITMAP, 0,
                            SMTO_ABORTIFHUNG, 1000, &image);
        j += ",\"picture\":" + flag(image != 0);
    }
    if (_wcsicmp(cls.c_str(), L"Button") == 0)
        j += ",\"default\":" + flag((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    if (_wcsicmp(cls.c_str(), L"Button") == 0 && (style & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
        DWORD_PTR check = 0;
        SendMessageTimeoutW(h, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 1000, &check);
        j += ",\"checked\":" + flag(check == BST_CHECKED);
    }
    if (_wcsicmp(cls.c_str(), WC_TABCONTROLW) == 0)
        j += tabsOf(h);
    if (_wcsicmp(cls.c_str(), WC_LISTVIEWW) == 0)
        j += listOf(h);
    if (_wcsicmp(cls.c_str(), L"ListBox") == 0)
        j += listBoxOf(h);
    if (out.measurer)
        j += out.measurer->of(h);
    out.json += j + "}";
    return TRUE;
}

BOOL CALLBACK addWindow(HWND h, LPARAM param) {
    auto& out = *reinterpret_cast<Listing*>(param);
    if (!IsWindowVisible(h))
        return TRUE;
    DWORD pid = 0;
    DWORD thread = GetWindowThreadProcessId(h, &pid);
    if (pid == GetCurrentProcessId() || (out.options.pid && pid != out.options.pid))
        return TRUE;
    std::wstring image = imageOf(pid);
    if (!out.options.image.empty() && _wcsicmp(image.c_str(), out.options.image.c_str()) != 0)
        return TRUE;
    std::wstring cls = className(h);
    if (out.options.image.empty() && !out.options.pid && cls == L"Shell_TrayWnd")
        return TRUE; // Wine's own taskbar

    RECT r, client;
    GetWindowRect(h, &r);
    GetClientRect(h, &client);
    MapWindowPoints(h, nullptr, reinterpret_cast<POINT*>(&client), 2);
    LONG style = GetWindowLongW(h, GWL_STYLE), ex = GetWindowLongW(h, GWL_EXSTYLE);
    HWND owner = GetWindow(h, GW_OWNER);
    // The taskbar shows an unowned window unless it is a tool window, and any window marked as an app window.
    bool taskbar = (ex & WS_EX_APPWINDOW) || (!owner && !(ex & WS_EX_TOOLWINDOW));
    // Wine's X11 driver names the X window it made for a top-level window: the one xdotool needs.
    auto xWindow = reinterpret_cast<UINT_PTR>(GetPropW(h, L"__wine_x11_whole_window"));
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(thread, &gui);

    std::string j = out.json.empty() ? "" : ",";
    j += "{\"hwnd\":" + handle(h) + ",\"pid\":" + std::to_string(pid) + ",\"image\":" + quoted(image) +
         ",\"class\":" + quoted(cls) + ",\"title\":" + quoted(textOf(h)) + ",\"rect\":" + rect(r) +
         ",\"client\":" + rect(client) + ",\"style\":" + std::to_string(DWORD(style)) +
         ",\"exstyle\":" + std::to_string(DWORD(ex)) + ",\"owner\":" + handle(owner) +
         ",\"enabled\":" + flag(IsWindowEnabled(h)) + ",\"toolwindow\":" + flag(ex & WS_EX_TOOLWINDOW) +
         ",\"taskbar\":" + flag(taskbar) + ",\"dpi\":" + std::to_string(dpiOf(h)) +
         ",\"xwindow\":" + std::to_string(xWindow) + ",\"focus\":" + handle(gui.hwndFocus) +
         ",\"active\":" + handle(gui.hwndActive);
    if (cls == L"#32768") // a popup menu: what it offers
        j += ",\"items\":" + Measurer(thread).itemsOf(h);
    if (out.options.shallow) {
        // Answered only once the program is back at its messages, as a look at its controls would be: what
        // a test finds is never the middle of a handler.
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(h, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored);
        out.json += j + "}";
        return TRUE;
    }
    j += ",\"controls\":[";
    std::unique_ptr<Measurer> measurer;
    if (out.options.extents)
        measurer = std::make_unique<Measurer>(thread);
    Listing children{out.options, measurer.get(), {}, true};
    EnumChildWindows(h, addControl, reinterpret_cast<LPARAM>(&children));
    out.json += j + children.json + "]}";
    return TRUE;
}

// The clipboard's CF_UNICODETEXT, or null when it holds none. The program that copied may still have it open.
std::string clipboardText() {
    std::string text = "null";
    for (int attempt = 0; attempt < 50 && !OpenClipboard(nullptr); ++attempt)
        Sleep(20);
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = quoted(p);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return "{\"clipboard\":" + text + "}\n";
}

std::string listing(const Options& options) {
    if (options.clipboard)
        return clipboardText();
    if (!options.act.empty())
        return act(options.act, options.control);
    Listing out{options, nullptr, {}, true};
    if (options.window)
        addWindow(options.window, reinterpret_cast<LPARAM>(&out));
    else
        EnumWindows(addWindow, reinterpret_cast<LPARAM>(&out));
    return "{\"foreground\":" + handle(GetForegroundWindow()) + ",\"windows\":[" + out.json + "]}\n";
}

Options parse(const std::vector<std::wstring>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == L"--image" && i + 1 < args.size())
            o.image = args[++i];
        else if (args[i] == L"--pid" && i + 1 < args.size())
            o.pid = std::wcstoul(args[++i].c_str(), nullptr, 10);
        else if (args[i] == L"--extents")
            o.extents = true;
        else if (args[i] == L"--shallow")
            o.shallow = true;
        else if (args[i] == L"--window" && i + 1 < args.size())
            o.window = reinterpret_cast<HWND>(std::wcstoull(args[++i].c_str(), nullptr, 10));
        else if (args[i] == L"--clipboard")
            o.clipboard = true;
        else if (args[i] == L"--act" && i + 2 < args.size()) {
            o.act = args[++i];
            o.control = reinterpret_cast<HWND>(std::wcstoull(args[++i].c_str(), nullptr, 10));
        }
    }
    return o;
}

void emit(const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fflush(stdout);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // Coordinates as the screen has them, not scaled for a program that knows nothing of DPI.
    using SetContextFn = BOOL(WINAPI*)(HANDLE);
    if (auto set = reinterpret_cast<SetContextFn>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext"))))
        set(reinterpret_cast<HANDLE>(-4)); // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    std::vector<std::wstring> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == L"--serve") {
        char line[1024];
        while (std::fgets(line, sizeof line, stdin)) {
            std::vector<std::wstring> words;
            for (char* w = std::strtok(line, " \r\n"); w; w = std::strtok(nullptr, " \r\n")) {
                wchar_t buf[1024];
                MultiByteToWideChar(CP_UTF8, 0, w, -1, buf, 1024);
                words.emplace_back(buf);
            }
            emit(listing(parse(words)));
        }
        return 0;
    }
    emit(listing(parse(args)));
    return 0;
}
