"""Checks over the sources of the level 3 question pictures, where the drawing itself
decides the answer: the ball's shadow and half-shadow (question 3), the mirror over the
well (question 4), the reduced image beside the black box (question 5), the refraction
into the liquid (question 6), the critical angle (question 7) and the construction of the
image behind a diverging lens (question 9)."""

import math
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_geometry import angle_between, arc, corners, direction, element, line_angle, load, points  # noqa: E402


def distance_to_line(p, a, b):
    """Distance of point p from the infinite line through a and b."""
    (x, y), (x1, y1), (x2, y2) = p, a, b
    return abs((x2 - x1) * (y1 - y) - (x1 - x) * (y2 - y1)) / math.hypot(x2 - x1, y2 - y1)


def texts(tree):
    """Every text of a picture, its tspans joined."""
    return ["".join(el.itertext()) for el in tree.iter() if el.tag.endswith("}text")]


def use_centre(tree, ident):
    """The centre of a <use> of a symbol placed with x, y, width and height."""
    el = element(tree, ident)
    return (float(el.get("x")) + float(el.get("width")) / 2,
            float(el.get("y")) + float(el.get("height")) / 2)


def circle_centre(tree, ident):
    el = element(tree, ident)
    return (float(el.get("cx")), float(el.get("cy")))


class HalfShadow(unittest.TestCase):
    """Question 3: a lamp's globe about as large as the ball casts the ball's shadow on the
    screen, a full shadow inside a wide half-shadow. The sizes are worked out here from
    where the drawing puts the globe, the ball and the shadow, by the rays from the globe's
    edges past the ball's edges."""

    def setUp(self):
        self.tree = load("image27")
        globe = element(self.tree, "q3-globe-glass")
        ball = element(self.tree, "q3-ball-body")
        self.source = (float(globe.get("cx")), float(globe.get("cy")), float(globe.get("r")))
        self.ball = (float(ball.get("cx")), float(ball.get("cy")), float(ball.get("r")))
        x, y = re.fullmatch(r"translate\((\S+) (\S+)\)",
                            element(self.tree, "q3-shadow").get("transform")).groups()
        self.shadow = (float(x), float(y))
        self.radius = float(element(self.tree, "q3-shadow-disc").get("r"))
        gradient = element(self.tree, "q3-shade")
        self.stops = [(float(st.get("offset")) * self.radius, float(st.get("stop-opacity")))
                      for st in gradient if st.tag.endswith("}stop")]
        d = self.ball[0] - self.source[0]
        behind = self.shadow[0] - self.ball[0]
        R, r = self.source[2], self.ball[2]
        self.full = r - (R - r) * behind / d
        self.outer = r + (R + r) * behind / d

    def test_the_source_and_the_ball_are_about_one_size(self):
        self.assertLess(abs(self.source[2] / self.ball[2] - 1), 0.25)

    def test_the_globe_the_ball_and_the_shadow_stand_at_one_height(self):
        self.assertAlmostEqual(self.source[1], self.ball[1], delta=0.5)
        self.assertAlmostEqual(self.shadow[1], self.ball[1], delta=0.5)
        self.assertLess(self.source[0], self.ball[0])
        self.assertLess(self.ball[0], self.shadow[0])

    def test_the_full_shadow_has_the_size_the_rays_give(self):
        # about the ball's size: a little smaller, as the globe is a little larger
        self.assertTrue(0.7 * self.ball[2] < self.full <= self.ball[2])
        dark = self.stops[0][1]
        self.assertGreater(dark, 0.8)
        last_dark = max(at for at, opacity in self.stops if opacity >= 0.98 * dark)
        self.assertAlmostEqual(last_dark, self.full, delta=2)

    def test_the_half_shadow_ends_where_the_rays_give_and_fades_without_an_edge(self):
        first_clear = min(at for at, opacity in self.stops if opacity < 0.005)
        self.assertAlmostEqual(first_clear, self.outer, delta=3)
        self.assertLessEqual(first_clear, self.radius)
        for (a, oa), (b, ob) in zip(self.stops, self.stops[1:]):
            self.assertLessEqual(ob, oa, "never lighter inwards")
            self.assertLessEqual(oa - ob, 0.025 * (b - a) + 1e-6, f"a step between {a} and {b}")
        near_edge = [opacity for at, opacity in self.stops if at >= self.outer - 6]
        self.assertLess(max(near_edge), 0.03, "the last few pixels only a breath of shade")


