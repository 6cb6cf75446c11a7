"""The benchmark cases, from each problem's problem.toml (its [bench] cases): a program, an instance
made by tools/gen's generators (problem kind, size, seed) and the answer expected, pinned as a
digest of stdout (the first 16 hex digits of its SHA-256; bench/run shows a case's digest when it
differs, so a new case is pinned by running it). Cases with a series are points of their
problem's chart, one line per series. Every program also gets a case <program>_startup: an empty
input, which measures the start-up cost that the charts mark."""
from kit import facts
from kit.problems import loaded

# The cases in the order of programs.txt, each problem's in the order of its file, then the
# start-up cases.
CASES = loaded(facts.bench_cases)

# The pinned answers: case name -> digest of its stdout.
DIGESTS = {case.name: case.digest for case in CASES}
