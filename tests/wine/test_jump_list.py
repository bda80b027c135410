"""Under Wine: the tasks of Morvato.exe's taskbar button (its jump list), as the program hands them to the shell.
Wine 8 keeps no jump lists (its destination list answers E_NOTIMPL to beginning one), so what a user would see on
Windows is checked up to the shell: jump_list.exe makes each task's shell link through the Win32 backend and reads
it back through the shell's own interfaces, and each link's command line, run as the shell would run it, opens
the window the task is named for. Wine's links keep no properties either, so the title the list shows is checked
where the system can read it back and said to be unreadable where it answers E_NOTIMPL.

    test_jump_list.py MORVATO_EXE INSPECT_EXE JUMP_LIST_EXE"""

import json
import shlex
import subprocess
import sys

import winharness
from test_command_line import LESSONS, RECORD, Started, tab
from winharness import wait_for

# Title, arguments and tooltip of each task, in the list's order.
TASKS = [("レッスン", "--lessons", "練習の画面と、レッスンの画面を開きます"),
         ("検定", "--test", "練習の画面と、レッスンの画面の検定のページを開きます"),
         ("練習の記録", "--record", "練習の画面と、練習の記録の画面を開きます")]
E_NOTIMPL = "0x80004001"
# What each task's window is, and the page it shows.
OPENS = {"--lessons": (LESSONS, "レッスン"), "--test": (LESSONS, "検定"), "--record": (RECORD, "速さ")}


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def links():
    exe = windows_path(winharness.EXE)
    run = subprocess.run(["wine", sys.argv[3], exe], env=winharness.WINE.env, stdin=subprocess.DEVNULL,
                         capture_output=True, text=True, encoding="utf-8", timeout=120)
    print(run.stdout, end="", flush=True)
    lines = run.stdout.splitlines()
    assert run.returncode == 0 and len(lines) == len(TASKS) + 1, (run.returncode, run.stdout, run.stderr)
    got = [json.loads(line) for line in lines[:-1]]
    for link, (title, arguments, tooltip) in zip(got, TASKS):
        read = link.pop("title_read")
        if link["title"] is None and read == E_NOTIMPL:
            print("  the title of %s: this system's links keep no properties" % arguments, flush=True)
            link["title"] = title
        want = {"title": title, "path": exe, "arguments": arguments, "icon": exe, "icon_index": 0,
                "tooltip": tooltip}
        assert link == want, (link, want, read)
    assert lines[-1].startswith("destination list "), lines[-1]
    return got


def each_link_opens_its_window(got):
    for link in got:
        title, page = OPENS[link["arguments"]]
        m = Started(*shlex.split(link["arguments"]))
        try:
            m.wait_practice()
            window = m.wait_window(title)
            wait_for("%s active" % title, lambda: m.window(title)["active"] == window["hwnd"])
            assert tab(window) == page, (link, tab(window))
            print("  %s: %s, on %s" % (link["title"], title, page), flush=True)
        finally:
            m.kill()


def only_the_installed_copy_counts():
    """The copy whose folder the installer noted under HKCU\\Software\\Morvato is the installed one, in any case;
    a copy anywhere else (a zip unpacked, a subfolder, a folder whose name only begins the same) is not, and
    with nothing noted no copy is."""
    def answers(*paths):
        run = subprocess.run(["wine", sys.argv[3], "--installed", *paths], env=winharness.WINE.env,
                             stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=120)
        assert run.returncode == 0, (run.returncode, run.stdout, run.stderr)
        return run.stdout.splitlines()

    installed = r"C:\users\me\AppData\Local\Programs\Morvato\Morvato.exe"
    elsewhere = [r"Z:\tmp\Morvato-1.0.0-win64\Morvato.exe",
                 r"C:\users\me\AppData\Local\Programs\Morvato\old\Morvato.exe",
                 r"C:\users\me\AppData\Local\Programs\Morvato2\Morvato.exe"]
    assert answers(installed, *elsewhere) == ["not installed"] * 4
    for noted in ("C:\\users\\me\\AppData\\Local\\Programs\\Morvato\\",
                  r"c:\Users\ME\appdata\local\programs\morvato"):
        winharness.WINE.run("wine", "reg", "add", r"HKCU\Software\Morvato", "/v", "InstallFolder", "/t", "REG_SZ",
                            "/d", noted, "/f")
        got = answers(installed, *elsewhere)
        assert got == ["installed"] + ["not installed"] * 3, (noted, got)
    winharness.WINE.run("wine", "reg", "delete", r"HKCU\Software\Morvato", "/f")


if __name__ == "__main__":
    winharness.run_cases([
        ("each task is a shell link to Morvato.exe with its option, icon, tooltip and title", links),
        ("each task's command line opens its window beside the practice window", each_link_opens_its_window),
        ("only the copy the installer put in place sets the tasks", only_the_installed_copy_counts),
    ])
