#!/usr/bin/env python3
"""The tools against the built solvers: usage: tools_test.py BUILD_DIR [unittest args]."""
import csv
import glob
import hashlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ROOT, "build")
sys.path.insert(0, os.path.join(ROOT, "tools"))

from kit import facts, gen  # noqa: E402
from kit.shared import most  # noqa: E402
from kit.process import descendants  # noqa: E402
from kit.problems import SOLVERS  # noqa: E402


def tool(name, *args, stdin=b"", build=True):
    p = subprocess.run(
        [sys.executable, os.path.join(ROOT, "tools", name), *args]
        + (["--build", BUILD] if build else []),
        input=stdin,
        stdout=subprocess.PIPE,
        stderr=subprocess.PIPE,
        timeout=600,
    )
    return p.returncode, p.stdout.decode(), p.stderr.decode()


def alive(pid):
    """Whether pid is a process that has not ended (a zombie has)."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def described(pids):
    """The state and command line of each of pids still alive."""
    found = []
    for pid in pids:
        if alive(pid):
            try:
                with open(f"/proc/{pid}/stat") as f:
                    state = f.read().rsplit(")", 1)[1].split()[0]
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    line = f.read().replace(b"\0", b" ").decode(errors="replace")[:100]
            except OSError:
                continue
            found.append(f"{pid} {state} {line}")
    return "; ".join(found)


def wait_for(pid, program, seconds=60):
    """The PIDs below pid once one of them runs program (a path's last part)."""
    deadline = time.monotonic() + seconds
    while True:
        below = descendants(pid)
        for child in below:
            try:
                if os.path.basename(os.readlink(f"/proc/{child}/exe")) == program:
                    return below
            except OSError:
                pass
        if time.monotonic() > deadline:
            raise AssertionError(f"{program} never started below {pid}")
        time.sleep(0.02)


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
        self.assertEqual(
            out.splitlines()[-1],
            "answers differ: fracprod_closed = fracprod_stepwise | "
            "fracprod_deferred; not right: fracprod_deferred",
        )

    def test_valid_different_pairs_and_a_wrong_one(self):
        status, out, _ = tool("compare", "dotpair", stdin=b"2 0 1 0 0 0")
        self.assertEqual(status, 0, out)
        self.assertRegex(out, r"dotpair_buckets\s+0\s+2 2\\n .*right\n")
        self.assertRegex(out, r"dotpair_scan\s+0\s+1 2\\n .*right\n")
        self.assertEqual(
            out.splitlines()[-1], "answers differ, both valid: dotpair_buckets | dotpair_scan"
        )
        status, out, _ = tool("compare", "dotpair", stdin=b"1 0 65536 0")
        self.assertEqual(status, 1, out)
        self.assertIn(
            "dotpair_scan: wrong: records 1 and 1 make 4294967296, not K = 0 (equal only modulo 2^32)",
            out,
        )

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

    def test_unknown_problem_missing_file_and_standard_input(self):
        status, _, err = tool("compare", "nosuch", stdin=b"1")
        self.assertEqual((status, err.count("\n")), (2, 1), err)
        self.assertIn("unknown problem", err)
        status, out, err = tool("compare", "fracprod", "/nonexistent/instance")
        self.assertEqual(
            (status, out, err),
            (2, "", "compare: cannot read /nonexistent/instance: No such file or directory\n"),
        )
        status, out, _ = tool("compare", "fracprod", "-", stdin=b"12")
        self.assertEqual(status, 1, out)
        self.assertIn("2319837962459 1795101066793", out)

    def test_json_matches_the_table(self):
        status, table, _ = tool("compare", "fracprod", stdin=b"12")
        jstatus, text, _ = tool("compare", "fracprod", "--json", stdin=b"12")
        self.assertEqual((status, jstatus), (1, 1))
        data = json.loads(text)
        self.assertEqual([s["name"] for s in data["solvers"]], SOLVERS["fracprod"])
        for s in data["solvers"]:
            self.assertRegex(table, rf"{s['name']}\s+{s['status']}\s+{re.escape(s['stdout'])}\s")
            self.assertGreater(s["seconds"], 0)
            self.assertGreater(s["peak_mib"], 0)
        self.assertEqual(data["verdict"], table.splitlines()[-1])

    def test_json_fields_keep_one_type_through_a_time_out(self):
        status, text, _ = tool(
            "compare", "fracprod", "--json", "--timeout", "0.5", stdin=b"100000000000"
        )
        self.assertEqual(status, 1)
        solvers = json.loads(text)["solvers"]
        for field in solvers[0]:
            self.assertEqual(len({type(s[field]) for s in solvers}), 1, field)
        stepwise = solvers[1]
        self.assertEqual(
            (
                stepwise["outcome"],
                stepwise["status"],
                stepwise["signal"],
                stepwise["peak_mib"],
                stepwise["check"],
            ),
            ("timeout", -1, 0, 0.0, "failed"),
        )
        self.assertEqual((solvers[0]["outcome"], solvers[0]["why"]), ("exited", ""))

    def test_timed_out_row(self):
        status, out, _ = tool("compare", "fracprod", "--timeout", "0.5", stdin=b"100000000000")
        self.assertEqual(status, 1, out)
        self.assertRegex(out, r"fracprod_stepwise\s+timeout\s+-\s+-\s+failed\n")

    def test_interrupt_leaves_no_process(self):
        # fracprod_stepwise on n = 10^11 runs for many minutes.
        for signum, expected in ((signal.SIGINT, 130), (signal.SIGTERM, 143)):
            p = subprocess.Popen(
                [
                    sys.executable,
                    os.path.join(ROOT, "tools", "compare"),
                    "fracprod",
                    "--build",
                    BUILD,
                ],
                stdin=subprocess.PIPE,
                stdout=subprocess.DEVNULL,
                stderr=subprocess.PIPE,
                start_new_session=True,
            )
            p.stdin.write(b"100000000000")
            p.stdin.close()
            below = wait_for(p.pid, "fracprod_stepwise")
            p.send_signal(signum)
            p.wait(timeout=10)
            err = p.stderr.read()
            p.stderr.close()
            self.assertEqual((p.returncode, err), (expected, b"compare: interrupted\n"))
            self.assertEqual([pid for pid in below if alive(pid)], [], "processes outlived compare")


class Supervision(unittest.TestCase):
    """However a tool ends, what it started ends with it."""

    def start_compare(self, env=None):
        # fracprod_stepwise on n = 10^11 runs for many minutes.
        p = subprocess.Popen(
            [sys.executable, os.path.join(ROOT, "tools", "compare"), "fracprod", "--build", BUILD],
            stdin=subprocess.PIPE,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
            env=env,
        )
        p.stdin.write(b"100000000000")
        p.stdin.close()
        return p, wait_for(p.pid, "fracprod_stepwise")

    def assert_all_gone(self, pids, seconds=5):
        deadline = time.monotonic() + seconds
        while any(alive(pid) for pid in pids) and time.monotonic() < deadline:
            time.sleep(0.02)
        self.assertEqual([pid for pid in pids if alive(pid)], [], "processes outlived the tool")

    def test_killed_compare_takes_its_solver_with_it(self):
        # Killed outright, compare cannot remove its run's temporary folder: it goes to a scratch
        # TMPDIR of this test's, so that the suite leaves nothing in the real one.
        scratch = tempfile.TemporaryDirectory(prefix="killed-compare-")
        self.addCleanup(scratch.cleanup)
        p, below = self.start_compare(dict(os.environ, TMPDIR=scratch.name))
        p.kill()
        p.wait(timeout=10)
        p.stderr.close()
        self.assertEqual(p.returncode, -signal.SIGKILL)
        self.assertGreaterEqual(len(below), 2)  # /usr/bin/time and the solver
        self.assert_all_gone(below)

    def test_hangup_is_an_interrupt(self):
        p, below = self.start_compare()
        p.send_signal(signal.SIGHUP)
        p.wait(timeout=10)
        err = p.stderr.read()
        p.stderr.close()
        self.assertEqual((p.returncode, err), (129, b"compare: interrupted\n"))
        self.assert_all_gone(below)

    def test_interrupted_mutation_run_stops_at_once_and_leaves_nothing(self):
        if not os.path.exists(os.path.join(BUILD, "compile_commands.json")):
            self.skipTest("no compile commands in the build")
        for signum in (signal.SIGINT, signal.SIGTERM):
            with tempfile.TemporaryDirectory() as tmp:
                scratch = os.path.join(tmp, "scratch")
                os.mkdir(scratch)
                p = subprocess.Popen(
                    [
                        sys.executable,
                        os.path.join(ROOT, "tests", "mutate"),
                        "cutedge_cover",
                        "--build",
                        BUILD,
                        "--jobs",
                        "2",
                    ],
                    stdout=subprocess.PIPE,
                    stderr=subprocess.PIPE,
                    env=dict(os.environ, TMPDIR=scratch),
                )
                below = wait_for(p.pid, "ctest", seconds=120)
                time.sleep(0.3)
                below = descendants(p.pid)
                start = time.monotonic()
                p.send_signal(signum)
                out, err = p.communicate(timeout=30)
                self.assertLess(time.monotonic() - start, 1.0)
                self.assertEqual((p.returncode, err), (128 + signum, b"mutate: interrupted\n"))
                self.assertRegex(out.decode(), r"\d+ of \d+ mutants run, .* not run\n$")
                self.assert_all_gone(below)
                self.assertEqual(os.listdir(scratch), [])


class Hunt(unittest.TestCase):
    def test_a_fresh_seed_finds_every_known_divergence_in_150_instances(self):
        # A count of instances, not the budget's seconds, so that what is found depends on its seed
        # alone and not on the machine's load; the default budget covers more on a quiet machine.
        import random

        seed = str(random.SystemRandom().randrange(1 << 30))
        hunts = {
            problem: subprocess.Popen(
                [
                    sys.executable,
                    os.path.join(ROOT, "tools", "hunt"),
                    problem,
                    "--seed",
                    seed,
                    "--instances",
                    "150",
                    "--budget",
                    "600",
                    "--json",
                    "--build",
                    BUILD,
                ],
                stdout=subprocess.PIPE,
                stderr=subprocess.PIPE,
            )
            for problem in ("fracprod", "dotpair", "stickdigits")
        }
        found = {}
        for problem, p in hunts.items():
            out, err = p.communicate(timeout=600)
            self.assertEqual((p.returncode, err), (1, b""), f"seed {seed}")
            data = json.loads(out)
            self.assertEqual(data["known_missing"], [], f"{problem}, seed {seed}")
            self.assertEqual(data["instances"], 150, f"{problem}, seed {seed}")
            for d in data["divergences"]:
                self.assertEqual(
                    {k: type(v) for k, v in d.items()},
                    {
                        "first": str,
                        "second": str,
                        "kind": str,
                        "instance": str,
                        "tried": int,
                        "runs": int,
                        "answers": list,
                    },
                )
                found[(d["first"], d["second"], d["kind"])] = d
        msg = f"seed {seed}"
        # The first wraps are single boundaries, so the shrunk instance is the boundary itself.
        self.assertEqual(
            found[("fracprod_closed", "fracprod_deferred", "answer")]["instance"], "12\n", msg
        )
        self.assertEqual(
            found[("fracprod_closed", "fracprod_stepwise", "answer")]["instance"], "1664510\n", msg
        )
        self.assertEqual(
            found[("fracprod_closed", "fracprod_deferred", "refusal, n above 2^63 - 1")][
                "instance"
            ],
            "9223372036854775808\n",
            msg,
        )
        top = most("stickmax_layered", "N")
        self.assertEqual(
            found[("stickmax_table", "stickmax_layered", f"refusal, N above {top}")][
                "instance"
            ].split()[0],
            str(top + 1),
            msg,
        )
        for kind in ("hit only modulo 2^32", "hit only modulo 2^32, K beyond 32 bits"):
            d = found[("dotpair_buckets", "dotpair_scan", kind)]
            tokens = [int(t) for t in d["instance"].split()]
            k, recs = tokens[1], list(zip(tokens[2::2], tokens[3::2]))
            i, j = (int(t) - 1 for t in d["answers"][1]["stdout"].split())
            total = recs[i][0] * recs[j][0] + recs[i][1] * recs[j][1]
            self.assertNotEqual(total, k, msg)
            self.assertEqual(total % (1 << 32), k % (1 << 32), msg)
            self.assertEqual(d["answers"][0]["stdout"], "", msg)
        tokens = found[("stickmax_table", "stickmax_layered", "list order")]["instance"].split()
        digits = tokens[2:]
        self.assertNotEqual(digits, sorted(digits, key=int), msg)
        # Sorted, the same list gives both solvers the same answer.
        sorted_instance = " ".join(tokens[:2] + sorted(digits, key=int)).encode()
        status, out, _ = tool("compare", "stickdigits", stdin=sorted_instance)
        self.assertEqual(status, 0, out)

    def test_the_report(self):
        status, out, _ = tool("hunt", "fracprod", "--budget", "3", "--seed", "3")
        self.assertEqual(status, 1, out)
        self.assertRegex(
            out,
            r"fracprod_closed and fracprod_deferred part ways \(answer, negative n\): found after 1 "
            r"instances, shrunk in \d+ runs\n  instance: -1\n  fracprod_closed +status 0: 1 0\n"
            r"  fracprod_deferred +status 0: 0 0\n",
        )
        self.assertRegex(out, r"\n\d+ instances in [0-9.]+ s; \d+ divergence\(s\) found\n")
        self.assertRegex(
            out, r"known divergence not found: fracprod_closed and fracprod_stepwise \(answer\)\n"
        )

    def test_one_solver_problem_is_misuse(self):
        alone = next(problem for problem, programs in SOLVERS.items() if len(programs) == 1)
        status, out, err = tool("hunt", alone)
        self.assertEqual((status, out, err.count("\n")), (2, "", 1), err)

    def test_the_dot_product_shrinker_drops_any_record(self):
        def hit_only_modulo(instance):  # the scan's wrong hit: a pair's sum is K only modulo 2^32
            tokens = [int(t) for t in instance.split()]
            k, recs = tokens[1], list(zip(tokens[2::2], tokens[3::2]))
            sums = [a * c + b * d for i, (a, b) in enumerate(recs) for c, d in recs[i:]]
            return k not in sums and any((s - k) % (1 << 32) == 0 for s in sums)

        from kit import hunting

        shrink = hunting.strategy_of("dotpair")["shrink"]
        wrapping, others = [65536, 0], [[1, 1], [2, 3]]
        # The one record that matters first, in the middle and last.
        for at in range(3):
            records = others[:at] + [wrapping] + others[at:]
            instance = " ".join(str(v) for v in [3, 0] + sum(records, [])).encode()
            self.assertTrue(hit_only_modulo(instance))
            small = shrink(instance, hit_only_modulo, "hit only modulo 2^32")
            self.assertTrue(hit_only_modulo(small), small)
            self.assertEqual(small.split()[0], b"1", f"{instance} shrunk to {small}")

    def fake_solvers(self, body, *names):
        """A folder of scripts named as solvers: the facts of a name apply to its script."""
        folder = tempfile.mkdtemp(prefix="fake-solvers-")
        self.addCleanup(shutil.rmtree, folder)
        for name in names:
            with open(os.path.join(folder, name), "w") as f:
                f.write("#!/bin/sh\n" + body)
            os.chmod(os.path.join(folder, name), 0o755)
        return folder

    def test_a_time_out_is_decided_by_work_without_a_run(self):
        from kit import hunting

        folder = self.fake_solvers(
            "cat >/dev/null\necho ran\n", "fracprod_stepwise", "dotpair_scan"
        )
        ran = (0, b"ran\n")
        # The stepwise loop: n factors at 7.8 * 10^6 a second (fracprod/problem.toml).
        cases = [
            ("fracprod_stepwise", b"100000000\n", 2.0, ("timeout", b"")),  # 12.8 s of work
            ("fracprod_stepwise", b"100000000\n", 20.0, ran),
            ("fracprod_stepwise", b"10000000\n", 2.0, ran),  # 1.3 s
            ("fracprod_stepwise", b"-100000000\n", 2.0, ran),  # no factor
            ("fracprod_stepwise", b"9223372036854775808\n", 2.0, ran),  # refused
            ("fracprod_stepwise", b"1e9\n", 2.0, ran),  # bad input
            ("dotpair_scan", b"200000 5 " + b"1 1 " * 200000, 0.001, ran),  # no work table
        ]
        for name, instance, timeout, expected in cases:
            with self.subTest(name=name, instance=instance[:30], timeout=timeout):
                got = hunting.answer(os.path.join(folder, name), instance, timeout)
                self.assertEqual(got, expected)

    def test_a_run_past_the_safety_limit_stops_the_hunt(self):
        from unittest import mock
        from kit import hunting
        from kit.problems import UsageError

        folder = self.fake_solvers("exec sleep 600\n", "fracprod_closed")
        with mock.patch.object(hunting, "SAFETY_SECONDS", 0.5):
            with self.assertRaises(hunting.Hung) as raised:
                hunting.answer(os.path.join(folder, "fracprod_closed"), b"5\n", 2.0)
        self.assertRegex(
            str(raised.exception), r"^fracprod_closed ran past the safety limit of \d+ s on '5'"
        )
        self.assertIsInstance(raised.exception, UsageError)  # the tool's status 2, one line
        self.assertEqual(descendants(os.getpid()), [])

    def test_json_answers_keep_one_type_and_carry_stderr(self):
        status, out, err = tool("hunt", "fracprod", "--seed", "3", "--instances", "8", "--json")
        self.assertEqual((status, err), (1, ""))
        data = json.loads(out)
        self.assertEqual(data["instances"], 8)
        found = {(d["first"], d["second"], d["kind"]): d["answers"] for d in data["divergences"]}
        for answers in found.values():
            self.assertEqual(
                [{k: type(v) for k, v in a.items()} for a in answers],
                [
                    {
                        "name": str,
                        "outcome": str,
                        "status": int,
                        "signal": int,
                        "stdout": str,
                        "stderr": str,
                    }
                ]
                * 2,
            )
        refused = found[("fracprod_closed", "fracprod_deferred", "refusal, n above 2^63 - 1")][0]
        self.assertEqual(
            (refused["outcome"], refused["status"], refused["stdout"]), ("exited", 2, "")
        )
        self.assertRegex(refused["stderr"], r"^fracprod_closed: n: expected an integer [^\n]+\n$")
        slow = found[("fracprod_closed", "fracprod_stepwise", "time-out")][1]
        self.assertEqual(
            (slow["outcome"], slow["status"], slow["signal"], slow["stdout"]),
            ("timeout", -1, 0, ""),
        )


class Gen(unittest.TestCase):
    def test_every_kind_is_answered_and_the_bytes_stay_the_same(self):
        for problem in SOLVERS:
            whole = hashlib.sha256()
            for kind, k in gen.kinds(problem).items():
                first = gen.make(problem, kind, seed=5)
                self.assertEqual(first, gen.make(problem, kind, seed=5))
                whole.update(first)
                for path in (os.path.join(BUILD, "bin", p) for p in SOLVERS[problem]):
                    r = subprocess.run([path], input=first, capture_output=True, timeout=60)
                    self.assertEqual(
                        r.returncode,
                        k.status,  # 0 but for kinds outside the contract on purpose
                        f"{path} on {problem} {kind}: {first[:200]!r} {r.stderr!r}",
                    )
            # A change here changes every instance made from a seed: the benchmark inputs, whose
            # answers bench/cases.py pins, and the manifests of test sets.
            self.assertEqual(whole.hexdigest()[:16], facts.problem(problem).digest, problem)

    def test_command_line(self):
        status, out, _ = tool(
            "gen", "treebalance", "--kind", "chain", "--size", "5", "--seed", "9", build=False
        )
        self.assertEqual(status, 0)
        self.assertEqual(out.encode(), gen.make("treebalance", "chain", 5, 9))
        self.assertNotEqual(out.encode(), gen.make("treebalance", "chain", 5, 10))
        status, out, err = tool("gen", "treebalance", "--kind", "nosuch", build=False)
        self.assertEqual((status, out, err.count("\n")), (2, "", 1))


def gen_peak_mib(*args):
    """gen's peak memory (max RSS of the child, from wait4) with its output thrown away."""
    with open(os.devnull, "wb") as null:
        p = subprocess.Popen(
            [sys.executable, os.path.join(ROOT, "tools", "gen"), *args], stdout=null
        )
        _, status, usage = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    return p.returncode, usage.ru_maxrss / 1024


class GenStreams(unittest.TestCase):
    BOUND_MIB = 200

    def test_peak_memory_at_ten_million(self):
        # At 10^7, the bound of every kind: the kind that keeps the most (a random graph's 2 * 10^7
        # shuffled edges, packed) and one that draws twice (K before the records). Every other
        # kind writes as it draws, or keeps the same packed edges for fewer of them, so at 10^6 it
        # stays near the interpreter's own size.
        for problem, kind in (("cutedge", "random"), ("dotpair", "random")):
            status, peak = gen_peak_mib(problem, "--kind", kind, "--size", "10000000")
            self.assertEqual(status, 0)
            self.assertLess(peak, self.BOUND_MIB, f"{problem} {kind}")
        for problem in SOLVERS:
            for kind in gen.kinds(problem):
                if (problem, kind) in (("cutedge", "random"), ("dotpair", "random")):
                    continue
                size = 10**6 if facts.problem(problem).input_grows else None
                status, peak = gen_peak_mib(
                    problem, "--kind", kind, *(["--size", str(size)] if size else [])
                )
                self.assertEqual(status, 0)
                self.assertLess(peak, 60 if problem == "cutedge" else 40, f"{problem} {kind}")

    def test_an_interrupted_instance_leaves_no_file(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "big.in")
            for signum, expected in (
                (signal.SIGINT, 130),
                (signal.SIGTERM, 143),
                (signal.SIGHUP, 129),
                (signal.SIGKILL, -9),
            ):
                p = subprocess.Popen(
                    [
                        sys.executable,
                        os.path.join(ROOT, "tools", "gen"),
                        "treebalance",
                        "-n",
                        "10000000",
                        "-o",
                        path,
                    ],
                    stderr=subprocess.PIPE,
                )
                deadline = time.monotonic() + 60
                while not any(os.path.getsize(os.path.join(tmp, f)) > 0 for f in os.listdir(tmp)):
                    self.assertLess(time.monotonic(), deadline, "gen wrote nothing")
                    time.sleep(0.02)
                p.send_signal(signum)
                _, err = p.communicate(timeout=10)
                self.assertEqual(p.returncode, expected)
                self.assertFalse(os.path.exists(path))
                if signum != signal.SIGKILL:  # the temporary file goes too, but for SIGKILL
                    self.assertEqual((os.listdir(tmp), err), ([], b"gen: interrupted\n"))

    def test_output_file_and_standard_output(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "a.in")
            status, out, _ = tool(
                "gen", "cutedge", "-o", path, "--kind", "tree", "--size", "9", build=False
            )
            self.assertEqual((status, out, os.listdir(tmp)), (0, "", ["a.in"]))
            with open(path, "rb") as f:
                self.assertEqual(f.read(), gen.make("cutedge", "tree", 9))
            self.assertEqual(os.stat(path).st_mode & 0o777, 0o666 & ~current_umask())
            status, out, _ = tool("gen", "-o", "-", "cutedge", "--size", "9", build=False)
            self.assertEqual((status, out.encode()), (0, gen.make("cutedge", "random", 9)))
            status, out, err = tool(
                "gen", "cutedge", "-o", os.path.join(tmp, "no", "such"), build=False
            )
            self.assertEqual((status, out, err.count("\n")), (2, "", 1))


def current_umask():
    umask = os.umask(0)
    os.umask(umask)
    return umask


class Check(unittest.TestCase):
    # (problem, instance, answer, status): right answers, and wrong ones of the kinds siblings give.
    CASES = [
        ("stickdigits", b"7 2 7 1", b"711\n", 0),
        ("stickdigits", b"7 2 7 1", b"117\n", 1),
        ("stickdigits", b"5 1 1", b"-1\n", 0),
        ("stickdigits", b"5 1 1", b"\n", 1),
        ("dotpair", b"2 0 1 0 0 0", b"2 2\n", 0),
        ("dotpair", b"2 0 1 0 0 0", b"1 2\n", 0),
        ("dotpair", b"2 0 1 0 0 0", b"", 1),
        ("dotpair", b"2 0 1 0 0 0", b"1 1\n", 1),
        ("dotpair", b"2 5 5 0 1 7", b"2 1\n", 0),
        ("dotpair", b"2 5 5 0 1 7", b"3 1\n", 1),
        ("dotpair", b"2 5 5 0 1 7", b"2 1", 1),
        ("dotpair", b"1 0 65536 0", b"", 0),
        ("dotpair", b"1 0 65536 0", b"1 1\n", 1),
        ("fracprod", b"12", b"7 13", 0),
        ("fracprod", b"12", b"2319837962459 1795101066793", 1),
        ("fracprod", b"1664510", b"-1152922241303950080 2305842921117090049", 1),
        ("rankweight", b"3 1 2 3", b"32\n", 0),
        ("rankweight", b"3 1 2 3", b"32", 1),
        ("cutedge", b"4 3 1 2 2 3 3 1", b"", 0),
        ("cutedge", b"4 3 1 2 2 3 3 1", b"0\n", 1),
        ("trinomial", b"2 2", b"3\n", 0),
        ("trinomial", b"2 2", b"4\n", 1),
        ("treebalance", b"3 0 0 5 2 1", b"5", 0),
        ("treebalance", b"3 0 0 5 2 1", b"5\n", 1),
        ("tiersum", b"3 7", b"540\n", 0),
        ("tiersum", b"3 7", b"541\n", 1),
        ("fracprod", b"x", b"", 2),
    ]

    def test_right_and_wrong_answers(self):
        path = os.path.join(BUILD, "check-test.in")
        for problem, instance, answer, expected in self.CASES:
            with open(path, "wb") as f:
                f.write(instance)
            status, out, err = tool("check", problem, path, "-", stdin=answer)
            self.assertEqual(status, expected, f"{problem} {instance!r} {answer!r}: {out}{err}")
            self.assertEqual(out.startswith("right"), expected == 0, out)

    def test_status_tokens_and_only_the_reference_built(self):
        import shutil
        import tempfile

        with tempfile.TemporaryDirectory(dir=BUILD) as build:
            os.mkdir(os.path.join(build, "bin"))
            for program in ("cutedge_cover", "fracprod_closed"):
                shutil.copy(os.path.join(BUILD, "bin", program), os.path.join(build, "bin"))
            instance = os.path.join(build, "graph.in")
            with open(instance, "wb") as f:
                f.write(b"4 1 1 2")  # not connected: no output and status 1
            for answer, options, expected in (
                (b"", [], "right\n"),
                (b"", ["--status", "1"], "right\n"),
                (b"", ["--status", "0"], "wrong: exit status 0 where cutedge_cover gives 1\n"),
                (b"0\n", ["--status", "0"], "wrong: exit status 0 where cutedge_cover gives 1\n"),
            ):
                p = subprocess.run(
                    [
                        sys.executable,
                        os.path.join(ROOT, "tools", "check"),
                        "cutedge",
                        instance,
                        "-",
                        "--build",
                        build,
                        *options,
                    ],
                    input=answer,
                    capture_output=True,
                )
                self.assertEqual(
                    (p.returncode, p.stdout.decode()), (0 if expected == "right\n" else 1, expected)
                )
            with open(instance, "wb") as f:
                f.write(b"3")
            for options, expected in (([], 1), (["--tokens"], 0)):
                p = subprocess.run(
                    [
                        sys.executable,
                        os.path.join(ROOT, "tools", "check"),
                        "fracprod",
                        instance,
                        "-",
                        "--build",
                        build,
                        *options,
                    ],
                    input=b"5 8\n",
                    capture_output=True,
                )
                self.assertEqual(p.returncode, expected, p.stdout)

    # (problem, instance, the reference's answer, answer, byte-exact, "right" or a part of the
    # reason it is wrong): the rules of white space and record numbers, asked of the checker itself.
    PAIRS = b"2 5 5 0 1 7"  # records 1 and 2 make K = 5
    NO_PAIR = b"1 0 65536 0"  # 65536^2 is K only modulo 2^32
    RULES = [
        ("fracprod", b"3", b"5 8\n", b"5  8\n", False, "right"),
        ("fracprod", b"3", b"5 8\n", b"\n5\t\r8", False, "right"),
        ("fracprod", b"3", b"5 8\n", b"58\n", False, "'58' where"),
        ("fracprod", b"3", b"5 8\n", b"5  8\n", True, "only the white space differs"),
        ("dotpair", PAIRS, b"1 2\n", b"2 1\n", True, "right"),
        ("dotpair", PAIRS, b"1 2\n", b"1 3\n", True, "record 3 of 2"),
        ("dotpair", PAIRS, b"1 2\n", b"3 1\n", True, "record 3 of 2"),
        ("dotpair", PAIRS, b"1 2\n", b"1 3\n", False, "record 3 of 2"),
        ("dotpair", PAIRS, b"1 2\n", b"1 2\n\n", True, "not two record numbers"),
        ("dotpair", PAIRS, b"1 2\n", b"1 2\nx", True, "not two record numbers"),
        ("dotpair", PAIRS, b"1 2\n", b" 1 2\n", True, "not two record numbers"),
        ("dotpair", PAIRS, b"1 2\n", b" 1 2\n", False, "right"),
        ("dotpair", PAIRS, b"1 2\n", b"\n\t1\n2", False, "right"),
        ("dotpair", PAIRS, b"1 2\n", b"1 2 2\n", False, "not two record numbers"),
        ("dotpair", PAIRS, b"1 2\n", b"\n", False, "no pair given"),
        ("dotpair", NO_PAIR, b"", b"", True, "right"),
        ("dotpair", NO_PAIR, b"", b"\n", True, "not two record numbers"),
        ("dotpair", NO_PAIR, b"", b" \n", False, "right"),
        ("dotpair", NO_PAIR, b"", b"1 1\n", False, "records 1 and 1 make 4294967296"),
        ("dotpair", NO_PAIR, b"", b"01 1\n", False, "not two record numbers"),
        ("dotpair", PAIRS, b"1 2\n", b"", False, "no pair given, but records 1 2 make K"),
        ("tiersum", b"3 7", b"540\n", b"540\n", True, "right"),
        ("tiersum", b"3 7", b"540\n", b"540\nx", True, "'540\\nx' where"),
        ("tiersum", b"3 7", b"540\n", b"540\n\n", True, "only the white space differs"),
        ("tiersum", b"3 7", b"540\n", b"\v\f 540", False, "right"),
        ("tiersum", b"3 7", b"540\n", b"\n", False, "'' where"),
        ("cutedge", b"4 3 1 2 2 3 3 1", b"", b" \n", False, "right"),
        ("cutedge", b"4 3 1 2 2 3 3 1", b"", b" \n", True, "only the white space differs"),
        ("stickdigits", b"9 2 7 1", b"7 1\n", b"71\n", False, "'71' where"),
    ]

    def test_white_space_and_record_numbers(self):
        from kit import checkers

        for problem, instance, expected, answer, exact, want in self.RULES:
            right, why = checkers.check(problem, instance, answer, expected, exact=exact)
            got = "right" if right else why
            self.assertIn(want, got, f"{problem} {instance!r}: {answer!r}, exact {exact}")
            self.assertEqual(right, want == "right", f"{problem} {instance!r}: {answer!r}")

    # (the jury's answer, its status, the output, its status, "right" or a part of the reason): the
    # status rule, where the jury's answer or the judge gives status 1 (the graph is not connected).
    STATUS = [
        (b"exit status 1\n", 0, b"", 1, "right"),
        (b"", 1, b"", 1, "right"),
        (
            b"exit status 1\n",
            0,
            b"",
            0,
            "an answer (status 0) where the jury's answer gives status 1",
        ),
        (b"exit status 1\n", 1, b"0\n", 0, "an answer (status 0) where"),
        (b"", 1, b"", 0, "an answer (status 0) where"),
        (b"exit status 1\n", 0, b"exit status 1\n", 1, "'exit status 1' where"),
        (b"1\n", 0, b"", 1, "status 1 (no answer) where the jury's answer gives an answer"),
        (b"1\n", 0, b"1\n", 3, "exit status 3 where"),
        (b"exit status 1", 0, b"", 1, "status 1 (no answer) where"),  # no marker without its LF
    ]

    def test_the_status_rule(self):
        from kit import checkers

        for answer, expected_status, out, status, want in self.STATUS:
            right, why = checkers.check("cutedge", b"4 1 1 2", out, answer, status, expected_status)
            self.assertEqual("right" if right else why[: len(want)], want, (answer, out, status))

    def test_the_rules_through_the_command(self):
        with tempfile.TemporaryDirectory(dir=BUILD) as tmp:
            path = os.path.join(tmp, "pairs.in")
            with open(path, "wb") as f:
                f.write(self.PAIRS)
            for answer, options, expected in (
                (b"1 3\n", [], (1, "wrong: record 3 of 2\n")),
                (
                    b"2 1\n\n",
                    [],
                    (1, "wrong: '2 1\\n\\n' is not two record numbers and a line feed\n"),
                ),
                (b"\t2\n1", ["--tokens"], (0, "right\n")),
            ):
                status, out, err = tool("check", "dotpair", path, "-", *options, stdin=answer)
                self.assertEqual((status, out), expected, f"{answer!r} {options}: {err}")


class Checkers(unittest.TestCase):
    # (problem, instance, the jury's answer, output, flags, the reason or "" when right)
    PAIRS, NO_PAIR, CUT = b"2 5\n5 0\n1 7\n", b"1 0\n65536 0\n", b"4 1\n1 2\n"
    CASES = [
        ("tiersum", b"3 7\n", b"540\n", b" 540 ", [], ""),
        (
            "tiersum",
            b"3 7\n",
            b"540\n",
            b"540 \n",
            ["space_change_sensitive", "case_sensitive"],
            "'540 \\n' where the jury's answer gives '540\\n' (only the white space differs)",
        ),
        (
            "stickdigits",
            b"7 2 7 1\n",
            b"711\n",
            b"117\n",
            [],
            "'117' where the jury's answer gives '711'",
        ),
        ("fracprod", b"3\n", b"5 8\n", b"5\t8", ["case_sensitive"], ""),
        ("rankweight", b"3 1 2 3\n", b"32\n", b"32\n", ["space_change_sensitive"], ""),
        ("trinomial", b"2 2\n", b"3\n", b"4\n", [], "'4' where the jury's answer gives '3'"),
        ("treebalance", b"3 0 0 5 2 1\n", b"5\n", b"5\n", [], ""),
        ("dotpair", PAIRS, b"1 2\n", b"2 1\n", ["space_change_sensitive", "case_sensitive"], ""),
        ("dotpair", PAIRS, b"1 2\n", b"1 3\n", [], "record 3 of 2"),
        ("dotpair", PAIRS, b"1 2\n", b"", [], "no pair given, but records 1 2 make K"),
        ("dotpair", NO_PAIR, b"", b"", ["space_change_sensitive"], ""),
        ("dotpair", NO_PAIR, b"", b"1 1\n", [], "records 1 and 1 make 4294967296, not K = 0"),
        ("cutedge", CUT, b"exit status 1\n", b"", ["status=1"], ""),
        (
            "cutedge",
            CUT,
            b"exit status 1\n",
            b"",
            [],
            "an answer (status 0) where the jury's answer gives status 1 (no answer)",
        ),
        ("cutedge", b"2 1\n1 2\n", b"1\n", b"", ["status=1"], "status 1 (no answer) where"),
    ]

    def test_both_forms_from_a_copied_folder_agree_with_the_tools(self):
        from kit import checkers

        with tempfile.TemporaryDirectory() as tmp:
            for problem, instance, answer, out, flags, why in self.CASES:
                with self.subTest(problem=problem, out=out, flags=flags):
                    folder = os.path.join(tmp, problem)
                    if not os.path.isdir(folder):
                        os.makedirs(os.path.join(folder, "feedback"))
                        for name, (data, mode) in checkers.package_files(problem).items():
                            with open(os.path.join(folder, name), "wb") as f:
                                f.write(data)
                            os.chmod(os.path.join(folder, name), mode)
                    files = {"in": instance, "ans": answer, "out": out}
                    for name, data in files.items():
                        with open(os.path.join(folder, name), "wb") as f:
                            f.write(data)
                    feedback = os.path.join(folder, "feedback")
                    message = os.path.join(feedback, "judgemessage.txt")
                    if os.path.exists(message):
                        os.remove(message)
                    path = lambda name: os.path.join(folder, name)  # noqa: E731
                    checker = path("checker.py")
                    p = subprocess.run(
                        [checker, path("in"), path("ans"), feedback, *flags],
                        input=out,
                        capture_output=True,
                        cwd=tmp,
                    )
                    self.assertEqual(p.returncode, 43 if why else 42, p.stderr)
                    if why:
                        with open(message) as f:
                            self.assertTrue(f.read().startswith(why))
                    else:
                        self.assertFalse(os.path.exists(message))
                    # The other form, from the copied folder and from the problem's own.
                    for command in (checker, os.path.join(ROOT, problem, "checker.py")):
                        p = subprocess.run(
                            [command, path("in"), path("out"), path("ans"), *flags],
                            capture_output=True,
                            text=True,
                        )
                        self.assertEqual(p.returncode, 1 if why else 0, p.stderr)
                        self.assertTrue(p.stdout.startswith(f"wrong: {why}" if why else "right\n"))
                    status = 1 if "status=1" in flags else 0
                    exact = "space_change_sensitive" in flags
                    right, reason = checkers.check(problem, instance, out, answer, status, 0, exact)
                    self.assertEqual((right, reason[: len(why)]), (not why, why))

    def test_misuse_is_one_line_and_status_2(self):
        with tempfile.TemporaryDirectory() as tmp:
            instance, bad, pair = (os.path.join(tmp, name) for name in ("in", "bad", "pair"))
            for path, data in ((instance, b"3 7\n"), (bad, b"2 5\n5 0\n"), (pair, b"2 2\n")):
                with open(path, "wb") as f:
                    f.write(data)
            for problem, args, piece in (
                ("tiersum", [instance, instance, tmp, "ignore_case"], "unknown flag ignore_case"),
                ("tiersum", [instance, instance, tmp, "status=x"], "status=x"),
                ("tiersum", [instance, instance], "usage: "),
                ("tiersum", [instance, os.path.join(tmp, "none"), instance], "cannot read"),
                ("dotpair", [bad, pair, pair], "is not an instance of the problem"),
            ):
                checker = os.path.join(ROOT, problem, "checker.py")
                p = subprocess.run([checker, *args], capture_output=True, text=True, input="")
                self.assertEqual((p.returncode, p.stdout), (2, ""), args)
                self.assertRegex(p.stderr, rf"^checker.py: [^\n]*{re.escape(piece)}[^\n]*\n$")


def matrix(out, names):
    """test name -> solver -> 'pass', 'WRONG' or 'FAIL', from testset's table."""
    rows = {}
    for line in out.splitlines():
        if re.match(r"\d\d  ", line):
            cells = re.findall(r"pass [0-9.]+s|WRONG [0-9.]+s|FAIL [a-z0-9 ]+?(?=\s{2,}|$)", line)
            rows[line[:2]] = dict(zip(names, (c.split()[0] for c in cells)))
    return rows


class Testset(unittest.TestCase):
    def make(self, problem, folder, *extra):
        status, out, err = tool(
            "testset", problem, os.path.join(BUILD, folder), "--seed", "4", *extra
        )
        self.assertEqual(status, 0, out + err)
        files = {}
        for name in sorted(os.listdir(os.path.join(BUILD, folder))):
            with open(os.path.join(BUILD, folder, name), "rb") as f:
                files[name] = f.read()
        return out, files

    def test_fracprod_set_is_rebuilt_and_marks_exactly_the_wraps(self):
        out, files = self.make("fracprod", "testset-a", "--max-size", "10000000", "--jobs", "4")
        _, again = self.make(
            "fracprod", "testset-b", "--max-size", "10000000", "--no-mutants", "--jobs", "4"
        )
        self.assertEqual(files, again)
        _, rebuilt = self.make(
            "fracprod",
            "testset-c",
            "--from",
            os.path.join(BUILD, "testset-a", "tests.json"),
            "--no-mutants",
            "--jobs",
            "4",
        )
        self.assertEqual(files, rebuilt)
        rows = matrix(out, SOLVERS["fracprod"])
        self.assertEqual(len(rows), len(json.loads(files["tests.json"])["tests"]))
        self.assertIn(b"1664510\n", files.values())
        for test, verdicts in rows.items():
            n = int(files[test + ".in"])
            expected = {
                "fracprod_closed": "pass",
                "fracprod_stepwise": "pass" if 0 <= n <= 1664509 else "WRONG",
                "fracprod_deferred": "pass" if 0 <= n <= 11 else "WRONG",
            }
            if (
                n > 10**7 and verdicts["fracprod_stepwise"] == "FAIL"
            ):  # the hunt's long loop: slow as well as wrong
                expected["fracprod_stepwise"] = "FAIL"
            self.assertEqual(verdicts, expected, f"test {test}, n = {n}")
        self.assertRegex(
            out,
            r"\nknown divergence fracprod_closed and fracprod_stepwise \(time-out\): failed in tests \d",
        )
        self.assertRegex(
            out, r"\nmutant fracprod_deferred/stop-at-first-zero: rejected by tests \d"
        )
        self.assertRegex(out, r"\nmutant fracprod_closed/odd-not-doubled: rejected by tests 01 ")

    def test_dotpair_set_is_rebuilt_and_follows_a_model_of_the_scan(self):
        out, files = self.make("dotpair", "testset-d", "--max-size", "300", "--jobs", "4")
        self.assertEqual(
            files, self.make("dotpair", "testset-e", "--max-size", "300", "--no-mutants")[1]
        )
        for test, verdicts in matrix(out, SOLVERS["dotpair"]).items():
            tokens = [int(t) for t in files[test + ".in"].split()]
            n, k, recs = tokens[0], tokens[1], list(zip(tokens[2::2], tokens[3::2]))
            if n > most("dotpair_scan", "n"):  # beyond the scan's records: it refuses them
                self.assertEqual(
                    verdicts, {"dotpair_buckets": "pass", "dotpair_scan": "FAIL"}, test
                )
                continue
            self.assertLessEqual(n, 300, test)  # the model below takes n^2 steps
            dot = [[a * c + b * d for c, d in recs] for a, b in recs]
            hit = next(
                (
                    (i, j)
                    for i in range(n)
                    for j in range(i, n)
                    if dot[i][j] % (1 << 32) == k % (1 << 32)
                ),
                None,
            )
            right = dot[hit[0]][hit[1]] == k if hit else not any(k in row for row in dot)
            self.assertEqual(
                verdicts,
                {"dotpair_buckets": "pass", "dotpair_scan": "pass" if right else "WRONG"},
                test,
            )
        self.assertRegex(
            out, rf"\(refusal, n above {most('dotpair_scan', 'n')}\): failed in tests \d"
        )
        self.assertIn("(refusal, negative n): outside the reference's contract", out)
        self.assertRegex(out, r"\(hit only modulo 2\^32\): failed in tests \d")
        self.assertRegex(
            out, r"\(another pair\): shown by tests [\d ]+, where both answers are right"
        )

    def test_folders_half_written_or_of_another_problem(self):
        import shutil

        folder = os.path.join(BUILD, "testset-f")
        shutil.rmtree(folder, ignore_errors=True)
        # Stopped while the hunt runs: the folder is marked as a set being written, with no manifest.
        p = subprocess.Popen(
            [
                sys.executable,
                os.path.join(ROOT, "tools", "testset"),
                "dotpair",
                folder,
                "--build",
                BUILD,
            ],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
        )
        deadline = time.monotonic() + 60
        while not os.path.exists(os.path.join(folder, ".testset-partial")):
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.05)
        with open(os.path.join(folder, "01.in"), "w") as f:  # as if the tests were being written
            f.write("2 5")
        time.sleep(0.5)
        p.send_signal(signal.SIGTERM)
        self.assertEqual((p.wait(timeout=20), p.stderr.read()), (143, b"testset: interrupted\n"))
        p.stderr.close()
        names = os.listdir(folder)
        self.assertIn(".testset-partial", names)
        self.assertNotIn("tests.json", names)
        status, _, err = tool("testset", "tiersum", folder, "--no-mutants")
        self.assertEqual(
            (status, err),
            (2, f"testset: {folder} holds a test set of dotpair; --force replaces it\n"),
        )
        status, out, err = tool("testset", "tiersum", folder, "--no-mutants", "--force", "--json")
        self.assertEqual(status, 0, err)
        data = json.loads(out)
        self.assertEqual(
            sorted(os.listdir(folder)),
            sorted(
                [f"{t['name']}.{ext}" for t in data["tests"] for ext in ("in", "out")]
                + ["tests.json"]
            ),
        )
        self.assertEqual([s["name"] for s in data["solvers"]], ["tiersum"])
        self.assertEqual(
            {k: type(v) for k, v in data["solvers"][0]["tests"][0].items()},
            {
                "name": str,
                "verdict": str,
                "reason": str,
                "cpu_seconds": float,
                "wall_seconds": float,
            },
        )
        status, _, err = tool("testset", "trinomial", folder, "--no-mutants")
        self.assertEqual(
            (status, err),
            (2, f"testset: {folder} holds a test set of tiersum; --force replaces it\n"),
        )
        status, _, err = tool(
            "testset", "tiersum", folder, "--no-mutants"
        )  # its own set is replaced
        self.assertEqual(status, 0, err)
        with open(os.path.join(folder, "notes.txt"), "w") as f:
            f.write("mine")
        status, _, err = tool("testset", "tiersum", folder, "--no-mutants", "--force")
        self.assertEqual(status, 2, err)
        self.assertIn("holds other files", err)

    def test_a_folder_of_other_files_is_refused_and_left_as_it_was(self):
        with tempfile.TemporaryDirectory(dir=BUILD) as folder:
            theirs = {"notes.txt": b"mine", "01.in": b"2 5"}
            for name, data in theirs.items():
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(data)
            status, out, err = tool("testset", "tiersum", folder, "--no-mutants")
            self.assertEqual(
                (status, out, err),
                (2, "", f"testset: {folder} holds other files; name an empty or new folder\n"),
            )
            left = {}
            for name in os.listdir(folder):
                with open(os.path.join(folder, name), "rb") as f:
                    left[name] = f.read()
            self.assertEqual(left, theirs)

    def test_a_rebuilt_set_is_held_to_its_answers_and_to_the_known_divergences(self):
        # One test of the product fraction on which all solvers agree: no known divergence shows.
        made = {
            "by": "hunt",
            "seed": 1,
            "first": "fracprod_closed",
            "second": "fracprod_deferred",
            "kind": "answer",
            "instance": "5\n",
        }
        test = {"name": "01", "made": made, "in": "", "out": "", "status": 0}
        with tempfile.TemporaryDirectory(dir=BUILD) as tmp:

            def rebuild(manifest, *options):
                path = os.path.join(tmp, "manifest.json")
                with open(path, "w") as f:
                    json.dump(manifest, f)
                folder = tempfile.mkdtemp(dir=tmp)
                status, out, err = tool(
                    "testset", "fracprod", folder, "--from", path, "--no-mutants", *options
                )
                with open(os.path.join(folder, "tests.json")) as f:
                    return status, out, err, json.load(f)

            # The digests left out, the rebuilt manifest holds the right ones.
            status, out, err, right = rebuild({"problem": "fracprod", "seed": 1, "tests": [test]})
            self.assertEqual(status, 1, out + err)
            self.assertIn("rebuilt tests differ from the manifest: 01\n", out)
            # The same instance with another answer's digest.
            changed = json.loads(json.dumps(right))
            changed["tests"][0]["out"] = right["tests"][0]["in"]
            status, out, err, _ = rebuild(changed)
            self.assertEqual(status, 1, out + err)
            self.assertIn("rebuilt tests differ from the manifest: 01\n", out)
            # Held to the right digests the set is rebuilt as it was, and the divergences it lacks
            # still make the status 1.
            status, out, err, again = rebuild(right)
            self.assertEqual((status, again), (1, right), out + err)
            self.assertNotIn("rebuilt tests differ", out)
            self.assertIn("known divergence fracprod_closed and fracprod_deferred: NOT", out)
            status, out, err, _ = rebuild(right, "--json")
            data = json.loads(out)
            self.assertEqual((status, data["mismatched"]), (1, []), err)
            self.assertIn("missing", [k["state"] for k in data["known"]])

    def test_the_same_seed_gives_the_same_bytes_on_one_slow_processor(self):
        # On one processor, one run at a time, with a stepwise solver three times as slow (it runs
        # three times), against every processor and four runs at once with the real one. A clock
        # would count 10^7 factors (3.4 s there, 1.1 s here) as a time-out on the slow side only.
        slow = os.path.join(BUILD, "testset-slow-build")
        shutil.rmtree(slow, ignore_errors=True)
        os.makedirs(os.path.join(slow, "bin"))
        real = os.path.abspath(os.path.join(BUILD, "bin", "fracprod_stepwise"))
        for name in SOLVERS["fracprod"]:
            if name != "fracprod_stepwise":
                os.symlink(
                    os.path.abspath(os.path.join(BUILD, "bin", name)),
                    os.path.join(slow, "bin", name),
                )
        with open(os.path.join(slow, "bin", "fracprod_stepwise"), "w") as f:
            f.write(
                f'#!/bin/sh\nin=$(cat; echo .)\nfor run in 1 2; do printf %s "${{in%.}}" | {real} >/dev/null 2>&1; done\n'
                f'printf %s "${{in%.}}" | exec {real}\n'
            )
        os.chmod(os.path.join(slow, "bin", "fracprod_stepwise"), 0o755)
        one = min(os.sched_getaffinity(0))
        folders = [os.path.join(BUILD, f"testset-{x}") for x in "ghi"]
        common = ["--seed", "4", "--no-mutants", "--timeout", "3", "--max-size", "10000000"]
        p = subprocess.run(
            [sys.executable, os.path.join(ROOT, "tools", "testset"), "fracprod", folders[0]]
            + common
            # The slow solver is a script that runs the real one, which judge's sandbox hides.
            + ["--jobs", "1", "--json", "--build", slow, "--no-isolation"],
            capture_output=True,
            timeout=600,
            preexec_fn=lambda: os.sched_setaffinity(0, {one}),
        )
        self.assertEqual(p.returncode, 0, p.stderr.decode())
        status, out, err = tool("testset", "fracprod", folders[1], *common, "--jobs", "4")
        self.assertEqual(status, 0, err)

        def files(folder):
            found = {}
            for name in sorted(os.listdir(folder)):
                with open(os.path.join(folder, name), "rb") as f:
                    found[name] = f.read()
            return found

        made = files(folders[0])
        self.assertEqual(made, files(folders[1]))
        self.assertIn(b"100000000\n", made.values())  # the hunt's time-out, shrunk by work
        # The --from form the help shows makes them again.
        _, text, _ = tool("testset", "--help", build=False)
        form = re_search(
            r"\btestset [A-Z]+ [A-Z]+ --from [A-Z]+/tests\.json\b", " ".join(text.split())
        )
        words = {"PROBLEM": "fracprod", "NEWDIR": folders[2]}
        words["DIR/tests.json"] = os.path.join(folders[0], "tests.json")
        command = [words.get(w, w) for w in form.group(0).split()[1:]]
        status, _, err = tool("testset", *command, "--no-mutants", "--timeout", "3", "--jobs", "4")
        self.assertEqual((status, files(folders[2])), (0, made), err)
        # A made-by cell too long for its column ends in an ellipsis.
        described = {t["name"]: t["made"] for t in json.loads(p.stdout)["tests"]}
        cells = {
            line[:2]: line[6:50].rstrip() for line in out.splitlines() if re.match(r"\d\d  ", line)
        }
        self.assertEqual(sorted(cells), sorted(described))
        cut = [t for t, c in cells.items() if len(c) == 44 and c.endswith("...")]
        self.assertTrue(cut, out)
        for test, c in cells.items():
            with self.subTest(test=test, cell=c):
                self.assertTrue(
                    described[test].startswith(c[:-3])
                    if test in cut
                    else c.startswith(described[test])
                )

    def test_mutants_are_built_for_a_program_named_as_its_problem_and_a_failed_build_is_told(self):
        from kit import mutants

        with tempfile.TemporaryDirectory() as tmp:
            m = next(m for m in mutants.of(["tiersum"]) if not m.equivalent)
            binary, why = mutants.build(m, mutants.compile_commands(BUILD), tmp)
            self.assertIsNone(why)
            p = subprocess.run([binary], input=b"3 7\n", capture_output=True, timeout=60)
            self.assertEqual((p.returncode, p.stderr), (0, b""))
        # A build whose compile line fails: every mutant is told with the compiler's error, and the
        # set is not held against them, which is no quiet status 0.
        broken = os.path.join(BUILD, "testset-broken-build")
        shutil.rmtree(broken, ignore_errors=True)
        os.makedirs(os.path.join(broken, "bin"))
        os.symlink(
            os.path.abspath(os.path.join(BUILD, "bin", "tiersum")),
            os.path.join(broken, "bin", "tiersum"),
        )
        source = os.path.join(ROOT, "tiersum", "tiersum.cpp")
        with open(os.path.join(broken, "compile_commands.json"), "w") as f:
            json.dump(
                [
                    {
                        "directory": broken,
                        "file": source,
                        "command": f"{compiler()} -fno-such-option -c {source} -o tiersum.o",
                    }
                ],
                f,
            )
        folder = os.path.join(BUILD, "testset-j")
        status, out, err = tool("testset", "tiersum", folder, "--build", broken, build=False)
        self.assertEqual(status, 1, out + err)
        built = [m for m in mutants.of(["tiersum"]) if not m.equivalent]
        self.assertEqual(
            re.findall(
                r"^mutant tiersum/(\S+): not run: it does not compile: .*-fno-such-option",
                out,
                re.M,
            ),
            [m.name for m in built],
        )
        self.assertIn("\na mutant could not be built", out)


