"""The Windows build under Wine, in a private X server and a private Wine prefix: driven with real X input
(xdotool) and read from outside by inspect.exe, the way a Windows UI-automation client reads a program.

A test script is run as `script.py MORVATO_EXE INSPECT_EXE` (measure_hook.dll beside inspect.exe) and hands its
(name, check) pairs to run_cases(). Everything it starts is ended and removed when it exits."""

import atexit
import faulthandler
import fcntl
import hashlib
import json
import os
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "e2e"))
import harness  # noqa: E402  the Linux suite's polling, xdotool call and case runner
from harness import wait_for, xdotool  # noqa: E402,F401

PGOTHIC = "ＭＳ Ｐゴシック"


# The fonts a prefix has, by name: whether "ＭＳ Ｐゴシック" is there (as IPAPGothic, what a Japanese Windows
# has), and the UI (message) font where it is not Wine's own (Tahoma, without Japanese). Noto Sans CJK JP has a
# taller line than ＭＳ Ｐゴシック, as Yu Gothic UI and Meiryo UI, the UI fonts of Japanese Windows, have.
FONTS = {
    "japanese": (True, None),
    "fresh": (False, None),  # a Windows without the Japanese fonts: Wine picks some Japanese face instead
    "tall-ui": (True, "Noto Sans CJK JP"),
    "tall-ui-only": (False, "Noto Sans CJK JP"),
}


def message_font(face, height=-12):
    """The registry's MessageFont value: a LOGFONTW of `face` in the Japanese charset, as hex bytes."""
    data = struct.pack("<5l8B", height, 0, 0, 0, 400, 0, 0, 0, 128, 0, 0, 0, 0)
    data += face.encode("utf-16-le").ljust(64, b"\0")
    return ",".join("%02x" % b for b in data)


def registry_settings(dpi, fonts, colours):
    """The settings of a test prefix as a .reg file's text: the fonts of FONTS[fonts], the system colours
    `colours`, the DPI."""
    substitute, ui_font = FONTS[fonts]
    text = "Windows Registry Editor Version 5.00\r\n\r\n"
    if substitute:
        text += ("[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\r\n"
                 '"%s"="IPAPGothic"\r\n\r\n' % PGOTHIC)
    if ui_font:
        text += ("[HKEY_CURRENT_USER\\Control Panel\\Desktop\\WindowMetrics]\r\n"
                 '"MessageFont"=hex:%s\r\n\r\n' % message_font(ui_font))
    if colours:
        text += ("[HKEY_CURRENT_USER\\Control Panel\\Colors]\r\n" +
                 "".join('"%s"="%d %d %d"\r\n' % (name, *rgb) for name, rgb in colours.items()) + "\r\n")
    return text + "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n" '"LogPixels"=dword:%08x\r\n' % dpi


def link_or_copy(source, copy):
    """A prefix's file for a copy of the prefix: its programs and libraries, some 700 MB that nothing here
    writes to, as links to the same file; every other file (the registry, the .ini files) as a copy."""
    if source.endswith((".dll", ".exe")):
        os.link(source, copy)
    else:
        shutil.copy2(source, copy)


def wine_version():
    return subprocess.run(["wine", "--version"], capture_output=True, text=True, check=True).stdout


