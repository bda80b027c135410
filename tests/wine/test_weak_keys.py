"""Under Wine: the record window's page 苦手なキー of Morvato.exe through real X input, read back by inspect.exe.
Four wrong answers of known shape to the run's first targets (a swap, a digit left out, a digit typed twice, a
neighbour's key); the tab strip and the keys that turn its pages, the focus landing on the new page's first
element; every element of the page in its place; the kinds of slip, the fingers, the confusions and the pad's
text alternative as worked out by hand from those answers; the pad in the system's colours, its outlines on its
fills' edges; the drill's check box with its access key, and as an assistive tool changes it (MSAA's default
action, UI Automation's Toggle, as far as Wine carries them out); nothing cut off; the record's reset; the page
last shown where the record opens again. The cases run in order on one program.

    test_weak_keys.py MORVATO_EXE INSPECT_EXE [DPI]"""

import sys

import test_practice
from morvato_ui import SHORT, rect_of
from test_record import COLUMNS, MENU, ROWS, SCREEN, TITLE, active_record, record
from winharness import act_as_assistive_tool, check_unclipped, wait_for

DPI = int(sys.argv[3]) if __name__ == "__main__" and len(sys.argv) > 3 else 96  # other tests import this one

# The answers, each to the target then on screen, and what each slip is.
ANSWERS = [
    (SHORT[0], "208825"),   # 280825: 8 and 0 swapped
    (SHORT[1], "93750"),    # 936750: the 6 left out
    (SHORT[2], "6600054"),  # 600054: the 6 typed twice
    (SHORT[3], "386705"),   # 396705: 9 typed as 8, its neighbour on the pad
]
# Worked out by hand. Presented: 0 six times (1 + 1 + 3 + 1), 5 four times, 6 three times, 2, 3, 7, 8 and 9
# twice, 4 once, 1 never. Missed: 8 and 0 (the swap), 6 (left out), 9 (typed as 8); the 6 typed twice is an
# insertion, which misses no key.
PAD_TEXT = ("苦手なキー: 8 50.0%（2回中1回）、9 50.0%（2回中1回）、6 33.3%（3回中1回）、0 16.7%（6回中1回）。"
            "ミスなし: 2, 3, 4, 5, 7。未出題: 1")
NO_ANSWERS = "まだ解答がありません"
USUAL = "いまの出題: いつもの出題（苦手なキーに寄せない）"
DRILL = "いまの出題: 苦手なキーを多めに（数字ごとの重み＝(ミス＋1)÷(出題＋2)）"
CHECK_BOX = "苦手なキーを多めに出す(&W)"

