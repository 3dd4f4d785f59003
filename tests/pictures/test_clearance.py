#!/usr/bin/python3
"""Checks that every text of every picture stands clear of the lines drawn round it, and
that no two arrowheads run into each other, measured on what librsvg really draws.

Texts.  Each text is rendered alone, with its own outline or halo (a stroke on the text,
or a copy of it drawn at the same place) as part of it; a copy drawn through a filter (a
glow, a shadow, a band that clears the stars round the letters) is soft and no ink.  The
picture is rendered once more without any text, and once without texts and without its
ground (every <rect> or <use> that covers the whole picture: a sky, a paper, a texture,
a vignette).  An edge is a pixel of the picture without texts whose 3 x 3 neighbourhood
holds a step of CONTRAST or more in one colour channel (0-255), where what is drawn over
the ground has a step of its own: a line, an outline, a boundary between two colours, an
arrowhead.  Flat fills, soft gradients and faint textures (the white streaks in water)
stay below CONTRAST; the stars, joints and grain of the ground do not count, even seen
through a glow.  Edges count where they make a line: a connected piece at least LINE px
from end to end, or a chain of short pieces each within JOIN px of the next (a dotted
line); a speck or a star drawn on its own does not.  The gap of a text is the least
distance between the centres of a pixel of its ink (alpha 128 or more) and a pixel of
edge, which is the number of clear pixels between them (a line that crosses the letters
has gap 0); it must be GAP or more, in px of the design size.

Arrowheads.  The heads of markers (marker-start, -mid and -end, each rendered alone,
without the line), the heads of the lens symbol of parts/physics.svg (what phys-lens-line
draws beyond its line), and any shape marked data-arrowhead="" (a head drawn by hand).  No two come nearer than ARROW_GAP px:
heads that overlap, or whose tips meet, fail.

The test makes spoiled copies and checks that these measures see them: Image11 with its
labels «Воздух» moved down across the boundary; Image23 with the blue "5 см" arrow moved
down so that its left head lies on the lens's lower arrowhead; a drawing made up in the
test with a solid or dotted line 2 px under a text (and specks, faint squares and a
starry ground that must not count); two arrows made up whose heads meet or overlap.

To aim, print for some pictures every text and every pair of arrowheads that are too
close, where they are and the measured gap:

    python3 tests/pictures/test_clearance.py image11 image23

Positions are in the picture's own pixels (x to the right, y down, from its top left
corner): the pixel of the text's ink and the pixel of the line nearest each other, and the
box of all the line nearer than GAP px to the text.  The whole check renders each picture
once (all its pieces side by side in one rendering) and takes about a minute on two cores.
"""

import concurrent.futures
import copy
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# the composition of a source with its parts, masks of renderings and their geometry
from test_layout import RESOURCES, SVG, Picture, _keep, _target, blobs, render  # noqa: E402
from svg_geometry import points  # noqa: E402

GAP = 4             # px of clear ground round the ink of a text
CONTRAST = 80       # a step this high in one colour channel (0-255) within 3 px is an edge
LINE = 12           # px: a piece of edge shorter than this (a star, a speck) is no line
JOIN = 6            # px between the dots of a dotted line, which make one line
REACH = GAP + 3     # px round a text within which the nearest edge is measured
ARROW_GAP = 4       # px between the ink of two arrowheads (their thin tips lose 1 to 2 px)
XLINK = "{http://www.w3.org/1999/xlink}href"
PROBE = "data-clearance-probe"
# The lens symbols of parts/physics.svg draw the lens's line first, then its heads.
LENS_SYMBOLS = ("phys-lens-line",)
MARKERS = ("marker-start", "marker-mid", "marker-end")
REF = re.compile(r"url\(\s*#([^)\s]+)\s*\)")


