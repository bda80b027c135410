"""Under Wine: the practice window of Morvato.exe through real X input, read back by inspect.exe.
The welcome screen, the start with the run's first target, right and wrong answers, keypad Enter, masked
entry, high-difficulty mode with a 15-digit answer, the resets, which boxes take typing, a held Enter, focus
across the difficulty toggle, and Quit. The cases run in order on one program, each going on from where the
last one left it.

    test_practice.py MORVATO_EXE INSPECT_EXE"""

import time

import winharness
from morvato_ui import (BOXES, CORRECT, LABEL8_AT, LONG, PLACEHOLDER, PRACTICE, PRACTICE_CLIENT, SHORT, TITLE, rect_of,
                        TO_HIGH, TO_MASKED, TO_PLAIN, TO_STANDARD, WRONG, WS_MAXIMIZEBOX, WS_MINIMIZEBOX, WS_SYSMENU,
                        WS_THICKFRAME, MESSAGE_BOX, Morvato, verdict_text)
from winharness import check_unclipped, wait_for

DPI = 96


def check_screen(m, window, screen):
    """Every element of the practice window where it belongs, with its text, shown or hidden as `screen`
    ("welcome" or "practice") says; Text1 and Text2 are checked by the caller."""
    shown_column = 3 if screen == "welcome" else 4
    for name, cls, text, *flags_and_rects in PRACTICE:
        if name in ("Text1", "Text2"):
            continue
        shown = flags_and_rects[shown_column - 3]
        rect = rect_of(m.dpi, *flags_and_rects[2:4])
        c = m.element(window, name)
        assert tuple(c["rect"]) == rect, (name, c["rect"], rect)
        assert c["visible"] == shown, (name, "shown" if c["visible"] else "hidden", screen)
        if cls != "Edit":
            assert c["text"] == text, (name, c["text"])


def practice_frame(m):
    w = m.wait_practice()
    assert (w["title"], w["dpi"]) == (TITLE, m.dpi), (w["title"], w["dpi"])
    assert tuple(w["client"][2:]) == PRACTICE_CLIENT[m.dpi], w["client"]
    style = w["style"]
    assert style & WS_THICKFRAME and style & WS_MINIMIZEBOX and style & WS_MAXIMIZEBOX and style & WS_SYSMENU
    assert w["taskbar"] and not w["toolwindow"], "the practice window is in the taskbar"
    return m


def welcome_screen(m):
    w = m.wait_practice()
    check_screen(m, w, "welcome")
    assert [c["text"] for c in w.controls("Edit")] == ["0"] * 8, "only the eight scoreboard boxes are shown"
    assert not [c for c in w.controls("Static") if c["text"].isdigit()], "no target yet"
    assert w.focused() == m.element(w, "cmdstart"), "the focus starts on Start"
    return m


def nothing_cut_off(m):
    check_unclipped(m.practice(extents=True))
    return m


def start_shows_the_first_target(m):
    w = m.practice()
    m.click(w, m.element(w, "cmdstart"))
    w = m.wait_target(SHORT[0])  # the same first target as every run, on either build
    check_screen(m, w, "practice")
    entry = m.entry(w)
    assert entry == m.element(w, "Text1") and entry["text"] == PLACEHOLDER
    assert [e["visible"] for e in m.entries(w)].count(True) == 1, "Text2 stays hidden"
    target = m.target(w)
    assert tuple(target["rect"][:2]) == LABEL8_AT[m.dpi]["standard"], target["rect"]
    return m


def entries_without_input_method(m):
    """A Japanese input method left on would turn typed digits into full-width ones ("１２３"), judged wrong:
    every text box, the hidden Text2 too, has none."""
    boxes = m.practice(extents=True).controls("Edit", visible=None)
    assert len(boxes) == 10 and all(b["measured"] for b in boxes), boxes
    with_ime = [(b["text"], b["rect"]) for b in boxes if b["ime"]]
    assert not with_ime, "an input method on %r" % with_ime
    return m


