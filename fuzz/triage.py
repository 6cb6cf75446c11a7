"""Summary of a fuzzing run: per program executions, crashes and hangs, each finding re-run.

    python3 fuzz/triage.py BUILD PROGRAM...

A crash input is re-run with symbolized sanitizer output and reported with the first line that says
what went wrong. A hang (a run over afl-fuzz's hang time-out) is re-run with FUZZ_HANG_SECONDS
(default 30): "slow but finishes" when it ends in time; when it does not, the work that the input
asks for by contract decides: a long loop the program must run (tiersum's n passes, n stepwise
factors, ...) or a real hang. Exit status 1 when anything crashed or truly hung.
"""
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from kit import facts  # noqa: E402

HANG_SECONDS = float(os.environ.get("FUZZ_HANG_SECONDS", "30"))
# Steps a second that even the sanitized, instrumented build manages: a run that asks for fewer
# steps than the re-run's time-out allows and still does not end is a real hang.
STEPS_PER_SECOND = 3e7

WHITESPACE = b" \t\n\v\f\r"


class Stop(Exception):
    """The program's next read fails: missing, not a number, or outside its width."""


class Reader:
    """Formatted extraction as the programs do it: whitespace skipped, optional sign, decimal
    digits, a value outside the width fails, an unsigned kind negates a leading minus."""

    def __init__(self, data):
        self.data, self.pos = data, 0

    def _token(self):
        d, i = self.data, self.pos
        while i < len(d) and d[i] in WHITESPACE:
            i += 1
        j = i + 1 if i < len(d) and d[i] in b"+-" else i
        k = j
        while k < len(d) and 48 <= d[k] <= 57:
            k += 1
        if k == j:
            raise Stop()
        self.pos = k
        return int(d[i:k])

    def signed(self, bits):
        v = self._token()
        if not -(1 << (bits - 1)) <= v < 1 << (bits - 1):
            raise Stop()
        return v

    def unsigned(self, bits):
        v = self._token()
        if abs(v) >= 1 << bits:
            raise Stop()
        return v % (1 << bits)

    def s32(self):
        return self.signed(32)

    def s64(self):
        return self.signed(64)

    def u32(self):
        return self.unsigned(32)

    def u64(self):
        return self.unsigned(64)


# Stick costs of the digits 0 .. 9.
STICKS = [6, 2, 5, 5, 4, 5, 6, 3, 7, 6]


def most(program, token):
    """The largest value of the token the program accepts, from its problem's file."""
    return next(b.most for b in facts.bounds(program) if b.token == token and b.most is not None)


def stickmax_table(r):
    n, m = r.s32(), r.s32()
    for _ in range(m):
        r.s32()
    return 10 * n if 0 <= n <= most("stickmax_table", "N") else 1


def stickmax_layered(r):
    n, m = r.s32(), r.s32()
    digits = [r.s32() for _ in range(m)]
    if n > most("stickmax_layered", "N") or any(not 0 <= d <= 9 for d in digits):
        return 1
    nonzero = min((STICKS[d] for d in digits if d != 0), default=1000001000)
    least = min((STICKS[d] for d in digits), default=1000001000)
    layers = (n - nonzero) // least if n - nonzero > 0 else 0
    costs = [
        STICKS[d] for i, d in enumerate(digits) if i == 0 or STICKS[d] != STICKS[digits[i - 1]]
    ]
    return layers * max(len(costs), 1) * 1600 + layers * len(digits)


def dotpair(component, most):
    def work(r):
        n = r.s32()
        r.s64()
        if not 0 < n <= most:
            return 1
        for _ in range(2 * n):
            component(r)
        return n * n + 449 * 449

    return work


def fracprod_stepwise(r):
    return 40 * max(r.s64(), 0)  # one Euclid run a factor


def fracprod_deferred(r):
    return min(r.u64(), 34)


def rankweight(r):
    n = r.s32()
    for _ in range(n):
        r.s32()
    return max(n, 0) * max(n, 2).bit_length() + 64


def cutedge_cover(r):
    n, m = r.s32(), r.s32()
    for _ in range(2 * m):
        r.s32()
    return max(n, 0) + max(m, 0)


def trinomial(r):
    n, k = r.u32(), r.u32()
    return n + 100 * min(k // 2 + 1, n + 1)  # the table, then two coefficients a term


def treebalance(r):
    n = r.s32()
    for _ in range(n - 1):
        r.s64()
    for _ in range(n):
        r.s32()
    return max(n, 0)


def tiersum(r):
    n, _ = r.u64(), r.u64()
    return n if n <= most("tiersum", "n") else 1


# The steps each program's contract asks for on an input (reads that fail end the run at once).
WORK = {
    "stickmax_table": stickmax_table,
    "stickmax_layered": stickmax_layered,
    "dotpair_buckets": dotpair(Reader.s32, most("dotpair_buckets", "n")),
    "dotpair_scan": dotpair(Reader.u32, most("dotpair_scan", "n")),
    "fracprod_closed": lambda r: 1,
    "fracprod_stepwise": fracprod_stepwise,
    "fracprod_deferred": fracprod_deferred,
    "rankweight": rankweight,
    "cutedge_cover": cutedge_cover,
    "trinomial": trinomial,
    "treebalance": treebalance,
    "tiersum": tiersum,
}


def asked_work(program, data):
    try:
        return WORK[program](Reader(data))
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
