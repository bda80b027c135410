// Building a window from its element table: the frame, one control per row in tab order, and the layout at
// the window's DPI, again whenever the DPI changes.

#include "platform/placement.h"
#include "platform/twips.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/chart.h"
#include "platform/win32/dpi.h"
#include "platform/win32/list.h"
#include "platform/win32/phases.h"
#include "platform/win32/resource_ids.h"
#include "platform/win32/table.h"
#include "platform/win32/tabs.h"
#include "platform/win32/text.h"
#include "platform/win32/window_impl.h"
#include "platform/win32/wrap.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace platform {

namespace {

constexpr DWORD sizableStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD dialogStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

struct PictureResource {
    std::string_view key;
    int id;
};
constexpr PictureResource pictures[] = {{"about/picture", MORVATO_IDI_ABOUT_PICTURE}};

int pictureId(std::string_view key) {
    for (const auto& p : pictures)
        if (p.key == key)
            return p.id;
    return 0;
}

// A text box's mouse click: the left button released over it.
LRESULT CALLBACK textBoxProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR ref) {
    if (msg == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, textBoxProc, 0);
    // The window's own menu items join the box's editing commands (a box in a window without any keeps
    // the system's menu).
    if (auto* d = reinterpret_cast<WindowImpl*>(ref); msg == WM_CONTEXTMENU && !d->menu.empty()) {
        d->showMenu(hwnd, lp);
        return 0;
    }
    const LRESULT result = DefSubclassProc(hwnd, msg, wp, lp);
    if (msg == WM_LBUTTONUP) {
        RECT r;
        GetClientRect(hwnd, &r);
        const POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        auto* d = reinterpret_cast<WindowImpl*>(ref);
        if (PtInRect(&r, p) && !d->destroying)
            d->dispatch(d->rowOf(hwnd));
    }
    return result;
}

// A label that wraps draws its caption with the backend's own line breaking.
LRESULT CALLBACK wrappingLabelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    if (msg == WM_PAINT) {
        win32::paintWrappedLabel(hwnd);
        return 0;
    }
    if (msg == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, wrappingLabelProc, 0);
    return DefSubclassProc(hwnd, msg, wp, lp);
}

} // namespace

void WindowImpl::createFrame() {
    const bool dialog = frame.style == Frame::Style::FixedDialog;
    const DWORD style = dialog ? dialogStyle : sizableStyle;
    const DWORD exStyle = dialog ? WS_EX_DLGMODALFRAME : 0;
    // Out of the taskbar without a tool window's small caption: owned by a window that is never shown.
    HWND owner = frame.inTaskbar ? nullptr : win32::hiddenOwner();
    hwnd = CreateWindowExW(exStyle, win32::formClassName(), win32::widen(frame.caption).c_str(), style,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                           GetModuleHandleW(nullptr), this);
    dpi = win32::dpiOf(hwnd);
}

