"""Under Wine: the practice record window of Morvato.exe through real X input, read back by inspect.exe.
Answers typed at a known pace, right and wrong; F2 shows the record and leaves the keys in the entry box; the
window follows the next answer; Shift+F10's menu brings the same window to the front with the focus; its
figures and its chart's text alternative, checked against the test's own stopwatch; the copy on the
clipboard, on X and as a Windows program pastes it (CR LF line ends); the reset, Esc, Enter and 閉じる; nothing
cut off; the close box and Quit with it open. The cases run in order on one program.

    test_record.py MORVATO_EXE INSPECT_EXE [DPI]"""

import re
import sys
import time

import test_practice
import winharness
from morvato_ui import MESSAGE_BOX, SHORT, TITLE as PRACTICE_TITLE
from winharness import check_unclipped, wait_for, xdotool

DPI = int(sys.argv[3]) if __name__ == "__main__" and len(sys.argv) > 3 else 96  # other tests import this one
TITLE = "Morvatoの練習の記録"
NO_ANSWERS = "まだ解答がありません"
MENU = "#32768"  # the system's class of a popup menu
# A screen of 1024 x 768 logical pixels at the DPI: the record window, 569 logical pixels tall, fits it whole.
SCREEN = {96: "1024x768", 144: "1536x1152"}

# The record window's client area and its controls' top-left corners at 96 and at 144 DPI, below the tab strip
# (28 pixels at 96 DPI): the figures in columns 標準難易度, 高難易度, 合計 and rows 解答数, 正解数, 正解率,
# 速さ（打鍵/分）, 1問の時間, 最速の正解.
CLIENT = {96: (560, 569), 144: (840, 854)}
COLUMNS = {96: (160, 288, 416), 144: (240, 432, 624)}
ROWS = {96: (60, 86, 112, 138, 164, 190), 144: (90, 129, 168, 207, 246, 285)}
CHART = {96: (8, 244), 144: (12, 366)}
BUTTONS = {"記録をコピー(&C)": {96: (8, 536), 144: (12, 804)}, "記録をリセット(&R)": {96: (156, 536), 144: (234, 804)},
           "閉じる": {96: (464, 536), 144: (696, 804)}}

# The pace: a pause before typing and a delay between keys, so that an answer takes about 3 s, far longer
# than what X and Wine add to it.
PAUSE, KEY_DELAY_MS = 2.0, 120


def record(m):
    windows = m.windows(where=lambda w: w["title"] == TITLE)
    assert len(windows) <= 1, "%d record windows" % len(windows)
    return windows[0] if windows else None


def active_record(m):
    r = record(m)
    return r if r and r["active"] == r["hwnd"] else None


def figures(m, window=None):
    """The figures as rows of [standard, high, total] texts, read from the boxes where they stand."""
    window = window or record(m)
    return [[window.control("Edit", at=(x, y))["text"] for x in COLUMNS[m.dpi]] for y in ROWS[m.dpi]]


def chart_text(m, window=None):
    return (window or record(m)).control("MorvatoChart", at=CHART[m.dpi])["text"]


def button(m, window, caption):
    return window.control("Button", caption, at=BUTTONS[caption][m.dpi])


def seconds(text):
    match = re.fullmatch(r"(\d+)\.(\d)秒", text)
    assert match, text
    return int(match[1]) + int(match[2]) / 10


def near(got, expected, share=0.15):
    return abs(got - expected) <= share * expected


def drill(m, answers, began):
    """Types each answer (True: the target; False: the target less its last digit) at the test's pace and
    closes its verdict box. Returns (seconds, keystrokes, right) for each by the test's own clock: from
    `began` (then from the verdict box's going) to the Enter that sent it. The next answer's time runs from
    m.since."""
    taken = []
    for right in answers:
        target = m.target()["text"]
        m.focus(m.practice())
        time.sleep(PAUSE)
        typed = target if right else target[:-1]
        xdotool("type", "--delay", KEY_DELAY_MS, typed)
        sent = time.monotonic()
        m.key("Return")
        taken.append((sent - began, len(typed) + 1, right))
        box = wait_for("the verdict box", lambda: (m.verdicts() or [None])[0])
        m.focus(box)
        m.key("Return")
        began = next_target_shown(m, target)
    m.since = began
    return taken


