#!/usr/bin/python3
"""Checks of the layout of the speech bubbles, boxes, panels and their speakers, measured
on what librsvg really draws.

A picture takes part by marking its layout in the source:
  data-bubble="K"   the outline of a bubble, speech box or text panel K (the stroked one);
  data-text-in="K"  a <text>, or a <g> of texts, that belongs inside K;
  data-tail="K"     a tail of K, drawn apart from the outline (without one, the outline's
                    own point that sticks out farthest is the tail's tip);
  data-speaker="K"  the figure that says or thinks K; its head is every sub-part reached
                    through it whose id contains "head", its mouth every element reached
                    through it marked data-mouth (an invisible circle: the centre is the
                    mouth, the disc the part of the face around it that a tail may cover;
                    every speaker's face carries one).
A mark may name several bubbles, split by spaces: data-speaker="sun moon".
Pictures that mark nothing are skipped and named in the skip message.

Every element is rendered alone with rsvg-convert, with the parts the picture uses, on a
canvas wider than the picture by PAD on every side, and its pixels are measured:
  * every text lies inside its outline with a margin of about 12 px to the stroke;
  * every bubble keeps clear of the picture's edges, and every figure (each speaker and
    each <use> of a part of the cast: cast.svg, cast-level3.svg, creatures.svg) lies
    whole inside the picture;
  * every speech tail ends within 12 px of its speaker's mouth (the nearer one, when a
    figure of two people speaks) and covers no ink of the speaker's head beyond the disc
    around that mouth, so it neither stops on the hair, an ear or an eye nor crosses the
    face to get there; a thought cloud's trail (a bubbles.svg cloud) ends within 15 px of
    the head.

The grade pictures' numerals keep 12 px clear of their heading.

Run with --mouths NAME... to print, for each bubble of these pictures, where its tail ends
and where its speaker's mouths are.
"""

import copy
import math
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "assets"))
import render  # noqa: E402  (composes a source with its parts, as for the JPEG)
sys.path.insert(0, HERE)
from svg_geometry import load, points  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"
PAD = 120             # px of canvas beyond each edge, so what leaves the picture shows
TEXT_MARGIN = 11      # px from a text's ink to the outline's stroke: 12, less a pixel of grid
EDGE_GAP = 4          # px a bubble's ink keeps from the picture's edge
TAIL_TO_HEAD = 15     # px from a thought trail's tip to the ink of the thinker's head
TAIL_TO_MOUTH = 12    # px from a speech tail's tip to the centre of the speaker's mouth
FACE_SLACK = 2        # px of a tail's edge beyond the mouth's disc, the grid's rounding
FACE_DEPTH = 3        # px inside a head's ink where a tail covers the face, not its outline
THOUGHT = "bubble-cloud"  # outlines whose tails are trails of rounds rising from a head
NUMERAL_GAP = 12      # px of night sky between a grade's numeral and its heading
GRADES = ("image35", "image36", "image37", "image38")
FIGURE_PARTS = ("cast.svg#", "cast-level3.svg#",
                "creatures.svg#")
MARKS = ("data-bubble", "data-text-in", "data-tail", "data-speaker")


