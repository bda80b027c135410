"""Installing Morvato: the staged install tree, its desktop entry and AppStream metadata, and the .deb.

    check_package.py BUILD_DIR VERSION

Builds both from the finished build tree into temporary folders; nothing is installed on this machine."""

import atexit
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402

BUILD, VERSION = sys.argv[1:3]
APP_ID = "org.example.morvato"
TREE = {
    "usr/bin/morvato",
    "usr/share/applications/%s.desktop" % APP_ID,
    "usr/share/metainfo/%s.metainfo.xml" % APP_ID,
    "usr/share/icons/hicolor/16x16/apps/%s.png" % APP_ID,
    "usr/share/icons/hicolor/32x32/apps/%s.png" % APP_ID,
    "usr/share/icons/hicolor/scalable/apps/%s.svg" % APP_ID,
}
harness.session()  # before anything is made: the script starts again inside the session
work = tempfile.mkdtemp(prefix="morvato-package-")
atexit.register(shutil.rmtree, work, True)


def run(*cmd, **kw):
    return subprocess.run(cmd, check=True, capture_output=True, text=True, **kw).stdout


def files_under(root):
    return {os.path.relpath(os.path.join(d, f), root) for d, _, fs in os.walk(root) for f in fs}


def staged_install():
    stage = os.path.join(work, "stage")
    run("cmake", "--install", BUILD, "--prefix", "/usr", env=dict(os.environ, DESTDIR=stage))
    assert files_under(stage) == TREE, files_under(stage) ^ TREE
    desktop = os.path.join(stage, "usr/share/applications/%s.desktop" % APP_ID)
    run("desktop-file-validate", desktop)
    run("appstreamcli", "validate", "--no-net", os.path.join(stage, "usr/share/metainfo/%s.metainfo.xml" % APP_ID))
    groups, group = {}, None
    for line in open(desktop, encoding="utf-8"):
        line = line.strip()
        if line.startswith("[") and line.endswith("]"):
            group = groups.setdefault(line[1:-1], {})
        elif "=" in line and group is not None:
            key, value = line.split("=", 1)
            group[key] = value
    entry = groups["Desktop Entry"]
    assert entry["Exec"].strip() == "morvato", "the practice window alone, with no option"
    # Right-click on the launcher: the lessons, the test and the record, each opened by its option.
    assert entry["Actions"] == "lessons;test;record;", entry.get("Actions")
    assert [(groups["Desktop Action " + a]["Name[ja]"], groups["Desktop Action " + a]["Exec"])
            for a in ("lessons", "test", "record")] == [("レッスン", "morvato --lessons"), ("検定", "morvato --test"),
                                                        ("練習の記録", "morvato --record")]
    assert entry["Icon"].strip() == APP_ID and entry["Categories"].strip() == "Education;"
    assert "Comment[ja]" in entry and "Comment" in entry
    for size in (16, 32):
        png = open(os.path.join(stage, "usr/share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, APP_ID)), "rb").read()
        assert png[:8] == b"\x89PNG\r\n\x1a\n" and struct.unpack(">II", png[16:24]) == (size, size)
    metainfo = open(os.path.join(stage, "usr/share/metainfo/%s.metainfo.xml" % APP_ID), encoding="utf-8").read()
    assert VERSION in metainfo
    # The software centre shows the lessons and the test, in words and in pictures.
    shots = re.findall(r"<image>[^<]*/([^/<]+)</image>", metainfo)
    assert {"lessons.png", "lessons-exam-result.png"} <= set(shots), shots
    assert "Nine lessons" in metainfo and "timed test" in metainfo and "--lessons" in metainfo


def deb_package():
    out = os.path.join(work, "deb")
    run("cpack", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", out)
    debs = [f for f in os.listdir(out) if f.endswith(".deb")]
    assert len(debs) == 1 and debs[0].startswith("morvato_%s_" % VERSION), debs
    deb = os.path.join(out, debs[0])
    fields = {k: run("dpkg-deb", "-f", deb, k).strip() for k in ("Package", "Version", "Depends", "Section")}
    assert fields["Package"] == "morvato" and fields["Version"] == VERSION, fields
    depends = [d.split()[0] for d in fields["Depends"].split(", ")]
    for needed in ("fonts-ipafont-gothic", "libqt6widgets6", "libqt6gui6", "libc6"):
        assert needed in depends, fields["Depends"]
    listed = {line.split()[-1].lstrip("./") for line in run("dpkg-deb", "-c", deb).splitlines()
              if not line.startswith("d")}
    assert listed == TREE, listed ^ TREE
    root = os.path.join(work, "root")
    run("dpkg-deb", "-x", deb, root)
    assert "not stripped" not in run("file", os.path.join(root, "usr/bin/morvato"))
    return os.path.join(root, "usr/bin/morvato")


def packaged_program_starts(binary):
    app = harness.App(binary)
    try:
        harness.wait_for("the practice window", lambda: app.frame("Morvato"))
        assert app.button("数字入力練習を開始する(R)") is not None
    finally:
        app.kill()


harness.run_cases([
    ("a staged install lays out the program, desktop entry, metadata and icons, and validates", staged_install),
    ("the .deb carries the same files, its version and the libraries and font it needs", deb_package),
    ("the program from the .deb starts and shows its window", packaged_program_starts),
])
