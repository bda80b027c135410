"""Under Wine: the practice window's context menu from wherever a user asks for it, not only over a text box:
Shift+F10 with the focus on a button, a right-click on a label and one on the window's background each open a
menu offering 練習の記録(&S)..., its items read from the open menu by inspect.exe; from the button the item
opens the record. The cases run in order on one program.

    test_menus.py MORVATO_EXE INSPECT_EXE"""

import test_practice
from morvato_ui import rect_of
from test_record import MENU, active_record, record
from winharness import wait_for, xdotool

DPI = 96
ITEM = "練習の記録(&S)..."


def open_menu(m, ask):
    """Asks for the context menu with ask() and returns its items once it is open. It opens at once: a menu that
    never comes fails within seconds."""
    ask()
    menu = wait_for("the context menu", lambda: [w for w in m.windows() if w["class"] == MENU], timeout=5)[0]
    assert menu["items"] is not None, "the open menu's items could not be read"
    return menu["items"]


def close_menu(m):
    m.key("Escape")
    wait_for("the menu to close", lambda: not [w for w in m.windows() if w["class"] == MENU])


def right_click(m, at):
    w = m.practice()
    x, y = rect_of(m.dpi, *at)[:2]
    xdotool("mousemove", w["client"][0] + x, w["client"][1] + y, "click", "3")


def shift_f10_on_a_button(m):
    w = m.wait_practice()
    start = m.element(w, "cmdstart")["hwnd"]
    w = wait_for("the focus on the Start button", lambda: m.practice()["focus"] == start and m.practice())
    m.focus(w)
    items = open_menu(m, lambda: m.key("shift+F10"))
    assert items == [ITEM], items
    m.key("s")
    r = wait_for("the record window active", lambda: active_record(m))
    m.focus(r)
    m.key("Escape")
    wait_for("the record to close", lambda: record(m) is None)
    w = wait_for("the practice window active", lambda: m.practice()["active"] == m.practice()["hwnd"] and m.practice())
    assert w["focus"] == start, "the focus is back on the button"
    return m


def right_click_on_a_label(m):
    m.element(m.practice(), "Label9")  # スコア　, on both screens
    items = open_menu(m, lambda: right_click(m, ((330, 10), (495, 15))))
    assert items == [ITEM], items
    close_menu(m)
    return m


def right_click_on_the_background(m):
    at = ((521, 60), (782, 90))  # right of the column headings, where there is no control
    w = m.practice()
    x, y = rect_of(m.dpi, *at)[:2]
    assert not [c for c in w.controls() if c["rect"][0] <= x < c["rect"][0] + c["rect"][2] and
                c["rect"][1] <= y < c["rect"][1] + c["rect"][3]], "no control there"
    items = open_menu(m, lambda: right_click(m, at))
    assert items == [ITEM], items
    close_menu(m)
    return m


if __name__ == "__main__":
    test_practice.run(DPI, [
        ("Shift+F10 with the focus on a button offers 練習の記録(&S)..., which opens the record",
         shift_f10_on_a_button),
        ("a right-click on a label offers 練習の記録(&S)...", right_click_on_a_label),
        ("a right-click on the window's background offers 練習の記録(&S)...", right_click_on_the_background),
    ])
