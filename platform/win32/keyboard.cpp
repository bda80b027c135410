#include "platform/win32/keyboard.h"

#include "platform/win32/text.h"
#include "platform/win32/window_impl.h"

#include <cwctype>
#include <vector>

namespace platform::win32 {

namespace {

constexpr LPARAM previousKeyDown = 1 << 30; // set in WM_KEYDOWN when the key was already down: a repeat

LRESULT CALLBACK dropRepeatedEnterHook(int code, WPARAM wp, LPARAM lp) {
    if (code == HC_ACTION && wp == PM_REMOVE) {
        auto* msg = reinterpret_cast<MSG*>(lp);
        if (isRepeatedEnter(*msg))
            msg->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

// The access key of a caption: the character after a single "&".
wchar_t accessKey(const std::wstring& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == L'&') {
            if (caption[i + 1] != L'&')
                return static_cast<wchar_t>(std::towupper(caption[i + 1]));
            ++i;
        }
    return 0;
}

void click(WindowImpl& d, std::size_t row) {
    SendMessageW(d.hwnd, WM_COMMAND, MAKEWPARAM(WindowImpl::controlIdBase + row, BN_CLICKED),
                 reinterpret_cast<LPARAM>(d.controls[row]));
}

// Alt+letter: the next usable button with that access key after the focus in tab order, clicked where the
// focus is.
bool accessKeyPressed(WindowImpl& d, wchar_t ch) {
    const wchar_t key = static_cast<wchar_t>(std::towupper(ch));
    std::vector<std::size_t> order; // usable buttons in tab order
    for (std::size_t i = 0; i < d.rows.size(); ++i)
        if (d.rows[i].kind == Kind::Button && d.focusable(i) && accessKey(windowText(d.controls[i])) == key)
            order.push_back(i);
    if (order.empty())
        return false;
    const std::size_t focused = d.rowOf(GetFocus());
    const int after = focused < d.rows.size() ? d.rows[focused].tab : -1;
    std::size_t pick = SIZE_MAX;
    for (std::size_t i : order) // lowest tab index above the focus, else the lowest of all
        if (d.rows[i].tab > after && (pick == SIZE_MAX || d.rows[i].tab < d.rows[pick].tab))
            pick = i;
    if (pick == SIZE_MAX)
        for (std::size_t i : order)
            if (pick == SIZE_MAX || d.rows[i].tab < d.rows[pick].tab)
                pick = i;
    click(d, pick);
    return true;
}

// The program's own key rules, before the dialog manager sees the key.
bool programKey(WindowImpl& d, const MSG& msg) {
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
        const std::size_t focused = d.rowOf(GetFocus());
        if (focused < d.rows.size() && d.rows[focused].kind == Kind::Button && d.focusable(focused)) {
            click(d, focused);
            return true;
        }
    }
    if (msg.message == WM_SYSCHAR && !(GetKeyState(VK_CONTROL) & 0x8000))
        return accessKeyPressed(d, static_cast<wchar_t>(msg.wParam));
    return false;
}

} // namespace

bool isRepeatedEnter(const MSG& msg) {
    return msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN && (msg.lParam & previousKeyDown);
}

DropRepeatedEnter::DropRepeatedEnter()
    : hook_(SetWindowsHookExW(WH_GETMESSAGE, dropRepeatedEnterHook, nullptr, GetCurrentThreadId())) {}

DropRepeatedEnter::~DropRepeatedEnter() {
    if (hook_)
        UnhookWindowsHookEx(hook_);
}

int runMessageLoop() {
    MSG msg;
    for (;;) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(msg.wParam);
        if (got == -1)
            return 1;
        if (isRepeatedEnter(msg))
            continue;
        HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
        if (WindowImpl* d = implOf(root)) {
            if (programKey(*d, msg) || IsDialogMessageW(root, &msg))
                continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

} // namespace platform::win32
