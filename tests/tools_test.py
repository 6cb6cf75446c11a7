#!/usr/bin/env python3
"""tools/compare and tools/hunt against the built solvers: usage: tools_test.py BUILD_DIR [unittest args]."""
import os
import re
import subprocess
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ROOT, "build")


def tool(name, *args, stdin=b""):
    p = subprocess.run([sys.executable, os.path.join(ROOT, "tools", name), *args, "--build", BUILD],
                       input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)
    return p.returncode, p.stdout.decode(), p.stderr.decode()


def built(*programs):
    return all(os.access(os.path.join(BUILD, "bin", p), os.X_OK) for p in programs)


class Compare(unittest.TestCase):
    def test_agreeing_solvers(self):
        status, out, _ = tool("compare", "fracprod", stdin=b"3")
        self.assertEqual(status, 0, out)
        for name in ("fracprod_closed", "fracprod_stepwise", "fracprod_deferred"):
            self.assertRegex(out, rf"{name}\s+0\s+5 8\s")
        self.assertEqual(out.splitlines()[-1], "answers agree")

    def test_differing_solvers_are_named(self):
        status, out, _ = tool("compare", "fracprod", stdin=b"12")
        self.assertEqual(status, 1, out)
        self.assertIn("2319837962459 1795101066793", out)
        self.assertEqual(out.splitlines()[-1],
                         "answers differ: fracprod_closed = fracprod_stepwise | fracprod_deferred")

    def test_instance_from_file_and_program_errors_shown(self):
        path = os.path.join(BUILD, "compare-test.in")
        with open(path, "wb") as f:
            f.write(b"oops")
        status, out, _ = tool("compare", "fracprod", path)
        self.assertEqual(status, 0, out)
        self.assertIn("fracprod_deferred stderr: fracprod_deferred: ", out)
        self.assertRegex(out, r"fracprod_closed\s+2\s")

    def test_one_solver_problem(self):
        status, out, _ = tool("compare", "tiersum", stdin=b"3 7")
        self.assertEqual(status, 0, out)
        self.assertRegex(out, r"tiersum\s+0\s+540\\n")

    def test_unknown_problem(self):
        status, _, err = tool("compare", "nosuch", stdin=b"1")
        self.assertEqual(status, 2)
        self.assertIn("unknown problem", err)


class Hunt(unittest.TestCase):
    def test_fracprod_wrap_points(self):
        status, out, _ = tool("hunt", "fracprod", "--seed", "3", "--budget", "60")
        self.assertEqual(status, 0, out)
        blocks = out.split("part ways")
        self.assertRegex(out, r"fracprod_closed and fracprod_deferred part ways.*\n  instance: 12\n")
        self.assertRegex(out, r"fracprod_closed and fracprod_stepwise part ways.*\n  instance: 1664510\n")
        self.assertIn("-1152922241303950080 2305842921117090049", out)
        self.assertGreater(len(blocks), 3)

    @unittest.skipUnless(built("dotpair_buckets", "dotpair_scan"), "dot-product solvers not built")
    def test_dotpair_hit_only_modulo_2_32(self):
        status, out, _ = tool("hunt", "dotpair", "--seed", "1", "--budget", "30")
        self.assertEqual(status, 0, out)
        m = re_search(r"part ways \(hit only modulo 2\^32\).*\n  instance: (.*)\n.*dotpair_buckets\s+status 0: \n"
                      r".*dotpair_scan\s+status 0: (\d+) (\d+)", out)
        tokens = [int(t) for t in m.group(1).split()]
        k, recs = tokens[1], list(zip(tokens[2::2], tokens[3::2]))
        i, j = int(m.group(2)) - 1, int(m.group(3)) - 1
        total = recs[i][0] * recs[j][0] + recs[i][1] * recs[j][1]
        self.assertNotEqual(total, k)
        self.assertEqual(total % (1 << 32), k % (1 << 32))

    @unittest.skipUnless(built("stickmax_table", "stickmax_layered"), "stick-digit solvers not built")
    def test_stickdigits_list_order(self):
        status, out, _ = tool("hunt", "stickdigits", "--seed", "1", "--budget", "30")
        self.assertEqual(status, 0, out)
        m = re_search(r"part ways \(list order\).*\n  instance: (.*)\n", out)
        tokens = m.group(1).split()
        digits = tokens[2:]
        self.assertNotEqual(digits, sorted(digits, key=int))
        # Sorted, the same list gives both solvers the same answer.
        sorted_instance = " ".join(tokens[:2] + sorted(digits, key=int)).encode()
        status, out, _ = tool("compare", "stickdigits", stdin=sorted_instance)
        self.assertEqual(status, 0, out)


def re_search(pattern, text):
    m = re.search(pattern, text)
    if m is None:
        raise AssertionError(f"no match for {pattern!r} in:\n{text}")
    return m


if __name__ == "__main__":
    unittest.main()
