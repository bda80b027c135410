"""Under Wine: the record's charts and ten-key pad as the Windows build paints them, in pixels. painted_chart.exe
builds a window with each through the Win32 backend, copies the shown control's pixels and holds them to what the
drawing's shapes promise (lines to both end pixels, dashes with gaps, fills covering their rectangles, all on
whole pixels); here it runs in a prefix at the given DPI.

    test_painted_chart.py PAINTED_CHART_EXE INSPECT_EXE DPI"""

import subprocess
import sys

import winharness

DPI = int(sys.argv[3]) if len(sys.argv) > 3 else 96
CHARTS = ("right, wrong, a pause and a median", "fifty answers", "no answers yet", "the pad, every step of its scale",
          "the pad before any answer", "twelve practice days", "no practice days yet")


def painted_as_its_shapes_promise():
    run = subprocess.run(["wine", winharness.EXE], env=winharness.WINE.env, stdin=subprocess.DEVNULL,
                         capture_output=True, text=True, timeout=120)
    print(run.stdout, end="", flush=True)
    lines = run.stdout.splitlines()
    assert lines[:1] == ["dpi %d" % DPI], "the window is laid out at the prefix's DPI: %r" % lines[:1]
    assert [line for line in lines if line.endswith(": ok")] == [name + ": ok" for name in CHARTS], run.stdout
    assert run.returncode == 0, run.returncode


if __name__ == "__main__":
    # The window with the three charts is 864 pixels high at 144 DPI: a taller screen shows all of it.
    winharness.run_cases([("the chart painted at %d DPI keeps what its shapes promise" % DPI,
                           painted_as_its_shapes_promise)], DPI, screen="1280x1024")
