#!/usr/bin/python3
"""Draws the grade pictures' numerals 2 to 5 as brush strokes and writes them into
parts/lettering.svg (the parts letter-brush-N and what they use), in place.

Each stroke follows a centre line (cubic Beziers) and is laid by a round brush:
  * its width follows the pressure along the stroke, given as knots (where along the
    stroke, how hard): the brush lands on its tip and swells, thins where it runs fast
    and swells again in a turn, and a little with the direction of travel;
  * where the brush runs dry, its paint breaks into the streaks of single bristles: at
    the end of a stroke that lifts, the body narrows to a tongue and the bristles run on
    to different lengths, some broken; along a stretch of an edge where the brush runs
    fast, the edge splits into two or three streaks;
  * the paint is one red with a faint tonal play along the bristles, no sheen.
A stroke that ends in a joint (the corner of the 2 at its base, the middle of the 3)
ends round and full under the stroke that carries on from there. The dark outline is
drawn round what the paint covers, streaks included (letter-brush-ink: a thin dark rim
and a soft shade under it). The strokes lean forward by SLANT degrees. A numeral stands
about in the box 0..300 x 0..400 of the symbol's viewBox (-50 -50 400 500).

The bristles are laid out by a seeded random generator, so the same script always
writes the same numerals.

Usage:
  numerals.py            rewrite the numerals in parts/lettering.svg
  numerals.py --print    print the parts instead
"""

import math
import os
import random
import sys

LETTERING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "parts", "lettering.svg")

W = 72.0          # the brush's full width, in the symbol's units
NIB = -35.0       # strokes along this direction (degrees, y down) are the thinnest
CONTRAST = 0.14   # how much thinner they are than strokes across it
SLANT = 6.0       # the forward lean of the numerals, in degrees
WIDEN = 1.08      # the numerals drawn a little wider than designed, about x 150
BRISTLES = 15     # streaks across a drying end
STEP = 2.5        # spacing of the points along a centre line


def bez(p0, p1, p2, p3, t):
    u = 1 - t
    return (u**3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t**3 * p3[0],
            u**3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t**3 * p3[1])


def lean(p):
    """A point of the upright design widened and leant forward about the numeral's
    middle row."""
    return (150 + (p[0] - 150) * WIDEN + (200 - p[1]) * math.tan(math.radians(SLANT)), p[1])


def sample(segments, step=STEP):
    """Points along a chain of cubics (each (p0, p1, p2, p3)), evenly by length, and the
    chain's length."""
    fine = []
    for seg in segments:
        fine.extend(lean(bez(*seg, i / 400)) for i in range(400))
    fine.append(lean(segments[-1][3]))
    lengths = [0.0]
    for a, b in zip(fine, fine[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1]
    n = max(2, int(total / step))
    out, j = [], 0
    for k in range(n + 1):
        s = total * k / n
        while j < len(lengths) - 2 and lengths[j + 1] < s:
            j += 1
        f = (s - lengths[j]) / ((lengths[j + 1] - lengths[j]) or 1)
        a, b = fine[j], fine[j + 1]
        out.append((a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1])))
    return out, total


def smooth(t, a, b):
    x = min(1.0, max(0.0, (t - a) / (b - a)))
    return x * x * (3 - 2 * x)


def pressure(knots, t):
    """The pressure at t, eased from knot to knot."""
    for (t0, p0), (t1, p1) in zip(knots, knots[1:]):
        if t <= t1:
            return p0 + (p1 - p0) * smooth(t, t0, t1)
    return knots[-1][1]


class Stroke:
    """A stroke's centre line, sampled, with the brush's width at every point."""

    def __init__(self, segments, knots):
        pts, self.length = sample(segments)
        n = len(pts)
        self.rows = []   # (t, point, unit normal to the left of travel, tangent, width)
        for i, p in enumerate(pts):
            a, b = pts[max(0, i - 2)], pts[min(n - 1, i + 2)]
            d = math.hypot(b[0] - a[0], b[1] - a[1]) or 1
            tx, ty = (b[0] - a[0]) / d, (b[1] - a[1]) / d
            t = i / (n - 1)
            flat = 1 - CONTRAST * (1 - abs(math.sin(math.atan2(ty, tx) - math.radians(NIB))))
            self.rows.append((t, p, (ty, -tx), (tx, ty), W * pressure(knots, t) * flat))

    def at(self, off, t0=0.0, t1=1.0):
        """Rows from t0 to t1 with the centre moved `off` widths to the left."""
        return [(t, (p[0] + n[0] * off * w, p[1] + n[1] * off * w), n, w)
                for t, p, n, _, w in self.rows if t0 <= t <= t1]


