"""Checks over the sources of the level 2 question pictures, where the drawing decides
the answer: the angles of the rays and where the data stand."""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_geometry import angle_between, arc, corners, direction, element, line_angle, load, points  # noqa: E402


class Question4Reflection(unittest.TestCase):
    """Image18: the Sun stands 20 degrees above the ground; the angle of reflection is 70."""

    def setUp(self):
        self.t = load("image18")
        self.inc = points(self.t, "q4-ray-incident")
        self.ref = points(self.t, "q4-ray-reflected")
        self.normal = points(self.t, "q4-normal")
        self.ground = points(self.t, "q4-ground")
        self.vertex = self.inc[-1]

    def test_ground_is_horizontal_and_normal_vertical(self):
        self.assertAlmostEqual(line_angle(direction(*self.ground), 0), 0, delta=0.2)
        self.assertAlmostEqual(line_angle(direction(*self.normal), 90), 0, delta=0.2)

    def test_rays_meet_at_the_foot_of_the_normal(self):
        self.assertLess(math.dist(self.vertex, self.ref[0]), 1)
        self.assertLess(math.dist(self.vertex, self.normal[0]), 1)

    def test_incoming_ray_is_straight_and_20_degrees_above_the_ground(self):
        dirs = [direction(p, q) for p, q in zip(self.inc, self.inc[1:])]
        for d in dirs:
            self.assertAlmostEqual(angle_between(d, dirs[0]), 0, delta=0.3)
        # it comes down from the upper left
        self.assertLess(self.inc[0][0], self.vertex[0])
        self.assertLess(self.inc[0][1], self.vertex[1])
        self.assertAlmostEqual(line_angle(dirs[0], direction(*self.ground)), 20, delta=0.3)
        self.assertAlmostEqual(line_angle(dirs[0], direction(*self.normal)), 70, delta=0.3)

    def test_reflected_ray_mirrors_the_incoming_one_about_the_normal(self):
        back_to_sun = direction(self.vertex, self.inc[0])
        out = direction(self.ref[0], self.ref[-1])
        up = direction(self.normal[0], self.normal[-1])
        self.assertAlmostEqual(angle_between(out, up), 70, delta=0.3)
        self.assertAlmostEqual(angle_between(back_to_sun, up), 70, delta=0.3)
        # on the other side of the normal, to the upper right
        self.assertGreater(self.ref[-1][0], self.vertex[0])
        self.assertLess(self.ref[-1][1], self.vertex[1])

    def test_label_stands_in_the_angle_between_the_ray_and_the_ground(self):
        label = element(self.t, "q4-label")
        self.assertEqual(label.text, "20°")
        # the middle of the 52 px digits, some 18 px above the baseline
        x, y = float(label.get("x")), float(label.get("y")) - 18
        self.assertLess(x, self.vertex[0])
        ray_y = self.vertex[1] - (self.vertex[0] - x) * math.tan(math.radians(20))
        self.assertGreater(y, ray_y + 15)               # below the incoming ray
        self.assertLess(y, self.ground[0][1] - 15)      # above the ground

    def test_arc_lies_between_the_incoming_ray_and_the_ground(self):
        a, r, b = arc(self.t, "q4-arc")
        for p in (a, b):
            self.assertAlmostEqual(math.dist(self.vertex, p), r, delta=1)
        ends = sorted([direction(self.vertex, a), direction(self.vertex, b)], key=lambda x: x % 360)
        self.assertAlmostEqual(ends[0] % 360, 160, delta=0.5)   # along the ray to the Sun
        self.assertAlmostEqual(ends[1] % 360, 180, delta=0.5)   # along the ground to the left