class Mask:
    """The pixels of a rendering whose alpha reaches a threshold, as rows of 0/1 bytes,
    in picture coordinates (the canvas's PAD taken off)."""

    def __init__(self, alpha, width, height, threshold=128):
        table = bytes(0 if i < threshold else 1 for i in range(256))
        data = alpha.translate(table)
        self.width, self.height = width, height
        self.rows = [data[y * width:(y + 1) * width] for y in range(height)]

    def has(self, x, y):
        x, y = x + PAD, y + PAD
        return 0 <= y < self.height and 0 <= x < self.width and self.rows[y][x] == 1

    def spans(self):
        """(y, first x, last x) of every row with ink."""
        out = []
        for y, row in enumerate(self.rows):
            first = row.find(1)
            if first >= 0:
                out.append((y - PAD, first - PAD, row.rfind(1) - PAD))
        return out

    def runs(self):
        """(y, first x, last x) of every unbroken run of ink in a row."""
        out = []
        for y, row in enumerate(self.rows):
            x = row.find(1)
            while x >= 0:
                end = row.find(0, x)
                end = len(row) if end < 0 else end
                out.append((y - PAD, x - PAD, end - 1 - PAD))
                x = row.find(1, end)
        return out

    def box(self):
        """(x0, y0, x1, y1) of the ink, or None for none."""
        spans = self.spans()
        if not spans:
            return None
        return (min(s[1] for s in spans), spans[0][0], max(s[2] for s in spans), spans[-1][0])

    def pixels(self):
        for y, row in enumerate(self.rows):
            x = row.find(1)
            while x >= 0:
                yield x - PAD, y - PAD
                x = row.find(1, x + 1)

    def edge(self):
        """The ink pixels with a neighbour (left, right, above, below) without ink."""
        ones = int.from_bytes(b"\x01" * self.width, "big")
        blank = bytes(self.width)
        out = []
        for y, row in enumerate(self.rows):
            if 1 not in row:
                continue
            up = self.rows[y - 1] if y > 0 else blank
            down = self.rows[y + 1] if y + 1 < self.height else blank
            r = int.from_bytes(row, "big")
            inner = (r & int.from_bytes(up, "big") & int.from_bytes(down, "big")
                     & (r << 8) & (r >> 8) & ones)
            line = (r ^ inner).to_bytes(self.width, "big")
            x = line.find(1)
            while x >= 0:
                out.append((x - PAD, y - PAD))
                x = line.find(1, x + 1)
        return out


class Picture:
    """A picture source composed with its parts, and renderings of its elements alone."""

    def __init__(self, name):
        self.name = name
        self.source = os.path.join(render.SOURCES, name + ".svg")
        self.tree = render.compose(self.source)
        self.root = self.tree.getroot()
        self.width, self.height = render.design_size(self.tree, self.source)
        self.parents = {c: p for p in self.root.iter() for c in p}

    def marked(self, attribute):
        """{K: [elements]} of one mark; a mark may name several bubbles, split by spaces
        (a figure that thinks three thoughts)."""
        out = {}
        for el in self.root.iter():
            for k in (el.get(attribute) or "").split():
                out.setdefault(k, []).append(el)
        return out

    def figures(self):
        """The speakers and every <use> of a figure part written in the source itself."""
        own = ET.parse(self.source).getroot()
        composed = list(self.root)
        if len(composed) == len(own) + 1:
            composed = composed[1:]  # the parts' <defs> that compose() put first
        mine = [el for top in composed for el in top.iter()]
        theirs = [el for top in own for el in top.iter()]
        assert len(mine) == len(theirs), f"{self.name}: the source changed while composing"
        out = [el for el in mine if el.get("data-speaker") is not None]
        out += [el for el, src in zip(mine, theirs) if src.tag == SVG + "use"
                and any(p in (src.get("href") or "") for p in FIGURE_PARTS) and el not in out]
        return out

    def draw(self, elements, style=None, only=None):
        """A Mask of these elements drawn alone, with their ancestors' transforms and
        inherited properties; `style` is added to each element's own style. only="head"
        draws nothing but the heads in them, only="mouth" nothing but their mouths'
        discs, filled, only="text" nothing but their texts."""
        root = self.root
        canvas = ET.Element(SVG + "svg", {
            "width": str(self.width + 2 * PAD), "height": str(self.height + 2 * PAD),
            "viewBox": f"0 0 {self.width + 2 * PAD} {self.height + 2 * PAD}"})
        inner = ET.SubElement(canvas, SVG + "svg", {
            "x": str(PAD), "y": str(PAD), "width": str(self.width), "height": str(self.height),
            "viewBox": root.get("viewBox") or f"0 0 {self.width} {self.height}",
            "overflow": "visible"})
        defs = [copy.deepcopy(d) for d in root if d.tag in RESOURCES]
        index = {el.get("id"): el for d in defs for el in d.iter() if el.get("id")}
        wanted = {"head": _is_head, "mouth": _is_mouth, "text": _is_text}.get(only)
        if wanted:
            for d in defs:
                _keep(d, index, wanted)
        inner.extend(defs)
        for el in elements:
            chain, node = [], self.parents.get(el)
            while node is not None and node is not root:
                chain.append(node)
                node = self.parents.get(node)
            holder = inner
            for anc in reversed(chain):
                holder = ET.SubElement(holder, anc.tag, dict(anc.attrib))
            mine = copy.deepcopy(el)
            if style:
                mine.set("style", ";".join(filter(None, [mine.get("style"), style])))
            if wanted and not _keep(mine, index, wanted):
                mine.set("display", "none")
            holder.append(mine)
        with tempfile.TemporaryDirectory() as tmp:
            svg, png = os.path.join(tmp, "alone.svg"), os.path.join(tmp, "alone.png")
            ET.ElementTree(canvas).write(svg, encoding="utf-8", xml_declaration=True)
            subprocess.run(["rsvg-convert", "--output", png, svg], check=True)
            alpha = subprocess.run([render.CONVERT, png, "-alpha", "extract", "-depth", "8",
                                    "gray:-"], capture_output=True, check=True).stdout
        w, h = self.width + 2 * PAD, self.height + 2 * PAD
        assert len(alpha) == w * h, f"{self.name}: unexpected rendering size"
        return Mask(alpha, w, h)


