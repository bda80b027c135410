#pragma once
// A table on Windows: the common controls' list view in report view, read-only, one row selectable and
// selected across its whole width, the column headings its header (not sortable). Its text is the headings'
// line then a line a row, cells separated by tabs; every column after the first holds figures and lines up on
// the right. The columns share the control's width equally. A screen reader reads a list view's rows and
// cells itself.

#include "platform/win32/win32.h"

#include <commctrl.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform::win32 {

// The style bits of a table's list view, and the extended ones set once it is made.
constexpr DWORD tableStyle = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
void setUpTable(HWND list);

// Columns and rows from `text` (UTF-8); rows that stay keep their selection and the view its place.
void setTableText(HWND list, std::string_view text);
std::wstring tableText(HWND list);
// Every heading and cell, for fitting the font.
std::vector<std::wstring> tableCells(HWND list);
// What each column has for its text, in pixels at `dpi`.
int tableColumnRoom(HWND list, unsigned dpi);
// The columns' widths again, after the font or the size changed.
void fitColumns(HWND list);

} // namespace platform::win32