class Drawing(Picture):
    """A picture source composed with its parts (any SVG file that uses parts the way the
    sources do), rendered whole without its texts, or one element of it alone."""

    def __init__(self, name, source=None):  # pylint: disable=super-init-not-called
        self.name = name
        self.source = source or os.path.join(render.SOURCES, name + ".svg")
        self.tree = render.compose(self.source)
        self.root = self.tree.getroot()
        self.width, self.height = render.design_size(self.tree, self.source)
        self.parents = {c: p for p in self.root.iter() for c in p}
        self.index = {el.get("id"): el for el in self.root.iter() if el.get("id")}

    # --- what the picture draws ------------------------------------------------

    def drawn(self):
        """(top, element, uses) for every element the picture draws: top is the element
        written in the picture outside its defs that draws it, itself or through the
        <use>s listed in uses."""
        return _drawn(self.root, self.index)

    def _lineage(self, el, uses):
        """el, its ancestors, then each <use> that draws it (the nearest first) and its
        ancestors."""
        chain = []
        for start in [el] + list(reversed(uses)):
            node = start
            while node is not None:
                chain.append(node)
                node = self.parents.get(node)
        return chain

    def inherited(self, el, uses, prop):
        """The value of an inherited property for el drawn through these <use>s."""
        for node in self._lineage(el, uses):
            value = _property(node, prop)
            if value is not None:
                return value
        return None

    def filtered(self, el, uses):
        """Whether el is drawn through a filter, its own or a group's."""
        return any(_property(node, "filter") not in (None, "none")
                   for node in self._lineage(el, uses))

    # --- rendering ----------------------------------------------------------------

    def _needed(self, elements):
        """The elements of the picture that these refer to (gradients, markers, symbols,
        filters, clips), and what those refer to in turn."""
        needed, pending = set(), list(elements)
        while pending:
            for el in pending.pop().iter():
                for key, value in el.attrib.items():
                    ids = REF.findall(value)
                    if key in ("href", XLINK) and value.startswith("#"):
                        ids.append(value[1:])
                    for ident in ids:
                        target = self.index.get(ident)
                        if target is not None and target not in needed:
                            needed.add(target)
                            pending.append(target)
        # a part held in another needed part comes with it
        out = []
        for el in needed:
            node = self.parents.get(el)
            while node is not None and node not in needed:
                node = self.parents.get(node)
            if node is None:
                out.append(el)
        return out

    def alone(self, top, probe=None, style=None):
        """What draws top alone, with its ancestors' transforms and properties: a copy of
        the parts it uses and of top in its ancestors; with probe (an element that top
        draws, itself or through <use>s), only the probe, with style added to its own."""
        chain, node = [], self.parents.get(top)
        while node is not None and node is not self.root:
            chain.append(node)
            node = self.parents.get(node)
        if probe is not None:
            probe.set(PROBE, "")
        try:
            defs = ET.Element(SVG + "defs")
            defs.extend(copy.deepcopy(el) for el in self._needed([top] + chain))
            mine = copy.deepcopy(top)
        finally:
            if probe is not None:
                del probe.attrib[PROBE]
        if probe is not None:
            index = {el.get("id"): el for el in defs.iter() if el.get("id")}
            _keep(defs, index, _is_probe)
            if not _keep(mine, index, _is_probe):
                mine.set("display", "none")
            for el in list(defs.iter()) + list(mine.iter()):
                if el.get(PROBE) is not None and style:
                    el.set("style", ";".join(filter(None, [el.get("style"), style])))
        holder = outer = ET.Element(SVG + "g")
        for anc in reversed(chain):
            holder = ET.SubElement(holder, anc.tag, dict(anc.attrib))
        holder.append(mine)
        return [defs, outer]

    def without_texts(self, ground=True):
        """What draws the whole picture without any text, or without its ground too."""
        root = copy.deepcopy(self.root)
        if not ground:
            index = {el.get("id"): el for el in root.iter() if el.get("id")}
            for _, el, _ in _drawn(root, index):
                if self.is_ground(el):
                    el.set("display", "none")
            # only where something is drawn counts here, not how: no blur, which is slow
            for el in root.iter():
                el.attrib.pop("filter", None)
                if "filter" in (el.get("style") or ""):
                    el.set("style", re.sub(r"(^|;)\s*filter\s*:[^;]*", r"\1", el.get("style")))
        for el in root.iter(SVG + "text"):
            el.set("display", "none")
        return list(root)

    def is_ground(self, el):
        """Whether el covers the whole picture: a <rect> or <use> from its top left corner
        at least as large as the picture (a sky, a paper, a texture, a vignette)."""
        if el.tag not in (SVG + "rect", SVG + "use") or el.get("transform"):
            return False
        try:
            x, y, w, h = (float(el.get(k) or 0) for k in ("x", "y", "width", "height"))
        except ValueError:
            return False
        return x <= 0 and y <= 0 and x + w >= self.width and y + h >= self.height

    def render(self, pieces):
        """Renders the picture without its texts, and the pieces (each a list made by
        alone()) each alone, in one go; returns (the edges of the picture: rows of 0/1
        bytes, see CONTRAST, where something is drawn over the picture's ground; the ink
        of each piece: rows of 0/1 bytes, alpha 128 or more), all of the picture's size."""
        w, h = self.width, self.height
        slots = [self.without_texts(), self.without_texts(ground=False)] + list(pieces)
        strip = ET.Element(SVG + "svg", {"width": str(w), "height": str(h * len(slots)),
                                          "viewBox": f"0 0 {w} {h * len(slots)}"})
        for i, elements in enumerate(slots):
            # each in a viewport of its own, which clips it, with ids of its own
            slot = ET.SubElement(strip, SVG + "svg", {
                "x": "0", "y": str(i * h), "width": str(w), "height": str(h),
                "viewBox": self.root.get("viewBox") or f"0 0 {w} {h}"})
            slot.extend(_isolate(elements, f"--{i}"))
        white = ["-background", "white", "-alpha", "remove", "-alpha", "off"]
        with tempfile.TemporaryDirectory() as tmp:
            svg, png = os.path.join(tmp, "strip.svg"), os.path.join(tmp, "strip.png")
            ET.ElementTree(strip).write(svg, encoding="utf-8")
            subprocess.run(["rsvg-convert", "--output", png, svg], check=True)
            out = subprocess.run([
                render.CONVERT, png,
                # the steps of colour in the picture without texts, shown on white
                "(", "-clone", "0", "-crop", f"{w}x{h}+0+0", "+repage"] + white + [
                "-morphology", "Edge", "Square:1", "-separate", "-evaluate-sequence", "max", ")",
                # the steps in what is drawn over the ground (in its colour over black
                # and in its alpha): a step of the picture counts only where one of these
                # makes it, not a star or a joint of the ground seen through a glow
                "(", "-clone", "0", "-crop", f"{w}x{h}+0+{h}", "+repage", "-write", "mpr:over",
                "-background", "black", "-alpha", "remove", "-alpha", "off",
                "(", "mpr:over", "-alpha", "extract", ")",
                "-morphology", "Edge", "Square:1", "-separate", "-evaluate-sequence", "max",
                "-threshold", f"{100 * CONTRAST / 255 / 2:.1f}%", ")",
                # the pieces
                "(", "-clone", "0", "-crop", f"{w}x{h * max(len(slots) - 2, 1)}+0+{2 * h}",
                "+repage", "-alpha", "extract", ")",
                "-delete", "0", "-depth", "8", "gray:-"], capture_output=True, check=True).stdout
        if len(slots) == 2:
            out = out[:2 * w * h]
        n = w * h
        assert len(out) == n * len(slots), f"{self.name}: unexpected rendering size"
        step = out[:n].translate(bytes(0 if i < CONTRAST else 1 for i in range(256)))
        drawn = out[n:2 * n].translate(bytes(0 if i < 128 else 1 for i in range(256)))
        edges = (int.from_bytes(step, "big") & int.from_bytes(drawn, "big")).to_bytes(n, "big")
        ink = out[2 * n:].translate(bytes(0 if i < 128 else 1 for i in range(256)))
        return ([edges[y * w:(y + 1) * w] for y in range(h)],
                [[ink[(k * h + y) * w:(k * h + y + 1) * w] for y in range(h)]
                 for k in range(len(slots) - 2)])


