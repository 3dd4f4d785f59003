#!/usr/bin/python3
"""The staleness check of the picture pipeline: a source or a part changed without
rendering again must fail the check; an untouched tree passes."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


class RenderCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.assets = os.path.join(self.tmp, "assets")
        shutil.copytree(ASSETS, self.assets)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def check(self):
        return subprocess.run([sys.executable, os.path.join(self.assets, "render.py"), "--check"],
                              capture_output=True, text=True)

    def test_untouched_tree_passes(self):
        self.assertEqual(self.check().returncode, 0)

    def test_changed_source_fails(self):
        with open(os.path.join(self.assets, "pictures", "src", "image05.svg"), "a") as f:
            f.write("<!-- changed -->\n")
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("image05", result.stdout)

    def test_changed_part_fails_for_its_users(self):
        parts = os.path.join(self.assets, "pictures", "parts")
        os.makedirs(parts, exist_ok=True)
        with open(os.path.join(parts, "zz-probe.svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg"><defs><g id="zz-probe"/></defs></svg>')
        src = os.path.join(self.assets, "pictures", "src", "image07.svg")
        with open(src) as f:
            text = f.read()
        with open(src, "w") as f:
            f.write(text.replace("</svg>", '<use href="../parts/zz-probe.svg#zz-probe"/></svg>'))
        # Record the new source as rendered, without rendering, then change only the part.
        subprocess.run([sys.executable, "-c", f"""
import sys; sys.path.insert(0, {self.assets!r})
import render
m = render.read_manifest(); m['image07'] = render.source_hash('image07'); render.write_manifest(m)
"""], check=True)
        self.assertEqual(self.check().returncode, 0)
        with open(os.path.join(parts, "zz-probe.svg"), "a") as f:
            f.write("\n")
        result = self.check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("image07", result.stdout)

    def test_missing_jpeg_fails(self):
        os.remove(os.path.join(self.assets, "pictures", "image39.jpg"))
        self.assertEqual(self.check().returncode, 1)


if __name__ == "__main__":
    unittest.main()
