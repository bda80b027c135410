"""Morvato.exe's start-up under Wine, step by step, and how it grows with the fonts a machine has. Prints figures;
never fails on a time.

    wine_phases.py PHASES_EXE FLOOR_EXE INSPECT_EXE [STARTS] [EXTRA_FONTS_DIR]

PHASES_EXE is Morvato.exe built with MORVATO_TIME_PHASES (scripts/bench-windows builds it): each start writes
its steps' times to the file MORVATO_PHASES names, from the process's creation to the window painted. Each exe
starts STARTS times (after two starts that warm Wine's caches) in the prefix the Wine tests use, with its fonts;
then, where EXTRA_FONTS_DIR is given, in a copy of that prefix with every font file under the folder copied into
its Windows fonts folder. The time to the window's MapNotify is measured outside the program for both, as
wine_bench.py measures it."""

import os
import shutil
import statistics
import sys
import tempfile
import time

from Xlib import X, display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests", "wine"))
import winharness  # noqa: E402

PHASES, FLOOR, INSPECT = (os.path.abspath(p) for p in sys.argv[1:4])
STARTS = int(sys.argv[4]) if len(sys.argv) > 4 else 15
EXTRA = os.path.abspath(sys.argv[5]) if len(sys.argv) > 5 else None
FONT_FILES = (".ttf", ".otf", ".ttc")

winharness.INSPECT = INSPECT


def font_files(folder):
    return sorted(os.path.join(d, n) for d, _, names in os.walk(folder) for n in names
                  if n.lower().endswith(FONT_FILES))


class Bench:
    def __init__(self, extra=None):
        self.wine = winharness.Wine(96)
        self.fonts_added = 0
        if extra:
            fonts = os.path.join(self.wine.env["WINEPREFIX"], "drive_c", "windows", "Fonts")
            os.makedirs(fonts, exist_ok=True)
            for f in font_files(extra):
                shutil.copy(f, os.path.join(fonts, os.path.basename(f)))
                self.fonts_added += 1
        self.wine.inspect("Morvato.exe")  # its reader stays connected: the server and Wine's desktop stay up
        self.d = display.Display(os.environ["DISPLAY"])
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.sync()
        self.scratch = tempfile.mkdtemp()

    def drain(self):
        self.d.sync()
        while self.d.pending_events():
            self.d.next_event()

    def wait_map(self, timeout=30.0):
        end = time.perf_counter() + timeout
        while time.perf_counter() < end:
            while self.d.pending_events():
                ev = self.d.next_event()
                t = time.perf_counter()
                if ev.type == X.MapNotify and ev.window.get_geometry().width >= 400:
                    return t
            time.sleep(0.0002)
        raise TimeoutError("no window mapped")

    def start(self, exe, phases=None):
        """One start: the time to the MapNotify, and the steps the program noted."""
        self.drain()
        env = dict(self.wine.env)
        if phases:
            env["MORVATO_PHASES"] = "Z:" + phases.replace("/", "\\")
        import subprocess
        t0 = time.perf_counter()
        p = subprocess.Popen(["wine", exe], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        mapped = (self.wait_map() - t0) * 1000
        steps = None
        if phases:
            end = time.perf_counter() + 10
            while not (os.path.exists(phases) and os.path.getsize(phases) > 0) and time.perf_counter() < end:
                time.sleep(0.01)
            time.sleep(0.05)
            with open(phases) as f:
                steps = [line.rstrip("\n").split("\t") for line in f]
            os.remove(phases)
        p.kill()
        p.wait()
        time.sleep(0.3)  # the server sees the process go
        return mapped, steps

    def run(self):
        phases = os.path.join(self.scratch, "phases.txt")
        for _ in range(2):
            self.start(PHASES, phases)
            self.start(FLOOR)
        morvato, floor, all_steps = [], [], []
        for i in range(STARTS):
            order = ((PHASES, True), (FLOOR, False)) if i % 2 == 0 else ((FLOOR, False), (PHASES, True))
            for exe, timed in order:
                mapped, steps = self.start(exe, phases if timed else None)
                (morvato if timed else floor).append(mapped)
                if steps:
                    all_steps.append(steps)
        return morvato, floor, all_steps

    def close(self):
        self.d.close()
        self.wine.close()
        shutil.rmtree(self.scratch, ignore_errors=True)


def median_steps(all_steps):
    """The median of each step over the starts, in the order the first start noted them."""
    names = [(s[0], s[1]) for s in all_steps[0]]
    out = []
    for kind, name in names:
        values = [float(s[2]) for steps in all_steps for s in steps if (s[0], s[1]) == (kind, name)]
        times = [int(s[3]) for steps in all_steps for s in steps if (s[0], s[1]) == (kind, name) and len(s) > 3]
        out.append((kind, name, statistics.median(values), times[0] if times else None))
    return out


def report(label, morvato, floor, all_steps):
    print("%s: %d starts each" % (label, len(morvato)))
    print("  exec -> window mapped: Morvato.exe median %.1f ms, floor median %.1f ms, median of pair ratios %.2f"
          % (statistics.median(morvato), statistics.median(floor),
             statistics.median(a / b for a, b in zip(morvato, floor))))
    print("  | step | median ms |")
    print("  |---|---:|")
    for kind, name, ms, times in median_steps(all_steps):
        if kind == "creation":
            print("  | process created -> %s | %.1f |" % (name, ms))
        elif kind == "step":
            print("  | %s | %.1f |" % (name, ms))
        else:
            print("  | of which, %s (%d times) | %.1f |" % (name, times, ms))


results = {}
for label, extra in (("the test prefix's fonts", None), ("with the extra fonts", EXTRA)):
    if label != "the test prefix's fonts" and not extra:
        continue
    bench = Bench(extra)
    try:
        if extra:
            label += " (%d files more)" % bench.fonts_added
        results[label] = bench.run()
        report(label, *results[label])
    finally:
        bench.close()
if len(results) == 2:
    (a, b) = results.values()
    print("growth with the extra fonts: Morvato.exe %.2f, floor %.2f (medians)" % (
        statistics.median(b[0]) / statistics.median(a[0]), statistics.median(b[1]) / statistics.median(a[1])))
