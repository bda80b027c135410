"""Drives the built program in a real X server (Xvfb) with real input (xdotool) and reads it back the way a
screen reader does (AT-SPI). Each test script calls `session()` first: it re-runs the script inside a private
D-Bus session, starts Xvfb and the accessibility bus (and a window manager when asked, or when
MORVATO_E2E_WM=openbox), and only then imports pyatspi. `ScreenReader` runs Orca on that session and reads
what it says from its own log."""

import contextlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

TWIPS_PER_PIXEL = 15
_INNER = "MORVATO_E2E_INNER"


_session_started = False


def session(window_manager=None):
    """Re-executes the calling script inside dbus-run-session with an X server and the AT-SPI bus. Once.
    window_manager: None, or "openbox" for frames, focus handed back as a desktop does, and real placement."""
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
    window_manager = window_manager or os.environ.get("MORVATO_E2E_WM")
    if window_manager == "openbox":
        wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        atexit.register(wm.terminate)
        wait_for("the window manager", _window_manager_running)
    elif window_manager:
        raise ValueError("unknown window manager " + window_manager)
    time.sleep(0.3)  # the launcher registers itself on the session bus; pyatspi asks it for the address


def _window_manager_running():
    out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout
    return "window id" in out


def under_window_manager():
    return _window_manager_running()


def wait_for(what, probe, timeout=15.0, every=None):
    """Polls probe() until it returns something truthy; fails the test with `what` after timeout seconds. It
    asks again after 20 ms, then less and less often, at most every 0.25 s: a look at a program costs the
    machine, and a long wait (the end of a timed test) leaves it to the programs under test. `every` keeps the
    pause at that many seconds, for a test that times what it waits for."""
    end = time.monotonic() + timeout
    pause = every or 0.02
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(pause)
        if every is None:
            pause = min(pause * 1.5, 0.25)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True).stdout


