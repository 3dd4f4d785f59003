#!/usr/bin/python3
"""Checks over the sources of the level 1 question pictures where the drawing decides the
answer: which of the four drawings of question 7 is wrong, the diffuse reflection of
question 4, the candle's distance in question 5, the refraction of question 6 and the
pin and its image in question 10, and the prism of question 8 that parts white light into
its colours."""

import math
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg_geometry as g  # noqa: E402

UP, DOWN = 90.0, -90.0  # directions of the normal (a vertical line) in svg_geometry's terms


def ray_direction(tree, ident):
    """Direction of travel of a ray drawn from its first point to its last."""
    pts = g.points(tree, ident)
    return g.direction(pts[0], pts[-1])


def angle_from_normal(tree, ident):
    """The angle between a ray and the vertical normal, 0 to 90 degrees."""
    return g.line_angle(ray_direction(tree, ident), UP)


def facet_under(tree, ident, at):
    """The straight facet of a jagged surface (a path of straight segments) on which the
    point `at` lies, as its two end points; the point must lie inside the facet, not on a
    corner, so that the facet's normal is the one that reflects there."""
    pts = g.points(tree, ident)
    for p, q in zip(pts, pts[1:]):
        off = abs((q[0] - p[0]) * (at[1] - p[1]) - (q[1] - p[1]) * (at[0] - p[0])) / math.dist(p, q)
        if off < 0.5 and min(math.dist(at, p), math.dist(at, q)) > 3 \
                and min(p[0], q[0]) < at[0] < max(p[0], q[0]):
            return p, q
    raise AssertionError(f"{ident} has no facet through {at}")