class WellMirror(unittest.TestCase):
    """Question 4: the Sun 30° above the horizon, the light turned straight down the well."""

    def setUp(self):
        self.tree = load("image28")
        self.sun_ray = points(self.tree, "q4-ray-sun")
        self.down_ray = points(self.tree, "q4-ray-down")
        self.mirror = points(self.tree, "q4-mirror-face")
        self.horizon = points(self.tree, "q4-horizon")

    def test_the_heading_gives_the_height_of_the_sun(self):
        self.assertIn("Высота Солнца – 30°", texts(self.tree))

    def test_the_remark_is_set_at_34_px_at_least(self):
        # five lines in a bubble beside the heading: the smallest remark of the set, so it
        # is held to 34 px to stay readable at the shown size
        remark = next(el for el in self.tree.iter() if el.get("data-text-in") == "question")
        self.assertGreaterEqual(float(remark.get("font-size")), 34)

    def test_the_sunlight_comes_down_at_30_degrees_to_the_horizon(self):
        d = direction(self.sun_ray[0], self.sun_ray[-1])
        self.assertAlmostEqual(line_angle(d, direction(*self.horizon)), 30, delta=0.5)
        self.assertLess(self.sun_ray[0][0], self.sun_ray[-1][0], "from the left")
        self.assertLess(self.sun_ray[0][1], self.sun_ray[-1][1], "downwards")
        for p in self.sun_ray[1:-1]:
            self.assertLess(distance_to_line(p, self.sun_ray[0], self.sun_ray[-1]), 0.5)

    def test_the_ray_comes_from_the_sun(self):
        sun = use_centre(self.tree, "q4-sun")
        self.assertLess(distance_to_line(sun, self.sun_ray[0], self.sun_ray[-1]), 3)

    def test_the_reflected_ray_goes_straight_down(self):
        self.assertAlmostEqual(direction(*self.down_ray), -90, delta=0.2)

    def test_both_rays_meet_on_the_mirror_at_the_horizon(self):
        hit = self.sun_ray[-1]
        self.assertLess(math.dist(hit, self.down_ray[0]), 0.5)
        self.assertLess(distance_to_line(hit, *self.mirror), 0.5)
        self.assertLess(math.dist(hit, self.horizon[0]), 0.5)
        self.assertAlmostEqual(line_angle(direction(*self.horizon), 0), 0, delta=0.2)

    def test_the_mirror_stands_at_60_degrees_to_the_horizon(self):
        self.assertAlmostEqual(line_angle(direction(*self.mirror), direction(*self.horizon)),
                               60, delta=0.5)

    def test_an_arc_at_the_mirror_marks_the_30_degrees_between_the_ray_and_the_horizon(self):
        hit = self.sun_ray[-1]
        start, r, end = arc(self.tree, "q4-sun-arc")
        for p in (start, end):
            self.assertAlmostEqual(math.dist(p, hit), r, delta=0.5)
        # one end on the horizon, left of the mirror; the other on the incoming ray
        self.assertLess(distance_to_line(start, *self.horizon), 0.5)
        self.assertLess(start[0], hit[0])
        self.assertLess(distance_to_line(end, self.sun_ray[0], hit), 0.5)
        self.assertLess(end[1], hit[1], "above the horizon")
        self.assertAlmostEqual(angle_between(direction(hit, start), direction(hit, end)), 30, delta=0.5)

    def test_the_arc_is_labelled_30_degrees(self):
        self.assertIn("30°", texts(self.tree))

    def test_the_mirror_reflects_by_the_law_of_reflection(self):
        towards_sun = direction(self.sun_ray[-1], self.sun_ray[0])
        down = direction(*self.down_ray)
        m = direction(*self.mirror)
        # the normal of the mirror bisects the angle between the two rays
        self.assertAlmostEqual(line_angle(towards_sun, m), line_angle(down, m), delta=0.5)
        normal = m + 90
        self.assertAlmostEqual(line_angle(towards_sun, normal), line_angle(down, normal), delta=0.5)


