#!/usr/bin/env python3
"""Each solver is one file that builds alone, so code that several solvers need is copied, not
shared: every marked block in a solver of programs.txt is the same, byte for byte, as its master in
blocks/<name>.inc (tools/blocks write makes it so; tools/kit/blocks.py has the rules).

usage: blocks_test.py [unittest args]
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tools"))
from kit import blocks  # noqa: E402


class Blocks(unittest.TestCase):
    def test_every_copy_is_its_master(self):
        problems = blocks.check()
        self.assertFalse(problems, "".join(text for _, _, text in problems[:1])
                         + "".join(f"{f}:{n}: differs too\n" for f, n, _ in problems[1:]))

    def test_markers_are_checked(self):
        text = "a\n// ---- block x: begin\nb\n// ---- block x: end ----\n"
        self.assertEqual(blocks.find(text), {"x": (1, 4, "// ---- block x: begin\nb\n// ---- block x: end ----\n")})
        for broken in ("// ---- block x: begin\n", "// ---- block x: end ----\n",
                       "// ---- block x: begin\n// ---- block y: begin\n"):
            with self.assertRaises(blocks.BlockError):
                blocks.find(broken)

    def test_a_difference_is_shown_at_its_line(self):
        master = "".join(f"// ---- block x: begin\n" if i == 0 else f"line {i}\n" for i in range(10))
        master += "// ---- block x: end ----\n"
        copy = master.replace("line 6\n", "line six\n")
        diff, line = blocks.first_difference("x", "p/p.cpp", 20, master, copy)
        self.assertEqual(line, 27)
        self.assertIn("p/p.cpp:27: block x differs from blocks/x.inc\n", diff)
        self.assertIn("-line 6\n+line six\n", diff)


if __name__ == "__main__":
    unittest.main()