def _drawn(root, index):
    """Drawing.drawn() of a tree and the index of its ids."""
    out = []

    def expand(top, el, uses):
        for sub in el.iter():
            out.append((top, sub, uses))
            if sub.tag == SVG + "use" and len(uses) < 20:
                target = _target(sub, index)
                if target is not None:
                    expand(top, target, uses + [sub])

    def walk(el):
        if el.tag in RESOURCES:
            return
        out.append((el, el, []))
        if el.tag == SVG + "use":
            target = _target(el, index)
            if target is not None:
                expand(el, target, [el])
        for child in el:
            walk(child)

    for child in root:
        walk(child)
    return out


def _isolate(elements, suffix):
    """The elements with every id defined in them, and every reference to it, given the
    suffix, so that several copies of one part can stand in one document."""
    ids = {el.get("id") for top in elements for el in top.iter() if el.get("id")}

    def local(m):
        return f"url(#{m.group(1)}{suffix})" if m.group(1) in ids else m.group(0)

    for top in elements:
        for el in top.iter():
            for key, value in list(el.attrib.items()):
                if key == "id":
                    el.set(key, value + suffix)
                elif key in ("href", XLINK) and value.startswith("#") and value[1:] in ids:
                    el.set(key, value + suffix)
                elif "url(" in value:
                    el.set(key, REF.sub(local, value))
    return elements


