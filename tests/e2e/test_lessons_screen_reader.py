"""End to end with a screen reader: a lesson heard through Orca 43 under openbox, typed on the keypad. Orca must
say each item with the key to begin it with and its finger as the item comes, the verdict of the last one, and
the result once the lesson ends; and, once for the item, that the top row's keys typed into it are not taken.
What it says is read from its own log."""

import re
import sys

import harness
from test_keypad_only import MAIN, PAD_ONLY
from test_lessons import FINGERS, KP_ENTER, Tutor


def lesson_by_ear():
    # Orca's desktop layout takes the keypad's keys for reviewing the screen (and its Enter for Where Am I):
    # a learner who types on the keypad uses the laptop layout.
    orca = harness.ScreenReader(laptop_layout=True)
    p = Tutor(sys.argv[1])
    try:
        orca.wait_to_hear("the practice window", lambda s: s.startswith("Morvato frame"))
        p.open_lessons()
        p.app.key(KP_ENTER)
        item = harness.wait_for("the first item", p.item)
        first = "問題 %s。次のキー: %s（%s）" % (item, item[0], FINGERS[item[0]])
        heard = orca.wait_to_hear("the first item and its key", lambda s: first in s)
        print("at the start:", heard, flush=True)
        for n in range(20):
            item = p.item()
            if n == 2:  # two keys of the top row in the item: said once
                p.type_on_keypad(item[0])
                p.app.key(MAIN[item[1]], MAIN[item[1]])
                p.type_on_keypad(item[1:])
                p.answer("")
            else:
                p.answer(item if n != 1 else ("5" if item[0] != "5" else "4") + item[1:])
            if n == 19:
                break
            verdict = "✓ 正解" if n != 1 else "✗ 不正解（正しくは %s）" % item
            following = p.item()
            said = "%s。問題 %s。次のキー: %s（%s）" % (verdict, following, following[0], FINGERS[following[0]])
            heard = orca.wait_to_hear("item %d: %s" % (n + 2, said), lambda s: said in s)
            if n < 3:
                print("after item %d:" % (n + 1), heard, flush=True)
            if n == 2:
                told = [s for s in heard if PAD_ONLY in s]
                assert len(told) == 1, heard
        result = harness.wait_for("the result", lambda: p.result() if p.result() != "—" else None)
        assert re.match(r"(合格|もう一度)　正確さ ", result), result
        heard = orca.wait_to_hear("the result", lambda s: result in s)
        print("at the end:", heard, flush=True)
    finally:
        p.app.kill()
        orca.stop()


if __name__ == "__main__":
    harness.run_cases([
        ("Orca says each item with its first key and finger, each verdict, and the result", lesson_by_ear),
    ], start=lambda: harness.session("openbox"))
