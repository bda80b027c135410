"""The Windows installers: both MSIs read back with msiinfo, and the 64-bit one run under Wine in a fresh prefix
with msiexec, as an office deploys it: installed per user without a question, the Start-menu shortcuts start
the practice window, and beside it the lessons or the practice record, a second run repairs without a second entry, a newer package replaces it in place, an
administrator's per-machine install goes to Program Files, and every uninstall leaves nothing behind.

    test_msi.py MSI_X64 INSPECT_EXE MSI_X86

The configured WiX source (Morvato.wxs) and Morvato.exe beside MSI_X64 build the newer package for the
upgrade case."""

import os
import pwd
import re
import shutil
import struct
import subprocess
import sys
import tempfile

import winharness
from morvato_ui import TITLE, Morvato
from winharness import wait_for

UPGRADE_CODE = "{E6234B6F-2F47-4236-95CA-A5DB7FD59AB7}"
# The Start menu's shortcuts: file name, the shortcut's name, the arguments it starts Morvato.exe with.
LINKS = {"Morvato.lnk": ("Morvato", ""), "Morvato レッスン.lnk": ("Morvato レッスン", "--lessons"),
         "Morvato 練習の記録.lnk": ("Morvato 練習の記録", "--record")}  # the product's for good: a change breaks upgrades
ACTIONS = ("PerMachineFolder", "InstalledFolder")
UNINSTALL = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"
# Where Windows Installer registers a product installed per user and per machine.
PRODUCTS = {"user": r"HKCU\Software\Microsoft\Installer\Products",
            "machine": r"HKLM\Software\Classes\Installer\Products"}


def msiinfo(msi, *args):
    # an export writes a table's binary fields (the icon) as files under the working folder
    with tempfile.TemporaryDirectory() as scratch:
        return subprocess.run(["msiinfo", args[0], msi, *args[1:]], capture_output=True, text=True, check=True,
                              cwd=scratch).stdout


def table(msi, name):
    """An MSI table as rows of columns, without its three header lines."""
    return [line.split("\t") for line in msiinfo(msi, "export", name).splitlines()[3:]]


def check_package(msi, template, program_files, component_bits):
    props = dict(row[:2] for row in table(msi, "Property"))
    for key, value in (("ProductName", "Morvato"), ("ProductVersion", "1.0.0"), ("Manufacturer", "Morvato"),
                       ("UpgradeCode", UPGRADE_CODE), ("ARPPRODUCTICON", "morvato.ico"), ("ARPNOMODIFY", "1")):
        assert props.get(key) == value, (msi, key, props.get(key))
    assert "ALLUSERS" not in props, "per user unless an administrator asks for ALLUSERS=1"
    summary = msiinfo(msi, "suminfo")
    assert "Template: %s;1033" % template in summary, summary
    # Word Count 10: compressed (2), and no elevation asked for (8)
    assert re.search(r"^Source: 10\b", summary, re.M), summary
    assert [r[0] for r in table(msi, "Icon")] == ["morvato.ico"]
    # the program, and the lessons and the record beside it, named in Japanese
    assert sorted((r[1], r[2], r[4], r[5], r[8]) for r in table(msi, "Shortcut")) == sorted(
        ("ProgramMenuFolder", name, "[INSTALLDIR]Morvato.exe", arguments, "morvato.ico")
        for name, arguments in LINKS.values()), table(msi, "Shortcut")
    # Program Files where an administrator asks for ALLUSERS=1; a repair or removal goes where the install went
    assert sorted((r[0], r[1], r[2]) for r in table(msi, "InstallExecuteSequence") if r[0] in ACTIONS) == [
        ("InstalledFolder", "Installed AND SAVEDINSTALLDIR", "52"), ("PerMachineFolder", "ALLUSERS=1", "51")]
    assert sorted((r[0], r[2], r[3]) for r in table(msi, "CustomAction")) == [
        ("InstalledFolder", "INSTALLDIR", "[SAVEDINSTALLDIR]"),
        ("PerMachineFolder", "INSTALLDIR", "[%s]Morvato\\" % program_files)]
    # every component in a profile folder keeps an HKCU value as its key path (1 is HKCU)
    keys = {r[0]: (r[1], r[2]) for r in table(msi, "Registry")}
    components = {r[0]: r for r in table(msi, "Component")}
    assert sorted(components) == ["Program", "StartMenu", "UserProgramsFolder"], sorted(components)
    for name, (_, _, directory, bits, _, keypath) in components.items():
        assert keys[keypath] == ("1", "Software\\Morvato"), (name, keys.get(keypath))
        assert int(bits) & 256 == component_bits, (msi, name, bits)  # 256: a 64-bit component
    assert sorted(r[3] for r in table(msi, "RemoveFile")) == ["INSTALLDIR", "UserPrograms"]
    # older versions are found to be replaced, newer ones to refuse a downgrade (Wine forgets the upgrade code
    # once it has upgraded a product, so the refusal is read here, not run)
    assert sorted((r[0], r[1], r[2], r[6]) for r in table(msi, "Upgrade")) == [
        (UPGRADE_CODE, "", "1.0.0", "WIX_UPGRADE_DETECTED"), (UPGRADE_CODE, "1.0.0", "", "WIX_DOWNGRADE_DETECTED")]
    assert [r[0] for r in table(msi, "LaunchCondition")] == ["NOT WIX_DOWNGRADE_DETECTED"]


