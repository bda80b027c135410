"""End to end: masked entry and high-difficulty mode through real keys, read back through AT-SPI."""

import sys

import harness
from test_practice import Practice, CORRECT

MASKED = "パスワード入力の状態"
HIGH = "高難易度モード"


def masked_then_high_difficulty():
    p = Practice(sys.argv[1])
    try:
        first = p.start()
        p.app.focus_window(p.wid)
        p.app.key("alt+c")
        harness.wait_for("the masked state", lambda: p.app.label(lambda s: s == MASKED))
        p.app.click(p.entry())
        p.app.type(first)
        shown = p.app.text_of(p.entry())
        print("masked entry reads as", repr(shown))
        assert first not in shown, shown  # never the digits themselves
        assert p.answer("", "Return") == CORRECT
        assert p.scores()["Text3"] == "1"

        p.app.focus_window(p.wid)
        p.app.key("alt+x")
        harness.wait_for("high-difficulty mode", lambda: p.app.label(lambda s: s == HIGH))
        target = p.app.label(lambda s: s.isdigit())
        x, y, _, _ = p.app.extents(target)
        assert (x - p.origin[0], y - p.origin[1]) == (1560 // 15, 360 // 15), (x, y)
        long_target = target.name
        assert 7 <= len(long_target) <= 15, long_target  # drawn from 1..999999999999999
        before = p.scores()
        assert before["Text3"] == "1" and before["Text4"] == "0"  # switching changes no count
        p.app.click(p.entry())  # Text2 now stands where Text1 stood
        assert p.answer(long_target, "Return") == CORRECT
        scores = harness.wait_for("the high row to count", lambda: p.scores()["Text4"] == "1" and p.scores())
        assert scores["Text8"] == "1" and scores["Text3"] == "1" and scores["Text7"] == "1", scores
    finally:
        p.app.kill()


if __name__ == "__main__":
    harness.run_cases([
        ("mask, answer right, switch to high difficulty, a long target counts in its row",
         masked_then_high_difficulty),
    ])
