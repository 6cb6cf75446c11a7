#!/usr/bin/env python3
"""Each solver opens with its header, whose lines a reader (and this test) finds by their first
word: what the program reads and prints, then Method, Time, Widths, Tests, Source, Status and
Build, each starting a line of its own, in that order, once; a line that goes on runs over the
next lines. A header folded into one paragraph (a key inside a line) or missing a key fails here,
as does a Tests line that leaves out the program's own test file or a test that covers every
program (tests/*_test.cpp built from the table of program_table.h), or a Build line that is not
the one command that builds the file.

usage: headers_test.py [unittest args]
"""
import os
import re
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from kit import blocks  # noqa: E402

KEYS = ("Method:", "Time", "Widths:", "Tests:", "Source:", "Status:", "Build:")
KEY_AT = re.compile(r"(?:^|[.;] )(Method:|Time O\(|Widths:|Tests:|Source:|Status:|Build:)")


def header(text):
    """The header's lines: the comment lines up to the first line that is "//" alone or code."""
    lines = []
    for line in text.splitlines():
        if line == "//" or not line.startswith("// "):
            break
        lines.append(line[3:])
    return lines


def entries(lines, program):
    """{key: its text, continuation lines joined}, or an AssertionError saying what is wrong."""
    if not lines or not lines[0].startswith(f"{program}: "):
        raise AssertionError(f"the header must open with '{program}: ' and what it reads")
    found, order = {}, []
    key = None
    for number, line in enumerate(lines[1:], 2):
        starts = next(
            (k for k in KEYS if line.startswith(k + ("" if k.endswith(":") else " "))), None
        )
        inside = [m.group(1) for m in KEY_AT.finditer(line) if m.start() > 0]
        if inside:
            raise AssertionError(f"header line {number} folds {inside[0]} into a line: {line}")
        if starts:
            if starts in found:
                raise AssertionError(f"header line {number}: a second {starts}")
            key = starts
            found[key] = line
            order.append(key)
        elif key is None:
            found.setdefault("what", "")
        else:
            found[key] += " " + line
    missing = [k for k in KEYS if k not in found]
    if missing:
        raise AssertionError(f"the header has no line starting with {missing[0]}")
    if order != list(KEYS):
        raise AssertionError(f"the header's lines are in the order {order}, not {list(KEYS)}")
    return found


def every_program_tests():
    """The test files that iterate the table of every program."""
    tests = os.path.join(ROOT, "tests")
    return sorted(
        name
        for name in os.listdir(tests)
        if name.endswith("_test.cpp")
        and '#include "program_table.h"' in blocks.read(os.path.join("tests", name))
    )


class Headers(unittest.TestCase):
    def test_every_solver_has_its_header(self):
        table_tests = every_program_tests()
        self.assertIn("io_test.cpp", table_tests)
        for source in blocks.sources():
            problem, program = source[:-4].split("/")
            with self.subTest(program=program):
                text = blocks.read(source)
                found = entries(header(text), program)
                tests = found["Tests:"]
                self.assertIn(f"tests/{problem}_test.cpp", tests)
                self.assertIn(f"{problem}/problem.toml", tests)
                with_table = "table" in blocks.find(text, source)
                for name in table_tests:
                    if name == "memory_test.cpp" and not with_table:
                        self.assertNotIn(name, tests, "only a program with the block table")
                        continue
                    self.assertRegex(tests, rf"\b{re.escape(name)}\b", "a test of every program")
                self.assertEqual(
                    found["Build:"],
                    f"Build: g++ -std=c++20 -O2 -o {program} {program}.cpp "
                    "(C++20, this file alone).",
                )

    def test_folded_and_missing_lines_are_found(self):
        good = [
            "p: reads n.",
            "Method: a loop.",
            "Time O(n), memory O(1).",
            "Widths: 64-bit.",
            "Tests: tests/x_test.cpp; and",
            "tests/io_test.cpp.",
            "Source: summation.",
            "Status: verified.",
            "Build: g++ p.cpp.",
        ]
        self.assertEqual(
            entries(good, "p")["Tests:"], "Tests: tests/x_test.cpp; and tests/io_test.cpp."
        )
        folded = good[:6] + ["Source: summation. Status: verified. Build: g++ p.cpp."]
        missing = good[:4] + good[6:]
        swapped = good[:1] + [good[2], good[1]] + good[3:]
        for name, lines in (
            ("folded", folded),
            ("folded Time", good[:2] + ["Method: a loop. Time O(n)."] + good[3:]),
            ("missing", missing),
            ("out of order", swapped),
            ("twice", good + ["Status: again."]),
            ("no program", good[1:]),
        ):
            with self.subTest(name):
                with self.assertRaises(AssertionError):
                    entries(lines, "p")


if __name__ == "__main__":
    unittest.main()