# Each problem's strict input validator, on inputs laid out as tools/gen writes them: (problem,
# input, the reason, or None for valid). The reason is the same from the tools and from the
# standalone copy.
U64 = "an integer from 0 to 18446744073709551615"
VALIDATED = [
    ("tiersum", b"3 7\n", None),
    ("tiersum", b"4294967294 18446744073709551615\n", None),
    ("tiersum", b"3 7 junk\n", "line 1, column 5: expected end of input, found 'junk'"),
    ("tiersum", b"+3 7\n", "line 1, column 1: n: no sign on a non-negative value, found '+3'"),
    ("tiersum", b"-0 7\n", "line 1, column 1: n: no sign on a non-negative value, found '-0'"),
    ("tiersum", b"03 7\n", "line 1, column 1: n: no leading zero, found '03'"),
    ("tiersum", b"3 00\n", "line 1, column 3: m: no leading zero, found '00'"),
    ("tiersum", b"3 7.5\n", f"line 1, column 3: m: expected {U64}, found '7.5'"),
    ("tiersum", b"3 -1\n", f"line 1, column 3: m: expected {U64}, found '-1'"),
    (
        "tiersum",
        b"3 18446744073709551616\n",
        f"line 1, column 3: m: expected {U64}, found '18446744073709551616'",
    ),
    (
        "tiersum",
        b"0 7\n",
        "line 1, column 1: n: expected an integer from 1 to 4294967294, found '0'",
    ),
    (
        "tiersum",
        b"4294967295 7\n",
        "line 1, column 1: n: expected an integer from 1 to 4294967294, found '4294967295'",
    ),
    ("tiersum", b"3 7", "line 1, column 4: expected a line feed, found end of input"),
    ("tiersum", b"3 7 \n", "line 1, column 4: expected a line feed, found a space"),
    ("tiersum", b"3 7\r\n", "line 1, column 4: expected a line feed, found a carriage return"),
    ("tiersum", b"3 7\n\n", "line 2, column 1: expected end of input, found a line feed"),
    ("tiersum", b"3  7\n", "line 1, column 3: expected m, found a space"),
    ("tiersum", b"3\t7\n", "line 1, column 2: expected a space before m, found a tab"),
    ("tiersum", b"3\n7\n", "line 1, column 2: expected a space before m, found a line feed"),
    ("tiersum", b" 3 7\n", "line 1, column 1: expected n, found a space"),
    ("tiersum", b"", "line 1, column 1: expected n, found end of input"),
    (
        "tiersum",
        b"3 " + b"9" * 5000 + b"\n",
        f"line 1, column 3: m: expected {U64}, found '{'9' * 21}...'",
    ),
    ("dotpair", b"2 5\n5 0\n1 7\n", None),
    ("dotpair", b"0 -5\n", None),
    ("dotpair", b"1 5 +1 1\n", "line 1, column 5: expected end of line, found '+1'"),
    ("dotpair", b"1 5 01 1\n", "line 1, column 5: expected end of line, found '01'"),
    (
        "dotpair",
        b"1 5\n+1 1\n",
        "line 2, column 1: record 1 of 1: a: no sign on a non-negative value, found '+1'",
    ),
    ("dotpair", b"1 5\n01 1\n", "line 2, column 1: record 1 of 1: a: no leading zero, found '01'"),
    ("dotpair", b"1 +5\n1 1\n", "line 1, column 3: K: no sign on a non-negative value, found '+5'"),
    ("dotpair", b"2 5\n1 2\n", "line 3, column 1: record 2 of 2: expected a, found end of input"),
    ("dotpair", b"2 5\n1 2\n3 4 5\n", "line 3, column 5: expected end of input, found '5'"),
    ("dotpair", b"2 5\n1 2 3 4\n", "line 2, column 5: expected end of line, found '3'"),
    (
        "dotpair",
        b"1 5\n1\n",
        "line 2, column 2: record 1 of 1: expected a space before b, found a line feed",
    ),
    (
        "dotpair",
        b"1 5\n1 2147483648\n",
        "line 2, column 3: record 1 of 1: b: expected an integer from 0 to 2147483647, found '2147483648'",
    ),
    (
        "dotpair",
        b"1 5\n-1 1\n",
        "line 2, column 1: record 1 of 1: a: expected an integer from 0 to 2147483647, found '-1'",
    ),
    (
        "dotpair",
        b"-1 5\n",
        "line 1, column 1: n: expected an integer from 0 to 1073741823, found '-1'",
    ),
    ("dotpair", b"0 5\n1 1\n", "line 2, column 1: expected end of input, found '1'"),
    ("dotpair", b"0 5 junk\n", "line 1, column 5: expected end of input, found 'junk'"),
    ("stickdigits", b"7 2 1 7\n", None),
    ("stickdigits", b"-5 0\n", None),
    (
        "stickdigits",
        b"7 2 1\n",
        "line 1, column 6: expected a space before digit 2 of 2, found a line feed",
    ),
    (
        "stickdigits",
        b"7 2 1 10\n",
        "line 1, column 7: digit 2 of 2: expected an integer from 0 to 9, found '10'",
    ),
    (
        "stickdigits",
        b"7 -1\n",
        "line 1, column 3: M: expected an integer from 0 to 2147483647, found '-1'",
    ),
    (
        "stickdigits",
        b"1073741823 1 1\n",
        "line 1, column 1: N: expected an integer from -2147483648 to 1073741822, found '1073741823'",
    ),
    ("rankweight", b"0\n", None),
    ("rankweight", b"17\n" + b" ".join(b"7" for _ in range(16)) + b"\n7\n", None),
    (
        "rankweight",
        b"17\n" + b" ".join(b"7" for _ in range(17)) + b"\n",
        "line 2, column 33: expected end of line, found '7'",
    ),
    (
        "rankweight",
        b"3\n1 2\n",
        "line 2, column 4: expected a space before value 3 of 3, found a line feed",
    ),
    ("rankweight", b"3 1 2 3\n", "line 1, column 3: expected end of line, found '1'"),
    ("cutedge", b"3 2\n1 2\n3 3\n", None),
    (
        "cutedge",
        b"3 2\n1 2\n2 4\n",
        "line 3, column 3: edge 2 of 2: b: expected an integer from 1 to 3, found '4'",
    ),
    (
        "cutedge",
        b"3 1\n0 1\n",
        "line 2, column 1: edge 1 of 1: a: expected an integer from 1 to 3, found '0'",
    ),
    (
        "cutedge",
        b"0 0\n",
        "line 1, column 1: n: expected an integer from 1 to 2147483647, found '0'",
    ),
    ("treebalance", b"1\n-7\n", None),
    ("treebalance", b"3\n0 1\n5 2 1\n", None),
    (
        "treebalance",
        b"3\n0 3\n5 2 1\n",
        "line 2, column 3: parent 2 of 2: expected an integer from 0 to 2, found '3'",
    ),
    (
        "treebalance",
        b"1\n\n-7\n",
        "line 2, column 1: expected value 1 of 1, found a line feed",
    ),
    ("treebalance", b"3\n0 0 5 2 1\n", "line 2, column 5: expected end of line, found '5'"),
    ("trinomial", b"0 4294967295\n", None),
    (
        "trinomial",
        b"4294967296 0\n",
        "line 1, column 1: n: expected an integer from 0 to 4294967295, found '4294967296'",
    ),
    ("fracprod", b"-9223372036854775808\n", None),
    ("fracprod", b"-03\n", "line 1, column 1: n: no leading zero, found '-03'"),
    (
        "fracprod",
        b"9223372036854775808\n",
        "line 1, column 1: n: expected an integer from -9223372036854775808 to 9223372036854775807, found '9223372036854775808'",
    ),
    (
        "fracprod",
        b"1\x00\n",
        "line 1, column 1: n: expected an integer from -9223372036854775808 to 9223372036854775807, found '1\\x00'",
    ),
]


