#include "platform/win32/keyboard.h"

#include "platform/focus.h"
#include "platform/win32/text.h"
#include "platform/win32/window_impl.h"

#include <functional>
#include <string_view>
#include <utility>

namespace platform::win32 {

namespace {

constexpr LPARAM previousKeyDown = 1 << 30; // set in WM_KEYDOWN when the key was already down: a repeat
constexpr LPARAM extendedKey = 1 << 24;     // arrows, Home, End etc. of their own block, not the keypad's

LRESULT CALLBACK dropRepeatedEnterHook(int code, WPARAM wp, LPARAM lp) {
    if (code == HC_ACTION && wp == PM_REMOVE) {
        auto* msg = reinterpret_cast<MSG*>(lp);
        if (isRepeatedEnter(*msg))
            msg->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

// As the mouse would click it; a check box ticks or clears itself first, as it does under the mouse.
void click(WindowImpl& d, std::size_t row) {
    if (d.rows[row].kind == Kind::CheckBox) {
        const bool ticked = SendMessageW(d.controls[row], BM_GETCHECK, 0, 0) == BST_CHECKED;
        SendMessageW(d.controls[row], BM_SETCHECK, ticked ? BST_UNCHECKED : BST_CHECKED, 0);
    }
    SendMessageW(d.hwnd, WM_COMMAND, MAKEWPARAM(WindowImpl::controlIdBase + row, BN_CLICKED),
                 reinterpret_cast<LPARAM>(d.controls[row]));
}

// The focus onto a button as Tab gives it: the button takes the default look from the others.
void focusButton(WindowImpl& d, std::size_t row) {
    d.focus(row);
    d.showDefault();
}

// Alt+letter: a button whose access key is its own is clicked where the focus is; a key two buttons share
// only moves the focus on to the next of them, as the dialog manager does.
bool accessKeyPressed(WindowImpl& d, wchar_t ch) {
    const AccessKeyAction act = accessKeyTarget(
        d.rows, d.rowOf(GetFocus()), static_cast<char32_t>(ch),
        [&d](std::size_t i) { return d.focusable(i); },
        [&d](std::size_t i) { return narrow(windowText(d.controls[i])); });
    if (act.row == SIZE_MAX)
        return false;
    if (act.click)
        click(d, act.row);
    else
        focusButton(d, act.row);
    return true;
}

// Ctrl+Tab and Ctrl+PageDown turn to the next page, Ctrl+Shift+Tab and Ctrl+PageUp to the one before,
// wherever the focus is, as in the system's own tabbed dialogs: 1, -1, or 0 for any other key.
int pageStep(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || !keyDown(VK_CONTROL) || keyDown(VK_MENU))
        return 0;
    const bool shift = keyDown(VK_SHIFT);
    if (msg.wParam == VK_TAB)
        return shift ? -1 : 1;
    if (msg.wParam == VK_NEXT && !shift)
        return 1;
    if (msg.wParam == VK_PRIOR && !shift)
        return -1;
    return 0;
}

// A key of the numeric keypad that moves the caret, as the keypad sends its digits and point with Num Lock
// off (and its middle key as Clear); the keys of the same names beside the main block carry the extended-key
// flag.
bool keypadMovesCaret(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || (msg.lParam & extendedKey))
        return false;
    switch (msg.wParam) {
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
    case VK_CLEAR:
        return true;
    default:
        return false;
    }
}

// A key of the numeric keypad that types a character with Num Lock on. A Japanese keyboard's keypad, a
// separate keypad and a laptop's Fn overlay send these virtual keys whatever the layout; the main keyboard's
// digits and signs send others (VK_0 to VK_9, VK_OEM_*).
bool padKey(WPARAM vk) {
    return (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) || vk == VK_DECIMAL || vk == VK_ADD || vk == VK_SUBTRACT ||
           vk == VK_MULTIPLY || vk == VK_DIVIDE;
}

bool padCharacter(WPARAM ch) {
    return ch < 0x80 && std::string_view("0123456789.-/+*").find(char(ch)) != std::string_view::npos;
}

// The program's own key rules, before the dialog manager sees the key.
bool programKey(WindowImpl& d, const MSG& msg) {
    if (const int step = pageStep(msg); step != 0 && d.switchPage(step))
        return true;
    for (const auto& [vk, key] : {std::pair{VK_F2, Key::F2}, {VK_F3, Key::F3}})
        if (msg.message == WM_KEYDOWN && msg.wParam == static_cast<WPARAM>(vk) && !keyDown(VK_SHIFT) &&
            !keyDown(VK_CONTROL) && d.keys[static_cast<std::size_t>(key)]) {
            const std::function<void()> handler = d.keys[static_cast<std::size_t>(key)];
            d.run(handler);
            return true;
        }
    // A window that answers a keypad key with Num Lock off drops the key: the caret stays where the typing
    // goes on. A digit or the point of the keypad (Num Lock on) types as usual, its handler told first.
    if (const std::size_t box = d.rowOf(msg.hwnd); box < d.rows.size() && d.rows[box].kind == Kind::TextBox) {
        if (msg.message == WM_KEYDOWN)
            d.lastKeyOnPad = padKey(msg.wParam);
        // A keypad drill's box takes its digits and signs from the keypad alone: the character the main
        // keyboard's key brings is dropped.
        if (msg.message == WM_CHAR && (d.rows[box].flags & KeypadOnly) && padCharacter(msg.wParam) &&
            !d.lastKeyOnPad) {
            if (const std::function<void()> handler = d.keys[static_cast<std::size_t>(Key::OffPad)])
                d.run(handler);
            return true;
        }
        if (keypadMovesCaret(msg))
            if (const std::function<void()> handler = d.keys[static_cast<std::size_t>(Key::NumLockOff)]) {
                d.run(handler);
                return true;
            }
        if (msg.message == WM_KEYDOWN &&
            ((msg.wParam >= VK_NUMPAD0 && msg.wParam <= VK_NUMPAD9) || msg.wParam == VK_DECIMAL))
            if (const std::function<void()> handler = d.keys[static_cast<std::size_t>(Key::KeypadDigit)])
                d.run(handler);
    }
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
        const std::size_t focused = d.rowOf(GetFocus());
        if (focused < d.rows.size() && d.rows[focused].kind == Kind::Button && d.focusable(focused)) {
            click(d, focused);
            return true;
        }
    }
    if (msg.message == WM_SYSCHAR && !keyDown(VK_CONTROL))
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