class Question5MirrorImage(unittest.TestCase):
    """Image19: the man and his image in an upright plane mirror.  A plane mirror gives an
    image as large as the object; the mirror is drawn as a parallelogram (no vanishing
    point), so only its lying behind the glass may make the image look a little smaller.
    At half size a pupil could take the mirror for a curved one."""

    def setUp(self):
        self.tree = t = load("image19")
        self.man = corners(t, "man")
        self.image = corners(t, "man-image")
        self.glass = points(t, "q5-glass")

    @staticmethod
    def height(box):
        top_left, _, _, bottom_left = box
        return math.dist(top_left, bottom_left)

    def test_image_is_nearly_as_tall_as_the_man_and_not_taller(self):
        ratio = self.height(self.image) / self.height(self.man)
        self.assertGreaterEqual(ratio, 0.8)
        self.assertLessEqual(ratio, 1.0)

    def test_image_stands_upright_and_mirrored(self):
        top_left, top_right, _, bottom_left = self.image
        # upright: its sides stay vertical and its top is above its feet
        self.assertAlmostEqual(top_left[0], bottom_left[0], delta=0.5)
        self.assertLess(top_left[1], bottom_left[1])
        # mirrored: the box's left edge is drawn at the right
        self.assertGreater(top_left[0], top_right[0])

    def test_man_stands_before_the_mirror_and_his_image_inside_the_glass(self):
        left = min(x for x, _ in self.glass)
        right = max(x for x, _ in self.glass)
        self.assertLess(max(x for x, _ in self.man), left)
        for x, _ in self.image:
            self.assertGreaterEqual(x, left)
            self.assertLessEqual(x, right)

    def test_image_stands_as_far_behind_the_glass_as_the_man_stands_before_it(self):
        # The question asks how that distance changes, so the drawing must not contradict
        # it: seen without perspective, the glass stands upright on its near edge, and the
        # image's near and far sides are the man's own mirrored about that edge.
        plane = min(x for x, _ in self.glass)
        man = sorted(x for x, _ in self.man)
        image = sorted(x for x, _ in self.image)
        self.assertAlmostEqual(image[0] - plane, plane - man[-1], delta=3)
        self.assertAlmostEqual(image[-1] - plane, plane - man[0], delta=3)

    def test_glass_is_an_upright_parallelogram(self):
        near_top, far_top, far_bottom, near_bottom = self.glass
        # upright: both side edges vertical
        self.assertAlmostEqual(near_top[0], near_bottom[0], delta=0.5)
        self.assertAlmostEqual(far_top[0], far_bottom[0], delta=0.5)
        # top and bottom edges parallel, slanted so that the glass reads as turned
        top, bottom = direction(near_top, far_top), direction(near_bottom, far_bottom)
        self.assertLess(line_angle(top, bottom), 0.5)
        self.assertGreater(line_angle(top, 0), 2)
        self.assertLess(line_angle(top, 0), 30)

    def test_image_stands_upright_behind_the_glass_not_slanted_with_it(self):
        # the image is the room seen through the glass, not a picture painted on it: its
        # top stays level while the glass's edges slant
        top_left, top_right, _, _ = self.image
        self.assertAlmostEqual(line_angle(direction(top_right, top_left), 0), 0, delta=0.5)
        self.assertGreater(line_angle(direction(self.glass[0], self.glass[1]), 0), 2)

    def test_image_shows_only_through_the_glass(self):
        clip = next(el for el in self.tree.iter() if el.tag.endswith("clipPath")
                    and any(c.get("id") == "q5-glass" for c in el))
        parents = {c: p for p in self.tree.iter() for c in p}
        node, clipped = element(self.tree, "man-image"), False
        while node is not None:
            clipped = clipped or node.get("clip-path") == f"url(#{clip.get('id')})"
            node = parents.get(node)
        self.assertTrue(clipped)

    def test_shelf_and_chair_are_mirrored_about_the_glass_too(self):
        plane = min(x for x, _ in self.glass)
        for thing in ("q5-shelf", "q5-chair"):
            room = corners(self.tree, thing)
            image = corners(self.tree, thing + "-image")
            for (x, y), (xi, yi) in zip(room, image):
                self.assertAlmostEqual(xi, 2 * plane - x, delta=0.5, msg=thing)
                self.assertAlmostEqual(yi, y, delta=0.5, msg=thing)
            # and it stands inside the glass's width
            left, right = plane, max(x for x, _ in self.glass)
            for xi, _ in image:
                self.assertTrue(left <= xi <= right, thing)


