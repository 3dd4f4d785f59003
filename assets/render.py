#!/usr/bin/python3
"""Renders the picture sources to the JPEGs the program embeds.

Each picture has one SVG source, assets/pictures/src/imageNN.svg, drawn at its
design size. Sources may reuse shared parts from assets/pictures/parts/ with
<use href="../parts/FILE.svg#ID"/>; a part file may in turn use other part files.

For every picture this script
  * checks that every font family named in the source and its parts is installed
    and has a glyph for every character of the texts set in it,
  * renders the SVG with rsvg-convert at its design size,
  * turns the result into a colour JPEG (JFIF 1.01, baseline, YCbCr 4:2:0, 96 dpi)
    with Debian's ImageMagick,
  * records the hash of the source and of every part it uses in
    assets/pictures/sources.sha256, so a test can tell a stale JPEG.

Usage:
  render.py                 render the pictures whose sources changed
  render.py --all           render every picture
  render.py image05 ...     render these pictures
  render.py --check         exit 1 if a JPEG is missing or older than its source
  render.py --sheet FILE    also write a contact sheet of all pictures at 297 x 297
  render.py --preview SVG PNG
                            render any SVG that uses parts (a sheet of parts, a draft)
                            to a PNG for looking at; records nothing
"""

import argparse
import hashlib
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "pictures")
SOURCES = os.path.join(PICTURES, "src")
MANIFEST = os.path.join(PICTURES, "sources.sha256")
SHOWN = 297  # the picture area of the window, in pixels

# Debian's ImageMagick; another `convert` may come first on PATH.
CONVERT = "/usr/bin/convert"
JPEG_OPTIONS = [
    "-background", "white", "-alpha", "remove", "-alpha", "off",
    "-colorspace", "sRGB", "-type", "TrueColor", "-strip", "-interlace", "none",
    "-sampling-factor", "2x2,1x1,1x1", "-quality", "90",
    "-define", "jpeg:dct-method=islow",
    "-units", "PixelsPerInch", "-density", "96",
]
# Part of every hash: a change of the conversion renders every picture again.
PIPELINE = "rsvg-convert | convert " + " ".join(JPEG_OPTIONS)

SVG_NS = "{http://www.w3.org/2000/svg}"
XLINK_NS = "{http://www.w3.org/1999/xlink}"
ET.register_namespace("", SVG_NS[1:-1])
ET.register_namespace("xlink", XLINK_NS[1:-1])
# A reference into a part file: href="../parts/cast.svg#man" or fill="url(../parts/sky.svg#night)".
PART_REF = re.compile(r"([^\s\"'()#]+\.svg)#([\w.:-]+)")


def picture_names():
    return sorted(f[:-4] for f in os.listdir(SOURCES) if re.fullmatch(r"image\d\d\.svg", f))


def part_refs(text):
    return PART_REF.findall(text)


def dependencies(path, seen=None):
    """The part files a source uses, directly or through other parts."""
    seen = set() if seen is None else seen
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for ref, _ in part_refs(text):
        dep = os.path.normpath(os.path.join(os.path.dirname(path), ref))
        if dep not in seen:
            if not os.path.isfile(dep):
                raise SystemExit(f"{os.path.relpath(path, HERE)}: uses missing file {ref}")
            seen.add(dep)
            dependencies(dep, seen)
    return sorted(seen)


def localise(element, base):
    """Rewrites references into part files as local references (#id) and returns the
    part files they named. librsvg draws only simple shapes through an external <use>,
    so every part a picture uses is copied into the picture before rendering."""
    used = set()
    for el in element.iter():
        for key, value in el.attrib.items():
            def local(m):
                used.add(os.path.normpath(os.path.join(base, m.group(1))))
                return "#" + m.group(2)
            new = PART_REF.sub(local, value)
            if new != value:
                el.set(key, new)
    return used


def compose(src):
    """The source with the <defs> of every part file it uses, directly or through other
    parts, copied in; the result refers to nothing outside itself."""
    root = ET.parse(src).getroot()
    pending = list(localise(root, os.path.dirname(src)))
    done, defs, ids = set(), [], {}
    while pending:
        part = pending.pop()
        if part in done:
            continue
        done.add(part)
        part_root = ET.parse(part).getroot()
        pending += localise(part_root, os.path.dirname(part))
        for block in part_root.iter(SVG_NS + "defs"):
            for child in block:
                for el in child.iter():
                    if el.get("id"):
                        if el.get("id") in ids:
                            raise SystemExit(f"id {el.get('id')!r} is defined in both "
                                             f"{ids[el.get('id')]} and {part}")
                        ids[el.get("id")] = part
                defs.append(child)
    if defs:
        block = ET.Element(SVG_NS + "defs")
        block.extend(defs)
        root.insert(0, block)
    return ET.ElementTree(root)


def source_hash(name):
    src = os.path.join(SOURCES, name + ".svg")
    h = hashlib.sha256(PIPELINE.encode())
    for path in [src] + dependencies(src):
        h.update(os.path.relpath(path, PICTURES).encode() + b"\0")
        with open(path, "rb") as f:
            h.update(f.read())
        h.update(b"\0")
    return h.hexdigest()


def read_manifest():
    recorded = {}
    if os.path.exists(MANIFEST):
        with open(MANIFEST, encoding="utf-8") as f:
            for line in f:
                digest, file = line.split()
                recorded[file[:-4]] = digest
    return recorded


def write_manifest(recorded):
    with open(MANIFEST, "w", encoding="utf-8") as f:
        for name in sorted(recorded):
            f.write(f"{recorded[name]}  {name}.svg\n")


# --- fonts -------------------------------------------------------------------

_families = None


