"""Under Wine: each key's speed on the record's page 苦手なキー of Morvato.exe, from the practice window's keys. The
run's first three targets typed on the keypad (by its key codes, Num Lock on) give every key that was typed
after another a speed; with the history kept, the next start shows the same keys' speeds when the record is
the first window opened, with F2. Typed on the main keyboard's top row, the same answers give no key a speed.

    test_key_speeds.py MORVATO_EXE INSPECT_EXE [DPI]"""

import re
import sys

import winharness
from morvato_ui import SHORT, Morvato
from test_lessons import KEYPAD
from test_record import record
from test_weak_keys import on_page, strip
from test_window_events import keypad_key, set_num_lock
from winharness import wait_for, xdotool

DPI = int(sys.argv[3]) if __name__ == "__main__" and len(sys.argv) > 3 else 96

# 280825, 936750, 600054: each key after an answer's first has its time from the key before. 9 and 1 have none.
TIMED = {"0", "2", "3", "4", "5", "6", "7", "8"}
NO_SPEEDS = "速さのまだないキー: 4 5 6 7 8 9 1 2 3 0 . - / + *"


def keys_with_speeds(text):
    """The keys the pad's text gives a speed: 「4 180 打鍵/分（…）、5 …」; and the keys it says have none."""
    found = set(re.findall(r"(?:^|、)(\S) [\d,]+ 打鍵/分", text))
    none = re.search(r"速さのまだないキー: ([^。]*)", text)
    return found, (none.group(1).split() if none else [])


def practise(on_keypad):
    """The first three targets answered right, typed on the keypad or on the top row."""
    m = Morvato(DPI)
    w = m.wait_practice()
    m.click(w, m.element(w, "cmdstart"))
    w = m.wait_target(SHORT[0])
    m.click(w, m.entry(w))
    wait_for("the placeholder to clear", lambda: m.entry()["text"] == "")
    for n, target in enumerate(SHORT[:3]):
        m.wait_target(target)
        if on_keypad:
            set_num_lock(True)
            m.focus(m.practice())
            xdotool("key", "--delay", "120", *(keypad_key(KEYPAD[c]) for c in str(target)))
            xdotool("key", keypad_key("KP_Enter"))
            box = wait_for("the verdict box", lambda: (m.verdicts() or [None])[0])
            m.focus(box)
            m.key("Return")
            wait_for("the verdict box to close", lambda: not m.verdicts())
        else:
            m.answer(str(target))
    m.wait_target(SHORT[3])
    return m


def speeds(m):
    """F2, then a click on the record's tab 苦手なキー and 速さで表示する: the speed pad's text."""
    m.focus(m.practice())
    m.key("F2")
    r = wait_for("the record window", lambda: record(m))
    s = strip(r)
    tab = s["tabs"][1]["rect"]
    m.click(r, {"rect": [s["rect"][0] + tab[0], s["rect"][1] + tab[1], tab[2], tab[3]]})
    m.focus(on_page(m, 1))
    m.key("alt+p")
    chart = wait_for("the pad of speeds", lambda: next(
        (c for c in record(m).controls("MorvatoChart", visible=True) if "打鍵/分" in c["text"] or
         c["text"].startswith("速さのまだないキー")), None))
    return chart["text"]


def keypad_keys_count_and_come_back():
    winharness.WINE.run("wine", "reg", "add", r"HKCU\Software\Morvato\history", "/v", "keep", "/t", "REG_SZ", "/d",
                        "1", "/f")
    try:
        m = practise(on_keypad=True)
        try:
            found, none = keys_with_speeds(speeds(m))
            assert found == TIMED and none[:2] == ["9", "1"], (found, none)
        finally:
            m.kill()
        again = Morvato(DPI)  # the next start: the record first, nothing typed
        try:
            again.wait_practice()
            text = speeds(again)
            found, none = keys_with_speeds(text)
            assert found == TIMED, text
            print("  the next start:", text, flush=True)
        finally:
            again.kill()
    finally:
        set_num_lock(False)
        winharness.WINE.run("wine", "reg", "delete", r"HKCU\Software\Morvato", "/f")


def top_row_keys_count_for_none():
    m = practise(on_keypad=False)
    try:
        assert speeds(m) == NO_SPEEDS
    finally:
        m.kill()


if __name__ == "__main__":
    winharness.run_cases([
        ("the practice window's keypad keys give the keys their speeds, and the next start shows them with F2",
         keypad_keys_count_and_come_back),
        ("typed on the top row, the same answers give no key a speed", top_row_keys_count_for_none),
    ], DPI)
