"""Takes the README's pictures of the Windows build under Wine: the welcome screen, the practice screen, the
About dialog, the practice record on its three pages, the last with a history of two weeks kept, and the
lessons window during a lesson, on its page おまかせ, and during a lesson for the left hand. Wine runs as a virtual desktop, so it draws the windows'
frames itself, as Windows does; the windows stand where their tables put them, so the clicks go to the
elements' places at 96 DPI.

    tests/wine/screenshots.py MORVATO_EXE OUT_DIR [FONTS]

FONTS is one of winharness.FONTS, "japanese" by default; the pictures of another are named after it
(windows-fresh-practice.png)."""

import getpass
import json
import os
import subprocess
import sys
import tempfile
import time

import winharness
from harness import xdotool
from test_lessons import KEYPAD
from test_window_events import keypad_key, set_num_lock

EXE, OUT = (os.path.abspath(p) for p in sys.argv[1:3])
FONTS = sys.argv[3] if len(sys.argv) > 3 else "japanese"
NAME = "windows-" if FONTS == "japanese" else "windows-%s-" % FONTS
PRACTICE = (145, 146)  # client origins in pixels: 2175, 2190 and 2340, 1935 twips
ABOUT = (156, 129, 382, 251)
LESSONS = (160, 120, 720, 504)  # its client area: 2400, 1800 twips, 720 x 504 pixels
INSPECT = os.path.join(os.path.dirname(EXE), "tests", "wine", "inspect.exe")  # reads the lesson's items

wine = winharness.Wine(fonts=FONTS)
# A Japanese Windows draws Japanese in the caption and message fonts too; Wine's prefix needs font links for it.
# The other font sets are shown as they are: a link would give their UI font Japanese glyphs.
links = os.path.join(wine.dir, "links.reg")
with open(links, "w", encoding="utf-16") as f:
    f.write("Windows Registry Editor Version 5.00\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]\r\n"
            '"Tahoma"=hex(7):%s\r\n' % ",".join("%02x,00" % b for b in b"ipagp.ttf,IPAPGothic\0\0"))
if FONTS == "japanese":
    wine.run("wine", "reg", "import", links)
    # Two weeks of practice kept in the prefix's %LOCALAPPDATA%\Morvato, and the choice to keep it.
    kept = os.path.join(wine.env["WINEPREFIX"], "drive_c", "users", getpass.getuser(), "AppData", "Local", "Morvato")
    os.makedirs(kept)
    subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                                                 "scripts", "history-two-weeks"), os.path.join(kept, "history.tsv")],
                   check=True)
    wine.run("wine", "reg", "add", "HKCU\\Software\\Morvato\\history", "/v", "keep", "/t", "REG_SZ", "/d", "1", "/f")
    wine.run("wineserver", "-w")
wine.start("explorer", "/desktop=shots,1024x768", EXE)
scratch = tempfile.mkdtemp()


def screen():
    time.sleep(1.0)  # Wine's start, or the last paint, reaches the screen
    path = os.path.join(scratch, "screen.png")
    subprocess.run(["import", "-window", "root", path], check=True)
    return path


def click(x, y):
    xdotool("mousemove", PRACTICE[0] + x, PRACTICE[1] + y, "click", "1")


def frame_of_practice(path):
    """The practice window's frame: what differs from the plain desktop around it."""
    box = subprocess.run(["convert", path, "-format", "%@", "info:"], capture_output=True, text=True,
                         check=True).stdout  # WxH+X+Y of the trimmed picture
    size, x, y = box.split("+")
    w, h = size.split("x")
    return int(x), int(y), int(w), int(h)


def crop(path, box, name):
    x, y, w, h = box
    subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", os.path.join(OUT, name)],
                   check=True)


for _ in range(30):  # Wine's desktop comes first, the window a moment later
    welcome = screen()
    frame = frame_of_practice(welcome)
    if frame[2] > 529:
        break
if FONTS == "japanese":
    crop(welcome, frame, NAME + "welcome.png")
click(152, 156)  # Start
time.sleep(0.5)
click(150, 137)  # the entry box: the placeholder goes
xdotool("type", "--delay", "30", "2808")
crop(screen(), frame, NAME + "practice.png")
click(156, 284)  # バージョン情報
# The About dialog's frame has the same borders as the practice window's around its client area.
left, top = PRACTICE[0] - frame[0], PRACTICE[1] - frame[1]
right = frame[0] + frame[2] - (PRACTICE[0] + 529)
bottom = frame[1] + frame[3] - (PRACTICE[1] + 301)
crop(screen(), (ABOUT[0] - left, ABOUT[1] - top, ABOUT[2] + left + right, ABOUT[3] + top + bottom),
     NAME + "about.png")
xdotool("key", "Escape")


