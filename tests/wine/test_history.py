"""Under Wine: the practice history of Morvato.exe with real keys, real files in the prefix and its real registry,
read back by inspect.exe. The cases run in order in one prefix, each starting the program it needs.

- Never turned on: a practice with the record's three pages opened leaves the prefix's user folders and
  HKEY_CURRENT_USER as they were (`wine reg export` before and after; what Wine rewrites by itself around a run
  that only shows the welcome screen is the only change allowed, and there is none), and makes no Morvato
  folder.
- The page これまで: every element in its place at the DPI, nothing cut off (the table's headings and cells
  inside their columns), the Tab order through it, the access keys.
- Turned on with Alt+K after a first answer: the file in %LOCALAPPDATA%\\Morvato with its head and a line a
  answer ended by a line feed, the setting in HKCU; the program killed right after an answer loses nothing, and
  a second run shows the first run's answers on the page (totals, the table's rows read from the list view, the
  chart painted). Another run in a time zone west of UTC with a half hour writes its offset after the lines of
  the runs before.

Faults, turning off and an assistive tool's turning on are in test_history_faults.py, which runs beside this.

    test_history.py MORVATO_EXE INSPECT_EXE [DPI]"""

import datetime
import getpass
import os
import re
import subprocess
import sys
import zoneinfo

import winharness
from morvato_ui import CORRECT, MESSAGE_BOX, SHORT, WRONG, Morvato, rect_of, verdict_text
from test_record import TITLE, active_record, record
from test_weak_keys import open_from_the_menu
from winharness import check_unclipped, wait_for

DPI = int(sys.argv[3]) if __name__ == "__main__" and len(sys.argv) > 3 else 96  # test_fonts imports this one

NOT_KEPT = "このパソコンには記録を残していません。"
KEEPING = "解答のたびに、下の場所に記録を残しています。"
CHECK_BOX = "練習の記録をこのパソコンに残す(&K)"
FOLDER_BUTTON = "フォルダーを開く(&O)"
QUESTION = ("これまでにこのパソコンに残した練習の記録を削除しますか？\n"
            "「いいえ」を選ぶと、記録はそのまま残ります（これからの解答は残しません）。")
HEAD = "\ufeffmorvato-history\t4\n日時\tモード\t問題\t入力\tミリ秒\t打鍵数\t正誤\t開始\n"
HEADINGS = ["日付", "解答数", "正解率", "速さ（打鍵/分）", "1問の時間"]
TEST_HEADINGS = ["日付", "検定", "文字数", "級（目安）"]
IDYES, IDNO = 6, 7

# The page これまで: each element's class, text with the history off, and rectangle in the client area at 96 and
# at 144 DPI (twips over 15, and over 10 with halves rounded up).
PAGE = {
    "chkKeep": ("Button", CHECK_BOX, (8, 36, 392, 20), (12, 54, 588, 30)),
    "cmdFolder": ("Button", FOLDER_BUTTON, (416, 34, 136, 25), (624, 51, 204, 38)),
    "lblPath": ("Static", "保存先", (8, 61, 64, 17), (12, 92, 96, 26)),
    "txtPath": ("Edit", "—", (72, 60, 480, 18), (108, 90, 720, 27)),
    "lblKeeping": ("Static", NOT_KEPT, (8, 84, 544, 34), (12, 126, 816, 51)),
    "lblDays": ("Static", "練習した日数", (8, 123, 104, 17), (12, 185, 156, 26)),
    "txtDays": ("Edit", "—", (112, 122, 96, 18), (168, 183, 144, 27)),
    "lblAllAnswers": ("Static", "総解答数", (232, 123, 80, 17), (348, 185, 120, 26)),
    "txtAllAnswers": ("Edit", "—", (312, 122, 96, 18), (468, 183, 144, 27)),
    "lblBest": ("Static", "最高の速さ", (8, 149, 104, 17), (12, 224, 156, 26)),
    "txtBest": ("Edit", "—", (112, 148, 96, 18), (168, 222, 144, 27)),
    "lblSinceLast": ("Static", "", (232, 149, 176, 17), (348, 224, 264, 26)),
    "lblUnreadable": ("Static", "", (416, 149, 136, 17), (624, 224, 204, 26)),
    "picDays": ("MorvatoChart", "まだ記録がありません", (8, 172, 544, 128), (12, 258, 816, 192)),
    "tblDays": ("SysListView32", "", (8, 308, 544, 136), (12, 462, 816, 204)),
    "lblTests": ("Static", "検定の記録\u3000最高: —", (8, 449, 544, 17), (12, 674, 816, 26)),
    "tblTests": ("SysListView32", "", (8, 468, 544, 64), (12, 702, 816, 96)),
}
TABLES = ("tblDays", "tblTests")
# Tab from the check box: the page in its tab order, then the buttons below the pages and the strip.
TAB_ORDER = ["txtPath", "cmdFolder", "txtDays", "txtAllAnswers", "txtBest", "picDays", "tblDays", "tblTests",
             ("Button", "記録をコピー(&C)"), ("Button", "記録をリセット(&R)"), ("Button", "閉じる"),
             ("SysTabControl32", ""), "chkKeep"]
