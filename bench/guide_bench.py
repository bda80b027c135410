"""The key guide's latency in a real X server (Xvfb): from a keypad key pressed in a lesson (XTest) to the
guide's highlight changing on screen. Prints figures; never fails on a time.

    guide_bench.py MORVATO [KEYS]

F3 opens the lessons window and the keypad's Enter begins lesson 1, whose keys are 4, 5 and 6. Then, KEYS
times, the keypad's + (never in the item: the guide drops its highlight, the entry having gone astray) and
BackSpace (the highlight comes back on the item's first key), each timed from the key to the first change of
the guide's pixels."""

import statistics
import subprocess
import sys
import time

from Xlib import X

import xinput
import xserver

MORVATO = sys.argv[1]
KEYS = int(sys.argv[2]) if len(sys.argv) > 2 else 100
KP_ADD, KP_ENTER = 86, 104  # the keypad's keys by their key codes, whatever the Num Lock state
# The guide's place in the lessons window, from its element table (twips; 15 twips = 1 pixel).
GUIDE = (5400 // 15, (420 + 3240) // 15, 5280 // 15, 2880 // 15)


def main():
    xvfb, display = xserver.start_xvfb()
    d, root = xserver.connect(display)
    p = subprocess.Popen([MORVATO], env=xserver.env(display), stderr=subprocess.DEVNULL)
    try:
        _, practice = xserver.wait_map(d, (529, 301))
        practice.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.sync()
        time.sleep(0.3)
        xinput.key(d, "F3")
        _, lessons = xserver.wait_map(d, (720, 504))
        time.sleep(0.3)
        lessons.set_input_focus(X.RevertToParent, X.CurrentTime)  # no window manager hands it over
        d.sync()
        xinput.keycode(d, KP_ENTER)  # lesson 1, the one the list recommends
        time.sleep(0.5)
        g = lessons.get_geometry()
        x, y, w, h = g.x + GUIDE[0], g.y + GUIDE[1], GUIDE[2], GUIDE[3]

        def guide():
            return root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF).data

        taken = []
        for n in range(KEYS):
            before = guide()
            t0 = time.perf_counter()
            if n % 2 == 0:
                xinput.keycode(d, KP_ADD)
            else:
                xinput.key(d, "BackSpace")
            give_up = t0 + 5.0
            while guide() == before and time.perf_counter() < give_up:
                pass
            taken.append((time.perf_counter() - t0) * 1000)
            time.sleep(0.03)
        print("keypad key -> the guide's highlight on screen, over %d keys: median %.1f ms, worst %.1f ms"
              % (KEYS, statistics.median(taken), max(taken)))
    finally:
        p.kill()
        p.wait()
        xvfb.terminate()


if __name__ == "__main__":
    main()
