#!/usr/bin/python3
"""Draws the grade pictures' numerals 2 to 5 as brush strokes and writes them into
parts/lettering.svg (the parts letter-brush-N and what they use), in place.

Each stroke is a centre line (cubic Beziers) swept by a round brush whose width follows
the pressure along the stroke (it lands full, runs, and lifts at the end) and, a little,
the direction of travel. The strokes are painted one after the other, as a brush lays
them: a dark outline round all of them first, then each stroke's red paint with a soft
sheen on its upper side and a shade on its lower one, and at the end where the brush
lifts, a few fine dry-brush gaps. A numeral stands in the box 0..300 x 0..400 of the
symbol's viewBox (-50 -50 400 500).

Usage:
  numerals.py            rewrite the numerals in parts/lettering.svg
  numerals.py --print    print the parts instead
"""

import math
import os
import re
import sys

LETTERING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "parts", "lettering.svg")

W = 68.0          # the brush's full width, in the symbol's units
NIB = -40.0       # strokes along this direction (degrees, y down) are the thinnest
CONTRAST = 0.22   # how much thinner they are than strokes across it
OUTLINE = 4.2     # the dark outline round the red


def bez(p0, p1, p2, p3, t):
    u = 1 - t
    return (u**3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t**3 * p3[0],
            u**3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t**3 * p3[1])


def sample(segments, step=2.0):
    """Points along a chain of cubics (each (p0, p1, p2, p3)), evenly by length."""
    fine = []
    for seg in segments:
        fine.extend(bez(*seg, i / 400) for i in range(400))
    fine.append(segments[-1][3])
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
    return out


def smooth(t, a, b):
    x = min(1.0, max(0.0, (t - a) / (b - a)))
    return x * x * (3 - 2 * x)


def profile(segments, start=1.0, end=0.5, taper=0.3):
    """(t, point, unit normal to the left of travel, unit tangent, width) along a stroke:
    the brush lands at `start` of its width, runs at full width and lifts over the last
    `taper` of the stroke to `end` of it."""
    pts = sample(segments)
    n = len(pts)
    out = []
    for i, p in enumerate(pts):
        a, b = pts[max(0, i - 2)], pts[min(n - 1, i + 2)]
        d = math.hypot(b[0] - a[0], b[1] - a[1]) or 1
        tx, ty = (b[0] - a[0]) / d, (b[1] - a[1]) / d
        t = i / (n - 1)
        lift = max(0.0, (t - 1 + taper) / taper) ** 1.4 if taper else 0.0
        pressure = start + (1 - start) * smooth(t, 0, 0.18) + (end - 1) * lift
        flat = 1 - CONTRAST * (1 - abs(math.sin(math.atan2(ty, tx) - math.radians(NIB))))
        out.append((t, p, (ty, -tx), (tx, ty), W * pressure * flat))
    return out


def fmt(q):
    return f"{q[0]:.1f} {q[1]:.1f}"


def ribbon(rows, caps=True):
    """A closed path round (centre, normal, width) rows, with round caps or pointed
    ends."""
    left = [(c[0] + nx * w / 2, c[1] + ny * w / 2) for c, (nx, ny), w in rows]
    right = [(c[0] - nx * w / 2, c[1] - ny * w / 2) for c, (nx, ny), w in rows]
    d = "M" + fmt(left[0]) + "L" + "L".join(fmt(q) for q in left[1:])
    r = rows[-1][2] / 2
    d += f"A{r:.1f} {r:.1f} 0 0 1 {fmt(right[-1])}" if caps else "L" + fmt(right[-1])
    d += "L" + "L".join(fmt(q) for q in reversed(right[:-1]))
    r = rows[0][2] / 2
    d += (f"A{r:.1f} {r:.1f} 0 0 1 {fmt(left[0])}" if caps else "") + "Z"
    return d


def stroke(prof, scale=1.0, shift=0.0):
    """The stroke's outline, narrowed by `scale` and moved sideways by `shift` brush
    widths (+ to the left of travel)."""
    return ribbon([((p[0] + nx * shift * w, p[1] + ny * shift * w), (nx, ny), w * scale)
                   for t, p, (nx, ny), _, w in prof])


def dry_gaps(prof, offsets, begin, gap=3.2):
    """Fine gaps where the brush lifts: each a sliver from `begin` (a fraction of the
    stroke) to past its round end, `offsets` across it in widths from the centre."""
    paths = []
    t_end, p_end, n_end, tan, w_end = prof[-1]
    for k, off in enumerate(offsets):
        b = begin + 0.04 * (k % 2)
        rows = []
        for t, p, (nx, ny), _, w in prof:
            if t >= b:
                g = gap * smooth(t, b, b + (1 - b) * 0.6)
                rows.append(((p[0] + nx * off * w, p[1] + ny * off * w), (nx, ny), max(g, 0.05)))
        # on over the round end, beyond the last point
        reach = w_end * (0.5 * math.sqrt(max(0.0, 1 - (2 * off) ** 2))) + 2
        c = (p_end[0] + n_end[0] * off * w_end + tan[0] * reach,
             p_end[1] + n_end[1] * off * w_end + tan[1] * reach)
        rows.append((c, n_end, gap))
        paths.append(ribbon(rows, caps=False))
    return paths


