// The frame's window procedure: clicks, Enter and Esc from the dialog manager, painting, colours, focus
// across activation, DPI changes and closing; and which frames are open, so the process ends with the last of
// them.

#include "platform/focus.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/dpi.h"
#include "platform/win32/phases.h"
#include "platform/win32/resource_ids.h"
#include "platform/win32/window_impl.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace platform {

namespace win32 {

namespace {

std::vector<WindowImpl*> openFrames; // in the order they were first shown

ATOM registerFormClass() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = formProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(MORVATO_IDI_APPLICATION));
    wc.hIconSm =
        static_cast<HICON>(LoadImageW(wc.hInstance, MAKEINTRESOURCEW(MORVATO_IDI_APPLICATION), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"MorvatoWindow";
    return RegisterClassExW(&wc);
}

LRESULT colourControl(WindowImpl& d, HDC dc, HWND control) {
    const std::size_t row = d.rowOf(control);
    const Colours c = coloursOf(d.rows[row]);
    SetTextColor(dc, c.text);
    SetBkColor(dc, c.back);
    return reinterpret_cast<LRESULT>(d.brushes.get(c.back));
}

void command(WindowImpl& d, WORD id, WORD code) {
    std::size_t row = SIZE_MAX;
    if (id == IDCANCEL) // Esc, from the dialog manager
        row = d.cancelButton;
    else if (id >= WindowImpl::controlIdBase)
        row = id - WindowImpl::controlIdBase;
    if (row >= d.rows.size())
        return;
    // A text box tells of every change, SetWindowTextW's too: only the user's run the handler.
    if (d.rows[row].kind == Kind::TextBox && code == EN_CHANGE && id != IDCANCEL) {
        if (!d.writing)
            d.run(d.changes[row]);
        return;
    }
    if (id != IDCANCEL && code != BN_CLICKED)
        return;
    if (const Kind kind = d.rows[row].kind; kind != Kind::Button && kind != Kind::CheckBox)
        return;
    if (d.focusable(row)) // a hidden default or cancel button cannot be activated
        d.dispatch(row);
}

} // namespace

const wchar_t* formClassName() {
    static const ATOM atom = registerFormClass();
    return MAKEINTATOM(atom);
}

WindowImpl* implOf(HWND frame) {
    if (!frame || GetClassLongPtrW(frame, GCW_ATOM) != reinterpret_cast<ULONG_PTR>(formClassName()))
        return nullptr;
    return reinterpret_cast<WindowImpl*>(GetWindowLongPtrW(frame, GWLP_USERDATA));
}

HWND mainWindow() {
    for (WindowImpl* d : openFrames)
        if (d->frame.inTaskbar)
            return d->hwnd;
    return openFrames.empty() ? nullptr : openFrames.front()->hwnd;
}

namespace {

// A window out of the taskbar that is closing while active hands the activation to the program's main window
// first: Windows would activate its owner, which is hidden, and so whatever window lies next, perhaps another
// program's. The user came from the main window; the keys go back there.
void closing(WindowImpl& d) {
    if (d.frame.inTaskbar || GetActiveWindow() != d.hwnd)
        return;
    for (WindowImpl* other : openFrames)
        if (other != &d && other->frame.inTaskbar && IsWindowEnabled(other->hwnd)) {
            SetActiveWindow(other->hwnd);
            return;
        }
}

} // namespace

HWND hiddenOwner() {
    static const HWND owner = CreateWindowExW(0, formClassName(), L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                              GetModuleHandleW(nullptr), nullptr);
    return owner;
}

LRESULT CALLBACK formProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
        if (auto* d = static_cast<WindowImpl*>(cs->lpCreateParams))
            d->hwnd = hwnd;
    }
    auto* d = reinterpret_cast<WindowImpl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!d)
        return DefWindowProcW(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_COMMAND:
        if (!d->destroying)
            command(*d, LOWORD(wp), HIWORD(wp));
        return 0;
    case WM_NOTIFY: // another tab chosen on a strip, by a click or the arrow keys
        if (const auto* n = reinterpret_cast<const NMHDR*>(lp); n->code == TCN_SELCHANGE && !d->destroying) {
            const std::size_t row = d->rowOf(n->hwndFrom);
            if (row < d->rows.size() && d->rows[row].kind == Kind::Tabs)
                d->dispatch(row);
        }
        return 0;
    case annotateMessage:
        d->annotate();
        return 0;
    case makeWaitingMessage:
        d->makeWaiting();
        return 0;
    case DM_GETDEFID: // asked by the dialog manager on Enter
        if (d->defaultButton != SIZE_MAX && d->focusable(d->defaultButton))
            return MAKELRESULT(WindowImpl::controlIdBase + d->defaultButton, DC_HASDEFID);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        paintLines(dc, d->rows, d->lineVisible, d->dpi);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_CTLCOLORSTATIC: // labels, pictures and read-only text boxes
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        if (d->rowOf(reinterpret_cast<HWND>(lp)) < d->rows.size())
            return colourControl(*d, reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
        break;
    case WM_ACTIVATE:
        // A top-level window that is not a dialog keeps no focus of its own across activation.
        if (LOWORD(wp) == WA_INACTIVE) {
            HWND f = GetFocus();
            if (f && IsChild(hwnd, f))
                d->savedFocus = f;
        } else if (!HIWORD(wp)) {
            d->restoreFocus();
        }
        return 0;
    case WM_CONTEXTMENU: // from the frame, and from labels and buttons, which pass it on
        d->showMenu(reinterpret_cast<HWND>(wp), lp);
        return 0;
    case WM_CLOSE: // the close box, Alt+F4
        closing(*d);
        break;
    case WM_SYSCOMMAND:
        if (d->systemCommand(wp))
            return 0;
        break;
    case WM_DPICHANGED: {
        const RECT* r = reinterpret_cast<const RECT*>(lp);
        d->applyDpi(HIWORD(wp));
        SetWindowPos(hwnd, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SETTINGCHANGE:
        if (wp == SPI_SETNONCLIENTMETRICS) // the system's message font changed
            d->applyDpi(d->dpi);
        break;
    case WM_SYSCOLORCHANGE:
        // The common controls keep the system's colours until told: only top-level windows hear of a change.
        for (std::size_t i = 0; i < d->rows.size(); ++i)
            if (HWND c = d->controlOf(i);
                c && (d->rows[i].kind == Kind::Tabs || d->rows[i].kind == Kind::Table))
                SendMessageW(c, WM_SYSCOLORCHANGE, wp, lp);
        InvalidateRect(hwnd, nullptr, TRUE);
        break;
    case WM_DESTROY:
        d->destroyed();
        return 0;
    case WM_NCDESTROY:
        d->hwnd = nullptr;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

} // namespace win32

std::size_t WindowImpl::rowOf(HWND control) const {
    const auto it = std::find(controls.begin(), controls.end(), control);
    return control && it != controls.end() ? static_cast<std::size_t>(it - controls.begin()) : SIZE_MAX;
}

bool WindowImpl::focusable(std::size_t row) const {
    HWND c = controlOf(row);
    return c && rows[row].tab >= 0 && (GetWindowLongPtrW(c, GWL_STYLE) & WS_VISIBLE) && IsWindowEnabled(c);
}

void WindowImpl::dispatch(std::size_t row) {
    if (row < handlers.size())
        run(handlers[row]);
}

void WindowImpl::run(const std::function<void()>& handler) {
    if (destroying)
        return;
    ++running;
    if (handler)
        handler();
    --running;
    if (running == 0)
        settleFocus();
}

// A hidden element passes the focus on once the running handler has shown what it shows: a page's own
// elements first when the handler turned the page.
void WindowImpl::settleFocus() {
    const std::size_t from = std::exchange(hiddenFocus, SIZE_MAX);
    const std::vector<std::size_t> shown = std::exchange(shownByHandler, {});
    if (from == SIZE_MAX || !hwnd)
        return;
    const std::size_t to = focusAfterHiding(
        rows, from, [this](std::size_t i) { return focusable(i); },
        [&shown](std::size_t i) { return std::find(shown.begin(), shown.end(), i) != shown.end(); });
    if (to != SIZE_MAX)
        focus(to);
}

void WindowImpl::focus(std::size_t row) {
    // An inactive window takes it when it is activated again; focusing now would activate it.
    if (GetActiveWindow() == hwnd)
        SetFocus(controls[row]);
    else
        savedFocus = controls[row];
}

void WindowImpl::showDefault() {
    const std::size_t focused = rowOf(GetActiveWindow() == hwnd ? GetFocus() : savedFocus);
    const std::size_t look =
        focused < rows.size() && rows[focused].kind == Kind::Button ? focused : defaultButton;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        HWND c = controlOf(i);
        if (!c || rows[i].kind != Kind::Button)
            continue;
        const LRESULT code = SendMessageW(c, WM_GETDLGCODE, 0, 0);
        if (i == look && (code & DLGC_UNDEFPUSHBUTTON))
            SendMessageW(c, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        else if (i != look && (code & DLGC_DEFPUSHBUTTON))
            SendMessageW(c, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
}

void WindowImpl::restoreFocus() {
    const std::size_t saved = rowOf(savedFocus);
    if (saved != SIZE_MAX && focusable(saved)) {
        SetFocus(savedFocus);
        return;
    }
    const std::size_t first = firstInTabOrder(rows, [this](std::size_t i) { return focusable(i); });
    SetFocus(first != SIZE_MAX ? controls[first] : hwnd);
}

void WindowImpl::destroyed() {
    open = false;
    if (annotated)
        for (HWND c : controls)
            if (c)
                win32::clearAnnotations(c);
    std::erase(win32::openFrames, this);
    if (destroying)
        return;
    if (closed)
        closed();
    // The last window that keeps the program running is gone: the others go with the process.
    if (std::none_of(win32::openFrames.begin(), win32::openFrames.end(),
                     [](const WindowImpl* d) { return d->frame.keepsRunning; }))
        PostQuitMessage(0);
}

void Window::onEvent(std::size_t id, std::function<void()> handler) { d_->handlers[id] = std::move(handler); }
void Window::onChange(std::size_t id, std::function<void()> handler) { d_->changes[id] = std::move(handler); }
void Window::onClosed(std::function<void()> handler) { d_->closed = std::move(handler); }

void Window::show(Focus focus) {
    WindowImpl& d = *d_;
    if (!d.hwnd)
        return;
    if (!d.open) {
        d.open = true;
        win32::openFrames.push_back(&d);
        // The focus starts on the first element in tab order.
        const std::size_t first = firstInTabOrder(d.rows, [&d](std::size_t i) { return d.focusable(i); });
        d.savedFocus = first != SIZE_MAX ? d.controls[first] : nullptr;
        if (std::find(d.waiting.begin(), d.waiting.end(), true) != d.waiting.end())
            PostMessageW(d.hwnd, win32::makeWaitingMessage, 0, 0); // after this show's paint
        PostMessageW(d.hwnd, win32::annotateMessage, 0, 0);
    }
    MORVATO_PHASE("the program's objects after the window");
    ShowWindow(d.hwnd, focus == Focus::Take ? SW_SHOW : SW_SHOWNOACTIVATE);
    MORVATO_PHASE("ShowWindow (the window mapped)");
    UpdateWindow(d.hwnd);
    MORVATO_PHASE("UpdateWindow (painted)");
    if (GetActiveWindow() == d.hwnd && !GetFocus())
        d.restoreFocus();
}

void Window::raise(Focus focus) {
    HWND h = d_->hwnd;
    if (!h)
        return;
    if (focus == Focus::Keep) {
        if (IsIconic(h))
            ShowWindow(h, SW_SHOWNOACTIVATE);
        SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    if (IsIconic(h))
        ShowWindow(h, SW_RESTORE);
    SetForegroundWindow(h);
    BringWindowToTop(h);
}

void Window::close() {
    if (d_->hwnd) {
        win32::closing(*d_);
        DestroyWindow(d_->hwnd);
    }
}

bool Window::isOpen() const { return d_->open && d_->hwnd; }

} // namespace platform
