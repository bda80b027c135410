"""Under Wine: the practice history of Morvato.exe when things go wrong and when it is turned off, with real keys,
real files in the prefix and its real registry, read back by inspect.exe (the helpers are test_history.py's). The
cases run in order in one prefix, which starts with the history turned on and no file.

- Faults for real: a folder in the file's place, a file in the folder's place. The practice goes on with no box
  but the verdicts, the page says why, and the held answers are written once the fault is mended.
- Alt+O opens the folder; turned off, the question (MessageBoxW) has No as its default, Esc and Enter keep
  the file, Yes deletes it and its folder, and the table of days, which held several days, empties; the
  setting goes with the last of the program's keys.
- Turned on and off as an assistive tool does (MSAA's default action, UI Automation's Toggle, as far as Wine
  carries them out): the run's answers written, then the question asked once.

    test_history_faults.py MORVATO_EXE INSPECT_EXE [DPI]"""

import datetime
import os
import shutil
import sys

import test_history
import winharness
from morvato_ui import MESSAGE_BOX, SHORT, verdict_text
from test_history import (NOT_KEPT, HEAD, IDNO, IDYES, KEEPING, QUESTION, activate, answer, answers, close_record,
                          element, folder, history, history_page, page, program_key, setting, start, status)
from test_record import record
from winharness import act_as_assistive_tool, wait_for

DPI = int(sys.argv[3]) if len(sys.argv) > 3 else 96
test_history.DPI = DPI  # the helpers start the program at this DPI


def turned_on():
    """The history turned on, as an earlier run left it, with no file yet."""
    winharness.WINE.run("wine", "reg", "add", "HKCU\\Software\\Morvato\\history", "/v", "keep", "/t", "REG_SZ",
                        "/d", "1", "/f")
    shutil.rmtree(folder(), ignore_errors=True)
    assert setting() == "1"


def faults_are_said_and_mended():
    """Each fault made from a prefix without the program's folder, and cleared away after."""
    turned_on()
    faults = [("記録のファイルの場所にフォルダーがあります", lambda: os.makedirs(history()), lambda: os.rmdir(history())),
              ("記録を入れるフォルダーを作れません", lambda: open(folder(), "w").close(), lambda: os.remove(folder()))]
    for why, break_it, mend_it in faults:
        break_it()
        m = start()
        try:
            answer(m, str(SHORT[0]))  # no box but the verdict, and the next target
            answer(m, str(SHORT[1]))
            history_page(m)
            assert element(m, record(m), "chkKeep")["checked"]
            said = wait_for("the page saying why", lambda: why in status(m) and status(m))
            assert "書き込めなかった2問" in said, said
            close_record(m)
            mend_it()
            answer(m, str(SHORT[2]))
            assert [a[0] for a in answers()] == [str(s) for s in SHORT[:3]], (why, answers())
        finally:
            m.kill()
        os.remove(history())
        os.rmdir(folder())
    assert setting() == "1"