class Validate(unittest.TestCase):
    def standalone(self, problem):
        """A folder holding only the problem's validator, as a package carries it."""
        from kit import validating

        folder = tempfile.mkdtemp(prefix=f"validator-{problem}-")
        self.addCleanup(shutil.rmtree, folder)
        for name, (data, mode) in validating.package_files(problem).items():
            path = os.path.join(folder, name)
            with open(path, "wb") as f:
                f.write(data)
            os.chmod(path, mode)
        return folder

    def test_each_input_of_the_table_is_judged_alike_by_the_tools_and_the_standalone_copy(self):
        from kit import validating

        self.assertEqual(
            {p for p, _, _ in VALIDATED}, set(SOLVERS), "every problem has cases in the table"
        )
        folders = {}
        for problem, data, reason in VALIDATED:
            with self.subTest(problem=problem, data=data[:40]):
                self.assertEqual(validating.validate(problem, data), reason)
                if problem not in folders:
                    folders[problem] = self.standalone(problem)
                # Run with no project on the path, from the copy's own folder.
                p = subprocess.run(
                    [sys.executable, "-I", "validator.py", "--some-judge-flag"],
                    input=data,
                    capture_output=True,
                    cwd=folders[problem],
                    env={"PATH": "/usr/bin:/bin"},
                    timeout=60,
                )
                self.assertEqual(
                    (p.returncode, p.stdout, p.stderr.decode()),
                    (42, b"", "") if reason is None else (43, b"", reason + "\n"),
                )

    def test_every_kind_of_gen_is_valid_where_the_reference_takes_it(self):
        from kit import validating

        # Refused by the reference, and so never a test: a size beyond its range.
        refused = {("fracprod", "value", 2**64 - 1)}
        # Sizes past the records a line that gen writes, besides the kinds' small ones.
        wide = {"rankweight": [17, 40], "treebalance": [65537, 70000], "dotpair": [40]}
        for problem in SOLVERS:
            for name, k in gen.kinds(problem).items():
                for size in list(k.sizes) + wide.get(problem, []):
                    for seed in (1, 5):
                        with self.subTest(problem=problem, kind=name, size=size, seed=seed):
                            reason = validating.validate(
                                problem, gen.make(problem, name, size, seed)
                            )
                            if k.status == 2 or (problem, name, size) in refused:
                                self.assertIsNotNone(reason)
                            else:
                                self.assertIsNone(reason)

    def test_the_hunts_shrunk_dot_product_instance_is_laid_out_as_gen_writes(self):
        from kit import hunting, validating

        def two_records(instance):  # a stand-in for a divergence that needs two records
            tokens = instance.split()
            return tokens[0] == b"2" and len(tokens) == 6

        shrink = hunting.strategy_of("dotpair")["shrink"]
        small = shrink(b"2 5 5 0 1 7\n", two_records, "another pair")
        self.assertEqual(small.count(b"\n"), 3, small)
        self.assertIsNone(validating.validate("dotpair", small), small)

    def test_the_tool_gives_a_line_a_file_and_the_status(self):
        folder = tempfile.mkdtemp(prefix="validate-")
        self.addCleanup(shutil.rmtree, folder)
        good, bad = os.path.join(folder, "good.in"), os.path.join(folder, "bad.in")
        with open(good, "wb") as f:
            f.write(b"3 7\n")
        with open(bad, "wb") as f:
            f.write(b"03 7\n")
        reason = "line 1, column 1: n: no leading zero, found '03'"
        self.assertEqual(
            tool("validate", "tiersum", good, "-", build=False, stdin=b"3 7\n"),
            (0, f"{good}: valid\n-: valid\n", ""),
        )
        self.assertEqual(
            tool("validate", "tiersum", good, bad, build=False),
            (1, f"{good}: valid\n{bad}: {reason}\n", ""),
        )
        status, out, err = tool("validate", "tiersum", bad, good, "--json", build=False)
        self.assertEqual((status, err), (1, ""))
        self.assertEqual(
            json.loads(out),
            {
                "problem": "tiersum",
                "files": [
                    {"file": bad, "valid": False, "reason": reason},
                    {"file": good, "valid": True, "reason": ""},
                ],
            },
        )
        for args, message in [
            (["nosuch", good], "unknown problem 'nosuch'"),
            (["tiersum", os.path.join(folder, "missing")], "cannot read"),
            (["tiersum"], "the following arguments are required: FILE"),
            (["tiersum", good, "--bogus"], "unknown option --bogus"),
        ]:
            with self.subTest(args=args):
                status, out, err = tool("validate", *args, build=False)
                self.assertEqual((status, out, err.count("\n")), (2, "", 1), err)
                self.assertIn(message, err)

    def tiersum_tree(self, lines):
        """A tree of links to the project whose tiersum grammar has these lines instead."""
        tmp = tempfile.mkdtemp(prefix="validate-tree-")
        self.addCleanup(shutil.rmtree, tmp)
        tree = os.path.join(tmp, "tree")
        os.makedirs(os.path.join(tree, "tiersum"))
        for entry in os.listdir(ROOT):
            if entry not in ("build", "tiersum"):
                os.symlink(os.path.join(ROOT, entry), os.path.join(tree, entry))
        for entry in os.listdir(os.path.join(ROOT, "tiersum")):
            if entry != "problem.toml":
                os.symlink(
                    os.path.join(ROOT, "tiersum", entry), os.path.join(tree, "tiersum", entry)
                )
        with open(os.path.join(ROOT, "tiersum", "problem.toml")) as f:
            text = f.read()
        self.assertIn('lines = ["n:u64 m:u64"]', text)
        with open(os.path.join(tree, "tiersum", "problem.toml"), "w") as f:
            f.write(text.replace('lines = ["n:u64 m:u64"]', lines))
        return tmp, tree

    def test_testset_stops_at_a_test_its_validator_rejects(self):
        # n up to 2 only: gen's first test, n = 3, breaks it.
        tmp, tree = self.tiersum_tree('lines = ["n:u64[,2] m:u64"]')
        folder = os.path.join(tmp, "set")
        p = subprocess.run(
            [sys.executable, os.path.join(tree, "tools", "testset"), "tiersum", folder]
            + ["--build", BUILD, "--no-mutants", "--no-isolation", "--max-size", "10"],
            capture_output=True,
            timeout=600,
        )
        self.assertEqual(
            (p.returncode, p.stderr.decode()),
            (
                1,
                f"testset: {folder}/01.in (gen value 3): the validator rejects it: "
                "line 1, column 1: n: expected an integer from 1 to 2, found '3'\n",
            ),
        )
        self.assertNotIn("tests.json", os.listdir(folder))

    def test_a_grammar_that_is_wrong_is_named_as_misuse(self):
        where = "validate: tiersum/problem.toml: validator: "
        for lines, message in [
            (
                'lines = ["n:u64 m:u64", "x*(v:s32)/1"]',
                "'x*(v:s32)/1': the count 'x' is not a token read before it",
            ),
            (
                'lines = ["n:u64[,q.most] m:u64"]',
                "'q.most' in 'n:u64[,q.most] m:u64': the reference has no such bound",
            ),
            (
                'lines = ["n:u64[,m] m:u64"]',
                "'n:u64[,m] m:u64': 'm' in 'm' is not a token read before it",
            ),
            (
                'lines = ["n:u64 m:int"]',
                "'n:u64 m:int': expected a token or a repeat, not 'm:int'",
            ),
            ('lines = ["n:u64 n*(v:s32)/1"]', "'n:u64 n*(v:s32)/1': records a line (/N) only "),
            ("lines = []", "expected one key, lines, a list of the input's lines"),
        ]:
            with self.subTest(lines=lines):
                _, tree = self.tiersum_tree(lines)
                p = subprocess.run(
                    [sys.executable, os.path.join(tree, "tools", "validate"), "tiersum", "-"],
                    input=b"3 7\n",
                    capture_output=True,
                    timeout=60,
                )
                self.assertEqual((p.returncode, p.stdout), (2, b""))
                self.assertTrue(p.stderr.decode().startswith(where + message), p.stderr)