def segments_cross(a, b, c, d):
    """True when the segments ab and cd cross at a point inside both."""
    def side(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    return (side(a, b, c) * side(a, b, d) < 0) and (side(c, d, a) * side(c, d, b) < 0)


class Question4DiffuseReflection(unittest.TestCase):
    """Question 4 of level 1 ("Назовите вид отражения") is keyed "диффузное": parallel rays
    must leave the surface in clearly different directions."""

    tree = g.load("image08")
    colours = ("red", "green", "blue")

    def test_incident_rays_are_parallel_and_come_down_from_the_upper_left(self):
        dirs = [ray_direction(self.tree, f"q4-{c}-incident") for c in self.colours]
        for d in dirs:
            self.assertAlmostEqual(g.angle_between(d, dirs[0]), 0, delta=0.5)
        self.assertTrue(-90 < dirs[0] < 0)

    def test_reflected_rays_spread_in_three_directions(self):
        dirs = {c: ray_direction(self.tree, f"q4-{c}-reflected") for c in self.colours}
        for a in self.colours:
            for b in self.colours:
                if a < b:
                    self.assertGreater(g.angle_between(dirs[a], dirs[b]), 20, f"{a} and {b}")
        self.assertLess(dirs["red"], 30)          # shallow, to the right
        self.assertGreater(dirs["green"], 70)     # steeply upwards
        self.assertTrue(30 < dirs["blue"] < 70)   # up to the right

    def test_each_ray_reflects_about_the_normal_of_its_facet(self):
        for c in self.colours:
            inc = g.points(self.tree, f"q4-{c}-incident")
            out = g.points(self.tree, f"q4-{c}-reflected")
            self.assertLess(math.dist(inc[-1], out[0]), 0.5)
            p, q = facet_under(self.tree, "q4-surface", inc[-1])
            normal = g.direction(p, q) + 90 if q[0] > p[0] else g.direction(q, p) + 90
            back = g.direction(inc[-1], inc[0])
            self.assertAlmostEqual(g.angle_between(back, normal),
                                   g.angle_between(ray_direction(self.tree, f"q4-{c}-reflected"),
                                                   normal), delta=1, msg=c)
            # both rays on the air side of the facet, on either side of its normal
            self.assertLess(g.angle_between(back, normal), 90, c)

    def test_no_reflected_ray_crosses_an_incident_ray(self):
        for a in self.colours:
            out = g.points(self.tree, f"q4-{a}-reflected")
            for b in self.colours:
                inc = g.points(self.tree, f"q4-{b}-incident")
                if a != b:
                    self.assertFalse(segments_cross(out[0], out[-1], inc[0], inc[-1]),
                                     f"{a} reflected crosses {b} incident")

    def test_surface_is_rough_facets_not_a_smooth_wave(self):
        d = g.element(self.tree, "q4-surface").get("d")
        self.assertIsNone(re.search(r"[CcSsQqTtAa]", d), "curves make a smooth (mirror-like) line")
        pts = g.points(self.tree, "q4-surface")
        facets = list(zip(pts, pts[1:]))
        self.assertGreaterEqual(len(facets), 25)
        slopes = [g.direction(p, q) for p, q in facets]
        self.assertTrue(any(s > 15 for s in slopes) and any(s < -15 for s in slopes))
        # sharp corners all along: most neighbouring facets turn by more than 20 degrees
        turns = [g.angle_between(s, t) for s, t in zip(slopes, slopes[1:])]
        self.assertGreater(sum(t > 20 for t in turns), len(turns) / 2)
        # the facets are small compared with the distance between the rays
        self.assertLess(max(math.dist(p, q) for p, q in facets), 45)
        # and the line runs across the whole picture
        self.assertLessEqual(pts[0][0], 0)
        self.assertGreaterEqual(pts[-1][0], 710)


class Question5CandleDistance(unittest.TestCase):
    """Question 5 of level 1 is keyed "60 см": the picture is the only place that says the
    candle stands 30 cm from the mirror."""

    def test_the_distance_is_written_across_the_top(self):
        tree = g.load("image09")
        text = g.element(tree, "q5-distance")
        self.assertEqual("".join(text.itertext()), "от свечи до зеркала \u2013 30 см")
        self.assertLess(float(text.get("y")), 120)
        self.assertGreaterEqual(float(text.get("font-size")), 36)

    def test_the_image_stands_behind_the_mirror_as_far_as_the_candle_stands_before_it(self):
        # The scene is seen from the right front and a little from above, without perspective:
        # parallel lines stay parallel and equal steps along one line stay equal on screen.
        # A plane mirror's image is as large as the candle ...
        tree = g.load("image09")
        candle, image = g.element(tree, "q5-candle"), g.element(tree, "q5-image")
        for attribute in ("width", "height"):
            self.assertEqual(float(candle.get(attribute)), float(image.get(attribute)), attribute)
        feet, holders = {}, {}
        for use in (candle, image):
            path, ident = use.get("href").split("#")
            part = ET.parse(os.path.join(g.SOURCES, path)) if path else tree
            symbol = next(el for el in part.iter() if el.get("id") == ident)
            vx, vy, vw, vh = (float(v) for v in symbol.get("viewBox").split())
            # the foot: the middle of the holder's base, the lowest ellipse of the drawing
            base = max((el for el in symbol.iter() if el.tag.endswith("ellipse")),
                       key=lambda el: float(el.get("cy")) + float(el.get("ry")))
            (x0, y0), (x1, _), _, (_, y3) = g.corners(tree, use.get("id"))
            sx, sy = (x1 - x0) / vw, (y3 - y0) / vh
            self.assertAlmostEqual(sx, sy, places=6)
            feet[use.get("id")] = (x0 + (float(base.get("cx")) - vx) * sx,
                                   y0 + (float(base.get("cy")) - vy) * sy)
            holders[use.get("id")] = float(base.get("rx")) * sx
        c, i = feet["q5-candle"], feet["q5-image"]

        # ... and it stands behind the glass as far as the candle stands before it.  The
        # mirror stands in a slot along the middle of its plinth: the plane of the glass
        # meets the plinth's top along the middle line between the top's front and back
        # edges, and meets the table (where the feet stand) that line lowered by the
        # plinth's height.  The plinth's short end runs at right angles to the glass.
        top = g.points(tree, "q5-plinth-top")          # front left, front right, back right, back left
        front = g.points(tree, "q5-plinth-front")      # bottom left, bottom right, top right, top left
        end = g.points(tree, "q5-plinth-end")          # front bottom, back bottom, back top, front top
        height = front[0][1] - front[3][1]
        self.assertAlmostEqual(front[0][0], front[3][0], delta=0.01)  # an upright edge
        mid = [((top[0][0] + top[3][0]) / 2, (top[0][1] + top[3][1]) / 2 + height),
               ((top[1][0] + top[2][0]) / 2, (top[1][1] + top[2][1]) / 2 + height)]
        across = (end[2][0] - end[3][0], end[2][1] - end[3][1])   # the short end, front to back
        # the glass stands upright along that middle line: its lower edge runs parallel to it
        glass = g.corners(tree, "q5-mirror")
        self.assertAlmostEqual(g.direction(glass[3], glass[2]), g.direction(*mid), delta=0.2)

        # the candle's foot and the image's foot lie on one line at right angles to the glass
        self.assertAlmostEqual(g.direction(c, i), g.direction((0, 0), across), delta=1.0)
        # where that line crosses the glass's trace on the table
        (ax, ay), (bx, by) = mid
        dx, dy = i[0] - c[0], i[1] - c[1]
        ex, ey = bx - ax, by - ay
        t = ((ax - c[0]) * ey - (ay - c[1]) * ex) / (dx * ey - dy * ex)
        self.assertTrue(0 < t < 1, "the feet on either side of the glass")
        # equal distances before and behind the glass, to 1 per cent
        self.assertAlmostEqual(t, 0.5, delta=0.005, msg=f"candle {60 * t:.1f} cm, image {60 * (1 - t):.1f} cm")

        # seen from the right front and above, the image stands farther back: to the right
        # and higher than the candle, and within the glass
        self.assertGreater(i[0], c[0])
        self.assertLess(i[1], c[1])
        left, right = glass[0][0], glass[1][0]
        self.assertTrue(left < i[0] < right)

        # the candle stands before the glass and is seen against it: its foot lies
        # within the glass's width, it is drawn over the mirror, and its holder stays clear
        # of its image's holder, so the image is not hidden behind the candle
        self.assertTrue(left < c[0] < right, "the candle seen against the glass")
        order = [el.get("id") for el in tree.iter() if el.get("id") in ("q5-mirror", "q5-candle")]
        self.assertEqual(order, ["q5-mirror", "q5-candle"])
        self.assertGreater(i[0] - c[0], 2 * holders["q5-candle"])

    def test_the_boards_count_three_before_and_three_behind_the_glass(self):
        # The table's boards run along the glass, 10 cm wide: the candle stands on the third
        # joint before the glass and, among the joints the glass shows, its image stands on
        # the third behind it.  Measured across the boards, in the direction of the plinth's
        # short end, from the glass's trace on the table.
        tree = g.load("image09")
        top = g.points(tree, "q5-plinth-top")
        front = g.points(tree, "q5-plinth-front")
        end = g.points(tree, "q5-plinth-end")
        height = front[0][1] - front[3][1]
        a = ((top[0][0] + top[3][0]) / 2, (top[0][1] + top[3][1]) / 2 + height)
        b = ((top[1][0] + top[2][0]) / 2, (top[1][1] + top[2][1]) / 2 + height)
        along = (b[0] - a[0], b[1] - a[1])
        across = (end[3][0] - end[2][0], end[3][1] - end[2][1])   # back to front

        def depth(p):
            # how far before the glass p lies, in plinth depths (negative behind it)
            cross = along[0] * across[1] - along[1] * across[0]
            return ((p[0] - a[0]) * along[1] - (p[1] - a[1]) * along[0]) / -cross

        def joints(ident):
            pts = g.points(tree, ident)
            lines = list(zip(pts[0::2], pts[1::2]))
            for p, q in lines:
                self.assertAlmostEqual(g.line_angle(g.direction(p, q), g.direction(a, b)), 0,
                                       delta=0.2, msg=f"{ident} along the glass")
            return sorted(depth(p) for p, _ in lines)

        feet = {}
        for ident in ("q5-candle", "q5-image"):
            use = g.element(tree, ident)
            (x0, y0), (x1, _), _, (_, y3) = g.corners(tree, ident)
            symbol = g.element(tree, use.get("href").lstrip("#"))
            vx, vy, vw, vh = (float(v) for v in symbol.get("viewBox").split())
            base = max((el for el in symbol.iter() if el.tag.endswith("ellipse")),
                       key=lambda el: float(el.get("cy")) + float(el.get("ry")))
            feet[ident] = (x0 + (float(base.get("cx")) - vx) * (x1 - x0) / vw,
                           y0 + (float(base.get("cy")) - vy) * (y3 - y0) / vh)
        before = [d for d in joints("q5-joints") if d > 0]
        behind = [d for d in joints("q5-joints-mirrored") if d < 0]
        step = before[1] - before[0]
        for row in (before, sorted(behind)):
            for p, q in zip(row, row[1:]):
                self.assertAlmostEqual(q - p, step, delta=0.01 * step, msg="boards of one width")
        self.assertAlmostEqual(min(before), step, delta=0.01 * step, msg="a joint under the glass")
        self.assertAlmostEqual(depth(feet["q5-candle"]), before[2], delta=0.01 * step)
        self.assertAlmostEqual(depth(feet["q5-image"]), sorted(behind, reverse=True)[2],
                               delta=0.01 * step)

        # the image's foot is seen through the glass, inside its outline
        glass = g.corners(tree, "q5-mirror")
        foot = feet["q5-image"]
        sides = [(q[0] - p[0]) * (foot[1] - p[1]) - (q[1] - p[1]) * (foot[0] - p[0])
                 for p, q in zip(glass, glass[1:] + glass[:1])]
        self.assertTrue(all(v > 0 for v in sides) or all(v < 0 for v in sides),
                        "the image's foot within the glass")

    def test_the_tape_measure_lies_below_the_photograph(self):
        tree = g.load("image09")
        photo = g.element(tree, "q5-photo-frame")
        bottom = float(photo.get("y")) + float(photo.get("height"))
        tape, case = g.corners(tree, "q5-tape"), g.corners(tree, "q5-tape-case")
        self.assertGreater(min(y for _, y in tape + case), bottom + 4)
        self.assertGreater(tape[1][0] - tape[0][0], 300, "its tape pulled out well")


class Question6RefractionIntoWater(unittest.TestCase):
    """Question 6 of level 1 (keyed "уменьшается"): the ray from air into water bends
    towards the vertical, as light that slows down does."""

    tree = g.load("image10")

    def test_the_ray_comes_down_from_the_upper_left_and_bends_towards_the_vertical(self):
        inc = g.points(self.tree, "q6-ray-incident")
        out = g.points(self.tree, "q6-ray-refracted")
        self.assertLess(math.dist(inc[-1], out[0]), 0.5)
        self.assertLess(inc[0][0], inc[-1][0])
        self.assertLess(inc[0][1], inc[-1][1])
        i = angle_from_normal(self.tree, "q6-ray-incident")
        r = angle_from_normal(self.tree, "q6-ray-refracted")
        self.assertLess(r, i - 10)
        index = math.sin(math.radians(i)) / math.sin(math.radians(r))
        self.assertAlmostEqual(index, 1.33, delta=0.05)

    def test_the_ray_breaks_on_the_horizontal_boundary(self):
        boundary = g.points(self.tree, "q6-boundary")
        self.assertAlmostEqual(g.line_angle(g.direction(*boundary), 0), 0, delta=0.1)
        self.assertAlmostEqual(g.points(self.tree, "q6-ray-refracted")[0][1], boundary[0][1],
                               delta=0.5)


class Question7WrongDrawing(unittest.TestCase):
    """Question 7 of level 1 ("На каком рисунке допущена ошибка?") is keyed "2": exactly
    drawing 2 must break the law of refraction."""

    tree = g.load("image11")

    def meets_at_normal(self, n):
        inc = g.points(self.tree, f"q7-d{n}-incident")
        ref = g.points(self.tree, f"q7-d{n}-refracted")
        self.assertAlmostEqual(inc[-1][0], ref[0][0], delta=0.5)
        self.assertAlmostEqual(inc[-1][1], ref[0][1], delta=0.5)
        return inc, ref

    def refraction_is_right(self, n):
        """True when drawing n bends the way light does: towards the normal going down
        from air into water, away from it going up from water into air."""
        inc, ref = self.meets_at_normal(n)
        i = angle_from_normal(self.tree, f"q7-d{n}-incident")
        r = angle_from_normal(self.tree, f"q7-d{n}-refracted")
        going_down = inc[-1][1] > inc[0][1]
        # both rays keep travelling the same way (down or up) and cross the normal
        self.assertEqual(going_down, ref[-1][1] > ref[0][1])
        self.assertLess(inc[0][0], inc[-1][0])
        self.assertLess(ref[0][0], ref[-1][0])
        if going_down:
            return r < i - 5
        return r > i + 5

    def test_only_drawing_2_is_wrong(self):
        wrong = [n for n in (1, 2, 3, 4) if not self.refraction_is_right(n)]
        self.assertEqual(wrong, [2])

    def test_drawing_2_is_flatter_than_its_incident_ray(self):
        self.assertGreater(angle_from_normal(self.tree, "q7-d2-refracted"),
                           angle_from_normal(self.tree, "q7-d2-incident") + 10)

    def test_drawings_1_to_3_share_the_incident_ray(self):
        dirs = [ray_direction(self.tree, f"q7-d{n}-incident") for n in (1, 2, 3)]
        for d in dirs[1:]:
            self.assertAlmostEqual(g.angle_between(dirs[0], d), 0, delta=0.5)

    def test_drawing_1_reflects_at_the_same_angle(self):
        i = angle_from_normal(self.tree, "q7-d1-incident")
        refl = g.points(self.tree, "q7-d1-reflected")
        self.assertLess(refl[-1][1], refl[0][1])  # back up into the air
        self.assertAlmostEqual(angle_from_normal(self.tree, "q7-d1-reflected"), i, delta=0.5)

    def test_right_drawings_follow_snells_law_for_water(self):
        for n in (1, 3, 4):
            i = angle_from_normal(self.tree, f"q7-d{n}-incident")
            r = angle_from_normal(self.tree, f"q7-d{n}-refracted")
            air, water = (i, r) if n != 4 else (r, i)
            index = math.sin(math.radians(air)) / math.sin(math.radians(water))
            self.assertAlmostEqual(index, 1.33, delta=0.05, msg=f"drawing {n}")

    def test_each_drawing_carries_its_number_in_reading_order(self):
        corners = {}
        for n in (1, 2, 3, 4):
            panel = g.element(self.tree, f"q7-drawing-{n}")
            texts = [t.text for t in panel.iter() if t.tag.endswith("text")]
            self.assertIn(str(n), texts)
            ids = {el.get("id") for el in panel.iter()}
            self.assertIn(f"q7-d{n}-incident", ids)
            self.assertIn(f"q7-d{n}-refracted", ids)
            corners[n] = g.points(self.tree, f"q7-d{n}-incident")[-1]
        self.assertLess(corners[1][0], corners[2][0])
        self.assertLess(corners[3][0], corners[4][0])
        self.assertLess(corners[1][1], corners[3][1])
        self.assertLess(corners[2][1], corners[4][1])
        self.assertAlmostEqual(corners[1][1], corners[2][1], delta=1)

    def test_drawing_4_comes_up_from_the_water(self):
        inc = g.points(self.tree, "q7-d4-incident")
        self.assertLess(inc[-1][1], inc[0][1])


class Question10Magnification(unittest.TestCase):
    """Question 10 of level 1 is keyed "2": the pin is labelled 3 cm, its image in the
    magnifier 6 cm, and the image is drawn twice as long as the pin."""

    tree = g.load("image14")

    def length(self, ident):
        el = g.element(self.tree, ident)
        self.assertIsNone(el.get("transform"))
        return float(el.get("width"))

    def test_the_image_is_drawn_twice_as_long_as_the_pin(self):
        self.assertAlmostEqual(self.length("q10-pin-image") / self.length("q10-pin-object"), 2,
                               delta=0.01)

    def test_the_labels(self):
        self.assertEqual(g.element(self.tree, "q10-label-object").text, "3 см")
        self.assertEqual(g.element(self.tree, "q10-label-image").text, "6 см")
        for ident in ("q10-label-object", "q10-label-image"):
            self.assertGreaterEqual(float(g.element(self.tree, ident).get("font-size")), 36)

    def test_the_image_and_its_label_lie_in_the_lens_and_the_pin_outside(self):
        lens = g.element(self.tree, "q10-lens")[0]
        cx, cy, r = (float(lens.get(k)) for k in ("cx", "cy", "r"))

        def inside(x, y):
            return math.dist((x, y), (cx, cy)) < r

        def corners(ident):
            el = g.element(self.tree, ident)
            x, y = float(el.get("x")), float(el.get("y"))
            w, h = float(el.get("width")), float(el.get("height"))
            return [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]

        self.assertTrue(all(inside(*p) for p in corners("q10-pin-image")))
        self.assertFalse(any(inside(*p) for p in corners("q10-pin-object")))
        image_label = g.element(self.tree, "q10-label-image")
        self.assertTrue(inside(float(image_label.get("x")), float(image_label.get("y"))))
        object_label = g.element(self.tree, "q10-label-object")
        self.assertFalse(inside(float(object_label.get("x")), float(object_label.get("y"))))


class Question8PrismSpectrum(unittest.TestCase):
    """Image12's prism (question 8, keyed "спектр"): the white beam parts into colours at the
    first face already, and each colour keeps one index of refraction through both faces,
    red the least, violet the most, so violet is turned farthest towards the base."""

    tree = g.load("image12")
    colours = 7

    def prism(self):
        """Apex, lower left and lower right corner of the prism: the glass prism of
        objects.svg has its apex at (150, 10) and its base corners at (10, 250) and
        (290, 250) of its 300 x 260 box."""
        tl, tr, _, bl = g.corners(self.tree, "q8-prism")

        def at(u, v):
            return (tl[0] + (tr[0] - tl[0]) * u / 300 + (bl[0] - tl[0]) * v / 260,
                    tl[1] + (tr[1] - tl[1]) * u / 300 + (bl[1] - tl[1]) * v / 260)
        return at(150, 10), at(10, 250), at(290, 250)

    def rays(self):
        """Each edge between two colours (and the two outer edges), red first: the point
        where it enters, where it leaves the glass, and a point farther on outside."""
        inner = [g.points(self.tree, f"q8-inner-{k}") for k in range(1, self.colours + 1)]
        bands = [g.points(self.tree, f"q8-band-{k}") for k in range(1, self.colours + 1)]
        rays = [(inner[k][0], inner[k][1], bands[k][1]) for k in range(self.colours)]
        rays.append((inner[-1][0], inner[-1][2], bands[-1][2]))
        for k in range(self.colours):
            self.assertLess(math.dist(inner[k][2], bands[k][3]), 0.2)
            self.assertLess(math.dist(inner[k][1], bands[k][0]), 0.2)
        return rays

    @staticmethod
    def off_line(p, a, b):
        return abs((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) / math.dist(a, b)

    def index(self, inside, outside, face):
        """The index of the glass from a ray's direction inside and outside at a face."""
        normal = g.direction(*face) + 90
        i = g.line_angle(g.direction(*outside), normal)
        r = g.line_angle(g.direction(*inside), normal)
        return math.sin(math.radians(i)) / math.sin(math.radians(r))

    def test_the_white_beam_meets_the_left_face_where_the_colours_start_to_part(self):
        apex, left, right = self.prism()
        beam = g.points(self.tree, "q8-beam")
        self.assertLess(self.off_line(beam[-1], left, apex), 1)
        for ray in self.rays():
            self.assertLess(math.dist(ray[0], beam[-1]), 0.2)

    def test_the_colours_already_part_inside_the_glass(self):
        apex, left, right = self.prism()
        rays = self.rays()
        for ray in rays:
            self.assertLess(self.off_line(ray[1], apex, right), 1, "leaves by the right face")
        # the fan is wide enough at the right face to be seen
        self.assertGreater(math.dist(rays[0][1], rays[-1][1]), 10)
        # red leaves nearest the apex, violet nearest the base
        for a, b in zip(rays, rays[1:]):
            self.assertLess(a[1][1], b[1][1])

    def test_each_colour_keeps_one_index_through_both_faces(self):
        apex, left, right = self.prism()
        beam = g.points(self.tree, "q8-beam")
        indices = []
        for start, leave, beyond in self.rays():
            entering = self.index((start, leave), (beam[0], beam[-1]), (left, apex))
            leaving = self.index((start, leave), (leave, beyond), (apex, right))
            self.assertAlmostEqual(entering, leaving, delta=0.02)
            self.assertTrue(1.3 < entering < 1.9, "an index of glass")
            indices.append(entering)
        for a, b in zip(indices, indices[1:]):
            self.assertGreater(b, a + 0.01, "the index grows from red to violet")

    def test_violet_is_turned_farthest_towards_the_base(self):
        beam = g.points(self.tree, "q8-beam")
        first = g.direction(beam[0], beam[-1])
        turns = [g.angle_between(first, g.direction(leave, beyond))
                 for _, leave, beyond in self.rays()]
        for a, b in zip(turns, turns[1:]):
            self.assertGreater(b, a)
        # every colour is turned clockwise, down towards the base
        for _, leave, beyond in self.rays():
            self.assertLess(g.direction(leave, beyond), first)

    def test_the_bands_run_red_to_violet(self):
        def rgb(k):
            c = g.element(self.tree, f"q8-band-{k}").get("fill").lstrip("#")
            return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))
        red, violet = rgb(1), rgb(self.colours)
        self.assertGreater(red[0], 2 * max(red[1], red[2]))
        self.assertGreater(violet[2], violet[1])
        self.assertGreater(violet[0], violet[1])


if __name__ == "__main__":
    unittest.main()