def right_answer(m):
    w = m.practice()
    m.click(w, m.entry(w))
    wait_for("the placeholder to clear", lambda: m.entry()["text"] == "")
    w = m.practice()
    ok = m.element(w, "cmdOK")
    assert ok["default"] and not [c for c in w.controls("Button") if c["default"] and c != ok], \
        "OK is the default button while the entry box has the focus"

    m.focus(w)
    m.type(str(SHORT[0]))
    m.key("Return")
    box = wait_for("the verdict box", lambda: (m.verdicts() or [None])[0])
    assert box["class"] == MESSAGE_BOX and box["title"] == TITLE
    assert box["owner"] == w["hwnd"] and not m.practice()["enabled"], "modal to the practice window"
    assert verdict_text(box) == CORRECT, verdict_text(box)
    assert [c["text"] for c in box.controls("Button")] == ["OK"], "the OK button only"
    assert not [c for c in box.controls("Static") if c.get("picture")], "no icon"
    assert m.scores()["Text3"] == "0" and m.target()["text"] == str(SHORT[0]), "nothing changes until it closes"
    m.focus(box)
    m.key("Return")
    wait_for("the verdict box to close", lambda: not m.verdicts())
    w = m.wait_target(SHORT[1])
    assert m.scores(w) == {"Text3": "1", "Text5": "0", "Text4": "0", "Text6": "0",
                           "Text7": "1", "Text9": "0", "Text8": "0", "Text10": "0"}, m.scores(w)
    assert m.entry(w)["text"] == ""
    assert w.focused() == m.entry(w), "the focus is back in the entry box after the verdict"
    return m


def wrong_answer_with_keypad_enter(m):
    box = m.answer(str(SHORT[1]) + "1", "KP_Enter")  # one digit too many
    assert verdict_text(box) == WRONG, verdict_text(box)
    w = m.wait_target(SHORT[2])  # a new number, not the same one again
    assert m.scores(w) == {"Text3": "1", "Text5": "1", "Text4": "0", "Text6": "0",
                           "Text7": "1", "Text9": "1", "Text8": "0", "Text10": "0"}, m.scores(w)
    return m


def masked_entry(m):
    w = m.practice()
    m.click(w, m.element(w, "cmdchange"))
    w = wait_for("the masked state", lambda: m.practice().control("Static", "パスワード入力の状態"))
    w = m.practice()
    assert w.control("Button", TO_PLAIN)["rect"] == m.element(w, "cmdchange")["rect"]
    assert [e["password"] for e in m.entries(w)] == [42, 42], "'*' in both entry boxes"
    m.click(w, m.entry(w))
    m.type(str(SHORT[2]))
    wait_for("the digits typed", lambda: m.entry()["text"] == str(SHORT[2]))  # the digits, shown as '*'
    assert verdict_text(m.answer("")) == CORRECT
    w = m.wait_target(SHORT[3])
    assert m.scores(w)["Text3"] == "2" and m.entry(w)["password"] == 42, "still masked after the answer"

    m.focus(w)
    m.key("alt+c")
    wait_for("plain entry again", lambda: m.practice().controls("Static", "標準の状態"))
    w = m.practice()
    assert m.element(w, "cmdchange")["text"] == TO_MASKED
    assert [e["password"] for e in m.entries(w)] == [0, 0]
    return m


def high_difficulty_and_focus_across_the_toggle(m):
    w = m.practice()
    m.click(w, m.entry(w))
    text1 = m.entry(w)
    wait_for("the focus in Text1", lambda: m.practice().focused() == m.entry())
    m.key("alt+x")
    w = m.wait_target(LONG[4])
    assert w.control("Static", "高難易度モード") and w.control("Button", TO_STANDARD)
    entry = m.entry(w)
    assert entry["hwnd"] != text1["hwnd"] and not [c for c in w.controls("Edit") if c["hwnd"] == text1["hwnd"]]
    wait_for("the focus to go with the entry box to Text2", lambda: m.practice().focused() == m.entry())
    assert tuple(m.target(w)["rect"][:2]) == LABEL8_AT[m.dpi]["high"], m.target(w)["rect"]
    assert m.scores(w)["Text3"] == "2" and m.scores(w)["Text4"] == "0", "switching changes no count"

    m.type(str(LONG[4]))  # straight into Text2, where the focus went
    wait_for("all 15 digits typed", lambda: m.entry()["text"] == str(LONG[4]))
    assert verdict_text(m.answer("")) == CORRECT
    w = m.wait_target(LONG[5])
    assert m.scores(w) == {"Text3": "2", "Text5": "1", "Text4": "1", "Text6": "0",
                           "Text7": "2", "Text9": "1", "Text8": "1", "Text10": "0"}, m.scores(w)
    w = m.practice(extents=True)
    check_unclipped(w, [m.target(w)])  # all 15 digits of the long target show

    m.focus(w)
    m.key("alt+x")
    w = m.wait_target(SHORT[6])
    assert w.control("Button", TO_HIGH) and w.focused() == m.entry(w) and m.entry(w)["hwnd"] == text1["hwnd"]
    return m


