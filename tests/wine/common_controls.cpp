// Reading the common controls of another program: the messages that take pointers get a block of the
// program's own memory to point at.

#include "common_controls.h"

#include "json.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace inspect {

namespace {

// A block of the inspected program's own memory, for the messages that take pointers (a tab strip's, a list
// view's): what they point at must lie in the program's address space.
template <typename Block> class Lent {
public:
    explicit Lent(HWND h) {
        DWORD pid = 0;
        GetWindowThreadProcessId(h, &pid);
        process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
        if (process_)
            there_ = static_cast<Block*>(
                VirtualAllocEx(process_, nullptr, sizeof(Block), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    }
    ~Lent() {
        if (there_)
            VirtualFreeEx(process_, there_, 0, MEM_RELEASE);
        if (process_)
            CloseHandle(process_);
    }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;

    explicit operator bool() const { return there_ != nullptr; }
    Block* there() const { return there_; } // the block's address in the program
    void put(const Block& b) { WriteProcessMemory(process_, there_, &b, sizeof b, nullptr); }
    Block get() {
        Block b{};
        ReadProcessMemory(process_, there_, &b, sizeof b, nullptr);
        return b;
    }

private:
    HANDLE process_ = nullptr;
    Block* there_ = nullptr;
};

LRESULT ask(HWND h, UINT message, WPARAM w = 0, LPARAM l = 0) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(h, message, w, l, SMTO_ABORTIFHUNG, 1000, &result);
    return static_cast<LRESULT>(result);
}

} // namespace

// A tab strip's tabs.
std::string tabsOf(HWND h) {
    const LRESULT count = ask(h, TCM_GETITEMCOUNT), selected = ask(h, TCM_GETCURSEL);
    struct Block {
        TCITEMW item;
        RECT rect;
        wchar_t text[256];
    };
    Lent<Block> lent(h);
    std::string tabs;
    for (LRESULT k = 0; lent && k < count; ++k) {
        Block b{};
        b.item.mask = TCIF_TEXT;
        b.item.pszText = lent.there()->text;
        b.item.cchTextMax = 256;
        lent.put(b);
        ask(h, TCM_GETITEMW, k, reinterpret_cast<LPARAM>(&lent.there()->item));
        ask(h, TCM_GETITEMRECT, k, reinterpret_cast<LPARAM>(&lent.there()->rect));
        b = lent.get();
        b.text[255] = L'\0';
        tabs += std::string(k ? "," : "") + "{\"text\":" + quoted(b.text) + ",\"rect\":" + rect(b.rect) + "}";
    }
    return ",\"selected\":" + std::to_string(static_cast<long long>(selected)) + ",\"tabs\":[" + tabs + "]";
}

// A list view's columns (heading, width, whether its text lines up on the right), its rows of cells, the
// selected row, its extended style, and how wide each heading and cell is drawn in the list view's font
// (LVM_GETSTRINGWIDTH), so a test can tell whether a text fits its column.
std::string listOf(HWND h) {
    struct Block {
        LVCOLUMNW column;
        LVITEMW item;
        wchar_t text[256];
    };
    Lent<Block> lent(h);
    if (!lent)
        return {};
    // A column's or a cell's item filled in by `message`, its text in the block's own buffer.
    const auto read = [&](auto Block::*part, auto item, UINT message, LRESULT index) {
        Block b{};
        item.pszText = lent.there()->text;
        item.cchTextMax = 256;
        b.*part = item;
        lent.put(b);
        ask(h, message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&(lent.there()->*part)));
        b = lent.get();
        b.text[255] = L'\0';
        return b;
    };
    const auto widthOf = [&](const wchar_t* text) {
        Block b{};
        lstrcpynW(b.text, text, 256);
        lent.put(b);
        return ask(h, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(lent.there()->text));
    };
    HWND header = reinterpret_cast<HWND>(ask(h, LVM_GETHEADER));
    const LRESULT columns = header ? ask(header, HDM_GETITEMCOUNT) : 0, rows = ask(h, LVM_GETITEMCOUNT);
    std::string out = ",\"columns\":[";
    for (LRESULT c = 0; c < columns; ++c) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
        const Block b = read(&Block::column, column, LVM_GETCOLUMNW, c);
        const std::wstring text = b.text;
        out += std::string(c ? "," : "") + "{\"text\":" + quoted(text) +
               ",\"width\":" + std::to_string(b.column.cx) +
               ",\"right\":" + flag((b.column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT) +
               ",\"text_width\":" + std::to_string(widthOf(text.c_str())) + "}";
    }
    out += "],\"rows\":[";
    std::string widths;
    for (LRESULT r = 0; r < rows; ++r) {
        out += r ? ",[" : "[";
        widths += r ? ",[" : "[";
        for (LRESULT c = 0; c < columns; ++c) {
            LVITEMW item{};
            item.iSubItem = static_cast<int>(c);
            const std::wstring text = read(&Block::item, item, LVM_GETITEMTEXTW, r).text;
            out += std::string(c ? "," : "") + quoted(text);
            widths += std::string(c ? "," : "") + std::to_string(widthOf(text.c_str()));
        }
        out += "]";
        widths += "]";
    }
    return out + "],\"cell_widths\":[" + widths + "],\"selected_row\":" +
           std::to_string(
               static_cast<long long>(ask(h, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED))) +
           ",\"list_exstyle\":" +
           std::to_string(static_cast<unsigned long>(ask(h, LVM_GETEXTENDEDLISTVIEWSTYLE)));
}

// A list box's items with their rectangles in its client area, the selected one (-1: none) and an item's
// height. The system carries these messages' texts and rectangles across processes itself.
std::string listBoxOf(HWND h) {
    const LRESULT count = ask(h, LB_GETCOUNT);
    std::string items, rects;
    for (LRESULT k = 0; k < count; ++k) {
        std::wstring text(static_cast<std::size_t>(std::max<LRESULT>(ask(h, LB_GETTEXTLEN, k), 0)) + 1,
                          L'\0');
        text.resize(static_cast<std::size_t>(
            std::max<LRESULT>(ask(h, LB_GETTEXT, k, reinterpret_cast<LPARAM>(text.data())), 0)));
        RECT r{};
        ask(h, LB_GETITEMRECT, k, reinterpret_cast<LPARAM>(&r));
        items += (k ? "," : "") + quoted(text);
        rects += (k ? "," : "") + rect(r);
    }
    return ",\"items\":[" + items + "],\"item_rects\":[" + rects +
           "],\"selected\":" + std::to_string(static_cast<long long>(ask(h, LB_GETCURSEL))) +
           ",\"item_height\":" + std::to_string(static_cast<long long>(ask(h, LB_GETITEMHEIGHT)));
}

} // namespace inspect
