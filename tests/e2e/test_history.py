"""End to end: the practice history, with real keys and real files, under openbox. Each case runs the program
with a home and XDG folders of its own.

- Never turned on: a practice with the record's every page opened leaves the home and XDG folders untouched (no
  file or folder created, opened, written or removed: inotify watches them).
- Turned on from the page これまで after a first answer: that answer and the next ones are in the file (readable
  by the user alone, in a folder of the user's alone), the program is killed (SIGKILL) right after a verdict
  box closes, and started again it shows every answer there; turned off there, answering 「いいえ」 to the one
  question, the settings file and its folder go and the history stays.
- Turned on through the check box's accessibility action (AT-SPI's Toggle, as voice control and switch access
  use it): the run's answers are written and the box says so.
- Put on the disk: strace sees the history's file synced within 10 s of an answer, and again at Quit.
- Faults: a file where the data folder should be, a full disk (the file a link to /dev/full), a folder in the
  file's place, a read-only folder (a read-only bind mount). The practice goes on with no box but the verdicts,
  the page says why the history is not kept, and once the fault is mended the held answers are written,
  nothing in the file lost. A disk that fills in the middle of a line (a file-size limit, so that the write
  comes back short): the page says so, and once the limit is lifted the held answers are all written whole.
- Two programs appending to one history at once: every line whole, every answer there."""

import contextlib
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import harness
from test_practice import CORRECT
from test_record import Drill

SHORT = ["280825", "936750", "600054", "396705", "943360", "378701"]  # the first targets of every run
NOT_KEPT = "このパソコンには記録を残していません。"
KEEPING = "解答のたびに、下の場所に記録を残しています。"


