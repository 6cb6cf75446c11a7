#!/usr/bin/env python3
"""Each problem's problem.toml and plug-in (problem.py) against what they describe: the bounds
against the built program (the least and most accepted values answer, the next ones are refused;
the accepted side only where it answers quickly) and against the work models of the plug-in, the
work tables against where their programs refuse, the programs against programs.txt, and the
plug-in against the file (a writer for each kind, a work model for each program, a hunt where
there are several). Without a problem, the checks of the loader and of the plug-ins' discovery on
a small tree of their own.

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

from kit import checkers, facts, gen, hunting, plugins  # noqa: E402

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


class Problem(unittest.TestCase):
    """One problem's file against the sources, the built programs and the tools."""

    def setUp(self):
        self.p = facts.problem(SUBJECT)

    def test_the_plug_in_and_checker_hold_what_the_problem_needs(self):
        # Each accessor checks its part against the file; a fault names the plug-in.
        self.assertEqual(list(gen.kinds(self.p.name)), [k.name for k in self.p.kinds])
        for program in self.p.programs:
            self.assertTrue(callable(plugins.work(program)), program)
        plugins.ranges(self.p.name)
        self.assertIn(checkers.rule(self.p.name), checkers.checking.RULES)  # it has a checker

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

    def test_a_problem_of_several_programs_has_a_hunt(self):
        # tools/hunt searches where the solvers part ways: it needs a strategy to draw instances,
        # and the file says what it must find.
        several = len(self.p.programs) > 1
        self.assertEqual(hunting.strategy_of(self.p.name) is not None, several)
        self.assertEqual(bool(self.p.divergences), several)

    def test_stick_costs_are_the_same_everywhere(self):
        # Each solver stands alone, so the costs of the digits are copied; the copies stay equal.
        if self.p.name != "stickdigits":
            self.skipTest("stick costs are the stick digits' alone")
        copies = {"stickdigits/problem.py": plugins.load("stickdigits").STICKS}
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

[[program]]
name = "tiny_one"

[[program.bound]]
token = "n"
most_from = "kMost + 1"
reason = "one digit"
probe = "{} 0"
cheap = true

[[program]]
name = "tiny_two"

[[program.bound]]
token = "m"
most = 5
reason = "a small m"
probe = "1 {}"
cheap = true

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
large = "tiny_one.n"
digest = "0123456789abcdef"

[[gen.kind]]
name = "value"
about = "n = the size"
sizes = [3, "18446744073709551615"]

[[gen.kind]]
name = "far"
about = "n beyond"
sizes = [10]
large = 20
status = 2

[[divergence]]
first = "tiny_one"
second = "tiny_two"
kind = "refusal, n above {tiny_one.n}"

[chart]
size_label = "n"

[bench]
cases = [
    {name = "tiny_3", program = "tiny_two", kind = "value", size = 3, series = "tiny", digest = "0123456789abcdef"},
]
"""

SOURCE = "// tiny\nconstexpr int kMost = 8;  // the largest n - 1\n"

PLUG_IN = """\
from kit.shared import tokens

