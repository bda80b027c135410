"""Under Wine: what the Win32 backend does with a window's list, a text box's changes, F3, the keypad's keys with
Num Lock off, and the focus and default button the program moves. window_events.exe shows a list (一 二 三), a
text box, two buttons (一つ目, the default, and 二つ目) and a label, prints each event it hears as a line and
makes the program's own changes when told on its stdin; the test drives it with real keys and the mouse
(xdotool), reads the controls with inspect.exe, and takes each run of events up to an F3 (which the window
answers wherever the focus is) as all that the keys before it did.

At 144 DPI the prefix has a dark colour scheme whose window colour and face differ, so the list is seen to
stand on the window colour, as the text box does.

    test_window_events.py WINDOW_EVENTS_EXE INSPECT_EXE DPI"""

import subprocess
import sys
import threading

import winharness
from winharness import Window, check_unclipped, wait_for, xdotool

DPI = int(sys.argv[3]) if __name__ == "__main__" and len(sys.argv) > 3 else 96  # other tests import this one
TITLE = "events"
ITEMS = ["一", "二", "三"]
LBS_NOTIFY, LBS_NOINTEGRALHEIGHT, WS_VSCROLL = 0x1, 0x100, 0x200000
# The controls' rectangles in the client area, from the table's twips: (8, 8, 200, 100), (8, 120, 200, 18),
# (8, 152, 80, 25), (96, 152, 80, 25) at 96 DPI; half as much again at 144, halves rounded away from zero.
RECTS = {96: {"lst": (8, 8, 200, 100), "box": (8, 120, 200, 18), "first": (8, 152, 80, 25),
              "second": (96, 152, 80, 25)},
         144: {"lst": (12, 12, 300, 150), "box": (12, 180, 300, 27), "first": (12, 228, 120, 38),
               "second": (144, 228, 120, 38)}}
# A dark scheme by the registry's names: the window colour (5) black, the face (15) a dark grey.
DARK = {"Window": (0, 0, 0), "WindowText": (255, 255, 255), "ButtonFace": (40, 40, 40),
        "ButtonText": (255, 255, 255), "Hilight": (0, 120, 215), "HilightText": (255, 255, 255)}
BACKS = {96: "#ffffff", 144: "#000000"}


