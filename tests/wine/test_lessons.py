"""Under Wine: the lessons window of Morvato.exe through real X input, its items typed on the keypad's own keys
(by their key codes, with Num Lock on) and read back by inspect.exe. F3 opens it; Enter on the list レッスン
begins lesson 1; its 20 items typed right give 合格 in the box 結果 and in the list; slips on four items give
もう一度. The cases run in order on one program; the page 検定 is test_exam.py's, which runs beside this.

    test_lessons.py MORVATO_EXE INSPECT_EXE [DPI]"""

import re
import sys

import test_practice
from morvato_ui import rect_of
from test_window_events import keypad_key, set_num_lock
from winharness import check_unclipped, wait_for, xdotool

DPI = int(sys.argv[3]) if __name__ == "__main__" and len(sys.argv) > 3 else 96
TITLE = "Morvatoのレッスン"
STOP_QUESTION = "検定をやめますか？やめた検定は記録しません。"
PAD_ONLY = "テンキーで打ってください（上の段の数字キーは数えません）"
NONE = "—"
IDYES, IDNO = 6, 7

# Top-left corners in the client area, from the window's twips: over 15 at 96 DPI, over 10 at 144 (halves
# rounded up).
AT = {
    "lstLessons": ((8, 56), (12, 84)),
    "lblProgress": ((360, 86), (540, 129)),
    "lblItem": ((416, 74), (624, 111)),
    "txtEntry": ((400, 123), (600, 185)),
    "lblVerdict": ((360, 180), (540, 270)),
    "txtResult": ((56, 448), (84, 672)),
    "cmdExam1": ((180, 36), (270, 54)),
    "lblClock": ((360, 36), (540, 54)),
    "txtCharacters": ((112, 164), (168, 246)),
    "txtRight": ((280, 164), (420, 246)),
    "txtSpeed": ((112, 192), (168, 288)),
    "txtGrade": ((280, 192), (420, 288)),
    "txtTarget": ((248, 38), (372, 57)),
    "lblCoachTitle": ((360, 36), (540, 54)),
}
CLASSES = {"lst": "ListBox", "lbl": "Static", "txt": "Edit", "cmd": "Button"}
# Keys by the keypad's keysyms: with Num Lock on they type these characters.
KEYPAD = {"0": "KP_0", "1": "KP_1", "2": "KP_2", "3": "KP_3", "4": "KP_4", "5": "KP_5", "6": "KP_6", "7": "KP_7",
          "8": "KP_8", "9": "KP_9", ".": "KP_Decimal", "-": "KP_Subtract", "+": "KP_Add", "*": "KP_Multiply",
          "/": "KP_Divide"}
# 級 from the characters typed right in one minute: a fifth of the five-minute marks S 1,200, A 1,000, B 800,
# C 600; D below.
GRADES_1_MINUTE = [(240, "S"), (200, "A"), (160, "B"), (120, "C"), (0, "D")]


def lessons(m):
    found = m.windows(where=lambda w: w["title"] == TITLE)
    assert len(found) <= 1, "%d lessons windows" % len(found)
    return found[0] if found else None


def element(m, name, window=None, visible=True):
    window = window or lessons(m)
    r96, r144 = AT[name]
    return window.control(CLASSES[name[:3]], at=rect_of(m.dpi, r96 + (0, 0), r144 + (0, 0))[:2], visible=visible)


def text(m, name):
    """An element's text, or None where a listing did not show the window (seen once, just after the
    question of Esc had closed): waits poll again."""
    window = lessons(m)
    return element(m, name, window)["text"] if window else None


def type_on_keypad(m, typed):
    """The keys as the keyboard sends them: by their key codes, Num Lock left as it is (on); B is Backspace."""
    xdotool("key", "--delay", "30", *("BackSpace" if c == "B" else keypad_key(KEYPAD[c]) for c in typed))


def answer(m, typed):
    """Types an answer on the keypad, ends it with the keypad's Enter and waits for the next item or the end."""
    before = (text(m, "lblProgress"), text(m, "lblItem"))
    if typed:
        type_on_keypad(m, typed)
    xdotool("key", keypad_key("KP_Enter"))
    wait_for("the next item", lambda: (text(m, "lblProgress"), text(m, "lblItem")) != before)


def slipped(item):
    """The item with its first key typed as another digit."""
    return ("5" if item[0] != "5" else "4") + item[1:]


def f3_opens_the_window(m):
    w = m.wait_practice()
    m.focus(w)
    m.key("F3")
    r = wait_for("the lessons window", lambda: lessons(m))
    assert r["class"] == "MorvatoWindow", r["class"]
    # F3 leaves the keys with the practice window; a click where the window has no control takes them there.
    xdotool("mousemove", r["client"][0] + 2, r["client"][1] + 2, "click", "1")
    r = wait_for("the lessons window active", lambda: (lambda r: r["active"] == r["hwnd"] and r)(lessons(m)))
    listed = element(m, "lstLessons", r)
    assert r["focus"] == listed["hwnd"], "the focus on the list レッスン"
    assert listed["items"][0] == "1. ホームポジション（4 5 6）　未挑戦　次のおすすめ", listed["items"]
    assert listed["items"][8] == "9. 仕上げ　未挑戦", listed["items"]
    set_num_lock(True)
    return m


