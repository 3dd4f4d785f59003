"""Checks over the sources of the level 2 question pictures, where the drawing decides
the answer: the angles of the rays and where the data stand."""

import math
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_geometry import load, element, points, direction, angle_between, line_angle  # noqa: E402


def arc_ends(tree, ident):
    """Start and end point of a one-segment arc path 'M x y A r r 0 f f x y', and its radius."""
    d = element(tree, ident).get("d")
    v = [float(x) for x in re.findall(r"-?\d*\.?\d+", d)]
    return (v[0], v[1]), (v[7], v[8]), v[2]


def dist(p, q):
    return math.hypot(q[0] - p[0], q[1] - p[1])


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
        self.assertLess(dist(self.vertex, self.ref[0]), 1)
        self.assertLess(dist(self.vertex, self.normal[0]), 1)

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

    def test_arc_lies_between_the_incoming_ray_and_the_ground(self):
        a, b, r = arc_ends(self.t, "q4-arc")
        for p in (a, b):
            self.assertAlmostEqual(dist(self.vertex, p), r, delta=1)
        ends = sorted([direction(self.vertex, a), direction(self.vertex, b)], key=lambda x: x % 360)
        self.assertAlmostEqual(ends[0] % 360, 160, delta=0.5)   # along the ray to the Sun
        self.assertAlmostEqual(ends[1] % 360, 180, delta=0.5)   # along the ground to the left


if __name__ == "__main__":
    unittest.main()