def fmt(q):
    return f"{q[0]:.1f} {q[1]:.1f}"


def outline(left, right, cap_end=None, cap_start=None):
    """A closed path along `left`, back along `right`; round caps of the given radii,
    or straight (pointed where the sides meet)."""
    d = "M" + fmt(left[0]) + "L" + "L".join(fmt(q) for q in left[1:])
    d += (f"A{cap_end:.1f} {cap_end:.1f} 0 0 1 {fmt(right[-1])}" if cap_end
          else "L" + fmt(right[-1]))
    d += "L" + "L".join(fmt(q) for q in reversed(right[:-1]))
    d += (f"A{cap_start:.1f} {cap_start:.1f} 0 0 1 {fmt(left[0])}" if cap_start else "")
    return d + "Z"


def body(stroke, dry, bites):
    """The stroke's solid paint: full at each side but where a bite (a stretch of an edge
    that runs dry) takes from it; from `dry` on (if any) it narrows to a tongue."""
    left, right = [], []
    for t, p, (nx, ny), _, w in stroke.rows:
        hl = hr = w / 2
        for ta, tb, side, depth in bites:
            take = depth * w * bump(t, ta, tb)
            if side > 0:
                hl -= take
            else:
                hr -= take
        if dry is not None:
            keep = 1 - 0.88 * smooth(t, dry, 1.0) ** 0.8
            hl, hr = hl * keep, hr * keep
        left.append((p[0] + nx * hl, p[1] + ny * hl))
        right.append((p[0] - nx * hr, p[1] - ny * hr))
    w0, w1 = stroke.rows[0][4], stroke.rows[-1][4]
    # a brush that lands on its tip starts pointed; one that carries on from a joint
    # starts round under the joint's paint
    return outline(left, right, None if dry is not None else w1 / 2,
                   w0 / 2 if w0 > 0.4 * W else None)


def bump(t, a, b):
    """1 inside the stretch a..b, easing in and out over its first and last third."""
    r = (b - a) / 3
    return smooth(t, a, a + r) * (1 - smooth(t, b - r, b))


def streak(stroke, off, t0, t1, width, point_start=True):
    """A single bristle's streak `off` widths left of the centre, from t0 to t1, `width`
    units wide (as a fraction of the brush's width where below 1), pointed at its end
    (and at its start)."""
    rows = stroke.at(off, t0, t1)
    if len(rows) < 2:
        return None
    taper = min(0.5, 24 / stroke.length / max(t1 - t0, 1e-6))
    left, right = [], []
    for t, c, (nx, ny), w in rows:
        u = (t - t0) / ((t1 - t0) or 1)
        shape = smooth(u, 1.0, 1.0 - taper) if not point_start else \
            smooth(u, 0.0, taper) * smooth(u, 1.0, 1.0 - taper)
        h = max(0.15, (width * w if width < 1 else width) * shape / 2)
        left.append((c[0] + nx * h, c[1] + ny * h))
        right.append((c[0] - nx * h, c[1] - ny * h))
    return outline(left, right)


def dry_end(stroke, dry, rng):
    """The bristles that run on past the tongue of a drying end, each to its own length;
    some break once."""
    paths = []
    for k in range(BRISTLES):
        off = -0.5 + (k + 0.5) / BRISTLES + rng.uniform(-0.2, 0.2) / BRISTLES
        width = rng.uniform(0.5, 0.95) / BRISTLES
        reach = 0.95 - 0.55 * (2 * abs(off)) ** 2 + rng.gauss(0, 0.14)
        end = dry + (1 - dry) * min(1.0, max(0.3, reach))
        start = dry - 0.02
        if rng.random() < 0.35 and end - dry > 0.12 * (1 - dry) + 0.06:
            cut = rng.uniform(dry + 0.45 * (end - dry), end - 0.04)
            gap = rng.uniform(0.015, 0.035)
            paths.append(streak(stroke, off, start, cut, width, point_start=False))
            paths.append(streak(stroke, off, cut + gap, end, width))
        else:
            paths.append(streak(stroke, off, start, end, width, point_start=False))
    return [p for p in paths if p]