def type_lesson(m, slips=(), corrected=(), due=None):
    """Types the lesson's 20 items as read from 問題, those numbered in `slips` (from 0) with a slip, those in
    `corrected` with a slip put right with Backspace; the keys due at the slips are added to `due`."""
    for n in range(20):
        assert text(m, "lblProgress") == "%d/20" % (n + 1), text(m, "lblProgress")
        item = text(m, "lblItem")
        assert re.fullmatch(r"[456]{3,5}", item), item
        if due is not None and (n in slips or n in corrected):
            due.append(item[0])
        answer(m, slipped(item) if n in slips else slipped(item)[0] + "B" + item if n in corrected else item)
    return wait_for("the result", lambda: (lambda t: t != NONE and t)(text(m, "txtResult")))


def lesson_typed_through_to_a_pass(m):
    m.focus(lessons(m))
    m.key("Return")  # on the list's first lesson, the one it recommends
    wait_for("the focus in the entry box", lambda: lessons(m)["focus"] == element(m, "txtEntry")["hwnd"])
    result = type_lesson(m)
    assert re.fullmatch(r"合格　正確さ 100\.0%（目標 98%）　速さ [\d,]+ 打鍵/分（目標 60）　ミスしたキー: なし", result), \
        result
    assert text(m, "lblItem") == "合格"
    speed = re.search(r"速さ ([\d,]+)", result).group(1)
    listed = element(m, "lstLessons")["items"]
    assert listed[0] == "1. ホームポジション（4 5 6）　合格 %s 打鍵/分" % speed, listed[0]
    assert listed[1] == "2. 上の段（7 8 9）　未挑戦　次のおすすめ", listed[1]
    return m


def a_paste_is_refused(m):
    """The item's first two keys typed, copied and pasted after themselves: the entry goes back to the two keys
    and the verdict says why, whole; a key typed then comes after them. All erased again, on an item typed with a
    slip."""
    item = text(m, "lblItem")
    type_on_keypad(m, item[:2])
    wait_for("two keys typed", lambda: text(m, "txtEntry") == item[:2])
    xdotool("key", "--delay", "30", "shift+Home", "ctrl+c", "End", "ctrl+v")
    wait_for("the paste refused", lambda: text(m, "lblVerdict") == "貼り付けた文字は数えません。キーで打ってください。")
    assert text(m, "txtEntry") == item[:2], text(m, "txtEntry")
    window = m.window(TITLE, extents=True)
    check_unclipped(window, [element(m, "lblVerdict", window)])
    type_on_keypad(m, item[2])
    wait_for("typed on after the two keys", lambda: text(m, "txtEntry") == item[:3])
    type_on_keypad(m, "BBB")
    wait_for("the entry empty", lambda: text(m, "txtEntry") == "")


def the_top_row_is_refused(m):
    """The item's first key typed on the keypad, its second twice on the main keyboard's top row: not taken, and
    the verdict says why, whole. Erased again."""
    item = text(m, "lblItem")
    type_on_keypad(m, item[0])
    wait_for("one key typed", lambda: text(m, "txtEntry") == item[0])
    xdotool("key", "--delay", "30", item[1], item[1])
    wait_for("the top row refused", lambda: text(m, "lblVerdict") == PAD_ONLY)
    assert text(m, "txtEntry") == item[0], text(m, "txtEntry")
    window = m.window(TITLE, extents=True)
    check_unclipped(window, [element(m, "lblVerdict", window)])
    type_on_keypad(m, "B")
    wait_for("the entry empty", lambda: text(m, "txtEntry") == "")


def lesson_failed_on_accuracy(m):
    m.focus(lessons(m))
    m.key("alt+a")  # もう一度(&A): lesson 1 again
    wait_for("lesson 1 again", lambda: text(m, "lblProgress") == "1/20" and text(m, "txtResult") == NONE)
    the_top_row_is_refused(m)
    a_paste_is_refused(m)
    due = []
    result = type_lesson(m, slips=(0, 5), corrected=(10, 15), due=due)
    found = re.fullmatch(r"もう一度　正確さ (\d+\.\d)%（目標 98%）　速さ [\d,]+ 打鍵/分（目標 60）　ミスしたキー: (.+)",
                         result)
    assert found and float(found.group(1)) < 98.0, result
    # The slips put right count as the others do.
    for key in set(due):
        assert "%s（%d回）" % (key, due.count(key)) in found.group(2), (key, due, result)
    assert text(m, "lblItem") == "もう一度"
    assert element(m, "lstLessons")["items"][0].startswith("1. ホームポジション（4 5 6）　合格 "), \
        "the pass before stays"
    return m


if __name__ == "__main__":
    test_practice.run(DPI, [
        ("F3 opens the lessons window; the list レッスン offers lesson 1 first", f3_opens_the_window),
        ("lesson 1 begun with Enter on the list and typed right: 合格 in 結果 and in the list",
         lesson_typed_through_to_a_pass),
        ("lesson 1 again, the top row and a paste refused, four slips, two put right: もう一度, every slip named, "
         "the pass before kept",
         lesson_failed_on_accuracy),
    ])
