#include "platform/win32/services.h"

#include "platform/win32/keyboard.h"
#include "platform/win32/text.h"
#include "platform/win32/window_impl.h"

#include <commctrl.h>

#include <cstring>
#include <map>

namespace platform::win32 {

namespace {

class Win32Timer;
std::map<UINT_PTR, Win32Timer*> runningTimers;

class Win32Timer final : public Timer {
public:
    explicit Win32Timer(std::function<void()> tick) : tick_(std::move(tick)) {}
    ~Win32Timer() override { stop(); }

    void start(int intervalMs) override {
        stop();
        id_ = SetTimer(nullptr, 0, static_cast<UINT>(intervalMs), &Win32Timer::proc);
        if (id_)
            runningTimers[id_] = this;
    }
    void stop() override {
        if (!id_)
            return;
        KillTimer(nullptr, id_);
        runningTimers.erase(id_);
        id_ = 0;
    }
    bool active() const override { return id_ != 0; }

private:
    static void CALLBACK proc(HWND, UINT, UINT_PTR id, DWORD) {
        // A tick may already be queued when its timer is stopped.
        const auto it = runningTimers.find(id);
        if (it != runningTimers.end())
            it->second->tick_();
    }

    std::function<void()> tick_;
    UINT_PTR id_ = 0;
};

// A question box without a Cancel button ignores Esc: its dialog manager sends IDCANCEL, which such a box has
// no button for. While a question is open, its box takes IDCANCEL (Esc, and the close box where the system
// offers one) as a click on No.
LRESULT CALLBACK escapeIsNo(HWND box, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL)
        return DefSubclassProc(box, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED),
                               reinterpret_cast<LPARAM>(GetDlgItem(box, IDNO)));
    if (msg == WM_NCDESTROY)
        RemoveWindowSubclass(box, escapeIsNo, 0);
    return DefSubclassProc(box, msg, wp, lp);
}

LRESULT CALLBACK subclassQuestion(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wp);
        wchar_t cls[8] = {};
        GetClassNameW(box, cls, 8);
        if (lstrcmpW(cls, L"#32770") == 0 && GetDlgItem(box, IDNO))
            SetWindowSubclass(box, escapeIsNo, 0, 0);
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

// The window that asks: the active one of this program, else the practice window.
HWND asking() {
    HWND active = GetActiveWindow();
    return implOf(active) ? active : mainWindow();
}

} // namespace

void Win32MessageBox::show(std::string_view title, std::string_view text) {
    // Holding Enter down must not close the verdict as soon as it opens.
    DropRepeatedEnter dropRepeats;
    MessageBoxW(mainWindow(), widen(text).c_str(), widen(title).c_str(), MB_OK);
}

bool Win32MessageBox::ask(std::string_view title, std::string_view text) {
    DropRepeatedEnter dropRepeats;
    HHOOK hook = SetWindowsHookExW(WH_CBT, subclassQuestion, nullptr, GetCurrentThreadId());
    // No icon: the verdicts have none, and a question mark adds nothing to a question.
    const int answer =
        MessageBoxW(asking(), widen(text).c_str(), widen(title).c_str(), MB_YESNO | MB_DEFBUTTON2);
    if (hook)
        UnhookWindowsHookEx(hook);
    return answer == IDYES;
}

void Win32ProcessEnd::endNow() { ExitProcess(0); }

std::int64_t Win32Clock::nowMs() const { return static_cast<std::int64_t>(GetTickCount64()); }

void Win32Clipboard::setText(std::string_view utf8) {
    std::wstring text;
    for (wchar_t c : widen(utf8)) {
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    if (!OpenClipboard(mainWindow()))
        return;
    EmptyClipboard();
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* p = GlobalLock(memory)) {
            std::memcpy(p, text.c_str(), bytes);
            GlobalUnlock(memory);
            if (!SetClipboardData(CF_UNICODETEXT, memory))
                GlobalFree(memory); // the clipboard owns it only once it took it
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

std::unique_ptr<Timer> Win32Timers::make(std::function<void()> tick) {
    return std::make_unique<Win32Timer>(std::move(tick));
}

void Win32Sounds::play(Sound sound) {
    switch (sound) {
    case Sound::Slip:
        MessageBeep(MB_OK);
        return;
    case Sound::Wrong:
        MessageBeep(MB_ICONHAND);
        return;
    case Sound::Done:
        MessageBeep(MB_ICONASTERISK);
        return;
    }
}

} // namespace platform::win32
