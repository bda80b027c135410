"""Morvato.exe under Wine in Xvfb: start-up against a bare Win32 window, Enter → verdict box, and the size of
each executable. Prints figures; never fails on a time.

    wine_bench.py MORVATO_EXE FLOOR_EXE INSPECT_EXE [PAIRS] [ANSWERS] [X86_MORVATO_EXE]

Start-up: from just before exec to the MapNotify of the program's main window (watched on the root window),
for Morvato.exe and the floor (bench/win32_floor.cpp, built the same way), pair by pair in alternating order
so that machine noise falls on both, with one Wine server kept running as Windows keeps its system running.
Answer: from a real Enter key event (XTest) in the entry box to the verdict box's MapNotify. The Wine prefix is
the one the Wine tests make (tests/wine/winharness.py)."""

import os
import statistics
import sys
import time

from Xlib import X, display

import xinput

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests", "wine"))
import winharness  # noqa: E402

MORVATO, FLOOR, INSPECT = (os.path.abspath(p) for p in sys.argv[1:4])
PAIRS = int(sys.argv[4]) if len(sys.argv) > 4 else 20
ANSWERS = int(sys.argv[5]) if len(sys.argv) > 5 else 30
X86 = sys.argv[6] if len(sys.argv) > 6 else None

winharness.INSPECT = INSPECT
wine = winharness.Wine(96)
wine.inspect("Morvato.exe")  # its reader stays connected, so the server and Wine's desktop stay up
d = display.Display(os.environ["DISPLAY"])
root = d.screen().root
root.change_attributes(event_mask=X.SubstructureNotifyMask)
d.sync()


def drain():
    d.sync()
    while d.pending_events():
        d.next_event()


def wait_map(min_width, timeout=20.0):
    """The first MapNotify of a window at least `min_width` wide; returns (time, window)."""
    end = time.perf_counter() + timeout
    while time.perf_counter() < end:
        while d.pending_events():
            ev = d.next_event()
            t = time.perf_counter()
            if ev.type == X.MapNotify and ev.window.get_geometry().width >= min_width:
                return t, ev.window
        time.sleep(0.0002)
    raise TimeoutError("no window mapped")


def start_once(exe):
    drain()
    t0 = time.perf_counter()
    p = wine.start(exe)
    t1, _ = wait_map(400)
    p.kill()
    p.wait()
    time.sleep(0.3)  # let the server see the process go
    return (t1 - t0) * 1000


def summary(values):
    return "%.1f ms (min %.1f, max %.1f)" % (statistics.median(values), min(values), max(values))


def startup():
    times = {MORVATO: [], FLOOR: []}
    for exe in (MORVATO, FLOOR, MORVATO, FLOOR):  # warm Wine's caches and the file cache for both
        start_once(exe)
    for i in range(PAIRS):
        for exe in (MORVATO, FLOOR) if i % 2 == 0 else (FLOOR, MORVATO):
            times[exe].append(start_once(exe))
    m, f = times[MORVATO], times[FLOOR]
    print("start-up under Wine over %d interleaved pairs (exec to main window mapped):" % PAIRS)
    print("  Morvato.exe: median %s" % summary(m))
    print("  floor:       median %s" % summary(f))
    print("  ratio of medians %.2f; median of pair ratios %.2f" % (
        statistics.median(m) / statistics.median(f), statistics.median(a / b for a, b in zip(m, f))))


def key(name):
    xinput.key(d, name)


def click(x, y):
    xinput.click(d, x, y)


def answers():
    drain()
    p = wine.start(MORVATO)
    _, win = wait_map(400)
    w = wait_for_practice()
    cx, cy = w["client"][:2]
    click(cx + 8 + 289 // 2, cy + 120 + 73 // 2)  # Start
    time.sleep(1.0)
    click(cx + 8 + 289 // 2, cy + 128 + 9)  # into the entry box
    time.sleep(0.3)
    to_box = []
    for _ in range(ANSWERS):
        win.set_input_focus(X.RevertToParent, X.CurrentTime)  # no window manager gives it back after a box
        time.sleep(0.05)
        drain()
        t0 = time.perf_counter()
        key("Return")  # an empty entry: a wrong answer, judged and shown like any other
        t1, box = wait_map(50)
        to_box.append((t1 - t0) * 1000)
        time.sleep(0.05)
        box.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.sync()
        key("Return")
        winharness.wait_for("the verdict box to close", lambda: not [
            x for x in wine.inspect("Morvato.exe")["windows"] if x["class"] == "#32770"])
    p.kill()
    p.wait()
    print("answer under Wine over %d answers:" % ANSWERS)
    print("  Enter -> verdict box mapped: median %s" % summary(to_box))


def wait_for_practice():
    return winharness.wait_for("the practice window", lambda: next(
        (w for w in wine.inspect("Morvato.exe")["windows"] if w["title"] == "Morvato" and w["class"] != "#32770"),
        None))


def sizes():
    print("executable sizes:")
    for label, path in (("Morvato.exe x64", MORVATO), ("Morvato.exe x86", X86), ("floor x64", FLOOR)):
        if path:
            n = os.path.getsize(path)
            print("  %-16s %8d bytes (%.0f KiB)%s" % (label, n, n / 1024, "" if n < 1 << 20 else "  OVER 1 MiB"))


try:
    sizes()
    startup()
    answers()
finally:
    wine.close()