def dry_edges(stroke, bites, rng):
    """Two or three streaks along each bitten stretch of an edge, where the bite left
    bare only some bristles' paint."""
    paths = []
    for ta, tb, side, depth in bites:
        span = tb - ta
        for f in (0.18, 0.5, 0.82)[: 3 if depth > 0.15 else 2]:
            off = side * (0.5 - depth * f)
            t0 = ta + span * rng.uniform(0.0, 0.3)
            t1 = tb - span * rng.uniform(0.0, 0.3)
            width = depth * rng.uniform(0.2, 0.32)
            if rng.random() < 0.5:
                cut = rng.uniform(t0 + 0.35 * (t1 - t0), t0 + 0.65 * (t1 - t0))
                paths.append(streak(stroke, off, t0, cut, width))
                paths.append(streak(stroke, off, cut + rng.uniform(0.01, 0.03), t1, width))
            else:
                paths.append(streak(stroke, off, t0, t1, width))
    return [p for p in paths if p]


def tones(stroke, dry, rng, n=7):
    """Faint streaks of a darker and a lighter red along the bristles, inside the body."""
    out = []
    last = dry if dry is not None else 1.0
    for k in range(n):
        off = rng.uniform(-0.3, 0.3)
        t0 = rng.uniform(0.03, 0.6)
        t1 = min(last, t0 + rng.uniform(0.25, 0.6))
        d = streak(stroke, off, t0, t1, rng.uniform(1.4, 3.2))
        if d:
            out.append((d, "#a00000" if k % 2 else "#ff7a5e"))
    return out


def C(*nums):
    """A chain of cubics from a flat list: x0 y0, then x1 y1 x2 y2 x3 y3 per segment."""
    p = [(nums[i], nums[i + 1]) for i in range(0, len(nums), 2)]
    return [tuple(p[i:i + 4]) for i in range(0, len(p) - 1, 3)]


def line(x0, y0, x1, y1):
    return C(x0, y0, x0 + (x1 - x0) / 3, y0 + (y1 - y0) / 3,
             x0 + 2 * (x1 - x0) / 3, y0 + 2 * (y1 - y0) / 3, x1, y1)


# Each numeral: its strokes in the order the brush lays them. A stroke: its centre line,
# its pressure knots (t, pressure), where its end starts to run dry (None: it ends in a
# joint), and its dry stretches of edge (t from, t to, side: +1 left of travel, -1 right,
# depth in widths).
NUMERALS = {
    "2": [
        (C(36, 108, 40, 44, 102, 8, 166, 10, 230, 12, 272, 58, 262, 122,
           252, 190, 168, 258, 46, 372),
         [(0, 0.12), (0.09, 0.95), (0.22, 0.74), (0.42, 1.1), (0.58, 1.02), (0.8, 0.78),
          (1, 0.98)], None, [(0.12, 0.4, 1, 0.26), (0.62, 0.86, -1, 0.18)]),
        (C(64, 368, 124, 356, 196, 382, 294, 362),
         [(0, 1.0), (0.35, 0.84), (0.65, 0.96), (1, 0.8)], 0.62, []),
    ],
    "3": [
        (C(40, 84, 84, 22, 190, 2, 238, 50, 284, 98, 238, 170, 140, 180),
         [(0, 0.12), (0.1, 0.9), (0.3, 0.8), (0.56, 1.06), (0.85, 0.85), (1, 0.72)],
         None, [(0.12, 0.38, 1, 0.26)]),
        (C(146, 180, 250, 174, 298, 236, 282, 298, 266, 364, 182, 398, 112, 390,
           76, 386, 50, 372, 30, 348),
         [(0, 0.72), (0.15, 1.0), (0.42, 1.14), (0.72, 0.9), (1, 0.8)], 0.7,
         [(0.22, 0.5, 1, 0.26)]),
    ],
    "4": [
        (line(236, 8, 14, 290),
         [(0, 0.7), (0.12, 0.85), (0.6, 0.76), (1, 1.0)], None, [(0.3, 0.7, 1, 0.2)]),
        (C(30, 290, 120, 278, 210, 296, 312, 278),
         [(0, 1.0), (0.4, 0.84), (1, 0.82)], 0.6, []),
        (C(226, 0, 234, 2, 240, 10, 240, 32, 239, 160, 242, 280, 231, 408),
         [(0, 0.62), (0.07, 1.06), (0.5, 0.96), (0.8, 0.92), (1, 0.84)], 0.76,
         [(0.14, 0.42, 1, 0.22)]),
    ],
    "5": [
        (line(108, 20, 84, 180),
         [(0, 0.12), (0.15, 1.0), (1, 0.95)], None, []),
        (C(90, 174, 140, 134, 240, 140, 268, 214, 298, 292, 254, 374, 172, 388,
           114, 398, 62, 380, 32, 350),
         [(0, 0.9), (0.2, 0.84), (0.45, 1.12), (0.75, 0.9), (1, 0.8)], 0.7,
         [(0.14, 0.42, 1, 0.26)]),
        (C(110, 26, 164, 18, 224, 26, 290, 12),
         [(0, 0.7), (0.12, 0.92), (0.5, 0.8), (1, 0.76)], 0.52, []),
    ],
}