RESOURCES = {SVG + t for t in ("defs", "linearGradient", "radialGradient", "pattern", "filter",
                               "clipPath", "mask", "marker", "symbol", "style")}
CONTAINERS = {SVG + t for t in ("defs", "symbol", "g", "svg", "a", "switch")}
SHAPES = {SVG + t for t in ("path", "rect", "circle", "ellipse", "line", "polyline",
                            "polygon", "text", "image")}


def _is_head(el):
    return "head" in (el.get("id") or "")


def _is_text(el):
    return el.tag == SVG + "text"


def _is_mouth(el):
    """A mouth's mark; it is invisible in the picture, so it is filled to be measured."""
    if el.get("data-mouth") is None:
        return False
    el.set("style", "fill:#000;fill-opacity:1;stroke:none;opacity:1;display:inline;"
                    "visibility:visible")
    return True


def _target(el, index):
    href = el.get("href") or el.get("{http://www.w3.org/1999/xlink}href") or "#"
    return index.get(href[1:])


def _keep(el, index, wanted, depth=0):
    """Hides (display none) every shape and <use> under el that is not wanted (a head, a
    mouth) and does not lead to one; returns whether anything under el stays drawn.
    Gradients, clips and other resources are left alone."""
    if wanted(el):
        return True
    if el.tag == SVG + "use":
        keep = _leads_to(_target(el, index), index, wanted, depth)
        if not keep:
            el.set("display", "none")
        return keep
    if el.tag in SHAPES:
        el.set("display", "none")
        return False
    if el.tag in CONTAINERS:
        return any([_keep(child, index, wanted, depth) for child in list(el)])
    return False


def _leads_to(target, index, wanted, depth):
    """Whether a <use> of target draws something wanted somewhere."""
    if target is None or depth > 20:
        return False
    if wanted(target):
        return True
    if target.tag == SVG + "use":
        return _leads_to(_target(target, index), index, wanted, depth + 1)
    return any(_leads_to(child, index, wanted, depth + 1) for child in target)


def centre(runs):
    """The centre of the box of some runs (y, x0, x1)."""
    return ((min(r[1] for r in runs) + max(r[2] for r in runs)) / 2,
            (min(r[0] for r in runs) + max(r[0] for r in runs)) / 2)