class RefractionIntoLiquid(unittest.TestCase):
    """Question 6: 30° between the ray and the surface, n = 1.732, so the ray goes on in the
    liquid 30° from the normal."""

    def setUp(self):
        self.tree = load("image30")
        self.ray_in = points(self.tree, "q6-ray-in")
        self.ray_out = points(self.tree, "q6-ray-refracted")
        self.boundary = points(self.tree, "q6-boundary")
        self.normal = points(self.tree, "q6-normal")

    def test_the_labels_give_the_angle_and_the_index(self):
        self.assertIn("30°", texts(self.tree))
        self.assertIn("n=1.732", texts(self.tree))

    def test_the_normal_is_perpendicular_to_the_boundary_at_the_point_of_incidence(self):
        self.assertAlmostEqual(line_angle(direction(*self.normal), direction(*self.boundary)),
                               90, delta=0.2)
        hit = self.ray_in[-1]
        self.assertLess(distance_to_line(hit, *self.boundary), 0.5)
        self.assertLess(distance_to_line(hit, *self.normal), 0.5)
        self.assertLess(math.dist(hit, self.ray_out[0]), 0.5)

    def test_the_ray_comes_down_from_the_upper_left_at_30_degrees_to_the_surface(self):
        for p in self.ray_in[1:-1]:
            self.assertLess(distance_to_line(p, self.ray_in[0], self.ray_in[-1]), 0.5)
        d = direction(self.ray_in[0], self.ray_in[-1])
        self.assertAlmostEqual(line_angle(d, direction(*self.boundary)), 30, delta=0.5)
        self.assertLess(self.ray_in[0][0], self.ray_in[-1][0])
        self.assertLess(self.ray_in[0][1], self.ray_in[-1][1])

    def test_the_refracted_ray_obeys_snells_law(self):
        normal = direction(*self.normal)
        incidence = line_angle(direction(self.ray_in[0], self.ray_in[-1]), normal)
        refraction = line_angle(direction(*self.ray_out), normal)
        self.assertAlmostEqual(incidence, 60, delta=0.5)
        self.assertAlmostEqual(refraction, 30, delta=0.5)
        self.assertAlmostEqual(math.sin(math.radians(incidence)) / math.sin(math.radians(refraction)),
                               1.732, delta=0.03)
        # it goes on down into the liquid and on to the right of the normal
        self.assertGreater(self.ray_out[1][1], self.ray_out[0][1])
        self.assertGreater(self.ray_out[1][0], self.ray_out[0][0])

    def test_the_normal_ends_inside_the_frame_clear_of_its_lower_edge_and_the_bubble(self):
        # a normal that runs past the frame of its drawing reads as a slip: its lower end,
        # round cap and dark edge included, stays inside the frame, at least 12 px above
        # the frame's lower edge, and outside the bubble
        frame = next(el for el in self.tree.iter()
                     if el.tag.endswith("}rect") and el.get("fill") == "none" and el.get("stroke"))
        left, top = float(frame.get("x")), float(frame.get("y"))
        right, bottom = left + float(frame.get("width")), top + float(frame.get("height"))
        end = max(self.normal, key=lambda p: p[1])
        cap = 9 / 2  # the dark edge drawn under the yellow line is 9 px wide
        self.assertTrue(left < end[0] < right)
        self.assertLessEqual(end[1] + cap, bottom - 12)
        bubble = next(el for el in self.tree.iter() if el.get("data-bubble") == "remark")
        cx, cy, rx, ry = (float(bubble.get(a)) for a in ("cx", "cy", "rx", "ry"))
        outer = 8 / 2  # the outline is drawn 8 px wide
        self.assertGreater(((end[0] - cx) / (rx + outer)) ** 2
                           + ((end[1] + cap - cy) / (ry + outer)) ** 2, 1)

    def test_the_arc_lies_between_the_ray_and_the_surface_left_of_the_normal(self):
        (x1, y1), r, (x2, y2) = arc(self.tree, "q6-arc")
        hit = self.ray_in[-1]
        self.assertLess(distance_to_line((x1, y1), *self.boundary), 0.5)
        self.assertLess(distance_to_line((x2, y2), self.ray_in[0], self.ray_in[-1]), 0.5)
        self.assertAlmostEqual(math.dist((x1, y1), hit), r, delta=0.5)
        self.assertAlmostEqual(math.dist((x2, y2), hit), r, delta=0.5)
        self.assertLess(max(x1, x2), hit[0])