class Question6Refraction(unittest.TestCase):
    """Image20: the ray enters a liquid of refractive index 2 and bends towards the normal
    as Snell's law says."""

    def setUp(self):
        self.t = load("image20")
        self.inc = points(self.t, "q6-ray-incident")
        self.ref = points(self.t, "q6-ray-refracted")
        self.boundary = points(self.t, "q6-boundary")
        self.normal = points(self.t, "q6-normal")

    def test_index_label_reads_n_equals_2_in_the_lower_medium(self):
        label = element(self.t, "q6-index")
        self.assertEqual(label.text, "n=2")
        self.assertGreater(float(label.get("y")), self.boundary[0][1])

    def test_ray_comes_from_the_upper_left_and_goes_on_down_to_the_right(self):
        vertex = self.inc[-1]
        self.assertLess(math.dist(vertex, self.ref[0]), 1)
        self.assertAlmostEqual(vertex[1], self.boundary[0][1], delta=1)
        self.assertAlmostEqual(vertex[0], self.normal[0][0], delta=1)
        self.assertLess(self.inc[0][0], vertex[0])
        self.assertLess(self.inc[0][1], vertex[1])
        self.assertGreater(self.ref[-1][0], vertex[0])
        self.assertGreater(self.ref[-1][1], vertex[1])

    def test_incident_ray_is_straight_with_an_arrowhead_on_its_way(self):
        whole = direction(self.inc[0], self.inc[-1])
        for p, q in zip(self.inc, self.inc[1:]):
            self.assertAlmostEqual(angle_between(direction(p, q), whole), 0, delta=0.3)
        # a head at an inner vertex (well inside the ray), and one at the end of the refracted ray
        self.assertIn("phys-arrow", element(self.t, "q6-ray-incident").get("marker-mid", ""))
        self.assertGreaterEqual(len(self.inc), 3)
        for p in self.inc[1:-1]:
            self.assertGreater(math.dist(p, self.inc[0]), 30)
            self.assertGreater(math.dist(p, self.inc[-1]), 30)
        self.assertIn("phys-arrow", element(self.t, "q6-ray-refracted").get("marker-end", ""))

    def test_drawing_stands_at_the_upper_left_above_the_people(self):
        # the whole ray lies in the upper left quarter-and-a-bit of the 710 x 662 picture
        for x, y in self.inc + self.ref + self.boundary:
            self.assertLess(x, 355)
            self.assertLess(y, 331)

    def test_refraction_follows_snell_with_index_2(self):
        down = 270
        i = angle_between(direction(self.inc[0], self.inc[-1]), down)
        r = angle_between(direction(self.ref[0], self.ref[-1]), down)
        self.assertLess(r, i)
        ratio = math.sin(math.radians(i)) / math.sin(math.radians(r))
        self.assertAlmostEqual(ratio, 2, delta=0.03)


