#!/usr/bin/env python3
"""Each solver is one file that builds alone, so code that several solvers need is copied, not
shared: every marked block in a solver of programs.txt is the same, byte for byte, as its master in
blocks/<name>.inc (tools/blocks write makes it so; tools/kit/blocks.py has the rules).

usage: blocks_test.py [unittest args]
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(
    0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tools")
)
from kit import blocks  # noqa: E402


class Blocks(unittest.TestCase):
    def test_every_copy_is_its_master(self):
        problems = blocks.check()
        self.assertFalse(
            problems,
            "".join(text for _, _, text in problems[:1])
            + "".join(f"{f}:{n}: differs too\n" for f, n, _ in problems[1:]),
        )

    def test_markers_are_checked(self):
        text = "a\n// ---- block x: begin\nb\n// ---- block x: end ----\n"
        self.assertEqual(
            blocks.find(text),
            {"x": (1, 4, "// ---- block x: begin\nb\n// ---- block x: end ----\n")},
        )
        for broken in (
            "// ---- block x: begin\n",
            "// ---- block x: end ----\n",
            "// ---- block x: begin\n// ---- block y: begin\n",
        ):
            with self.assertRaises(blocks.BlockError):
                blocks.find(broken)

    def test_a_difference_is_shown_at_its_line(self):
        master = "".join(
            f"// ---- block x: begin\n" if i == 0 else f"line {i}\n" for i in range(10)
        )
        master += "// ---- block x: end ----\n"
        copy = master.replace("line 6\n", "line six\n")
        diff, line = blocks.first_difference("x", "p/p.cpp", 20, master, copy)
        self.assertEqual(line, 27)
        self.assertIn("p/p.cpp:27: block x differs from blocks/x.inc\n", diff)
        self.assertIn("-line 6\n+line six\n", diff)


class Tool(unittest.TestCase):
    """write, check and adopt on a tree of two solvers of one block."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = self.tmp.name
        os.makedirs(os.path.join(root, "blocks"))
        os.makedirs(os.path.join(root, "a"))
        body = "one\ntwo\n// ---- block x: end ----\n"
        self.master = blocks.master_begin("x") + body
        self.block = blocks.copy_begin("x") + body
        for name in ("p", "q"):
            with open(os.path.join(root, "a", f"{name}.cpp"), "w") as f:
                f.write(f"// {name}\n{self.block}int main() {{}}\n")
        with open(os.path.join(root, "blocks", "x.inc"), "w") as f:
            f.write(self.master)
        patches = [
            mock.patch.object(blocks, "ROOT", root),
            mock.patch.object(blocks, "MASTERS", os.path.join(root, "blocks")),
            mock.patch.object(blocks, "SOLVERS", {"a": ["p", "q"]}),
            mock.patch.object(blocks, "IN_EVERY_SOLVER", ("x",)),
        ]
        for p in patches:
            p.start()
            self.addCleanup(p.stop)
        self.addCleanup(self.tmp.cleanup)

    def source(self, name):
        with open(os.path.join(self.tmp.name, "a", f"{name}.cpp")) as f:
            return f.read()

    def put(self, path, text):
        with open(os.path.join(self.tmp.name, path), "w") as f:
            f.write(text)

    def test_a_change_to_a_copy_is_found_then_adopted_and_written(self):
        self.assertEqual(blocks.check(), [])
        changed = self.source("q").replace("two", "TWO")
        with open(os.path.join(self.tmp.name, "a", "q.cpp"), "w") as f:
            f.write(changed)
        [(source, line, text)] = blocks.check()
        self.assertEqual((source, line), ("a/q.cpp", 4))
        self.assertTrue(blocks.adopt("x", "q"))
        self.assertEqual(blocks.write(), ["a/p.cpp"])
        self.assertEqual(blocks.check(), [])
        self.assertIn("TWO", self.source("p"))
        self.assertFalse(blocks.adopt("x", "q"))

    def test_the_master_says_it_is_the_master(self):
        self.assertIn("(a copy of blocks/x.inc", self.source("p"))
        self.put("blocks/x.inc", self.block)  # a master that calls itself a copy
        with self.assertRaises(blocks.BlockError):
            blocks.check()

    def test_what_a_block_needs_is_checked_in_each_solver(self):
        # Block x needs <vector> and block y before it; q has both, p has neither at first.
        needs = "// Needs: <vector>; blocks: y\n"
        self.put("blocks/x.inc", self.master.replace("\n", "\n" + needs, 1))
        y = blocks.master_begin("y") + "// ---- block y: end ----\n"
        self.put("blocks/y.inc", y)
        x = blocks.copy_begin("x") + needs + "one\ntwo\n// ---- block x: end ----\n"
        y_copy = blocks.copy_begin("y") + "// ---- block y: end ----\n"
        self.put("a/q.cpp", f"#include <vector>\n{y_copy}{x}")
        cases = [
            (
                f"{x}{y_copy}",
                ["block x needs <vector>", "block x needs block y declared before it"],
            ),
            (f"#include <vector>\n{x}", ["block x needs block y declared before it"]),
            (f"#include <vector>\n{x}{y_copy}", ["block x needs block y declared before it"]),
            (f"#include <vector>\n{y_copy}{x}", []),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.put("a/p.cpp", text)
                found = [m for f, _, m in blocks.check() if f == "a/p.cpp"]
                self.assertEqual(len(found), len(expected), found)
                for message, part in zip(found, expected):
                    self.assertIn(part, message)
                self.assertEqual([m for _, _, m in blocks.unmet_all()], found)
        self.put("blocks/x.inc", self.master.replace("\n", "\n// Needs: vector\n", 1))
        with self.assertRaises(blocks.BlockError):
            blocks.check()

    def test_a_block_without_master_or_a_missing_block_is_told(self):
        os.unlink(os.path.join(self.tmp.name, "blocks", "x.inc"))
        self.assertEqual([f for f, _, _ in blocks.check()], ["a/p.cpp", "a/q.cpp"])
        with self.assertRaises(blocks.BlockError):
            blocks.write()
        with self.assertRaises(blocks.BlockError):
            blocks.adopt("x", "r")


class Command(unittest.TestCase):
    """The command on this tree: read-only uses only."""

    def run_tool(self, *args):
        tool = os.path.join(
            os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tools", "blocks"
        )
        return subprocess.run([sys.executable, tool, *args], capture_output=True, text=True)

    def test_check_and_list(self):
        done = self.run_tool("check")
        self.assertEqual((done.returncode, done.stdout, done.stderr), (0, "", ""))
        done = self.run_tool("--json", "list")
        self.assertEqual(done.returncode, 0)
        users = json.loads(done.stdout)
        self.assertEqual(len(users["common"]), len(blocks.sources()))
        self.assertEqual(self.run_tool("adopt", "common", "no_such_program").returncode, 2)

    def test_help_options_anywhere_and_misuse_in_one_line(self):
        done = self.run_tool("--help")
        self.assertEqual(done.returncode, 0)
        text = " ".join(done.stdout.split())
        # The whole description, to its last sentence.
        self.assertIn("2 misuse or markers that do not pair up, 130, 143 or 129 interrupted", text)
        self.assertEqual(
            self.run_tool("list", "--json").stdout, self.run_tool("--json", "list").stdout
        )
        for args, message in [
            (["list", "--bogus"], "unknown option --bogus (see blocks --help)"),
            (["frob"], "unknown command 'frob'; one of: check, write, adopt, list"),
            ([], "no command; one of: check, write, adopt, list"),
            (["adopt", "common"], "adopt takes NAME PROGRAM, not 1"),
            (["check", "extra"], "check takes no other words, not 1"),
        ]:
            with self.subTest(args=args):
                done = self.run_tool(*args)
                self.assertEqual((done.returncode, done.stdout), (2, ""))
                self.assertRegex(done.stderr, rf"^blocks: {re.escape(message)}[^\n]*\n$")


if __name__ == "__main__":
    unittest.main()
