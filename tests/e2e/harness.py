"""Drives the built program in a real X server (Xvfb) with real input (xdotool) and reads it back the way a
screen reader does (AT-SPI). Each test script calls `session()` first: it re-runs the script inside a private
D-Bus session, starts Xvfb and the accessibility bus, and only then imports pyatspi."""

import os
import subprocess
import sys
import time

TWIPS_PER_PIXEL = 15
_INNER = "MORVATO_E2E_INNER"


_session_started = False


def session():
    """Re-executes the calling script inside dbus-run-session with an X server and the AT-SPI bus. Once."""
    global _session_started
    if _session_started:
        return
    if not os.environ.get(_INNER):
        env = dict(os.environ, **{_INNER: "1"})
        os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv, env)
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-noreset", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_fd], stderr=subprocess.DEVNULL)
    os.close(write_fd)
    _session_started = True
    with os.fdopen(read_fd) as f:
        display = f.readline().strip()
    os.environ["DISPLAY"] = ":" + display
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    import atexit
    atexit.register(lambda: (bus.terminate(), xvfb.terminate()))
    time.sleep(0.3)  # the launcher registers itself on the session bus; pyatspi asks it for the address


def wait_for(what, probe, timeout=15.0):
    """Polls probe() until it returns something truthy; fails the test with `what` after timeout seconds."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.02)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


class App:
    """The program under test: its process, its AT-SPI tree and its X windows."""

    def __init__(self, binary, name="Morvato"):
        import pyatspi
        self.pyatspi = pyatspi
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8")
        log = os.environ.get("MORVATO_E2E_LOG")  # where the program's own messages go, when debugging
        self.proc = subprocess.Popen([binary], env=env, stderr=open(log, "w") if log else subprocess.DEVNULL)
        self.name = name
        self.root = wait_for("the program on the accessibility bus", self._find_app)

    def _find_app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            try:
                if a is not None and a.name == self.name and a.get_process_id() == self.proc.pid and a.childCount:
                    return a
            except Exception:
                pass
        return None

    # --- reading what a screen reader reads -------------------------------------------------------------
    def nodes(self, role=None):
        out = []

        def walk(n):
            try:
                if role is None or n.getRoleName() == role:
                    out.append(n)
                for i in range(n.childCount):
                    c = n.getChildAtIndex(i)
                    if c is not None:
                        walk(c)
            except Exception:
                pass

        walk(self.root)
        return out

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def extents(self, node):
        e = node.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def text_of(self, node):
        try:
            t = node.queryText()
            return t.getText(0, t.characterCount)
        except NotImplementedError:
            return node.name

    def frame(self, title=None):
        for f in self.nodes("frame") + self.nodes("dialog"):
            if title is None or f.name == title:
                return f
        return None

    def element_at(self, roles, left, top, window_origin):
        """The showing element of one of `roles` whose top-left corner is at (left, top) twips in a window."""
        ox, oy = window_origin
        want = (ox + round(left / TWIPS_PER_PIXEL), oy + round(top / TWIPS_PER_PIXEL))
        for n in self.nodes():
            if n.getRoleName() in roles and self.showing(n) and self.extents(n)[:2] == want:
                return n
        return None

    def label(self, predicate):
        for n in self.nodes("label"):
            if self.showing(n) and predicate(n.name):
                return n
        return None

    def button(self, caption):
        for n in self.nodes("push button"):
            if n.name == caption and self.showing(n):
                return n
        return None

    def alert(self):
        for n in self.nodes("alert"):
            if self.showing(n):
                return n
        return None

    def alert_text(self, alert):
        return " ".join(n.name for n in _descendants(alert) if n.getRoleName() == "label" and n.name)

    # --- real input -------------------------------------------------------------------------------------
    def click(self, node):
        x, y, w, h = self.extents(node)
        # No --sync: it waits for the pointer to move, which never happens when it is already there.
        xdotool("mousemove", x + w // 2, y + h // 2, "click", "1")

    def x_window(self, width, height):
        """The program's top-level X window of the given client size."""
        out = subprocess.run(["xdotool", "search", "--pid", str(self.proc.pid), "--onlyvisible", "--name", ""],
                             capture_output=True, text=True).stdout.split()
        for wid in out:
            geo = xdotool("getwindowgeometry", wid)
            if "Geometry: %dx%d" % (width, height) in geo:
                return wid
        return None

    def focus_window(self, wid):
        # Without a window manager X focus falls to the root window when a window closes; give it back.
        xdotool("windowfocus", "--sync", wid)

    def type(self, text):
        xdotool("type", "--delay", "20", text)

    def key(self, *keys):
        xdotool("key", "--delay", "30", *keys)

    def send_close(self, wid):
        """The frame's close box: a WM_DELETE_WINDOW client message, as a window manager sends it."""
        from Xlib import X, display, protocol
        d = display.Display()
        w = d.create_resource_object("window", int(wid))
        wm_protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        ev = protocol.event.ClientMessage(window=w, client_type=wm_protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        w.send_event(ev, event_mask=X.NoEventMask)
        d.sync()  # a flush alone can be lost when the connection closes right after
        d.close()

    def wait_exit(self, timeout=10.0):
        return self.proc.wait(timeout=timeout)

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def _descendants(node):
    for i in range(node.childCount):
        c = node.getChildAtIndex(i)
        if c is None:
            continue
        yield c
        yield from _descendants(c)


def run_cases(cases, start=session):
    """Runs (name, check) pairs in a fresh session (what `start` sets up), one line each, then the closing
    'N passed, N failed' line. A check that needs an earlier one's result takes it as its argument: a check
    returns what it found."""
    start()
    passed = failed = 0
    found = None
    for name, check in cases:
        try:
            found = check(found) if check.__code__.co_argcount else check()
            passed += 1
            print("PASS", name, flush=True)
        except Exception as e:  # a failed check or a broken harness both fail the case
            failed += 1
            found = None
            print("FAIL", name, "-", repr(e), flush=True)
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed or not passed else 0)