# The tab strip over the three pages, and its captions.
STRIP = {96: (8, 4, 544, 28), 144: (12, 6, 816, 42)}
TABS = ["速さ", "苦手なキー", "これまで"]
# The page 苦手なキー: each element's class, text and rectangle in the client area at 96 and at 144 DPI. The
# boxes after the kinds of slip (each 1回) and the fingers' miss rates: index 1-4-7 presented 3 times, missed
# never; middle 2-5-8 8 times, once; ring 3-6-9 7 times, twice; thumb 0 6 times, once.
PAGE = [
    ("Static", "テンキー別のミス率", (8, 36, 272, 17), (12, 54, 408, 26)),
    ("MorvatoChart", PAD_TEXT, (8, 60, 272, 216), (12, 90, 408, 324)),
    ("Button", CHECK_BOX, (8, 288, 272, 20), (12, 432, 408, 30)),
    ("Static", USUAL, (8, 312, 272, 34), (12, 468, 408, 51)),
    ("Static", "ミスの種類", (296, 36, 256, 17), (444, 54, 384, 26)),
    ("Static", "打ち間違い", (296, 61, 136, 17), (444, 92, 204, 26)),
    ("Edit", "1回", (440, 60, 112, 18), (660, 90, 168, 27)),
    ("Static", "抜け", (296, 87, 136, 17), (444, 131, 204, 26)),
    ("Edit", "1回", (440, 86, 112, 18), (660, 129, 168, 27)),
    ("Static", "余分", (296, 113, 136, 17), (444, 170, 204, 26)),
    ("Edit", "1回", (440, 112, 112, 18), (660, 168, 168, 27)),
    ("Static", "入れ替え", (296, 139, 136, 17), (444, 209, 204, 26)),
    ("Edit", "1回", (440, 138, 112, 18), (660, 207, 168, 27)),
    ("Static", "指ごとのミス率", (296, 168, 256, 17), (444, 252, 384, 26)),
    ("Static", "人差し指（1・4・7）", (296, 193, 136, 17), (444, 290, 204, 26)),
    ("Edit", "0.0%", (440, 192, 112, 18), (660, 288, 168, 27)),
    ("Static", "中指（2・5・8）", (296, 219, 136, 17), (444, 329, 204, 26)),
    ("Edit", "12.5%", (440, 218, 112, 18), (660, 327, 168, 27)),
    ("Static", "薬指（3・6・9）", (296, 245, 136, 17), (444, 368, 204, 26)),
    ("Edit", "28.6%", (440, 244, 112, 18), (660, 366, 168, 27)),
    ("Static", "親指（0）", (296, 271, 136, 17), (444, 407, 204, 26)),
    ("Edit", "16.7%", (440, 270, 112, 18), (660, 405, 168, 27)),
    ("Static", "よくある打ち間違い", (296, 300, 256, 17), (444, 450, 384, 26)),
    ("Static", "9→8 1回（隣のキー）", (304, 324, 248, 17), (456, 486, 372, 26)),
    ("Static", "", (304, 344, 248, 17), (456, 516, 372, 26)),
    ("Static", "", (304, 364, 248, 17), (456, 546, 372, 26)),
    ("Static", "", (304, 384, 248, 17), (456, 576, 372, 26)),
    ("Static", "", (304, 404, 248, 17), (456, 606, 372, 26)),
]
KIND_BOXES = [6, 8, 10, 12]  # rows of PAGE: 打ち間違い, 抜け, 余分, 入れ替え

# The pad's colours, from the system colours this test's prefix sets: the pad's background is the window colour,
# white, its outlines the window text's, black. Key 8, missed at 50 %, takes the strongest step of the scale:
# the selection colour, 51 153 255; black text reads on it at 7.1:1 and it stands apart from the white
# background at 2.9:1, so the scale takes it as it is.
HILIGHT, BLACK, WHITE = (51, 153, 255), (0, 0, 0), (255, 255, 255)
# Key 8's box in the pad (twips 975, 120, 795 x 705): its left edge, the column of its right outline, its top
# and the row of its bottom outline, in pixels from the pad's corner at 96 and at 144 DPI.
KEY8 = {96: (65, 117, 8, 54), 144: (98, 176, 12, 81)}


def at(m, row):
    """A row of PAGE at the program's DPI."""
    cls, text, r96, r144 = PAGE[row]
    return cls, text, rect_of(m.dpi, r96, r144)


def element(m, window, row, visible=True):
    cls, _, rect = at(m, row)
    return window.control(cls, at=rect[:2], visible=visible)


def strip(window):
    return window.control("SysTabControl32")


def first_figure(m, window):
    """The first box of the page 速さ, shown or hidden: 解答数 in standard mode."""
    return window.control("Edit", at=(COLUMNS[m.dpi][0], ROWS[m.dpi][0]), visible=None)


def on_page(m, page, focus=None):
    """Waits until the strip selects `page` (0 速さ, 1 苦手なキー), the pad shown with it or not, and the focus
    on `focus(window)`, if given: a listing can catch the program between showing a page and settling the
    focus."""
    def shown():
        r = record(m)
        if r is None:
            return False
        pads = r.controls("MorvatoChart", at=at(m, 1)[2][:2], visible=None)
        turned = strip(r)["selected"] == page and pads[0]["visible"] == (page == 1)
        return turned and (focus is None or r.focused() == focus(r)) and r
    return wait_for("the page %s%s" % (TABS[page], " with the focus where it belongs" if focus else ""), shown)


def page_keys(m, keys, page, focus=None):
    m.focus(record(m))
    m.key(keys)
    return on_page(m, page, focus)