LVS_REPORT, LVS_SINGLESEL, LVS_SHOWSELALWAYS, LVS_NOSORTHEADER = 0x1, 0x4, 0x8, 0x8000
LVS_EX_FULLROWSELECT = 0x20


# --- the prefix ------------------------------------------------------------------------------------------
def prefix():
    return winharness.WINE.env["WINEPREFIX"]


def users():
    return os.path.join(prefix(), "drive_c", "users")


def local():
    """%LOCALAPPDATA% of the prefix's user, as the Linux side sees it."""
    return os.path.join(users(), getpass.getuser(), "AppData", "Local")


def folder():
    return os.path.join(local(), "Morvato")


def history():
    return os.path.join(folder(), "history.tsv")


def windows_path():
    return "C:\\users\\%s\\AppData\\Local\\Morvato\\history.tsv" % getpass.getuser()


def registry():
    """HKEY_CURRENT_USER as `wine reg export` writes it: {key: [its value lines]}."""
    out_file = os.path.join(winharness.WINE.dir, "hkcu.reg")
    winharness.WINE.run("wine", "reg", "export", "HKEY_CURRENT_USER", out_file, "/y")
    with open(out_file, encoding="utf-16") as f:
        text = f.read().replace("\\\n", "")  # a long value goes on over lines ending in a backslash
    keys, key = {}, None
    for line in text.splitlines():
        if line.startswith("[") and line.endswith("]"):
            key = keys.setdefault(line[1:-1], [])
        elif key is not None and line.strip():
            key.append(line.strip())
    return keys


def changed_keys(before, after):
    return {k for k in set(before) | set(after) if before.get(k) != after.get(k)}


def files():
    """Every file and folder under the prefix's user folders: {path: (size, modified)}, a folder's size None."""
    out = {}
    for d, dirs, names in os.walk(users()):
        for name in dirs + names:
            p = os.path.join(d, name)
            st = os.lstat(p)
            out[p] = (None if name in dirs else st.st_size, st.st_mtime_ns)
    return out


def changed_files(before, after):
    return {p for p in set(before) | set(after) if before.get(p) != after.get(p)}


def setting():
    """The value keep of HKCU\\Software\\Morvato\\history, or None where `wine reg query` finds none."""
    found = subprocess.run(["wine", "reg", "query", "HKCU\\Software\\Morvato\\history", "/v", "keep"],
                           env=winharness.WINE.env, capture_output=True, text=True)
    match = re.search(r"keep\s+REG_SZ\s+(\S+)", found.stdout)
    return match[1] if match else None


def program_key():
    return subprocess.run(["wine", "reg", "query", "HKCU\\Software\\Morvato"], env=winharness.WINE.env,
                          capture_output=True).returncode == 0


def lines():
    """The history file's bytes after its head, as lines (each ended by a line feed, never CR LF)."""
    with open(history(), "rb") as f:
        data = f.read()
    assert b"\r" not in data, "lines end with a line feed alone"
    text = data.decode("utf-8")
    assert text.startswith(HEAD), repr(text[:80])
    body = text[len(HEAD):]
    assert body.endswith("\n") or body == "", repr(body[-40:])
    return [line.split("\t") for line in body.split("\n")[:-1]]