def _runs(rows):
    """(y, first x, last x) of every unbroken run of 1 in rows of 0/1 bytes."""
    out = []
    for y, row in enumerate(rows):
        x = row.find(1)
        while x >= 0:
            end = row.find(0, x)
            end = len(row) if end < 0 else end
            out.append((y, x, end - 1))
            x = row.find(1, end)
    return out


def _is_probe(el):
    return el.get(PROBE) is not None


def _property(el, prop):
    """A presentation property set on el itself, in its style or as an attribute."""
    m = re.search(r"(?:^|;)\s*" + re.escape(prop) + r"\s*:\s*([^;]+)", el.get("style") or "")
    if m:
        return m.group(1).strip()
    return el.get(prop)


def _owner(pic, top):
    """How a report names what draws an element: the id of the element written in the
    picture, or of its nearest ancestor, or the part it uses."""
    node = top
    while node is not None and node is not pic.root:
        if node.get("id"):
            return node.get("id")
        node = pic.parents.get(node)
    href = top.get("href") or top.get(XLINK)
    return href.lstrip("#") if href else f"a <{top.tag.split('}')[-1]}>"


# --- the pieces to measure ------------------------------------------------------

class Text:
    """A text as drawn: its words, and the ink of it and of its copies at the same place."""

    def __init__(self, words, runs):
        self.words = words
        self.runs = runs
        self.box = _box(runs)

    def take(self, other):
        self.runs = self.runs + other.runs
        self.box = _box(self.runs)

    def centre(self):
        x0, y0, x1, y1 = self.box
        return ((x0 + x1) / 2, (y0 + y1) / 2)


class Head:
    """One arrowhead as drawn: what draws it (the kind of head and the id of the element
    written in the picture, or of its nearest ancestor), and its ink."""

    def __init__(self, kind, owner, runs):
        self.what, self.owner = f"{kind} of {owner}", owner.split()[0]
        self.runs = runs
        self.box = _box(runs)

    def centre(self):
        x0, y0, x1, y1 = self.box
        return (round((x0 + x1) / 2), round((y0 + y1) / 2))


def _box(runs):
    return (min(r[1] for r in runs), min(r[0] for r in runs),
            max(r[2] for r in runs), max(r[0] for r in runs))


def _words(el):
    return " ".join("".join(el.itertext()).split())


def _is_drawn_head(pic, el):
    if el.get("data-arrowhead") is not None:
        return True
    parent = pic.parents.get(el)
    if parent is None or parent.get("id") not in LENS_SYMBOLS:
        return False
    shapes = [c for c in parent if c.tag != SVG + "title"]
    return el in shapes[1:]