WRITERS = {"value": lambda out, rng, size: tokens(out, size), "far": lambda out, rng, size: None}
WORK = {"tiny_one": lambda r: 1, "tiny_two": lambda r: 2}
HUNT = {"instances": iter, "edges": iter, "shrink": lambda instance, diverges, kind: instance}
"""


class Loader(unittest.TestCase):
    """The loader on a small tree of its own: a good file, then one fault at a time."""

    def tree(self, text, listed="tiny/tiny_one\ntiny/tiny_two\n", source=SOURCE, plug_in=PLUG_IN):
        root = tempfile.mkdtemp(prefix="facts-test-")
        self.addCleanup(shutil.rmtree, root)
        os.makedirs(os.path.join(root, "tiny"))
        for name, text_of in (("tiny_one", source), ("tiny_two", "")):
            with open(os.path.join(root, "tiny", name + ".cpp"), "w") as f:
                f.write(text_of)
        with open(os.path.join(root, "programs.txt"), "w") as f:
            f.write("# a comment line\n" + listed)
        with open(os.path.join(root, "tiny", "problem.toml"), "w") as f:
            f.write(text)
        if plug_in is not None:
            with open(os.path.join(root, "tiny", "problem.py"), "w") as f:
                f.write(plug_in)
        return root

    def test_a_good_file(self):
        root = self.tree(FIXTURE)
        p = facts.problem("tiny", root)
        self.assertEqual(
            (p.reference, p.programs, p.kinds[0].sizes),
            ("tiny_one", ("tiny_one", "tiny_two"), (3, 2**64 - 1)),
        )
        # Read, not typed: the bound from the source's constant, the large sizes and the
        # divergence's figure from the bound.
        self.assertEqual(facts.bounds("tiny_one", root)[0].most, 9)
        self.assertEqual(facts.bounds("tiny_one", root)[0].accepted(9), b"9 0")
        self.assertEqual([(k.large, k.status) for k in p.kinds], [(9, 0), (20, 2)])
        self.assertEqual(p.divergences[0].kind, "refusal, n above 9")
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
        # Without a most of its own, the loop runs up to the token's bound.
        root = self.tree(FIXTURE.replace('probe = "1 {}"\nmost = 1000\n', 'probe = "1 {}"\n'))
        self.assertEqual(facts.work("tiny_two", root).most, 5)

    def test_faults_are_named_with_file_and_key(self):
        faults = [
            ('title = "Tiny"\n', "", "tiny/problem.toml: missing key 'title'"),
            ('title = "Tiny"', 'title = "Tiny"\nreference = "tiny_two"', "unknown key 'reference'"),
            ('title = "Tiny"', 'title = "Tiny"\ncolour = 1', "unknown key 'colour'"),
            (
                "cheap = true",
                'cheap = "yes"',
                "program[0].bound[0].cheap: expected true or false, not 'yes'",
            ),
            (
                "most = 5",
                'most = "five"',
                "program[1].bound[0].most: expected an integer, not 'five'",
            ),
            ('probe = "{} 0"', 'probe = "0"', "program[0].bound[0].probe: expected one {}"),
            (
                'most_from = "kMost + 1"',
                'most_from = "kMost * 2"',
                "most_from: expected a constant, plus or minus",
            ),
            (
                'most_from = "kMost + 1"',
                'most = 9\nmost_from = "kMost + 1"',
                "program[0].bound[0].most: no 'most' beside 'most_from'",
            ),
            (
                'most_from = "kMost + 1"',
                'most_from = "kLeast"',
                "most_from: tiny/tiny_one.cpp: expected one constexpr kLeast with an integer "
                "literal, found 0",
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
                "{tiny_one.n}",
                "{tiny_two.n}",
                "divergence[0].kind: 'tiny_two.n' names no bound with a most",
            ),
            (
                'large = "tiny_one.n"',
                'large = "tiny_one.m"',
                "gen.large: 'tiny_one.m' names no bound with a most",
            ),
            ('large = "tiny_one.n"\n', "", "gen.kind[0]: missing key 'large'"),
            ("status = 2", "status = 3", "gen.kind[1].status: expected an exit status"),
            (
                'digest = "0123456789abcdef"\n\n[[gen.kind]]',
                'digest = "0123"\n\n[[gen.kind]]',
                "gen.digest: expected 16 lower-case hex",
            ),
            (
                'kind = "value", size',
                'kind = "random", size',
                "bench.cases[0].kind: 'random' is not a kind of tiny",
            ),
            (
                'digest = "0123456789abcdef"}',
                'digest = "0123"}',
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
            (
                'probe = "1 {}"\nmost = 1000',
                'probe = "1{}"\nmost = 1000',
                "program[1].work.probe: expected one token {}",
            ),
            (
                'token = "m"\nprobe = "1 {}"\nmost = 1000\n',
                'token = "n"\nprobe = "{} 1"\n',
                "program[1].work.most: expected the largest value that loops, as n has no bound",
            ),
            ('about = "one pass a unit of m"\n', "", "program[1].work: missing key 'about'"),
            (
                "[chart]",
                '[[solution]]\npath = "tiny_two.cpp"\nverdict = "accepted-ish"\n\n[chart]',
                "solution[0].verdict: expected one of accepted, wrong_answer",
            ),
            (
                "[chart]",
                '[[solution]]\npath = "naive.cpp"\nverdict = "accepted"\n\n[chart]',
                "solution[0].path: no file tiny/naive.cpp",
            ),
            (
                "[chart]",
                '[[solution]]\npath = "tiny_two.cpp"\nverdict = "accepted"\ntime = 1\n\n[chart]',
                "solution[0]: unknown key 'time'",
            ),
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

    def test_plug_in_faults_name_the_file(self):
        faults = [
            (None, "writers", "tiny/problem.py: missing"),
            (
                "x = 1\ny = 1 / 0\n",
                "writers",
                "tiny/problem.py:2: does not load: ZeroDivisionError",
            ),
            ("WRITERS = {\n", "writers", "tiny/problem.py:1: does not load: SyntaxError"),
            (PLUG_IN.replace('"far": ', '"near": '), "writers", "no writer for kind 'far'"),
            (
                PLUG_IN.replace('"far": ', '"near": None, "far": '),
                "writers",
                "WRITERS: 'near' is not a kind of tiny/problem.toml",
            ),
            (PLUG_IN.replace('"tiny_two": ', '"tiny_2": '), "work", "no work model for tiny_two"),
            (PLUG_IN.replace("HUNT = ", "_ = "), "hunt", "no HUNT"),
            (PLUG_IN.replace('"shrink": ', '"shrunk": '), "hunt", "HUNT: no 'shrink'"),
        ]
        for plug_in, part, message in faults:
            with self.subTest(plug_in=plug_in, part=part):
                root = self.tree(FIXTURE, plug_in=plug_in)
                facts.problems(root)  # the facts load whatever the plug-in holds
                with self.assertRaises(plugins.PluginError) as raised:
                    if part == "work":
                        plugins.work("tiny_two", root)
                    else:
                        getattr(plugins, part)("tiny", root)
                self.assertIn(message, str(raised.exception))
                self.assertNotIn("\n", str(raised.exception))

    def test_a_good_plug_in(self):
        root = self.tree(FIXTURE)
        self.assertEqual(list(plugins.writers("tiny", root)), ["value", "far"])
        self.assertEqual(plugins.work("tiny_two", root)(None), 2)
        self.assertEqual(plugins.ranges("tiny", root), [])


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
        # The one reader of the sources' constants, for the facts and the tests' tables.
        read = [
            ("constexpr int kA = 100006;\n", 100006),
            ("    constexpr unsigned long long kA = 4'294'967'294ULL;  // x\n", 4294967294),
            ("constexpr unsigned long long kA =\n    4294967294;  // split\n", 4294967294),
            ("constexpr std::uint64_t kA = 7u;\nconstexpr int kA2 = 1;\n", 7),
            ("// kA\nconstexpr int kA = 3;\nint x = kA + 1;\n", 3),
        ]
        for text, value in read:
            with self.subTest(text=text):
                self.assertEqual(facts.constant(text, "kA"), value)
        refused = [
            ("constexpr int kB = 1;\n", "found 0"),
            ("constexpr int kA2 = 1;\n", "found 0"),
            ("const int kA = 1;\n", "found 0"),
            ("constexpr int kA = kB + 1;\n", "found 0"),
            ("constexpr int kA = 1;\nconstexpr int kA = 2;\n", "found 2"),
        ]
        for text, found in refused:
            with self.subTest(text=text):
                with self.assertRaisesRegex(facts.FactsError, f"constexpr kA .*{found}$"):
                    facts.constant(text, "kA")

    def test_a_bound_is_read_through_its_expression(self):
        root = tempfile.mkdtemp(prefix="facts-test-")
        self.addCleanup(shutil.rmtree, root)
        with open(os.path.join(root, "a.cpp"), "w") as f:
            f.write("constexpr int kTop = 100006;\n")
        self.assertEqual(
            [facts.source_value("a.cpp", e, root) for e in ("kTop + 2", "kTop", "kTop - 6")],
            [100008, 100006, 100000],
        )
        with self.assertRaisesRegex(facts.FactsError, "^b.cpp: "):
            facts.source_value("b.cpp", "kTop", root)


if __name__ == "__main__":
    groups = ["Loader", "Common"] if SUBJECT == "common" else ["Problem"]
    if SUBJECT != "common" and SUBJECT not in facts.problems():
        sys.exit(
            f"facts_test.py: unknown problem '{SUBJECT}'; one of: common, {', '.join(facts.problems())}"
        )
    unittest.main(defaultTest=groups)