def symbol(n):
    rng = random.Random(f"numeral {n}")
    strokes = NUMERALS[n]
    defs, paint, play = [], [], []
    for k, (segments, knots, dry, bites) in enumerate(strokes):
        s = Stroke(segments, knots)
        sid = f"letter-brush-{n}-{k}"
        defs.append(f'<path id="{sid}" d="{body(s, dry, bites)}"/>')
        paint.append(f'<use href="#{sid}"/>')
        paint += [f'<path d="{d}"/>' for d in dry_edges(s, bites, rng)]
        if dry is not None:
            paint += [f'<path d="{d}"/>' for d in dry_end(s, dry, rng)]
        clip = f"letter-brush-{n}-clip-{k}"
        defs.append(f'<clipPath id="{clip}"><use href="#{sid}"/></clipPath>')
        play.append(f'<g clip-path="url(#{clip})" opacity="0.3">' +
                    "".join(f'<path fill="{c}" d="{d}"/>' for d, c in tones(s, dry, rng))
                    + "</g>")
    defs.append(f'<symbol id="letter-brush-{n}" viewBox="-50 -50 400 500">'
                '<g filter="url(#letter-brush-ink)">'
                '<g fill="url(#letter-brush-paint)">' + "".join(paint) + "</g>"
                + "".join(play) + "</g></symbol>")
    return "\n".join(defs)


HEAD = ('<linearGradient id="letter-brush-paint" gradientUnits="userSpaceOnUse" x1="0" y1="0" '
        'x2="0" y2="400"><stop offset="0" stop-color="#f7301c"/><stop offset="0.6" '
        'stop-color="#ea1208"/><stop offset="1" stop-color="#d00a04"/></linearGradient>\n'
        '<filter id="letter-brush-ink" filterUnits="userSpaceOnUse" x="-50" y="-50" '
        'width="400" height="500" color-interpolation-filters="sRGB">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="1.7" result="spread"/>'
        '<feComponentTransfer in="spread" result="rim"><feFuncA type="linear" slope="10" '
        'intercept="-0.15"/></feComponentTransfer>'
        '<feFlood flood-color="#1c0000"/><feComposite operator="in" in2="rim" result="line"/>'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="7" result="haze"/>'
        '<feComponentTransfer in="haze" result="soft"><feFuncA type="linear" slope="0.5"/>'
        '</feComponentTransfer>'
        '<feFlood flood-color="#000000"/><feComposite operator="in" in2="soft" result="shade"/>'
        '<feMerge><feMergeNode in="shade"/><feMergeNode in="line"/>'
        '<feMergeNode in="SourceGraphic"/></feMerge></filter>')

BEGIN = "<!-- numerals: made by numerals.py -->"
END = "<!-- end of the numerals -->"


def parts():
    return "\n".join([BEGIN, HEAD] + [symbol(n) for n in "2345"] + [END])


if __name__ == "__main__":
    if "--print" in sys.argv[1:]:
        print(parts())
        sys.exit(0)
    with open(LETTERING, encoding="utf-8") as f:
        text = f.read()
    if BEGIN not in text:
        raise SystemExit(f"{LETTERING}: no {BEGIN!r} to replace")
    a = text.index(BEGIN)
    b = text.index(END) + len(END)
    with open(LETTERING, "w", encoding="utf-8") as f:
        f.write(text[:a] + parts() + text[b:])
