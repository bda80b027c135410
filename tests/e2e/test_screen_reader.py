"""End to end with a screen reader: Orca 43 on a desktop with a window manager (openbox), one round played with
the keyboard alone, and what Orca says read from its own log. The target must be heard after the start,
after each verdict box closes and after the difficulty toggle; the entry and scoreboard boxes say what they
are when they take the focus."""

import sys

import harness
from test_practice import Practice, CORRECT, WRONG

STANDARD_BOX = "打ち込む所（標準難易度）"
HIGH_BOX = "打ち込む所（高難易度）"


def one_round_by_ear():
    orca = harness.ScreenReader()
    p = Practice(sys.argv[1])
    try:
        orca.wait_to_hear("the practice window", lambda s: s.startswith("Morvato frame"))
        p.app.focus_window(p.wid)
        p.app.key("space")  # Start has the focus when the window opens
        target = p.target()
        heard = orca.wait_to_hear("the first target " + target, lambda s: target in s)
        assert any(STANDARD_BOX in s for s in heard), heard  # the box it belongs to, then the number
        print("after start:", heard, flush=True)

        for typed, verdict in ((target, CORRECT), ("1", WRONG)):
            p.app.type(typed)
            p.app.key("Return")
            orca.wait_to_hear("the verdict", lambda s: s == verdict)
            p.app.key("Return")
            harness.wait_for("the verdict box to close", lambda: not p.app.alert())
            target = p.target()
            heard = orca.wait_to_hear("the next target " + target, lambda s: target in s)
            assert any(STANDARD_BOX in s for s in heard), heard
            print("after the verdict:", heard, flush=True)

        p.app.key("alt+x")
        long_target = harness.wait_for("a long target", lambda: len(p.target()) > 6 and p.target())
        heard = orca.wait_to_hear("the long target " + long_target, lambda s: long_target in s)
        assert any(HIGH_BOX in s for s in heard), heard
        print("after Alt+X:", heard, flush=True)

        p.app.key("Tab")  # from the high-difficulty box (tab 14) to the first scoreboard box (tab 21)
        heard = orca.wait_to_hear("the scoreboard box's name", lambda s: "標準難易度 正解数" in s)
        print("on a scoreboard box:", heard, flush=True)
        assert p.scores()["Text3"] == "1" and p.scores()["Text5"] == "1"
    finally:
        p.app.kill()
        orca.stop()


if __name__ == "__main__":
    harness.run_cases([
        ("Orca speaks the target after the start, each verdict and Alt+X, and names the boxes", one_round_by_ear),
    ], start=lambda: harness.session("openbox"))
