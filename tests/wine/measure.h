#pragma once
// What inspect.exe asks of its hook inside the inspected program: one control's text measured with the
// control's own font. A font handle means nothing outside the process that made it, so the measuring happens
// there, in measure_hook.dll, and the result comes back through a small named shared-memory block.
// Cells are not enough to tell a cut-off text: a trailing ideographic space or an empty descent is no loss,
// so the hook also paints the text off screen and reports where its ink falls. Two more things are only to be
// read from inside: the colour behind the control and a text box's input method; and an open popup menu's
// items, whose menu handle means nothing outside the process under Wine.

#include <windows.h>

namespace measure {

inline constexpr wchar_t message[] = L"MorvatoInspectMeasure"; // registered message sent to the control
inline constexpr wchar_t block[] = L"MorvatoInspectExtents";   // the named file mapping holding a Result

struct Result {
    LONG done;        // set by the hook once the fields below belong to the control last asked
    RECT line;        // the text on one line (a list box's: its widest item)
    RECT wrapped;     // the cells of the text laid out as the control shows it (a wrapping label: in lines)
    RECT ink;         // the pixels that layout paints, unclipped, from the same origin (empty: none)
    LONG lineHeight;  // tmHeight of the font
    wchar_t face[32]; // the face the font resolved to
    LONG ime;         // a text box: whether an input method context is associated with it (ImmGetContext)
    COLORREF back;    // the colour of the brush the parent hands the control to paint its back with
    wchar_t items[1024]; // asked of a popup menu: its items' texts, each ended by a line feed
};

} // namespace measure