def measure(pic):
    """(the edges of the picture without its texts, its texts, its arrowheads)."""
    texts, heads, jobs, head_jobs = [], [], [], []
    for top, el, uses in pic.drawn():
        if el.tag == SVG + "text":
            # a copy drawn through a filter is a glow, a shadow or a band that clears the
            # stars round the letters: soft, no ink of the text
            if _words(el) and not pic.filtered(el, uses):
                texts.append(_words(el))
                jobs.append(pic.alone(top, None if top is el else el))
            continue
        if _is_drawn_head(pic, el):
            part = pic.parents[el].get("id") if el.get("data-arrowhead") is None else None
            heads.append(("arrowhead", _owner(pic, top) + (f" ({part})" if part else "")))
            head_jobs.append(pic.alone(top, el))
            continue
        if el.tag not in {SVG + t for t in ("path", "line", "polyline", "polygon")}:
            continue
        marks = {m: pic.inherited(el, uses, m) or pic.inherited(el, uses, "marker")
                 for m in MARKERS}
        for m, value in marks.items():
            if value and value != "none":
                others = ";".join(f"{o}:none" for o in MARKERS if o != m)
                # the line itself drawn as nothing (an empty dash), so that a head
                # filled with the line's own colour (context-stroke) still shows
                style = ("fill-opacity:0;stroke-dasharray:0 1000000;stroke-linecap:butt;"
                         f"marker:none;{m}:{value};{others}")
                heads.append((m, _owner(pic, top)))
                head_jobs.append(pic.alone(top, el, style))
    edges, inks = pic.render(jobs + head_jobs)
    drawn_texts = []
    for words, rows in zip(texts, inks):
        runs = _runs(rows)
        if not runs:
            continue
        text = Text(words, runs)
        # an outline or halo drawn as a copy of the text at the same place is the text's own
        twin = next((t for t in drawn_texts if t.words == words
                     and math.dist(t.centre(), text.centre()) <= 8), None)
        if twin:
            twin.take(text)
        else:
            drawn_texts.append(text)
    drawn_heads = [Head(kind, owner, runs) for (kind, owner), rows in zip(heads, inks[len(texts):])
                   for runs in blobs(_runs(rows))]
    return edges, drawn_texts, drawn_heads


# --- measures -------------------------------------------------------------------

def _runs_in(rows, x0, y0, x1, y1):
    """(y, first x, last x) of the runs of 1 in rows within a box (clipped)."""
    out = []
    if not rows:
        return out
    x0, x1 = max(x0, 0), min(x1, len(rows[0]) - 1)
    for y in range(max(y0, 0), min(y1, len(rows) - 1) + 1):
        row = rows[y]
        x = row.find(1, x0, x1 + 1)
        while x >= 0:
            end = row.find(0, x, x1 + 1)
            end = x1 + 1 if end < 0 else end
            out.append((y, x, end - 1))
            x = row.find(1, end, x1 + 1)
    return out


def _by_row(runs):
    rows = {}
    for y, x0, x1 in runs:
        rows.setdefault(y, []).append((x0, x1))
    return rows


def _nearest(p, rows, reach):
    """(distance, nearest pixel) from p to the runs by row, looking reach rows up and down;
    (inf, None) for none."""
    best, at = math.inf, None
    x, y = p
    for dy in range(-reach, reach + 1):
        for x0, x1 in rows.get(y + dy, ()):
            nx = min(max(x, x0), x1)
            d = math.hypot(nx - x, dy)
            if d < best:
                best, at = d, (nx, y + dy)
    return best, at


class Gap:
    """Where a text comes nearest a line: the gap in px, the pixel of ink and the pixel of
    edge nearest each other, and the box of all the edge closer than GAP."""

    def __init__(self, gap, ink, edge, near):
        self.gap, self.ink, self.edge, self.near = gap, ink, edge, near

    def __str__(self):
        out = f"{self.gap:.1f} px: ink at {self.ink}, line at {self.edge}"
        if self.near:
            x0, y0, x1, y1 = self.near
            out += f"; lines nearer than {GAP} px within x {x0}-{x1}, y {y0}-{y1}"
        return out


def lines(runs):
    """The runs of edge (y, x0, x1) that belong to lines: connected pieces of edge that
    reach LINE px or more from end to end, and chains of short pieces each within JOIN px
    of the next (the dots of a dotted line) that do."""
    pieces = blobs(runs)
    boxes = [_box(p) for p in pieces]
    long_ = [math.hypot(b[2] - b[0], b[3] - b[1]) >= LINE for b in boxes]
    group = list(range(len(pieces)))

    def root(i):
        while group[i] != i:
            group[i] = group[group[i]]
            i = group[i]
        return i

    short = [i for i in range(len(pieces)) if not long_[i]]
    for n, i in enumerate(short):
        a = boxes[i]
        for j in short[n + 1:]:
            b = boxes[j]
            if (b[0] - a[2] <= JOIN and a[0] - b[2] <= JOIN
                    and b[1] - a[3] <= JOIN and a[1] - b[3] <= JOIN):
                group[root(i)] = root(j)
    together = {}
    for i, piece in enumerate(pieces):
        together.setdefault(root(i), []).extend(piece)
    out = []
    for piece in together.values():
        x0, y0, x1, y1 = _box(piece)
        if math.hypot(x1 - x0, y1 - y0) >= LINE:  # else a star or a speck, no line
            out.append(piece)
    return out