class Home:
    """A home and XDG folders of the test's own."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="morvato-history-")
        self.env = {"HOME": os.path.join(self.dir, "home"), "XDG_DATA_HOME": os.path.join(self.dir, "data"),
                    "XDG_CONFIG_HOME": os.path.join(self.dir, "config"),
                    "XDG_STATE_HOME": os.path.join(self.dir, "state"),
                    "XDG_CACHE_HOME": os.path.join(self.dir, "cache")}
        for d in self.env.values():
            os.makedirs(d)
        self.file = os.path.join(self.env["XDG_DATA_HOME"], "morvato", "history.tsv")
        self.settings = os.path.join(self.env["XDG_CONFIG_HOME"], "morvato", "morvato.ini")

    def keep(self):
        """The choice as a run that turned it on left it."""
        os.makedirs(os.path.dirname(self.settings), exist_ok=True)
        with open(self.settings, "w") as f:
            f.write("[history]\nkeep=1\n")

    def answers(self):
        """The targets of the answers in the file, in order; None for a line that is not whole."""
        with open(self.file, encoding="utf-8", errors="replace") as f:
            text = f.read()
        assert text.startswith("\ufeffmorvato-history\t4\n"), text[:40]
        out = []
        for line in text.split("\n")[2:]:
            if line:
                cells = line.split("\t")
                out.append(cells[2] if len(cells) == 7 and cells[6] in ("正解", "不正解") else None)
        return out

    def lines(self):
        """The answer lines of the file, each split into its fields."""
        return [answer for answer, _ in self.keyed_answers()]

    def keyed_answers(self):
        """Each answer line split into its fields, with the keystrokes on the line before it (["4", "5", "B",
        "E"...], their times left out), or None for an answer kept without them."""
        with open(self.file, encoding="utf-8") as f:
            out, keys = [], None
            for line in f.read().split("\n")[2:]:
                fields = line.split("\t")
                if fields[0] == "打鍵":
                    keys = [k.lstrip("\\")[0] for k in fields[1].split(" ")]
                elif line:
                    out.append((fields, keys))
                    keys = None
            return out

    def remove(self):
        shutil.rmtree(self.dir, ignore_errors=True)


class Keeper(Drill):
    def __init__(self, binary, home):
        super().__init__(binary, env=home.env)

    def begin(self):
        self.start()
        self.app.click(self.entry())
        harness.wait_for("the placeholder to clear", lambda: self.app.text_of(self.entry()) == "")

    def answer(self, typed):
        """Types an answer and closes its verdict box; the box is the only one that may open."""
        self.app.focus_window(self.wid)
        self.app.type(typed)
        self.app.key("Return")
        alert = harness.wait_for("the verdict box", self.app.alert)
        verdict = self.app.alert_text(alert)
        self.app.key("Return")
        harness.wait_for("the verdict box to close", lambda: not self.app.alert())
        return verdict

    def history_page(self):
        """Opens the record from the menu and goes to its last page, これまで."""
        self.app.focus_window(self.wid)
        self.open_menu()
        self.app.key("s")
        dialog = harness.wait_for("the record window", self.record_window)
        harness.wait_for("the record window active", lambda: dialog.getState().contains(
            self.app.pyatspi.STATE_ACTIVE))
        self.app.key("ctrl+Prior")  # round from the first page to the last
        return harness.wait_for("the page これまで", lambda: self.keep_box())

    def keep_box(self):
        return next((n for n in self.app.nodes("check box")
                     if n.name.startswith("練習の記録をこのパソコンに残す") and self.app.showing(n)), None)

    def kept(self):
        return self.keep_box().getState().contains(self.app.pyatspi.STATE_CHECKED)

    def status(self):
        node = self.app.label(lambda s: s.startswith("このパソコンには") or s.startswith("解答のたびに") or
                              s.startswith("記録を残せていません"))
        return node.name if node else None

    def close_record(self):
        self.app.key("Escape")
        harness.wait_for("the record window to close", lambda: not self.record_window())


@contextlib.contextmanager
def untouched(home):
    """Runs the block while inotify watches the home and XDG folders, then requires that nothing in them was
    created, opened, written or removed, and that no file is left there."""
    watch = subprocess.Popen(["inotifywait", "-m", "-r", "--format", "%e %w%f", "-e",
                              "open,create,modify,attrib,close_write,moved_to,moved_from,delete"]
                             + list(home.env.values()), stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        while not watch.stderr.readline().startswith("Watches established"):
            pass
        yield
        time.sleep(0.3)
    finally:
        watch.terminate()
        events, _ = watch.communicate(timeout=5)
    assert events.strip() == "", "the program touched: " + events
    left = [os.path.join(d, f) for top in home.env.values() for d, _, fs in os.walk(top) for f in fs]
    assert left == [], left


def never_turned_on_touches_nothing():
    home = Home()
    try:
        with untouched(home):
            p = Keeper(sys.argv[1], home)
            try:
                p.begin()
                assert p.answer(SHORT[0]) == CORRECT
                p.answer("12")
                p.history_page()  # the page そのもの: the choice is looked up, the history would be read
                assert not p.kept() and p.status() == NOT_KEPT, p.status()
                assert p.figure("総解答数") == "—"
                p.app.key("ctrl+Prior")  # and the page 苦手なキー
                harness.wait_for("the page 苦手なキー", lambda: p.figure("抜け") is not None)
                p.close_record()
                p.answer(SHORT[2])
            finally:
                p.app.kill()
    finally:
        home.remove()


def killed_right_after_an_answer_loses_nothing():
    home = Home()
    try:
        p = Keeper(sys.argv[1], home)
        try:
            p.begin()
            assert p.answer(SHORT[0]) == CORRECT  # before the history is turned on
            p.history_page()
            assert not p.kept()
            p.app.key("alt+k")
            harness.wait_for("the history kept", p.kept)
            harness.wait_for("the page saying so", lambda: p.status() == KEEPING)
            assert p.figure("保存先") == home.file, p.figure("保存先")
            assert home.answers() == SHORT[:1], home.answers()  # the run's answer so far
            modes = (os.stat(home.file).st_mode & 0o777, os.stat(os.path.dirname(home.file)).st_mode & 0o777)
            assert modes == (0o600, 0o700), "the file and its folder the user's alone: %o, %o" % modes
            p.close_record()
            p.answer(SHORT[1])
            p.answer("6000")  # a wrong one
            os.kill(p.app.proc.pid, signal.SIGKILL)  # right after the verdict box closed
            p.app.proc.wait(timeout=10)
        finally:
            p.app.kill()
        assert home.answers() == SHORT[:3], home.answers()

        again = Keeper(sys.argv[1], home)
        try:
            again.begin()
            again.history_page()
            assert again.kept(), "the choice outlives the run"
            harness.wait_for("every answer on the page", lambda: again.figure("総解答数") == "3問")
            assert again.figure("練習した日数") == "1日"
            assert again.figure("最高の速さ").endswith(" 打鍵/分"), again.figure("最高の速さ")
            assert os.path.exists(home.settings)
            # Turned off, 「いいえ」 (the default) keeping what was kept: asked once, then Ctrl+Tab turns the page,
            # which a second question would have taken.
            again.app.key("alt+k")
            harness.wait_for("the question", again.app.alert)
            again.app.key("Return")
            harness.wait_for("the history no longer kept", lambda: not again.kept() and again.status() == NOT_KEPT)
            again.app.key("ctrl+Tab")
            harness.wait_for("the page 速さ", lambda: again.figure("合計 解答数") is not None)
            assert not again.app.alert(), "asked once"
        finally:
            again.app.kill()
        assert not os.path.exists(os.path.dirname(home.settings)), "no settings file or folder of ours left"
        assert home.answers() == SHORT[:3], home.answers()
    finally:
        home.remove()


def full_disk(h):
    os.makedirs(os.path.dirname(h.file))
    os.symlink("/dev/full", h.file)


def read_only_folder(h):
    """The history's folder mounted read-only (a read-only file system, which stops root too) in a mount namespace
    that the program alone runs in; returns what to run in the program's place."""
    folder = os.path.dirname(h.file)
    os.makedirs(folder)
    wrapper = os.path.join(h.dir, "read-only")
    with open(wrapper, "w") as f:
        f.write("#!/bin/sh\nexec unshare -m --propagation private sh -c "
                "'mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" \"$0\" && exec \"$1\"' %s %s\n"
                % (shlex.quote(folder), shlex.quote(os.path.abspath(sys.argv[1]))))
    os.chmod(wrapper, 0o755)
    return wrapper


