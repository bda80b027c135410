"""End to end with a Japanese input method switched on: ibus with mozc in hiragana, as a Japanese desktop often
has it. First a plain Qt line edit shows that the input method is on and composes the digits typed
(full-width digits, committed by the first Return); then Morvato's entry boxes take the same keys as plain
digits, and the first Enter answers right: in standard mode, with masked entry, and in high-difficulty mode.

mozc_server refuses to run as root, so the desktop runs as an ordinary user made for the test and removed after
it; every process of that user is ended at the close."""

import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
INNER = "MORVATO_IME_INNER"
FULL_WIDTH = {ord(d): chr(0xFF10 + int(d)) for d in "0123456789"}

MOZC_CONFIG = """engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: True
"""


def outer(binary, probe):
    """Sets up the user, a home and copies of what it runs (the build tree may be closed to other users),
    runs this script again as that user inside a private D-Bus session, and cleans up whatever happens."""
    work = tempfile.mkdtemp(prefix="morvato-ime-")
    os.chmod(work, 0o755)
    user = None
    home = os.path.join(work, "home")
    try:
        os.makedirs(os.path.join(home, ".config", "mozc"))
        with open(os.path.join(home, ".config", "mozc", "ibus_config.textproto"), "w") as f:
            f.write(MOZC_CONFIG)
        for f in (binary, probe, __file__, os.path.join(HERE, "harness.py"),
                  os.path.join(HERE, "test_practice.py")):
            shutil.copy(f, work)
        runtime = os.path.join(work, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = {"PATH": "/usr/bin:/bin", "HOME": home, "XDG_RUNTIME_DIR": runtime, "LANG": "C.UTF-8",
               INNER: "1", "MORVATO_E2E_INNER": "1"}
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        if "suppressions=" in env.get("LSAN_OPTIONS", ""):
            opts = env["LSAN_OPTIONS"].split(":")
            for i, o in enumerate(opts):
                if o.startswith("suppressions="):
                    opts[i] = "suppressions=" + shutil.copy(o.split("=", 1)[1], work)
            env["LSAN_OPTIONS"] = ":".join(opts)
        command = ["dbus-run-session", "--", "/usr/bin/python3", os.path.join(work, os.path.basename(__file__)),
                   os.path.join(work, os.path.basename(binary)), os.path.join(work, os.path.basename(probe))]
        if os.getuid() == 0:
            user = "morvato-ime-%d" % os.getpid()
            subprocess.run(["useradd", "-M", "-d", home, "-s", "/usr/sbin/nologin", user], check=True)
            pw = pwd.getpwnam(user)
            for root, dirs, files in [*os.walk(home), (runtime, [], [])]:
                for name in [root] + [os.path.join(root, n) for n in dirs + files]:
                    os.chown(name, pw.pw_uid, pw.pw_gid)
            command = ["runuser", "-u", user, "--", "env", "-i"] + ["%s=%s" % kv for kv in env.items()] + command
            proc = subprocess.run(command, timeout=240)
        else:
            proc = subprocess.run(command, env=env, timeout=240)
        return proc.returncode
    finally:
        # mozc_server and its renderer outlive the session bus: end every process that runs in the test's home.
        end_processes_in(home)
        if user:
            subprocess.run(["userdel", user], stderr=subprocess.DEVNULL)
        shutil.rmtree(work, ignore_errors=True)


def end_processes_in(home):
    marker = b"HOME=" + home.encode() + b"\0"
    for _ in range(3):
        pids = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/environ" % pid, "rb") as f:
                    if marker in f.read():
                        pids.append(int(pid))
            except OSError:
                pass
        if not pids:
            return
        for pid in pids:
            try:
                os.kill(pid, 9)
            except OSError:
                pass
        time.sleep(0.2)


# --- inside the user's session --------------------------------------------------------------------------------

def start_input_method(harness):
    ibus = subprocess.Popen(["ibus-daemon", "--xim", "--replace", "--panel=disable"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    import atexit
    atexit.register(ibus.kill)
    # Until the daemon is up, setting the engine fails ("Can't connect to IBus"); its exit code says nothing
    # even when it works, so read the engine back.
    def mozc_engaged():
        subprocess.run(["ibus", "engine", "mozc-jp"], capture_output=True)
        return subprocess.run(["ibus", "engine"], capture_output=True, text=True).stdout.strip() == "mozc-jp"
    harness.wait_for("ibus to take mozc as its engine", mozc_engaged, timeout=30)
    time.sleep(1)  # mozc_server starts on the engine's first use


IM_ENV = {"QT_IM_MODULE": "ibus", "XMODIFIERS": "@im=ibus"}


def digit_keys(digits):
    """The keys that type these digits on the main keyboard, which mozc composes in hiragana mode (its default
    lets the ten-key pad's digits through as they are)."""
    return list(digits)


def the_input_method_composes_in_a_plain_line_edit(harness):
    probe = subprocess.Popen([sys.argv[2]], env=dict(os.environ, **IM_ENV), stdout=subprocess.PIPE, text=True)
    try:
        wid = harness.wait_for("the plain line edit's window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(probe.pid)], capture_output=True,
            text=True).stdout.split())[0]
        harness.xdotool("windowfocus", "--sync", wid)
        time.sleep(0.5)  # the input context follows the focus over D-Bus
        harness.xdotool("key", "--delay", "60", *digit_keys("123"), "Return", "Return")
        line = probe.stdout.readline().rstrip("\n")
        assert line == "123".translate(FULL_WIDTH), "the input method did not compose: %r" % line
    finally:
        probe.kill()
        probe.wait()


def right_at_the_first_enter(harness, p, app, target, masked=False):
    """Types the target into the entry box and presses the pad's Enter once: the box holds the ASCII digits
    (when masked, which a screen reader is not told, as many characters), nothing is left composing, and the
    verdict is right."""
    app.focus_window(p.wid)
    app.key(*digit_keys(target))
    if masked:
        read, want = (lambda: p.entry().queryText().characterCount), len(target)
    else:
        read, want = (lambda: app.text_of(p.entry())), target
    try:
        harness.wait_for("the entry", lambda: read() == want, timeout=5)
    except AssertionError:
        raise AssertionError("the entry box reads %r, not %r" % (read(), want))
    app.key("KP_Enter")
    alert = harness.wait_for("the verdict box", app.alert, timeout=5)
    verdict = app.alert_text(alert)
    app.key("Return")
    harness.wait_for("the verdict box to close", lambda: not app.alert())
    return verdict


def morvato_takes_plain_digits(harness):
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import test_practice
    p = test_practice.Practice(sys.argv[1], env=IM_ENV)
    app = p.app
    try:
        target = p.start()
        app.click(p.entry())
        harness.wait_for("the placeholder to clear", lambda: app.text_of(p.entry()) == "")
        verdict = right_at_the_first_enter(harness, p, app, target)
        assert verdict == test_practice.CORRECT, "standard mode: %r" % verdict

        app.focus_window(p.wid)
        app.key("alt+c")
        harness.wait_for("masked entry", lambda: app.label(lambda s: s == "パスワード入力の状態"))
        target = p.target()
        verdict = right_at_the_first_enter(harness, p, app, target, masked=True)
        assert verdict == test_practice.CORRECT, "masked entry: %r" % verdict

        app.focus_window(p.wid)
        app.key("alt+c")  # plain again: leaving password mode must not hand the box back to the input method
        harness.wait_for("plain entry", lambda: app.label(lambda s: s == "標準の状態"))
        app.key("alt+x")
        harness.wait_for("high-difficulty mode", lambda: app.label(lambda s: s == "高難易度モード"))
        target = p.target()
        assert len(target) > 6, target
        verdict = right_at_the_first_enter(harness, p, app, target)
        assert verdict == test_practice.CORRECT, "high-difficulty mode: %r" % verdict
        scores = [app.text_of(p.box(b)) for b in ("Text3", "Text4", "Text5", "Text6")]
        assert scores == ["2", "1", "0", "0"], scores
    finally:
        app.kill()


def inner():
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import harness
    harness.session()
    start_input_method(harness)
    harness.run_cases([
        ("the input method is on and composes in a plain line edit",
         lambda: the_input_method_composes_in_a_plain_line_edit(harness)),
        ("Morvato's entry boxes take the digits as typed: standard, masked, high difficulty",
         lambda: morvato_takes_plain_digits(harness)),
    ])


if __name__ == "__main__":
    if os.environ.get(INNER):
        inner()
    else:
        sys.exit(outer(sys.argv[1], sys.argv[2]))