class Events:
    """window_events.exe started afresh and its window activated: the lines it prints, the changes it is
    told to make, its window as inspect.exe reads it, real input to it."""

    def __init__(self):
        try:
            ready = self._start()
        except AssertionError:
            # A fresh Wine process has been seen, seldom and on busy cores, to show no window at all: started
            # once more, and the log says so.
            print("  (no window in time: window_events.exe started again)", flush=True)
            self.close()
            ready = self._start()
        assert ready == ["ready %d" % DPI], "the window is laid out at the prefix's DPI: %r" % ready
        self.seen = len(self.lines)
        # A click activates it (no window manager does); on the label, which takes no focus.
        self.click(self.control("label"))
        wait_for("the window active", lambda: self.window()["active"] == self.window()["hwnd"])

    def _start(self):
        self.proc = subprocess.Popen(["wine", winharness.EXE], env=winharness.WINE.env, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                     encoding="utf-8")
        self.lines, self.seen = [], 0
        threading.Thread(target=self._read, args=(self.proc, self.lines), daemon=True).start()
        return wait_for("the window shown", lambda: [l for l in self.lines if l.startswith("ready")], 30)

    @staticmethod
    def _read(proc, lines):
        for line in proc.stdout:
            lines.append(line.rstrip("\r\n"))

    def close(self):
        self.proc.kill()
        self.proc.wait()

    # --- reading ---------------------------------------------------------------------------------------
    def window(self, extents=False):
        found = [Window(w) for w in winharness.WINE.inspect("window_events.exe", extents)["windows"]
                 if w["title"] == TITLE]
        assert len(found) == 1, found
        return found[0]

    def control(self, name, window=None):
        """A control by its row's name: its id is its row + 100."""
        row = ["lst", "box", "first", "second", "label", "spoken", "pad"].index(name)
        return next(c for c in (window or self.window())["controls"] if c["id"] == 100 + row)

    def focused(self):
        w = self.window()
        return next((name for name in ("lst", "box", "first", "second") if self.control(name, w)["hwnd"] == w["focus"]),
                    None)

    def defaults(self):
        """The buttons that look like the default one."""
        w = self.window()
        return [name for name in ("first", "second") if self.control(name, w)["default"]]

    # --- acting ----------------------------------------------------------------------------------------
    def click(self, control, at=None, repeat=1):
        """A click (or a double-click) on the control, at its middle or at `at` in it."""
        cx, cy = self.window()["client"][:2]
        x, y, w, h = control["rect"]
        px, py = at if at else (w // 2, h // 2)
        xdotool("mousemove", cx + x + px, cy + y + py, "click", "--repeat", repeat, "--delay", 80, "1")

    def key(self, *keys):
        xdotool("key", "--delay", "40", *keys)

    def tell(self, command):
        """One change the program makes; no event comes with it."""
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        verb, name = command.split()[:2]
        answer = ("read " + name) if verb == "read" else ("done %s %s" % (verb, name))
        got = wait_for(answer, lambda: self._through(lambda l: l.startswith(answer)))
        assert got[:-1] == [], "%r brought events: %r" % (command, got)
        return got[-1]

    def events(self):
        """Presses F3: the events since the last look, up to that F3."""
        self.key("F3")
        return wait_for("F3 answered", lambda: self._through(lambda l: l == "key F3"))[:-1]

    def expect(self, *events):
        """The events since the last look are exactly `events`."""
        got = self.events()
        assert got == list(events), "events %r, expected %r" % (got, list(events))

    def _through(self, last):
        """The new lines up to the first that `last` accepts, taken as seen; None until it has come."""
        new = self.lines[self.seen:]
        for k, line in enumerate(new):
            if last(line):
                self.seen += k + 1
                return new[:k + 1]
        return None

    def read(self, name):
        """The program's own text() and value() of an element."""
        _, _, text, value = self.tell("read " + name).split(" ")
        return text.replace("\\n", "\n"), int(value)


def num_lock():
    from Xlib import display
    d = display.Display()
    try:
        return bool(d.screen().root.query_pointer().mask & 0x10)  # Mod2, Num Lock on every X server here
    finally:
        d.close()


def set_num_lock(on):
    if num_lock() != on:
        xdotool("key", "Num_Lock")
    wait_for("Num Lock %s" % ("on" if on else "off"), lambda: num_lock() == on)


def keypad_key(keysym):
    """The keypad key by its X key code, as the keyboard sends it whatever the Num Lock state. (xdotool given
    a keypad keysym presses Num_Lock around it to reach that keysym, and may leave Num Lock changed.)"""
    from Xlib import XK, display
    d = display.Display()
    try:
        return str(d.keysym_to_keycode(XK.string_to_keysym(keysym)))
    finally:
        d.close()


def with_events(check):
    def case():
        e = Events()
        try:
            check(e)
        finally:
            e.close()
    return case


def the_list_holds_items_and_selection(e):
    w = e.window(extents=True)
    for name, rect in RECTS[DPI].items():
        assert tuple(e.control(name, w)["rect"]) == rect, (name, e.control(name, w)["rect"], rect)
    lst = e.control("lst", w)
    assert lst["class"].lower() == "listbox", lst["class"]
    assert lst["style"] & (LBS_NOTIFY | LBS_NOINTEGRALHEIGHT) == LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, lst["style"]
    assert (lst["items"], lst["selected"]) == (ITEMS, -1), lst
    assert lst["back"] == BACKS[DPI] == e.control("box", w)["back"], "the list on the window colour, as the box"
    assert lst["item_height"] >= lst["line_height"], "an item as tall as its text: %r" % lst
    check_unclipped(w, [lst])
    e.tell("value lst 1")
    assert e.control("lst")["selected"] == 1
    assert e.read("lst") == ("一\n二\n三", 1)
    # Rewritten with as many items, the selection stays; with fewer, where the item still exists.
    e.tell("text lst 一 合格\\n二 合格\\n三")
    lst = e.control("lst")
    assert (lst["items"], lst["selected"]) == (["一 合格", "二 合格", "三"], 1), lst
    e.tell("text lst 一\\n二")
    assert e.read("lst") == ("一\n二", 1)
    e.tell("text lst 三")
    assert e.read("lst") == ("三", -1)
    e.tell("value lst -1")
    assert e.control("lst")["selected"] == -1
    assert not e.control("lst")["style"] & WS_VSCROLL, "a scroll bar with nothing to scroll"
    e.tell("text lst " + "\\n".join(str(n) for n in range(1, 13)))  # twelve items are more than it shows
    assert e.control("lst")["style"] & WS_VSCROLL, "no scroll bar to reach the last items"
    e.expect()  # the program's changes run no handler


def enter_or_a_double_click_chooses_an_item(e):
    e.tell("focus lst")
    e.tell("value lst 0")
    e.key("Down", "Return")
    e.expect("event lst")
    assert e.read("lst")[1] == 1
    e.key("KP_Enter")
    e.expect("event lst")  # Enter belongs to the list, not to the default button
    e.key("shift+Return", "ctrl+Return")
    e.expect()
    lst = e.control("lst")
    third = lst["item_rects"][2]
    e.click(lst, (third[0] + third[2] // 2, third[1] + third[3] // 2), repeat=2)
    e.expect("event lst")
    assert e.control("lst")["selected"] == 2
    below = lst["item_rects"][2][1] + 2 * lst["item_height"]  # where no item is
    assert below < lst["client"][3], lst
    e.click(lst, (lst["client"][2] // 2, below), repeat=2)
    e.expect()
    # Enter elsewhere still clicks the default button.
    e.tell("focus box")
    e.key("Return")
    e.expect("event first")


def only_the_users_changes_are_reported(e):
    e.tell("focus box")
    e.key("4", "5")
    e.expect("change box", "change box")
    e.key("BackSpace")
    e.expect("change box")
    assert e.read("box") == ("4", 0)
    for keys, text in [(("ctrl+z",), "45"), (("End", "shift+Home", "ctrl+x"), ""), (("ctrl+v",), "45")]:
        e.key(*keys)
        got = e.events()
        assert got and set(got) == {"change box"}, "%r: %r" % (keys, got)
        assert e.read("box")[0] == text, (keys, e.read("box"))
    e.tell("text box 789")
    e.key("4")  # typing goes on after a text the program wrote, not before it
    e.expect("change box")
    assert e.read("box")[0] == "7894", e.read("box")
    e.tell("text box ")
    e.expect()  # a change is not a click either


# The key, with Num Lock on or off; what the window hears of it; what the box holds after it, from "12" with
# the caret at the end (at the start for the Delete keys). The window answers the keypad's keys with Num Lock
# off, and they are dropped: the caret stays and nothing is deleted. A keypad digit with Num Lock on is heard
# and typed.
KEYS = [
    ("KP_Home", False, ["key NumLockOff"], "12"),
    ("KP_End", False, ["key NumLockOff"], "12"),
    ("KP_Begin", False, ["key NumLockOff"], "12"),  # the middle key, 5
    ("KP_Insert", False, ["key NumLockOff"], "12"),
    ("KP_Left", False, ["key NumLockOff"], "12"),
    ("KP_Page_Up", False, ["key NumLockOff"], "12"),
    ("KP_Delete", False, ["key NumLockOff"], "12"),
    ("Home", False, [], "12"),
    ("Left", False, [], "12"),
    ("Delete", False, [], "2"),
    ("KP_4", True, ["key KeypadDigit"], "124"),
    ("4", True, [], "124"),
]


def keypad_keys_without_num_lock_are_reported(e):
    try:
        for keysym, on, heard, text in KEYS:
            e.tell("text box 12")
            e.tell("focus box")
            e.key("Home" if "Delete" in keysym else "End")
            set_num_lock(on)
            e.key(keypad_key(keysym) if keysym.startswith("KP_") else keysym)
            typed = "change box keypad" if keysym.startswith("KP_") else "change box"
            events = heard + ([typed] if text != "12" else [])
            try:
                e.expect(*events)
                assert e.read("box")[0] == text, e.read("box")
            except AssertionError as error:
                raise AssertionError("%s with Num Lock %s: %s" % (keysym, "on" if on else "off", error))
    finally:
        set_num_lock(False)


# The keypad drill's box: each keypad character from the keypad itself and from the main keyboard, whose
# digits and signs are dropped and reported; a letter is typed as usual. The keys by their names, which xdotool
# finds in the layout in force: on a Japanese keyboard * and + are Shift with : and ;.
PAD_KEYS = [(pad, main, c) for c, pad, main in [
    ("4", "KP_4", "4"), ("0", "KP_0", "0"), (".", "KP_Decimal", "period"), ("-", "KP_Subtract", "minus"),
    ("+", "KP_Add", "plus"), ("*", "KP_Multiply", "asterisk"), ("/", "KP_Divide", "slash")]]


def keypad_only_box(layout):
    def check(e):
        try:
            set_num_lock(True)
            e.tell("focus pad")
            typed = ""
            for pad, main, c in PAD_KEYS:
                e.key(main)
                e.expect("key OffPad")
                e.key(keypad_key(pad))
                typed += c
                e.expect(*(["key KeypadDigit"] if c in "40." else []), "change pad keypad")
                assert e.read("pad")[0] == typed, (layout, main, e.read("pad"))
            e.key("a")
            e.expect("change pad")
            assert e.read("pad")[0] == typed + "a", (layout, e.read("pad"))
        finally:
            set_num_lock(False)

    def case():
        subprocess.run(["setxkbmap", "-layout", layout] + (["-model", "jp106"] if layout == "jp" else []),
                       check=True)
        try:
            with_events(check)()
        finally:
            subprocess.run(["setxkbmap", "-layout", "us", "-model", "pc105"], check=True)
    return case


def f3_is_answered_anywhere(e):
    for name in ("lst", "box", "second"):
        e.tell("focus " + name)
        assert e.focused() == name
        e.expect()  # F3 itself, wherever the focus is
    e.key("shift+F3", "ctrl+F3")
    e.expect()


def focus_and_default_move_when_asked(e):
    assert e.focused() == "lst", "the focus starts on the first in tab order"
    assert e.defaults() == ["first"], e.defaults()
    e.tell("focus box")
    assert e.focused() == "box", e.focused()
    e.tell("focus label")  # a label takes no focus
    assert e.focused() == "box", e.focused()
    e.tell("default second")
    assert e.defaults() == ["second"], e.defaults()
    e.key("Return")
    e.expect("event second")
    e.tell("default none")
    assert e.defaults() == [], e.defaults()
    e.key("Return")
    e.expect()
    # A push button with the focus is the one Enter clicks, and has the look, until the focus leaves it.
    e.tell("default first")
    e.tell("focus second")
    assert (e.focused(), e.defaults()) == ("second", ["second"]), (e.focused(), e.defaults())
    e.key("Return")
    e.expect("event second")
    e.tell("focus box")
    assert e.defaults() == ["first"], e.defaults()
    e.key("Return")
    e.expect("event first")


def focus_asked_in_an_inactive_window_comes_with_activation(e):
    e.tell("other shown")
    wait_for("the window inactive", lambda: e.window()["active"] != e.window()["hwnd"])
    e.tell("focus box")
    assert e.window()["active"] != e.window()["hwnd"], "setFocus activated the window"
    e.click(e.control("label"))
    wait_for("the window active again", lambda: e.window()["active"] == e.window()["hwnd"])
    assert e.focused() == "box", e.focused()


def the_announcing_labels_captions_are_announced(e):
    """A label never shown that announces raises, with each new caption, the two events a screen reader speaks
    from: its name changed, and a live region changed. A plain label raises neither. The focused box it
    describes takes its caption as its description without a description change of its own, which a screen
    reader would speak a second time. Wine runs no screen reader: the program hooks these events in its own
    process, as a screen reader does in its."""
    e.tell("focus box")
    for name, caption, heard in [("spoken", "問題 4565。次のキー: 4（人差し指）", ["name", "live"]),
                                 ("spoken", "残り 10秒", ["name", "live"]),
                                 ("label", "4565", [])]:
        e.proc.stdin.write("text %s %s\n" % (name, caption))
        e.proc.stdin.flush()
        got = wait_for("done text " + name, lambda: e._through(lambda l: l == "done text " + name))
        got += e.events()  # and any that came after it, up to an F3
        announced = [line for line in got if line != "done text " + name]
        assert announced == ["announce %s %s" % (name, h) for h in heard], (caption, got)


def the_list_follows_a_new_dpi(e):
    """An item too long for the list at 9 points takes a smaller font; moved to a monitor of twice the DPI,
    the list's place, size, font and items are twice as large."""
    short = e.control("lst", e.window(extents=True))
    e.tell("text lst 一\\n二\\n三 とても長い項目の名前がここまで続きます")
    w = e.window(extents=True)
    before = e.control("lst", w)
    assert before["line_height"] < short["line_height"], (short, before)
    check_unclipped(w, [before])
    e.tell("dpi %d" % (2 * DPI))
    w = e.window(extents=True)
    lst = e.control("lst", w)
    assert tuple(lst["rect"]) == tuple(2 * v for v in RECTS[DPI]["lst"]), lst["rect"]
    assert lst["item_height"] >= lst["line_height"] >= 2 * before["line_height"] - 2, (before, lst)
    check_unclipped(w, [lst])


if __name__ == "__main__":
    winharness.run_cases([
        ("the list holds its items and selection, the program's rewriting kept in place",
         with_events(the_list_holds_items_and_selection)),
        ("Enter, KP_Enter or a double-click chooses an item, never the default button",
         with_events(enter_or_a_double_click_chooses_an_item)),
        ("typing, Backspace, undo, cut and paste are reported as changes; setText is not, and typing goes on after it",
         with_events(only_the_users_changes_are_reported)),
        ("the keypad's keys with Num Lock off are reported and dropped; KP_4 with Num Lock on is reported and typed; "
         "the main keys are neither",
         with_events(keypad_keys_without_num_lock_are_reported)),
        ("a keypad drill's box takes the keypad's digits and signs alone, on a US keyboard",
         keypad_only_box("us")),
        ("... and on a Japanese one", keypad_only_box("jp")),
        ("F3 is answered wherever the focus is", with_events(f3_is_answered_anywhere)),
        ("setFocus and setDefault move the focus, the default button and its look",
         with_events(focus_and_default_move_when_asked)),
        ("setFocus in an inactive window takes effect when it is activated",
         with_events(focus_asked_in_an_inactive_window_comes_with_activation)),
        ("the list follows a new DPI", with_events(the_list_follows_a_new_dpi)),
        ("an announcing label's captions raise the events a screen reader speaks from; a plain label's do not",
         with_events(the_announcing_labels_captions_are_announced)),
    ], DPI, colours=DARK if DPI == 144 else None)
