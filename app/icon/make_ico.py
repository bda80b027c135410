#!/usr/bin/env python3
"""Builds Windows icon files (.ico) and PNGs from the XPM pictures beside this script, byte for byte the same
on every run. Standard library only.

    make_ico.py OUT.ico BITS:PICTURE.xpm [BITS:PICTURE.xpm ...]   an icon with one image per picture,
                                                                  in 1 (2 colours) or 4 (16 colours) bits
    make_ico.py --png OUT.png PICTURE.xpm                         one picture as a PNG with transparency
    make_ico.py --svg OUT.svg PICTURE.xpm                         one picture as a scalable SVG, a square a pixel
"""

import os
import struct
import sys
import zlib


def read_xpm(path):
    """Returns (width, height, rows) where rows[y][x] is an (r, g, b) tuple or None for transparent."""
    with open(path, encoding="ascii") as f:
        strings = []
        for line in f:
            line = line.strip()
            if line.startswith('"'):
                strings.append(line[1:line.rindex('"')])
    width, height, ncolors, cpp = map(int, strings[0].split()[:4])
    colors = {}
    for entry in strings[1:1 + ncolors]:
        key, rest = entry[:cpp], entry[cpp:].split()
        value = rest[rest.index("c") + 1]
        colors[key] = None if value.lower() == "none" else tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    rows = []
    for text in strings[1 + ncolors:1 + ncolors + height]:
        rows.append([colors[text[x * cpp:(x + 1) * cpp]] for x in range(width)])
    return width, height, rows


def _row_bytes(bits_per_pixel, values):
    out = bytearray()
    acc, n = 0, 0
    for v in values:
        acc = (acc << bits_per_pixel) | v
        n += bits_per_pixel
        if n == 8:
            out.append(acc)
            acc, n = 0, 0
    if n:
        out.append(acc << (8 - n))
    while len(out) % 4:
        out.append(0)
    return bytes(out)


def ico_image(path, bits):
    """One icon image: a BITMAPINFOHEADER, the palette, the colour bits and the transparency mask."""
    width, height, rows = read_xpm(path)
    palette = sorted({c for row in rows for c in row if c is not None})
    if len(palette) > 1 << bits:
        raise SystemExit("%s: %d colours do not fit in %d bits" % (path, len(palette), bits))
    palette += [(0, 0, 0)] * ((1 << bits) - len(palette))
    index = {c: i for i, c in enumerate(palette)}
    xor = b"".join(_row_bytes(bits, [index.get(c, 0) for c in row]) for row in reversed(rows))
    mask = b"".join(_row_bytes(1, [1 if c is None else 0 for c in row]) for row in reversed(rows))
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, len(xor) + len(mask), 0, 0,
                         1 << bits, 0)
    pal = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in palette)
    return width, height, bits, header + pal + xor + mask


def write_ico(out, specs):
    images = [ico_image(path, int(bits)) for bits, path in (s.split(":", 1) for s in specs)]
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for width, height, bits, blob in images:
        data += struct.pack("<BBBBHHII", width % 256, height % 256, 1 << bits, 0, 1, bits, len(blob), offset)
        offset += len(blob)
    data += b"".join(blob for *_, blob in images)
    with open(out, "wb") as f:
        f.write(data)


def write_png(out, path):
    width, height, rows = read_xpm(path)
    raw = b"".join(b"\0" + bytes(v for c in row for v in ((*c, 255) if c else (0, 0, 0, 0))) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(out, "wb") as f:
        f.write(png)


def write_svg(out, path):
    width, height, rows = read_xpm(path)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
             'shape-rendering="crispEdges">' % (width * 4, height * 4, width, height)]
    for y, row in enumerate(rows):
        x = 0
        while x < width:
            run = x
            while run < width and row[run] == row[x]:
                run += 1
            if row[x] is not None:
                parts.append('<rect x="%d" y="%d" width="%d" height="1" fill="#%02x%02x%02x"/>' % (x, y, run - x, *row[x]))
            x = run
    parts.append("</svg>\n")
    with open(out, "w", encoding="ascii") as f:
        f.write("\n".join(parts))


if __name__ == "__main__":
    os.makedirs(os.path.dirname(os.path.abspath(sys.argv[2] if sys.argv[1].startswith("--") else sys.argv[1])),
                exist_ok=True)
    if len(sys.argv) == 4 and sys.argv[1] == "--png":
        write_png(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "--svg":
        write_svg(sys.argv[2], sys.argv[3])
    elif len(sys.argv) >= 3:
        write_ico(sys.argv[1], sys.argv[2:])
    else:
        raise SystemExit(__doc__)