def both_packages():
    check_package(MSI, "x64", "ProgramFiles64Folder", 256)
    check_package(MSI_X86, "Intel", "ProgramFilesFolder", 0)


# --- under Wine ---------------------------------------------------------------------------------------------
def msiexec(*args):
    return subprocess.run(["wine", "msiexec", *args, "/qn"], env=winharness.WINE.env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120).returncode


def drive_c(*parts):
    return os.path.join(winharness.WINE.env["WINEPREFIX"], "drive_c", *parts)


def user_dir(*parts):
    return drive_c("users", pwd.getpwuid(os.getuid()).pw_name, *parts)


PER_USER_EXE = ("AppData", "Local", "Programs", "Morvato", "Morvato.exe")
PER_MACHINE_EXE = ("Program Files", "Morvato", "Morvato.exe")
START_MENU = ("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs")
COMMON_START_MENU = ("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")


def reg_query(key):
    """`reg query KEY /s` as {subkey: {name: data}}; {} where the key does not exist."""
    out = subprocess.run(["wine", "reg", "query", key, "/s"], env=winharness.WINE.env, capture_output=True,
                         text=True, errors="replace", timeout=60)
    found, current = {}, None
    for line in out.stdout.splitlines() if out.returncode == 0 else []:
        if line.startswith("HKEY_"):
            current = found.setdefault(line.strip(), {})
        elif current is not None and line.startswith("    "):
            name, _, data = (line.strip().split("    ", 2) + ["", ""])[:3]
            current[name] = data.strip()
    return found


def entries():
    """Every "Apps & features" entry named Morvato, per user or per machine, as (key, values)."""
    return [(k, v) for root in ("HKCU", "HKLM") for k, v in reg_query(root + "\\" + UNINSTALL).items()
            if v.get("DisplayName") == "Morvato"]


def shortcuts():
    """Every shortcut of Morvato's in the Start menus, the user's and the common one."""
    return sorted(os.path.join(d, name) for d in (user_dir(*START_MENU), drive_c(*COMMON_START_MENU))
                  if os.path.isdir(d) for name in os.listdir(d) if name.startswith("Morvato"))


def user_shortcuts():
    """The shortcuts a per-user install makes."""
    return sorted(user_dir(*START_MENU, name) for name in LINKS)


