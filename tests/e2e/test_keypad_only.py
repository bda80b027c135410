"""End to end: the lessons window takes its digits and signs from the keypad alone, under openbox, with real key
codes of both kinds, read back through AT-SPI.

- In a lesson, a round of おまかせ and the one-minute test: an item's second key typed on the main keyboard's top
  row is not taken (the entry keeps its first key), the window shows 「テンキーで打ってください…」; the item typed
  on from there on the keypad and ended with the main keyboard's Return is right.
- With a Japanese keyboard layout (jp106, where * and + are Shift with : and ;): every keypad key is taken, and
  each digit and sign of the main keyboard is not.
- 左手で打つ (Alt+H): the guide names the left hand's fingers, 4 the ring finger's, 6 the index finger's."""

import subprocess
import sys

import harness
from test_lessons import KEYPAD, Tutor

PAD_ONLY = "テンキーで打ってください（上の段の数字キーは数えません）"
# The main keyboard's keys for the keypad's characters, by their key names: xdotool finds each one's code (and
# Shift) in the layout in force.
MAIN = {"0": "0", "1": "1", "2": "2", "3": "3", "4": "4", "5": "5", "6": "6", "7": "7", "8": "8", "9": "9",
        ".": "period", "-": "minus", "/": "slash", "+": "plus", "*": "asterisk"}


def entry(p):
    return p.app.text_of(p.named("text", "入力"))


def begin(p, what):
    """A lesson, a round of おまかせ or a one-minute test under way; its first item."""
    p.open_lessons()
    if what == "a lesson":
        p.app.key("Return")  # the list's first lesson
    else:
        tab = "おまかせ" if what == "おまかせ" else "検定"
        p.app.click(next(n for n in p.app.nodes("page tab") if n.name == tab))
        p.app.key("alt+r" if what == "おまかせ" else "alt+q")
    harness.wait_for("the focus in the entry box", lambda: (p.focused() or p).name == "入力", timeout=30)
    return harness.wait_for("the first item", p.item)


def top_row_is_not_taken():
    for what in ("a lesson", "おまかせ", "the test"):
        p = Tutor(sys.argv[1])
        try:
            item = begin(p, what)
            p.type_on_keypad(item[0])
            harness.wait_for("the first key", lambda: entry(p) == item[0])
            p.app.key(MAIN[item[1]])
            harness.wait_for("the notice", lambda: p.app.label(lambda s: s == PAD_ONLY))
            assert entry(p) == item[0], (what, entry(p))
            p.type_on_keypad(item[1:])
            harness.wait_for("the item typed on the keypad", lambda: entry(p) == item)
            p.app.key("Return")  # the main keyboard's Enter ends an answer too
            harness.wait_for("the verdict", lambda: p.app.label(lambda s: s == "✓ 正解"))
            print("  %s: %s, its second key from the top row refused" % (what, item), flush=True)
        finally:
            p.app.kill()


def a_japanese_layout():
    subprocess.run(["setxkbmap", "-layout", "jp", "-model", "jp106"], check=True)
    try:
        p = Tutor(sys.argv[1])
        try:
            begin(p, "a lesson")
            for c in "0123456789.-/+*":
                p.app.key(MAIN[c])
            harness.wait_for("the notice", lambda: p.app.label(lambda s: s == PAD_ONLY))
            assert entry(p) == "", entry(p)
            p.type_on_keypad("4.-+*/70")
            harness.wait_for("the keypad's keys taken", lambda: entry(p) == "4.-+*/70")
        finally:
            p.app.kill()
    finally:
        subprocess.run(["setxkbmap", "-layout", "us"], check=True)


def the_left_hand():
    p = Tutor(sys.argv[1])
    try:
        p.open_lessons()
        p.app.key("alt+h")
        box = harness.wait_for("its check box", lambda: p.named("check box", "左手で打つ(H)"))
        harness.wait_for("左手で打つ ticked", lambda: box.getState().contains(p.app.pyatspi.STATE_CHECKED))
        harness.wait_for("the tip for the left hand",
                         lambda: p.app.label(lambda s: "左手の中指をそこに置き、薬指を 4、人差し指を 6" in s))
        p.app.click(p.named("list", "レッスン").getChildAtIndex(0))
        p.app.key("Return")  # lesson 1
        item = harness.wait_for("the first item", p.item)
        fingers = {"4": "薬指", "5": "中指", "6": "人差し指"}
        assert p.guide() == "次のキー: %s（%s）" % (item[0], fingers[item[0]]), p.guide()
        tip = p.app.label(lambda s: s.startswith("左手の中指を 5 に、薬指を 4、人差し指を 6 に置きます。"))
        assert tip is not None, "lesson 1's tip for the left hand"
        print("  the guide:", p.guide(), flush=True)
    finally:
        p.app.kill()


if __name__ == "__main__":
    harness.run_cases([
        ("a lesson, おまかせ and the test take no key of the top row, and say so", top_row_is_not_taken),
        ("a Japanese keyboard: the keypad's keys taken, the main keyboard's not", a_japanese_layout),
        ("左手で打つ: the tip and the guide name the left hand's fingers", the_left_hand),
    ], start=lambda: harness.session("openbox"))
