"""End to end: the lessons window under openbox, typed with the keypad's own keys (KP_4, KP_Decimal, KP_Enter...)
and read back through AT-SPI as a screen reader reads it.

- A lesson typed through to 合格: the key guide names the next key and its finger, the list shows the pass and
  its speed, the result box takes the focus and Enter goes on to the next lesson.
- A lesson failed on accuracy: もう一度, the keys that slipped, Enter takes the lesson again.
- Num Lock off: the keypad's 7 arrives as Home and is dropped (the caret stays), the window says Num Lock is off;
  Backspace leaves the warning, a keypad digit with Num Lock on ends it, and the item comes out whole.
- The history kept: a kill right after a lesson's item loses nothing, and the next start shows the pass again.
  Not kept: a whole lesson touches nothing in the home and XDG folders."""

import os
import re
import signal
import sys

import harness
from test_history import Home, untouched
from test_record import Drill

TITLE = "Morvatoのレッスン"
# The keypad's keys by their X key codes, as the keyboard sends them: xdotool, given the names of the keypad's
# digits, toggles Num Lock on its own to reach them.
KEYPAD = {"7": 79, "8": 80, "9": 81, "4": 83, "5": 84, "6": 85, "1": 87, "2": 88, "3": 89, "0": 90, ".": 91,
          "-": 82, "+": 86, "*": 63, "/": 106}
KP_ENTER, KP_HOME = 104, 79
# The fingers of the keys of lesson 1, written out from the ten-key fingering.
FINGERS = {"4": "人差し指", "5": "中指", "6": "薬指"}
NUM_LOCK = "Num Lock がオフです。テンキーの数字が入力されません。Num Lock キーを押してオンにしてください。"


def num_lock_on():
    from Xlib import display
    d = display.Display()
    try:
        return bool(d.screen().root.query_pointer().mask & 0x10)  # Mod2Mask
    finally:
        d.close()


class Tutor(Drill):
    """The practice window's program, with its lessons window opened from the context menu."""

    def open_lessons(self):
        self.app.focus_window(self.wid)
        self.open_menu()
        self.app.key("l")
        window = harness.wait_for("the lessons window", self.window)
        harness.wait_for("the lessons window active", lambda: window.getState().contains(
            self.app.pyatspi.STATE_ACTIVE))
        # The window manager hands it the keys a moment after the program has shown it.
        wid = harness.wait_for("its X window", lambda: self.app.x_window(720, 504))
        harness.wait_for("the keys on it", lambda: harness.xdotool("getactivewindow").strip() == wid)
        harness.wait_for("the focus on the list", lambda: (self.focused() or window).name == "レッスン")
        self.num_lock(True)
        return window

    def begin(self):
        """Opens the lessons and begins the one the list recommends with the keypad's Enter."""
        self.open_lessons()
        self.app.key(KP_ENTER)
        harness.wait_for("the focus in the entry box", lambda: (self.focused() or self).name == "入力")

    def num_lock(self, on):
        if num_lock_on() != on:
            self.app.key("Num_Lock")
        harness.wait_for("Num Lock " + ("on" if on else "off"), lambda: num_lock_on() == on)

    def focused(self):
        # Qt marks a list's current item focused too, whether the list has the focus or not.
        for n in self.app.nodes():
            try:
                if n.getState().contains(self.app.pyatspi.STATE_FOCUSED) and n.getRoleName() not in (
                        "page tab", "list item"):
                    return n
            except Exception:
                pass
        return None

    def window(self):
        return next((f for f in self.app.nodes("dialog") + self.app.nodes("frame")
                     if f.name == TITLE and self.app.showing(f)), None)

    def named(self, role, name):
        return next((n for n in self.app.nodes(role) if n.name == name and self.app.showing(n)), None)

    def lessons(self):
        node = self.named("list", "レッスン")
        return [node.getChildAtIndex(i).name for i in range(node.childCount)]

    def item(self):
        return self.named("label", "問題").description

    def progress(self):
        node = self.app.label(lambda s: re.fullmatch(r"\d+/20", s) is not None)
        return node.name if node else None

    def result(self):
        node = self.named("text", "結果")
        return self.app.text_of(node) if node else None

    def guide(self):
        return self.named("chart", "キーの案内").description

    def type_on_keypad(self, text):
        self.app.key(*(KEYPAD[c] for c in text))

    def answer(self, typed, enter=KP_ENTER):
        """Types an answer on the keypad and ends it with the keypad's Enter; waits for the next item."""
        before = self.progress()
        if typed:
            self.type_on_keypad(typed)
        self.app.key(enter)
        harness.wait_for("the next item", lambda: self.progress() != before or self.result() != "—")


