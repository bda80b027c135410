#pragma once
// The editing commands a text box's context menu starts with, in the program's language, in both backends;
// the window's own items follow them.

#include <array>
#include <string_view>

namespace platform {

enum class EditCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };

struct EditItem {
    EditCommand command;
    std::string_view caption;
    bool separatorBefore = false;
};

inline constexpr std::array<EditItem, 6> editItems{{
    {EditCommand::Undo, "元に戻す(&U)"},
    {EditCommand::Cut, "切り取り(&T)", true},
    {EditCommand::Copy, "コピー(&C)"},
    {EditCommand::Paste, "貼り付け(&P)"},
    {EditCommand::Delete, "削除(&D)"},
    {EditCommand::SelectAll, "すべて選択(&A)", true},
}};

// Whether a command can run on a box in its present state.
struct EditState {
    bool readOnly, masked, selection, empty, canUndo, clipboardHasText;
};
constexpr bool editEnabled(EditCommand c, const EditState& s) {
    switch (c) {
    case EditCommand::Undo:
        return !s.readOnly && s.canUndo;
    case EditCommand::Cut:
        return !s.readOnly && !s.masked && s.selection;
    case EditCommand::Copy:
        return !s.masked && s.selection; // the digits of a masked box stay in it
    case EditCommand::Paste:
        return !s.readOnly && s.clipboardHasText;
    case EditCommand::Delete:
        return !s.readOnly && s.selection;
    case EditCommand::SelectAll:
        return !s.empty;
    }
    return false;
}

} // namespace platform
