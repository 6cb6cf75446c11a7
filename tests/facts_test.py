#!/usr/bin/env python3
"""Each problem's problem.toml against what it describes: the bounds against the constants in the
solver's source and against the built program (the least and most accepted values answer, the
next ones are refused; the accepted side only where it answers quickly) and against the models
of fuzz/triage.py, the work tables against where their programs refuse, the programs against programs.txt, and the divergences against those
tools/kit/hunting.py holds for now. Without a problem, the checks of the loader itself.

usage: facts_test.py BIN_DIR PROBLEM [unittest args]     # one problem's file
       facts_test.py BIN_DIR common [unittest args]      # the loader, and what spans all files
A program in $SOLVERS_BIN_DIR is run in place of the one in BIN_DIR, as in the other tests.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN_DIR, SUBJECT = sys.argv.pop(1), sys.argv.pop(1)
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.join(ROOT, "bench"))
sys.path.insert(0, os.path.join(ROOT, "fuzz"))

from kit import facts, hunting  # noqa: E402

SECONDS = 60


def program_path(program):
    other = os.environ.get("SOLVERS_BIN_DIR")
    if other and os.access(os.path.join(other, program), os.X_OK):
        return os.path.join(other, program)
    return os.path.join(BIN_DIR, program)


def run(program, instance):
    p = subprocess.run(
        [program_path(program)], input=instance, capture_output=True, timeout=SECONDS
    )
    return p.returncode, p.stdout, p.stderr.decode(errors="replace")


def source_constant(text, name):
    """The value of `constexpr <type> name = <integer literal>;` in a source, which must be there once."""
    found = re.findall(
        rf"^\s*constexpr\s+[\w:\s]+?\b{name}\s*=\s*([0-9][0-9']*)[uUlL]*\s*;", text, re.M
    )
    if len(found) != 1:
        raise AssertionError(
            f"expected one constexpr {name} with an integer literal, found {len(found)}"
        )
    return int(found[0].replace("'", ""))


def from_source(text, expression):
    name, sign, number = facts.MOST_FROM.fullmatch(expression).groups()
    value = source_constant(text, name)
    return value + int(number) if sign == "+" else value - int(number) if sign == "-" else value


class Problem(unittest.TestCase):
    """One problem's file against the sources, the built programs and the tools."""

    def setUp(self):
        self.p = facts.problem(SUBJECT)

    def test_bounds_are_the_constants_of_the_source(self):
        for b in self.p.bounds:
            if b.most_from is None:
                continue
            with open(os.path.join(ROOT, self.p.name, b.program + ".cpp"), encoding="utf-8") as f:
                text = f.read()
            with self.subTest(program=b.program, token=b.token):
                self.assertEqual(
                    from_source(text, b.most_from), b.most, f"{b.most_from} in {b.program}.cpp"
                )

    def test_programs_answer_inside_their_bounds_and_refuse_beyond(self):
        for b in self.p.bounds:
            edges = [(v, v - 1) for v in [b.least] if v is not None] + [
                (v, v + 1) for v in [b.most] if v is not None
            ]
            for inside, outside in edges:
                with self.subTest(program=b.program, token=b.token, refused=outside):
                    status, out, err = run(b.program, b.refused(outside))
                    self.assertEqual((status, out), (2, b""), err)
                    self.assertRegex(err, rf"^{b.program}: [^\n]+\n$")
                if b.cheap:
                    with self.subTest(program=b.program, token=b.token, accepted=inside):
                        status, out, err = run(b.program, b.accepted(inside))
                        self.assertIn(status, (0, 1), err)
                        self.assertEqual(err, "")

    def test_work_tables_end_where_the_loop_does(self):
        # Past most the token is refused, below 1 answered or refused: no pass is made there, so a
        # hunt runs such instances rather than count them as time-outs.
        for w in self.p.works:
            with self.subTest(program=w.program, token=w.token):
                status, out, err = run(w.program, w.instance(w.most + 1))
                self.assertEqual((status, out), (2, b""), err)
                self.assertEqual(w.passes(w.instance(w.most + 1)), 0)
                status, _, err = run(w.program, w.instance(0))
                self.assertIn(status, (0, 1, 2), err)
                self.assertEqual(
                    (w.passes(w.instance(0)), w.passes(w.instance(w.most))), (0, w.most)
                )
                for b in self.p.bounds:
                    if (b.program, b.token) == (w.program, w.token) and b.most is not None:
                        self.assertEqual(w.most, b.most, "the work's most and the bound's")

    def test_fuzz_triage_refuses_where_the_programs_do(self):
        # Past a limit of the source the input asks for no work (1 step); at the limit it does.
        import triage

        for b in self.p.bounds:
            if b.most_from is None:
                continue
            with self.subTest(program=b.program, token=b.token):
                self.assertEqual(triage.asked_work(b.program, b.refused(b.most + 1)), 1)
                if b.cheap or not b.repeat:
                    self.assertNotEqual(triage.asked_work(b.program, b.accepted(b.most)), 1)

    def test_programs_are_those_of_programs_txt(self):
        with open(os.path.join(ROOT, "programs.txt"), encoding="utf-8") as f:
            listed = [
                line.strip().split("/")[1] for line in f if line.startswith(self.p.name + "/")
            ]
        self.assertEqual(list(self.p.programs), listed)
        self.assertEqual(self.p.reference, listed[0])

    def test_a_problem_of_several_programs_has_a_hunt(self):
        # tools/hunt searches where the solvers part ways: it needs a strategy to draw instances,
        # and the file says what it must find.
        several = len(self.p.programs) > 1
        self.assertEqual(self.p.name in hunting.STRATEGIES, several)
        self.assertEqual(bool(self.p.divergences), several)

    def test_stick_costs_are_the_same_everywhere(self):
        # Each solver stands alone, so the costs of the digits are copied; the copies stay equal.
        if self.p.name != "stickdigits":
            self.skipTest("stick costs are the stick digits' alone")
        import triage

        copies = {"fuzz/triage.py": triage.STICKS}
        sources = [f"stickdigits/{program}.cpp" for program in self.p.programs]
        for path in sources + ["tests/stickdigits_test.cpp"]:
            with open(os.path.join(ROOT, path), encoding="utf-8") as f:
                found = re.findall(r"int k?[Cc]ost\[10\] = \{([0-9, ]+)\};", f.read())
            self.assertEqual(len(found), 1, path)
            copies[path] = [int(v) for v in found[0].split(",")]
        self.assertEqual(len({tuple(c) for c in copies.values()}), 1, copies)


