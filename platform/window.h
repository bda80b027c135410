#pragma once
// A top-level window built from an element table. Elements are addressed by their row index; every
// property the program keeps lives in the toolkit's own controls, so reading a property back gives the state.
// The declarations are the toolkit-neutral seam: each backend (platform/qt/, platform/win32/) defines every
// member and its own WindowImpl, and the build links exactly one of them.

#include "platform/drawing.h"
#include "platform/element.h"
#include "platform/services.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct WindowImpl; // the backend's own state behind a window

// Whether a window that is shown or raised takes the keyboard focus from the window that has it.
enum class Focus { Take, Keep };

// Keys a window answers that are neither typing nor access keys. NumLockOff: a key of the numeric keypad
// reached one of the window's text boxes as a key that moves the caret (Home, End, an arrow, Insert, Delete,
// the middle key), as the keypad sends with Num Lock off; a window that answers it drops the key, which then
// neither moves the caret nor deletes. KeypadDigit: a digit or the point of the keypad (so Num Lock is on)
// reached one of its text boxes, which types it as usual. OffPad: a digit, point or sign from anywhere but
// the keypad reached a text box marked KeypadOnly, and was dropped.
enum class Key { F2, F3, NumLockOff, KeypadDigit, OffPad };
inline constexpr std::size_t keyCount = 5;

struct Bounds {
    int left, top, width, height; // twips
    bool operator==(const Bounds&) const = default;
};

class Window {
public:
    Window(const Frame& frame, std::span<const Element> elements, Timers& timers);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Element properties.
    std::string text(std::size_t id) const;
    void setText(std::size_t id, std::string_view text);
    bool visible(std::size_t id) const;
    void setVisible(std::size_t id, bool visible);
    Bounds bounds(std::size_t id) const;
    void setLeft(std::size_t id, int twips);
    void setTop(std::size_t id, int twips);
    void setWidth(std::size_t id, int twips);
    void setHeight(std::size_t id, int twips);
    char32_t passwordChar(std::size_t id) const; // 0 when typed characters are shown
    // Whether the last key that typed a character into the text box was the numeric keypad's; read it in the
    // box's change handler to know where the character just typed came from.
    bool typedOnKeypad(std::size_t id) const;
    void setPasswordChar(std::size_t id, char32_t ch);
    bool timerEnabled(std::size_t id) const;
    void setTimerEnabled(std::size_t id, bool enabled);
    // A chart's picture; its text (setText) is what a screen reader reads in its place.
    void setDrawing(std::size_t id, Drawing drawing);
    // A check box's state (1 ticked, 0 not), a tab strip's selected tab (0 the first) or a list's selected
    // item
    // (-1 none). Setting it runs no handler.
    int value(std::size_t id) const;
    void setValue(std::size_t id, int value);

    // The keyboard focus to a shown element that takes it; a screen reader reads it as it arrives. Within a
    // handler that hides the element with the focus, the focus goes here, not where hiding would pass it.
    void setFocus(std::size_t id);
    // The button Enter activates from now on, in place of the one the table marks Default; SIZE_MAX: none.
    void setDefault(std::size_t id);

    // The window's own caption.
    std::string caption() const;
    void setCaption(std::string_view caption);

    // A button's click (mouse, access key, Space, Enter for the default button), a text box's mouse click,
    // a timer's tick, a check box ticked or cleared by the user, another tab chosen by the user (a click, the
    // arrow keys on the strip, or Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown, Ctrl+PageUp anywhere in the
    // window), a list's item chosen (Enter on it, or a double-click). Handlers run one at a time, each to its
    // end.
    void onEvent(std::size_t id, std::function<void()> handler);
    // A text box's text changed by the user: a key typed or deleted, a paste, a cut, an undo. Never for a
    // change the program makes (setText).
    void onChange(std::size_t id, std::function<void()> handler);
    // Called once the window has been closed by the user or by close().
    void onClosed(std::function<void()> handler);
    // A key pressed anywhere in the window, whichever element has the focus.
    void onKey(Key key, std::function<void()> handler);
    // An item of the window's context menu (right-click, the Menu key, Shift+F10) and, where the system gives
    // windows one, of its system menu. The caption marks its access key with "&".
    void addMenuItem(std::string_view caption, std::function<void()> handler);

    void show(Focus focus = Focus::Take);
    void raise(Focus focus = Focus::Take);
    void close();
    bool isOpen() const; // shown and not closed since

    // Opaque outside the backend that defines it.
    WindowImpl& impl() const { return *d_; }

private:
    std::unique_ptr<WindowImpl> d_;
};

} // namespace platform
