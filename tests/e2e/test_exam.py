"""End to end: the lessons window's page 検定 under openbox, typed with the keypad's own keys.

- A 1-minute test with two wrong items, kept in the history: Esc asks whether to stop and 「いいえ」 (the default)
  goes on; at the end 文字数 is the characters of the right items alone, 正答数/解答数 and 打鍵/分 follow from the
  items typed, and 級 is the band of a fifth of the 5-minute characters. The file holds each item answered and
  the one on screen at the end as 時間切れ; the next start lists the test on the record's page これまで and beside
  the test.
- A kill right after a test's item loses nothing of it."""

import os
import re
import signal
import sys

import harness
from test_history import Home, Keeper
from test_lessons import Tutor

# The bands of the 5-minute test, in characters typed right: S 1,200, A 1,000, B 800, C 600; D below.
BANDS = [("S", 1200), ("A", 1000), ("B", 800), ("C", 600)]
STOP_QUESTION = "検定をやめますか？やめた検定は記録しません。"


def grade(characters, minutes):
    return next((g for g, least in BANDS if characters * 5 >= least * minutes), "D")


def grouped(n):
    return "{:,}".format(n)


class Examinee(Tutor, Keeper):
    """The lessons window's page 検定, and the record's page これまで, of a run in a home of the test's own."""

    def exam_page(self):
        self.open_lessons()
        self.app.click(next(n for n in self.app.nodes("page tab") if n.name == "検定"))
        harness.wait_for("the page 検定", lambda: self.named("push button", "1分で試す(Q)"))

    def start_one_minute(self):
        self.app.key("alt+q")
        harness.wait_for("the first item", lambda: self.number() == "1問目")
        harness.wait_for("the focus in the entry box", lambda: (self.focused() or self).name == "入力")

    def number(self):
        node = self.app.label(lambda s: re.fullmatch(r"\d+問目", s) is not None)
        return node.name if node else None

    def clock(self):
        node = self.app.label(lambda s: s.startswith("本番（1分）　残り ") or s.endswith("分の検定が終わりました"))
        return node.name if node else None

    def seconds_left(self):
        m = re.search(r"残り (\d+):(\d\d)$", self.clock() or "")
        return int(m.group(1)) * 60 + int(m.group(2)) if m else 0

    def box(self, name):
        return self.app.text_of(self.named("text", name))

    def answer_item(self, typed):
        before = self.number()
        self.type_on_keypad(typed)
        self.app.key(104)  # the keypad's Enter
        harness.wait_for("the next item", lambda: self.number() != before or self.clock().endswith("終わりました"))


def mistyped(item):
    return ("1" if item[0] != "1" else "2") + item[1:]


def one_minute_scored_and_kept():
    home = Home()
    home.keep()
    try:
        p = Examinee(sys.argv[1], home)
        try:
            p.exam_page()
            p.start_one_minute()
            right, answered, n = [], [], 0
            while p.seconds_left() > 8:
                item = p.item()
                assert re.fullmatch(r"[0-9./*+-]{3,}", item), item
                wrong = n in (1, 3)
                p.answer_item(mistyped(item) if wrong else item)
                answered.append((item, not wrong))
                if not wrong:
                    right.append(item)
                n += 1
                if n == 2:  # Esc asks; いいえ, the default, goes on with the same item
                    item = p.item()
                    p.app.key("Escape")
                    alert = harness.wait_for("the question", p.app.alert)
                    assert p.app.alert_text(alert) == STOP_QUESTION, p.app.alert_text(alert)
                    p.app.key("Return")
                    harness.wait_for("the question gone", lambda: not p.app.alert())
                    assert p.item() == item and p.number() == "3問目", (p.item(), p.number())
                    harness.wait_for("the focus in the entry box", lambda: (p.focused() or p).name == "入力")
            last = p.item()
            p.type_on_keypad(last[:2])  # under way when the time runs out: counts for nothing
            harness.wait_for("the end", lambda: p.clock() == "1分の検定が終わりました", timeout=20)
            characters = sum(len(i) for i in right)
            assert p.box("文字数") == grouped(characters), (p.box("文字数"), characters)
            assert p.box("正答数/解答数") == "%d/%d" % (len(right), len(answered)), p.box("正答数/解答数")
            # Net speed: the keystrokes of the right items, Enter included, over the test's one minute.
            assert p.box("打鍵/分") == grouped(characters + len(right)), p.box("打鍵/分")
            assert p.box("級") == grade(characters, 1), (p.box("級"), characters)
            os.kill(p.app.proc.pid, signal.SIGKILL)
            p.app.proc.wait(timeout=10)
        finally:
            p.app.kill()

        lines = home.lines()
        assert [l[1] for l in lines] == ["検定1分"] * (len(answered) + 1), [l[1] for l in lines]
        assert [(l[2], l[6]) for l in lines] == [(i, "正解" if ok else "不正解") for i, ok in answered] + [
            (last, "時間切れ")], lines
        assert len({l[7] for l in lines}) == 1, "one test's start"
        # Each answer after the keys that typed it; the item the time ran out on has none.
        kept = home.keyed_answers()
        assert all(keys == list(l[3].lstrip("\\")) + ["E"] for l, keys in kept[:-1]) and kept[-1][1] is None, kept

        again = Examinee(sys.argv[1], home)
        try:
            best = "1分 %s文字（%s）" % (grouped(characters), grade(characters, 1))
            page = again.history_page()
            assert page is not None
            tests = again.app.label(lambda s: s.startswith("検定の記録"))
            assert tests.name == "検定の記録　最高: " + best, tests.name
            table = again.named("table", "検定の記録").queryTable()
            row = [table.getAccessibleAt(0, c).name for c in range(4)]
            assert row[1:] == ["1分", grouped(characters), grade(characters, 1)], row
            assert table.nRows == 1, table.nRows
            again.close_record()
            again.exam_page()
            assert again.app.label(lambda s: s == "これまでの最高: " + best) is not None
        finally:
            again.app.kill()
    finally:
        home.remove()


def a_kill_after_a_test_item_loses_nothing():
    home = Home()
    home.keep()
    try:
        p = Examinee(sys.argv[1], home)
        try:
            p.exam_page()
            p.start_one_minute()
            items = []
            for _ in range(2):
                items.append(p.item())
                p.answer_item(items[-1])
            os.kill(p.app.proc.pid, signal.SIGKILL)  # right after the second item
            p.app.proc.wait(timeout=10)
        finally:
            p.app.kill()
        assert [(l[1], l[2], l[6]) for l in home.lines()] == [("検定1分", i, "正解") for i in items]
    finally:
        home.remove()


if __name__ == "__main__":
    harness.run_cases([
        ("a 1-minute test with two wrong items: scored exactly, Esc asks and いいえ goes on, kept and listed",
         one_minute_scored_and_kept),
        ("a kill right after a test's item loses nothing", a_kill_after_a_test_item_loses_nothing),
    ], start=lambda: harness.session("openbox"))
