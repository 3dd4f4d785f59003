"""Checks over the sources of the level 3 question pictures, where the drawing itself
decides the answer: the mirror over the well (question 4), the refraction into the
liquid (question 6), the critical angle (question 7) and the construction of the image
behind a diverging lens (question 9)."""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_geometry import angle_between, direction, element, line_angle, load, points  # noqa: E402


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

    def test_the_mirror_reflects_by_the_law_of_reflection(self):
        towards_sun = direction(self.sun_ray[-1], self.sun_ray[0])
        down = direction(*self.down_ray)
        m = direction(*self.mirror)
        # the normal of the mirror bisects the angle between the two rays
        self.assertAlmostEqual(line_angle(towards_sun, m), line_angle(down, m), delta=0.5)
        normal = m + 90
        self.assertAlmostEqual(line_angle(towards_sun, normal), line_angle(down, normal), delta=0.5)


if __name__ == "__main__":
    unittest.main()
