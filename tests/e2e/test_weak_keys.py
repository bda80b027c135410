"""End to end: the practice record's page 苦手なキー on a desktop with a window manager (openbox). Wrong answers of
known shape typed with real keys for the run's fixed first targets; the record opened from the context menu,
Ctrl+Tab to the page, and what a screen reader reads there through AT-SPI: the kinds of slip, the fingers, the
commonest confusion and the pad's sentence; the drill's check box ticked with its access key, then cleared and
ticked again through its accessibility action (AT-SPI's Toggle, as voice control and switch access use it)."""

import sys

import harness
from test_record import Drill

# The run's first targets and what is typed for them: a swap (2 and 5), a digit left out (the last 0), one
# typed twice (a 0), a neighbour's key (8 for 7), then a right answer.
TYPED = [("280825", "280852"), ("936750", "93675"), ("600054", "6000054"), ("396705", "396805"),
         ("943360", "943360")]

# Worked out by hand. Presented: 0 seven times, 2, 4, 7 and 8 twice, 3, 5 and 6 four times, 9 three times, 1
# never. Missed: 2 and 5 (swapped), 0 (left out), 7 (typed as 8).
PAD = ("苦手なキー: 2 50.0%（2回中1回）、7 50.0%（2回中1回）、5 25.0%（4回中1回）、0 14.3%（7回中1回）。"
       "ミスなし: 3, 4, 6, 8, 9。未出題: 1")
FINGERS = {"人差し指のミス率": "25.0%", "中指のミス率": "25.0%", "薬指のミス率": "0.0%", "親指のミス率": "14.3%"}


def drill_box(p):
    return next(n for n in p.app.nodes("check box") if n.name.startswith("苦手なキーを多めに出す"))


def slips_of_known_shape_on_the_page():
    p = Drill(sys.argv[1])
    try:
        p.start()
        p.app.click(p.entry())
        harness.wait_for("the placeholder to clear", lambda: p.app.text_of(p.entry()) == "")
        for target, typed in TYPED:
            assert p.target() == target, (p.target(), target)
            p.app.type(typed)
            p.app.key("Return")
            harness.wait_for("the verdict box", p.app.alert)
            p.app.key("Return")
            harness.wait_for("the verdict box to close", lambda: not p.app.alert())
            p.app.focus_window(p.wid)
            harness.wait_for("the next target", lambda t=target: p.target() != t)

        p.open_menu()
        p.app.key("s")
        harness.wait_for("the record window", p.record_window)
        harness.wait_for("the focus on the first figure", lambda: (p.focused() or p).name == "標準難易度 解答数")
        p.app.key("ctrl+Tab")
        pad = harness.wait_for("the focus on the pad", lambda: (lambda f: f if f and f.name == "テンキー別のミス率"
                                                                 else None)(p.focused()))
        assert pad.getRoleName() == "chart", pad.getRoleName()
        assert pad.description == PAD, pad.description
        for kind in ("打ち間違い", "抜け", "余分", "入れ替え"):
            assert p.figure(kind) == "1回", (kind, p.figure(kind))
        for finger, rate in FINGERS.items():
            assert p.figure(finger) == rate, (finger, p.figure(finger))
        assert p.app.label(lambda s: s == "7→8 1回（隣のキー）") is not None
        assert p.figure("標準難易度 解答数") is None, "the page 速さ is hidden"

        # The drill: Alt+W ticks its box, and the page says the targets now lean on the weak keys.
        p.app.key("alt+w")
        harness.wait_for("the drill's box ticked",
                         lambda: drill_box(p).getState().contains(p.app.pyatspi.STATE_CHECKED))
        harness.wait_for("the source in force", lambda: p.app.label(lambda s: s.startswith("いまの出題: 苦手なキーを多めに")))
        for ticked, line in ((False, "いまの出題: いつもの出題"), (True, "いまの出題: 苦手なキーを多めに")):
            p.app.act(drill_box(p), "Toggle")
            harness.wait_for("the box ticked" if ticked else "the box cleared",
                             lambda: drill_box(p).getState().contains(p.app.pyatspi.STATE_CHECKED) == ticked)
            harness.wait_for("the line " + line, lambda: p.app.label(lambda s: s.startswith(line)))
        p.app.key("ctrl+shift+Tab")
        harness.wait_for("the page 速さ again", lambda: p.figure("合計 解答数") == "5")
    finally:
        p.app.kill()


if __name__ == "__main__":
    harness.run_cases([
        ("wrong answers of each kind: the page 苦手なキー names the kinds, fingers, confusion and weak keys",
         slips_of_known_shape_on_the_page),
    ], start=lambda: harness.session("openbox"))
