"""What each built Morvato.exe carries, read back from the file itself (the PE format, standard library only).

    check_exe.py X86_EXE X64_EXE

The 32-bit build cannot run on these machines, so both are checked here without running them: architecture,
size, imports (system DLLs only, nothing Windows 7 lacks), the version record, the application icon's three
images, the manifest, and the same resources in both."""

import re
import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
JAPANESE = 0x411

# DLLs every Windows from 7 to 11 has; the C runtime is the system's msvcrt.dll.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "comdlg32.dll", "imm32.dll", "ole32.dll",
               "oleaut32.dll", "oleacc.dll", "uxtheme.dll", "shell32.dll", "shlwapi.dll", "advapi32.dll",
               "msvcrt.dll", "version.dll", "dwmapi.dll", "uuid.dll"}
# Functions added after Windows 7: an import of any of them stops the program from starting there, so they are
# looked up at run time instead.
AFTER_WINDOWS_7 = {"GetDpiForWindow", "GetDpiForSystem", "SetProcessDpiAwarenessContext",
                   "SetThreadDpiAwarenessContext", "GetThreadDpiAwarenessContext", "AdjustWindowRectExForDpi",
                   "SystemParametersInfoForDpi", "GetSystemMetricsForDpi", "EnableNonClientDpiScaling",
                   "GetDpiForMonitor", "SetProcessDpiAwareness", "GetSystemTimePreciseAsFileTime"}