FIXTURE = """\
problem = "tiny"
title = "Tiny"
reference = "tiny_one"

[[program]]
name = "tiny_one"

[[program.bound]]
token = "n"
most = 9
most_from = "kMost"
reason = "one digit"
probe = "{} 0"
cheap = true

[[program]]
name = "tiny_two"

[program.work]
token = "m"
probe = "1 {}"
most = 1000
per_second = 100
about = "one pass a unit of m"

[gen]
size = "n"
negative = false
input_grows = false

[[gen.kind]]
name = "value"
about = "n = the size"
sizes = [3, "18446744073709551615"]
large = 9

[[divergence]]
first = "tiny_one"
second = "tiny_two"
kind = "differ"

[chart]
size_label = "n"

[bench]
cases = [
    {name = "tiny_3", program = "tiny_two", kind = "value", size = 3, series = "tiny", digest = "0123456789abcdef"},
]
"""


class Loader(unittest.TestCase):
    """The loader on a small tree of its own: a good file, then one fault at a time."""

    def tree(self, text, listed="tiny/tiny_one\ntiny/tiny_two\n"):
        root = tempfile.mkdtemp(prefix="facts-test-")
        self.addCleanup(shutil.rmtree, root)
        os.makedirs(os.path.join(root, "tiny"))
        for name in ("tiny_one", "tiny_two"):
            open(os.path.join(root, "tiny", name + ".cpp"), "w").close()
        with open(os.path.join(root, "programs.txt"), "w") as f:
            f.write("# a comment line\n" + listed)
        with open(os.path.join(root, "tiny", "problem.toml"), "w") as f:
            f.write(text)
        return root

    def test_a_good_file(self):
        root = self.tree(FIXTURE)
        p = facts.problem("tiny", root)
        self.assertEqual(
            (p.reference, p.programs, p.kinds[0].sizes),
            ("tiny_one", ("tiny_one", "tiny_two"), (3, 2**64 - 1)),
        )
        self.assertEqual(facts.bounds("tiny_one", root)[0].accepted(9), b"9 0")
        self.assertEqual(
            [c.name for c in facts.bench_cases(root)],
            ["tiny_3", "tiny_one_startup", "tiny_two_startup"],
        )
        self.assertEqual(facts.digests(root)["tiny_one_startup"], "e3b0c44298fc1c14")
        work = facts.work("tiny_two", root)
        self.assertEqual(
            [work.seconds(i) for i in (b"1 500", b"1 -5\n", b"1 1001", b"1 x", b"1", b" 7\n 50 9")],
            [5.0, 0.0, 0.0, 0.0, 0.0, 0.5],
        )
        self.assertIsNone(facts.work("tiny_one", root))

    def test_faults_are_named_with_file_and_key(self):
        faults = [
            ('reference = "tiny_one"\n', "", "tiny/problem.toml: missing key 'reference'"),
            ('reference = "tiny_one"', 'reference = "tiny_two"', "reference: expected 'tiny_one'"),
            ('title = "Tiny"', 'title = "Tiny"\ncolour = 1', "unknown key 'colour'"),
            (
                "cheap = true",
                'cheap = "yes"',
                "program[0].bound[0].cheap: expected true or false, not 'yes'",
            ),
            (
                "most = 9",
                'most = "nine"',
                "program[0].bound[0].most: expected an integer, not 'nine'",
            ),
            ('probe = "{} 0"', 'probe = "0"', "program[0].bound[0].probe: expected one {}"),
            (
                'most_from = "kMost"',
                'most_from = "kMost * 2"',
                "most_from: expected a constant, plus or minus",
            ),
            (
                'name = "tiny_two"',
                'name = "tiny_three"',
                "program: expected the programs of programs.txt",
            ),
            (
                'first = "tiny_one"',
                'first = "tiny_nine"',
                "divergence[0].first: 'tiny_nine' is not a program",
            ),
            (
                'kind = "value", size',
                'kind = "random", size',
                "bench.cases[0].kind: 'random' is not a kind of tiny",
            ),
            (
                'digest = "0123456789abcdef"',
                'digest = "0123"',
                "bench.cases[0].digest: expected 16 lower-case hex",
            ),
            ("sizes = [3,", "sizes = [-3,", "gen.kind[0].sizes: a size below 0"),
            ("size = 3,", "size = -3,", "bench.cases[0].size: a size below 0"),
            (
                "size = 3,",
                "size = 3, status = 3,",
                "bench.cases[0].status: expected an exit status",
            ),
            ("[chart]", "[chart", "tiny/problem.toml: "),
            ("per_second = 100", "per_second = 0", "program[1].work.per_second: expected passes"),
            ('probe = "1 {}"', 'probe = "1{}"', "program[1].work.probe: expected one token {}"),
            ('about = "one pass a unit of m"\n', "", "program[1].work: missing key 'about'"),
        ]
        for old, new, message in faults:
            with self.subTest(fault=new or f"no {old.strip()}"):
                self.assertIn(old, FIXTURE)
                with self.assertRaises(facts.FactsError) as raised:
                    facts.problems(self.tree(FIXTURE.replace(old, new, 1)))
                self.assertIn(message, str(raised.exception))
                self.assertNotIn("\n", str(raised.exception))

    def test_files_and_programs_txt_must_match(self):
        with self.assertRaisesRegex(
            facts.FactsError, "^tiny/problem.toml: the problem has no program"
        ):
            facts.problems(self.tree(FIXTURE, listed=""))
        root = self.tree(FIXTURE, listed="tiny/tiny_one\ntiny/tiny_two\nother/other\n")
        with self.assertRaisesRegex(
            facts.FactsError, r"^other/problem.toml: .*every problem of programs.txt has one"
        ):
            facts.problems(root)
        root = self.tree(FIXTURE)
        os.remove(os.path.join(root, "tiny", "tiny_two.cpp"))
        with self.assertRaisesRegex(facts.FactsError, "tiny/tiny_two.cpp is missing"):
            facts.problems(root)


