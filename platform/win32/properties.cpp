// Reading and writing element properties: the one place that knows how each kind of element keeps them.

#include "platform/twips.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/list.h"
#include "platform/win32/table.h"
#include "platform/win32/tabs.h"
#include "platform/win32/text.h"
#include "platform/win32/window_impl.h"

#include <commctrl.h>

namespace platform {

// An auto-sized label is one line just as big as its caption (and its border), keeping left and top.
void WindowImpl::fitToCaption(std::size_t i) {
    HWND c = controls[i];
    const std::wstring text = win32::windowText(c);
    HDC dc = GetDC(c);
    HGDIOBJ old = SelectObject(dc, fontOf(i));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(c, dc);
    RECT r{0, 0, size.cx, tm.tmHeight};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(c, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(c, GWL_EXSTYLE)));
    const int w = r.right - r.left, h = r.bottom - r.top;
    SetWindowPos(c, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    geometry[i].width = toTwips(w, static_cast<int>(dpi));
    geometry[i].height = toTwips(h, static_cast<int>(dpi));
}

// After a label's caption is written: fitting, screen-reader news, and the descriptions that quote it.
void WindowImpl::captionWritten(std::size_t i) {
    const Element& e = rows[i];
    if (e.flags & AutoSize)
        fitToCaption(i);
    if (e.flags & (Live | Announce))
        win32::announceCaption(controls[i]);
    // A caption announced already is not announced again as the focused control's new description.
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].describedBy == e.name && controls[k])
            describeFrom(k, GetFocus() == controls[k] && !(e.flags & (Live | Announce)));
}

void WindowImpl::describeFrom(std::size_t i, bool announce) {
    if (!annotated) // annotate() reads the caption as it is then
        return;
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].name == rows[i].describedBy && controls[k])
            win32::setAccessibleDescription(controls[i], win32::windowText(controls[k]), announce);
}

std::string Window::text(std::size_t id) const {
    HWND c = d_->made(id);
    if (!c || d_->rows[id].kind == Kind::Picture)
        return {};
    if (d_->rows[id].kind == Kind::Table)
        return win32::narrow(win32::tableText(c));
    if (d_->rows[id].kind == Kind::List)
        return win32::narrow(win32::listText(c));
    if (d_->rows[id].kind != Kind::Tabs)
        return win32::narrow(win32::windowText(c));
    std::wstring captions;
    for (const std::wstring& caption : win32::tabCaptions(c))
        captions += (captions.empty() ? L"" : L"\t") + caption;
    return win32::narrow(captions);
}

void Window::setText(std::size_t id, std::string_view text) {
    HWND c = d_->made(id);
    if (!c || d_->rows[id].kind == Kind::Picture)
        return;
    if (d_->rows[id].kind == Kind::Tabs)
        win32::setTabCaptions(c, text);
    else if (d_->rows[id].kind == Kind::Table)
        win32::setTableText(c, text);
    else if (d_->rows[id].kind == Kind::List)
        win32::setListText(c, text);
    else {
        d_->writing = true; // a text box's change is the program's, not the user's
        const std::wstring wide = win32::widen(text);
        SetWindowTextW(c, wide.c_str());
        // In a box one types in, typing goes on after the text, as in the other toolkit's line edits.
        const auto style = GetWindowLongPtrW(c, GWL_STYLE);
        if (d_->rows[id].kind == Kind::TextBox && !(style & (ES_MULTILINE | ES_READONLY)))
            SendMessageW(c, EM_SETSEL, wide.size(), static_cast<LPARAM>(wide.size()));
        d_->writing = false;
    }
    d_->fitFont(id);
    if (d_->rows[id].kind == Kind::Label)
        d_->captionWritten(id);
    if (d_->rows[id].kind == Kind::Chart && d_->annotated) // what a screen reader reads in its place
        win32::setAccessibleDescription(c, win32::windowText(c), false);
}

void Window::setDrawing(std::size_t id, Drawing drawing) {
    d_->drawings[id] = std::move(drawing);
    if (HWND c = d_->controlOf(id))
        InvalidateRect(c, nullptr, FALSE);
}

