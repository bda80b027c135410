#pragma once
// One row of a window's element table: plain data that platform/ turns into a real widget.
// Geometry is in twips (1/1440 inch); 15 twips make one logical pixel.

#include <cstdint>
#include <string_view>

namespace platform {

// A chart is a drawing the program hands over whole (platform/drawing.h); its text is what a screen reader
// reads in its place. A check box's value is 1 while it is ticked. A tab strip is a row of page tabs, its
// text their captions separated by tabs ('\t'), its value the selected one (0 the first); the elements of the
// pages below it are the window's own, shown and hidden by the program. A table is a read-only grid of rows
// under column headings, its text the headings' line then a line a row, cells separated by tabs. A list is a
// column of items to choose from, its text the items separated by line feeds, its value the item selected (-1
// for none).
enum class Kind : std::uint8_t {
    Label,
    TextBox,
    Button,
    Line,
    Timer,
    Picture,
    Chart,
    CheckBox,
    Tabs,
    Table,
    List
};

// System colours the tables name; platform/ maps each to the nearest colour of the desktop palette.
enum class SysColor : std::uint8_t { Default, InactiveCaptionText, ActiveBorder };

enum Flag : unsigned {
    NoFlags = 0,
    AutoSize = 1u << 0,   // label fits its size to the caption each time it is written; other labels wrap
    Border = 1u << 1,     // label: single-line border
    ReadOnly = 1u << 2,   // text box takes focus but rejects typing
    Borderless = 1u << 3, // text box without a frame
    Default = 1u << 4,    // button: Enter activates it
    Cancel = 1u << 5,     // button: Esc activates it
    Black = 1u << 6,      // text drawn in black where black reads on the theme's background
    Live = 1u << 7,       // label: a screen reader announces each new caption
    AlignRight = 1u << 8, // text box: its text lines up on the right, as figures in a table do
    // Label never shown: a screen reader speaks each new caption at once, wherever the focus is. It says
    // what the window shows elsewhere, for a user who cannot see it.
    Announce = 1u << 9,
    // Text box of a keypad drill: a digit, point or sign typed anywhere but on the numeric keypad (the main
    // keyboard's top row, say) is dropped, and the window told (Key::OffPad). Other keys type as usual.
    KeypadOnly = 1u << 10,
};

struct Font {
    std::string_view family; // empty: the platform's default face
    double points = 0;
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool set = false;
};

struct Element {
    std::string_view name;
    Kind kind;
    int left = 0, top = 0, width = 0, height = 0; // a line's x1, y1, x2, y2
    std::string_view text = {};                   // caption, text, or a picture's resource key
    bool visible = true;
    int tab = -1; // place in the tab order; -1 for elements that never take focus
    unsigned flags = NoFlags;
    SysColor back = SysColor::Default;
    Font font = {};
    int lineWidth = 1; // lines, in pixels
    Rgb color = {};    // lines; unset is the default line colour
    int interval = 0;  // timers, in milliseconds
    // What a screen reader calls the element; empty: the toolkit's own name, from its caption or text.
    std::string_view accessibleName = {};
    // The element whose caption a screen reader reads as this element's description.
    std::string_view describedBy = {};
};

// Constructors that keep the tables readable as one row per element.
constexpr Element label(std::string_view name, int l, int t, int w, int h, std::string_view caption,
                        bool visible = true, unsigned flags = NoFlags, Font font = {}) {
    return {.name = name,
            .kind = Kind::Label,
            .left = l,
            .top = t,
            .width = w,
            .height = h,
            .text = caption,
            .visible = visible,
            .flags = flags,
            .font = font};
}
constexpr Element textBox(std::string_view name, int l, int t, int w, int h, std::string_view text,
                          bool visible, int tab, unsigned flags = NoFlags) {
    return {.name = name,
            .kind = Kind::TextBox,
            .left = l,
            .top = t,
            .width = w,
            .height = h,
            .text = text,
            .visible = visible,
            .tab = tab,
            .flags = flags};
}
constexpr Element button(std::string_view name, int l, int t, int w, int h, std::string_view caption,
                         bool visible, int tab, unsigned flags = NoFlags) {
    return {.name = name,
            .kind = Kind::Button,
            .left = l,
            .top = t,
            .width = w,
            .height = h,
            .text = caption,
            .visible = visible,
            .tab = tab,
            .flags = flags};
}
constexpr Element line(std::string_view name, int x1, int y1, int x2, int y2, int width = 1, Rgb color = {}) {
    return {.name = name,
            .kind = Kind::Line,
            .left = x1,
            .top = y1,
            .width = x2,
            .height = y2,
            .lineWidth = width,
            .color = color};
}
constexpr Element timer(std::string_view name, int intervalMs) {
    return {.name = name, .kind = Kind::Timer, .visible = false, .interval = intervalMs};
}

constexpr Element chart(std::string_view name, int l, int t, int w, int h, int tab) {
    return {.name = name, .kind = Kind::Chart, .left = l, .top = t, .width = w, .height = h, .tab = tab};
}
constexpr Element checkBox(std::string_view name, int l, int t, int w, int h, std::string_view caption,
                           bool visible, int tab) {
    return {.name = name,
            .kind = Kind::CheckBox,
            .left = l,
            .top = t,
            .width = w,
            .height = h,
            .text = caption,
            .visible = visible,
            .tab = tab};
}
constexpr Element table(std::string_view name, int l, int t, int w, int h, std::string_view headings,
                        bool visible, int tab) {
    return {.name = name,
            .kind = Kind::Table,
            .left = l,
            .top = t,
            .width = w,
            .height = h,
            .text = headings,
            .visible = visible,
            .tab = tab};
}
constexpr Element list(std::string_view name, int l, int t, int w, int h, std::string_view items,
                       bool visible, int tab) {
    return {.name = name,
            .kind = Kind::List,
            .left = l,
            .top = t,
            .width = w,
            .height = h,
            .text = items,
            .visible = visible,
            .tab = tab};
}
constexpr Element tabs(std::string_view name, int l, int t, int w, int h, std::string_view captions,
                       int tab) {
    return {.name = name,
            .kind = Kind::Tabs,
            .left = l,
            .top = t,
            .width = w,
            .height = h,
            .text = captions,
            .tab = tab};
}

constexpr Element withBack(Element e, SysColor back) {
    e.back = back;
    return e;
}
constexpr Element withName(Element e, std::string_view accessibleName, std::string_view describedBy = {}) {
    e.accessibleName = accessibleName;
    e.describedBy = describedBy;
    return e;
}

// The frame around a window's client area.
struct Frame {
    enum class Style : std::uint8_t { Sizable, FixedDialog };
    std::string_view name;
    std::string_view caption;
    int left, top, width, height; // client area, twips
    Style style = Style::Sizable;
    bool inTaskbar = true;
    // The program runs on while this window is open, after the others have closed; a window that only
    // accompanies them (the record) does not keep it.
    bool keepsRunning = true;
    // The elements hidden when the window first shows may be made once it has painted (a backend whose
    // controls are dear to make shows the window sooner so): the program's first window.
    bool hiddenLater = false;
};

} // namespace platform
