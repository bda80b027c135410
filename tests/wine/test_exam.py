"""Under Wine: the page 検定 of Morvato.exe's lessons window through real X input, typed on the keypad's own keys
and read back by inspect.exe (the helpers are test_lessons.py's). 1分で試す(&Q) gives a minute of items: Esc asks
whether to stop, and No (いいえ), the default, goes on; with two of the answered items wrong, the boxes show the
characters of the right ones, right/answered and the grade those characters give.

    test_exam.py MORVATO_EXE INSPECT_EXE [DPI]"""

import re
import sys

import test_lessons
import test_practice
from morvato_ui import MESSAGE_BOX, verdict_text
from test_lessons import (GRADES_1_MINUTE, IDNO, IDYES, NONE, STOP_QUESTION, answer, element, f3_opens_the_window,
                          lessons, slipped, text)
from winharness import wait_for

DPI = int(sys.argv[3]) if len(sys.argv) > 3 else 96
test_lessons.DPI = DPI


def stop_question_answered_no(m):
    """Esc during a test: the question, with いいえ its default; Return on it goes on with the test."""
    m.focus(lessons(m))
    m.key("Escape")
    box = wait_for("the question", lambda: next(iter(m.windows(where=lambda w: w["class"] == MESSAGE_BOX)), None))
    assert box["title"] == "Morvato" and box["owner"] == lessons(m)["hwnd"], "modal to the lessons window"
    assert verdict_text(box) == STOP_QUESTION, verdict_text(box)
    no = next(c for c in box.controls("Button") if c["id"] == IDNO)
    yes = next(c for c in box.controls("Button") if c["id"] == IDYES)
    assert no["default"] and box.focused() == no and not yes["default"], "No is the default"
    m.focus(box)
    m.key("Return")
    wait_for("the question to close", lambda: not m.windows(where=lambda w: w["class"] == MESSAGE_BOX))
    wait_for("the keys back in the entry box", lambda: (lambda r: r["active"] == r["hwnd"] and
                                                        r["focus"] == element(m, "txtEntry", r)["hwnd"])(lessons(m)))
    assert text(m, "lblClock").startswith("本番（1分）　残り "), text(m, "lblClock")


def one_minute_test(m):
    m.focus(lessons(m))
    m.key("ctrl+Tab", "ctrl+Tab")  # past おまかせ
    wait_for("the page 検定", lambda: element(m, "cmdExam1", visible=None)["visible"])
    assert [text(m, n) for n in ("txtCharacters", "txtRight", "txtSpeed", "txtGrade")] == [NONE] * 4
    m.key("alt+q")  # 1分で試す(&Q)
    wait_for("the test under way", lambda: text(m, "lblClock").startswith("本番（1分）　残り "))
    stop_question_answered_no(m)
    right, answered = [], 0
    for n in range(10):
        item = text(m, "lblItem")
        assert text(m, "lblProgress") == "%d問目" % (n + 1), text(m, "lblProgress")
        wrong = n in (2, 6)
        answer(m, slipped(item) if wrong else item)
        answered += 1
        if not wrong:
            right.append(item)
    # The item under way when the minute ends is not scored: nothing more is typed.
    wait_for("the end of the test", lambda: text(m, "lblItem") == "終了", timeout=75)
    characters = sum(len(item) for item in right)
    assert text(m, "txtCharacters") == "{:,}".format(characters), (text(m, "txtCharacters"), right)
    assert text(m, "txtRight") == "%d/%d" % (len(right), answered), text(m, "txtRight")
    assert re.fullmatch(r"[\d,]+", text(m, "txtSpeed")), text(m, "txtSpeed")
    grade = next(g for least, g in GRADES_1_MINUTE if characters >= least)
    assert text(m, "txtGrade") == grade, (text(m, "txtGrade"), characters)
    assert text(m, "lblClock") == "1分の検定が終わりました", text(m, "lblClock")
    return m


if __name__ == "__main__":
    test_practice.run(DPI, [
        ("F3 opens the lessons window; the list レッスン offers lesson 1 first", f3_opens_the_window),
        ("the page 検定: 1分で試す(&Q); Esc asks, いいえ goes on; the boxes show the right items' characters, "
         "right/answered and the grade", one_minute_test),
    ])
