"""End to end: the About dialog beside the practice window, through real keys and clicks, read through AT-SPI."""

import subprocess
import sys

import harness
from test_practice import Practice, CORRECT

TITLE = "Morvatoのバージョン情報"
VERSION_BUTTON = "バージョン情報(V)"


class WithAbout(Practice):
    def dialogs(self):
        return [d for d in self.app.nodes("dialog") if d.name == TITLE and self.app.showing(d)]

    def open_about(self, how="keys"):
        if how == "keys":
            self.app.focus_window(self.wid)
            self.app.key("alt+v")
        else:
            self.app.click(self.app.button(VERSION_BUTTON))
        harness.wait_for("the About dialog", self.dialogs)
        return harness.wait_for("its X window", lambda: self.app.x_window(382, 251))

    def focus_dialog(self, wid):
        """The X focus on the dialog, and the program aware of it: Qt sends keys to the window it takes for
        focused, and without a window manager it learns of the X focus a moment after xdotool does."""
        self.app.focus_window(wid)
        harness.wait_for("the dialog active", lambda: any(
            d.getState().contains(self.app.pyatspi.STATE_ACTIVE) for d in self.dialogs()))

    def closed(self):
        return not self.dialogs() and not self.app.x_window(382, 251)


def xprop(wid, name):
    return subprocess.run(["xprop", "-id", wid, name], capture_output=True, text=True).stdout


def has_icon(wid):
    out = xprop(wid, "_NET_WM_ICON")
    return "not found" not in out and "=" in out


def open_read_and_close_every_way():
    p = WithAbout(sys.argv[1])
    try:
        dlg = p.open_about("keys")
        labels = {n.name for n in p.app.nodes("label") if p.app.showing(n)}
        assert {"Morvato", "ﾊﾞｰｼﾞｮﾝ 1.0.0"} <= labels, labels
        assert any(n.startswith("作成者：") for n in labels), labels
        assert has_icon(p.wid) and has_icon(dlg), "both windows carry the application icon"
        assert "_NET_WM_STATE_SKIP_TASKBAR" in xprop(dlg, "_NET_WM_STATE"), "the dialog stays out of the taskbar"
        assert "SKIP_TASKBAR" not in xprop(p.wid, "_NET_WM_STATE"), "the practice window is in the taskbar"

        assert p.open_about("mouse") == dlg  # opening again brings the same one forward
        assert len(p.dialogs()) == 1

        for close in ("Escape", "Return", "close box"):
            dlg = p.open_about()
            if close == "close box":
                p.app.send_close(dlg)
            else:
                p.focus_dialog(dlg)
                p.app.key(close)
            harness.wait_for("the dialog to close with " + close, p.closed)
        assert p.app.proc.poll() is None
    finally:
        p.app.kill()


def practise_beside_it_then_close_the_practice_window():
    p = WithAbout(sys.argv[1])
    try:
        target = p.start()
        p.app.click(p.entry())  # before the dialog opens: it would stand over the entry box
        dlg = p.open_about()
        assert p.answer(target, "Return") == CORRECT
        harness.wait_for("the answer counted", lambda: p.scores()["Text3"] == "1")
        assert len(p.dialogs()) == 1

        p.app.send_close(p.wid)  # the practice window's close box
        harness.wait_for("the practice window to close", lambda: not p.app.x_window(529, 301))
        assert p.dialogs(), "the dialog answers on the accessibility bus"
        assert p.app.proc.poll() is None, "the open dialog keeps the program running"
        p.focus_dialog(dlg)
        p.app.key("Escape")
        assert p.app.wait_exit() == 0
    finally:
        p.app.kill()


def quit_takes_the_dialog_with_it():
    p = WithAbout(sys.argv[1])
    try:
        p.open_about()
        p.app.click(p.app.button("終了(Q)"))
        assert p.app.wait_exit() == 0
    finally:
        p.app.kill()


if __name__ == "__main__":
    harness.run_cases([
        ("open, open again, read, close with Esc, Enter and the close box", open_read_and_close_every_way),
        ("answer with the dialog open; the practice window's close box leaves it running",
         practise_beside_it_then_close_the_practice_window),
        ("Quit with the dialog open ends the process", quit_takes_the_dialog_with_it),
    ])
