"""End to end: the kept history opened in a real spreadsheet. Answers typed with real keys that a spreadsheet
would take for formulas (= + - @ first) are kept; LibreOffice Calc, headless, imports the file as tab-separated
UTF-8 and writes the cells back out: each shows the characters typed, with at most the escape mark in front,
never what a formula works out. A cell the program wrote before this rule (an old file's `=1+2`) shows why:
Calc works it out to 3."""

import csv
import os
import subprocess
import sys
import tempfile

import harness
from test_history import Home, Keeper

TYPED = ["=1+2", "-5+1", "+81", "@A1"]


def cells_as_calc_shows_them(path):
    """The file's rows as LibreOffice Calc shows them once it has imported the file as tab-separated UTF-8."""
    out = tempfile.mkdtemp(prefix="morvato-calc-")
    profile = tempfile.mkdtemp(prefix="morvato-calc-profile-")
    # 9: tab-separated, 34: quoted with ", 76: UTF-8. Calc writes its cells out the same way.
    subprocess.run(["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--infilter=CSV:9,34,76",
                    "--convert-to", "csv", "--outdir", out, path], check=True, capture_output=True, timeout=120,
                   env=dict(os.environ, HOME=profile))
    name = os.path.splitext(os.path.basename(path))[0] + ".csv"
    with open(os.path.join(out, name), encoding="utf-8", newline="") as f:
        return list(csv.reader(f, delimiter="\t"))


def formulas_typed_are_shown_as_typed():
    home = Home()
    home.keep()
    try:
        p = Keeper(sys.argv[1], home)
        try:
            p.begin()
            for typed in TYPED:
                p.answer(typed)
        finally:
            p.app.kill()
        rows = cells_as_calc_shows_them(home.file)
        assert rows[1][:8] == ["日時", "モード", "問題", "入力", "ミリ秒", "打鍵数", "正誤", "開始"], rows[1]
        entries = [r[3] for r in rows[2:]]
        assert entries == ["\\" + t for t in TYPED], entries

        # The same cell without its mark, as a file edited by hand might hold it: Calc works it out.
        with open(home.file, "a", encoding="utf-8") as f:
            f.write("2026-12-13T10:15:30+09:00\t標準難易度\t123\t=1+2\t1500\t5\t不正解\n")
        assert cells_as_calc_shows_them(home.file)[-1][3] == "3"
    finally:
        home.remove()


if __name__ == "__main__":
    harness.run_cases([
        ("= + - @ typed first: the spreadsheet shows the characters, never a formula's result",
         formulas_typed_are_shown_as_typed),
    ], start=lambda: harness.session("openbox"))
