"""Gives an installer's Start-menu shortcuts to the lessons and the record their Japanese names and tooltips.
wixl writes names in ASCII only (one outside it crashes it), so the package is built with English ones and
renamed here with msibuild, the database set to the Japanese code page (932) that Windows Installer reads the
names in.

    name_shortcuts.py MSI PRODUCT_NAME"""

import os
import subprocess
import sys
import tempfile

SHORTCUTS = {"LessonsShortcut": ("レッスン", "練習の画面と、レッスンの画面を開きます"),
             "RecordShortcut": ("練習の記録", "練習の画面と、練習の記録の画面を開きます")}


def main(msi, product):
    with tempfile.TemporaryDirectory() as scratch:
        idt = os.path.join(scratch, "_ForceCodepage.idt")
        with open(idt, "w", newline="") as f:
            f.write("\r\n\r\n932\t_ForceCodepage\r\n")
        subprocess.run(["msibuild", msi, "-i", idt], check=True)
    for key, (name, description) in SHORTCUTS.items():
        subprocess.run(["msibuild", msi, "-q", "UPDATE Shortcut SET Name='%s %s', Description='%s' WHERE Shortcut='%s'"
                        % (product, name, description, key)], check=True)


if __name__ == "__main__":
    main(*sys.argv[1:3])
