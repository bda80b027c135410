#pragma once
// The Win32 state behind a platform::Window: the frame window and one child control per element row (labels
// and pictures are STATIC, text boxes EDIT, buttons and check boxes BUTTON, lists LISTBOX, tab strips the
// common controls' tab control, tables their list view; lines are painted by the frame, timers are thread
// timers). A control's id is its row index + controlIdBase, so an outside reader maps rows to controls. An
// event travels: message -> formProc (events.cpp) or the control's subclass -> dispatch() -> the handler ->
// settleFocus().

#include "platform/element.h"
#include "platform/services.h"
#include "platform/win32/dpi.h"
#include "platform/win32/look.h"
#include "platform/win32/win32.h"
#include "platform/window.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct WindowImpl {
    static constexpr int controlIdBase = 100;

    WindowImpl(const Frame& f, std::span<const Element> r) : frame(f), rows(r) {}

    Frame frame;
    std::span<const Element> rows;
    HWND hwnd = nullptr;
    UINT dpi = 96;
    std::vector<HWND> controls; // one per row; null for lines and timers, and for rows still waiting
    std::vector<std::size_t> creationOrder; // the rows as their controls stand in the z-order, the top first
    std::vector<bool> waiting;     // rows hidden at the first show whose controls are made after its paint
    std::vector<Bounds> geometry;  // twips; what the table or the program last set, or what fitting gave
    std::vector<bool> lineVisible; // lines are painted, so their visibility is kept here
    std::vector<std::unique_ptr<Timer>> timers;
    std::vector<std::function<void()>> handlers;
    std::vector<std::function<void()>> changes; // per row: a text box's text changed by the user
    std::function<void()> closed;
    std::array<std::function<void()>, keyCount> keys; // by platform::Key
    bool lastKeyOnPad = false;                        // the last key pressed in a text box was the keypad's
    struct MenuItem {
        std::wstring caption;
        std::function<void()> handler;
    };
    std::vector<MenuItem> menu;          // the context menu's items, and the system menu's
    std::vector<Drawing> drawings;       // per row: a chart's shapes
    std::unique_ptr<win32::Fonts> fonts; // at this DPI
    std::vector<HFONT> rowFonts;         // per row: the one its caption fits in (fitFont)
    HICON picture = nullptr;
    win32::Brushes brushes;
    std::size_t defaultButton = SIZE_MAX, cancelButton = SIZE_MAX;
    int running = 0; // handlers now running, nested ones (under a verdict box) included
    // Where the focus was when a handler hid its element, and what the handler showed; settled once the
    // handler has returned.
    std::size_t hiddenFocus = SIZE_MAX;
    std::vector<std::size_t> shownByHandler;
    // The control that gets the focus back when the window is activated again.
    HWND savedFocus = nullptr;
    bool open = false;       // shown and not closed since
    bool destroying = false; // the Window object is going: no handler runs any more
    bool annotated = false;  // the screen-reader annotations are set (annotate())
    bool writing = false;    // the program is writing a text box's text: its change is not the user's

    std::size_t rowOf(HWND control) const;
    HWND controlOf(std::size_t row) const { return row < controls.size() ? controls[row] : nullptr; }
    // The row's control, made now if it was waiting.
    HWND made(std::size_t row) {
        if (row < waiting.size() && waiting[row])
            make(row);
        return controlOf(row);
    }
    void make(std::size_t row);
    // Every control still waiting, made: once the window has painted for the first time.
    void makeWaiting();
    bool focusable(std::size_t row) const;

    // Runs the row's handler, then settles the focus if the handler hid the element that had it.
    void dispatch(std::size_t row);
    // Runs a handler the same way: the focus settles once the outermost one has returned.
    void run(const std::function<void()>& handler);
    void settleFocus();
    // Gives the focus back to the control that had it, or to the first in tab order.
    void restoreFocus();
    void focus(std::size_t row);
    // The default-button look on the push button that has the focus (or would, in an inactive window), else
    // on the default button; every other push button without it.
    void showDefault();
    // Ctrl+Tab and its kin: the window's tab strip moves `step` tabs on, round the end, and runs its handler.
    // False where the window has no strip shown (tabs.cpp).
    bool switchPage(int step);

    // Building and laying out (build.cpp).
    void createFrame();
    void createControl(std::size_t row);
    void place();
    void applyDpi(UINT newDpi);
    void moveControl(std::size_t row);
    void loadPicture(std::size_t row);
    void fitFont(std::size_t row);
    HFONT fontOf(std::size_t row) const { return rowFonts[row]; }
    void annotate();
    void annotateRow(std::size_t row);

    // Properties (properties.cpp).
    void setBound(std::size_t id, int Bounds::*side, int twips); // one side of the twips geometry
    void fitToCaption(std::size_t row);
    void captionWritten(std::size_t row);
    void describeFrom(std::size_t row, bool announce);

    // The context menu at a point on the screen, or under the focus when asked from the keyboard (menu.cpp);
    // a text box's editing items come first.
    void showMenu(HWND over, LPARAM where);
    // A system-menu command: the window's own items run their handlers.
    bool systemCommand(WPARAM command);

    // The frame is gone (WM_DESTROY).
    void destroyed();
};

namespace win32 {

// Posted to a frame by its first show(): set up its screen-reader annotations.
constexpr UINT annotateMessage = WM_APP + 1;
// Posted by the first show() of a window whose hidden elements wait: make them.
constexpr UINT makeWaitingMessage = WM_APP + 2;

// The window class of every frame, and its window procedure (events.cpp).
const wchar_t* formClassName();
LRESULT CALLBACK formProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// The frame's state, or null for windows that are not frames of this program.
WindowImpl* implOf(HWND frame);
// The practice window: the first open frame that shows in the taskbar. Verdict boxes are modal to it.
HWND mainWindow();
// A hidden top-level window that owns frames kept out of the taskbar.
HWND hiddenOwner();

} // namespace win32

} // namespace platform