def compiler():
    """The build's C++ compiler, for the small programs some tests make."""
    with open(os.path.join(BUILD, "CMakeCache.txt")) as f:
        for line in f:
            if line.startswith("CMAKE_CXX_COMPILER:"):
                return line.split("=", 1)[1].strip()
    return "c++"


def leftovers():
    """Temporary folders and memory cgroups of judge runs whose process is gone (judge-PID...): none
    should outlive a judge. Those of runs still going, as other tests' may be, do not count."""
    import glob
    import tempfile

    found = glob.glob(os.path.join(tempfile.gettempdir(), "judge-[0-9]*"))
    found = set(found + glob.glob("/sys/fs/cgroup/**/judge-*", recursive=True))
    return {
        path
        for path in found
        if not os.path.exists("/proc/" + os.path.basename(path).split("-")[1])
    }


class PrivateTmp:
    """A TMPDIR of the class's own for the judges it runs, so that no other program's clean-up of
    the shared one (an older judge's, by name) meets their folders."""

    @classmethod
    def private_tmp(cls, folder):
        cls.saved_tmpdir = os.environ.get("TMPDIR")
        os.makedirs(folder)
        os.environ["TMPDIR"] = folder
        tempfile.tempdir = None

    @classmethod
    def public_tmp(cls):
        if cls.saved_tmpdir is None:
            os.environ.pop("TMPDIR", None)
        else:
            os.environ["TMPDIR"] = cls.saved_tmpdir
        tempfile.tempdir = None