int Window::value(std::size_t id) const {
    HWND c = d_->made(id);
    if (c && d_->rows[id].kind == Kind::CheckBox)
        return SendMessageW(c, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    if (c && d_->rows[id].kind == Kind::Tabs)
        return static_cast<int>(SendMessageW(c, TCM_GETCURSEL, 0, 0));
    if (c && d_->rows[id].kind == Kind::List) // LB_ERR, -1, when none is selected
        return static_cast<int>(SendMessageW(c, LB_GETCURSEL, 0, 0));
    return 0;
}

// None of these messages notifies the window, so no handler runs.
void Window::setValue(std::size_t id, int value) {
    HWND c = d_->made(id);
    if (c && d_->rows[id].kind == Kind::CheckBox)
        SendMessageW(c, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    else if (c && d_->rows[id].kind == Kind::Tabs)
        SendMessageW(c, TCM_SETCURSEL, static_cast<WPARAM>(value), 0);
    else if (c && d_->rows[id].kind == Kind::List) // -1 selects none
        SendMessageW(c, LB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

// The program's choice stands: a handler that hid the focused element has said where the focus goes.
void Window::setFocus(std::size_t id) {
    WindowImpl& d = *d_;
    if (!d.focusable(id))
        return;
    d.hiddenFocus = SIZE_MAX;
    d.focus(id);
    d.showDefault();
}

void Window::setDefault(std::size_t id) {
    WindowImpl& d = *d_;
    d.defaultButton = id < d.rows.size() && d.rows[id].kind == Kind::Button ? id : SIZE_MAX;
    d.showDefault();
}

bool Window::visible(std::size_t id) const {
    if (id < d_->waiting.size() && d_->waiting[id]) // hidden since the window was made
        return false;
    if (HWND c = d_->controlOf(id))
        return GetWindowLongPtrW(c, GWL_STYLE) &
               WS_VISIBLE; // its own flag, whether the frame is shown or not
    return d_->rows[id].kind == Kind::Line && d_->lineVisible[id];
}

void Window::setVisible(std::size_t id, bool visible) {
    WindowImpl& d = *d_;
    if (!visible && id < d.waiting.size() && d.waiting[id]) // hidden as it is
        return;
    HWND c = d.made(id);
    if (!c) {
        if (d.rows[id].kind == Kind::Line && d.lineVisible[id] != visible) {
            d.lineVisible[id] = visible;
            if (d.hwnd)
                InvalidateRect(d.hwnd, nullptr, TRUE);
        }
        return;
    }
    // Hiding the focused control hands the focus to the frame for now; where it goes is settled once the
    // running handler has shown what it shows. The control an inactive window gives the focus back to counts
    // as focused; in an active window that one is out of date.
    const bool shown = (GetWindowLongPtrW(c, GWL_STYLE) & WS_VISIBLE) != 0;
    const bool focused = GetActiveWindow() == d.hwnd ? GetFocus() == c : d.savedFocus == c;
    if (!visible && d.hiddenFocus == SIZE_MAX && focused)
        d.hiddenFocus = id;
    if (visible && !shown && d.running > 0)
        d.shownByHandler.push_back(id);
    ShowWindow(c, visible ? SW_SHOWNA : SW_HIDE);
    if (d.running == 0)
        d.settleFocus();
}

Bounds Window::bounds(std::size_t id) const { return d_->geometry[id]; }

void WindowImpl::setBound(std::size_t id, int Bounds::*side, int twips) {
    geometry[id].*side = twips;
    if (controlOf(id))
        moveControl(id);
}

void Window::setLeft(std::size_t id, int twips) { d_->setBound(id, &Bounds::left, twips); }
void Window::setTop(std::size_t id, int twips) { d_->setBound(id, &Bounds::top, twips); }
void Window::setWidth(std::size_t id, int twips) { d_->setBound(id, &Bounds::width, twips); }
void Window::setHeight(std::size_t id, int twips) { d_->setBound(id, &Bounds::height, twips); }

bool Window::typedOnKeypad(std::size_t) const { return d_->lastKeyOnPad; }

char32_t Window::passwordChar(std::size_t id) const {
    HWND c = d_->made(id);
    return c && d_->rows[id].kind == Kind::TextBox
               ? static_cast<char32_t>(SendMessageW(c, EM_GETPASSWORDCHAR, 0, 0))
               : 0;
}

void Window::setPasswordChar(std::size_t id, char32_t ch) {
    HWND c = d_->made(id);
    if (!c || d_->rows[id].kind != Kind::TextBox || ch > 0xFFFF)
        return;
    SendMessageW(c, EM_SETPASSWORDCHAR, static_cast<WPARAM>(ch), 0);
    InvalidateRect(c, nullptr, TRUE); // the edit box redraws its text in the new form only when asked
}

bool Window::timerEnabled(std::size_t id) const { return d_->timers[id] && d_->timers[id]->active(); }

void Window::setTimerEnabled(std::size_t id, bool enabled) {
    if (Timer* t = d_->timers[id].get()) {
        if (enabled)
            t->start(d_->rows[id].interval);
        else
            t->stop();
    }
}

std::string Window::caption() const {
    return d_->hwnd ? win32::narrow(win32::windowText(d_->hwnd)) : std::string(d_->frame.caption);
}

void Window::setCaption(std::string_view caption) {
    if (d_->hwnd)
        SetWindowTextW(d_->hwnd, win32::widen(caption).c_str());
}

} // namespace platform
