#!/usr/bin/env python3
"""Each solver is one file that builds alone, so code that several solvers need is copied, not
shared. A copied piece stands between two marker lines,

    // ---- block NAME: begin ...
    // ---- block NAME: end ----

and every copy of block NAME must be the same, byte for byte. The blocks `common`, `io` and `new`
(the failure, input/output and memory paths) are in every solver.

usage: blocks_test.py [unittest args]
"""
import os
import re
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NOT_SOLVERS = {"tests", "tools", "bench", "fuzz"}
IN_EVERY_SOLVER = ("common", "io", "new")
MARKER = re.compile(r"^// ---- block ([a-z_]+): (begin|end)\b.*$")


def solver_sources():
    """The solver files: <folder>/<program>.cpp in the top-level folders of the problems."""
    sources = []
    for folder in sorted(os.listdir(ROOT)):
        path = os.path.join(ROOT, folder)
        if folder.startswith(".") or folder.startswith("build") or folder in NOT_SOLVERS or not os.path.isdir(path):
            continue
        sources += [os.path.join(folder, f) for f in sorted(os.listdir(path)) if f.endswith(".cpp")]
    return sources


def blocks(text):
    """{name: block text from its begin line to its end line}; raises on unbalanced markers."""
    found, open_name, start = {}, None, None
    lines = text.splitlines(keepends=True)
    for i, line in enumerate(lines):
        m = MARKER.match(line)
        if not m:
            continue
        name, edge = m.groups()
        if edge == "begin":
            if open_name is not None:
                raise ValueError(f"block {name} begins inside block {open_name} (line {i + 1})")
            if name in found:
                raise ValueError(f"block {name} appears twice")
            open_name, start = name, i
        else:
            if name != open_name:
                raise ValueError(f"end of block {name} without its begin (line {i + 1})")
            found[name] = "".join(lines[start:i + 1])
            open_name = None
    if open_name is not None:
        raise ValueError(f"block {open_name} has no end")
    return found


class Blocks(unittest.TestCase):
    def setUp(self):
        self.sources = solver_sources()
        self.assertEqual(len(self.sources), 12, self.sources)
        self.found = {}
        for source in self.sources:
            with open(os.path.join(ROOT, source), encoding="utf-8") as f:
                with self.subTest(source=source):
                    self.found[source] = blocks(f.read())

    def test_every_solver_has_the_shared_blocks(self):
        for source, found in self.found.items():
            for name in IN_EVERY_SOLVER:
                self.assertIn(name, found, f"{source} lacks block {name}")

    def test_copies_are_identical(self):
        copies = {}
        for source, found in self.found.items():
            for name, text in found.items():
                copies.setdefault(name, []).append((source, text))
        for name, places in copies.items():
            first_source, first = places[0]
            for source, text in places[1:]:
                with self.subTest(block=name, source=source):
                    self.assertEqual(text, first, f"block {name} differs between {first_source} and {source}")

    def test_markers_are_checked(self):
        text = "a\n// ---- block x: begin\nb\n// ---- block x: end ----\n"
        self.assertEqual(blocks(text), {"x": "// ---- block x: begin\nb\n// ---- block x: end ----\n"})
        for broken in ("// ---- block x: begin\n", "// ---- block x: end ----\n",
                       "// ---- block x: begin\n// ---- block y: begin\n"):
            with self.assertRaises(ValueError):
                blocks(broken)


if __name__ == "__main__":
    unittest.main()
