#!/usr/bin/env python3
"""What the sandbox costs judge a test: judge runs a solver that answers at once on a test set of
many small tests (the product fraction, n = 3), in its sandbox and with --no-isolation, the two
interleaved, and prints for each the median over the rounds of judge's whole time a test and of
the wall time judge measures a test (from the start of the run to its end), with the load average.

  bench/judge_start.py [-b BUILD] [--tests N] [--rounds R] [--json]   (default 200 tests, 5 rounds)
"""
import json
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tools"))

from kit import process  # noqa: E402
from kit.cli import Parser  # noqa: E402
from kit.problems import DEFAULT_BUILD, UsageError, binary  # noqa: E402

MODES = (("sandboxed", []), ("not sandboxed", ["--no-isolation"]))


def judge_once(program, folder, options):
    """(judge's whole seconds, [wall seconds of each test])."""
    start = time.perf_counter()
    proc = process.popen(
        [sys.executable, os.path.join(ROOT, "tools", "judge"), "fracprod", program, folder]
        + ["--json", *options],
        stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL,
    )
    out, _ = proc.communicate()
    status = proc.returncode
    seconds = time.perf_counter() - start
    if status != 0:
        raise UsageError(f"judge ended with status {status}: {out.decode()[:200]}")
    return seconds, [t["wall_seconds"] for t in json.loads(out)["tests"]]


def main():
    ap = Parser("judge_start.py", __doc__)
    ap.add_argument("-b", "--build", default=DEFAULT_BUILD, help="build folder (default build/)")
    ap.add_argument("--tests", type=int, default=200, help="tests in the set (default 200)")
    ap.add_argument("--rounds", type=int, default=5, help="runs of each mode (default 5)")
    ap.add_argument("--json", action="store_true", help="print one JSON object for scripts")
    args = ap.parse()
    if args.tests < 1 or args.rounds < 1:
        raise UsageError("--tests and --rounds must be at least 1")
    program = binary(args.build, "fracprod_closed")
    if not os.access(program, os.X_OK):
        raise UsageError(f"{program} is not built")
    folder = tempfile.mkdtemp(prefix="judge-start-bench-")
    try:
        for i in range(args.tests):
            for ext, data in (("in", b"3"), ("out", b"5 8")):
                with open(os.path.join(folder, f"{i + 1:03d}.{ext}"), "wb") as f:
                    f.write(data)
        load_start = os.getloadavg()[0]
        whole = {m: [] for m, _ in MODES}
        walls = {m: [] for m, _ in MODES}
        for _ in range(args.rounds):
            for mode, options in MODES:
                seconds, tests = judge_once(program, folder, options)
                whole[mode].append(seconds / args.tests)
                walls[mode].append(statistics.median(tests))
        load_end = os.getloadavg()[0]
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    rows = {
        m: {
            "judge_ms_a_test": round(statistics.median(whole[m]) * 1000, 2),
            "run_wall_ms_median": round(statistics.median(walls[m]) * 1000, 2),
        }
        for m, _ in MODES
    }
    machine = f"{platform.machine()}, {os.cpu_count()} logical cores"
    if args.json:
        print(
            json.dumps(
                {
                    "tests": args.tests,
                    "rounds": args.rounds,
                    "machine": machine,
                    "load": [load_start, load_end],
                    "modes": rows,
                },
                indent=1,
            )
        )
        return 0
    print(
        f"{args.tests} tests, {args.rounds} rounds, {machine}, "
        f"load average {load_start:.2f} to {load_end:.2f}"
    )
    print(f"{'':15} {'judge ms a test':>16} {'run wall ms':>12}")
    for m, _ in MODES:
        print(f"{m:15} {rows[m]['judge_ms_a_test']:16.2f} {rows[m]['run_wall_ms_median']:12.2f}")
    cost = rows["sandboxed"]["judge_ms_a_test"] - rows["not sandboxed"]["judge_ms_a_test"]
    print(f"the sandbox costs {cost:.2f} ms a test")
    return 0


if __name__ == "__main__":
    process.main("judge_start.py", main)
