"""Under Wine: the practice window's context menu from wherever a user asks for it, not only over a text box:
Shift+F10 with the focus on a button, a right-click on a label and one on the window's background each open a
menu offering 練習の記録(&S)... and レッスン(&L)..., its items read from the open menu by inspect.exe; from the
button the first item opens the record. レッスン(&L)... opens the lessons window from the context menu and from
the system menu (Alt+Space), where both items follow the system's own; F3 opens it as F2 opens the record,
leaving the keys with the practice window. The cases run in order on one program.

    test_menus.py MORVATO_EXE INSPECT_EXE"""

import test_practice
from morvato_ui import rect_of
from test_record import MENU, active_record, record
from winharness import wait_for, xdotool

DPI = 96
ITEMS = ["練習の記録(&S)...", "レッスン(&L)..."]
LESSONS_TITLE = "Morvatoのレッスン"


def open_menu(m, ask):
    """Asks for the context menu with ask() and returns its items once it is open. It opens at once: a menu that
    never comes fails within seconds."""
    ask()
    menu = wait_for("the context menu", lambda: m.windows(where=lambda w: w["class"] == MENU), timeout=5)[0]
    assert menu["items"] is not None, "the open menu's items could not be read"
    return menu["items"]


def close_menu(m):
    m.key("Escape")
    wait_for("the menu to close", lambda: not m.windows(where=lambda w: w["class"] == MENU))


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
    assert items == ITEMS, items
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
    assert items == ITEMS, items
    close_menu(m)
    return m


def right_click_on_the_background(m):
    at = ((521, 60), (782, 90))  # right of the column headings, where there is no control
    w = m.practice()
    x, y = rect_of(m.dpi, *at)[:2]
    assert not [c for c in w.controls() if c["rect"][0] <= x < c["rect"][0] + c["rect"][2] and
                c["rect"][1] <= y < c["rect"][1] + c["rect"][3]], "no control there"
    items = open_menu(m, lambda: right_click(m, at))
    assert items == ITEMS, items
    close_menu(m)
    return m


def lessons(m):
    found = m.windows(where=lambda w: w["title"] == LESSONS_TITLE)
    assert len(found) <= 1, "%d lessons windows" % len(found)
    return found[0] if found else None


def close_lessons(m):
    """Closes the lessons window with Esc (its 閉じる) and waits for the practice window to be active again."""
    m.focus(lessons(m))
    m.key("Escape")
    wait_for("the lessons window to close", lambda: lessons(m) is None)
    return wait_for("the practice window active", lambda: m.practice()["active"] == m.practice()["hwnd"] and
                    m.practice())


def lessons_from_the_context_menu(m):
    m.focus(m.practice())
    open_menu(m, lambda: m.key("shift+F10"))
    m.key("l")
    r = wait_for("the lessons window active", lambda: (lambda r: r and r["active"] == r["hwnd"] and r)(lessons(m)))
    assert r["class"] == "MorvatoWindow" and r.focused() is not None, "the focus is in the lessons window"
    close_lessons(m)
    return m


def lessons_from_the_system_menu(m):
    m.focus(m.practice())
    items = open_menu(m, lambda: m.key("alt+space"))
    assert items[-3:] == [""] + ITEMS, "a separator, then the window's items after the system's: %r" % items
    assert len(items) > 3, "the system's own items first: %r" % items
    m.key("l")
    wait_for("the lessons window active", lambda: (lambda r: r and r["active"] == r["hwnd"])(lessons(m)))
    close_lessons(m)
    # The record's item there too, chosen with the arrow keys: Up from the first item reaches the last but one.
    open_menu(m, lambda: m.key("alt+space"))
    m.key("Up", "Up", "Return")
    wait_for("the record window active", lambda: active_record(m))
    m.focus(record(m))
    m.key("Escape")
    wait_for("the record to close", lambda: record(m) is None)
    return m


def f3_opens_the_lessons_as_f2_opens_the_record(m):
    w = m.activate_practice()
    start = m.element(w, "cmdstart")["hwnd"]
    for key, title in (("F2", "Morvatoの練習の記録"), ("F3", LESSONS_TITLE)):
        m.focus(m.practice())
        focus = m.practice()["focus"]
        m.key(key)
        shown = m.wait_window(title)
        assert shown["class"] == "MorvatoWindow", (key, shown["class"])
        w = m.practice()
        assert w["active"] == w["hwnd"] and w["focus"] == focus, (key, "the keys stay with the practice window")
    assert focus == start, "the focus on the Start button throughout"
    assert m.window(LESSONS_TITLE) and record(m), "both open side by side"
    for title in (LESSONS_TITLE, "Morvatoの練習の記録"):
        # A click in the corner, where neither window has a control, makes it active for its Esc.
        shown = m.window(title)
        xdotool("mousemove", shown["client"][0] + 2, shown["client"][1] + 2, "click", "1")
        wait_for("%s active" % title, lambda title=title: (lambda r: r["active"] == r["hwnd"])(m.window(title)))
        m.focus(m.window(title))
        m.key("Escape")
        wait_for("%s to close" % title, lambda title=title: m.window(title) is None)
    return m


if __name__ == "__main__":
    test_practice.run(DPI, [
        ("Shift+F10 with the focus on a button offers both items; 練習の記録(&S)... opens the record",
         shift_f10_on_a_button),
        ("a right-click on a label offers both items", right_click_on_a_label),
        ("a right-click on the window's background offers both items", right_click_on_the_background),
        ("レッスン(&L)... in the context menu opens the lessons window, active", lessons_from_the_context_menu),
        ("the system menu ends with both items, which open their windows", lessons_from_the_system_menu),
        ("F3 opens the lessons window as F2 opens the record, the keys staying with the practice window",
         f3_opens_the_lessons_as_f2_opens_the_record),
    ])
