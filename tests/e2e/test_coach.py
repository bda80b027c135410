"""End to end: the page おまかせ under openbox, typed with the keypad's own key codes. A round typed with 5 held
back a beat before each press names 5 the focus key, and the pad of key speeds, read as a screen reader reads
it, gives 5 the lowest speed."""

import re
import sys
import time

import harness
from test_lessons import KEYPAD, KP_ENTER, Tutor

SLOW, QUICK = 0.45, 0.12  # seconds before a key: 5, and the others


def speeds(pad):
    """{"4": 180, ...} from 「4 180 打鍵/分（…）、5 …」; keys without a speed left out."""
    return {k: int(v.replace(",", "")) for k, v in re.findall(r"(?:^|、)(\S) ([\d,]+) 打鍵/分", pad)}


def a_slow_key_is_the_focus_key():
    p = Tutor(sys.argv[1])
    try:
        p.open_lessons()
        p.app.click(next(n for n in p.app.nodes("page tab") if n.name == "おまかせ"))
        harness.wait_for("the page おまかせ", lambda: p.named("push button", "ラウンドを始める(R)"))
        p.app.key("alt+r")
        harness.wait_for("the round", lambda: p.progress() == "1/20")
        for n in range(20):
            item = p.item()
            before = p.progress()
            for c in item:
                time.sleep(SLOW if c == "5" else QUICK)
                p.app.key(KEYPAD[c])
            time.sleep(QUICK)
            p.app.key(KP_ENTER)
            harness.wait_for("item %d answered" % (n + 1), lambda: p.progress() != before or p.item() == "終了")
        harness.wait_for("the round's end", lambda: p.item() == "終了")
        focus = harness.wait_for("the focus key", lambda: p.app.label(lambda s: s.startswith("集中するキー: ")))
        assert focus.name == "集中するキー: 5（中指）", focus.name
        pad = p.named("chart", "キーごとの速さ").description
        found = speeds(pad)
        assert set(found) == {"4", "5", "6"} and min(found, key=found.get) == "5", pad
        # Held back 0.45 s, 5 is about 130 a minute, the others at 0.12 s and the keys' own time well above:
        # compared with each other, as a busy machine slows them all.
        assert found["5"] * 3 < min(found["4"], found["6"]) * 2, found
        news = p.app.label(lambda s: s.startswith("ラウンド 1 終了。"))
        assert news is not None and "いちばん遅いキー: 5（" in news.name, news and news.name
    finally:
        p.app.kill()


if __name__ == "__main__":
    harness.run_cases([
        ("a round with 5 typed slowly names 5 the focus key, slowest on the pad", a_slow_key_is_the_focus_key),
    ], start=lambda: harness.session("openbox"))
