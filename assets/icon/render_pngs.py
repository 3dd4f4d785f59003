#!/usr/bin/python3
"""Renders the PNG icons that desktop menus show for the program (the hicolor theme).

    png/light-phenomena-32.png    the window icon light-phenomena.ico, pixel for pixel
                                  (decoded here; no tool is needed)
    png/light-phenomena-N.png     light-phenomena.svg drawn by rsvg-convert at N x N,
                                  for N = 48, 64, 128 and 256
    png/sources.sha256            for each PNG, the hash of what it was made from (the
                                  way it was made and its source) and the hash of the PNG

The PNGs are committed, so building and installing the program never needs the SVG
renderer. A test runs --check: it fails when a PNG was not made from its current
source, or was changed by hand.

Usage:
  render_pngs.py           make the PNGs whose source changed (or that are missing)
  render_pngs.py --all     make every PNG
  render_pngs.py --check   exit 1 if a PNG is missing, stale or edited
"""

import hashlib
import os
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ICO = os.path.join(HERE, "light-phenomena.ico")
SVG = os.path.join(HERE, "light-phenomena.svg")
OUT = os.path.join(HERE, "png")
MANIFEST = os.path.join(OUT, "sources.sha256")
WINDOW_ICON_SIZE = 32
SVG_SIZES = (48, 64, 128, 256)
SIZES = (WINDOW_ICON_SIZE,) + SVG_SIZES


def png_name(size):
    return f"light-phenomena-{size}.png"


# --- the window icon ---------------------------------------------------------

def decode_ico(data):
    """The single image of a 4-bit .ico with a transparency mask, as rows of (r, g, b, a),
    top row first."""
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if (reserved, kind, count) != (0, 1, 1):
        raise SystemExit("light-phenomena.ico: expected one icon image")
    width, height, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6)
    header_size, bmp_width, bmp_height, _, bmp_bits = struct.unpack_from("<IiiHH", data, offset)
    if bits != 4 or bmp_bits != 4 or bmp_width != width or bmp_height != 2 * height:
        raise SystemExit("light-phenomena.ico: expected a 16-colour image with a mask")
    at = offset + header_size
    palette = [tuple(data[at + 4 * i + j] for j in (2, 1, 0)) for i in range(16)]
    at += 64
    colour_row = ((width * 4 + 31) // 32) * 4
    mask_row = ((width + 31) // 32) * 4
    colours, mask = at, at + colour_row * height
    if mask + mask_row * height > offset + size:
        raise SystemExit("light-phenomena.ico: the image is shorter than its header says")
    rows = []
    for y in range(height):
        stored = height - 1 - y  # bottom row first
        row = []
        for x in range(width):
            byte = data[colours + stored * colour_row + x // 2]
            index = byte >> 4 if x % 2 == 0 else byte & 0x0F
            transparent = data[mask + stored * mask_row + x // 8] >> (7 - x % 8) & 1
            row.append((0, 0, 0, 0) if transparent else palette[index] + (255,))
        rows.append(row)
    return rows


def png_bytes(rows):
    """An 8-bit RGBA PNG of the rows, with no chunks that vary between runs."""
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


# --- making and checking -----------------------------------------------------

def recipe(size):
    """How the PNG of this size is made, and from which file."""
    if size == WINDOW_ICON_SIZE:
        return "decode_ico | png_bytes (8-bit RGBA, no filter, zlib 9)", ICO
    return f"rsvg-convert --width {size} --height {size}", SVG


def source_hash(size):
    how, source = recipe(size)
    h = hashlib.sha256(how.encode() + b"\0")
    with open(source, "rb") as f:
        h.update(f.read())
    return h.hexdigest()


def file_hash(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def make(size):
    target = os.path.join(OUT, png_name(size))
    os.makedirs(OUT, exist_ok=True)
    if size == WINDOW_ICON_SIZE:
        with open(ICO, "rb") as f:
            rows = decode_ico(f.read())
        with open(target, "wb") as f:
            f.write(png_bytes(rows))
    else:
        drawn = target + ".part"
        subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size),
                        "--output", drawn, SVG], check=True)
        os.replace(drawn, target)
    print(f"made {os.path.relpath(target)} ({os.path.getsize(target)} bytes)")


def read_manifest():
    recorded = {}
    if os.path.exists(MANIFEST):
        with open(MANIFEST, encoding="utf-8") as f:
            for line in f:
                source, png, name = line.split()
                recorded[name] = (source, png)
    return recorded


def write_manifest(recorded):
    with open(MANIFEST, "w", encoding="utf-8") as f:
        for size in SIZES:
            name = png_name(size)
            if name in recorded:
                f.write(f"{recorded[name][0]} {recorded[name][1]}  {name}\n")


def problems(recorded):
    """(size, what is wrong) for every PNG that is not what its current source gives."""
    found = []
    for size in SIZES:
        name = png_name(size)
        path = os.path.join(OUT, name)
        if not os.path.exists(path):
            found.append((size, f"{name} is missing"))
        elif name not in recorded:
            found.append((size, f"{name} is not recorded in png/sources.sha256"))
        elif recorded[name][0] != source_hash(size):
            found.append((size, f"{name} was not made from the current "
                                f"{os.path.basename(recipe(size)[1])}"))
        elif recorded[name][1] != file_hash(path):
            found.append((size, f"{name} was changed after it was made"))
    for name in sorted(set(recorded) - {png_name(s) for s in SIZES}):
        found.append((None, f"{name} is recorded in png/sources.sha256 but is no icon size"))
    return found


def main():
    args = sys.argv[1:]
    if args not in ([], ["--all"], ["--check"]):
        raise SystemExit(__doc__)
    recorded = read_manifest()
    if args == ["--check"]:
        found = problems(recorded)
        for _, what in found:
            print(f"{what}; run assets/icon/render_pngs.py")
        sys.exit(1 if found else 0)
    sizes = SIZES if args == ["--all"] else sorted({s for s, _ in problems(recorded) if s})
    for size in sizes:
        make(size)
        name = png_name(size)
        recorded[name] = (source_hash(size), file_hash(os.path.join(OUT, name)))
    recorded = {n: v for n, v in recorded.items() if n in {png_name(s) for s in SIZES}}
    write_manifest(recorded)
    if not sizes:
        print("every icon is up to date")


if __name__ == "__main__":
    main()