def slipped(item):
    """The item with its first key typed as another key of lesson 1."""
    return ("5" if item[0] != "5" else "4") + item[1:]


def lesson_typed_through_to_a_pass():
    p = Tutor(sys.argv[1])
    try:
        p.open_lessons()
        assert p.lessons()[0] == "1. ホームポジション（4 5 6）　未挑戦　次のおすすめ", p.lessons()[0]
        assert p.lessons()[8] == "9. 仕上げ　未挑戦", p.lessons()[8]
        assert p.guide().startswith("キーの案内: "), p.guide()
        p.app.key(KP_ENTER)  # on the list's first lesson, the one it recommends
        harness.wait_for("lesson 1", lambda: p.app.label(lambda s: s.startswith("レッスン1　ホームポジション")))
        harness.wait_for("the focus in the entry box", lambda: (p.focused() or p).name == "入力")
        for n in range(20):
            assert p.progress() == "%d/20" % (n + 1), p.progress()
            item = p.item()
            assert re.fullmatch(r"[456]{3,5}", item), item
            if n == 0:  # the guide follows each key: the first, the second, then Enter
                assert p.guide() == "次のキー: %s（%s）" % (item[0], FINGERS[item[0]]), p.guide()
                p.type_on_keypad(item[0])
                harness.wait_for("the guide on the second key",
                                 lambda: p.guide() == "次のキー: %s（%s）" % (item[1], FINGERS[item[1]]))
                p.type_on_keypad(item[1:])
                harness.wait_for("the guide on Enter", lambda: p.guide() == "次のキー: Enter（小指）")
                p.answer("")
            else:
                p.answer(item)
        result = harness.wait_for("the result", lambda: p.result() if p.result() != "—" else None)
        assert re.fullmatch(r"合格　正確さ 100\.0%（目標 98%）　速さ [\d,]+ 打鍵/分（目標 60）　ミスしたキー: なし",
                            result), result
        speed = re.search(r"速さ ([\d,]+)", result).group(1)
        harness.wait_for("the pass in the list", lambda: p.lessons()[0] == "1. ホームポジション（4 5 6）　合格 %s 打鍵/分"
                         % speed)
        assert p.lessons()[1] == "2. 上の段（7 8 9）　未挑戦　次のおすすめ", p.lessons()[1]
        assert p.app.label(lambda s: s == "✓ 正解") is not None
        harness.wait_for("the focus on 次のレッスンへ", lambda: (p.focused() or p).name == "次のレッスンへ(N)")
        p.app.key("Return")  # after a pass, Enter goes on
        harness.wait_for("lesson 2", lambda: p.app.label(lambda s: s.startswith("レッスン2　上の段")))
        assert re.fullmatch(r"[4-9]{3,5}", p.item()), p.item()
    finally:
        p.app.kill()


def lesson_failed_on_accuracy():
    p = Tutor(sys.argv[1])
    try:
        p.begin()
        wrong = []
        for n in range(20):
            item = p.item()
            if n % 5 == 0:  # four slips in twenty items: far below 98 % of the keys
                p.answer(slipped(item))
                verdict = "✗ 不正解（正しくは %s）" % item
                harness.wait_for("the verdict " + verdict, lambda: p.app.label(lambda s: s == verdict))
                wrong.append(item[0])
            else:
                p.answer(item)
        result = harness.wait_for("the result", lambda: p.result() if p.result() != "—" else None)
        assert result.startswith("もう一度　正確さ "), result
        assert "（目標 98%）　速さ " in result and "（目標 60）" in result, result
        for key in set(wrong):
            assert "%s（%d回）" % (key, wrong.count(key)) in result, (key, result)
        assert p.lessons()[0] == "1. ホームポジション（4 5 6）　未合格　次のおすすめ", p.lessons()[0]
        harness.wait_for("the focus on もう一度", lambda: (p.focused() or p).name == "もう一度(A)")
        p.app.key(KP_ENTER)  # after a failure, Enter takes the lesson again
        harness.wait_for("lesson 1 again", lambda: p.progress() == "1/20")
        assert p.result() == "—"
        assert p.app.label(lambda s: s.startswith("レッスン1　ホームポジション")) is not None
        assert p.app.label(lambda s: s.startswith("レッスン2")) is None
        assert re.fullmatch(r"[456]{3,5}", p.item()), p.item()
    finally:
        p.app.kill()