class Question7GlassToAir(unittest.TestCase):
    """Image21: a ray in the glass meets the boundary with the air; of the three numbered
    directions in the air only 3 is the one Snell's law gives for glass, bent away from
    the normal.  The ray must meet the boundary below the limiting angle of glass, or it
    would not leave the glass at all."""

    N_GLASS = 1.5
    LABELS = ("1", "2", "3")

    def setUp(self):
        self.t = load("image21")
        self.inc = points(self.t, "q7-ray-incident")
        self.normal = points(self.t, "q7-normal")
        self.boundary = points(self.t, "q7-boundary")
        self.vertex = self.inc[-1]
        self.up = direction(self.normal[-1], self.normal[0])
        self.incidence = angle_between(direction(self.inc[0], self.vertex), self.up)
        self.angle = {n: angle_between(direction(*points(self.t, "q7-ray-" + n)), self.up)
                      for n in self.LABELS}

    def refraction_angle(self):
        """The angle from the normal at which the ray leaves into the air (Snell's law)."""
        sine = self.N_GLASS * math.sin(math.radians(self.incidence))
        if sine >= 1:
            self.fail(f"at {self.incidence:.1f} degrees the ray is totally reflected")
        return math.degrees(math.asin(sine))

    def test_normal_is_perpendicular_to_the_boundary_at_the_point_of_incidence(self):
        self.assertAlmostEqual(line_angle(direction(*self.boundary), 0), 0, delta=0.2)
        self.assertAlmostEqual(line_angle(direction(*self.normal), direction(*self.boundary)), 90,
                               delta=0.2)
        self.assertAlmostEqual(self.vertex[1], self.boundary[0][1], delta=1)
        self.assertAlmostEqual(self.vertex[0], self.normal[0][0], delta=1)

    def test_incident_ray_comes_up_through_the_glass_below_the_limiting_angle(self):
        start = self.inc[0]
        self.assertGreater(start[1], self.vertex[1])      # below the boundary: in the glass
        self.assertLess(start[0], self.vertex[0])         # from the left
        for p, q in zip(self.inc, self.inc[1:]):          # straight
            self.assertAlmostEqual(angle_between(direction(p, q), self.up), self.incidence,
                                   delta=0.3)
        limiting = math.degrees(math.asin(1 / self.N_GLASS))   # about 41.8
        self.assertLess(self.incidence, limiting - 5)    # well below it: the ray gets out
        self.assertGreater(self.incidence, 20)            # and slanted enough to bend visibly

    def test_every_direction_leaves_into_the_air_across_the_normal(self):
        for n in self.LABELS:
            ray = points(self.t, "q7-ray-" + n)
            self.assertLess(math.dist(ray[0], self.vertex), 1, n)
            self.assertLess(ray[-1][1], self.vertex[1], n)   # into the air
            self.assertGreater(ray[-1][0], self.vertex[0], n)  # on across the normal

    def test_direction_3_is_refracted_away_from_the_normal_as_snells_law_says(self):
        refracted = self.refraction_angle()
        self.assertGreater(self.angle["3"], self.incidence + 10)
        self.assertAlmostEqual(self.angle["3"], refracted, delta=1.5)

    def test_directions_1_and_2_are_not_the_refracted_ray(self):
        refracted = self.refraction_angle()
        self.assertLess(self.angle["1"], self.incidence - 10)              # towards the normal
        self.assertAlmostEqual(self.angle["2"], self.incidence, delta=2)   # nearly straight on
        for n in ("1", "2"):
            self.assertGreater(abs(self.angle[n] - refracted), 10, n)
        # the three stand clearly apart
        self.assertGreater(self.angle["2"] - self.angle["1"], 12)
        self.assertGreater(self.angle["3"] - self.angle["2"], 12)

    def test_each_number_stands_at_the_tip_of_its_own_ray(self):
        tips = {n: points(self.t, "q7-ray-" + n)[-1] for n in self.LABELS}
        for n in self.LABELS:
            label = element(self.t, "q7-label-" + n)
            self.assertEqual(label.text, n)
            # the middle of a numeral about 68 px high lies some 24 px above its baseline
            centre = (float(label.get("x")), float(label.get("y")) - 24)
            nearest = min(tips, key=lambda k: math.dist(tips[k], centre))
            self.assertEqual(nearest, n)
            self.assertLess(math.dist(tips[n], centre), 70)