def link_strings(path):
    """A shortcut's strings as the Shell Link format keeps them after its header, target and location:
    {"arguments": ..., "working_dir": ...}."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:4] == b"L\0\0\0", "not a shortcut: %s" % path
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 0x1:  # HasLinkTargetIDList
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if flags & 0x2:  # HasLinkInfo
        at += struct.unpack_from("<I", data, at)[0]
    unicode, out = flags & 0x80, {}
    for bit, name in ((0x4, "name"), (0x8, "relative_path"), (0x10, "working_dir"), (0x20, "arguments"),
                      (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", data, at)[0]
            size = count * 2 if unicode else count
            # Wine counts the string's terminating NUL too, which Windows leaves out
            out[name] = data[at + 2:at + 2 + size].decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
            at += 2 + size
    return out


def leftovers():
    """Whatever of Morvato an install leaves in the prefix: files, folders, shortcuts, registry keys."""
    found = [p for p in (user_dir(*PER_USER_EXE[:-1]), drive_c(*PER_MACHINE_EXE[:-1])) if os.path.exists(p)]
    found += shortcuts() + [k for k, _ in entries()]
    found += list(reg_query(r"HKCU\Software\Morvato"))
    found += [k for scope in ("user", "machine") for k, v in reg_query(PRODUCTS[scope]).items()
              if v.get("ProductName") == "Morvato"]
    return found


def one_entry(version="1.0.0"):
    found = entries()
    assert len(found) == 1, "%d uninstall entries: %r" % (len(found), [k for k, _ in found])
    key, values = found[0]
    assert (values.get("DisplayVersion"), values.get("Publisher")) == (version, "Morvato"), values
    return key, values


def product_icon(scope):
    """The icon "Apps & features" shows, from the product's registration in `scope` (per user or machine)."""
    products = [v for v in reg_query(PRODUCTS[scope]).values() if v.get("ProductName") == "Morvato"]
    assert len(products) == 1, "%d products registered %s: %r" % (len(products), scope, products)
    icon = products[0].get("ProductIcon", "")
    path = drive_c(*icon[3:].split("\\")) if icon[:3].upper() == "C:\\" else ""
    assert icon.endswith("morvato.ico") and os.path.isfile(path), icon
    with open(path, "rb") as f:
        assert f.read(4) == b"\0\0\1\0", "not an icon: %s" % icon


def same_as_built(path):
    with open(path, "rb") as installed, open(os.path.join(os.path.dirname(MSI), "Morvato.exe"), "rb") as built:
        return installed.read() == built.read()


def fresh_prefix():
    # No host menu entries from the shortcuts the packages make.
    winharness.WINE.env["WINEDLLOVERRIDES"] += ";winemenubuilder.exe=d"
    assert leftovers() == [], leftovers()


def install_per_user():
    assert msiexec("/i", MSI) == 0
    exe = user_dir(*PER_USER_EXE)
    assert os.path.isfile(exe) and same_as_built(exe), "Morvato.exe not installed per user"
    assert not os.path.exists(drive_c(*PER_MACHINE_EXE[:-1])), "installed under Program Files"
    assert shortcuts() == user_shortcuts(), shortcuts()
    one_entry()
    product_icon("user")


class FromShortcut(Morvato):
    """Morvato.exe as the Start-menu shortcut starts it."""

    def __init__(self, lnk):
        self.wine, self.image, self.dpi = winharness.WINE, "Morvato.exe", 96
        self.proc = self.wine.start("start", "/unix", lnk)  # start.exe, which ends once Morvato.exe runs

    def kill(self):
        """Ends Morvato.exe itself, so that it holds no installed file open."""
        super().kill()
        subprocess.run(["wine", "taskkill", "/f", "/im", "Morvato.exe"], env=self.wine.env, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def shortcuts_start_their_windows():
    target = "\\".join(["C:", "users", pwd.getpwuid(os.getuid()).pw_name, *PER_USER_EXE])
    for file_name, (_, arguments) in LINKS.items():
        lnk = user_dir(*START_MENU, file_name)
        with open(lnk, "rb") as f:
            data = f.read()
        assert target.encode("utf-16-le") in data or target.encode() in data, "%s does not name %s" % (lnk, target)
        assert link_strings(lnk).get("arguments", "") == arguments, (file_name, link_strings(lnk))
        m = FromShortcut(lnk)
        try:
            w = m.wait_practice()
            assert w["title"] == TITLE
            m.element(w, "cmdstart")  # the welcome screen's Start button, where it belongs
            beside = {"": None, "--lessons": "Morvatoのレッスン", "--record": "Morvatoの練習の記録"}[arguments]
            if beside:
                m.wait_window(beside)
            else:
                assert len(m.windows()) == 1, "the practice window alone"
            m.close_box(w)
            wait_for("the practice window to close", lambda: not m.practice())
        finally:
            m.kill()
        print("  %s: %s" % (file_name, beside or "the practice window alone"), flush=True)


def second_run_repairs():
    exe = user_dir(*PER_USER_EXE)
    os.remove(exe)
    assert msiexec("/i", MSI) == 0
    assert os.path.isfile(exe) and same_as_built(exe), "a second run did not put Morvato.exe back"
    assert shortcuts() == user_shortcuts(), shortcuts()
    one_entry()


def newer_package(version):
    """This package again at `version`: the same upgrade code, a new product code."""
    built = os.path.dirname(MSI)
    work = tempfile.mkdtemp(prefix="morvato-msi-")
    os.makedirs(os.path.join(work, "generated"))
    shutil.copy(os.path.join(built, "Morvato.exe"), work)
    shutil.copy(os.path.join(built, "generated", "morvato.ico"), os.path.join(work, "generated"))
    with open(os.path.join(built, "Morvato.wxs"), encoding="utf-8") as f:
        source = f.read()
    assert source.count('Version="1.0.0"') == 1
    with open(os.path.join(work, "Morvato.wxs"), "w", encoding="utf-8") as f:
        f.write(source.replace('Version="1.0.0"', 'Version="%s"' % version))
    subprocess.run(["wixl", "-a", "x64", "-o", "newer.msi", "Morvato.wxs"], cwd=work, check=True,
                   capture_output=True)
    naming = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "windows", "name_shortcuts.py")
    subprocess.run([sys.executable, naming, os.path.join(work, "newer.msi"), "Morvato"], check=True, capture_output=True)
    return os.path.join(work, "newer.msi")