def alt_o_opens_the_folder_and_turning_off_asks():
    # Three earlier practice days in the file before the run, which adds today.
    os.makedirs(folder())
    earlier = [(datetime.date.today() - datetime.timedelta(days=d)).isoformat() for d in (9, 5, 2)]
    with open(history(), "w", encoding="utf-8", newline="\n") as f:
        f.write(HEAD + "".join("%sT20:00:00+09:00\t標準難易度\t123456\t123456\t2000\t7\t正解\n" % d for d in earlier))
    m = start()
    try:
        answer(m, str(SHORT[0]))
        r = history_page(m)
        assert len(element(m, r, "tblDays")["rows"]) == 4, element(m, r, "tblDays")["rows"]
        m.focus(r)
        m.key("alt+o")
        explorer = wait_for("the folder open", lambda: next(
            (w for w in winharness.WINE.inspect("explorer.exe")["windows"] if w["title"] == "Morvato"), None))
        m.close_box(explorer)
        wait_for("the folder's window closed", lambda: not winharness.WINE.inspect("explorer.exe")["windows"])
        r = activate(m, record(m))
        for close, kept in (("Escape", True), ("Return", True), ("Yes", False)):
            m.focus(r)
            m.key("alt+k")
            box = wait_for("the question", lambda: next(iter(m.windows(where=lambda w: w["class"] == MESSAGE_BOX)), None))
            assert box["title"] == "Morvato" and box["owner"] == r["hwnd"], "modal to the record window"
            assert verdict_text(box) == QUESTION, verdict_text(box)
            no = next(c for c in box.controls("Button") if c["id"] == IDNO)
            yes = next(c for c in box.controls("Button") if c["id"] == IDYES)
            assert no["default"] and box.focused() == no and not yes["default"], "No is the default"
            if close == "Yes":
                m.click(box, yes)
            else:
                m.focus(box)
                m.key(close)
            wait_for("the question answered", lambda: not m.windows(where=lambda w: w["class"] == MESSAGE_BOX))
            r = wait_for("the check box cleared", lambda: not element(m, record(m), "chkKeep")["checked"] and
                         record(m))
            assert status(m) == NOT_KEPT and setting() is None and not program_key(), "the setting gone"
            assert os.path.exists(history()) == kept, (close, "kept" if kept else "deleted")
            if kept:
                assert [a[0] for a in answers()] == ["123456"] * 3 + [str(SHORT[0])], answers()
                m.focus(r)
                m.key("alt+k")  # on again, asking nothing, the run's answer written once more only if new
                wait_for("the check box ticked", lambda: element(m, record(m), "chkKeep")["checked"])
                assert setting() == "1" and not m.windows(where=lambda w: w["class"] == MESSAGE_BOX)
                r = record(m)
        assert not os.path.exists(folder()), "the folder goes with the file"
        shown = page(m)
        assert shown["tblDays"]["rows"] == [] and shown["txtDays"]["text"] == "—", shown["tblDays"]["rows"]
    finally:
        m.kill()


def an_assistive_tool_turns_it_on_and_off():
    m = start()
    try:
        answer(m, str(SHORT[0]))
        r = history_page(m)
        act_as_assistive_tool(element(m, r, "chkKeep"))
        wait_for("the check box ticked", lambda: element(m, record(m), "chkKeep")["checked"])
        wait_for("the page saying so", lambda: status(m) == KEEPING)
        assert setting() == "1" and answers() == [(str(SHORT[0]), str(SHORT[0]), "7", "正解")], answers()
        act_as_assistive_tool(element(m, record(m), "chkKeep"))
        box = wait_for("the question", lambda: next(iter(m.windows(where=lambda w: w["class"] == MESSAGE_BOX)), None))
        assert verdict_text(box) == QUESTION, verdict_text(box)
        m.focus(box)
        m.key("Escape")
        wait_for("the question answered", lambda: not m.windows(where=lambda w: w["class"] == MESSAGE_BOX))
        # A listing taken as the question closes may miss the record window: it is waited for.
        wait_for("the history no longer kept",
                 lambda: (lambda r: r and element(m, r, "lblKeeping")["text"] == NOT_KEPT)(record(m)))
        # Ctrl+Tab turns the page, which a second question would have taken: asked once.
        m.focus(record(m))
        m.key("ctrl+Tab")
        wait_for("the page 速さ", lambda: (lambda r: r and r.controls("SysTabControl32")[0]["selected"] == 0)(record(m)))
        assert setting() is None and len(answers()) == 1
    finally:
        m.kill()


if __name__ == "__main__":
    winharness.run_cases([
        ("a folder in the file's place, a file in the folder's place: the practice goes on, the page says why, "
         "the held answers are written once mended", faults_are_said_and_mended),
        ("Alt+O opens the folder; turned off: No the default, Esc and Enter keep the file, Yes deletes it and "
         "empties the table of days", alt_o_opens_the_folder_and_turning_off_asks),
        ("turned on and off as an assistive tool does: the run's answers written, the question asked once",
         an_assistive_tool_turns_it_on_and_off),
    ], DPI)