def writable_again(h, p):
    subprocess.run(["nsenter", "-t", str(p.app.proc.pid), "-m", "umount", os.path.dirname(h.file)], check=True)


def faults_leave_the_practice_alone_and_nothing_is_lost():
    # A file where the data folder's morvato folder should be; a full disk; a folder in the file's place; a
    # read-only folder. Each breaks the history before the program starts (and may give another way to start
    # it), and is mended while it runs.
    faults = [("記録を入れるフォルダーを作れません", lambda h: open(os.path.dirname(h.file), "w").close(),
               lambda h, p: os.remove(os.path.dirname(h.file))),
              ("ディスクがいっぱいです", full_disk, lambda h, p: os.remove(h.file)),
              ("記録のファイルの場所にフォルダーがあります", lambda h: os.makedirs(h.file),
               lambda h, p: os.rmdir(h.file)),
              ("読み取り専用です", read_only_folder, writable_again)]
    for why, break_it, mend_it in faults:
        home = Home()
        home.keep()
        try:
            binary = break_it(home) or sys.argv[1]
            p = Keeper(binary, home)
            try:
                p.begin()
                assert p.answer(SHORT[0]) == CORRECT  # no box but the verdict, and the next target
                assert p.answer(SHORT[1]) == CORRECT
                p.history_page()
                assert p.kept()
                status = harness.wait_for("the page saying why", lambda: p.status() if why in (p.status() or "")
                                          else None)
                assert "書き込めなかった2問" in status, status
                p.close_record()
                mend_it(home, p)
                assert p.answer(SHORT[2]) == CORRECT
                assert home.answers() == SHORT[:3], (why, home.answers())
            finally:
                p.app.kill()
        finally:
            home.remove()


def turned_on_through_the_accessibility_action():
    home = Home()
    try:
        p = Keeper(sys.argv[1], home)
        try:
            p.begin()
            assert p.answer(SHORT[0]) == CORRECT
            p.history_page()
            assert not p.kept() and p.keep_box().description == NOT_KEPT, p.keep_box().description
            p.app.act(p.keep_box(), "Toggle")
            harness.wait_for("the history kept", p.kept)
            harness.wait_for("the page saying so", lambda: p.status() == KEEPING)
            assert p.keep_box().description == KEEPING, p.keep_box().description
            assert home.answers() == SHORT[:1], home.answers()
            p.close_record()
            assert p.answer(SHORT[1]) == CORRECT
            assert home.answers() == SHORT[:2], home.answers()
        finally:
            p.app.kill()
    finally:
        home.remove()


