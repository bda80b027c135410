"""End to end: the practice record on a desktop with a window manager (openbox). Answers typed at a known pace
with real keys; the record opened with F2 (the keys stay in the entry box) and with Shift+F10 (the menu hands
it the focus); its figures read through AT-SPI and checked against the test's own stopwatch, and found again
in what 記録をコピー puts on the desktop's clipboard; Orca heard naming a figure and its value."""

import re
import subprocess
import sys
import time

import harness
from test_practice import Practice, CORRECT, WRONG

TITLE = "Morvatoの練習の記録"
PAUSE, KEY_DELAY_MS = 0.8, 120  # before typing, and between keys: an answer takes about 2 s


class Drill(Practice):
    def record_window(self):
        return next((f for f in self.app.nodes("dialog") if f.name == TITLE and self.app.showing(f)), None)

    def figure(self, name):
        """The text of the record's box named `name` ("合計 正解率")."""
        for n in self.app.nodes("text"):
            if n.name == name and self.app.showing(n):
                return self.app.text_of(n)
        return None

    def focused(self):
        # Qt marks the current page tab focused too, whether the strip has the focus or not.
        for n in self.app.nodes():
            try:
                if n.getState().contains(self.app.pyatspi.STATE_FOCUSED) and n.getRoleName() != "page tab":
                    return n
            except Exception:
                pass
        return None

    def open_menu(self):
        """Shift+F10: the context menu, a window of its own on the X server, under the focus."""
        before = len(self.app.x_windows())
        self.app.key("shift+F10")
        # It maps within a fraction of a second: a menu that never comes fails the case soon after the key.
        harness.wait_for("the context menu", lambda: len(self.app.x_windows()) > before, timeout=3)

    def drill(self, answers, began=None):
        """Answers each (right?) in turn at the test's pace; returns the seconds each took by the test's own
        clock: from the key that closed the last verdict box (the click on Start, for the first) to the
        Enter."""
        taken = []
        began = began or time.monotonic()
        for right in answers:
            target = self.target()
            time.sleep(PAUSE)
            typed = target if right else target[:-1]
            harness.xdotool("type", "--delay", KEY_DELAY_MS, typed)
            sent = time.monotonic()
            self.app.key("Return")
            taken.append((sent - began, len(typed) + 1, right))
            alert = harness.wait_for("the verdict box", self.app.alert)
            assert self.app.alert_text(alert) == (CORRECT if right else WRONG)
            began = time.monotonic()
            self.app.key("Return")
            harness.wait_for("the verdict box to close", lambda: not self.app.alert())
            self.app.focus_window(self.wid)
        return taken


def within(got, expected, share=0.15):
    return abs(got - expected) <= share * expected


def f2_then_figures_against_the_stopwatch():
    p = Drill(sys.argv[1])
    try:
        began = time.monotonic()
        p.start()
        p.app.click(p.entry())  # the placeholder goes
        harness.wait_for("the placeholder to clear", lambda: p.app.text_of(p.entry()) == "")
        taken = p.drill([True, True, False, True], began)

        p.app.key("F2")
        harness.wait_for("the record window", p.record_window)
        assert p.app.showing(p.entry())
        p.app.type("12")  # the keys stay in the practice
        harness.wait_for("typing to go on in the entry box", lambda: p.app.text_of(p.entry()) == "12")

        figures = {n: harness.wait_for(n, lambda n=n: p.figure("合計 " + n)) for n in
                   ("解答数", "正解数", "正解率", "速さ（打鍵/分）", "1問の時間", "最速の正解")}
        print("figures:", figures, "stopwatch:", taken, flush=True)
        assert figures["解答数"] == "4" and figures["正解数"] == "3" and figures["正解率"] == "75.0%", figures
        assert p.figure("高難易度 解答数") == "—"
        keys = sum(k for _, k, right in taken if right)
        seconds = sum(t for t, _, _ in taken)
        speed = float(figures["速さ（打鍵/分）"].replace(",", ""))
        assert within(speed, keys / seconds * 60), (speed, keys / seconds * 60)
        times = sorted(t for t, _, _ in taken)
        median = (times[1] + times[2]) / 2
        assert within(float(figures["1問の時間"].rstrip("秒")), median), (figures["1問の時間"], median)
        fastest = min(t for t, _, right in taken if right)
        assert within(float(figures["最速の正解"].rstrip("秒")), fastest), (figures["最速の正解"], fastest)

        # The window follows the next answer as soon as its verdict box is closed.
        p.app.key("BackSpace", "BackSpace")
        p.drill([True])
        harness.wait_for("the fifth answer", lambda: p.figure("合計 解答数") == "5")
        assert len([f for f in p.app.nodes("dialog") if f.name == TITLE]) == 1
        copy_reaches_the_clipboard(p)
    finally:
        p.app.kill()


def clipboard():
    """The clipboard as another program pastes it (Ctrl+V): asked of whoever owns it now."""
    out = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-target", "UTF8_STRING"],
                         capture_output=True, timeout=10)
    return out.stdout.decode("utf-8", "replace") if out.returncode == 0 else ""