def newer_package_upgrades_in_place():
    newer = newer_package("1.0.1")
    try:
        assert msiexec("/i", newer) == 0
        one_entry("1.0.1")
        assert shortcuts() == user_shortcuts(), shortcuts()
        assert os.path.isfile(user_dir(*PER_USER_EXE))
        assert msiexec("/x", newer) == 0
        assert leftovers() == [], leftovers()
        assert msiexec("/i", MSI) == 0  # back to where the next case starts from
        one_entry()
    finally:
        shutil.rmtree(os.path.dirname(newer), ignore_errors=True)


def uninstall_leaves_nothing():
    assert msiexec("/x", MSI) == 0
    assert leftovers() == [], leftovers()


def per_machine_install():
    assert msiexec("/i", MSI, "ALLUSERS=1") == 0
    exe = drive_c(*PER_MACHINE_EXE)
    assert os.path.isfile(exe) and same_as_built(exe), "Morvato.exe not under Program Files"
    assert not os.path.exists(user_dir(*PER_USER_EXE[:-1])), "installed in the user's profile as well"
    # Wine keeps the Start menu of the user who installs; Windows takes the common one for ALLUSERS=1.
    assert len(shortcuts()) == len(LINKS), shortcuts()
    one_entry()
    product_icon("machine")
    assert msiexec("/x", MSI) == 0
    assert leftovers() == [], leftovers()


def run():
    global MSI, MSI_X86
    MSI, MSI_X86 = (os.path.abspath(p) for p in (sys.argv[1], sys.argv[3]))
    if not os.path.isfile(MSI_X86):
        print("FAIL the Windows build is missing %s\n0 passed, 1 failed" % MSI_X86)
        sys.exit(1)
    winharness.run_cases([
        ("both packages: name, version, publisher, icon, upgrade code, per user, components", both_packages),
        ("a fresh prefix has no Morvato", fresh_prefix),
        ("msiexec /i: per user, no administrator; Morvato.exe, the shortcuts, one entry with its icon",
         install_per_user),
        ("the Start-menu shortcuts start the practice window, and beside it the lessons or the record",
         shortcuts_start_their_windows),
        ("a second run repairs a deleted Morvato.exe and adds no second entry or shortcut", second_run_repairs),
        ("a newer package upgrades in place", newer_package_upgrades_in_place),
        ("msiexec /x leaves no file, folder, shortcut or entry", uninstall_leaves_nothing),
        ("ALLUSERS=1: under Program Files, registered per machine; removed whole", per_machine_install),
    ])


MSI = MSI_X86 = None

if __name__ == "__main__":
    run()