def blobs(runs):
    """The runs (y, x0, x1) grouped into connected pieces of ink (runs touching from one
    row to the next, corners included)."""
    parent = list(range(len(runs)))

    def root(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i

    by_row = {}
    for i, (y, x0, x1) in enumerate(runs):
        for j in by_row.get(y - 1, ()):
            if runs[j][1] <= x1 + 1 and x0 <= runs[j][2] + 1:
                parent[root(i)] = root(j)
        by_row.setdefault(y, []).append(i)
    groups = {}
    for i, run in enumerate(runs):
        groups.setdefault(root(i), []).append(run)
    return list(groups.values())


def distance_to_spans(p, spans):
    """Distance from point p to the nearest of the row spans or runs (y, x0, x1)."""
    best = math.inf
    for y, x0, x1 in spans:
        dy = abs(p[1] - y)
        if dy >= best:
            continue
        best = min(best, math.hypot(max(x0 - p[0], 0, p[0] - x1), dy))
    return best


def marked_pictures():
    names, skipped = [], []
    for name in render.picture_names():
        with open(os.path.join(render.SOURCES, name + ".svg"), encoding="utf-8") as f:
            text = f.read()
        (names if any(m + "=" in text for m in MARKS) else skipped).append(name)
    return names, skipped


NAMES, UNMARKED = marked_pictures()
_pictures = {}


def picture(name):
    if name not in _pictures:
        _pictures[name] = Picture(name)
    return _pictures[name]


def text_margin(pic, k):
    """(a pixel of the texts of K outside its outline or None, the least distance in px
    from the texts' ink to the inner edge of the outline's stroke)."""
    outline = pic.marked("data-bubble")[k]
    area = pic.draw(outline, "fill:#000;fill-opacity:1;stroke:none;opacity:1")
    stroke = pic.draw(outline, "fill:none;opacity:1")
    spans = pic.draw(pic.marked("data-text-in")[k]).spans()
    assert spans, f"{pic.name}: the text of {k!r} draws nothing"
    outside = next(((x, y) for y, x0, x1 in spans for x in (x0, x1) if not area.has(x, y)), None)
    edge = area.edge()
    # the stroke's inner half lies inside the area: half its width is what lies
    # outside, spread along the area's edge
    half = sum(1 for p in stroke.pixels() if not area.has(*p)) / len(edge)
    return outside, min(distance_to_spans(p, spans) for p in edge) - half


def tail_tip(pic, k):
    """(the tip of K's tail, the Mask of the tail: the outline itself when K has no tail
    drawn apart)."""
    bubble = pic.marked("data-bubble")[k]
    area = pic.draw(bubble, "fill:#000;stroke:none").box()
    texts = pic.marked("data-text-in")
    tx0, ty0, tx1, ty1 = pic.draw(texts[k]).box() if k in texts else area
    centre = ((tx0 + tx1) / 2, (ty0 + ty1) / 2)
    # the tip sticks out farthest from the centre of the text (or of a panel without
    # one), in units of the outline's half width and half height
    a, b = (area[2] - area[0]) / 2, (area[3] - area[1]) / 2
    tail = pic.draw(pic.marked("data-tail").get(k, bubble))
    tip = max(tail.pixels(), key=lambda p: math.hypot((p[0] - centre[0]) / a,
                                                       (p[1] - centre[1]) / b))
    return tip, tail


def is_thought(pic, k):
    return any(THOUGHT in (el.get("href") or "") for el in pic.marked("data-bubble")[k])


def tail_to_head(pic, k):
    """(the tip of K's tail, its distance in px from the nearest head ink of K's speaker,
    the box of that ink)."""
    heads = pic.draw(pic.marked("data-speaker")[k], only="head")
    assert heads.box(), f"{pic.name}: no part of the speaker of {k!r} has 'head' in its id"
    tip, _ = tail_tip(pic, k)
    # the nearest head, when a figure of two people has two
    return tip, distance_to_spans(tip, heads.runs()), heads.box()


def tail_to_mouth(pic, k):
    """(the tip of K's tail, the centre of the speaker's mouth nearest to it, their
    distance in px, a pixel where the tail covers the speaker's head away from that mouth
    or None)."""
    speaker = pic.marked("data-speaker")[k]
    mouths = blobs(pic.draw(speaker, only="mouth").runs())
    assert mouths, f"{pic.name}: nothing reached through the speaker of {k!r} marks a mouth"
    tip, tail = tail_tip(pic, k)

    disc = min(mouths, key=lambda runs: math.dist(tip, centre(runs)))
    mouth = centre(disc)
    heads = pic.draw(speaker, only="head")
    d = FACE_DEPTH
    around = [(dx, dy) for dx in (-d, 0, d) for dy in (-d, 0, d)]
    # a tail laid along the outline of a cheek beside the mouth only touches the face;
    # one that lies FACE_DEPTH deep in the head's ink covers it
    crossing = next((p for p in tail.pixels()
                     if all(heads.has(p[0] + dx, p[1] + dy) for dx, dy in around)
                     and distance_to_spans(p, disc) > FACE_SLACK), None)
    return tip, mouth, math.dist(tip, mouth), crossing


def uses_of(pic, part):
    """The <use>s written in the picture that draw a part whose id contains `part`."""
    return [el for top in pic.root if top.tag != SVG + "defs" for el in top.iter()
            if el.tag == SVG + "use" and part in (el.get("href") or "")]


def numeral_gap(pic):
    """The least distance in px between the ink of a grade picture's numeral and the ink
    of its heading (the texts of the shared page, their dark glow included)."""
    heading = pic.draw(uses_of(pic, "letter-grade-page"), only="text")
    numeral = pic.draw(uses_of(pic, "letter-brush-"))
    runs, low = heading.runs(), heading.box()[3]
    if any(heading.has(*p) for p in numeral.pixels()):
        return 0.0
    near = [p for p in numeral.edge() if p[1] <= low + 2 * NUMERAL_GAP]
    return min((distance_to_spans(p, runs) for p in near), default=math.inf)


def leaves_picture(pic, el):
    """Whether the ink of el reaches beyond the picture's edges."""
    box = pic.draw([el]).box()
    assert box, f"{pic.name}: {el.get('href')} draws nothing"
    x0, y0, x1, y1 = box
    return x0 < 0 or y0 < 0 or x1 >= pic.width or y1 >= pic.height


class Layout(unittest.TestCase):

    def test_pictures_without_marks_wait(self):
        """Names the pictures that mark nothing yet, so their layout goes unchecked."""
        if UNMARKED:
            self.skipTest("without layout marks, not checked: " + ", ".join(UNMARKED))

    def test_the_marks_name_each_other(self):
        """Every text, tail and speaker belongs to a bubble of the same picture, and every
        bubble with a speaker holds a text or, as a panel of pictures, has a tail."""
        for name in NAMES:
            with self.subTest(name):
                pic = picture(name)
                bubbles = pic.marked("data-bubble")
                for k, els in bubbles.items():
                    self.assertEqual(len(els), 1, f"bubble {k!r} is marked {len(els)} times")
                for mark in ("data-text-in", "data-tail", "data-speaker"):
                    for k in pic.marked(mark):
                        self.assertIn(k, bubbles, f"{mark}={k!r} names no bubble")
                for k in pic.marked("data-speaker"):
                    self.assertTrue(k in pic.marked("data-text-in") or k in pic.marked("data-tail"),
                                    f"bubble {k!r} holds no text and has no tail")

    def test_every_text_lies_inside_its_bubble_with_a_margin(self):
        for name in NAMES:
            pic = picture(name)
            for k in pic.marked("data-text-in"):
                with self.subTest(f"{name} {k}"):
                    outside, margin = text_margin(pic, k)
                    self.assertIsNone(outside, "text ink outside the outline")
                    self.assertGreaterEqual(
                        margin, TEXT_MARGIN,
                        f"the text comes {margin:.1f} px near the outline's stroke")

    def test_every_bubble_keeps_clear_of_the_edges(self):
        for name in NAMES:
            pic = picture(name)
            for k, outline in pic.marked("data-bubble").items():
                with self.subTest(f"{name} {k}"):
                    x0, y0, x1, y1 = pic.draw(outline).box()
                    gaps = {"left": x0, "top": y0, "right": pic.width - 1 - x1,
                            "bottom": pic.height - 1 - y1}
                    for side, gap in gaps.items():
                        self.assertGreaterEqual(gap, EDGE_GAP, f"{gap} px from the {side} edge")

    def test_every_figure_lies_inside_the_picture(self):
        for name in NAMES:
            pic = picture(name)
            for el in pic.figures():
                with self.subTest(f"{name} {el.get('data-speaker') or el.get('href')}"):
                    self.assertFalse(leaves_picture(pic, el), "the figure is cut by an edge")

    def test_every_tail_ends_at_its_speakers_mouth(self):
        for name in NAMES:
            pic = picture(name)
            for k in pic.marked("data-speaker"):
                with self.subTest(f"{name} {k}"):
                    if is_thought(pic, k):
                        tip, gap, heads = tail_to_head(pic, k)
                        self.assertLessEqual(gap, TAIL_TO_HEAD, f"the trail's tip {tip} is "
                                             f"{gap:.0f} px from the head drawn within {heads}")
                        continue
                    tip, mouth, gap, crossing = tail_to_mouth(pic, k)
                    self.assertLessEqual(gap, TAIL_TO_MOUTH, f"the tail's tip {tip} is "
                                         f"{gap:.0f} px from the mouth at {mouth}")
                    self.assertIsNone(crossing, "the tail covers the speaker's head away "
                                      "from the mouth")


class GradeNumerals(unittest.TestCase):
    """The grade pictures: the brush-drawn numeral keeps NUMERAL_GAP px of sky between
    itself and the heading "Ваша оценка -" above it (the descender of «ц» included)."""

    def test_every_numeral_keeps_clear_of_its_heading(self):
        for name in GRADES:
            with self.subTest(name):
                gap = numeral_gap(picture(name))
                self.assertGreaterEqual(gap, NUMERAL_GAP, f"the numeral comes {gap:.1f} px "
                                        "near the heading")

    def test_a_numeral_raised_into_its_heading_is_seen(self):
        pic = Picture(GRADES[0])  # a fresh copy to spoil
        gap = numeral_gap(pic)
        for el in uses_of(pic, "letter-brush-"):
            el.set("transform", f"translate(0 {-(gap - NUMERAL_GAP / 2)})")
        self.assertLess(numeral_gap(pic), NUMERAL_GAP)


class EndPictureArrow(unittest.TestCase):
    """The end picture's arrow points at the grade button "оценка", which stands below the
    picture area. Window places in twips, as the window's design gives them (15 to a
    pixel): the picture area Left 240, Top 1320, 4455 square, where the picture is shown
    stretched; the button Left 360, Top 6120, 2055 wide, 615 high."""

    AREA = (240, 1320, 4455, 4455)
    BUTTON = (360, 6120, 2055, 615)

    def test_the_arrow_points_at_the_grade_button(self):
        pic = picture("image39")
        x, y, w, h = self.AREA

        def on_window(p):
            return (x + p[0] * w / pic.width, y + p[1] * h / pic.height)

        tip, corner1, corner2 = (on_window(p) for p in points(load("image39"),
                                                              "end-arrow-head"))
        base = ((corner1[0] + corner2[0]) / 2, (corner1[1] + corner2[1]) / 2)
        bx, by, bw, bh = self.BUTTON
        self.assertGreater(tip[1], base[1], "the arrow points down")
        # where the arrow's axis, drawn on, crosses the button's middle row
        along = (by + bh / 2 - base[1]) / (tip[1] - base[1])
        at = base[0] + along * (tip[0] - base[0])
        self.assertTrue(bx <= at <= bx + bw, f"the arrow's axis passes the button's row at "
                        f"{at:.0f} twips, not within {bx} to {bx + bw}")


class FaultsAreSeen(unittest.TestCase):
    """The measures above see a fault made on purpose in a marked picture: a remark three
    times as large, a speaker moved 200 px down, a tail moved to end on the crown, a tail
    that reaches the mouth across the head, a figure moved astride the right edge."""

    def setUp(self):
        spoken = [n for n in NAMES if {k for k in picture(n).marked("data-speaker")
                                       if not is_thought(picture(n), k)}
                  & set(picture(n).marked("data-text-in"))]
        if not spoken:
            self.skipTest("no marked picture with a speaker and a remark")
        self.pic = Picture(spoken[0])  # a fresh copy to spoil
        self.k = sorted(k for k in set(self.pic.marked("data-speaker"))
                        & set(self.pic.marked("data-text-in")) if not is_thought(self.pic, k))[0]

    def moved(self, el, transform):
        el.set("transform", f"{transform} {el.get('transform') or ''}".strip())

    def test_a_remark_too_large_for_its_bubble(self):
        x0, y0, x1, y1 = self.pic.draw(self.pic.marked("data-text-in")[self.k]).box()
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        for el in self.pic.marked("data-text-in")[self.k]:
            self.moved(el, f"translate({cx} {cy}) scale(3) translate({-cx} {-cy})")
        outside, margin = text_margin(self.pic, self.k)
        self.assertTrue(outside is not None or margin < TEXT_MARGIN)

    def test_a_speaker_away_from_the_tail(self):
        for el in self.pic.marked("data-speaker")[self.k]:
            self.moved(el, "translate(0 200)")
        self.assertGreater(tail_to_mouth(self.pic, self.k)[2], TAIL_TO_MOUTH)

    def test_a_tail_that_ends_on_the_crown(self):
        """The whole tail (or bubble) shifted so that its tip lies on the top of the
        speaker's skull, the head kept where it is."""
        tip, _ = tail_tip(self.pic, self.k)
        heads = self.pic.draw(self.pic.marked("data-speaker")[self.k], only="head").runs()
        skull = min(blobs(heads), key=lambda runs: min(math.dist(tip, (x, y))
                                                         for y, x0, x1 in runs for x in (x0, x1)))
        y, x0, x1 = min(skull)
        bubble = self.pic.marked("data-bubble")[self.k]
        for el in self.pic.marked("data-tail").get(self.k, bubble):
            self.moved(el, f"translate({(x0 + x1) / 2 - tip[0]} {y + 2 - tip[1]})")
        self.assertGreater(tail_to_mouth(self.pic, self.k)[2], TAIL_TO_MOUTH)

    def test_a_tail_that_crosses_the_head_to_the_mouth(self):
        """The tail shifted to end on the mouth, then the speaker turned round about the
        mouth: the tail now reaches the mouth over the back of the head."""
        tip, mouth, _, _ = tail_to_mouth(self.pic, self.k)
        bubble = self.pic.marked("data-bubble")[self.k]
        for el in self.pic.marked("data-tail").get(self.k, bubble):
            self.moved(el, f"translate({mouth[0] - tip[0]} {mouth[1] - tip[1]})")
        for el in self.pic.marked("data-speaker")[self.k]:
            self.moved(el, f"translate({2 * mouth[0]} 0) scale(-1 1)")
        _, _, gap, crossing = tail_to_mouth(self.pic, self.k)
        self.assertLessEqual(gap, TAIL_TO_MOUTH)
        self.assertIsNotNone(crossing)

    def test_a_figure_beyond_the_edge(self):
        el = self.pic.figures()[0]
        x0, _, x1, _ = self.pic.draw([el]).box()
        self.moved(el, f"translate({self.pic.width - (x0 + x1) / 2} 0)")  # astride the edge
        self.assertTrue(leaves_picture(self.pic, el))


def report_mouths(names):
    """Prints each bubble's tail tip and its speaker's mouths, for aiming tails."""
    for name in names:
        pic = Picture(name)
        for k in pic.marked("data-speaker"):
            if is_thought(pic, k):
                tip, gap, _ = tail_to_head(pic, k)
                print(f"{name} {k}: thought, trail tip {tip}, {gap:.1f} px from the head")
                continue
            tip, mouth, gap, crossing = tail_to_mouth(pic, k)
            mouths = blobs(pic.draw(pic.marked("data-speaker")[k], only="mouth").runs())
            print(f"{name} {k}: tip {tip}, mouth ({mouth[0]:.0f}, {mouth[1]:.0f}) at "
                  f"{gap:.1f} px; covers the head away from the mouth: "
                  f"{crossing or 'no'}; mouths of the speaker: " + ", ".join(
                      "({:.0f}, {:.0f})".format(*centre(m)) for m in mouths))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--mouths"]:
        report_mouths(sys.argv[2:])
    else:
        unittest.main()
