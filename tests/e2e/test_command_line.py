"""End to end: the command line and the desktop entry's actions. `morvato --lessons`, `--test` and `--record`
open the practice window and, beside it and active, the lessons window (on the page レッスン or 検定) or the
practice record; each action of the installed desktop entry (right-click on the launcher) runs its Exec line
and opens its window the same way. `--help` and `--version` print and end at once; Qt's own options pass
with one dash or two; an option not understood is said on standard error, and the program ends with status 2
before any window.

    test_command_line.py MORVATO    (MORVATO_DESKTOP_FILE: the desktop entry as built)"""

import configparser
import os
import re
import shlex
import subprocess
import sys

import harness

PRACTICE, LESSONS, RECORD = "Morvato", "Morvatoのレッスン", "Morvatoの練習の記録"
# What each option opens beside the practice window, and the page of its tab strip then selected.
OPENS = {"--lessons": (LESSONS, "レッスン"), "--test": (LESSONS, "検定"), "--record": (RECORD, "速さ")}
HELP = ("使い方: morvato [オプション]\n\n"
        "  --lessons   練習の画面と、レッスンの画面を開きます\n"
        "  --test      練習の画面と、レッスンの画面の検定のページを開きます\n"
        "  --record    練習の画面と、練習の記録の画面を開きます\n"
        "  --version   バージョンを表示して終わります\n"
        "  --help      この説明を表示して終わります\n\n"
        "オプションがなければ、練習の画面だけを開きます。\n")


def opened(args, title, page):
    """The program started with `args`: the practice window and the window `title`, which is active, on the
    tab `page`."""
    app = harness.App(sys.argv[1], args=args)
    try:
        window = harness.wait_for(title, lambda: next((f for f in app.nodes("frame") + app.nodes("dialog")
                                                        if f.name == title and app.showing(f)), None))
        harness.wait_for("the practice window beside it", lambda: next(
            (f for f in app.nodes("frame") if f.name == PRACTICE and app.showing(f)), None))
        harness.wait_for(title + " active", lambda: window.getState().contains(app.pyatspi.STATE_ACTIVE))
        # Qt marks the current page's tab focused, whether the strip has the focus or not.
        tabs = [n for n in app.nodes("page tab") if n.getState().contains(app.pyatspi.STATE_FOCUSED)
                and app.showing(n)]
        assert [t.name for t in tabs] == [page], [t.name for t in tabs]
    finally:
        app.kill()


def each_option_opens_its_window():
    for option, (title, page) in OPENS.items():
        opened([option], title, page)
        print("  %s: %s on %s" % (option, title, page), flush=True)


def desktop_actions_open_their_windows():
    entry = configparser.ConfigParser(interpolation=None, strict=False)
    entry.optionxform = str  # keys keep their case
    entry.read(os.environ["MORVATO_DESKTOP_FILE"], encoding="utf-8")
    actions = [a for a in entry["Desktop Entry"]["Actions"].split(";") if a]
    names = {a: entry["Desktop Action " + a]["Name[ja]"] for a in actions}
    assert sorted(names.values()) == sorted(["レッスン", "練習の記録", "検定"]), names
    for action in actions:
        program, *args = shlex.split(entry["Desktop Action " + action]["Exec"])
        assert program == "morvato", program
        name = names[action]
        title, page = {"レッスン": OPENS["--lessons"], "検定": OPENS["--test"], "練習の記録": OPENS["--record"]}[name]
        opened(args, title, page)
        print("  %s (%s): %s on %s" % (name, " ".join(args), title, page), flush=True)


def help_and_version_print_and_end():
    shown = subprocess.run([sys.argv[1], "--help"], capture_output=True, text=True, timeout=20)
    assert (shown.returncode, shown.stdout, shown.stderr) == (0, HELP, ""), shown
    shown = subprocess.run([sys.argv[1], "--version"], capture_output=True, text=True, timeout=20)
    assert shown.returncode == 0 and re.fullmatch(r"Morvato \d+\.\d+\.\d+\n", shown.stdout), shown


def qt_options_pass_with_one_dash_or_two():
    for args, (title, page) in ((["--platform", "xcb", "--style=Fusion", "--lessons"], OPENS["--lessons"]),
                                (["-platform", "xcb", "--style", "Fusion", "--record"], OPENS["--record"])):
        opened(args, title, page)
        print("  %s: %s on %s" % (" ".join(args), title, page), flush=True)


def an_unknown_option_is_refused():
    for bad in ("--lesson", "--lessons=1", "--", "-bogus", "-lessons"):
        shown = subprocess.run([sys.argv[1], "--lessons", bad], capture_output=True, text=True, timeout=20)
        said = "知らないオプションです: %s\n「morvato --help」で使えるオプションを表示します。\n" % bad
        assert (shown.returncode, shown.stdout, shown.stderr) == (2, "", said), shown


if __name__ == "__main__":
    harness.run_cases([
        ("--lessons, --test and --record open their window beside the practice window", each_option_opens_its_window),
        ("the desktop entry's actions レッスン, 検定 and 練習の記録 open theirs", desktop_actions_open_their_windows),
        ("--help and --version print and end", help_and_version_print_and_end),
        ("Qt's own options pass, with one dash or two", qt_options_pass_with_one_dash_or_two),
        ("an option not understood is said, and nothing opens", an_unknown_option_is_refused),
    ])