def next_target_shown(m, old):
    """Waits for the target after `old`; the next answer's time starts there. The verdict box leaves the screen
    at once, but without a window manager Wine takes up to 2 s more to finish with it, inside the box: the
    program's clock starts after that, and meanwhile the program answers no look. So the target is seen at
    the middle of a quick look, or at the end of one that waited for the program."""
    seen = []

    def shown():
        asked = time.monotonic()
        windows = m.windows(where=lambda w: w["title"] == PRACTICE_TITLE or w["class"] == MESSAGE_BOX)
        practice = next((w for w in windows if w["class"] != MESSAGE_BOX), None)
        target = practice and m.target(practice)
        found = time.monotonic()  # after the look at the practice window's controls, which waits for the program
        if not target or target["text"] == old or any(w["class"] == MESSAGE_BOX for w in windows):
            return False
        seen.append(found if found - asked > 0.3 else (asked + found) / 2)
        return True
    wait_for("the next target", shown, every=0.02)
    return seen[0]


def expected_speed(taken):
    """Keystrokes of right answers per minute over the time of all answers."""
    return sum(keys for _, keys, right in taken if right) / sum(t for t, _, _ in taken) * 60


def median(values):
    s = sorted(values)
    return (s[(len(s) - 1) // 2] + s[len(s) // 2]) / 2


def check_timed_figures(rows, taken, column):
    speed = int(rows[3][column])
    assert near(speed, expected_speed(taken)), (speed, expected_speed(taken), taken)
    assert near(seconds(rows[4][column]), median([t for t, _, _ in taken])), (rows[4], taken)
    assert near(seconds(rows[5][column]), min(t for t, _, right in taken if right)), (rows[5], taken)


def answers_at_a_known_pace(m):
    w = m.wait_practice()
    m.click(w, m.element(w, "cmdstart"))
    began = time.monotonic()
    w = m.wait_target(SHORT[0])
    m.click(w, m.entry(w))
    wait_for("the placeholder to clear", lambda: m.entry()["text"] == "")
    m.taken = drill(m, [True, False, True, True], began)
    m.wait_target(SHORT[4])
    return m


def f2_shows_the_record_and_keeps_the_keys(m):
    w = m.practice()
    m.focus(w)
    m.key("F2")
    r = wait_for("the record window", lambda: record(m))
    assert r["class"] == "MorvatoWindow" and not r["taskbar"], "out of the taskbar, like the About dialog"
    assert tuple(r["client"][2:]) == CLIENT[m.dpi], r["client"]
    w = m.practice()
    assert w["active"] == w["hwnd"], "the practice window stays active"
    assert w.focused() == m.entry(w), "the focus stays in the entry box"
    m.type("12")
    wait_for("typing to go on in the entry box", lambda: m.entry()["text"] == "12")
    return m


def figures_of_the_answers(m):
    rows = figures(m)
    assert [row for row in rows[:3]] == [["4", "—", "4"], ["3", "—", "3"], ["75.0%", "—", "75.0%"]], rows
    assert [row[1] for row in rows[3:]] == ["—", "—", "—"], "nothing in high difficulty yet"
    for column in (0, 2):
        check_timed_figures(rows, m.taken, column)
    assert rows[3][0] == rows[3][2] and rows[4][0] == rows[4][2] and rows[5][0] == rows[5][2], rows
    text = chart_text(m)
    assert re.fullmatch(r"直近4問: 中央値 \d+\.\d秒, 最速 \d+\.\d秒, 最遅 \d+\.\d秒, 不正解 1問", text), text
    return m


def the_record_follows_each_answer(m):
    m.key("BackSpace", "BackSpace")
    wait_for("the entry box empty", lambda: m.entry()["text"] == "")
    m.taken += drill(m, [True], m.since)  # F2 and the typing above are in its time
    wait_for("the fifth answer in the record", lambda: figures(m)[0] == ["5", "—", "5"])
    rows = figures(m)
    assert rows[1:3] == [["4", "—", "4"], ["80.0%", "—", "80.0%"]], rows
    check_timed_figures(rows, m.taken, 2)
    assert chart_text(m).startswith("直近5問: ") and chart_text(m).endswith(", 不正解 1問"), chart_text(m)
    w = m.practice()
    assert w["active"] == w["hwnd"] and w.focused() == m.entry(w), "the keys are still the practice's"
    return m


def the_menu_brings_it_to_the_front(m):
    m.focus(m.practice())
    m.key("shift+F10")
    wait_for("the context menu", lambda: m.windows(where=lambda w: w["class"] == MENU))
    m.key("s")  # 練習の記録(&S)...
    r = wait_for("the record window active", lambda: active_record(m))
    assert r.focused() is not None, "the focus is in the record window"
    assert len(m.windows(where=lambda w: w["title"] == TITLE)) == 1, "still one record window"
    return m


def nothing_cut_off(m):
    r = wait_for("the record window", lambda: m.windows(extents=True, where=lambda w: w["title"] == TITLE))[0]
    check_unclipped(r)
    return m


def copy_puts_the_table_on_the_clipboard(m):
    r = record(m)
    rows = figures(m, r)
    m.click(r, button(m, r, "記録をコピー(&C)"))
    lines = wait_for("the table on the clipboard", lambda: (clipboard() or "").startswith(TITLE) and
                     clipboard().replace("\r\n", "\n").split("\n"))
    assert lines[:2] == [TITLE, "\t標準難易度\t高難易度\t合計"], lines
    headings = ["解答数", "正解数", "正解率", "速さ（打鍵/分）", "1問の時間", "最速の正解"]
    assert lines[2:8] == ["\t".join([h] + row) for h, row in zip(headings, rows)], (lines, rows)
    assert re.fullmatch(r"速さ（打鍵/時）\t[\d,]+\t—\t[\d,]+", lines[8]), lines[8]
    # What a Windows program pastes: the same text, every line ended with CR LF.
    assert winharness.WINE.clipboard() == "\r\n".join(lines), repr(winharness.WINE.clipboard())
    return m


def reset_starts_the_record_afresh(m):
    r = record(m)
    scores = m.scores()
    m.click(r, button(m, r, "記録をリセット(&R)"))
    wait_for("the record empty", lambda: figures(m) == [["—"] * 3] * 6)
    assert chart_text(m) == NO_ANSWERS, chart_text(m)
    assert m.scores() == scores, "the scoreboard keeps its counts"
    return m


def closes_with_esc_enter_and_its_button(m):
    for close in ("閉じる", "Escape", "Return"):
        r = record(m)
        if close == "閉じる":
            m.click(r, button(m, r, close))
        else:
            m.focus(r)
            m.key(close)
        wait_for("the record to close with " + close, lambda: record(m) is None)
        w = wait_for("the practice window active", lambda: m.practice()["active"] == m.practice()["hwnd"]
                     and m.practice())
        assert w.focused() == m.entry(w), "back to the entry box"
        if close != "Return":
            m.focus(w)
            m.key("shift+F10")
            wait_for("the context menu", lambda: m.windows(where=lambda x: x["class"] == MENU))
            m.key("s")
            wait_for("the record window active", lambda: active_record(m))
    return m


def closing_or_quitting_with_the_record_open(m):
    """The record only accompanies the practice: the practice window's close box ends the program with it
    open (an open About dialog would keep it running; the record does not), and so does Quit."""
    m.focus(m.practice())
    m.key("F2")
    wait_for("the record window", lambda: record(m))
    m.close_box(m.practice())
    assert m.wait_exit() == 0
    again = test_practice.Morvato(m.dpi)
    try:
        again.focus(again.wait_practice())
        again.key("F2")
        wait_for("the record window", lambda: record(again))
        again.focus(again.practice())
        again.key("alt+q")  # 終了(&Q)
        assert again.wait_exit() == 0
    finally:
        again.kill()
    return m


def clipboard():
    """The text on the X clipboard, where Wine puts what a Windows program copies."""
    from Xlib import X, display
    d = display.Display()
    try:
        w = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        prop = d.intern_atom("MORVATO_CLIPBOARD")
        w.convert_selection(d.intern_atom("CLIPBOARD"), d.intern_atom("UTF8_STRING"), prop, X.CurrentTime)
        d.flush()
        end = time.monotonic() + 5
        while time.monotonic() < end:
            if d.pending_events():
                e = d.next_event()
                if e.type == X.SelectionNotify:
                    if e.property == X.NONE:
                        return None
                    value = w.get_full_property(prop, X.AnyPropertyType)
                    return value.value.decode("utf-8") if value else None
            else:
                time.sleep(0.02)
        return None
    finally:
        d.close()


if __name__ == "__main__":
    test_practice.run(DPI, [
        ("three right and one wrong answer at a known pace", answers_at_a_known_pace),
        ("F2 shows the record without taking the keys from the entry box", f2_shows_the_record_and_keeps_the_keys),
        ("the figures: 4 answers, 3 right, 75.0%, speed and times by the test's stopwatch", figures_of_the_answers),
        ("the record follows an answer once its verdict box closes", the_record_follows_each_answer),
        ("Shift+F10's 練習の記録(&S)... brings the one record window to the front with the focus",
         the_menu_brings_it_to_the_front),
        ("record window: no text cut off", nothing_cut_off),
        ("記録をコピー(&C) puts the table on the clipboard, tab-separated, its lines ended with CR LF",
         copy_puts_the_table_on_the_clipboard),
        ("記録をリセット(&R) empties the record, not the scoreboard", reset_starts_the_record_afresh),
        ("閉じる, Esc and Enter close it and give the keys back to the entry box",
         closes_with_esc_enter_and_its_button),
        ("the practice window's close box, and Quit, end the process with the record open",
         closing_or_quitting_with_the_record_open),
    ], screen=SCREEN[DPI])