def text_gap(text, edges):
    """The Gap of a text to the lines round it, or None when none comes within REACH."""
    x0, y0, x1, y1 = text.box
    margin = REACH + LINE
    window = _runs_in(edges, x0 - margin, y0 - margin, x1 + margin, y1 + margin)
    ink = _by_row(text.runs)
    best, near = None, []
    for piece in lines(window):
        for y, rx0, rx1 in piece:
            if not y0 - REACH <= y <= y1 + REACH:
                continue
            for x in range(max(rx0, x0 - REACH), min(rx1, x1 + REACH) + 1):
                d, at = _nearest((x, y), ink, REACH)
                if d < GAP:
                    near.append((x, y))
                if at is not None and (best is None or d < best[0]):
                    best = (d, at, (x, y))
    if best is None or best[0] > REACH:
        return None
    box = (min(p[0] for p in near), min(p[1] for p in near), max(p[0] for p in near),
           max(p[1] for p in near)) if near else None
    return Gap(best[0], best[1], best[2], box)


def head_gap(a, b):
    """The least distance in px between the ink of two arrowheads (0 where they overlap),
    and the pixel of a nearest to b."""
    ax0, ay0, ax1, ay1 = a.box
    bx0, by0, bx1, by1 = b.box
    reach = ARROW_GAP + 2
    if ax0 > bx1 + reach or bx0 > ax1 + reach or ay0 > by1 + reach or by0 > ay1 + reach:
        return math.inf, None
    rows = _by_row(b.runs)
    best = (math.inf, None)
    for y, x0, x1 in a.runs:
        for x in range(x0, x1 + 1):
            d, _ = _nearest((x, y), rows, reach)
            if d < best[0]:
                best = (d, (x, y))
    return best


class Findings:
    """What the measures find in one picture."""

    def __init__(self, pic):
        self.name = pic.name
        edges, self.texts, self.heads = measure(pic)
        self.gaps = [(text, text_gap(text, edges)) for text in self.texts]
        self.pairs = []
        for i, a in enumerate(self.heads):
            for b in self.heads[i + 1:]:
                d, at = head_gap(a, b)
                if d < math.inf:
                    self.pairs.append((a, b, d, at))

    def close_texts(self):
        return [(t, g) for t, g in self.gaps if g is not None and g.gap < GAP]

    def close_heads(self):
        return [(a, b, d, at) for a, b, d, at in self.pairs if d < ARROW_GAP]

    def report(self):
        """Lines that tell what is too close, for illustrators."""
        lines = [f"«{t.words}» (ink within x {t.box[0]}-{t.box[2]}, y {t.box[1]}-{t.box[3]}) "
                 f"comes {g}" for t, g in self.close_texts()]
        lines += [f"{a.what} at {a.centre()} and {b.what} at {b.centre()}: "
                  + (f"overlap at {at}" if d == 0 else f"{d:.1f} px apart at {at}")
                  for a, b, d, at in self.close_heads()]
        return lines


_findings = {}


def findings(name):
    if name not in _findings:
        _findings[name] = Findings(Drawing(name))
    return _findings[name]


def measure_all(names):
    """Findings of these pictures, measured side by side (the work is rendering)."""
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        return list(pool.map(findings, names))