def both_resets(m):
    w = m.practice()
    m.click(w, m.element(w, "cmdreset"))
    wait_for("the counts reset", lambda: m.scores()["Text3"] == "0")
    assert m.scores() == {"Text3": "0", "Text5": "0", "Text4": "0", "Text6": "0",
                          "Text7": "2", "Text9": "1", "Text8": "1", "Text10": "0"}, m.scores()
    m.click(w, m.element(w, "cmdreset2"))
    wait_for("the best counts reset", lambda: m.scores()["Text7"] == "0")
    assert set(m.scores().values()) == {"0"}, m.scores()
    return m


def only_text9_takes_typing(m):
    w = m.practice()
    for name in BOXES:
        box = m.box(w, name)
        assert box["readonly"] == (name != "Text9"), (name, box["readonly"])
        m.click(w, box)
        m.key("End", "BackSpace")
        m.type("7")
    time.sleep(0.3)
    scores = m.scores()
    assert scores == dict({n: "0" for n in BOXES}, Text9="7"), scores
    return m


def held_enter_gives_one_answer(m):
    w = m.practice()
    m.click(w, m.entry(w))
    m.type(str(SHORT[6]))
    m.hold("Return", 1.5)  # the X server repeats it about 20 times
    boxes = m.verdicts()
    assert len(boxes) == 1 and verdict_text(boxes[0]) == CORRECT, "one verdict, still open after the repeats"
    m.focus(boxes[0])
    m.key("Return")
    wait_for("the verdict box to close", lambda: not m.verdicts())
    time.sleep(1.0)
    assert not m.verdicts(), "no second answer"
    assert m.target()["text"] == str(SHORT[7])
    scores = m.scores()
    assert (scores["Text3"], scores["Text5"]) == ("1", "0"), scores
    return m


def quit_ends_the_process(m):
    w = m.practice()
    m.focus(w)
    m.key("alt+q")
    assert m.wait_exit() == 0
    return m


def run(dpi=DPI, cases=None, **prefix):
    """Runs `cases` (all of this file's by default) in order on one program at `dpi` in a prefix with the fonts
    and colours of `prefix` (winharness.Wine)."""
    program = []

    def start(fn):
        def check():
            program.append(Morvato(dpi))
            return fn(program[0])
        return check

    def after(fn):
        """A case that goes on with the program where the cases before it left it; a verdict box that a
        failed case left open is closed first, so that one fault fails one case."""
        def check():
            if not program or program[0].proc.poll() is not None:
                raise AssertionError("the program is not running")
            m = program[0]
            for box in m.verdicts():
                m.focus(box)
                m.key("Return")
            wait_for("stray verdict boxes to close", lambda: not m.verdicts())
            return fn(m)
        return check

    cases = cases or [
        ("practice window: title, client area 529 x 301 at 96 DPI, sizable frame, in the taskbar", practice_frame),
        ("welcome screen: texts, places, focus on Start", welcome_screen),
        ("welcome screen: no text cut off", nothing_cut_off),
        ("Start shows the practice screen and the run's first target %d" % SHORT[0], start_shows_the_first_target),
        ("practice screen: no text cut off", nothing_cut_off),
        ("no text box has an input method", entries_without_input_method),
        ("a right answer: verdict box, counted in Text3 and Text7", right_answer),
        ("a wrong answer sent with keypad Enter: counted in Text5 and Text9", wrong_answer_with_keypad_enter),
        ("masked entry shows '*' and keeps the digits", masked_entry),
        ("Alt+X: the focus follows the entry box; a 15-digit answer counts in the high row",
         high_difficulty_and_focus_across_the_toggle),
        ("both resets", both_resets),
        ("Text9 takes typing, the other scoreboard boxes are read-only", only_text9_takes_typing),
        ("a held Enter gives exactly one right answer", held_enter_gives_one_answer),
        ("Quit ends the process", quit_ends_the_process),
    ]
    try:
        winharness.run_cases([(name, (start if i == 0 else after)(fn)) for i, (name, fn) in enumerate(cases)], dpi,
                             **prefix)
    finally:
        for m in program:
            m.kill()


if __name__ == "__main__":
    run()