class CriticalAngle(unittest.TestCase):
    """Question 7: n = 2; the ray meets the boundary at the critical angle, 30° from the
    normal, and leaves along the boundary."""

    def setUp(self):
        self.tree = load("image31")
        self.ray_in = points(self.tree, "q7-ray-in")
        self.ray_out = points(self.tree, "q7-ray-out")
        self.boundary = points(self.tree, "q7-boundary")
        self.normal = points(self.tree, "q7-normal")

    def test_the_label_gives_the_index(self):
        self.assertIn("n=2", texts(self.tree))
        self.assertIn("α -?", texts(self.tree))

    def test_the_ray_comes_up_through_the_medium_to_the_foot_of_the_normal(self):
        hit = self.ray_in[-1]
        self.assertLess(distance_to_line(hit, *self.boundary), 0.5)
        self.assertLess(distance_to_line(hit, *self.normal), 0.5)
        self.assertAlmostEqual(line_angle(direction(*self.normal), direction(*self.boundary)),
                               90, delta=0.2)
        for p in self.ray_in[1:-1]:
            self.assertLess(distance_to_line(p, self.ray_in[0], self.ray_in[-1]), 0.5)
        self.assertGreater(self.ray_in[0][1], hit[1], "from below the boundary")
        self.assertLess(self.ray_in[0][0], hit[0], "from the left")

    def test_the_ray_meets_the_boundary_at_the_critical_angle(self):
        incidence = line_angle(direction(self.ray_in[0], self.ray_in[-1]), direction(*self.normal))
        self.assertAlmostEqual(incidence, 30, delta=0.5)
        self.assertAlmostEqual(math.sin(math.radians(incidence)), 1 / 2, delta=0.01)

    def test_the_arc_lies_between_the_ray_and_the_normal_below_the_boundary(self):
        (x1, y1), r, (x2, y2) = arc(self.tree, "q7-arc")
        hit = self.ray_in[-1]
        ends = [(x1, y1), (x2, y2)]
        self.assertTrue(any(distance_to_line(p, *self.normal) < 0.5 for p in ends))
        self.assertTrue(any(distance_to_line(p, self.ray_in[0], hit) < 0.5 for p in ends))
        for p in ends:
            self.assertAlmostEqual(math.dist(p, hit), r, delta=0.5)
            self.assertGreater(p[1], hit[1])

    def test_the_angle_label_stands_just_inside_its_arc(self):
        label = element(self.tree, "q7-angle-label")
        self.assertEqual(label.text, "α -?")
        size = float(label.get("font-size"))
        self.assertGreaterEqual(size, 36)
        # the middle of the label: its x (centred) and about a third of the size above the
        # baseline
        centre = (float(label.get("x")), float(label.get("y")) - 0.35 * size)
        hit = self.ray_in[-1]
        _, r, _ = arc(self.tree, "q7-arc")
        # below the boundary, between the normal and the ray ...
        down = direction(*self.normal) if self.normal[1][1] > self.normal[0][1] \
            else direction(self.normal[1], self.normal[0])
        towards = direction(hit, centre)
        self.assertGreater(centre[1], hit[1])
        self.assertLess(angle_between(towards, down), 30)
        self.assertLess(angle_between(towards, direction(hit, self.ray_in[0])), 30)
        # ... and close outside the arc, not far off in the medium
        self.assertGreater(math.dist(hit, centre), r)
        self.assertLess(math.dist(hit, centre), r + size * 1.5)

    def test_the_ray_leaves_along_the_boundary_to_the_right(self):
        self.assertLess(math.dist(self.ray_in[-1], self.ray_out[0]), 0.5)
        self.assertAlmostEqual(line_angle(direction(*self.ray_out), direction(*self.boundary)), 0, delta=0.2)
        self.assertLess(distance_to_line(self.ray_out[1], *self.boundary), 0.5)
        self.assertGreater(self.ray_out[1][0], self.ray_out[0][0])


class BlackBoxImage(unittest.TestCase):
    """Question 5: the man before the black box sees his reduced upright image on its far
    side, as a convex mirror gives it: smaller, upright, turned round, and as many times
    nearer the mirror as it is smaller (magnification = image distance / object distance)."""

    def setUp(self):
        self.tree = load("image29")
        self.man = corners(self.tree, "q5-man")
        self.image = corners(self.tree, "q5-reduced-image")
        front = corners(self.tree, "q5-cabinet-front")
        side = points(self.tree, "q5-cabinet-side")
        self.box_left = min(x for x, _ in front)
        self.box_right = max([x for x, _ in front] + [x for x, _ in side])

    @staticmethod
    def measure(box):
        xs = [x for x, _ in box]
        ys = [y for _, y in box]
        return (min(xs) + max(xs)) / 2, max(ys) - min(ys), max(ys)

    def test_the_man_stands_right_of_the_box_and_his_image_left_of_it(self):
        self.assertGreater(self.measure(self.man)[0], self.box_right)
        self.assertLess(self.measure(self.image)[0], self.box_left)

    def test_the_image_is_upright_turned_round_and_clearly_smaller(self):
        top_left, top_right, bottom_right, _ = self.image
        self.assertLess(top_left[1], bottom_right[1], "upright")
        self.assertGreater(top_left[0], top_right[0], "turned round")
        ratio = self.measure(self.image)[1] / self.measure(self.man)[1]
        self.assertTrue(0.4 < ratio < 0.8, ratio)

    def test_the_man_and_his_image_stand_on_one_floor_line(self):
        self.assertAlmostEqual(self.measure(self.image)[2], self.measure(self.man)[2], delta=6)

    def test_the_image_is_as_many_times_nearer_the_box_as_it_is_smaller(self):
        man_x, man_h, _ = self.measure(self.man)
        image_x, image_h, _ = self.measure(self.image)
        ratio = (self.box_left - image_x) / (man_x - self.box_right)
        self.assertAlmostEqual(ratio, image_h / man_h, delta=0.08)


