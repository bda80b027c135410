"""End to end: the built program in Xvfb, real mouse and key events, read back through AT-SPI.
Start, a right answer, a wrong one, the keypad's Enter, the scoreboard, the same first target in every run,
Quit, and the close box."""

import sys

import harness

CORRECT = "入力した数字は正解です 良く出来ました\uff61 "
WRONG = "入力した数字は間違っています\u3000もっと練習しましょう。"
PLACEHOLDER = "ここに数字を打ち込んでください。"
START = "数字入力練習を開始する(R)"

# Scoreboard boxes by their place in the window (twips).
BOXES = {"Text3": (6000, 1440), "Text5": (7080, 1440), "Text4": (6000, 2160), "Text6": (7080, 2160),
         "Text7": (6000, 3360), "Text9": (7080, 3360), "Text8": (6000, 3960), "Text10": (7080, 3960)}
ENTRY = (120, 1920)


class Practice:
    def __init__(self, binary, env=None):
        self.app = harness.App(binary, env=env)
        self.frame = harness.wait_for("the practice window", lambda: self.app.frame("Morvato"))
        self.origin = self.app.extents(self.frame)[:2]
        self.wid = harness.wait_for("its X window", lambda: self.app.x_window(529, 301))

    def box(self, name):
        return self.app.element_at(("text",), *BOXES[name], self.origin)

    def scores(self):
        return {name: self.app.text_of(self.box(name)) for name in BOXES}

    def entry(self):
        return self.app.element_at(("text", "password text"), *ENTRY, self.origin)

    def target(self):
        node = harness.wait_for("a target", lambda: self.app.label(lambda s: s.isdigit()))
        return node.name

    def start(self):
        self.app.click(harness.wait_for("the Start button", lambda: self.app.button(START)))
        return self.target()

    def answer(self, typed, key):
        """Types an answer, confirms it with `key`, reads the verdict, closes it; returns the verdict text."""
        self.app.focus_window(self.wid)
        if typed:
            self.app.type(typed)
        self.app.key(key)
        alert = harness.wait_for("the verdict box", self.app.alert)
        verdict = self.app.alert_text(alert)
        self.app.key("Return")
        harness.wait_for("the verdict box to close", lambda: not self.app.alert())
        return verdict


def welcome_then_right_and_wrong_answers():
    p = Practice(sys.argv[1])
    try:
        welcome = p.app.label(lambda s: s.startswith("このソフトは数字入力練習の支援をします。"))
        assert welcome is not None
        assert p.app.button(START) is not None
        assert p.app.button("OK(Z)") is None  # hidden on the welcome screen
        assert set(p.scores().values()) == {"0"}

        first = p.start()
        assert 1 <= len(first) <= 6 and first[0] != "0", first
        entry = p.entry()
        assert p.app.text_of(entry) == PLACEHOLDER
        p.app.click(entry)
        harness.wait_for("the placeholder to clear", lambda: p.app.text_of(p.entry()) == "")

        verdict = p.answer(first, "Return")
        assert verdict == CORRECT, verdict
        second = p.target()
        scores = harness.wait_for("the right answer counted", lambda: p.scores()["Text3"] == "1" and p.scores())
        assert scores == {"Text3": "1", "Text5": "0", "Text4": "0", "Text6": "0",
                          "Text7": "1", "Text9": "0", "Text8": "0", "Text10": "0"}, scores
        assert p.app.text_of(p.entry()) == ""

        verdict = p.answer(second + "1", "KP_Enter")  # one digit too many, confirmed with the keypad's Enter
        assert verdict == WRONG, verdict
        scores = harness.wait_for("the wrong answer counted", lambda: p.scores()["Text5"] == "1" and p.scores())
        assert scores["Text3"] == "1" and scores["Text9"] == "1", scores
        assert p.target() != second  # a new number, not the same one again

        # Keyboard only: Alt+R resets the counts now that Start is gone, and Quit ends the process.
        p.app.focus_window(p.wid)
        p.app.key("alt+r")
        harness.wait_for("the counts reset", lambda: p.scores()["Text3"] == "0")
        assert p.scores()["Text7"] == "1"
        p.app.key("alt+q")
        assert p.app.wait_exit() == 0
        return first
    finally:
        p.app.kill()


def every_run_starts_alike(first_target):
    p = Practice(sys.argv[1])
    try:
        assert p.start() == first_target
        p.app.send_close(p.wid)  # the close box
        assert p.app.wait_exit() == 0
    finally:
        p.app.kill()


if __name__ == "__main__":
    harness.run_cases([
        ("welcome, right and wrong answers, keypad Enter, Alt+R, Quit", welcome_then_right_and_wrong_answers),
        ("every run shows the same first target; the close box ends the process", every_run_starts_alike),
    ])