def installed_families():
    global _families
    if _families is None:
        out = subprocess.run(["fc-list", ":", "family"], capture_output=True, text=True,
                             check=True).stdout
        _families = {fam.strip() for line in out.splitlines() for fam in line.split(",")}
    return _families


def family_of(style_attr):
    m = re.search(r"font-family\s*:\s*([^;]+)", style_attr or "")
    return m.group(1) if m else None


def first_family(value):
    return value.split(",")[0].strip().strip("'\"")


def font_problems(tree, name):
    """Texts whose font family is missing or lacks one of their characters."""
    problems = []
    parents = {child: parent for parent in tree.iter() for child in parent}

    def family(el):
        while el is not None:
            value = el.get("font-family") or family_of(el.get("style"))
            if value:
                return first_family(value)
            el = parents.get(el)
        return None

    for el in tree.iter():
        if el.tag not in (SVG_NS + "text", SVG_NS + "tspan"):
            continue
        chars = {c for c in (el.text or "") if not c.isspace()}
        if not chars:
            continue
        fam = family(el)
        where = f"{name}: text {''.join(sorted(chars))[:20]!r}"
        if fam is None:
            problems.append(f"{where} names no font family")
            continue
        if fam not in installed_families():
            problems.append(f"{where}: font family {fam!r} is not installed")
            continue
        charset = " ".join(f"{ord(c):x}" for c in sorted(chars))
        out = subprocess.run(["fc-list", f"{fam}:charset={charset}", "family"],
                             capture_output=True, text=True, check=True).stdout
        if not out.strip():
            missing = [c for c in sorted(chars) if not subprocess.run(
                ["fc-list", f"{fam}:charset={ord(c):x}", "family"],
                capture_output=True, text=True, check=True).stdout.strip()]
            problems.append(f"{where}: {fam!r} has no glyph for {''.join(missing)!r}")
    return problems


# --- rendering ---------------------------------------------------------------

def design_size(tree, path):
    root = tree.getroot()
    w, h = root.get("width", ""), root.get("height", "")
    sizes = [re.fullmatch(r"(\d+)(px)?", v) for v in (w, h)]
    if not all(sizes):
        raise SystemExit(f"{path}: width and height must be whole pixels, not {w!r} x {h!r}")
    return int(sizes[0].group(1)), int(sizes[1].group(1))


def render(name):
    src = os.path.join(SOURCES, name + ".svg")
    tree = compose(src)
    problems = font_problems(tree, name)
    if problems:
        raise SystemExit("\n".join(problems))
    width, height = design_size(tree, src)
    jpg = os.path.join(PICTURES, name + ".jpg")
    with tempfile.TemporaryDirectory() as tmp:
        svg, png = os.path.join(tmp, name + ".svg"), os.path.join(tmp, name + ".png")
        tree.write(svg, encoding="utf-8", xml_declaration=True)
        subprocess.run(["rsvg-convert", "--width", str(width), "--height", str(height),
                        "--output", png, svg], check=True)
        subprocess.run([CONVERT, png] + JPEG_OPTIONS + [jpg], check=True)
    print(f"rendered {name}.jpg ({width} x {height}, {os.path.getsize(jpg)} bytes)")


def contact_sheet(target):
    names = picture_names()
    args = ["/usr/bin/montage"]
    for name in names:
        args += ["-label", name, os.path.join(PICTURES, name + ".jpg")]
    font = subprocess.run(["fc-match", "-f", "%{file}", "PT Sans:bold"], capture_output=True,
                          text=True, check=True).stdout
    args += ["-resize", f"{SHOWN}x{SHOWN}!", "-tile", "6x", "-geometry", "+6+6",
             "-background", "#202020", "-fill", "white", "-font", font, "-pointsize", "14",
             target]
    subprocess.run(args, check=True)
    print(f"wrote {target}")


def stale(recorded):
    return [n for n in picture_names()
            if recorded.get(n) != source_hash(n)
            or not os.path.exists(os.path.join(PICTURES, n + ".jpg"))]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="pictures to render, e.g. image05")
    parser.add_argument("--all", action="store_true", help="render every picture")
    parser.add_argument("--check", action="store_true",
                        help="fail when a JPEG was not rendered from its current source")
    parser.add_argument("--sheet", metavar="FILE", help="write a contact sheet")
    parser.add_argument("--preview", nargs=2, metavar=("SVG", "PNG"),
                        help="render a draft that uses parts to a PNG")
    args = parser.parse_args()

    if args.preview:
        src, png = (os.path.abspath(p) for p in args.preview)
        tree = compose(src)
        problems = font_problems(tree, os.path.basename(src))
        if problems:
            raise SystemExit("\n".join(problems))
        with tempfile.TemporaryDirectory() as tmp:
            svg = os.path.join(tmp, "draft.svg")
            tree.write(svg, encoding="utf-8", xml_declaration=True)
            subprocess.run(["rsvg-convert", "--output", png, svg], check=True)
        print(f"wrote {png}")
        return

    recorded = read_manifest()
    if args.check:
        out_of_date = stale(recorded)
        for name in out_of_date:
            print(f"{name}.jpg was not rendered from the current {name}.svg and its parts; "
                  f"run assets/render.py {name}")
        orphans = sorted(set(recorded) - set(picture_names()))
        for name in orphans:
            print(f"{name} is recorded in sources.sha256 but has no source")
        sys.exit(1 if out_of_date or orphans else 0)

    names = args.names or (picture_names() if args.all else stale(recorded))
    for name in names:
        if name not in picture_names():
            raise SystemExit(f"no source assets/pictures/src/{name}.svg")
        render(name)
        recorded[name] = source_hash(name)
    write_manifest(recorded)
    if not names:
        print("every picture is up to date")
    if args.sheet:
        contact_sheet(args.sheet)


if __name__ == "__main__":
    main()
