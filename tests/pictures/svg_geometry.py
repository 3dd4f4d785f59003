"""Helpers for the checks over picture sources: find elements by id and measure the
direction of lines and simple paths (M x y L x y ...), in the picture's own coordinates
(y grows downwards), with the transforms of their ancestors applied (translate, scale,
rotate, matrix)."""

import math
import os
import re
import xml.etree.ElementTree as ET

SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                       "pictures", "src")


def load(name):
    """The parsed source of a picture, e.g. load("image11")."""
    return ET.parse(os.path.join(SOURCES, name + ".svg"))


def _parents(tree):
    return {child: parent for parent in tree.iter() for child in parent}


def _matrix(transform):
    """The 2 x 3 matrix (a, b, c, d, e, f) of an SVG transform attribute."""
    m = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", transform or ""):
        v = [float(x) for x in re.split(r"[\s,]+", args.strip()) if x]
        if name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            a = math.radians(v[0])
            cx, cy = (v[1], v[2]) if len(v) == 3 else (0, 0)
            c, s = math.cos(a), math.sin(a)
            t = (c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy)
        elif name == "matrix":
            t = tuple(v)
        else:
            raise ValueError(f"unsupported transform {name}")
        m = _compose(m, t)
    return m


def _compose(m, t):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = t
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D,
            a * E + c * F + e, b * E + d * F + f)


def _apply(m, p):
    a, b, c, d, e, f = m
    return (a * p[0] + c * p[1] + e, b * p[0] + d * p[1] + f)


def element(tree, ident):
    for el in tree.iter():
        if el.get("id") == ident:
            return el
    raise KeyError(f"no element with id {ident!r}")


def _to_picture(tree, el):
    """The matrix from an element's own coordinates to the picture's: its transform and
    those of all its ancestors."""
    parents = _parents(tree)
    m = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)
    chain, node = [], el
    while node is not None:
        chain.append(node)
        node = parents.get(node)
    for node in reversed(chain):
        m = _compose(m, _matrix(node.get("transform")))
    return m


def points(tree, ident):
    """The vertices of a <line>, <polyline> or straight-segment <path> with this id, in
    picture coordinates."""
    el = element(tree, ident)
    tag = el.tag.split("}")[-1]
    if tag == "line":
        pts = [(float(el.get("x1")), float(el.get("y1"))), (float(el.get("x2")), float(el.get("y2")))]
    elif tag in ("polyline", "polygon"):
        nums = [float(x) for x in re.split(r"[\s,]+", el.get("points").strip())]
        pts = list(zip(nums[0::2], nums[1::2]))
    elif tag == "path":
        pts, cur = [], (0.0, 0.0)
        for cmd, args in re.findall(r"([MLHVmlhv])([^MLHVmlhvZz]*)", el.get("d")):
            v = [float(x) for x in re.findall(r"-?\d*\.?\d+(?:e-?\d+)?", args)]
            if cmd in "ML":
                for i in range(0, len(v), 2):
                    cur = (v[i], v[i + 1]); pts.append(cur)
            elif cmd in "ml":
                for i in range(0, len(v), 2):
                    cur = (cur[0] + v[i], cur[1] + v[i + 1]); pts.append(cur)
            elif cmd == "H":
                cur = (v[-1], cur[1]); pts.append(cur)
            elif cmd == "h":
                cur = (cur[0] + v[-1], cur[1]); pts.append(cur)
            elif cmd == "V":
                cur = (cur[0], v[-1]); pts.append(cur)
            elif cmd == "v":
                cur = (cur[0], cur[1] + v[-1]); pts.append(cur)
    else:
        raise ValueError(f"{ident}: cannot take points of <{tag}>")
    m = _to_picture(tree, el)
    return [_apply(m, p) for p in pts]


def corners(tree, ident):
    """The four corners of the box (x, y, width, height) of a <use> or <rect> with this id,
    in picture coordinates: top left, top right, bottom right, bottom left of the box
    before its transforms."""
    el = element(tree, ident)
    x, y = float(el.get("x", 0)), float(el.get("y", 0))
    w, h = float(el.get("width")), float(el.get("height"))
    m = _to_picture(tree, el)
    return [_apply(m, p) for p in ((x, y), (x + w, y), (x + w, y + h), (x, y + h))]


def direction(p, q):
    """Angle of the direction from p to q in degrees, counter-clockwise from the +x
    axis as the eye sees it (so 'up' is 90 although SVG's y grows downwards)."""
    return math.degrees(math.atan2(-(q[1] - p[1]), q[0] - p[0]))


def angle_between(d1, d2):
    """The unsigned angle between two directions (degrees), 0 to 180."""
    a = abs(d1 - d2) % 360
    return 360 - a if a > 180 else a


def line_angle(d1, d2):
    """The angle between two undirected lines (degrees), 0 to 90."""
    a = angle_between(d1, d2)
    return 180 - a if a > 90 else a


def arc(tree, ident):
    """Start, radius and end of a one-segment arc path "M x y A r r 0 f f x y", in the
    path's own coordinates (no transforms)."""
    v = [float(x) for x in re.findall(r"-?\d*\.?\d+", element(tree, ident).get("d"))]
    return (v[0], v[1]), v[2], (v[7], v[8])