// The frame goes where the table puts its client area when the whole frame fits the monitor's work area,
// otherwise just far enough in that it does.
void WindowImpl::place() {
    const int d = static_cast<int>(dpi);
    // The size does not depend on where the window stands: rounding both edges would make it so.
    const int left = toPixels(frame.left, d), top = toPixels(frame.top, d);
    const RECT client{left, top, left + toPixelsUp(frame.width, d), top + toPixelsUp(frame.height, d)};
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    const RECT outer = win32::frameAround(client, style, exStyle, dpi);
    MONITORINFO mi{};
    mi.cbSize = sizeof mi;
    GetMonitorInfoW(MonitorFromRect(&outer, MONITOR_DEFAULTTOPRIMARY), &mi);
    const PixelRect r = keepOnScreen(
        {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top},
        {mi.rcWork.left, mi.rcWork.top, mi.rcWork.right - mi.rcWork.left, mi.rcWork.bottom - mi.rcWork.top});
    SetWindowPos(hwnd, nullptr, r.x, r.y, r.w, r.h, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The font the row's caption fits in now, from the window's fonts at its DPI.
void WindowImpl::fitFont(std::size_t i) {
    MORVATO_PHASE_SUM(fitting, "fitting captions' fonts");
    rowFonts[i] = fonts->fitting(controls[i], rows[i]);
    SendMessageW(controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(rowFonts[i]), TRUE);
    if (rows[i].kind == Kind::Tabs) // its tabs are as tall as the font makes them
        win32::clipToTabs(controls[i]);
    if (rows[i].kind == Kind::Table) // its columns share what the scroll bar leaves
        win32::fitColumns(controls[i]);
}

void WindowImpl::createControl(std::size_t i) {
    const Element& e = rows[i];
    const wchar_t* cls = nullptr;
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (e.visible ? WS_VISIBLE : 0) | (e.tab >= 0 ? WS_TABSTOP : 0);
    DWORD exStyle = 0;
    switch (e.kind) {
    case Kind::Label:
        cls = L"Static";
        // An auto-sized label is one line that fits its caption; any other wraps within its width and is
        // cut at its height.
        style |= SS_NOPREFIX | ((e.flags & AutoSize) ? SS_LEFTNOWORDWRAP : SS_LEFT);
        if (e.flags & Border)
            style |= WS_BORDER;
        break;
    case Kind::TextBox:
        cls = L"Edit";
        style |= ((e.flags & AlignRight) ? ES_RIGHT : ES_LEFT) | ES_AUTOHSCROLL |
                 ((e.flags & ReadOnly) ? ES_READONLY : 0);
        if (!(e.flags & Borderless))
            exStyle |= WS_EX_CLIENTEDGE;
        break;
    case Kind::Button:
        cls = L"Button";
        style |= BS_MULTILINE | ((e.flags & Default) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        if (e.flags & Default)
            defaultButton = i;
        if (e.flags & Cancel)
            cancelButton = i;
        break;
    case Kind::Picture:
        cls = L"Static";
        style |= SS_ICON;
        break;
    case Kind::Chart:
        cls = win32::chartClassName();
        break;
    case Kind::CheckBox:
        cls = L"Button";
        style |= BS_AUTOCHECKBOX; // ticks and clears itself on a click or Space, then tells the window
        break;
    case Kind::Tabs:
        cls = WC_TABCONTROLW;
        break;
    case Kind::Table:
        cls = WC_LISTVIEWW;
        style |= win32::tableStyle;
        exStyle |= WS_EX_CLIENTEDGE;
        break;
    case Kind::List:
        cls = L"ListBox";
        style |= win32::listStyle;
        exStyle |= WS_EX_CLIENTEDGE;
        break;
    case Kind::Line:
    case Kind::Timer:
        return;
    }
    // A strip's captions are its tabs (setTabCaptions), a table's text its columns and rows (setTableText), a
    // list's its items (setListText), not their window text.
    const bool items =
        e.kind == Kind::Picture || e.kind == Kind::Tabs || e.kind == Kind::Table || e.kind == Kind::List;
    const std::wstring text = items ? std::wstring() : win32::widen(e.text);
    const int d = static_cast<int>(dpi);
    const Bounds& g = geometry[i]; // the table's, or where the program moved a row still waiting
    HWND c = nullptr;
    {
        MORVATO_PHASE_SUM(creating, "creating controls");
        c = CreateWindowExW(exStyle, cls, text.c_str(), style, toPixels(g.left, d), toPixels(g.top, d),
                            toPixels(g.width, d), toPixels(g.height, d), hwnd,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlIdBase + i)),
                            GetModuleHandleW(nullptr), nullptr);
    }
    controls[i] = c;
    if (e.kind == Kind::Tabs)
        win32::setTabCaptions(c, e.text);
    if (e.kind == Kind::Table) {
        win32::setUpTable(c);
        win32::setTableText(c, e.text);
    }
    if (e.kind == Kind::List) {
        win32::setListText(c, e.text);
        win32::chooseFromList(c, *this);
    }
    fitFont(i);
    if (e.kind == Kind::TextBox) {
        // Digits straight from the keyboard: no input method, so full-width digits cannot be typed.
        MORVATO_PHASE_SUM(noInputMethod, "text boxes without an input method");
        ImmAssociateContextEx(c, nullptr, 0);
        SetWindowSubclass(c, textBoxProc, 0, reinterpret_cast<DWORD_PTR>(this));
    }
    if (e.kind == Kind::Label && !(e.flags & AutoSize))
        SetWindowSubclass(c, wrappingLabelProc, 0, 0);
    if (e.kind == Kind::Picture)
        loadPicture(i);
}

// The table's screen-reader names, live labels and descriptions. Posted by the first show(): no screen reader
// reads a window before it is shown, and setting them up (COM and oleacc) would hold up its first appearance.
void WindowImpl::annotate() {
    if (annotated || !hwnd)
        return;
    annotated = true;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (controls[i])
            annotateRow(i);
}

void WindowImpl::annotateRow(std::size_t i) {
    const Element& e = rows[i];
    if (!e.accessibleName.empty())
        win32::setAccessibleName(controls[i], e.accessibleName);
    if (e.flags & (Live | Announce)) // a label never shown that announces is a live region too
        win32::markLive(controls[i]);
    if (e.kind == Kind::Chart) {
        win32::markAsChart(controls[i]);
        win32::setAccessibleDescription(controls[i], win32::windowText(controls[i]), false);
    }
    if (!e.describedBy.empty())
        describeFrom(i, false);
    // A row that waited is described now by what it describes, and describes its own in turn.
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].describedBy == e.name && controls[k] && k != i)
            describeFrom(k, false);
}

