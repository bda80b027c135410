"""Under Wine: the About dialog of Morvato.exe beside the practice window, through real X input, read back by
inspect.exe. It opens once, shows the title and version where they belong, closes with Esc, Enter and its
close box, lets the practice window go on, goes with Quit, and the process ends with the last window.

    test_about.py MORVATO_EXE INSPECT_EXE"""

import winharness
from morvato_ui import (ABOUT, ABOUT_CLIENT, ABOUT_TITLE, CORRECT, PICTURE, SHORT, WS_MAXIMIZEBOX,
                        WS_MINIMIZEBOX, WS_SYSMENU, WS_THICKFRAME, Morvato, verdict_text)
from winharness import check_unclipped, wait_for

DPI = 96


def open_about(m, how="click"):
    w = m.practice()
    if how == "click":
        m.click(w, m.element(w, "Command1"))
    else:
        m.focus(w)
        m.key("alt+v")
    return wait_for("the About dialog", lambda: m.window(ABOUT_TITLE))


def check_about_frame(dlg, dpi):
    assert dlg["dpi"] == dpi and tuple(dlg["client"][2:]) == ABOUT_CLIENT[dpi], (dlg["dpi"], dlg["client"])
    style = dlg["style"]
    assert style & WS_SYSMENU and not style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), \
        "a fixed dialog frame with a close box only"
    assert not dlg["taskbar"], "the About dialog stays out of the taskbar"


def check_about_elements(dlg, dpi):
    """Each element's text and place, the picture, and the focus on OK."""
    for name, cls, text, r96, r144 in ABOUT:
        rect = r96 if dpi == 96 else r144
        c = dlg.control(cls, at=rect[:2])
        assert tuple(c["rect"]) == rect, (name, c["rect"], rect)
        if text is not None:
            assert c["text"] == text, (name, c["text"])
    credit = dlg.control("Static", at=(8, 192) if dpi == 96 else (12, 288))
    assert credit["text"].startswith("作成者："), credit["text"]
    home = dlg.control("Edit", at=(72, 160) if dpi == 96 else (108, 240))
    assert home["text"].startswith("https://") and not home["readonly"], home
    picture = [c for c in dlg.controls("Static") if "picture" in c]
    assert len(picture) == 1 and picture[0]["picture"], "the picture is shown"
    assert tuple(picture[0]["rect"]) == PICTURE[dpi], picture[0]["rect"]
    ok = dlg.control("Button", "OK(&O)")
    assert dlg.focused() == ok and ok["default"], "the focus on OK, the default button"


def opens_with_its_frame(m):
    m.wait_practice()
    open_about(m, "keys")
    check_about_frame(m.window(ABOUT_TITLE), DPI)
    return m


def shows_title_and_version_and_opens_once(m):
    dlg = m.window(ABOUT_TITLE)
    check_about_elements(dlg, DPI)
    practice = m.activate_practice()  # the dialog goes behind; the practice window stays usable
    assert practice["enabled"] and practice["active"] == practice["hwnd"], "modeless"
    m.click(practice, m.element(practice, "Command1"))  # a second time, while it is open
    again = wait_for("the dialog in front again", lambda: (m.window(ABOUT_TITLE) or {}).get("active") == dlg["hwnd"]
                     and m.window(ABOUT_TITLE))
    assert again["hwnd"] == dlg["hwnd"] and len(m.abouts()) == 1, "one About dialog, brought to the front"
    return m


def nothing_cut_off(m):
    check_unclipped(m.window(ABOUT_TITLE, extents=True))
    return m


def closes_with_esc_enter_and_its_close_box(m):
    for close in ("Escape", "Return", "close box"):
        dlg = m.window(ABOUT_TITLE) or open_about(m)
        if close == "close box":
            m.close_box(dlg)
        else:
            m.focus(dlg)
            m.key(close)
        wait_for("the dialog to close with " + close, lambda: not m.abouts())
        assert m.proc.poll() is None and m.practice() is not None, "the program goes on"
        open_about(m)
    return m


def practise_with_it_open(m):
    """The dialog stands over the entry box: the user brings the practice window back and types."""
    if m.abouts():
        m.close_box(m.window(ABOUT_TITLE))
        wait_for("the dialog to close", lambda: not m.abouts())
    w = m.practice()
    m.click(w, m.element(w, "cmdstart"))
    w = m.wait_target(SHORT[0])
    m.click(w, m.entry(w))
    open_about(m, "keys")
    w = m.activate_practice()
    assert w.focused() == m.entry(w), "the focus is back in the entry box"
    assert verdict_text(m.answer(str(SHORT[0]))) == CORRECT
    wait_for("the answer counted", lambda: m.scores()["Text3"] == "1")
    assert len(m.abouts()) == 1, "the dialog stays open"
    return m


def quit_with_it_open(m):
    m.wait_practice()
    open_about(m)
    w = m.practice()
    m.click(w, m.element(w, "cmdend"))
    assert m.wait_exit() == 0


def the_last_window_closed_ends_it(m):
    w = m.wait_practice()
    dlg = open_about(m)
    m.close_box(w)
    wait_for("the practice window to close", lambda: m.practice() is None)
    assert m.proc.poll() is None and m.window(ABOUT_TITLE), "the open dialog keeps the program running"
    m.close_box(dlg)
    assert m.wait_exit() == 0


def run():
    program = []

    def fresh(fn):
        """A case with a program of its own; the one before it ends first (the windows of two would mix)."""
        def check():
            for m in program:
                m.kill()
            program[:] = [Morvato(DPI)]
            return fn(program[0])
        return check

    def after(fn):
        """A case that goes on with the program where the cases before it left it."""
        def check():
            if not program or program[0].proc.poll() is not None:
                raise AssertionError("the program is not running")
            return fn(program[0])
        return check

    try:
        winharness.run_cases([
            ("About opens: title, client area 382 x 251 at 96 DPI, fixed frame, not in the taskbar",
             fresh(opens_with_its_frame)),
            ("About shows title, version and elements in place, the focus on OK; it opens only once",
             after(shows_title_and_version_and_opens_once)),
            ("About: no text cut off", after(nothing_cut_off)),
            ("About closes with Esc, Enter and its close box", after(closes_with_esc_enter_and_its_close_box)),
            ("an answer in the practice window with the About dialog open", after(practise_with_it_open)),
            ("Quit ends the process with the About dialog open", fresh(quit_with_it_open)),
            ("closing the practice window, then the dialog, ends the process", fresh(the_last_window_closed_ends_it)),
        ], DPI)
    finally:
        for m in program:
            m.kill()


if __name__ == "__main__":
    run()
