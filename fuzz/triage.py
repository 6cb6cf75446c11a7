"""Summary of a fuzzing run: per program executions, crashes and hangs, each finding re-run.

    python3 fuzz/triage.py BUILD PROGRAM...

A crash input is re-run with symbolized sanitizer output and reported with the first line that says
what went wrong. A hang (a run over afl-fuzz's hang time-out) is re-run with FUZZ_HANG_SECONDS
(default 30): "slow but finishes" when it ends in time; when it does not, the work that the input
asks for by contract decides: a long loop the program must run (tiersum's n passes, n stepwise
factors, ...) or a real hang; each problem's plug-in models that work (<problem>/problem.py, WORK).
Exit status 1 when anything crashed or truly hung.
"""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from kit import plugins  # noqa: E402
from kit.shared import Reader, Stop  # noqa: E402

HANG_SECONDS = float(os.environ.get("FUZZ_HANG_SECONDS", "30"))
# Steps a second that even the sanitized, instrumented build manages: a run that asks for fewer
# steps than the re-run's time-out allows and still does not end is a real hang.
STEPS_PER_SECOND = 3e7


def asked_work(program, data):
    """The steps the program's contract asks for on the input, by the work model of its problem's
    plug-in (<problem>/problem.py, WORK); reads that fail end the run at once."""
    try:
        return plugins.work(program)(Reader(data))
    except Stop:
        return 1


def name(path):
    return os.path.basename(path).split(",")[0]


def preview(data, limit=60):
    text = repr(data[:limit])[2:-1]
    return f"'{text}'" + (f"... ({len(data)} bytes)" if len(data) > limit else "")


def stats(out_dir):
    values = {}
    try:
        with open(os.path.join(out_dir, "fuzzer_stats")) as f:
            for line in f:
                key, _, value = line.partition(":")
                values[key.strip()] = value.strip()
    except OSError:
        pass
    return values


def findings(out_dir, kind):
    folder = os.path.join(out_dir, kind)
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.startswith("id:"))


def run(binary, data, seconds, env):
    try:
        p = subprocess.run([binary], input=data, capture_output=True, timeout=seconds, env=env)
        return p.returncode, p.stderr.decode(errors="replace")
    except subprocess.TimeoutExpired:
        return None, ""


def crash_line(status, err):
    """What went wrong, in one line: the sanitizer's verdict, an uncaught exception, or the signal."""
    if status is None:
        return "does not finish when re-run"
    for marker in ("ERROR: AddressSanitizer", "runtime error:", "terminate called", "SUMMARY:"):
        for line in err.splitlines():
            if marker in line:
                return line.strip()
    if status < 0:
        return f"killed by signal {-status}"
    return f"does not reproduce (status {status})"


def triage_crash(program, binary, data):
    """(verdict, whether it fails the run) of a crash input, re-run with symbolized reports."""
    env = dict(
        os.environ,
        ASAN_OPTIONS="symbolize=1:detect_leaks=0:allocator_may_return_null=1:"
        "max_allocation_size_mb=2048",
        UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1",
    )
    return crash_line(*run(binary, data, HANG_SECONDS, env)), True


def triage_hang(program, binary, data):
    """(verdict, whether it fails the run) of a hang input, re-run with the long time-out."""
    work = asked_work(program, data)
    status, _ = run(binary, data, HANG_SECONDS, os.environ)
    if status is not None:
        note = ", more time than that asks for" if work < STEPS_PER_SECOND else ""
        return f"slow but finishes (status {status}); asks ~{work:.2g} steps{note}", False
    if work >= HANG_SECONDS * STEPS_PER_SECOND:
        return (
            f"does not finish in {HANG_SECONDS:g} s; a long loop by contract (~{work:.2g} steps)",
            False,
        )
    return f"REAL HANG: does not finish in {HANG_SECONDS:g} s, asks ~{work:.2g} steps", True


def main():
    build, programs = sys.argv[1], sys.argv[2:]
    jobs = int(os.environ.get("FUZZ_JOBS", "4"))
    rows, lines, failed = [], [], False
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for program in programs:
            out_dir = os.path.join(build, "findings", program, "default")
            binary = os.path.join(build, "bin", program)
            s = stats(out_dir)
            if not s:
                log = os.path.join(build, "findings", program + ".log")
                rows.append((program, "-", "-", "-", "-", f"afl-fuzz did not run: see {log}"))
                failed = True
                continue
            found = [
                (kind, path)
                for kind, folder in (("crash", "crashes"), ("hang", "hangs"))
                for path in findings(out_dir, folder)
            ]
            rows.append(
                (
                    program,
                    s.get("execs_done", "?"),
                    s.get("execs_per_sec", "?"),
                    s.get("saved_crashes", "?"),
                    s.get("saved_hangs", "?"),
                    out_dir if found else "",
                )
            )
            for kind, path in found:
                with open(path, "rb") as f:
                    data = f.read()
                triage = triage_crash if kind == "crash" else triage_hang
                head = f"  {program}: {kind} {name(path)} {preview(data)}: "
                lines.append((head, pool.submit(triage, program, binary, data)))
        header = ("program", "execs", "execs/s", "crashes", "hangs", "findings")
        widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(5)]
        print()
        for row in [header] + rows:
            print("  ".join(str(v).ljust(w) for v, w in zip(row, widths)) + "  " + row[5])
        for head, job in lines:
            verdict, bad = job.result()
            failed |= bad
            print(head + verdict)
    print(
        "fuzz: " + ("FAILED (a crash or a real hang above)" if failed else "no crash, no real hang")
    )
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