def answers():
    """(target, entry, keystrokes, verdict) of each answer in the file, with its date and time checked."""
    out = []
    for cells in lines():
        assert len(cells) == 7 and re.fullmatch(r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d", cells[0]), cells
        assert cells[1] == "標準難易度" and re.fullmatch(r"\d+", cells[4]), cells
        out.append((cells[2], cells[3], cells[5], cells[6]))
    return out


# --- the program -----------------------------------------------------------------------------------------
def start(env=None):
    m = Morvato(DPI)
    if env:  # the same program, started with more in its environment
        m.proc.kill()
        m.proc.wait()
        m.proc = subprocess.Popen(["wine", winharness.EXE], env=dict(winharness.WINE.env, **env),
                                  stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    w = m.wait_practice()
    m.click(w, m.element(w, "cmdstart"))
    w = m.wait_target(SHORT[0])
    m.click(w, m.entry(w))
    wait_for("the placeholder to clear", lambda: m.entry()["text"] == "")
    return m


def answer(m, typed, verdict=CORRECT):
    """An answer; the box that opens is its verdict, and no other box opens. Done once the next target shows:
    the answer is kept before that."""
    target = m.target()["text"]
    box = m.answer(typed)
    assert verdict_text(box) == verdict, verdict_text(box)
    wait_for("the next target", lambda: m.target()["text"] != target)
    assert not m.windows(where=lambda w: w["class"] == MESSAGE_BOX), "no other box"


def element(m, window, name, visible=True):
    cls, _, r96, r144 = PAGE[name]
    return window.control(cls, at=rect_of(m.dpi, r96, r144)[:2], visible=visible)


def history_page(m):
    """The record from the menu, active, turned round from its first page to its last: これまで."""
    open_from_the_menu(m)
    m.focus(record(m))
    m.key("ctrl+Prior")
    return wait_for("the page これまで", lambda: (lambda r: r and element(m, r, "chkKeep", None)["visible"] and r)(
        record(m)))


def page(m):
    r = record(m)
    return {name: element(m, r, name) for name in PAGE}


def status(m):
    return element(m, record(m), "lblKeeping")["text"]


def close_record(m):
    m.focus(record(m))
    m.key("Escape")
    wait_for("the record to close", lambda: record(m) is None)


def activate(m, window):
    """A click on the window's label 保存先, as a user brings it to the front."""
    m.click(window, element(m, window, "lblPath"))
    return wait_for("the record window active", lambda: active_record(m))


# --- the cases -------------------------------------------------------------------------------------------
def never_turned_on_touches_nothing():
    # What Wine itself changes around a run that shows the welcome screen and quits with a click on 終了: the
    # first click on a button makes an empty key of Wine's own (Software\Wine\Temporary System Parameters).
    reg, held = registry(), files()
    m = Morvato(DPI)
    w = m.wait_practice()
    m.click(w, m.element(w, "cmdend"))
    assert m.wait_exit() == 0
    noise_keys, noise_files = changed_keys(reg, registry()), changed_files(held, files())
    reg, held = registry(), files()
    m = start()
    try:
        answer(m, str(SHORT[0]))
        answer(m, "12", WRONG)
        open_from_the_menu(m)  # 速さ
        for turned in ("the page 苦手なキー", "the page これまで"):
            m.focus(record(m))
            m.key("ctrl+Tab")
            wait_for(turned, lambda: record(m).controls("SysTabControl32")[0]["selected"] ==
                     (1 if "苦手" in turned else 2))
        shown = page(m)
        assert not shown["chkKeep"]["checked"] and shown["lblKeeping"]["text"] == NOT_KEPT
        assert [shown[n]["text"] for n in ("txtPath", "txtDays", "txtAllAnswers", "txtBest")] == ["—"] * 4
        assert shown["tblDays"]["rows"] == [], shown["tblDays"]["rows"]
        close_record(m)
        answer(m, str(SHORT[2]))
        m.focus(m.practice())
        m.key("alt+q")  # Quit: where a history is kept, it is put on the disk first
        assert m.wait_exit() == 0
    finally:
        m.kill()
    assert changed_keys(reg, registry()) - noise_keys == set(), changed_keys(reg, registry()) - noise_keys
    assert changed_files(held, files()) - noise_files == set(), changed_files(held, files()) - noise_files
    made = [os.path.join(d, n) for d, ds, _ in os.walk(os.path.join(prefix(), "drive_c")) for n in ds
            if n.lower() == "morvato"]
    assert made == [], made
    assert not program_key()


def the_page_in_place_and_by_keyboard():
    m = start()
    try:
        r = history_page(m)
        assert record(m).focused() == element(m, r, "chkKeep"), "the focus on the page's first element"
        r = record(m)
        for name, (cls, text, r96, r144) in PAGE.items():
            c = element(m, r, name)
            assert tuple(c["rect"]) == rect_of(m.dpi, r96, r144), (name, c["rect"])
            assert c["text"] == text, (name, c["text"])
        for name in ("txtPath", "txtDays", "txtAllAnswers", "txtBest"):
            assert element(m, r, name)["readonly"], name
        for name, headings in zip(TABLES, (HEADINGS, TEST_HEADINGS)):
            table = element(m, r, name)
            assert table["style"] & 0xFFFF == LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, \
                (name, hex(table["style"]))
            assert table["list_exstyle"] & LVS_EX_FULLROWSELECT, name
            assert [c["text"] for c in table["columns"]] == headings, (name, table["columns"])
            assert table["rows"] == [], (name, table["rows"])
        table = element(m, r, "tblDays")
        assert [c["right"] for c in table["columns"]] == [False, True, True, True, True], "figures on the right"
        check_page_whole(m)
        # Tab walks the page, then the buttons and the strip, and comes back.
        m.focus(r)
        for step in TAB_ORDER:
            m.key("Tab")
            cls, text = step if isinstance(step, tuple) else (PAGE[step][0], None)

            def reached(cls=cls, text=text, step=step):
                f = record(m).focused()
                if isinstance(step, tuple):
                    return f and f["class"] == cls and f["text"] == text
                return f == element(m, record(m), step)
            wait_for("the focus on %s" % (step,), reached)
        m.focus(record(m))
        m.key("Escape")
        wait_for("the record to close", lambda: record(m) is None)
    finally:
        m.kill()


def check_page_whole(m, table_only=False):
    """Every text of the page inside its element; each heading and cell of the tables inside its column, with
    the room a list view keeps at either side (6 pixels at 96 DPI)."""
    r = wait_for("the record window", lambda: next(iter(m.windows(extents=True, where=lambda w: w["title"] == TITLE)),
                                                   None))
    if not table_only:
        check_unclipped(r, [element(m, r, name) for name in PAGE if name not in TABLES])
    for name in TABLES:
        table = element(m, r, name)
        room = [c["width"] - 12 * m.dpi // 96 for c in table["columns"]]
        wide = [(c["text"], c["text_width"], w) for c, w in zip(table["columns"], room) if c["text_width"] > w]
        for row, widths in zip(table["rows"], table["cell_widths"]):
            wide += [(text, width, w) for text, width, w in zip(row, widths, room) if width > w]
        assert not wide, "%s: wider than their columns: %r" % (name, wide)
        assert sum(c["width"] for c in table["columns"]) <= table["client"][2], "%s: no sideways scroll" % name


def turned_on_and_killed_right_after_an_answer():
    m = start()
    try:
        answer(m, str(SHORT[0]))  # before the history is turned on
        r = history_page(m)
        assert not os.path.exists(folder()) and setting() is None, "nothing until it is turned on"
        m.focus(r)
        m.key("alt+k")
        wait_for("the check box ticked", lambda: element(m, record(m), "chkKeep")["checked"])
        wait_for("the page saying so", lambda: status(m) == KEEPING)
        shown = page(m)
        assert shown["txtPath"]["text"] == windows_path(), shown["txtPath"]["text"]
        assert (shown["txtDays"]["text"], shown["txtAllAnswers"]["text"]) == ("1日", "1問")
        assert setting() == "1"
        assert answers() == [(str(SHORT[0]), str(SHORT[0]), "7", "正解")], "the run's answer so far"
        close_record(m)
        answer(m, str(SHORT[1]))
        answer(m, "6000", WRONG)
        m.proc.kill()  # SIGKILL, right after the verdict box closed and the next target showed
        m.proc.wait(timeout=30)
    finally:
        m.kill()
    assert answers() == [(str(SHORT[0]), str(SHORT[0]), "7", "正解"), (str(SHORT[1]), str(SHORT[1]), "7", "正解"),
                         (str(SHORT[2]), "6000", "5", "不正解")], answers()


def a_second_run_shows_the_first_runs_answers():
    m = Morvato(DPI)
    try:
        m.wait_practice()
        assert answers()[-1][0] == str(SHORT[2]), "nothing written at start"
        history_page(m)
        shown = page(m)
        assert shown["chkKeep"]["checked"], "the choice outlives the run"
        assert shown["lblKeeping"]["text"] == KEEPING
        assert (shown["txtDays"]["text"], shown["txtAllAnswers"]["text"]) == ("1日", "3問")
        assert re.fullmatch(r"\d+ 打鍵/分", shown["txtBest"]["text"]), shown["txtBest"]["text"]
        today = datetime.date.today()
        rows = shown["tblDays"]["rows"]
        assert len(rows) == 1 and rows[0][:3] == [today.strftime("%Y/%m/%d"), "3", "66.7%"], rows
        assert rows[0][3] == shown["txtBest"]["text"].split()[0] and re.fullmatch(r"\d+\.\d秒", rows[0][4]), rows
        assert shown["picDays"]["text"] == "直近1日: 速さ %s 打鍵/分, 最高 %s（%d月%d日）, 正解率 66.7%%" % (
            rows[0][3], rows[0][3], today.month, today.day), shown["picDays"]["text"]
        check_chart_painted(m, shown["picDays"])
        check_page_whole(m, table_only=True)
    finally:
        m.kill()


def check_chart_painted(m, chart):
    """The chart on screen with its one bar: a column of one colour, neither the chart's background (its
    commonest colour) nor the text's black, at least a fifth of the chart's height. Grid lines run across,
    the axes are black, and an empty chart has no such column."""
    from Xlib import X, display
    r = record(m)
    x0, y0 = r["client"][0] + chart["rect"][0], r["client"][1] + chart["rect"][1]
    width, height = chart["rect"][2:]
    d = display.Display()
    try:
        data = d.screen().root.get_image(x0, y0, width, height, X.ZPixmap, 0xFFFFFFFF).data
    finally:
        d.close()
    pixel = lambda x, y: tuple(data[4 * (y * width + x):4 * (y * width + x) + 3])
    counts = {}
    for y in range(height):
        for x in range(width):
            counts[pixel(x, y)] = counts.get(pixel(x, y), 0) + 1
    back = max(counts, key=counts.get)
    longest = 0
    for x in range(width):
        run = 0
        for y in range(height):
            c = pixel(x, y)
            run = run + 1 if c not in (back, (0, 0, 0)) and (y == 0 or c == pixel(x, y - 1)) else 0
            longest = max(longest, run)
    assert longest >= height // 5, ("the bar's height", longest, height)


def another_time_zone_writes_its_offset():
    zone = "America/St_Johns"  # west of UTC, by three and a half hours (two and a half in summer)
    before = lines()
    assert len(before) == 3, before
    m = start({"TZ": zone})
    try:
        answer(m, str(SHORT[0]))
        when = datetime.datetime.now(zoneinfo.ZoneInfo(zone))
    finally:
        m.kill()
    assert lines()[:-1] == before and len(lines()) == 4, "the first run's answers still there, this one's after"
    offset = when.utcoffset()
    sign, minutes = ("-", -offset) if offset < datetime.timedelta(0) else ("+", offset)
    written = lines()[-1][0]
    expected = "%s%02d:%02d" % (sign, minutes.seconds // 3600, minutes.seconds % 3600 // 60)
    assert written.endswith(expected), (written, expected)
    local = datetime.datetime.strptime(written[:19], "%Y-%m-%dT%H:%M:%S")
    assert abs(local - when.replace(tzinfo=None)) < datetime.timedelta(minutes=2), (written, when)


if __name__ == "__main__":
    cases = [
        ("never turned on: a practice through the record's three pages leaves the user folders and HKCU as they "
         "were", never_turned_on_touches_nothing),
        ("the page これまで: every element in place, nothing cut off, the Tab order", the_page_in_place_and_by_keyboard),
        ("Alt+K after a first answer: the file with its head and a line an answer, the setting in HKCU; killed "
         "right after an answer, nothing lost", turned_on_and_killed_right_after_an_answer),
        ("a second run shows the first run's answers: totals, the table's row, the chart",
         a_second_run_shows_the_first_runs_answers),
        ("a time zone west of UTC by a half hour: its offset in the line, after the earlier runs' lines",
         another_time_zone_writes_its_offset),
    ]
    winharness.run_cases(cases, DPI)
