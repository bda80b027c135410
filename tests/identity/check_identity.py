"""The program's identity outside the code: the icon file and the Windows version record.

    check_identity.py ICO RC MAKE_ICO PICTURE...

The icon must hold exactly three images (32x32 in 2 colours, 32x32 and 16x16 in 16 colours) and come out byte
for byte the same when drawn again; the version record must compile with the MinGW resource compiler and read
back with the title and version."""

import os
import re
import struct
import subprocess
import sys
import tempfile

ico, rc, make_ico = sys.argv[1:4]
pictures = sys.argv[4:]
passed = failed = 0


def case(name, fn):
    global passed, failed
    try:
        fn()
        passed += 1
        print("PASS", name)
    except Exception as e:
        failed += 1
        print("FAIL", name, "-", repr(e))


def icon_images():
    data = open(ico, "rb").read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, kind) == (0, 1), "not an icon file"
    images = []
    for i in range(count):
        w, h, colours, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        hdr_size, bw, bh, bplanes, bbits = struct.unpack_from("<IiiHH", data, offset)
        assert hdr_size == 40 and bw == w and bh == 2 * h and bbits == bits and bplanes == 1, (i, bw, bh, bbits)
        assert offset + size <= len(data)
        images.append((w, h, bits, colours))
    return images


def three_images():
    assert icon_images() == [(32, 32, 1, 2), (32, 32, 4, 16), (16, 16, 4, 16)], icon_images()


def reproducible():
    with tempfile.TemporaryDirectory() as tmp:
        again = os.path.join(tmp, "again.ico")
        subprocess.run([sys.executable, make_ico, again] + pictures, check=True)
        assert open(again, "rb").read() == open(ico, "rb").read()


def version_record():
    with tempfile.TemporaryDirectory() as tmp:
        res = os.path.join(tmp, "version.res")
        subprocess.run(["x86_64-w64-mingw32-windres", "--preprocessor=cpp", "-c", "65001", "-i", rc,
                        "-O", "res", "-o", res], check=True)
        back = subprocess.run(["x86_64-w64-mingw32-windres", "-i", res, "-O", "rc"], check=True,
                              capture_output=True, text=True).stdout
    values = dict(re.findall(r'VALUE "(\w+)", "([^"]*)"', back))
    assert values == {"ProductName": "Morvato", "InternalName": "Morvato", "OriginalFilename": "Morvato.exe",
                      "FileVersion": "1.00", "ProductVersion": "1.00"}, values
    assert 'BLOCK "041104B0"' in back
    assert re.search(r'VALUE "Translation", 0x411, 1200', back)
    assert re.search(r"FILEVERSION 1, 0, 0, 0", back) and re.search(r"PRODUCTVERSION 1, 0, 0, 0", back)
    assert back.count("RT_ICON") == 3, "the icon's three images are in the executable's resources"
    assert "LANGUAGE 17, 1" in back, "Japanese resources"


case("the icon holds 32x32x1, 32x32x4 and 16x16x4 images", three_images)
case("the icon is drawn the same every time", reproducible)
case("the version record compiles and reads back", version_record)
print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