def wrong_answers_of_known_shape(m):
    w = m.wait_practice()
    m.click(w, m.element(w, "cmdstart"))
    w = m.wait_target(SHORT[0])
    m.click(w, m.entry(w))
    wait_for("the placeholder to clear", lambda: m.entry()["text"] == "")
    for target, typed in ANSWERS:
        m.wait_target(target)
        m.answer(typed)
    m.wait_target(SHORT[4])
    return m


def the_record_opens_on_its_first_page(m):
    m.focus(m.practice())
    m.key("F2")
    r = wait_for("the record window", lambda: record(m))
    s = strip(r)
    assert tuple(s["rect"]) == STRIP[m.dpi], s["rect"]
    assert [t["text"] for t in s["tabs"]] == TABS and s["selected"] == 0, s
    assert first_figure(m, r)["visible"], "the page 速さ shown"
    hidden = [c for c in r.controls(visible=False) if c["text"] in ("1回", PAD_TEXT, CHECK_BOX)]
    assert len(hidden) == 6, "the kinds' boxes, the pad and the check box wait hidden: %r" % hidden
    return m


def open_from_the_menu(m):
    """The record window from the practice window's context menu, active, with the keys."""
    m.focus(m.practice())
    m.key("shift+F10")
    wait_for("the context menu", lambda: m.windows(where=lambda w: w["class"] == MENU))
    m.key("s")  # 練習の記録(&S)...
    return wait_for("the record window active", lambda: active_record(m))


def check_tabs_whole(window):
    """Each tab lies within the strip."""
    s = strip(window)
    for tab in s["tabs"]:
        x, y, w, h = tab["rect"]
        assert x >= 0 and y >= 0 and x + w <= s["client"][2] and y + h <= s["client"][3], (tab, s["client"])


def ctrl_tab_turns_the_page_and_the_focus_follows(m):
    open_from_the_menu(m)
    wait_for("the focus on the first figure", lambda: record(m).focused() == first_figure(m, record(m)))

    def pad(r):  # the new page's first element
        return element(m, r, 1)

    def figure(r):
        return first_figure(m, r)

    r = page_keys(m, "ctrl+Tab", 1, pad)
    assert not first_figure(m, r)["visible"]
    page_keys(m, "ctrl+shift+Tab", 0, figure)
    page_keys(m, "ctrl+Next", 1, pad)
    page_keys(m, "ctrl+Prior", 0, figure)
    return m


def a_click_on_a_tab_and_the_arrows_on_the_strip(m):
    """A click on a tab puts the focus on the strip, where the arrow keys move along it."""
    r = record(m)
    s = strip(r)
    tab = s["tabs"][1]["rect"]
    m.click(r, {"rect": [s["rect"][0] + tab[0], s["rect"][1] + tab[1], tab[2], tab[3]]})
    on_page(m, 1, strip)
    page_keys(m, "Left", 0, strip)
    page_keys(m, "Right", 1, strip)
    return m


def every_element_of_the_page_in_place(m):
    r = record(m)
    for row, (cls, text, rect) in enumerate(at(m, k) for k in range(len(PAGE))):
        c = element(m, r, row)
        assert tuple(c["rect"]) == rect, (text, c["rect"], rect)
        assert c["text"] == text, (rect, c["text"], text)
    for row in KIND_BOXES:
        assert element(m, r, row)["readonly"], "the figures take the focus but no typing"
    return m


def screen_pixels(points):
    """The colours of the screen at `points` (x, y), as the X server has them."""
    from Xlib import X, display
    d = display.Display()
    try:
        root = d.screen().root
        out = []
        for x, y in points:
            b, g, r = root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data[:3]
            out.append((r, g, b))
        return out
    finally:
        d.close()


def the_pad_is_crisp(m):
    """At both DPIs an outline lies on the last pixel of the fill it surrounds: inside it the key's shade, on
    it the outline, just outside it the pad's background, to the right and below."""
    r = record(m)
    pad = element(m, r, 1)
    x0, y0 = r["client"][0] + pad["rect"][0], r["client"][1] + pad["rect"][1]
    left, right, top, bottom = KEY8[m.dpi]
    row, column = top + 3, left + 3  # clear of the digit and the rate
    points = [(right - 2, row), (right, row), (right + 1, row), (column, bottom), (column, bottom + 1)]
    got = screen_pixels([(x0 + x, y0 + y) for x, y in points])
    assert got == [HILIGHT, BLACK, WHITE, BLACK, WHITE], list(zip(points, got))
    return m