// In its place in the z-order, and so in the tab order: below the row made before it in creation order.
void WindowImpl::make(std::size_t row) {
    waiting[row] = false;
    createControl(row);
    const auto at = std::find(creationOrder.begin(), creationOrder.end(), row);
    HWND above = HWND_TOP;
    for (auto it = at; it != creationOrder.begin();)
        if (HWND c = controls[*--it]) {
            above = c;
            break;
        }
    SetWindowPos(controls[row], above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (annotated)
        annotateRow(row);
}

void WindowImpl::makeWaiting() {
    for (std::size_t row : creationOrder)
        if (waiting[row])
            make(row);
}

void WindowImpl::loadPicture(std::size_t i) {
    const int size = win32::scaled(32, dpi);
    HICON icon =
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(pictureId(rows[i].text)),
                                      IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    // The picture box fits its size to the picture.
    SendMessageW(controls[i], STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    SetWindowPos(controls[i], nullptr, 0, 0, size, size, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (picture)
        DestroyIcon(picture);
    picture = icon;
    geometry[i].width = geometry[i].height = toTwips(size, static_cast<int>(dpi));
}

void WindowImpl::moveControl(std::size_t i) {
    const Bounds& g = geometry[i];
    const int d = static_cast<int>(dpi);
    SetWindowPos(controls[i], nullptr, toPixels(g.left, d), toPixels(g.top, d), toPixels(g.width, d),
                 toPixels(g.height, d), SWP_NOZORDER | SWP_NOACTIVATE);
}

// The whole window again at a new DPI: fonts, every control's place and size from twips, fitted labels, the
// picture.
void WindowImpl::applyDpi(UINT newDpi) {
    dpi = newDpi;
    // The controls take the new fonts before the old ones go.
    std::unique_ptr<win32::Fonts> old = std::exchange(fonts, std::make_unique<win32::Fonts>(dpi));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!controls[i])
            continue;
        moveControl(i);
        fitFont(i); // in its new size
        if (rows[i].kind == Kind::Picture)
            loadPicture(i);
        else if (rows[i].kind == Kind::Label && (rows[i].flags & AutoSize) &&
                 GetWindowTextLengthW(controls[i]))
            fitToCaption(i);
    }
    InvalidateRect(hwnd, nullptr, TRUE);
}

Window::Window(const Frame& frame, std::span<const Element> elements, Timers& timers)
    : d_(std::make_unique<WindowImpl>(frame, elements)) {
    WindowImpl& d = *d_;
    const std::size_t n = elements.size();
    d.controls.assign(n, nullptr);
    d.timers.resize(n);
    d.handlers.resize(n);
    d.changes.resize(n);
    d.lineVisible.assign(n, true);
    d.drawings.resize(n);
    d.geometry.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        d.geometry[i] = {elements[i].left, elements[i].top, elements[i].width, elements[i].height};

    MORVATO_PHASE("the program's objects before the window");
    d.createFrame();
    d.place();
    d.dpi = win32::dpiOf(d.hwnd); // the table's place may lie on another monitor
    MORVATO_PHASE("the frame: its class, the window, its place");
    d.fonts = std::make_unique<win32::Fonts>(d.dpi);
    d.rowFonts.assign(n, nullptr);
    MORVATO_PHASE("the window's fonts: the UI font, whether it draws Japanese");

    // Creation order is z-order, the first on top, and so tab order: the focusable elements first, lowest tab
    // index first; then the rest from the last row up, so that where labels overlap a later row lies on top.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto before = [&](std::size_t a, std::size_t b) {
        const int ta = elements[a].tab, tb = elements[b].tab;
        if ((ta >= 0) != (tb >= 0))
            return ta >= 0;
        return ta >= 0 ? ta < tb : a > b;
    };
    std::stable_sort(order.begin(), order.end(), before);
    d.creationOrder = order;
    d.waiting.assign(n, false);
    for (std::size_t i : order) {
        if (elements[i].kind == Kind::Timer)
            d.timers[i] = timers.make([&d, i] { d.dispatch(i); });
        else if (frame.hiddenLater && !elements[i].visible && elements[i].kind != Kind::Line)
            d.waiting[i] = true; // made once the window has painted, or when the program first asks for it
        else
            d.createControl(i);
    }
    MORVATO_PHASE("the controls");
}

Window::~Window() {
    WindowImpl& d = *d_;
    d.destroying = true;
    for (auto& t : d.timers)
        if (t)
            t->stop();
    if (d.hwnd)
        DestroyWindow(d.hwnd);
    if (d.picture)
        DestroyIcon(d.picture);
}

} // namespace platform