class Question9FocalLength(unittest.TestCase):
    """Image23: rays parallel to the axis meet at the focus, and the "5 см" arrow spans the
    lens to the focus: the focal length the pupil turns into an optical power."""

    def setUp(self):
        self.t = load("image23")
        self.axis = points(self.t, "q9-axis")
        lens = element(self.t, "q9-lens")
        self.lens_x = float(lens.get("x")) + float(lens.get("width")) / 2
        self.axis_y = self.axis[0][1]

    def crossing(self, n):
        """Where the outgoing ray n crosses the axis (x)."""
        p, q = points(self.t, f"q9-ray-{n}-out")
        return p[0] + (self.axis_y - p[1]) * (q[0] - p[0]) / (q[1] - p[1])

    def test_axis_is_horizontal(self):
        self.assertAlmostEqual(line_angle(direction(*self.axis), 0), 0, delta=0.1)

    def test_rays_come_parallel_to_the_axis_above_it_and_bend_at_the_lens(self):
        for n in (1, 2):
            inc = points(self.t, f"q9-ray-{n}-in")
            out = points(self.t, f"q9-ray-{n}-out")
            self.assertAlmostEqual(line_angle(direction(inc[0], inc[-1]), 0), 0, delta=0.1)
            self.assertLess(inc[0][1], self.axis_y)
            self.assertLess(inc[0][0], self.lens_x)
            self.assertAlmostEqual(inc[-1][0], self.lens_x, delta=1)
            self.assertLess(math.dist(inc[-1], out[0]), 1)
            # bent down towards the axis, and on past it to the lower right
            self.assertGreater(out[-1][1], self.axis_y)

    def test_both_rays_cross_the_axis_at_one_point(self):
        self.assertAlmostEqual(self.crossing(1), self.crossing(2), delta=1)
        self.assertGreater(self.crossing(1), self.lens_x)

    def test_the_5_cm_arrow_spans_the_lens_to_the_focus(self):
        focus = self.crossing(1)
        drop = points(self.t, "q9-focus-drop")
        self.assertAlmostEqual(drop[0][0], focus, delta=1)
        self.assertAlmostEqual(line_angle(direction(*drop), 90), 0, delta=0.1)
        arrow = points(self.t, "q9-focal-arrow")
        width = float(element(self.t, "q9-focal-arrow").get("stroke-width"))
        # the arrowheads' tips lie two line widths beyond the ends of the line
        ends = sorted(p[0] for p in arrow)
        self.assertAlmostEqual(ends[0] - 2 * width, self.lens_x, delta=1.5)
        self.assertAlmostEqual(ends[1] + 2 * width, focus, delta=1.5)
        self.assertEqual(element(self.t, "q9-focal-length").text, "5 см")