class Clearance(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        measure_all(render.picture_names())

    def test_every_text_stands_clear_of_the_lines(self):
        for name in render.picture_names():
            with self.subTest(name):
                close = findings(name).close_texts()
                if close:
                    self.fail("\n".join(f"«{t.words}» comes {g}" for t, g in close))

    def test_no_two_arrowheads_touch(self):
        for name in render.picture_names():
            with self.subTest(name):
                close = findings(name).close_heads()
                if close:
                    self.fail("\n".join(f"{a.what} at {a.centre()} and {b.what} at "
                                        f"{b.centre()}: {d:.1f} px" for a, b, d, _ in close))


class FaultsAreSeen(unittest.TestCase):
    """The measures see faults made on purpose."""

    def test_a_label_on_the_boundary(self):
        """Image11: the labels «Воздух» moved down so that the foot of their descenders
        lies on the middle of the boundary (the horizontal line nearest below them in the
        drawing that holds them) cross it: a gap of 0."""
        pic = Drawing("image11")
        labels = [el for el in pic.root.iter(SVG + "text") if _words(el) == "Воздух"]
        self.assertTrue(labels, "Image11 has no label «Воздух»")
        for label in labels:
            size = float(pic.inherited(label, [], "font-size"))
            baseline = float(label.get("y"))
            boundary = _boundary_below(pic, label, baseline - size)
            # the descenders of д and у reach about a quarter of the size below the
            # baseline; the baseline at the boundary puts them across it
            label.set("y", str(boundary))
        found = Findings(pic)
        spoiled = [g for t, g in found.gaps if t.words == "Воздух"]
        self.assertEqual(len(spoiled), 4, "the four drawings each have their «Воздух»")
        for g in spoiled:
            self.assertIsNotNone(g)
            self.assertEqual(g.gap, 0, f"«Воздух» across the boundary measures {g}")

    def test_an_arrowhead_run_into_the_lens_head(self):
        """Image23: the blue "5 см" arrow moved down to the height of the middle of the
        lens's lower arrowhead; its left head, whose tip is on the lens, then lies on the
        lens's head."""
        pic = Drawing("image23")
        lens, arrow = pic.index["q9-lens"], pic.index["q9-focal-arrow"]
        self.assertEqual(lens.get("href"), "#phys-lens-line")
        # the lower head of phys-lens-line spans y 268 to 298 of its 300 units
        middle = float(lens.get("y")) + 283 / 300 * float(lens.get("height"))
        y = points(pic.tree, "q9-focal-arrow")[0][1]
        arrow.set("transform", f"translate(0 {middle - y}) {arrow.get('transform') or ''}")
        found = Findings(pic)
        clash = [(a, b, d) for a, b, d, _ in found.close_heads()
                 if {a.owner, b.owner} == {"q9-focal-arrow", "q9-lens"}]
        self.assertTrue(clash, "the blue head on the lens's head is not seen: "
                        + "; ".join(found.report()))
        self.assertEqual(min(d for _, _, d in clash), 0)

    def test_a_made_up_drawing(self):
        """A drawing made here: capitals «НН» standing on the baseline y = 100, on a panel
        with a soft gradient and faint squares, a few white specks under and beside them,
        over a starry ground; and a dark line under them, 6 px, 2 px or 0 px below the
        baseline (across the letters' feet), or a dotted line 2 px below it."""
        for below, dotted, clear in ((6, False, True), (2, False, False), (-2, False, False),
                                     (2, True, False)):
            with self.subTest(below=below, dotted=dotted):
                gap = _made_up_gap(below, dotted)
                if clear:
                    self.assertTrue(gap is None or gap.gap >= GAP, f"measured {gap}")
                else:
                    self.assertIsNotNone(gap)
                    self.assertLessEqual(abs(gap.gap - max(below, 0)), 1, f"measured {gap}")

    def test_two_arrowheads_made_up(self):
        """Two red arrows drawn here, pointing at each other along one line: heads 10 px
        apart are clear; heads whose tips meet, or that overlap, are not."""
        for apart, clear in ((10, True), (0, False), (-6, False)):
            with self.subTest(apart=apart):
                heads, pairs = _made_up_heads(apart)
                self.assertEqual(len(heads), 2)
                if clear:
                    self.assertFalse([p for p in pairs if p[2] < ARROW_GAP])
                else:
                    self.assertTrue([p for p in pairs if p[2] < ARROW_GAP])


def _boundary_below(pic, label, top):
    """The y of the horizontal line nearest below `top` in the drawing that holds label
    (a <line> or a path "M x y H x"), in the label's coordinates."""
    group = pic.parents[label]
    while group is not None:
        ys = []
        for el in group.iter():
            if el.tag == SVG + "line" and el.get("y1") == el.get("y2"):
                ys.append(float(el.get("y1")))
            elif el.tag == SVG + "path":
                m = re.fullmatch(r"\s*M\s*[-\d.]+[ ,]+([-\d.]+)\s*H\s*[-\d.]+\s*",
                                 el.get("d") or "")
                if m:
                    ys.append(float(m.group(1)))
        below = [y for y in ys if y > top]
        if below:
            return min(below)
        group = pic.parents.get(group)
    raise AssertionError(f"no horizontal line below «{_words(label)}»")


def _made_up(body, tmp):
    path = os.path.join(tmp, "made-up.svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" '
                f'viewBox="0 0 300 200">{body}</svg>')
    return Drawing("made-up", path)


def _made_up_gap(below, dotted):
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="1.5"/>' for x in range(5, 300, 11)
                    for y in range(7, 200, 13))
    body = (
        '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#f2f9ff"/><stop offset="1" stop-color="#9cc6ea"/>'
        '</linearGradient><pattern id="sq" width="16" height="16" patternUnits="userSpaceOnUse">'
        '<path d="M0 0.5H16M0.5 0V16" fill="none" stroke="#9cbad6" stroke-width="1.5"/>'
        '</pattern><pattern id="sky" width="300" height="200" patternUnits="userSpaceOnUse">'
        f'<rect width="300" height="200" fill="#0a0a1e"/><g fill="#ffffff">{stars}</g>'
        '</pattern></defs>'
        # the ground, and the panel on it
        '<rect width="300" height="200" fill="url(#sky)"/>'
        '<rect x="10" y="10" width="280" height="180" fill="url(#g)"/>'
        '<rect x="10" y="10" width="280" height="180" fill="url(#sq)"/>'
        '<g fill="#ffffff"><circle cx="96" cy="80" r="1.5"/><circle cx="130" cy="84" r="2"/>'
        '<circle cx="150" cy="70" r="1.5"/></g>')
    if dotted:
        # dots 4 px across, 10 px apart, their tops at 100 + below
        body += (f'<path d="M22 {102 + below}H278" stroke="#1d3d73" stroke-width="4" '
                 'stroke-linecap="round" stroke-dasharray="0.1 10"/>')
    else:
        body += f'<rect x="20" y="{100 + below}" width="260" height="4" fill="#1d3d73"/>'
    body += ('<text x="150" y="100" text-anchor="middle" font-family="PT Sans" '
             'font-weight="bold" font-size="48" fill="#12307a">НН</text>')
    with tempfile.TemporaryDirectory() as tmp:
        pic = _made_up(body, tmp)
        edges, texts, _ = measure(pic)
        assert len(texts) == 1 and texts[0].box[3] == 99, "the capitals stand on y = 100"
        return text_gap(texts[0], edges)