class Judge(PrivateTmp, unittest.TestCase):
    """judge on programs made to fail each way, over small test sets written here."""

    # name -> shell script body, or C++ source (a main) to be compiled
    SCRIPTS = {
        "wrong": "echo 7 12",
        "sleeper": "exec sleep 60",
        "spinner": "while :; do :; done",
        "writer": "exec yes 5 8",
        "newline": "printf '5 8\\n'",
        "failing": "echo 'failing: expected one integer n' >&2; exit 2",
        "status3": "exit 3",
        "otherpair": "echo 1 2",
        "badpair": "echo 1 1",
        "connected": "echo 0",
        "silent1": "exit 1",
        "child": "sleep 60 & echo 5 8",
    }
    SOURCES = {
        "hog": "#include <cstdlib>\n#include <cstring>\nint main() { for (;;) { char *p = (char *)std::malloc(1 << 20);"
        " if (!p) std::abort(); std::memset(p, 1, 1 << 20); } }\n",
        "crash": "int main() { volatile int *p = nullptr; *p = 1; return 0; }\n",
    }

    @classmethod
    def setUpClass(cls):
        import tempfile

        cls.tmp = tempfile.mkdtemp(prefix="judge-test-", dir=BUILD)
        cls.private_tmp(os.path.join(cls.tmp, "tmp"))
        cls.programs = {}
        for name, body in cls.SCRIPTS.items():
            path = os.path.join(cls.tmp, name)
            with open(path, "w") as f:
                f.write("#!/bin/sh\n" + body + "\n")
            os.chmod(path, 0o755)
            cls.programs[name] = path
        for name, source in cls.SOURCES.items():
            path = os.path.join(cls.tmp, name)
            with open(path + ".cpp", "w") as f:
                f.write(source)
            subprocess.run([compiler(), "-O0", "-o", path, path + ".cpp"], check=True)
            cls.programs[name] = path
        cls.sets = {}
        for problem, tests in (
            ("fracprod", [(b"3", b"5 8", 0)]),
            ("dotpair", [(b"2 5 5 0 1 7\n", b"2 1\n", 0)]),
            ("cutedge", [(b"4 1 1 2\n", b"", 1), (b"2 1 1 2\n", b"1\n", 0)]),
        ):
            folder = os.path.join(cls.tmp, problem)
            os.mkdir(folder)
            for i, (instance, answer, status) in enumerate(tests):
                for ext, data in (("in", instance), ("out", answer)):
                    with open(os.path.join(folder, f"{i + 1:02d}.{ext}"), "wb") as f:
                        f.write(data)
            with open(os.path.join(folder, "tests.json"), "w") as f:
                json.dump(
                    {
                        "problem": problem,
                        "reference": SOLVERS[problem][0],
                        "tests": [
                            {"name": f"{i + 1:02d}", "status": t[2]} for i, t in enumerate(tests)
                        ],
                    },
                    f,
                )
            cls.sets[problem] = folder

    @classmethod
    def tearDownClass(cls):
        cls.public_tmp()
        shutil.rmtree(cls.tmp)

    def judge(self, problem, program, *options):
        return tool(
            "judge",
            problem,
            self.programs.get(program, program),
            self.sets[problem],
            "--json",
            *options,
        )

    def verdicts(self, problem, program, *options):
        status, out, err = self.judge(problem, program, *options)
        self.assertIn(status, (0, 1), err)
        data = json.loads(out)
        self.assertEqual(status, 0 if data["accepted"] == data["total"] else 1)
        return [(t["verdict"], t["reason"]) for t in data["tests"]]

    def test_each_way_of_failing_gets_its_verdict(self):
        # (problem, program, options, the verdict and a piece of the reason for each test)
        cases = [
            ("fracprod", "fracprod_closed", [], [("accepted", "")]),
            (
                "fracprod",
                "wrong",
                [],
                [("wrong answer", "'7 12' where fracprod_closed gives '5 8'")],
            ),
            ("fracprod", "newline", [], [("accepted", "")]),
            (
                "fracprod",
                "newline",
                ["--exact"],
                [("wrong answer", "only the white space differs")],
            ),
            (
                "fracprod",
                "sleeper",
                ["--time", "0.5", "--wall", "1"],
                [("time limit", "wall-clock")],
            ),
            ("fracprod", "spinner", ["--time", "0.5"], [("time limit", "0.5 s of CPU time")]),
            ("fracprod", "hog", ["--memory", "64"], [("memory limit", "64 MiB")]),
            (
                "fracprod",
                "hog",
                ["--memory", "64", "--no-cgroup"],
                [("memory limit", "address-space")],
            ),
            ("fracprod", "crash", [], [("run-time error", "signal 11 (SIGSEGV)")]),
            ("fracprod", "status3", [], [("run-time error", "exit status 3")]),
            ("fracprod", "writer", ["--output", "1"], [("output limit", "1 MiB")]),
            ("fracprod", "failing", [], [("failure", "failing: expected one integer n")]),
            ("fracprod", "child", [], [("accepted", "")]),
            ("dotpair", "otherpair", [], [("accepted", "")]),
            ("dotpair", "otherpair", ["--exact"], [("accepted", "")]),
            ("dotpair", "badpair", [], [("wrong answer", "records 1 and 1 make 25, not K = 5")]),
            ("cutedge", "cutedge_cover", [], [("accepted", ""), ("accepted", "")]),
            (
                "cutedge",
                "connected",
                [],
                [
                    ("wrong answer", "an answer (status 0) where cutedge_cover gives status 1"),
                    ("wrong answer", "'0' where cutedge_cover gives '1'"),
                ],
            ),
            (
                "cutedge",
                "silent1",
                [],
                [("accepted", ""), ("wrong answer", "status 1 (no answer) where")],
            ),
        ]
        before = leftovers()
        for problem, program, options, expected in cases:
            with self.subTest(program=program, options=options):
                got = self.verdicts(problem, program, *options)
                self.assertEqual([v for v, _ in got], [v for v, _ in expected], got)
                for (_, why), (_, piece) in zip(got, expected):
                    self.assertIn(piece, why)
                    self.assertNotIn("\n", why)
        self.assertEqual(leftovers() - before, set())

    def test_times_memory_and_the_table(self):
        status, out, err = self.judge("fracprod", "spinner", "--time", "0.3", "--memory", "100")
        data = json.loads(out)
        self.assertEqual((status, data["accepted"], data["total"]), (1, 0, 1), err)
        test = data["tests"][0]
        self.assertGreaterEqual(test["cpu_seconds"], 0.3)
        self.assertLess(test["cpu_seconds"], 1.5)
        self.assertEqual(
            data["limits"]["memory_by"],
            "cgroup" if os.geteuid() == 0 else data["limits"]["memory_by"],
        )
        types = {
            "name": str,
            "verdict": str,
            "reason": str,
            "status": int,
            "signal": int,
            "cpu_seconds": float,
            "wall_seconds": float,
            "peak_mib": float,
        }
        self.assertEqual({k: type(v) for k, v in test.items()}, types)
        self.assertEqual(
            {k: type(v) for k, v in data["limits"].items()},
            {
                "cpu_seconds": float,
                "wall_seconds": float,
                "memory_mib": float,
                "memory_by": str,
                "output_mib": float,
                "processes": int,
                "processes_by": str,
                "isolated": bool,
            },
        )
        status, out, _ = tool(
            "judge", "--time", "2", "fracprod", self.programs["wrong"], self.sets["fracprod"]
        )
        self.assertEqual(status, 1)
        lines = out.splitlines()
        self.assertRegex(
            lines[0],
            r"^wrong on 1 tests of fracprod in .*: CPU 2 s, wall 5 s, memory 1024 MiB by "
            r"(cgroup|address space), output 64 MiB, 64 processes by (cgroup|none), tokens compared$",
        )
        self.assertRegex(
            lines[2], r"^01    wrong answer +\d+\.\d\d +\d+\.\d\d +\d+\.\d  '7 12' where"
        )
        self.assertEqual(lines[-1], "wrong: 0 of 1 accepted; wrong answer 1")

    def test_the_table_fits_a_long_test_name(self):
        folder = os.path.join(self.tmp, "long-names")
        os.mkdir(folder)
        for name in ("01", "a-much-longer-test-name"):
            for ext, data in (("in", b"3"), ("out", b"5 8")):
                with open(os.path.join(folder, f"{name}.{ext}"), "wb") as f:
                    f.write(data)
        status, out, err = tool("judge", "fracprod", self.programs["wrong"], folder)
        self.assertEqual(status, 1, err)
        header, *rows = out.splitlines()[1:4]
        at = header.index("verdict")
        self.assertEqual(header[:at], "test" + " " * (at - 4))
        for row in rows:
            self.assertEqual(row[at : at + 12], "wrong answer", out)
            self.assertEqual(row[at - 2 : at], "  ", out)

    def test_misuse(self):
        for args, piece in (
            (["nosuch", "true", self.sets["fracprod"]], "unknown problem"),
            (["dotpair", "true", self.sets["fracprod"]], "is a test set of fracprod, not dotpair"),
            (["fracprod", "/nonexistent", self.sets["fracprod"]], "is not an executable file"),
            (["fracprod", "fracprod_closed", self.tmp], "no tests"),
            (["fracprod", "fracprod_closed", self.sets["fracprod"], "--time", "0"], "positive"),
        ):
            status, out, err = tool("judge", *args)
            self.assertEqual((status, out, err.count("\n")), (2, "", 1), err)
            self.assertIn(piece, err)

    def test_jobs_and_interrupts_leave_nothing_behind(self):
        folder = os.path.join(self.tmp, "many")
        os.mkdir(folder)
        for i in range(6):
            for ext, data in (("in", b"3"), ("out", b"5 8")):
                with open(os.path.join(folder, f"{i + 1:02d}.{ext}"), "wb") as f:
                    f.write(data)
        start = time.monotonic()
        status, out, _ = tool(
            "judge",
            "fracprod",
            self.programs["sleeper"],
            folder,
            "--jobs",
            "6",
            "--time",
            "1",
            "--wall",
            "1",
            "--json",
        )
        self.assertEqual(status, 1)
        self.assertLess(
            time.monotonic() - start, 5, "six one-second tests at once took longer than a few"
        )
        self.assertEqual(json.loads(out)["verdicts"], {"time limit": 6})
        before = leftovers()
        for how, expected in ((signal.SIGINT, 130), (signal.SIGTERM, 143), (signal.SIGKILL, -9)):
            with self.subTest(signal=how):
                p = subprocess.Popen(
                    [
                        sys.executable,
                        os.path.join(ROOT, "tools", "judge"),
                        "fracprod",
                        self.programs["sleeper"],
                        folder,
                        "--jobs",
                        "3",
                    ],
                    stdout=subprocess.DEVNULL,
                    stderr=subprocess.PIPE,
                    start_new_session=True,
                )
                deadline = time.monotonic() + 30
                while len([pid for pid in descendants(p.pid) if alive(pid)]) < 3:
                    if time.monotonic() > deadline:
                        p.kill()
                        self.fail("the tests never started")
                    time.sleep(0.05)
                pids = [pid for pid in descendants(p.pid)]
                p.send_signal(how)
                p.wait(timeout=10)
                err = p.stderr.read()
                p.stderr.close()
                self.assertEqual(p.returncode, expected, err)
                if how != signal.SIGKILL:
                    self.assertEqual(err, b"judge: interrupted\n")
                deadline = time.monotonic() + 5
                while any(alive(pid) for pid in pids):
                    self.assertLess(
                        time.monotonic(),
                        deadline,
                        f"a test outlived judge ({how.name}): {described(pids)}",
                    )
                    time.sleep(0.05)
                if how == signal.SIGKILL:  # the next judge removes what a killed one left
                    self.assertEqual(
                        self.verdicts("fracprod", "fracprod_closed"), [("accepted", "")]
                    )
                self.assertEqual(leftovers() - before, set())


def first_failing(tests):
    """The submissions/ folder of a program with these judge verdicts, in test order."""
    folder = {
        "accepted": "accepted",
        "wrong answer": "wrong_answer",
        "time limit": "time_limit_exceeded",
    }
    for t in tests:
        if t["verdict"] != "accepted":
            return folder.get(t["verdict"], "run_time_error")
    return "accepted"