def num_lock_off_is_said():
    p = Tutor(sys.argv[1])
    try:
        p.begin()
        item = p.item()
        entry = lambda: p.app.text_of(p.named("text", "入力"))  # noqa: E731
        p.type_on_keypad(item[:2])
        harness.wait_for("two keys typed", lambda: entry() == item[:2])
        p.num_lock(False)
        p.app.key(KP_HOME)  # the keypad's 7 with Num Lock off: dropped, the caret stays at the end
        harness.wait_for("the warning", lambda: p.app.label(lambda s: s == NUM_LOCK))
        p.app.key("BackSpace")  # a key that is no digit leaves the warning
        harness.wait_for("one key erased", lambda: entry() == item[:1])
        assert p.app.label(lambda s: s == NUM_LOCK), "the warning stays while Num Lock is off"
        p.num_lock(True)
        p.type_on_keypad(item[1:])
        harness.wait_for("the warning gone", lambda: p.app.label(lambda s: s == NUM_LOCK) is None)
        assert entry() == item, (entry(), item)
    finally:
        p.app.kill()


def kept_lessons_survive_a_kill():
    home = Home()
    home.keep()
    try:
        p = Tutor(sys.argv[1], env=home.env)
        try:
            p.begin()
            for _ in range(20):
                p.answer(p.item())
            result = harness.wait_for("the result", lambda: p.result() if p.result() != "—" else None)
            assert result.startswith("合格"), result
            speed = re.search(r"速さ ([\d,]+)", result).group(1)
            p.app.key("Return")  # on to lesson 2
            harness.wait_for("lesson 2", lambda: p.app.label(lambda s: s.startswith("レッスン2")))
            p.answer(p.item())
            os.kill(p.app.proc.pid, signal.SIGKILL)  # right after the item
            p.app.proc.wait(timeout=10)
        finally:
            p.app.kill()
        lines = home.lines()
        assert [l[1] for l in lines] == ["レッスン1"] * 20 + ["レッスン2"], [l[1] for l in lines]
        assert all(len(l) == 8 and l[6] == "正解" for l in lines), lines
        assert len({l[7] for l in lines[:20]}) == 1 and lines[20][7] != lines[0][7], "each lesson's own start"
        # Each answer after the keys that typed it, the killed lesson's last one too.
        assert all(keys == list(l[3]) + ["E"] for l, keys in home.keyed_answers()), home.keyed_answers()

        again = Tutor(sys.argv[1], env=home.env)
        try:
            again.open_lessons()
            assert again.lessons()[0] == "1. ホームポジション（4 5 6）　合格 %s 打鍵/分" % speed, again.lessons()[0]
            assert again.lessons()[1] == "2. 上の段（7 8 9）　未合格　次のおすすめ", again.lessons()[1]
        finally:
            again.app.kill()
    finally:
        home.remove()


def not_kept_lessons_touch_nothing():
    home = Home()
    try:
        with untouched(home):
            p = Tutor(sys.argv[1], env=home.env)
            try:
                p.begin()
                for _ in range(20):
                    p.answer(p.item())
                harness.wait_for("the result", lambda: p.result().startswith("合格"))
            finally:
                p.app.kill()
    finally:
        home.remove()


if __name__ == "__main__":
    harness.run_cases([
        ("a lesson typed on the keypad through to 合格, the guide on each key, Enter on to the next",
         lesson_typed_through_to_a_pass),
        ("a lesson failed on accuracy: もう一度, the keys that slipped, Enter takes it again",
         lesson_failed_on_accuracy),
        ("Num Lock off: the keypad's Home is dropped and said; the warning stays until a keypad digit",
         num_lock_off_is_said),
        ("history kept: a kill right after an item loses nothing, the next start shows the pass",
         kept_lessons_survive_a_kill),
        ("history not kept: a whole lesson touches no file", not_kept_lessons_touch_nothing),
    ], start=lambda: harness.session("openbox"))