def _made_up_heads(apart):
    marker = ('<defs><marker id="h" viewBox="0 0 12 10" refX="6.7" refY="5" markerWidth="4.5" '
              'markerHeight="3.75" orient="auto-start-reverse" markerUnits="strokeWidth">'
              '<path d="M0 0.6L12 5L0 9.4L2.2 5Z" fill="context-stroke"/></marker></defs>')
    # each head's tip lies 2 line widths (10 px) beyond the end of its line
    left = f'<path d="M20 100H{140 - apart / 2 - 10}" marker-end="url(#h)"/>'
    right = f'<path d="M280 100H{140 + apart / 2 + 10}" marker-end="url(#h)"/>'
    body = f'{marker}<g stroke="#e01b1b" stroke-width="5" fill="none">{left}{right}</g>'
    with tempfile.TemporaryDirectory() as tmp:
        pic = _made_up(body, tmp)
        _, _, heads = measure(pic)
    pairs = [(a, b) + head_gap(a, b) for i, a in enumerate(heads) for b in heads[i + 1:]]
    return heads, pairs


def report(names):
    """Prints what is too close in these pictures."""
    for name, found in zip(names, measure_all(names)):
        lines = found.report()
        print(f"{name}: " + ("clear" if not lines else f"{len(lines)} too close"))
        for line in lines:
            print("  " + line)


if __name__ == "__main__":
    if sys.argv[1:] and all(re.fullmatch(r"image\d\d", a) for a in sys.argv[1:]):
        report(sys.argv[1:])
    else:
        unittest.main()