class Question10ShortSight(unittest.TestCase):
    """Image24: the three eye drawings.  Retina and lens positions come from the eye part
    (physics.svg#phys-eye: 260 x 200, lens centre (84, 100), retina (222, 100))."""

    def setUp(self):
        self.t = load("image24")

    def eye(self, row):
        use = element(self.t, f"q10-{row}-eye")
        k = float(use.get("width")) / 260
        x, y = float(use.get("x")), float(use.get("y"))
        return x + 84 * k, x + 222 * k, y + 100 * k   # lens x, retina x, axis y

    def axis_crossings(self, row):
        """x of every point where a ray of the row reaches the axis after the eye lens."""
        lens_x, _, axis_y = self.eye(row)
        xs = []
        for k in "ab":
            pts = points(self.t, f"q10-{row}-ray-{k}")
            xs += [p[0] for p in pts if p[0] > lens_x + 1 and abs(p[1] - axis_y) < 0.5]
        return xs

    def source_x(self, row):
        return float(element(self.t, f"q10-{row}-source").get("cx"))

    def test_rays_start_at_the_source_and_pass_the_eye_lens(self):
        for row in ("near", "far", "fixed"):
            lens_x, _, axis_y = self.eye(row)
            for k in "ab":
                pts = points(self.t, f"q10-{row}-ray-{k}")
                self.assertAlmostEqual(pts[0][0], self.source_x(row), delta=0.5)
                self.assertAlmostEqual(pts[0][1], axis_y, delta=0.5)
                at_lens = [p for p in pts if abs(p[0] - lens_x) < 0.5]
                self.assertEqual(len(at_lens), 1, (row, k))
                # through the pupil: the iris leaves 36 of the eye's 200 units either side
                scale = float(element(self.t, f"q10-{row}-eye").get("width")) / 260
                self.assertLess(abs(at_lens[0][1] - axis_y), 36 * scale)

    def test_near_source_is_focused_on_the_retina(self):
        retina = self.eye("near")[1]
        self.assertEqual([round(x - retina) for x in self.axis_crossings("near")], [0, 0])

    def test_distant_source_is_focused_in_front_of_the_retina(self):
        _, retina, _ = self.eye("far")
        self.assertGreater(self.source_x("near"), self.source_x("far") + 50)
        crossings = self.axis_crossings("far")
        self.assertEqual(len(crossings), 2)
        # far enough in front to be seen as such at the shown size (710 px shrink to 297:
        # 35 px become about 15)
        for x in crossings:
            self.assertLess(x, retina - 35)

    def test_diverging_lens_stands_a_little_in_front_of_the_eye(self):
        # spectacles are not pressed on the eye: on the axis the lens's concave back face
        # (57.5 of its 80 units) keeps a visible gap, outlines aside, from the front of the
        # cornea (33 of the eye's 260 units)
        use = element(self.t, "q10-fixed-lens")
        back = float(use.get("x")) + 57.5 * float(use.get("width")) / 80
        eye = element(self.t, "q10-fixed-eye")
        cornea = float(eye.get("x")) + 33 * float(eye.get("width")) / 260
        self.assertGreater(cornea - back, 10)
        self.assertLess(cornea - back, 30)

    def test_diverging_lens_brings_the_focus_back_to_the_retina(self):
        lens_x, retina, axis_y = self.eye("fixed")
        self.assertAlmostEqual(self.source_x("fixed"), self.source_x("far"), delta=0.5)
        self.assertEqual([round(x - retina) for x in self.axis_crossings("fixed")], [0, 0])
        dot = element(self.t, "q10-fixed-image")
        b = (float(dot.get("cx")), float(dot.get("cy")))
        self.assertAlmostEqual(b[1], axis_y, delta=0.5)
        # the blue dot lies nearer to the eye than the source
        self.assertGreater(b[0], self.source_x("fixed") + 50)
        use = element(self.t, "q10-fixed-lens")
        lens_d = float(use.get("x")) + float(use.get("width")) / 2
        self.assertTrue(b[0] < lens_d < lens_x)
        for k in "ab":
            pts = points(self.t, f"q10-fixed-ray-{k}")
            at_d = [p for p in pts if abs(p[0] - lens_d) < 0.5][0]
            at_eye = [p for p in pts if abs(p[0] - lens_x) < 0.5][0]
            # after the diverging lens the ray runs as if it came from the blue dot
            self.assertAlmostEqual(direction(b, at_d), direction(at_d, at_eye), delta=0.3)
            # spreading: farther from the axis at the eye than at the diverging lens
            self.assertGreater(abs(at_eye[1] - axis_y), abs(at_d[1] - axis_y))
            virtual = points(self.t, f"q10-fixed-virtual-{k}")
            self.assertLess(math.dist(virtual[0], b), 0.5)
            self.assertLess(math.dist(virtual[-1], at_d), 0.5)


class Question1Distance(unittest.TestCase):
    """Image15: the arrow runs from the Sun to the Earth and carries the distance."""

    def setUp(self):
        self.t = load("image15")

    def centre(self, ident, radius_units, size_units):
        use = element(self.t, ident)
        k = float(use.get("width")) / size_units
        return (float(use.get("x")) + size_units / 2 * k,
                float(use.get("y")) + size_units / 2 * k), radius_units * k

    def test_distance_reads_150_000_000_km_in_groups_of_three(self):
        self.assertEqual(element(self.t, "q1-distance").text, "150 000 000 км")

    def test_arrow_points_from_the_sun_to_the_earth(self):
        sun, sun_r = self.centre("q1-sun", 90, 400)
        earth, earth_r = self.centre("q1-earth", 90, 200)
        pts = points(self.t, "q1-arrow")
        tail = ((pts[0][0] + pts[-1][0]) / 2, (pts[0][1] + pts[-1][1]) / 2)
        tip = max(pts, key=lambda p: math.dist(p, tail))
        self.assertLess(math.dist(tail, sun), sun_r + 20)
        self.assertLess(math.dist(tip, earth), earth_r + 10)
        self.assertAlmostEqual(direction(tail, tip), direction(sun, earth), delta=1)


if __name__ == "__main__":
    unittest.main()