class App:
    """The program under test: its process, its AT-SPI tree and its X windows."""

    def __init__(self, binary, name="Morvato", env=None, args=()):
        import pyatspi
        self.pyatspi = pyatspi
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C.UTF-8", **(env or {}))
        log = os.environ.get("MORVATO_E2E_LOG")  # where the program's own messages go, when debugging
        self.proc = subprocess.Popen([binary, *args], env=env, stderr=open(log, "w") if log else subprocess.DEVNULL)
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

    def act(self, node, name):
        """Carries out the node's accessibility action `name` ("Toggle", say) through AT-SPI's Action interface,
        as voice control and switch access do; the names it offers are in the failure."""
        action = node.queryAction()
        offered = [action.getName(i) for i in range(action.nActions)]
        assert name in offered, "no action %r among %r" % (name, offered)
        action.doAction(offered.index(name))

    def alert_text(self, alert):
        return " ".join(n.name for n in _descendants(alert) if n.getRoleName() == "label" and n.name)

    # --- real input -------------------------------------------------------------------------------------
    def click(self, node):
        x, y, w, h = self.extents(node)
        # No --sync: it waits for the pointer to move, which never happens when it is already there.
        xdotool("mousemove", x + w // 2, y + h // 2, "click", "1")

    def x_windows(self):
        """The program's own visible top-level X windows (a window manager's frames round them are not)."""
        return subprocess.run(["xdotool", "search", "--all", "--pid", str(self.proc.pid), "--onlyvisible",
                               "--classname", "^morvato$"], capture_output=True, text=True).stdout.split()

    def x_window(self, width, height):
        """The program's top-level X window of the given client size."""
        out = self.x_windows()
        for wid in out:
            geo = xdotool("getwindowgeometry", wid)
            if "Geometry: %dx%d" % (width, height) in geo:
                return wid
        return None

    def focus_window(self, wid):
        # Without a window manager X focus falls to the root window when a window closes; give it back.
        xdotool("windowfocus", "--sync", wid)

    def type(self, text):
        xdotool("type", "--delay", "20", "--", text)  # a text may begin with "-"

    def key(self, *keys):
        xdotool("key", "--delay", "30", *keys)

    def send_close(self, wid):
        send_close(wid)

    def wait_exit(self, timeout=10.0):
        return self.proc.wait(timeout=timeout)

    def kill(self):
        end_process(self.proc)


def send_close(wid):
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


def end_process(proc):
    """Kills a program under test that is still running, and reaps it."""
    if proc.poll() is None:
        proc.kill()
        proc.wait(timeout=30)


def frame_geometry(wid):
    """The outer frame of a top-level X window in screen pixels (x, y, width, height): its client area and
    the borders a window manager drew round it (none without one)."""
    info = subprocess.run(["xwininfo", "-id", str(wid)], capture_output=True, text=True, check=True).stdout
    field = lambda name: int(re.search(name + r":\s+(-?\d+)", info).group(1))
    x, y, w, h = field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")
    extents = subprocess.run(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
    left = right = top = bottom = 0
    if "=" in extents:
        left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
    return x - left, y - top, w + left + right, h + top + bottom


def hold(key, seconds):
    """Holds a key down: the X server repeats it as a held key repeats, until it is let go."""
    xdotool("keydown", key)
    time.sleep(seconds)
    xdotool("keyup", key)


@contextlib.contextmanager
def busy_cores():
    """Every core kept busy by a process of its own, for as long as the block runs."""
    spinners = [subprocess.Popen(["yes"], stdout=subprocess.DEVNULL) for _ in range(os.cpu_count() or 2)]
    try:
        yield
    finally:
        for p in spinners:
            p.kill()
            p.wait()


class ScreenReader:
    """Orca on the test's private session. Nothing is spoken aloud here; every utterance goes to Orca's debug
    log as a `SPEECH OUTPUT: '...'` line, which is what a user would hear."""

    _SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")

    def __init__(self, laptop_layout=False):
        """laptop_layout: Orca's keyboard layout for laptops, which leaves the numeric keypad to the program;
        its desktop layout takes the keypad for reviewing the screen."""
        self.dir = tempfile.mkdtemp(prefix="morvato-orca-")
        self.log = os.path.join(self.dir, "debug.out")
        # No speech server: Orca logs each utterance all the same, and never waits on a speech-dispatcher
        # that a test machine without sound cannot start (it can hang Orca's start-up).
        profile = ["Default", "default"]
        with open(os.path.join(self.dir, "user-settings.conf"), "w") as f:
            own = {"profile": profile, "speechServerFactory": ""}
            if laptop_layout:
                own["keyboardLayout"] = 2
            json.dump({"general": {"speechServerFactory": "", "activeProfile": profile, "startingProfile": profile},
                       "profiles": {"default": own}, "pronunciations": {}, "keybindings": {}}, f)
        # Orca writes its log through a block buffer: the last utterances would reach the file only later.
        with open(os.path.join(self.dir, "orca-customizations.py"), "w") as f:
            f.write("import orca.debug as debug\n"
                    "if debug.debugFile:\n"
                    "    debug.debugFile.flush()\n"
                    "    debug.debugFile = open(debug.debugFile.name, 'a', buffering=1, encoding='utf-8')\n")
        self.proc = subprocess.Popen(["orca", "--replace", "-u", self.dir, "--debug-file", self.log],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.heard = 0  # utterances already looked at by wait_to_hear
        try:
            wait_for("Orca to start", lambda: "Screen reader on." in self.utterances(), timeout=40)
        except AssertionError:
            self.stop()
            raise

    def utterances(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return [m.group(1) for m in (self._SPEECH.search(line) for line in f) if m]

    def wait_to_hear(self, what, accept, timeout=15.0):
        """Waits until some utterance after those already looked at satisfies accept(utterance); returns the
        utterances from the first one not yet looked at up to that one, and moves past it."""
        def probe():
            said = self.utterances()
            for i in range(self.heard, len(said)):
                if accept(said[i]):
                    return said[self.heard:i + 1], i + 1
            return None
        try:
            heard, self.heard = wait_for(what, probe, timeout)
        except AssertionError:
            raise AssertionError("Orca never said %s; it said %r" % (what, self.utterances()[self.heard:]))
        return heard

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        if os.environ.get("MORVATO_E2E_ORCA_LOG"):  # where to keep Orca's log, when debugging
            shutil.copy(self.log, os.environ["MORVATO_E2E_ORCA_LOG"])
        shutil.rmtree(self.dir, ignore_errors=True)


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
            traceback.print_exc(file=sys.stdout)  # where it failed, in the test's log
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed or not passed else 0)
