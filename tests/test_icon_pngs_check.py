#!/usr/bin/python3
"""The staleness check of the desktop icons: a changed SVG marks the drawn sizes, a
changed window icon marks the 32 x 32 one, and a PNG edited or lost after it was made
fails too; an untouched folder passes."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ICON = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "icon")


class IconPngsCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.icon = os.path.join(self.tmp, "icon")
        shutil.copytree(ICON, self.icon)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def check(self):
        return subprocess.run([sys.executable, os.path.join(self.icon, "render_pngs.py"),
                               "--check"], capture_output=True, text=True)

    def append(self, name, data):
        with open(os.path.join(self.icon, name), "ab") as f:
            f.write(data)

    def test_untouched_folder_passes(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_changed_svg_marks_the_drawn_sizes(self):
        self.append("light-phenomena.svg", b"<!-- changed -->\n")
        result = self.check()
        self.assertEqual(result.returncode, 1)
        for size in (48, 64, 128, 256):
            self.assertIn(f"light-phenomena-{size}.png was not made from the current "
                          "light-phenomena.svg", result.stdout)
        self.assertNotIn("light-phenomena-32.png", result.stdout)

    def test_changed_window_icon_marks_32(self):
        self.append("light-phenomena.ico", b"\0")
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("light-phenomena-32.png was not made from the current "
                      "light-phenomena.ico", result.stdout)
        self.assertNotIn("light-phenomena-48.png", result.stdout)

    def test_edited_png_fails(self):
        self.append(os.path.join("png", "light-phenomena-128.png"), b"\0")
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("light-phenomena-128.png was changed after it was made", result.stdout)

    def test_missing_png_fails(self):
        os.remove(os.path.join(self.icon, "png", "light-phenomena-64.png"))
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("light-phenomena-64.png is missing", result.stdout)

    def test_remaking_the_32_needs_no_tool(self):
        # The 32 x 32 PNG is decoded from the .ico in Python: made again with an empty
        # PATH (no rsvg-convert), it comes out byte for byte as committed.
        png = os.path.join(self.icon, "png", "light-phenomena-32.png")
        with open(png, "rb") as f:
            committed = f.read()
        os.remove(png)
        result = subprocess.run([sys.executable, os.path.join(self.icon, "render_pngs.py")],
                                capture_output=True, text=True, env={"PATH": ""})
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(png, "rb") as f:
            self.assertEqual(f.read(), committed)
        self.assertEqual(self.check().returncode, 0)


if __name__ == "__main__":
    unittest.main()