def C(*nums):
    """A chain of cubics from a flat list: x0 y0, then x1 y1 x2 y2 x3 y3 per segment."""
    p = [(nums[i], nums[i + 1]) for i in range(0, len(nums), 2)]
    return [tuple(p[i:i + 4]) for i in range(0, len(p) - 1, 3)]


def line(x0, y0, x1, y1):
    return C(x0, y0, x0 + (x1 - x0) / 3, y0 + (y1 - y0) / 3,
             x0 + 2 * (x1 - x0) / 3, y0 + 2 * (y1 - y0) / 3, x1, y1)


# Each numeral: its strokes in the order the brush draws them, each with how the brush
# lands and lifts, and where a lifted end shows dry gaps.
NUMERALS = {
    "2": [
        (C(38, 112, 46, 46, 110, 14, 166, 16, 234, 18, 268, 66, 260, 124,
           250, 190, 170, 256, 44, 374), dict(start=1.08, end=1.0, taper=0.1), None),
        (C(44, 372, 120, 366, 200, 372, 286, 360), dict(end=0.4, taper=0.4), (-0.22, 0.05, 0.27)),
    ],
    "3": [
        (C(42, 82, 86, 24, 196, 6, 240, 58, 276, 104, 238, 168, 148, 180),
         dict(start=1.08, end=0.8, taper=0.2), None),
        (C(140, 180, 248, 176, 292, 238, 274, 300, 256, 366, 172, 396, 112, 388,
           76, 384, 52, 370, 32, 348), dict(start=0.85, end=0.4, taper=0.3), (-0.2, 0.08, 0.3)),
    ],
    "4": [
        (line(222, 18, 28, 276), dict(start=1.0, end=1.0, taper=0.1), None),
        (C(28, 276, 120, 272, 200, 276, 294, 266), dict(end=0.4, taper=0.4), (-0.22, 0.05, 0.27)),
        (C(222, 18, 220, 140, 222, 260, 216, 384), dict(start=1.0, end=0.6, taper=0.3), (-0.18, 0.2)),
    ],
    "5": [
        (C(100, 24, 160, 20, 220, 26, 290, 16), dict(start=1.0, end=0.4, taper=0.4), (-0.2, 0.22)),
        (line(100, 24, 82, 176), dict(start=1.0, end=1.0, taper=0.1), None),
        (C(82, 176, 140, 136, 238, 142, 266, 214, 296, 290, 252, 372, 172, 386,
           114, 396, 64, 378, 34, 350), dict(start=1.0, end=0.4, taper=0.3), (-0.2, 0.08, 0.3)),
    ],
}


def symbol(n):
    strokes = NUMERALS[n]
    ids = [f"letter-brush-{n}-{k}" for k in range(len(strokes))]
    defs, body = [], []
    profs = [profile(segs, **kw) for segs, kw, _ in strokes]
    for i, prof in zip(ids, profs):
        defs.append(f'<path id="{i}" d="{stroke(prof)}"/>')
    # the dark outline round every stroke, under all the red
    body.append('<g fill="#1c0000" stroke="#1c0000" stroke-width="%.1f" '
                'stroke-linejoin="round">' % (2 * OUTLINE) +
                "".join(f'<use href="#{i}"/>' for i in ids) + "</g>")
    # then stroke by stroke, as the brush laid them: the paint, its shade and sheen, and
    # the dry gaps where the brush lifted (the outline's dark shows through them)
    for k, (i, prof, (_, _, gaps)) in enumerate(zip(ids, profs, strokes)):
        clip = f"letter-brush-{n}-clip-{k}"
        defs.append(f'<clipPath id="{clip}"><use href="#{i}"/></clipPath>')
        layer = [f'<use href="#{i}" fill="url(#letter-brush-paint)"/>',
                 f'<g clip-path="url(#{clip})" filter="url(#letter-brush-soft)">'
                 f'<path fill="#8a0000" opacity="0.35" d="{stroke(prof, 0.26, -0.40)}"/>'
                 f'<path fill="#ffb8a0" opacity="0.45" d="{stroke(prof, 0.13, 0.20)}"/></g>']
        if gaps:
            layer.append(f'<g clip-path="url(#{clip})" fill="#3a0000" opacity="0.85">' +
                         "".join(f'<path d="{d}"/>' for d in dry_gaps(prof, gaps, 0.84)) + "</g>")
        body.append("<g>" + "".join(layer) + "</g>")
    defs.append(f'<symbol id="letter-brush-{n}" viewBox="-50 -50 400 500">' + "".join(body)
                + "</symbol>")
    return "\n".join(defs)


HEAD = ('<linearGradient id="letter-brush-paint" gradientUnits="userSpaceOnUse" x1="0" y1="0" '
        'x2="0" y2="400"><stop offset="0" stop-color="#ff3a26"/><stop offset="0.55" '
        'stop-color="#f20c06"/><stop offset="1" stop-color="#cc0000"/></linearGradient>\n'
        '<filter id="letter-brush-soft" filterUnits="userSpaceOnUse" x="-50" y="-50" '
        'width="400" height="500"><feGaussianBlur stdDeviation="2.5"/></filter>')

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