def alt_w_ticks_the_drill_and_the_page_says_so(m):
    r = record(m)
    box = element(m, r, 2)
    assert not box["checked"] and element(m, r, 3)["text"] == USUAL
    focus = r["focus"]
    for checked, text in ((True, DRILL), (False, USUAL)):
        m.focus(r)
        m.key("alt+w")
        r = wait_for("the check box %s" % ("ticked" if checked else "cleared"),
                     lambda: element(m, record(m), 2)["checked"] == checked and record(m))
        assert r.control("Static", text, at=at(m, 3)[2][:2]), text
        assert r["focus"] == focus, "the access key leaves the focus where it was"
    return m


def an_assistive_tool_ticks_the_drill(m):
    for checked, text in ((True, DRILL), (False, USUAL)):
        act_as_assistive_tool(element(m, record(m), 2))
        wait_for("the check box %s" % ("ticked" if checked else "cleared"),
                 lambda: element(m, record(m), 2)["checked"] == checked)
        wait_for("the page saying so", lambda: element(m, record(m), 3)["text"] == text)
    return m


def measured(m):
    """The record window with its texts measured inside the program."""
    return wait_for("the record window", lambda: next(iter(m.windows(extents=True, where=lambda w: w["title"] == TITLE)),
                                                      None))


def nothing_cut_off(m):
    r = measured(m)
    check_unclipped(r)
    check_tabs_whole(r)
    return m


def reset_empties_the_page(m):
    r = record(m)
    m.click(r, r.control("Button", "記録をリセット(&R)"))
    wait_for("the kinds' boxes empty", lambda: [element(m, record(m), k)["text"] for k in KIND_BOXES] == ["—"] * 4)
    r = record(m)
    assert r.control("MorvatoChart", at=at(m, 1)[2][:2])["text"] == NO_ANSWERS
    assert [element(m, r, k)["text"] for k in (15, 17, 19, 21)] == ["—"] * 4, "the fingers' rates"
    assert element(m, r, 23)["text"] == "", "no confusion left"
    return m


def it_opens_again_on_the_page_last_shown(m):
    m.focus(record(m))
    m.key("Escape")
    wait_for("the record to close", lambda: record(m) is None)
    m.focus(m.practice())
    m.key("F2")
    r = on_page(m, 1)
    assert not first_figure(m, r)["visible"], "the page 速さ stays hidden"
    return m


if __name__ == "__main__":
    test_practice.run(DPI, [
        ("four wrong answers: a swap, a digit left out, one typed twice, a neighbour's key",
         wrong_answers_of_known_shape),
        ("F2 opens the record on 速さ under a strip of three tabs", the_record_opens_on_its_first_page),
        ("Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown, Ctrl+PageUp turn the page; the focus goes to its first element",
         ctrl_tab_turns_the_page_and_the_focus_follows),
        ("a click on the tab 苦手なキー, and the arrow keys on the strip", a_click_on_a_tab_and_the_arrows_on_the_strip),
        ("the page: kinds, fingers, confusions and the pad's text alternative, each in its place",
         every_element_of_the_page_in_place),
        ("the pad: key 8 in the selection colour, its outline on the fill's edge, nothing outside it",
         the_pad_is_crisp),
        ("Alt+W ticks and clears the drill's check box; the page says which source is in force",
         alt_w_ticks_the_drill_and_the_page_says_so),
        ("an assistive tool's default action or Toggle ticks and clears the drill's check box; the page follows",
         an_assistive_tool_ticks_the_drill),
        ("the page 苦手なキー: no text cut off, every tab whole", nothing_cut_off),
        ("記録をリセット(&R) empties the page", reset_empties_the_page),
        ("the record opens again on the page last shown", it_opens_again_on_the_page_last_shown),
    ], colours={"Window": WHITE, "WindowText": BLACK, "Hilight": HILIGHT}, screen=SCREEN[DPI])
