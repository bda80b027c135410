#include "platform/win32/table.h"

#include "platform/win32/dpi.h"
#include "platform/win32/text.h"

#include <algorithm>

namespace platform::win32 {

namespace {

// The room a header item and a cell keep at either side of their text, in pixels at 96 DPI.
constexpr int cellPadding = 6;

HWND header(HWND list) { return reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)); }

int columnCount(HWND list) {
    HWND h = header(list);
    return h ? static_cast<int>(SendMessageW(h, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int rowCount(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

// The text of a column's heading or of a cell, through the item structure its message takes.
template <typename Item> std::wstring itemText(HWND list, UINT message, int index, Item item) {
    wchar_t text[256] = {};
    item.pszText = text;
    item.cchTextMax = 256;
    SendMessageW(list, message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return text;
}

std::wstring heading(HWND list, int column) {
    LVCOLUMNW c{};
    c.mask = LVCF_TEXT;
    return itemText(list, LVM_GETCOLUMNW, column, c);
}

std::wstring cell(HWND list, int row, int column) {
    LVITEMW item{};
    item.iSubItem = column;
    return itemText(list, LVM_GETITEMTEXTW, row, item);
}

void setCell(HWND list, int row, int column, std::wstring text) {
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text.data();
    SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// The columns named `headings`, the first on the left, the others' figures on the right.
void setHeadings(HWND list, const std::vector<std::wstring>& headings) {
    bool same = columnCount(list) == static_cast<int>(headings.size());
    for (int c = 0; same && c < static_cast<int>(headings.size()); ++c)
        same = heading(list, c) == headings[static_cast<std::size_t>(c)];
    if (same)
        return;
    while (columnCount(list) > 0)
        SendMessageW(list, LVM_DELETECOLUMN, 0, 0);
    for (std::size_t c = 0; c < headings.size(); ++c) {
        std::wstring text = headings[c];
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM;
        column.fmt = c == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT;
        column.pszText = text.data();
        column.iSubItem = static_cast<int>(c);
        SendMessageW(list, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
}

} // namespace

void setUpTable(HWND list) {
    const DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);
}

void setTableText(HWND list, std::string_view text) {
    std::vector<std::wstring> lines = split(widen(text), L'\n');
    std::erase_if(lines, [](const std::wstring& line) { return line.empty(); });
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    setHeadings(list, lines.empty() ? std::vector<std::wstring>() : split(lines.front(), L'\t'));
    const int columns = columnCount(list), rows = lines.empty() ? 0 : static_cast<int>(lines.size()) - 1;
    // Rows are written in place, so a row that stays keeps its selection and the view its place.
    while (rowCount(list) > rows)
        SendMessageW(list, LVM_DELETEITEM, static_cast<WPARAM>(rowCount(list) - 1), 0);
    for (int r = 0; r < rows; ++r) {
        if (r >= rowCount(list)) {
            LVITEMW item{};
            item.iItem = r;
            SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
        const std::vector<std::wstring> cells = split(lines[static_cast<std::size_t>(r) + 1], L'\t');
        for (int c = 0; c < columns; ++c) {
            std::wstring text = c < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(c)] : L"";
            if (cell(list, r, c) != text) // most rows stay as they were: a new answer changes today's
                setCell(list, r, c, std::move(text));
        }
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0); // the scroll bars follow the rows only from here
    fitColumns(list);
    InvalidateRect(list, nullptr, TRUE);
}

std::wstring tableText(HWND list) {
    const int columns = columnCount(list);
    std::wstring out;
    for (int c = 0; c < columns; ++c)
        out += (c > 0 ? L"\t" : L"") + heading(list, c);
    for (int r = 0; r < rowCount(list); ++r) {
        out += L'\n';
        for (int c = 0; c < columns; ++c)
            out += (c > 0 ? L"\t" : L"") + cell(list, r, c);
    }
    return out;
}

std::vector<std::wstring> tableCells(HWND list) {
    std::vector<std::wstring> out;
    const int columns = columnCount(list);
    for (int c = 0; c < columns; ++c)
        out.push_back(heading(list, c));
    for (int r = 0; r < rowCount(list); ++r)
        for (int c = 0; c < columns; ++c)
            out.push_back(cell(list, r, c));
    return out;
}

int tableColumnRoom(HWND list, unsigned dpi) {
    return widthBesideScrollBar(list) / std::max(1, columnCount(list)) - 2 * scaled(cellPadding, dpi);
}

void fitColumns(HWND list) {
    RECT client{};
    GetClientRect(list, &client);
    const int columns = columnCount(list);
    if (columns == 0)
        return;
    const int share = client.right / columns;
    for (int c = 0; c < columns; ++c) // the last takes what the division left
        SendMessageW(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(c),
                     c + 1 < columns ? share : client.right - share * (columns - 1));
}

} // namespace platform::win32