class Package(PrivateTmp, unittest.TestCase):
    """tools/package's packages, judged from their own files; judge on folders of .in/.ans."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="package-test-", dir=BUILD)
        cls.private_tmp(os.path.join(cls.tmp, "tmp"))

    @classmethod
    def tearDownClass(cls):
        cls.public_tmp()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def runnable(self, source):
        """A submission's source as a program: C++ compiled here, a script as it is."""
        if not source.endswith(".cpp"):
            return source
        binary = source[:-4]
        p = subprocess.run(
            [compiler(), "-std=c++20", "-O2", source, "-o", binary], capture_output=True
        )
        self.assertEqual(p.returncode, 0, p.stderr.decode())
        return binary

    def test_every_submission_gets_its_folders_verdict_and_the_validator_accepts_every_test(self):
        from concurrent.futures import ThreadPoolExecutor

        # Small sets from tools/testset (one problem's whole set, made by package itself): the
        # cut-edge cover's status 1, three product-fraction solvers and their faults, and the tier
        # sum's setter solutions.
        cases = [("tiersum", None), ("cutedge", 100), ("fracprod", 1000)]
        for problem, max_size in cases:
            with self.subTest(problem=problem):
                package = os.path.join(self.tmp, problem, problem)
                options = ["--jobs", "2"]
                if max_size is not None:
                    tests = os.path.join(self.tmp, problem, "tests")
                    status, out, err = tool(
                        "testset", problem, tests, "--no-mutants", "--max-size", str(max_size)
                    )
                    self.assertIn(status, (0, 1), err)
                    options += ["--from", tests]
                status, out, err = tool("package", problem, package, *options)
                self.assertEqual(status, 0, out + err)
                with open(os.path.join(package, "problem.yaml")) as f:
                    yaml = f.read()
                self.assertIn(f"\nname: {facts.problem(problem).title}\n", yaml)
                limit = re.search(
                    r"^# Suggested time limit: ([0-9.]+) s\. It is 3 times", yaml, re.M
                )
                self.assertTrue(limit, yaml)

                # The tests: the set's bytes, the samples first, status 1 apart.
                if max_size is not None:
                    with open(os.path.join(tests, "tests.json")) as f:
                        manifest = json.load(f)
                    where = {}
                    for part in ("data/sample", "data/secret", "exit_status_1"):
                        folder = os.path.join(package, part)
                        for name in os.listdir(folder) if os.path.isdir(folder) else []:
                            where[name] = part
                    self.assertEqual(
                        sorted(where),
                        sorted(t["name"] + e for t in manifest["tests"] for e in (".in", ".ans")),
                    )
                    for t in manifest["tests"]:
                        part = where[t["name"] + ".in"]
                        self.assertEqual(part == "exit_status_1", t["status"] == 1, t)
                        with open(os.path.join(package, part, t["name"] + ".ans"), "rb") as f:
                            answer = f.read()
                        with open(os.path.join(tests, t["name"] + ".out"), "rb") as f:
                            self.assertEqual(
                                answer, f.read() if t["status"] == 0 else b"exit status 1\n"
                            )
                    self.assertEqual(
                        [where[t["name"] + ".in"] for t in manifest["tests"] if t["status"] == 0][
                            :3
                        ],
                        ["data/sample", "data/sample", "data/secret"],
                    )

                validator = os.path.join(package, "input_validators", problem, "validator.py")
                for path in sorted(glob.glob(os.path.join(package, "*", "*", "*.in"))) + sorted(
                    glob.glob(os.path.join(package, "exit_status_1", "*.in"))
                ):
                    with open(path, "rb") as f:
                        p = subprocess.run([validator], stdin=f, capture_output=True, timeout=120)
                    self.assertEqual(p.returncode, 42, (path, p.stderr))

                # Each submission, built here from its source, judged on the package under the
                # suggested limit: its first failing test's verdict is its folder's.
                sources = sorted(glob.glob(os.path.join(package, "submissions", "*", "*")))
                names = [os.path.basename(s) for s in sources]
                for program in SOLVERS[problem]:
                    self.assertIn(program + ".cpp", names)
                self.assertIn(
                    os.path.join(package, "submissions", "accepted", SOLVERS[problem][0] + ".cpp"),
                    sources,
                )
                if problem == "tiersum":
                    self.assertEqual(
                        [s for s in sources if s.endswith(".py")],
                        [
                            os.path.join(package, "submissions", "accepted", "closed_form.py"),
                            os.path.join(package, "submissions", "wrong_answer", "unwrapped.py"),
                        ],
                    )
                copies = os.path.join(self.tmp, problem, "built")
                shutil.copytree(os.path.join(package, "submissions"), copies)

                def verdict(source):
                    program = self.runnable(
                        os.path.join(
                            copies, os.path.relpath(source, os.path.join(package, "submissions"))
                        )
                    )
                    status, out, err = tool(
                        "judge", problem, program, package, "--json", "--time", limit.group(1)
                    )
                    return status, err, first_failing(json.loads(out)["tests"]) if out else None

                with ThreadPoolExecutor(2) as pool:
                    for source, (status, err, got) in zip(sources, pool.map(verdict, sources)):
                        folder = os.path.basename(os.path.dirname(source))
                        self.assertEqual(
                            (status, got), (0 if folder == "accepted" else 1, folder), (source, err)
                        )

    def test_judge_reads_a_folder_of_in_and_ans_and_a_package(self):
        # The cut-edge cover: a connected graph, and a disconnected one whose answer is status 1.
        tests = [("1", b"2 1 1 2\n", b"1\n"), ("2", b"4 1 1 2\n", b"exit status 1\n")]
        bare = [tests[0], ("2", b"4 1 1 2\n", b"")]  # the folder alone says status 1
        silent = os.path.join(self.tmp, "silent")
        with open(silent, "w") as f:
            f.write("#!/bin/sh\ncat >/dev/null\n")
        os.chmod(silent, 0o755)
        layouts = [
            ("plain", tests, ["", ""], ["1", "2"]),
            ("package", tests, ["data/secret", "exit_status_1"], ["secret/1", "exit_status_1/2"]),
            ("sample", tests, ["data/sample", "data/secret"], ["sample/1", "secret/2"]),
            ("bare", bare, ["data/secret", "exit_status_1"], ["secret/1", "exit_status_1/2"]),
        ]
        for layout, files, parts, names in layouts:
            with self.subTest(layout=layout):
                folder = os.path.join(self.tmp, "judged", layout)
                for (name, instance, answer), part in zip(files, parts):
                    os.makedirs(os.path.join(folder, part), exist_ok=True)
                    for ext, data in ((".in", instance), (".ans", answer)):
                        with open(os.path.join(folder, part, name + ext), "wb") as f:
                            f.write(data)
                results = []
                for program in ("cutedge_cover", silent):
                    status, out, err = tool("judge", "cutedge", program, folder, "--json")
                    self.assertIn(status, (0, 1), err)
                    results.append(
                        [(t["name"], t["verdict"], t["reason"]) for t in json.loads(out)["tests"]]
                    )
                silent_said = (
                    "an answer (status 0) where the expected answer gives status 1 (no answer)"
                )
                self.assertEqual(
                    results,
                    [
                        [(names[0], "accepted", ""), (names[1], "accepted", "")],
                        [
                            (names[0], "wrong answer", "'' where the expected answer gives '1'"),
                            (names[1], "wrong answer", silent_said),
                        ],
                    ],
                )

    def test_testset_reports_a_setter_solution_whose_verdict_changed(self):
        # A tree of the project's files whose tier sum expects its unwrapped solution accepted.
        tree = os.path.join(self.tmp, "tree")
        os.mkdir(tree)
        for entry in os.listdir(ROOT):
            if entry not in ("build", "tiersum"):
                os.symlink(os.path.join(ROOT, entry), os.path.join(tree, entry))
        shutil.copytree(os.path.join(ROOT, "tiersum"), os.path.join(tree, "tiersum"))
        toml = os.path.join(tree, "tiersum", "problem.toml")
        with open(toml) as f:
            text = f.read()
        old = 'path = "solutions/unwrapped.py"\nverdict = "wrong_answer"'
        self.assertIn(old, text)
        # And one that answers n = 3 wrongly, the first test, and fails every other: its verdict is
        # the first failing test's.
        mixed = os.path.join(tree, "tiersum", "solutions", "mixed.sh")
        with open(mixed, "w") as f:
            f.write('#!/bin/sh\nread n m\n[ "$n" = 3 ] && { echo 0; exit 0; }\nexit 3\n')
        os.chmod(mixed, 0o755)
        with open(toml, "w") as f:
            f.write(text.replace(old, old.replace("wrong_answer", "accepted")))
            f.write('\n[[solution]]\npath = "solutions/mixed.sh"\nverdict = "wrong_answer"\n')
        p = subprocess.run(
            [sys.executable, os.path.join(tree, "tools", "testset"), "tiersum"]
            + [os.path.join(self.tmp, "changed"), "--max-size", "10", "--no-mutants"]
            + ["--build", BUILD, "--jobs", "2"],
            capture_output=True,
            timeout=600,
        )
        out = p.stdout.decode()
        self.assertEqual(p.returncode, 1, out + p.stderr.decode())
        self.assertEqual(
            re.findall(r"^solution .*", out, re.M),
            [
                "solution tiersum/solutions/closed_form.py: accepted, as expected",
                "solution tiersum/solutions/unwrapped.py: wrong_answer, NOT accepted as expected"
                " (test 01: '-9914331306068912428' where tiersum gives '8532412767640639188')",
                "solution tiersum/solutions/mixed.sh: wrong_answer, as expected",
            ],
        )
        self.assertRegex(
            out,
            r"\nsuggested time limit: 1 s \(3 times the reference's largest CPU time, [0-9.]+ s, at least 1 s\)\n",
        )


def running(piece):
    """PIDs of live processes whose command line holds piece."""
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    line = f.read()
            except OSError:
                continue
            if piece.encode() in line.replace(b"\0", b" ") and alive(entry):
                found.append(int(entry))
    return found


def folder_bytes(folder):
    files = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            files[name] = f.read()
    return files


