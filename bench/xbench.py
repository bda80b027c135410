"""Start-up and answer latency in a real X server (Xvfb). Prints figures; never fails on a time.

    xbench.py MORVATO FLOOR [PAIRS] [ANSWERS]

Start-up: from just before exec to the MapNotify of the program's 529x301 window (watched on the root
window), and resident memory once settled, for Morvato and for the floor program, run pair by pair in
alternating order so that machine noise falls on both. Answer latency: from a real Enter key event (XTest)
to the verdict box's MapNotify, and from the Enter that closes the verdict to the new target's pixels on
screen."""

import statistics
import subprocess
import sys
import time

from Xlib import X

import xinput
import xserver

MORVATO, FLOOR = sys.argv[1:3]
PAIRS = int(sys.argv[3]) if len(sys.argv) > 3 else 20
ANSWERS = int(sys.argv[4]) if len(sys.argv) > 4 else 40
SETTLE = 1.0  # seconds after mapping before resident memory is read


xvfb, DISPLAY = xserver.start_xvfb()
ENV = xserver.env(DISPLAY)
d, root = xserver.connect(DISPLAY)


def wait_map(size, timeout=10.0):
    return xserver.wait_map(d, size, timeout)


def resident_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])


def start_once(binary):
    while d.pending_events():
        d.next_event()
    t0 = time.perf_counter()
    p = subprocess.Popen([binary], env=ENV, stderr=subprocess.DEVNULL)
    t1, _ = wait_map((529, 301))
    time.sleep(SETTLE)
    rss = resident_kb(p.pid)
    p.kill()
    p.wait()
    return (t1 - t0) * 1000, rss


def summary(values, unit):
    return "median %.1f %s (min %.1f, max %.1f)" % (statistics.median(values), unit, min(values), max(values))


def startup():
    results = {MORVATO: [], FLOOR: []}
    start_once(MORVATO)  # warm the file cache for both
    start_once(FLOOR)
    for i in range(PAIRS):
        order = (MORVATO, FLOOR) if i % 2 == 0 else (FLOOR, MORVATO)
        for b in order:
            results[b].append(start_once(b))
    m_ms, m_kb = zip(*results[MORVATO])
    f_ms, f_kb = zip(*results[FLOOR])
    print("start-up over %d interleaved pairs (exec to window mapped):" % PAIRS)
    print("  morvato: %s; resident %s" % (summary(m_ms, "ms"), summary(m_kb, "kB")))
    print("  floor:   %s; resident %s" % (summary(f_ms, "ms"), summary(f_kb, "kB")))
    print("  ratio morvato/floor: time %.2f, memory %.2f" % (statistics.median(m_ms) / statistics.median(f_ms),
                                                             statistics.median(m_kb) / statistics.median(f_kb)))


def key(name):
    xinput.key(d, name)


def click(x, y):
    xinput.click(d, x, y)


def target_pixels(x, y):
    # Label8 starts at 2040, 360 twips and is at most 7 digits wide in standard mode.
    return root.get_image(x + 136, y + 24, 80, 18, X.ZPixmap, 0xFFFFFFFF).data


def answers():
    while d.pending_events():
        d.next_event()
    p = subprocess.Popen([MORVATO], env=ENV, stderr=subprocess.DEVNULL)
    _, win = wait_map((529, 301))
    g = win.get_geometry()
    x, y = g.x, g.y
    click(x + 2280 // 15, y + 2340 // 15)  # Start
    time.sleep(0.5)
    to_box, to_target = [], []
    for _ in range(ANSWERS):
        win.set_input_focus(X.RevertToParent, X.CurrentTime)  # no window manager gives it back after a box
        d.sync()
        while d.pending_events():
            d.next_event()
        before = target_pixels(x, y)
        t0 = time.perf_counter()
        key("Return")
        t1, box = wait_map(None)
        to_box.append((t1 - t0) * 1000)
        time.sleep(0.05)
        box.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.sync()
        t2 = time.perf_counter()
        key("Return")
        give_up = t2 + 5.0
        while target_pixels(x, y) == before and time.perf_counter() < give_up:
            pass
        to_target.append((time.perf_counter() - t2) * 1000)
        time.sleep(0.05)
    p.kill()
    p.wait()
    print("answer latency over %d answers:" % ANSWERS)
    print("  Enter -> verdict box mapped: %s, worst %.1f ms" % (summary(to_box, "ms"), max(to_box)))
    print("  verdict's Enter -> next target on screen: %s, worst %.1f ms" % (summary(to_target, "ms"),
                                                                            max(to_target)))


try:
    startup()
    answers()
finally:
    xvfb.terminate()