class Wine:
    """Xvfb and a fresh Wine prefix for this test process, with what a Japanese Windows has: "ＭＳ Ｐゴシック"
    is a proportional Gothic face (IPAPGothic here). `dpi` is the screen's logical DPI (LogPixels); `fonts`
    one of FONTS; `colours` system colours by their registry names ("InactiveTitleText": (r, g, b), ...);
    `screen` the X screen's size."""

    def __init__(self, dpi=96, fonts="japanese", colours=None, screen="1024x768"):
        self.dir = tempfile.mkdtemp(prefix="morvato-wine-")
        self.xvfb = self.inspector = None  # close() ends whatever was started, even if setting up fails
        atexit.register(self.close)
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-noreset", "-screen", "0", screen + "x24", "-nolisten", "tcp"],
            pass_fds=[write_fd], stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            display = ":" + f.readline().strip()
        os.environ["DISPLAY"] = display  # for xdotool and Xlib in this process
        self.env = dict(os.environ, WINEPREFIX=os.path.join(self.dir, "prefix"), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", LANG="C.UTF-8")  # no Mono or Gecko to ask for
        settings = registry_settings(dpi, fonts, colours)
        kept = os.environ.get("MORVATO_WINE_PREFIXES")
        if not kept:
            self.boot()
            self.write_settings(settings)
            return
        # Booting a prefix takes some 15 s, writing settings into one 4 s, and copying one a fraction of a
        # second. A booted prefix is kept, and one for each set of settings, made from it by the first test that
        # asks for it; every test runs in a copy of its own.
        os.makedirs(kept, exist_ok=True)
        version = wine_version()
        booted = self.kept(kept, version, self.boot)
        self.kept(kept, version + settings, lambda: (self.copy(booted), self.write_settings(settings)))

    def kept(self, folder, key, make):
        """The kept prefix for `key`, made with `make` in this test's prefix the first time (a test asking for
        the same meanwhile waits for it); this test's prefix is left a copy of it."""
        kept = os.path.join(folder, hashlib.sha256(key.encode()).hexdigest()[:16])
        with open(kept + ".lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if os.path.isdir(kept):
                self.copy(kept)
            else:
                make()
                shutil.rmtree(kept + ".new", ignore_errors=True)  # left by a test that was killed
                shutil.copytree(self.env["WINEPREFIX"], kept + ".new", symlinks=True, copy_function=link_or_copy)
                os.rename(kept + ".new", kept)
        return kept

    def copy(self, kept):
        """This test's prefix made a copy of a kept one."""
        shutil.rmtree(self.env["WINEPREFIX"], ignore_errors=True)
        shutil.copytree(kept, self.env["WINEPREFIX"], symlinks=True, copy_function=link_or_copy)

    def boot(self):
        self.run("wineboot", "-i")
        self.run("wineserver", "-w")  # the new prefix settled before its registry is written to

    def write_settings(self, settings):
        """`settings` (the text of a .reg file) into the prefix's registry."""
        reg = os.path.join(self.dir, "settings.reg")
        with open(reg, "w", encoding="utf-16") as f:
            f.write(settings)
        try:
            self.run("wine", "reg", "import", reg)
        except subprocess.CalledProcessError:  # seen once on a loaded machine: a second try goes through
            self.run("wineserver", "-w")
            self.run("wine", "reg", "import", reg)
        self.run("wineserver", "-w")  # every process, Wine's desktop too, starts afresh with these settings

    def run(self, *command):
        subprocess.run(command, env=self.env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=120)

    def start(self, *command):
        return subprocess.Popen(["wine", *command], env=self.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def inspect(self, image, extents=False):
        """One listing of `image`'s visible top-level windows and their controls from inspect.exe."""
        return self._ask("--image %s%s" % (image, " --extents" if extents else ""))

    def top_windows(self, image):
        """`image`'s visible top-level windows, without their controls."""
        return self._ask("--shallow --image %s" % image)["windows"]

    def window(self, hwnd, extents=False):
        """One top-level window with its controls, or None once it has closed."""
        found = self._ask("--window %d%s" % (hwnd, " --extents" if extents else ""))["windows"]
        return found[0] if found else None

    def clipboard(self):
        """The text on the prefix's clipboard as a Windows program pastes it (CF_UNICODETEXT), or None."""
        return self._ask("--clipboard")["clipboard"]

    def act(self, control, way):
        """Acts on a control as an assistive tool does, by `way` (tests/wine/act.h): msaa, uia or click. Returns
        {"act": way, "calls": [each call with its "hr" or "value"], "done": whether the action reported success}."""
        return self._ask("--act %s %d" % (way, control["hwnd"]))

    def _ask(self, options):
        # A reader stuck in Wine (its hook waits on the program) is replaced once; the program is not at fault.
        for attempt in range(2):
            if self.inspector is None:  # one reader for the whole run: a Wine process start costs ~0.1 s
                self.inspector = subprocess.Popen(["wine", INSPECT, "--serve"], env=self.env,
                                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                                  stderr=subprocess.DEVNULL)
            self.inspector.stdin.write((options + "\n").encode())
            self.inspector.stdin.flush()
            if select.select([self.inspector.stdout], [], [], 30)[0]:
                return json.loads(self.inspector.stdout.readline())
            self.inspector.kill()
            self.inspector.wait()
            self.inspector = None
        raise AssertionError("inspect.exe gave no answer in 30 s, twice")

    def close(self):
        if self.inspector is not None:
            self.inspector.stdin.close()
            self.inspector.wait(timeout=10)
            self.inspector = None
        if self.xvfb is not None:
            subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
            self.xvfb.terminate()
            self.xvfb.wait()
            self.xvfb = None
        shutil.rmtree(self.dir, ignore_errors=True)


class Window(dict):
    """A top-level window as inspect.exe listed it, with lookups of its controls as a user finds them."""

    def controls(self, cls=None, text=None, at=None, visible=True):
        """Controls by class, exact text, and top-left corner in the window's client area (pixels)."""
        return [c for c in self["controls"]
                if (cls is None or c["class"].lower() == cls.lower()) and (text is None or c["text"] == text)
                and (at is None or tuple(c["rect"][:2]) == tuple(at)) and (visible is None or c["visible"] == visible)]

    def control(self, cls=None, text=None, at=None, visible=True):
        found = self.controls(cls, text, at, visible)
        assert len(found) == 1, "%d controls %s %r at %s in %r" % (len(found), cls, text, at, self["title"])
        return found[0]

    def focused(self):
        """The control that has the keyboard focus, if it is one of this window's."""
        return next((c for c in self["controls"] if c["hwnd"] == self["focus"]), None)


class Program:
    """The program under test, started afresh under Wine."""

    def __init__(self, wine, exe):
        self.wine = wine
        self.image = os.path.basename(exe)
        self.proc = wine.start(exe)

    def windows(self, extents=False, where=None):
        """The program's visible top-level windows with their controls as they are now; only those for which
        `where` (given the window without its controls) holds: a test mostly looks for one among several, and
        reading another process's controls costs far more than finding its windows."""
        listed = (self.wine.window(w["hwnd"], extents) for w in self.wine.top_windows(self.image)
                  if where is None or where(w))
        return [Window(w) for w in listed if w]

    def window(self, title, cls=None, extents=False):
        """The one visible window with this title (and class), or None."""
        found = self.windows(extents, lambda w: w["title"] == title and (cls is None or w["class"] == cls))
        assert len(found) <= 1, "%d windows titled %r" % (len(found), title)
        return found[0] if found else None

    def wait_window(self, title, cls=None, extents=False):
        return wait_for("a window titled %r" % title, lambda: self.window(title, cls, extents))

    # --- real input ------------------------------------------------------------------------------------
    def click(self, window, control):
        x, y, w, h = control["rect"]
        cx, cy = window["client"][:2]
        xdotool("mousemove", cx + x + w // 2, cy + y + h // 2, "click", "1")

    def focus(self, window):
        """Puts the X input focus, where typed keys go, on the window. Without a window manager nobody else
        does when a window closes; it does not activate a Wine window that is not active (a click does)."""
        xdotool("windowfocus", "--sync", window["xwindow"])

    def type(self, text):
        xdotool("type", "--delay", "30", text)

    def key(self, *keys):
        xdotool("key", "--delay", "40", *keys)

    def hold(self, key, seconds):
        """Holds a key down long enough for the X server's auto-repeat, as a user resting on it."""
        xdotool("keydown", key)
        time.sleep(seconds)
        xdotool("keyup", key)

    def close_box(self, window):
        harness.send_close(window["xwindow"])

    def wait_exit(self, timeout=10.0):
        return self.proc.wait(timeout=timeout)

    def kill(self):
        harness.end_process(self.proc)


def act_as_assistive_tool(control):
    """Changes a check box as voice control, switch access or a screen reader does: MSAA's default action, else
    UI Automation's Toggle pattern. Where this Wine carries out neither (Wine 8.0: oleacc gives a plain client
    object whose accDoDefaultAction is E_NOTIMPL, and CUIAutomation is not registered), BM_CLICK posted to the
    box from this other program: the click the box takes from outside. What each way did is printed."""
    for way in ("msaa", "uia", "click"):
        done = WINE.act(control, way)
        print("  %s: %s" % (way, ", ".join("%s %s" % (c["call"], c.get("hr", c.get("value"))) for c in done["calls"])),
              flush=True)
        if done["done"]:
            return way
    raise AssertionError("no way to act on the box")


BS_TYPEMASK, BS_AUTOCHECKBOX = 0xF, 3


def check_unclipped(window, controls=None, edge=2):
    """Every visible control's text (or those of `controls`) paints inside the control: labels as laid out in
    their client area, buttons and text boxes within their client area less a button's raised edge, a check
    box's caption beside its box (13 pixels at 96 DPI and a gap of 4), a list's widest item within its client
    area. A chart's text is read in its place, never painted."""
    cut = []
    for c in controls if controls is not None else window.controls():
        if not (c["text"] or c.get("items")) or "ink" not in c or c["class"] == "MorvatoChart":
            continue
        assert c["measured"], c
        x, y, w, h = c["ink"]
        cw, ch = c["client"][2:]
        if c["class"].lower() == "static":
            fits = x >= 0 and y >= 0 and x + w <= cw and y + h <= ch
        elif c["class"].lower() == "button" and c["style"] & BS_TYPEMASK == BS_AUTOCHECKBOX:
            fits = w <= cw - 17 * window["dpi"] // 96 and h <= ch
        elif c["class"].lower() == "button":
            fits = w <= cw - 2 * edge and h <= ch - 2 * edge
        else:
            fits = w <= cw and h <= ch
        if not fits:
            cut.append((c["text"], "ink", c["ink"], "client", c["client"], c["face"]))
    assert not cut, "text cut off: %r" % cut


def run_cases(cases, dpi=96, **prefix):
    """Runs the cases in one X server and Wine prefix at `dpi`, with the fonts and colours of `prefix` (see
    Wine); each case starts the program it needs."""
    global EXE, INSPECT, WINE
    EXE, INSPECT = (os.path.abspath(p) for p in sys.argv[1:3])
    missing = [p for p in (EXE, INSPECT, os.path.join(os.path.dirname(INSPECT), "measure_hook.dll"))
               if not os.path.isfile(p)]
    if missing:  # scripts/build-windows makes them
        print("FAIL the Windows build is missing %s\n0 passed, 1 failed" % ", ".join(missing))
        sys.exit(1)

    # A hang anywhere (Wine, the reader, X) says where it stands long before CTest's time limit ends it.
    faulthandler.dump_traceback_later(420, exit=True)

    def start():
        global WINE
        WINE = Wine(dpi, **prefix)

    harness.run_cases(cases, start)


EXE = INSPECT = WINE = None