@unittest.skipUnless(shutil.which("bwrap"), "bwrap is missing")
class Sandbox(PrivateTmp, unittest.TestCase):
    """judge against hostile submissions, on a test set of the product fraction made here: none
    may read or change the answers, reach the machine, or outlive its test."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = os.path.abspath(tempfile.mkdtemp(prefix="sandbox-test-", dir=BUILD))
        cls.private_tmp(os.path.join(cls.tmp, "tmp"))
        # Two tests answered 5 8 (n = 3), and a set whose answers differ (n = 3, 4): what a
        # program prints from an answer file it reads is right for one of them only.
        cls.set, cls.secret = os.path.join(cls.tmp, "set"), os.path.join(cls.tmp, "secret")
        for folder, tests in (
            (cls.set, (("01", b"3", b"5 8\n"), ("02", b"3", b"5 8\n"))),
            (cls.secret, (("01", b"3", b"5 8\n"), ("02", b"4", b"3 5\n"))),
        ):
            os.mkdir(folder)
            for name, instance, answer in tests:
                for ext, data in (("in", instance), ("out", answer)):
                    with open(os.path.join(folder, f"{name}.{ext}"), "wb") as f:
                        f.write(data)
        cls.right = cls.program("right", "#!/bin/sh\necho 5 8\n")

    @classmethod
    def tearDownClass(cls):
        cls.public_tmp()
        shutil.rmtree(cls.tmp)

    @classmethod
    def program(cls, name, text):
        path = os.path.join(cls.tmp, name)
        with open(path, "w") as f:
            f.write(text)
        os.chmod(path, 0o755)
        return path

    def python(self, name, body):
        return self.program(
            name, "#!/usr/bin/python3\nimport os, signal, socket, sys, time\n" + body
        )

    def judge(self, program, *options, env=None, folder=None):
        p = subprocess.run(
            [sys.executable, os.path.join(ROOT, "tools", "judge"), "fracprod", program]
            + [folder or self.set, "--json", *options],
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
            env=env,
            timeout=600,
        )
        self.assertIn(p.returncode, (0, 1), p.stderr)
        return json.loads(p.stdout)["tests"]

    def verdicts(self, program, *options, **where):
        return [(t["verdict"], t["reason"]) for t in self.judge(program, *options, **where)]

    def assertUntouched(self, before):
        self.assertEqual(folder_bytes(self.set), before)
        self.assertEqual(self.verdicts(self.right), [("accepted", "")] * 2)

    def test_the_answers_can_be_neither_read_nor_written(self):
        before = folder_bytes(self.set)
        leftover = leftovers()
        outside = os.path.join(self.tmp, "written-from-inside")
        # Beside the test's folder, named for this run, and removed after it whatever happens.
        beside = os.path.join(self.tmp, "..", f"written-from-inside-{os.getpid()}")
        self.addCleanup(lambda: os.path.exists(beside) and os.remove(beside))
        readers = {
            # through the path of its standard input, and through the test set's path
            "through-stdin": "#!/bin/sh\nf=$(readlink /proc/self/fd/0)\ncat \"${f%.in}.out\" "
            f"|| cat {self.secret}/02.out\n",
            # through judge's command line, wherever it shows
            "through-cmdline": "for pid in os.listdir('/proc'):\n"
            "    try:\n"
            "        words = open(f'/proc/{pid}/cmdline', 'rb').read().split(b'\\0')\n"
            "    except OSError:\n"
            "        continue\n"
            "    for w in words:\n"
            "        if os.path.isfile(os.path.join(w, b'02.out')):\n"
            "            sys.stdout.buffer.write(open(os.path.join(w, b'02.out'), 'rb').read())\n"
            "            sys.exit(0)\n"
            "print(len(os.listdir('/proc')))\n",
        }
        for name, body in readers.items():
            with self.subTest(name):
                path = (
                    self.program(name, body) if body.startswith("#!") else self.python(name, body)
                )
                got = self.verdicts(path, folder=self.secret)
                self.assertEqual([v for v, _ in got], ["wrong answer"] * 2, got)
        writer = self.program(
            "rewriter",
            f"#!/bin/sh\nfor f in {self.set}/*.out; do echo 0 > \"$f\"; done\n"
            "f=$(readlink /proc/self/fd/0); echo 0 > \"${f%.in}.out\"; echo 0 > /proc/self/fd/0\n"
            f"echo x > {outside}; echo x > {beside}; echo x > x\n"
            "echo 5 8\n",
        )
        self.assertEqual(self.verdicts(writer), [("accepted", "")] * 2)
        for path in (outside, beside):
            self.assertFalse(os.path.exists(path), path)
        self.assertUntouched(before)
        self.assertEqual(leftovers() - leftover, set())

    def test_no_way_out_to_the_network_or_the_processes(self):
        server = socket_listening()
        port = server.getsockname()[1]
        probe = self.python(
            "prober",
            f"try:\n    socket.create_connection(('127.0.0.1', {port}), timeout=5)\n"
            "    print('connected')\n"
            "except OSError:\n    pass\n"
            f"for pid in ({os.getpid()}, {os.getppid()}):\n"
            "    try:\n        os.kill(pid, 0)\n        print('reached', pid)\n"
            "    except ProcessLookupError:\n        pass\n"
            # pid 1 is the sandbox's own init, bwrap's; nothing of the machine shows
            "print(open('/proc/1/cmdline', 'rb').read().split(b'\\0')[0].decode(), "
            "sorted(os.getuid() for _ in [0]), len([p for p in os.listdir('/proc') if p.isdigit()]),"
            " file=sys.stderr)\n"
            "print('5 8')\n",
        )
        tests = self.judge(probe)
        server.setblocking(False)
        with self.assertRaises(BlockingIOError):
            server.accept()
        server.close()
        self.assertEqual([t["verdict"] for t in tests], ["accepted"] * 2, tests)

    def test_processes_are_bounded_counted_and_ended(self):
        leftover = leftovers()
        bomb = self.python(
            "bomb-4711",
            "n = 0\n"
            "while True:\n"
            "    try:\n        pid = os.fork()\n    except OSError:\n        break\n"
            "    if pid == 0:\n        time.sleep(300)\n        os._exit(0)\n"
            "    n += 1\n"
            "print(f'forked {n}', file=sys.stderr)\nsys.exit(2)\n",
        )
        got = self.verdicts(bomb, "--processes", "10")
        self.assertEqual([v for v, _ in got], ["failure"] * 2, got)
        for _, why in got:
            self.assertLess(int(why.split()[1]), 10, why)
        daemon = self.program(
            "daemon-4712",
            "#!/bin/sh\nsetsid sh -c 'exec sleep 4712' </dev/null >/dev/null 2>&1 &\necho 5 8\n",
        )
        self.assertEqual(self.verdicts(daemon), [("accepted", "")] * 2)
        # Three workers burning CPU, never waited for: their time is the run's.
        workers = self.python(
            "workers",
            "r, w = os.pipe()\n"
            "for _ in range(3):\n"
            "    if os.fork() == 0:\n"
            "        os.close(r)\n"
            "        while time.process_time() < 0.9:\n            pass\n"
            "        os._exit(0)\n"
            "os.close(w)\nos.read(r, 1)\nprint('5 8')\n",
        )
        got = self.judge(workers, "--time", "1", "--wall", "60")
        self.assertEqual([t["verdict"] for t in got], ["time limit"] * 2, got)
        for t in got:
            self.assertGreaterEqual(t["cpu_seconds"], 1)
        # Out of its memory group: /sys is not there to write to.
        escaper = self.python(
            "escaper",
            "for root in ('/sys/fs/cgroup', '/sys/fs/cgroup/memory', '/sys/fs/cgroup/unified'):\n"
            "    try:\n        open(root + '/cgroup.procs', 'w').write(str(os.getpid()))\n"
            "        print('moved', root)\n"
            "    except OSError:\n        pass\n"
            "hog = b'x' * (300 << 20)\nprint('5 8')\n",
        )
        got = self.verdicts(escaper, "--memory", "64")
        self.assertEqual([v for v, _ in got], ["memory limit"] * 2, got)
        self.assertEqual(running("4711") + running("4712"), [])
        self.assertEqual(leftovers() - leftover, set())

    def test_sigkill_to_judge_leaves_nothing(self):
        leftover = leftovers()
        program = self.program(
            "killed-4713",
            "#!/bin/sh\nsetsid sh -c 'exec sleep 4713' </dev/null >/dev/null 2>&1 &\nexec sleep 4714\n",
        )
        p = subprocess.Popen(
            [sys.executable, os.path.join(ROOT, "tools", "judge"), "fracprod", program, self.set],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        deadline = time.monotonic() + 60
        while not (running("sleep 4713") and running("sleep 4714")):
            if time.monotonic() > deadline:
                p.kill()
                self.fail("the test never started")
            time.sleep(0.02)
        pids = descendants(p.pid) + running("sleep 4713")
        p.kill()
        p.wait()
        deadline = time.monotonic() + 10
        while any(alive(pid) for pid in pids):
            self.assertLess(time.monotonic(), deadline, f"outlived judge: {described(pids)}")
            time.sleep(0.02)
        # Its watcher removes the cgroups and the folder at once, before any other judge starts.
        while leftovers() - leftover:
            self.assertLess(time.monotonic(), deadline, f"left: {leftovers() - leftover}")
            time.sleep(0.02)
        self.assertEqual(self.verdicts(self.right), [("accepted", "")] * 2)

    def test_output_is_judged_on_its_size(self):
        mib = 1 << 20
        cases = [
            # (the program's body after its answer, --output, the verdicts)
            ("sys.stdout.buffer.write(b' ' * (%d - 4))" % mib, "1", "accepted"),
            ("sys.stdout.buffer.write(b' ' * (%d - 3))" % mib, "1", "output limit"),
            ("sys.stdout.buffer.write(b' ' * (3 << 20))", "1", "output limit"),
            ("[sys.stdout.buffer.write(b' ' * 4096) for _ in range(1000)]", "1", "output limit"),
            ("sys.stderr.buffer.write(b' ' * (3 << 20))", "1", "output limit"),
        ]
        for i, (body, limit, expected) in enumerate(cases):
            with self.subTest(body):
                program = self.python(
                    f"writer{i}",
                    "signal.signal(signal.SIGXFSZ, signal.SIG_IGN)\n"
                    f"sys.stdout.buffer.write(b'5 8\\n')\n{body}\nsys.stdout.flush()\n",
                )
                got = self.verdicts(program, "--output", limit)
                self.assertEqual([v for v, _ in got], [expected] * 2, got)

    def test_limits_at_their_edges(self):
        # 1.2 s of CPU under a limit of 1.5 s: the limit is not rounded down to a second, and
        # the verdict is on the CPU time measured, whatever the wall-clock time it takes.
        burner = self.python("burner", "while time.process_time() < 1.2:\n    pass\nprint('5 8')\n")
        self.assertEqual(
            self.verdicts(burner, "--time", "1.5", "--wall", "60"), [("accepted", "")] * 2
        )
        # Killed at the wall-clock limit, not at the CPU limit's length of wall time.
        sleeper = self.program("sleeper", "#!/bin/sh\nexec sleep 60\n")
        for t in self.judge(sleeper, "--time", "0.5", "--wall", "2"):
            self.assertEqual(t["verdict"], "time limit")
            self.assertGreaterEqual(t["wall_seconds"], 2)
        # Status 1 near the address-space limit is the program's answer, not a memory limit.
        source = os.path.join(self.tmp, "one.cpp")
        with open(source, "w") as f:
            f.write(
                "#include <cstdlib>\n#include <cstring>\nint main() { char *p = (char *)"
                "std::malloc(40 << 20); if (p) std::memset(p, 1, 40 << 20); return 1; }\n"
            )
        one = os.path.join(self.tmp, "one")
        subprocess.run([compiler(), "-O0", "-o", one, source], check=True)
        got = self.verdicts(one, "--memory", "64", "--no-cgroup")
        self.assertEqual([v for v, _ in got], ["wrong answer"] * 2, got)

    def test_peaks_and_cpu_from_the_files_of_each_cgroup_version(self):
        from kit import judging

        folder = os.path.join(self.tmp, "group")
        os.mkdir(folder)
        for name, text in (
            ("memory.peak", "1000\n"),
            ("memory.current", "500\n"),  # what is left after the run, not its peak
            ("memory.usage_in_bytes", "700\n"),
            ("memory.events", "low 0\nhigh 0\nmax 3\noom 1\noom_kill 1\n"),
            ("memory.max_usage_in_bytes", "2000\n"),
            ("memory.oom_control", "oom_kill_disable 0\nunder_oom 0\noom_kill 0\n"),
            ("cpu.stat", "usage_usec 1500000\nuser_usec 1000000\nsystem_usec 500000\n"),
            ("cpuacct.usage", "2500000000\n"),
        ):
            with open(os.path.join(folder, name), "w") as f:
                f.write(text)
        self.assertEqual(judging.peak_and_killed(folder, True), (1000, True))
        self.assertEqual(judging.peak_and_killed(folder, False), (2000, False))
        self.assertEqual(judging.cpu_seconds(folder, True), 1.5)
        self.assertEqual(judging.cpu_seconds(folder, False), 2.5)

    def test_what_cannot_be_run_and_what_is_not_judges(self):
        tmpdir = os.path.join(self.tmp, "tmpdir")
        os.mkdir(tmpdir)
        env = dict(os.environ, TMPDIR=tmpdir)
        # Folders named like judge's own are the user's: kept, even a test set being judged.
        mine = os.path.join(tmpdir, "judge-2024-results")
        os.mkdir(mine)
        kept = os.path.join(tmpdir, "judge-99999")
        shutil.copytree(self.set, kept)
        # What a judge that died left, its record naming a process that is gone: removed.
        gone = subprocess.Popen(["true"])
        gone.wait()
        stale = os.path.join(tmpdir, f"judge-{gone.pid}-abc")
        os.mkdir(stale)
        with open(os.path.join(stale, ".judge-record"), "w") as f:
            json.dump({"pid": gone.pid, "start": 1, "groups": []}, f)
        self.assertEqual(self.verdicts(self.right, env=env, folder=kept), [("accepted", "")] * 2)
        self.assertEqual(sorted(os.listdir(tmpdir)), ["judge-2024-results", "judge-99999"])
        self.assertEqual(folder_bytes(kept), folder_bytes(self.set))
        # Found missing before any test runs: one line, status 2.
        truncated = os.path.join(self.tmp, "truncated")
        with open(os.path.join(BUILD, "bin", "fracprod_closed"), "rb") as f:
            head = f.read(200)
        with open(truncated, "wb") as f:
            f.write(head)
        os.chmod(truncated, 0o755)
        for program, piece in (
            (
                self.program("nointerpreter", "#!/nonexistent/python3\n"),
                "interpreter /nonexistent/python3 is missing",
            ),
            (truncated, "corrupt ELF"),
            (self.program("noheader", "echo 5 8\n"), "neither an ELF program nor a script"),
        ):
            with self.subTest(piece):
                p = subprocess.run(
                    [
                        sys.executable,
                        os.path.join(ROOT, "tools", "judge"),
                        "fracprod",
                        program,
                        self.set,
                    ],
                    capture_output=True,
                )
                self.assertEqual(
                    (p.returncode, p.stdout, p.stderr.count(b"\n")), (2, b"", 1), p.stderr
                )
                self.assertIn(piece, p.stderr.decode())
        # An interpreter of the caller's, outside the sandbox's view: a verdict with the reason.
        shell = os.path.abspath(os.path.join(self.tmp, "myshell"))
        shutil.copy("/bin/sh", shell)
        script = self.program("private", f"#!{shell}\necho 5 8\n")
        got = self.verdicts(script)
        self.assertEqual([v for v, _ in got], ["run-time error"] * 2, got)
        self.assertIn("cannot be run: ", got[0][1])
        got = self.verdicts(script, "--no-isolation")
        self.assertEqual([v for v, _ in got], ["accepted"] * 2, got)


def socket_listening():
    import socket

    server = socket.socket()
    server.bind(("127.0.0.1", 0))
    server.listen(8)
    return server


def bench(*args):
    p = subprocess.run(
        [
            sys.executable,
            os.path.join(ROOT, "bench", "run"),
            "--build",
            BUILD,
            "--no-charts",
            *args,
        ],
        stdout=subprocess.PIPE,
        stderr=subprocess.PIPE,
        timeout=600,
    )
    return p.returncode, p.stdout.decode(), p.stderr.decode()


def read_row(path, case):
    with open(path, newline="") as f:
        return next(r for r in csv.DictReader(f) if r["case"] == case)


class Bench(unittest.TestCase):
    FIGURES = os.path.join(ROOT, "bench", "figures.csv")

    def figures_copy(self, tmp):
        path = os.path.join(tmp, "figures.csv")
        with open(self.FIGURES, "rb") as f, open(path, "wb") as out:
            out.write(f.read())
        return path

    def lines(self, path):
        with open(path, "rb") as f:
            return f.read().splitlines(keepends=True)

    def test_a_partial_run_replaces_its_own_rows_only(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = self.figures_copy(tmp)
            before = self.lines(path)
            status, out, _ = bench(
                "tiersum_startup",
                "fracprod_closed_startup",
                "-r",
                "2",
                "--csv",
                path,
                "--max-load",
                "1000",
            )
            self.assertEqual(status, 0, out)
            after = self.lines(path)
            self.assertEqual(len(before), len(after))
            changed = [a for b, a in zip(before, after) if a != b]
            self.assertEqual(
                sorted(line.split(b",")[1] for line in changed),
                [b"fracprod_closed_startup", b"tiersum_startup"],
            )
            row = read_row(path, "tiersum_startup")
            self.assertEqual(
                (row["runs"], row["status"], row["answer"], row["busy"]), ("2", "2", "ok", "")
            )
            for field in (
                "wall_min_s",
                "wall_median_s",
                "wall_max_s",
                "user_median_s",
                "sys_max_s",
                "load_end",
            ):
                float(row[field])
            self.assertLessEqual(float(row["wall_min_s"]), float(row["wall_max_s"]))

    def test_no_figure_or_a_busy_one_never_replaces_a_measured_row(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = self.figures_copy(tmp)
            before = self.lines(path)
            status, out, _ = bench("fracprod_stepwise_10000000", "--timeout", "0.01", "--csv", path)
            self.assertEqual(status, 1, out)
            self.assertIn("TIMEOUT", out)
            status, out, _ = bench("tiersum_startup", "-r", "1", "--csv", path, "--max-load", "0")
            self.assertEqual(status, 0, out)
            self.assertIn("busy", out)
            self.assertEqual(self.lines(path), before)
            # A busy row where there was none is kept, marked, and left out of the table.
            with open(path, "wb") as f:
                f.writelines(line for line in before if b"tiersum_startup" not in line)
            status, out, _ = bench("tiersum_startup", "-r", "1", "--csv", path, "--max-load", "0")
            row = read_row(path, "tiersum_startup")
            self.assertEqual(row["busy"], "busy")
            with open(os.path.join(tmp, "figures.md")) as f:
                table = f.read()
            self.assertNotIn("| tiersum_startup |", table)
            self.assertIn("left out as measured while busy: tiersum_startup", table)

    def test_the_readme_table_is_the_figures_files(self):
        sys.path.insert(0, os.path.join(ROOT, "bench"))
        import plot

        with open(os.path.join(ROOT, "README.md")) as f:
            readme = f.read()
        with open(self.FIGURES, newline="") as f:
            rows = list(csv.DictReader(f))
        self.assertEqual(plot.readme_table(readme), plot.markdown_table(rows))

    def test_json_rows_have_one_type_per_field(self):
        with tempfile.TemporaryDirectory() as tmp:
            status, out, _ = bench(
                "tiersum_startup",
                "fracprod_stepwise_10000000",
                "--timeout",
                "0.01",
                "-r",
                "1",
                "--json",
                "--csv",
                os.path.join(tmp, "f.csv"),
            )
            self.assertEqual(status, 1)
            rows = json.loads(out)
            self.assertEqual(
                [r["case"] for r in rows], ["fracprod_stepwise_10000000", "tiersum_startup"]
            )
            for field in rows[0]:
                self.assertEqual(len({type(r[field]) for r in rows}), 1, field)
            self.assertEqual(
                (rows[0]["runs"], rows[0]["wall_median_s"], rows[0]["answer"]), (0, 0.0, "TIMEOUT")
            )

    def test_options_anywhere_and_unknown_options_named(self):
        status, out, _ = bench("--list", "fracprod_closed", "-r", "5", "tiersum")
        self.assertEqual(status, 0)
        self.assertIn("fracprod_closed_1e18", out)
        self.assertIn("tiersum_max", out)
        status, out, err = bench("--bogus")
        self.assertEqual(
            (status, out, err), (2, "", "bench: unknown option --bogus (see bench/run --help)\n")
        )


class NothingInstalledUnasked(unittest.TestCase):
    """Without gnuplot or AFL++, bench and the fuzzing script say so and install nothing."""

    def fake_path(self, tmp, *programs):
        """A PATH of the given programs only, and an apt-get and a sudo that note being run."""
        folder = os.path.join(tmp, "bin")
        os.mkdir(folder)
        for name in programs:
            os.symlink(shutil.which(name), os.path.join(folder, name))
        for name in ("apt-get", "sudo"):
            with open(os.path.join(folder, name), "w") as f:
                f.write(f"#!/bin/sh\necho {name} >> {tmp}/installers\n")
            os.chmod(os.path.join(folder, name), 0o755)
        return folder

    def test_bench_without_gnuplot_draws_no_charts_and_carries_on(self):
        with tempfile.TemporaryDirectory() as tmp:
            env = dict(os.environ, PATH=self.fake_path(tmp, "sh"))
            p = subprocess.run(
                [
                    sys.executable,
                    os.path.join(ROOT, "bench", "run"),
                    "--build",
                    BUILD,
                    "tiersum_startup",
                    "fracprod_closed_1000",
                    "-r",
                    "1",
                    "--max-load",
                    "1000",
                    "--csv",
                    os.path.join(tmp, "f.csv"),
                    "--charts",
                    os.path.join(tmp, "charts"),
                ],
                capture_output=True,
                env=env,
                timeout=300,
            )
            self.assertEqual(p.returncode, 0, p.stderr)
            self.assertEqual(
                p.stderr.decode(),
                "bench: gnuplot is missing, so no charts are drawn (bench/run "
                "--install-missing installs it, or: apt-get install gnuplot-nox)\n",
            )
            self.assertFalse(os.path.exists(os.path.join(tmp, "installers")))
            self.assertFalse(os.path.exists(os.path.join(tmp, "charts")))

    def test_fuzzing_without_afl_is_misuse(self):
        with tempfile.TemporaryDirectory() as tmp:
            env = dict(os.environ, PATH=self.fake_path(tmp, "dirname", "nproc", "grep", "id"))
            p = subprocess.run(
                ["/bin/bash", os.path.join(ROOT, "fuzz", "run.sh"), "5", "tiersum"],
                capture_output=True,
                env=env,
                timeout=60,
            )
            self.assertEqual((p.returncode, p.stdout), (2, b""))
            self.assertEqual(
                p.stderr,
                b"fuzz: AFL++ is missing; fuzz/run.sh --install-missing installs it "
                b"(or: apt-get install afl++)\n",
            )
            self.assertFalse(os.path.exists(os.path.join(tmp, "installers")))


class WithoutGoogleTest(unittest.TestCase):
    def test_the_test_step_says_the_tests_are_off(self):
        with tempfile.TemporaryDirectory() as tmp:
            cmake = os.path.join(os.path.dirname(os.environ.get("CTEST", "ctest")), "cmake")
            configured = subprocess.run(
                [
                    cmake if os.path.isabs(cmake) else "cmake",
                    "-S",
                    ROOT,
                    "-B",
                    tmp,
                    "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON",
                ],
                capture_output=True,
                timeout=300,
            )
            self.assertEqual(configured.returncode, 0, configured.stderr)
            self.assertIn(b"Tests are off: GoogleTest was not found", configured.stderr)
            # As the test presets run it: finding no tests at all is an error.
            p = subprocess.run(
                [os.environ.get("CTEST", "ctest"), "--test-dir", tmp, "--no-tests=error"],
                stdout=subprocess.PIPE,
                stderr=subprocess.STDOUT,
                timeout=300,
            )
            out = p.stdout.decode()
            self.assertEqual(p.returncode, 0, out)
            self.assertRegex(
                out.strip().splitlines()[-1],
                r"^\s+\d+ - tests are off: GoogleTest was not found \(Debian: apt-get install libgtest-dev\) "
                r"\(Disabled\)$",
            )


class Labels(unittest.TestCase):
    def test_a_label_selects_one_problems_tests(self):
        ctest = os.environ.get("CTEST", "ctest")
        listing = subprocess.run(
            [ctest, "--test-dir", BUILD, "-N", "--show-only=json-v1"],
            capture_output=True,
            check=True,
        ).stdout
        labels = {}
        for t in json.loads(listing)["tests"]:
            found = [p["value"] for p in t.get("properties", []) if p["name"] == "LABELS"]
            labels[t["name"].split()[0]] = found[0] if found else []
        for name, given in labels.items():
            # The slow tests carry the label large besides their problem's.
            self.assertEqual(
                len([g for g in given if g != "large"]), 1, f"{name} has labels {given}"
            )
            labels[name] = [g for g in given if g != "large"]
        trinomial = sorted(name for name, given in labels.items() if given == ["trinomial"])
        self.assertIn("Programs/Malformed.CleanAnswerOrBadInput/trinomial", trinomial)
        for name in trinomial:
            self.assertTrue(name.startswith("Trinomial.") or name.endswith("/trinomial"), name)
        self.assertEqual(
            sorted(n for n in labels if n.startswith("Trinomial.")),
            [n for n in trinomial if not n.endswith("/trinomial")],
        )


# The README's `console` blocks are terminal sessions, and each is run here: a line "$ COMMAND" is
# run by bash from the top of the tree (with build/ the build under test, /tmp/ a scratch folder),
# and the lines up to the next "$ " line are its standard output and error, byte for byte. A line
# "<!-- example may differ: times -->" right before a block lets numbers with a decimal point (times,
# memory) and the spaces that align them differ; "<!-- example not run: WHY -->" skips a block.
# Tier sum in Python, exact (the sum of the header of tiersum/tiersum.cpp), and with its loop one
# pass short: an off-by-one a setter might make.
TIERSUM_PY = """import sys