WINDOWS_7_TO_11 = {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                   "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}


class PE:
    def __init__(self, path):
        self.data = data = open(path, "rb").read()
        assert data[:2] == b"MZ", "not an executable"
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        assert data[pe:pe + 4] == b"PE\0\0"
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
        opt = pe + 24
        magic = struct.unpack_from("<H", data, opt)[0]
        self.wide = magic == 0x20B
        self.subsystem = struct.unpack_from("<H", data, opt + 68)[0]
        dirs = opt + (112 if self.wide else 96)
        self.directories = [struct.unpack_from("<II", data, dirs + 8 * i) for i in range(16)]
        self.sections = []
        for i in range(sections):
            s = opt + optional_size + 40 * i
            vsize, vaddr, rsize, raw = struct.unpack_from("<IIII", data, s + 8)
            self.sections.append((vaddr, max(vsize, rsize), raw))

    def at(self, rva):
        for vaddr, size, raw in self.sections:
            if vaddr <= rva < vaddr + size:
                return rva - vaddr + raw
        raise ValueError("RVA %#x in no section" % rva)

    def cstring(self, rva):
        off = self.at(rva)
        return self.data[off:self.data.index(b"\0", off)].decode("ascii")

    def imports(self):
        """{dll: [function names]} from the import directory."""
        rva = self.directories[1][0]
        out = {}
        while True:
            lookup, _, _, name, thunks = struct.unpack_from("<IIIII", self.data, self.at(rva))
            if not name:
                return out
            functions, entry = [], self.at(lookup or thunks)
            fmt, size, by_ordinal = ("<Q", 8, 1 << 63) if self.wide else ("<I", 4, 1 << 31)
            while True:
                thunk = struct.unpack_from(fmt, self.data, entry)[0]
                if not thunk:
                    break
                if not thunk & by_ordinal:
                    functions.append(self.cstring(thunk + 2))
                entry += size
            out[self.cstring(name)] = functions
            rva += 20

    def resources(self):
        """{(type, name, language): bytes} from the resource tree (types and names that are numbers)."""
        base = self.at(self.directories[2][0])
        out = {}

        def walk(offset, path):
            named, ids = struct.unpack_from("<HH", self.data, base + offset + 12)
            for i in range(named + ids):
                ident, target = struct.unpack_from("<II", self.data, base + offset + 16 + 8 * i)
                key = path + (ident if not ident & 0x80000000 else "named",)
                if target & 0x80000000:
                    walk(target & 0x7FFFFFFF, key)
                else:
                    rva, size = struct.unpack_from("<II", self.data, base + target)
                    out[key] = self.data[self.at(rva):self.at(rva) + size]

        walk(0, ())
        return out


def version_nodes(data, offset=0):
    """The VS_VERSIONINFO tree: (key, value, children) with text values decoded."""
    length, value_length, kind = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    pos = (key_end + 2 + 3) & ~3
    if kind == 1:
        value = data[pos:pos + 2 * value_length].decode("utf-16-le").rstrip("\0")
        pos += 2 * value_length
    else:
        value = data[pos:pos + value_length]
        pos += value_length
    children = []
    pos = (pos + 3) & ~3
    while pos < end:
        child = version_nodes(data, pos)
        children.append(child[:3])
        pos = (child[3] + 3) & ~3
    return key, value, children, end


def check(path, arch):
    pe = PE(path)
    size = len(pe.data)
    assert size < 1024 * 1024, "%s is %d bytes, not under 1 MiB" % (path, size)
    assert pe.machine == {"x86": 0x14C, "x64": 0x8664}[arch], hex(pe.machine)
    assert pe.wide == (arch == "x64")
    assert pe.subsystem == 2, "a window program, no console"

    imports = pe.imports()
    foreign = [dll for dll in imports if dll.lower() not in SYSTEM_DLLS]
    assert not foreign, "imports DLLs that are not the system's: %s" % foreign
    too_new = sorted({f for functions in imports.values() for f in functions} & AFTER_WINDOWS_7)
    assert not too_new, "imports functions Windows 7 lacks: %s" % too_new

    res = pe.resources()
    versions = [k for k in res if k[0] == RT_VERSION]
    assert versions == [(RT_VERSION, 1, JAPANESE)], versions
    key, fixed, children, _ = version_nodes(res[versions[0]])
    assert key == "VS_VERSION_INFO"
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    file_type = struct.unpack_from("<I", fixed, 36)[0]
    assert signature == 0xFEEF04BD
    assert (file_ms, file_ls, product_ms, product_ls) == (0x00010000, 0, 0x00010000, 0), "version 1.0.0.0"
    assert file_type == 1, "an application"
    blocks = {k: c for k, _, c in children}
    tables = {k: {name: value for name, value, _ in strings} for k, _, strings in blocks["StringFileInfo"]}
    assert tables == {"041104B0": {"ProductName": "Morvato", "InternalName": "Morvato",
                                   "OriginalFilename": "Morvato.exe", "FileVersion": "1.00",
                                   "ProductVersion": "1.00"}}, tables
    translation = {k: v for k, v, _ in blocks["VarFileInfo"]}["Translation"]
    assert struct.unpack("<HH", translation) == (0x411, 1200)

    # The application icon is the first icon group: the one Explorer and the taskbar show.
    group_key = min(k for k in res if k[0] == RT_GROUP_ICON)
    group = res[group_key]
    reserved, kind, count = struct.unpack_from("<HHH", group, 0)
    assert (reserved, kind) == (0, 1)
    images = []
    for i in range(count):
        w, h, _, _, _, bits, _, ident = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        icons = [v for k, v in res.items() if k[:2] == (RT_ICON, ident)]
        assert len(icons) == 1, "image %d of the icon is missing" % ident
        header, width, height, planes, bit_count = struct.unpack_from("<IiiHH", icons[0])
        assert (header, width, height, planes, bit_count) == (40, w, 2 * h, 1, bits), (ident, width, bit_count)
        images.append((width, height // 2, bit_count))
    assert sorted(images) == sorted([(32, 32, 1), (32, 32, 4), (16, 16, 4)]), images

    manifests = [v for k, v in res.items() if k[:2] == (RT_MANIFEST, 1)]
    assert len(manifests) == 1, "one manifest, as resource 1"
    manifest = manifests[0].decode("utf-8")
    assert "PerMonitorV2" in manifest, "per-monitor DPI awareness v2"
    assert 'name="Microsoft.Windows.Common-Controls"' in manifest and 'version="6.0.0.0"' in manifest
    supported = set(re.findall(r'<supportedOS\s+Id="(\{[-0-9a-fA-F]+\})"', manifest))
    assert {s.lower() for s in supported} == WINDOWS_7_TO_11, "supported from Windows 7 to 11: %s" % supported
    print("  %s: %s, %d bytes, imports %s" % (arch, path, size, ", ".join(sorted(d.lower() for d in imports))))
    return res


def main():
    x86, x64 = sys.argv[1:3]
    passed = failed = 0
    found = {}
    for arch, path in (("x86", x86), ("x64", x64)):
        try:
            found[arch] = check(path, arch)
            passed += 1
            print("PASS", arch, "executable: size, imports, version record, icon, manifest", flush=True)
        except Exception as e:
            failed += 1
            print("FAIL", arch, "executable -", repr(e), flush=True)
    try:
        assert len(found) == 2, "both executables read"
        differ = sorted(k for k in found["x86"].keys() | found["x64"].keys()
                        if found["x86"].get(k) != found["x64"].get(k))
        assert not differ, "resources that differ between the builds: %s" % differ
        passed += 1
        print("PASS both builds carry the same resources")
    except Exception as e:
        failed += 1
        print("FAIL both builds carry the same resources -", repr(e))
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
