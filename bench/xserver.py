"""An Xvfb of the benchmarks' own, and the windows the programs map on it (no window manager)."""

import os
import subprocess
import time

from Xlib import X, display


def start_xvfb():
    """Starts Xvfb on a free display; returns the process and the display's name."""
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-noreset", "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=[w], stderr=subprocess.DEVNULL)
    os.close(w)
    with os.fdopen(r) as f:
        num = f.readline().strip()
    return xvfb, ":" + num


def env(name):
    """The programs' environment on that display, with no session bus."""
    return dict(os.environ, DISPLAY=name, DBUS_SESSION_BUS_ADDRESS="disabled:", LANG="C.UTF-8",
                XDG_RUNTIME_DIR=os.environ.get("XDG_RUNTIME_DIR", "/tmp"))


def connect(name):
    """A connection that hears every window mapped on the root; returns it and the root window."""
    d = display.Display(name)
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    return d, root


def wait_map(d, size, timeout=10.0):
    """The first MapNotify of a window of the given size (any, for None); returns (time, window)."""
    end = time.perf_counter() + timeout
    while time.perf_counter() < end:
        while d.pending_events():
            ev = d.next_event()
            t = time.perf_counter()
            if ev.type == X.MapNotify:
                g = ev.window.get_geometry()
                if size is None or (g.width, g.height) == size:
                    return t, ev.window
        time.sleep(0.0002)
    raise TimeoutError("no window mapped")