def synced_within_ten_seconds_and_at_quit():
    """strace, attached to the running program, logs each fsync and fdatasync with the path of what it synced."""
    home = Home()
    home.keep()
    if "ASAN_OPTIONS" in os.environ:  # the leak checker refuses to run under a tracer, and fails the exit
        home.env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":detect_leaks=0"
    try:
        p = Keeper(sys.argv[1], home)
        log = os.path.join(home.dir, "strace.log")
        synced = re.compile(r"\b(fsync|fdatasync)\(\d+<%s>\) = 0" % re.escape(home.file))

        def syncs():
            with open(log) as f:
                return len(synced.findall(f.read()))

        tracer = None
        try:
            p.begin()
            tracer = subprocess.Popen(["strace", "-f", "-y", "-e", "trace=fsync,fdatasync", "-o", log,
                                       "-p", str(p.app.proc.pid)], stderr=subprocess.PIPE, text=True)
            said = tracer.stderr.readline()
            assert "attached" in said, "strace: " + said
            assert p.answer(SHORT[0]) == CORRECT
            # Within 10 s of the answer's write, which came before the verdict box closed; a second more for a
            # busy machine.
            harness.wait_for("the history synced within 10 s", syncs, timeout=11)
            assert p.answer(SHORT[1]) == CORRECT
            before = syncs()
            p.app.focus_window(p.wid)
            p.app.key("alt+q")
            assert p.app.wait_exit() == 0
            tracer.wait(timeout=10)
            assert syncs() > before, "synced at Quit"
            assert home.answers() == SHORT[:2], home.answers()
        finally:
            p.app.kill()
            if tracer is not None and tracer.poll() is None:
                tracer.kill()
                tracer.wait()
    finally:
        home.remove()


def a_write_cut_short_is_said_and_made_whole():
    """A file-size limit on the program's process (SIGXFSZ ignored, so the write comes back short instead of
    the program being killed), low enough to cut the first answer's line; lifted with prlimit while it runs."""
    home = Home()
    home.keep()
    try:
        limited = os.path.join(home.dir, "limited")
        with open(limited, "w") as f:
            f.write("#!/bin/sh\ntrap '' XFSZ\nexec prlimit --fsize=120:unlimited %s\n"
                    % shlex.quote(os.path.abspath(sys.argv[1])))
        os.chmod(limited, 0o755)
        p = Keeper(limited, home)
        try:
            p.begin()
            assert p.answer(SHORT[0]) == CORRECT  # its line cut after 120 bytes of file: the head and a part
            assert 0 < os.path.getsize(home.file) <= 120
            p.history_page()
            assert p.kept()
            status = harness.wait_for("the page saying the history is not kept", lambda: (
                lambda s: s if s and s.startswith("記録を残せていません") else None)(p.status()))
            assert "書き込めなかった1問" in status, status
            p.close_record()
            subprocess.run(["prlimit", "--pid", str(p.app.proc.pid), "--fsize=unlimited"], check=True)
            assert p.answer(SHORT[1]) == CORRECT
            # The cut line stays as it was, unreadable; the held answer and the new one follow it, whole.
            assert home.answers() == [None] + SHORT[:2], home.answers()
            with open(home.file, "rb") as f:
                assert f.read().endswith(b"\n")
        finally:
            p.app.kill()
    finally:
        home.remove()


def two_programs_append_at_once():
    home = Home()
    home.keep()
    try:
        first = Keeper(sys.argv[1], home)
        second = None
        try:
            first.begin()  # before the second window opens over it
            second = Keeper(sys.argv[1], home)
            second.begin()
            # Answers in turn, each program's lines landing between the other's.
            for i in range(6):
                for p in (first, second):
                    p.answer(p.target())
            answers = home.answers()
            assert None not in answers, answers
            assert len(answers) == 12, answers
            assert sorted(answers) == sorted(SHORT * 2), answers
        finally:
            first.app.kill()
            if second:
                second.app.kill()
    finally:
        home.remove()


if __name__ == "__main__":
    harness.run_cases([
        ("never turned on: the home and XDG folders untouched", never_turned_on_touches_nothing),
        ("turned on mid-run, killed right after an answer: every answer kept and shown again; turned off "
         "keeping the file: no settings left",
         killed_right_after_an_answer_loses_nothing),
        ("a folder that cannot be made, a full disk, a folder in the file's place, a read-only folder: the practice "
         "goes on, the page says why, the held answers are written once mended",
         faults_leave_the_practice_alone_and_nothing_is_lost),
        ("a disk full in the middle of a line: the page says so, the held answers are written whole later",
         a_write_cut_short_is_said_and_made_whole),
        ("turned on through the check box's accessibility action: the run's answers written",
         turned_on_through_the_accessibility_action),
        ("put on the disk within 10 s of an answer and at Quit", synced_within_ten_seconds_and_at_quit),
        ("two programs appending at once: every line whole", two_programs_append_at_once),
    ], start=lambda: harness.session("openbox"))
