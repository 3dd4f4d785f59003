#!/usr/bin/python3
"""Builds the window icon light-phenomena.ico from the pixel-art source icon.txt.

The icon is one 32 x 32 image in 16 colours (4 bits per pixel, the standard 16-colour
palette) with a transparency mask, 766 bytes:

    ICONDIR             6 bytes   reserved 0, type 1 (icon), one image
    ICONDIRENTRY       16 bytes   32 x 32, 16 colours, 1 plane, 4 bits, 744 bytes at 22
    BITMAPINFOHEADER   40 bytes   32 wide, 64 high (colour bitmap and mask), 4 bits
    palette            64 bytes   16 entries, blue green red 0
    colour bitmap     512 bytes   bottom row first, two pixels a byte, left pixel high
    mask              128 bytes   bottom row first, one bit a pixel, 1 = transparent

icon.txt: lines starting with "#" are comments; a legend line is a character, a space
and either "transparent" or the colour's palette number (then its name); every other
line is a row of the picture, 32 characters, the top row first.

Usage:
  make_icon.py           write light-phenomena.ico
  make_icon.py --check   exit 1 if light-phenomena.ico is not what icon.txt gives
"""

import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "icon.txt")
TARGET = os.path.join(HERE, "light-phenomena.ico")
SIZE = 32

# The standard 16-colour palette as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),           # black maroon green olive
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),   # navy purple teal silver
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),     # grey red lime yellow
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),   # blue fuchsia aqua white
]
TRANSPARENT = None


def read_source(path=SOURCE):
    """The picture as 32 rows of 32 palette numbers (None for transparent), top row first."""
    legend, rows = {}, []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            where = f"{os.path.basename(path)}:{number}"
            if " " in line:
                char, meaning = line[0], line[2:].split()
                if line[1] != " " or not meaning:
                    raise SystemExit(f"{where}: a legend line is a character, a space and a colour")
                if meaning[0] == "transparent":
                    legend[char] = TRANSPARENT
                elif meaning[0].isdigit() and int(meaning[0]) < len(PALETTE):
                    legend[char] = int(meaning[0])
                else:
                    raise SystemExit(f"{where}: {meaning[0]!r} is no palette number")
                continue
            if len(line) != SIZE:
                raise SystemExit(f"{where}: a row has {SIZE} pixels, not {len(line)}")
            unknown = sorted(set(line) - set(legend))
            if unknown:
                raise SystemExit(f"{where}: {''.join(unknown)!r} is not in the legend")
            rows.append([legend[c] for c in line])
    if len(rows) != SIZE:
        raise SystemExit(f"{os.path.basename(path)}: the picture has {len(rows)} rows, not {SIZE}")
    return rows


def icon_bytes(rows):
    colour_bitmap = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bottom row first
        indices = [0 if p is TRANSPARENT else p for p in row]
        for left, right in zip(indices[0::2], indices[1::2]):
            colour_bitmap.append(left << 4 | right)
        bits = 0
        for p in row:
            bits = bits << 1 | (p is TRANSPARENT)
        mask += bits.to_bytes(SIZE // 8, "big")  # rows of 32 bits are already 4-byte aligned
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                         len(colour_bitmap) + len(mask), 0, 0, 0, 0)
    image = header + palette + bytes(colour_bitmap) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, len(PALETTE), 0, 1, 4, len(image),
                        len(directory) + 16)
    data = directory + entry + image
    assert len(data) == 766, len(data)
    return data


def main():
    args = sys.argv[1:]
    if args not in ([], ["--check"]):
        raise SystemExit(__doc__)
    data = icon_bytes(read_source())
    if args == ["--check"]:
        try:
            with open(TARGET, "rb") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current != data:
            print(f"{os.path.basename(TARGET)} was not made from the current icon.txt; "
                  "run assets/icon/make_icon.py")
            sys.exit(1)
        return
    with open(TARGET, "wb") as f:
        f.write(data)
    print(f"wrote {os.path.relpath(TARGET)} ({len(data)} bytes)")


if __name__ == "__main__":
    main()