def copy_reaches_the_clipboard(p):
    """記録をコピー pressed for real puts the table, as the window shows it, on the desktop's clipboard."""
    p.app.click(p.app.button("記録をコピー(C)"))
    text = harness.wait_for("the table on the clipboard", lambda: clipboard().startswith(TITLE) and clipboard(),
                            timeout=3)  # set as the button is pressed
    lines = text.split("\n")
    assert lines[:2] == [TITLE, "\t標準難易度\t高難易度\t合計"], lines
    # The record's own boxes: the practice window's scoreboard has boxes of the same names.
    boxes = {}

    def walk(node):
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                if child.getRoleName() == "text":
                    boxes[child.name] = p.app.text_of(child)
                walk(child)
    walk(p.record_window())
    for line, name in zip(lines[2:8], ("解答数", "正解数", "正解率", "速さ（打鍵/分）", "1問の時間", "最速の正解")):
        shown = [boxes[column + " " + name] for column in ("標準難易度", "高難易度", "合計")]
        assert line == "\t".join([name] + shown), (line, shown)
    per_hour = re.fullmatch(r"速さ（打鍵/時）\t([\d,]+)\t—\t([\d,]+)", lines[8])
    assert per_hour and per_hour[1] == per_hour[2], lines[8]
    per_minute = int(boxes["合計 速さ（打鍵/分）"].replace(",", ""))
    assert abs(int(per_hour[1].replace(",", "")) - 60 * per_minute) <= 30, (lines[8], per_minute)
    # Then the page 苦手なキー's tables, its kinds as its boxes count them.
    assert lines[9:11] == ["", "テンキー別のミス率"], lines[9:11]
    for kind in ("打ち間違い", "抜け", "余分", "入れ替え"):
        count = next(line.split("\t")[1] for line in lines[11:] if line.startswith(kind + "\t"))
        assert boxes[kind] == count + "回", (kind, boxes[kind], count)
    assert lines[-1] == "", lines[-1]


def shift_f10_hands_it_the_focus():
    p = Drill(sys.argv[1])
    try:
        p.start()
        p.app.click(p.entry())
        p.open_menu()
        p.app.key("s")  # the item's access key
        dialog = harness.wait_for("the record window", p.record_window)
        harness.wait_for("the record window active",
                         lambda: dialog.getState().contains(p.app.pyatspi.STATE_ACTIVE))
        first = harness.wait_for("the focus on the first figure", p.focused)
        assert first.name == "標準難易度 解答数", first.name
        assert p.app.text_of(first) == "—"
        p.app.key("Escape")
        harness.wait_for("the record window to close", lambda: not p.record_window())
        assert p.app.proc.poll() is None

        # It only accompanies the practice: the practice window's close box ends the program with it open.
        p.app.focus_window(p.wid)
        p.app.key("F2")
        harness.wait_for("the record window again", p.record_window)
        p.app.send_close(p.wid)
        assert p.app.wait_exit() == 0
    finally:
        p.app.kill()


def orca_reads_a_figure():
    orca = harness.ScreenReader()
    p = Drill(sys.argv[1])
    try:
        orca.wait_to_hear("the practice window", lambda s: s.startswith("Morvato frame"))
        p.start()
        p.app.click(p.entry())
        p.drill([True, False])
        # With Orca listening to every key, the menu's item key can arrive before the menu takes the keys:
        # the menu is opened once more then. That the key opens the record is the case above's to check.
        for attempt in range(2):
            p.open_menu()
            p.app.key("s")
            try:
                harness.wait_for("the record window", p.record_window, timeout=5)
                break
            except AssertionError:
                if attempt:
                    raise
                p.app.key("Escape")  # the menu, if it is still open
                harness.wait_for("the context menu closed", lambda: len(p.app.x_windows()) == 1, timeout=3)
                p.app.focus_window(p.wid)
        heard = orca.wait_to_hear("the first figure's name", lambda s: "標準難易度 解答数" in s)
        print("heard:", heard, flush=True)
        p.app.key(*["Tab"] * 6)  # along the first two rows to 標準難易度 正解率
        heard = orca.wait_to_hear("the rate's name", lambda s: "標準難易度 正解率" in s)
        heard += orca.wait_to_hear("its value", lambda s: "50.0" in s, timeout=5) if not any(
            "50.0" in s for s in heard) else []
        print("heard:", heard, flush=True)
    finally:
        p.app.kill()
        orca.stop()


if __name__ == "__main__":
    harness.run_cases([
        ("F2 opens the record beside the practice; its figures match the test's stopwatch; 記録をコピー puts them "
         "on the desktop's clipboard", f2_then_figures_against_the_stopwatch),
        ("Shift+F10 and the menu item open it with the focus on the first figure; closing the practice window "
         "ends the program with it open", shift_f10_hands_it_the_focus),
        ("Orca names a figure and reads its value", orca_reads_a_figure),
    ], start=lambda: harness.session("openbox"))