class Common(unittest.TestCase):
    """What spans the files of the tree."""

    def test_every_file_loads_and_the_problems_are_those_of_programs_txt(self):
        with open(os.path.join(ROOT, "programs.txt"), encoding="utf-8") as f:
            listed = [line.strip().split("/") for line in f if line[:1].isalpha()]
        self.assertEqual(facts.problems(), list(dict.fromkeys(problem for problem, _ in listed)))
        self.assertEqual(
            list(facts.programs().items()), [(program, problem) for problem, program in listed]
        )

    def test_the_constant_reader(self):
        text = "constexpr int kA = 100006;\n    constexpr unsigned long long kB = 4'294'967'294ULL;  // x\n"
        self.assertEqual(
            (from_source(text, "kA + 2"), from_source(text, "kB"), from_source(text, "kA - 6")),
            (100008, 4294967294, 100000),
        )
        for missing in ("kC", "kA2"):
            with self.assertRaises(AssertionError):
                source_constant(text + "constexpr int kA2 = 1;\nconstexpr int kA2 = 2;\n", missing)


if __name__ == "__main__":
    groups = ["Loader", "Common"] if SUBJECT == "common" else ["Problem"]
    if SUBJECT != "common" and SUBJECT not in facts.problems():
        sys.exit(
            f"facts_test.py: unknown problem '{SUBJECT}'; one of: common, {', '.join(facts.problems())}"
        )
    unittest.main(defaultTest=groups)
