"""Under Wine: Morvato.exe's command line as Windows users type it. /lessons, --test, /RECORD (any case, either
form) open the practice window and, beside it and active, the lessons window (on the page レッスン or 検定) or
the practice record; several open each. An option not understood is said in a message box, with no other
window, and the program ends with status 2 once it is closed. --help and --version write to the standard
output the program was started with, and end.

    test_command_line.py MORVATO_EXE INSPECT_EXE"""

import re
import subprocess

import winharness
from morvato_ui import MESSAGE_BOX, TITLE, Morvato, verdict_text
from winharness import wait_for

LESSONS, RECORD = "Morvatoのレッスン", "Morvatoの練習の記録"


class Started(Morvato):
    """Morvato.exe started with `args`, its standard output kept."""

    def __init__(self, *args):
        self.wine, self.image, self.dpi = winharness.WINE, "Morvato.exe", 96
        self.proc = subprocess.Popen(["wine", winharness.EXE, *args], env=self.wine.env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)


def tab(window):
    """The caption of the selected tab of the window's tab strip."""
    strip = window.controls("SysTabControl32")[0]
    return strip["tabs"][strip["selected"]]["text"]


def each_option_opens_its_window():
    for args, opened, page in [(["/lessons"], [LESSONS], "レッスン"), (["--test"], [LESSONS], "検定"),
                               (["/RECORD"], [RECORD], "速さ"), (["--lessons", "/record"], [LESSONS, RECORD], "速さ")]:
        m = Started(*args)
        try:
            m.wait_practice()
            windows = {title: m.wait_window(title) for title in opened}
            last = windows[opened[-1]]
            wait_for("%s active" % opened[-1], lambda: m.window(opened[-1])["active"] == last["hwnd"])
            assert tab(last) == page, (args, tab(last))
            print("  %s: %s, on %s" % (" ".join(args), "、".join(opened), page), flush=True)
        finally:
            m.kill()


def an_unknown_option_is_said_in_a_box():
    m = Started("/lessons", "/bogus")
    try:
        box = m.wait_window(TITLE, MESSAGE_BOX)
        said = verdict_text(box).replace("\r\n", "\n")
        assert said == "知らないオプションです: /bogus\n「Morvato.exe --help」で使えるオプションを表示します。", said
        assert [w["title"] for w in m.windows()] == [TITLE], "no window but the box"
        m.close_box(box)
        assert m.wait_exit() == 2
    finally:
        m.kill()


def help_and_version_print_and_end():
    for option, check in (("--help", lambda out: out.startswith("使い方: Morvato.exe [オプション]\n\n  --lessons ") and
                           out.endswith("/lessons、/test、/record、/version、/help、/? とも書けます。\n")),
                          ("/version", lambda out: re.fullmatch(r"Morvato \d+\.\d+\.\d+\n", out))):
        m = Started(option)
        try:
            out = m.proc.communicate(timeout=60)[0].decode("utf-8")
            assert m.proc.returncode == 0 and check(out), (option, m.proc.returncode, out)
        finally:
            m.kill()


if __name__ == "__main__":
    winharness.run_cases([
        ("/lessons, --test, /RECORD and two at once open their windows beside the practice window",
         each_option_opens_its_window),
        ("an option not understood: a message box, nothing else, status 2", an_unknown_option_is_said_in_a_box),
        ("--help and /version write to the standard output and end", help_and_version_print_and_end),
    ])