class DivergingLensConstruction(unittest.TestCase):
    """Question 9: the image S1 of the point S is virtual, upright, reduced and on the side
    of the object, as only a diverging lens gives; the construction must show just that."""

    def setUp(self):
        self.tree = load("image33")
        self.axis = points(self.tree, "q9-axis")
        self.lens = points(self.tree, "q9-lens")
        self.centre = self.lens[0][0], self.axis[0][1]
        self.f_left = points(self.tree, "q9-F-left")
        self.f_right = points(self.tree, "q9-F-right")
        self.focus = (self.f_left[0][0], self.axis[0][1])
        self.s = circle_centre(self.tree, "q9-S")
        self.s1 = circle_centre(self.tree, "q9-S1")

    def test_the_lens_crosses_the_axis_at_right_angles_and_the_foci_lie_on_the_axis(self):
        self.assertAlmostEqual(line_angle(direction(*self.lens), direction(*self.axis)), 90, delta=0.2)
        for tick in (self.f_left, self.f_right):
            self.assertLess(distance_to_line(((tick[0][0] + tick[1][0]) / 2, (tick[0][1] + tick[1][1]) / 2),
                                             *self.axis), 0.5)

    def test_the_foci_stand_at_equal_distances_either_side_of_the_lens(self):
        left = self.centre[0] - self.f_left[0][0]
        right = self.f_right[0][0] - self.centre[0]
        self.assertGreater(left, 0)
        self.assertAlmostEqual(left, right, delta=0.5)

    def test_the_object_and_its_image_lie_where_a_diverging_lens_puts_them(self):
        s, s1 = self.s, self.s1
        axis_y = self.axis[0][1]
        self.assertLess(s[0], self.focus[0], "S farther from the lens than the focus")
        self.assertLess(s[1], axis_y, "S above the axis")
        self.assertTrue(s[0] < s1[0] < self.centre[0], "S1 between S and the lens")
        self.assertTrue(s[1] < s1[1] < axis_y, "S1 upright and nearer the axis")
        # the thin lens formula with a negative focal length
        f = self.centre[0] - self.focus[0]
        d = self.centre[0] - s[0]
        self.assertAlmostEqual(self.centre[0] - s1[0], d * f / (d + f), delta=1)

    def test_the_parallel_ray_runs_from_s_to_the_lens(self):
        ray = points(self.tree, "q9-ray-parallel")
        self.assertLess(math.dist(ray[0], self.s), 0.5)
        self.assertAlmostEqual(line_angle(direction(*ray), direction(*self.axis)), 0, delta=0.2)
        self.assertLess(distance_to_line(ray[1], *self.lens), 0.5)

    def test_the_refracted_ray_leaves_upwards_as_if_from_the_left_focus_through_s1(self):
        at_lens = points(self.tree, "q9-ray-parallel")[1]
        refracted = points(self.tree, "q9-ray-refracted")
        extension = points(self.tree, "q9-ray-extension")
        self.assertLess(math.dist(refracted[0], at_lens), 0.5)
        self.assertLess(math.dist(extension[0], at_lens), 0.5)
        self.assertGreater(refracted[1][0], refracted[0][0], "to the right")
        self.assertLess(refracted[1][1], refracted[0][1], "rising, away from the axis")
        self.assertLess(distance_to_line(self.focus, *refracted), 0.5)
        self.assertLess(distance_to_line(self.s1, *refracted), 0.5)
        self.assertLess(math.dist(extension[1], self.focus), 0.5)
        self.assertLess(distance_to_line(self.s1, *extension), 0.5)

    def test_the_ray_through_the_centre_passes_s_s1_and_the_centre(self):
        ray = points(self.tree, "q9-ray-centre")
        self.assertLess(math.dist(ray[0], self.s), 0.5)
        self.assertLess(distance_to_line(self.s1, *ray), 0.5)
        self.assertLess(distance_to_line(self.centre, *ray), 0.5)
        self.assertGreater(ray[1][0], self.centre[0], "on to the lower right")
        self.assertGreater(ray[1][1], self.centre[1])

    def test_the_labels(self):
        self.assertIn("S", texts(self.tree))
        self.assertIn("S1", texts(self.tree))
        self.assertEqual(texts(self.tree).count("F"), 2)


if __name__ == "__main__":
    unittest.main()