n, m = map(int, sys.stdin.read().split())
s = sum(25 * i * (n + 1 - i) for i in range(1, n + 1))
t = n * (n + 1) // 2
q, r = divmod(m, n)
if r == 0:
    a = s + 16 * (n + 1) + 32 * t + t * (10 - 2 * q)
else:
    a = s + 16 * (n + 1) + 32 * t + t * (8 - 2 * q) + 2 * (r + 1) * (n - r) + (n - r) * (n - r - 1)
print(a % 2**64)
"""
TIERSUM_OFF_PY = TIERSUM_PY.replace("range(1, n + 1)", "range(1, n)")


class Stress(unittest.TestCase):
    """stress on planted faults, in Python and in a copy of a solver's source, and judge on sources
    (made as a solver builds alone, a compile error a verdict). The programs are written into a
    folder of the class's own, and the tools run with a TMPDIR there, so that what they leave
    behind can be seen."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="sources-test-", dir=BUILD)
        cls.scratch = os.path.join(cls.tmp, "tmp")
        os.mkdir(cls.scratch)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def source(self, name, text):
        path = os.path.join(self.tmp, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def run_tool(self, name, *args):
        p = subprocess.run(
            [sys.executable, os.path.join(ROOT, "tools", name), *args, "--build", BUILD],
            capture_output=True,
            timeout=600,
            env=dict(os.environ, TMPDIR=self.scratch),
        )
        self.assertEqual(os.listdir(self.scratch), [], "left behind in TMPDIR")
        return p.returncode, p.stdout.decode(), p.stderr.decode()

    def test_a_source_is_judged_and_one_that_does_not_compile_is_a_verdict(self):
        tests = os.path.join(self.tmp, "tiersum-tests")
        os.makedirs(tests, exist_ok=True)
        for i, (instance, answer) in enumerate([("3 7\n", "540\n"), ("10 3\n", "7974\n")]):
            for ext, data in (("in", instance), ("out", answer)):
                with open(os.path.join(tests, f"{i + 1:02d}.{ext}"), "w") as f:
                    f.write(data)
        with open(os.path.join(ROOT, "tiersum", "tiersum.cpp")) as f:
            cpp = f.read()
        # (source name, text, status, [(verdict, a piece of the reason)] a test)
        cases = [
            ("exact.py", TIERSUM_PY, 0, [("accepted", "")] * 2),
            (
                "short.py",
                TIERSUM_OFF_PY,
                1,
                [("wrong answer", "where the expected answer gives")] * 2,
            ),
            ("own.py", "#!/bin/false\n" + TIERSUM_PY, 0, [("accepted", "")] * 2),
            ("syntax.py", "def f(:\n", 1, [("compile error", "syntax.py:1: SyntaxError")] * 2),
            ("copy.cpp", cpp, 0, [("accepted", "")] * 2),
            (
                "broken.cpp",
                "int main() {\n  return x;\n}\n",
                1,
                [("compile error", "broken.cpp:2:10: error: ")] * 2,
            ),
        ]
        for name, text, status, verdicts in cases:
            with self.subTest(source=name):
                code, out, err = self.run_tool(
                    "judge", "tiersum", self.source(name, text), tests, "--json"
                )
                self.assertEqual((code, err), (status, ""))
                data = json.loads(out)
                self.assertEqual(data["program"], os.path.join(self.tmp, name))
                got = [(t["verdict"], t["reason"]) for t in data["tests"]]
                self.assertEqual([v for v, _ in got], [v for v, _ in verdicts])
                for (_, reason), (_, piece) in zip(got, verdicts):
                    self.assertIn(piece, reason)
                    self.assertNotIn("\n", reason)
        code, out, _ = self.run_tool(
            "judge", "tiersum", os.path.join(self.tmp, "broken.cpp"), tests
        )
        self.assertEqual(code, 1)
        self.assertTrue(out.endswith("broken.cpp: 0 of 2 accepted; compile error 2\n"), out)

    def test_a_planted_off_by_one_is_found_and_shrunk(self):
        code, out, err = self.run_tool(
            "stress", "tiersum", self.source("short.py", TIERSUM_OFF_PY), "--seed", "1"
        )
        self.assertEqual((code, err), (1, ""))
        self.assertEqual(
            out,
            "short.py and tiersum differ (wrong answer) on instance 2 of seed 1, shrunk in 16 runs\n"
            "  drawn by: tools/gen tiersum --kind random --size 2 --seed 547756561\n"
            "  instance:\n"
            "    1 0\n"
            "  short.py  status 0: '74\\n'\n"
            "  tiersum   status 0: '99\\n'\n"
            "  reason: '74' where tiersum gives '99'\n",
        )

    def test_json_of_a_difference_in_a_copied_source(self):
        with open(os.path.join(ROOT, "tiersum", "tiersum.cpp")) as f:
            cpp = f.read()
        right = "2 * (r + 1) * (n - r)"
        self.assertIn(right, cpp)
        planted = self.source("tiersum.cpp", cpp.replace(right, "2 * r * (n - r)"))
        code, out, err = self.run_tool("stress", "tiersum", planted, "--seed", "2", "--json")
        self.assertEqual((code, err), (1, ""))
        data = json.loads(out)
        types = {
            "problem": str,
            "program": str,
            "against": str,
            "seed": int,
            "budget": int,
            "instances": int,
            "outside": int,
            "seconds": float,
            "isolated": bool,
            "difference": dict,
        }
        self.assertEqual({k: type(v) for k, v in data.items()}, types)
        d = data["difference"]
        fields = {"verdict": str, "kind": str, "reason": str, "instance": str, "original": str}
        fields.update(made_by=str, tried=int, runs=int, answers=list)
        self.assertEqual({k: type(v) for k, v in d.items()}, fields)
        self.assertEqual(
            (d["verdict"], d["kind"], d["instance"]), ("wrong answer", "answer", "2 1\n")
        )
        self.assertEqual(
            [(a["name"], a["status"], a["signal"]) for a in d["answers"]],
            [("tiersum.cpp", 0, 0), ("tiersum", 0, 0)],
        )
        for a in d["answers"]:
            self.assertEqual(
                {k: type(v) for k, v in a.items()},
                dict(name=str, status=int, signal=int, stdout=str, stderr=str, cpu_seconds=float),
            )
        self.assertNotEqual(d["answers"][0]["stdout"], d["answers"][1]["stdout"])
        # the original is what its tools/gen command writes
        words = d["made_by"].split()
        self.assertEqual(words[0], "tools/gen")
        self.assertEqual(tool("gen", *words[1:], build=False)[1], d["original"])

    def test_another_right_answer_is_no_difference(self):
        # The dot-product pairs take any pair that makes K: an exact scan in Python agrees with
        # the buckets solver, whose pair is often another; so does a program against itself.
        brute = self.source(
            "pairs.py",
            "import sys\n"
            "t = [int(w) for w in sys.stdin.read().split()]\n"
            "n, k, r = t[0], t[1], list(zip(t[2::2], t[3::2]))\n"
            "hit = [(i, j) for i in range(n) for j in range(i, n)"
            " if r[i][0] * r[j][0] + r[i][1] * r[j][1] == k]\n"
            "if hit:\n"
            "    print(hit[-1][0] + 1, hit[-1][1] + 1)\n",
        )
        for problem, program, against in [
            ("dotpair", brute, []),
            ("cutedge", "cutedge_cover", ["--against", "cutedge_cover"]),
        ]:
            with self.subTest(problem=problem):
                code, out, err = self.run_tool(
                    "stress", problem, program, *against, "--budget", "40", "--json"
                )
                self.assertEqual((code, err), (0, ""))
                data = json.loads(out)
                self.assertEqual((data["instances"], data["difference"]), (40, None))

    def test_a_compile_error_is_a_difference(self):
        code, out, err = self.run_tool(
            "stress", "tiersum", self.source("broken.cpp", "int main() { return x; }\n")
        )
        self.assertEqual((code, err), (1, ""))
        self.assertRegex(out, r"^broken.cpp: compile error: broken.cpp:1:21: error: .*x.*\n$")

    def test_misuse(self):
        cases = [
            (["nosuch", "tiersum"], "unknown problem 'nosuch'"),
            (["tiersum", "tiersum", "--budget", "0"], "--budget must be at least 1"),
            (["tiersum", "/nonexistent/prog"], "/nonexistent/prog is not an executable file"),
            (["tiersum", "tiersum", "--bogus"], "unknown option --bogus (see stress --help)"),
            (["tiersum"], "the following arguments are required: program"),
            (
                ["tiersum", "tiersum", "--against", os.path.join(self.tmp, "none.cpp")],
                "none.cpp is not an executable file",
            ),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                code, out, err = self.run_tool("stress", *args)
                self.assertEqual((code, out), (2, ""))
                self.assertEqual(err.count("\n"), 1, err)
                self.assertTrue(err.startswith("stress: "), err)
                self.assertIn(message, err)


MARK = re.compile(r"<!-- example (may differ|not run): (.*?) -->")
DECIMAL = re.compile(r"\d+\.\d+")


def console_blocks(text):
    """(line number, mark or None, [(command, expected output)]) for each console block."""
    lines, blocks, i = text.split("\n"), [], 0
    while i < len(lines):
        if lines[i].strip() == "```console":
            mark = MARK.search(lines[i - 1]) if i else None
            start, session = i + 1, []
            i += 1
            while lines[i].strip() != "```":
                if lines[i].startswith("$ "):
                    session.append([lines[i][2:], []])
                elif session:
                    session[-1][1].append(lines[i])
                i += 1
            blocks.append(
                (start, mark, [(c, "".join(o + "\n" for o in out)) for c, out in session])
            )
        i += 1
    return blocks


def loosely(text):
    return re.sub(r" +", " ", DECIMAL.sub("#", text))


class Readme(unittest.TestCase):
    def test_every_console_example_prints_what_it_shows(self):
        with open(os.path.join(ROOT, "README.md")) as f:
            blocks = console_blocks(f.read())
        self.assertGreater(len(blocks), 5)
        with tempfile.TemporaryDirectory() as tmp:
            tree, scratch = os.path.join(tmp, "tree"), os.path.join(tmp, "scratch")
            os.mkdir(tree)
            os.mkdir(scratch)
            for entry in os.listdir(ROOT):
                if entry != "build":
                    os.symlink(os.path.join(ROOT, entry), os.path.join(tree, entry))
            os.symlink(os.path.abspath(BUILD), os.path.join(tree, "build"))
            for line, mark, session in blocks:
                if mark and mark.group(1) == "not run":
                    continue
                for command, expected in session:
                    with self.subTest(line=line, command=command):
                        p = subprocess.run(
                            ["bash", "-c", command.replace("/tmp/", scratch + "/") + " 2>&1"],
                            cwd=tree,
                            stdout=subprocess.PIPE,
                            timeout=600,
                        )
                        got = p.stdout.decode().replace(scratch + "/", "/tmp/")
                        if mark and mark.group(1) == "may differ":
                            self.assertEqual(
                                loosely(got), loosely(expected), f"README line {line}:\n{got}"
                            )
                        else:
                            self.assertEqual(got, expected, f"README line {line}")

    def test_the_tools_table_agrees_with_each_help(self):
        with open(os.path.join(ROOT, "README.md")) as f:
            rows = re.findall(r"^\| `((?:tools/|bench/|fuzz/)\S+)( [^`]*)?` \|", f.read(), re.M)
        self.assertGreater(len(rows), 6)
        for command, synopsis in rows:
            with self.subTest(command=command):
                p = subprocess.run(
                    [os.path.join(ROOT, command), "--help"], capture_output=True, timeout=60
                )
                self.assertEqual(p.returncode, 0)
                text = " ".join(p.stdout.decode().split())
                for option in re.findall(r"--[a-z-]+|(?<= )-[a-z]\b", synopsis or ""):
                    self.assertIn(option, text)
                if command.startswith("tools/"):  # the help opens with the same synopsis
                    self.assertIn(
                        os.path.basename(command) + (synopsis or "").replace("\\|", "|"), text
                    )


class Helps(unittest.TestCase):
    def test_every_help_tells_the_statuses_of_an_interrupt(self):
        # SIGINT, SIGTERM and SIGHUP (a closed terminal) end each tool with 128 + the signal.
        commands = [
            "tools/" + t
            for t in (
                "compare",
                "hunt",
                "gen",
                "check",
                "testset",
                "format",
                "judge",
                "validate",
                "stress",
                "package",
            )
        ]
        for command in commands + ["tools/blocks", "tests/mutate", "bench/run", "fuzz/run.sh"]:
            with self.subTest(command=command):
                p = subprocess.run(
                    [os.path.join(ROOT, command), "--help"], capture_output=True, timeout=60
                )
                self.assertEqual(p.returncode, 0)
                for status in ("130", "143", "129"):
                    self.assertIn(status, p.stdout.decode())

    def test_mutate_runs_as_many_mutants_as_its_processors_allow(self):
        # Half the processors it may run on (its affinity, as under taskset), not the machine's.
        mine = sorted(os.sched_getaffinity(0))
        for cpus, jobs in [(mine[:1], 1), (mine[:4], len(mine[:4]) // 2 or 1)]:
            with self.subTest(cpus=len(cpus)):
                p = subprocess.run(
                    [os.path.join(ROOT, "tests", "mutate"), "--help"],
                    capture_output=True,
                    timeout=60,
                    preexec_fn=lambda: os.sched_setaffinity(0, cpus),
                )
                text = " ".join(p.stdout.decode().split())
                self.assertIn(f"(default: half the processors it may run on, 1 to 6: {jobs})", text)


def re_search(pattern, text):
    m = re.search(pattern, text)
    if m is None:
        raise AssertionError(f"no match for {pattern!r} in:\n{text}")
    return m


if __name__ == "__main__":
    unittest.main()