def record_picture():
    """A few answers at a learner's pace, a wrong one among them, then F2: the record window beside the
    practice. Its frame's right and bottom edges are where the pictures before and after differ last; its
    size is its client area, 560 x 569, with the practice window's borders."""
    time.sleep(0.5)
    click(150, 137)  # back into the entry box
    for typed, pause in (("25", 1.2), ("1", 2.5), ("600054", 0.8), ("396705", 1.6)):
        time.sleep(pause)
        xdotool("type", "--delay", "150", typed)
        xdotool("key", "Return")
        time.sleep(1.0)
        xdotool("key", "Return")  # the verdict box
        time.sleep(0.5)
    before = screen()
    os.rename(before, before + ".before.png")
    xdotool("key", "F2")
    after = screen()
    changed = subprocess.run(["convert", before + ".before.png", after, "-compose", "difference", "-composite",
                              "-format", "%@", "info:"], capture_output=True, text=True, check=True).stdout
    size, x, y = changed.split("+")
    w, h = (int(n) for n in size.split("x"))
    width, height = 560 + left + right, 569 + top + bottom
    box = (int(x) + w - width, int(y) + h - height, width, height)
    crop(after, box, NAME + "record.png")
    return box


def record_keys_picture(box):
    """The same window on its page 苦手なキー, chosen with a click on its tab (the second, right of 速さ)."""
    xdotool("mousemove", box[0] + left + 110, box[1] + top + 16, "click", "1")
    crop(screen(), box, NAME + "record-keys.png")


def record_history_picture(box):
    """The page これまで, the third tab: the two weeks and today's answers."""
    xdotool("mousemove", box[0] + left + 160, box[1] + top + 16, "click", "1")
    crop(screen(), box, NAME + "record-history.png")


def shots_windows():
    """Morvato.exe's windows, read by inspect.exe started on the same virtual desktop (from another it sees
    none)."""
    out = subprocess.run(["wine", "explorer", "/desktop=shots", INSPECT, "--image", os.path.basename(EXE)],
                         env=wine.env, capture_output=True, check=True, timeout=60).stdout
    return json.loads(out)["windows"]


def on_keypad(typed):
    """The lessons take the keypad's own keys: by their key codes, Num Lock on."""
    set_num_lock(True)
    xdotool("key", "--delay", "150", *(keypad_key(KEYPAD[c]) for c in typed))


def lesson_item():
    window = next(w for w in shots_windows() if w["title"] == "Morvatoのレッスン")
    return next(c["text"] for c in window["controls"] if c["class"] == "Static" and c["rect"][:2] == [416, 74]
                and c["visible"])


def lessons_picture():
    """F3 after the record has closed: the lessons window over the practice, lesson 1 begun with Enter on its
    list, three items typed as read from the window and the fourth begun."""
    xdotool("key", "Escape")  # the record, active since its tab was clicked
    time.sleep(0.5)
    click(521, 60)  # the practice window, right of the column headings, where it has no control
    xdotool("key", "F3")
    time.sleep(1.0)
    xdotool("mousemove", LESSONS[0] + 2, LESSONS[1] + 2, "click", "1")
    xdotool("key", "Return")
    for n in range(4):
        time.sleep(0.8)
        item = lesson_item()
        on_keypad(item if n < 3 else item[:2])
        if n < 3:
            xdotool("key", "Return")
    x, y, w, h = LESSONS
    crop(screen(), (x - left, y - top, w + left + right, h + top + bottom), NAME + "lessons.png")


def coach_picture():
    """The page おまかせ of the same window: a round begun with its access key, five items typed as read from
    the window and the sixth begun."""
    xdotool("key", "ctrl+Tab")
    time.sleep(0.5)
    xdotool("key", "alt+r")
    for n in range(6):
        time.sleep(0.8)
        item = lesson_item()
        on_keypad(item if n < 5 else item[:2])
        if n < 5:
            xdotool("key", "Return")
    x, y, w, h = LESSONS
    crop(screen(), (x - left, y - top, w + left + right, h + top + bottom), NAME + "lessons-coach.png")


def left_hand_picture():
    """Back on the page レッスン: 左手で打つ ticked, lesson 1 again with もう一度, its first item begun."""
    xdotool("key", "ctrl+shift+Tab")
    time.sleep(0.5)
    xdotool("key", "alt+h", "alt+a")
    time.sleep(0.8)
    on_keypad(lesson_item()[:1])
    x, y, w, h = LESSONS
    crop(screen(), (x - left, y - top, w + left + right, h + top + bottom), NAME + "lessons-left-hand.png")


if FONTS == "japanese":
    box = record_picture()
    record_keys_picture(box)
    record_history_picture(box)
    lessons_picture()
    coach_picture()
    left_hand_picture()
wine.close()
