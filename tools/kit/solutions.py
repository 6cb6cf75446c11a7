"""Setter solutions: the programs a problem's tests are held against, each with the verdict it
should get (the problem's [[solution]] tables in problem.toml), the verdict a run of a program on
a set of tests comes to, and the time limit the reference's times suggest."""
import math
import os
import subprocess

from . import facts, judging, mutants
from .problems import ROOT, UsageError, reference

FOLDERS = facts.VERDICT_FOLDERS
FOLDER_OF = {
    judging.ACCEPTED: "accepted",
    judging.WRONG: "wrong_answer",
    judging.TIME: "time_limit_exceeded",
}


def folder_of(verdicts):
    """The submissions/ folder of a program whose verdicts on the tests, in order, these are: its
    first failing test's, as a judge of the package format stops at the first one (a memory or
    output limit and a failure are run-time errors there)."""
    for v in verdicts:
        if v != judging.ACCEPTED:
            return FOLDER_OF.get(v, "run_time_error")
    return "accepted"


# The suggested time limit: the reference's largest CPU time times this, rounded up to a tenth of a
# second and at least one second, so that a loaded machine does not time the reference out.
MARGIN = 3


def suggested_limit(cpu_seconds):
    return max(1.0, math.ceil(max(cpu_seconds) * MARGIN * 10) / 10)


def of(problem):
    """[(path, expected verdict)] of the problem's setter solutions."""
    return [
        (os.path.join(ROOT, problem, s.path), s.verdict) for s in facts.problem(problem).solutions
    ]


def build(problem, source, commands, binary):
    """An executable for the setter solution at source, in binary: a C++ source compiled alone with
    the flags the build gives the reference; (binary, None), or (None, why it is not built). Any
    other file is run as it is."""
    if not source.endswith(".cpp"):
        if not os.access(source, os.X_OK):
            return None, f"{source} is neither a C++ source nor an executable file"
        return source, None
    like = f"{problem}/{reference(problem)}.cpp"
    entry = commands.get(like)
    if entry is None:
        raise UsageError(f"{like} is not in the build's compile commands")
    compiler, flags = mutants.compile_line(entry)
    built = subprocess.run(
        [compiler, *flags, source, "-o", binary], cwd=entry["directory"], capture_output=True
    )
    if built.returncode != 0:
        lines = built.stderr.decode(errors="replace").splitlines()
        first = next((line.strip() for line in lines if "error" in line), "")
        return None, f"it does not compile: {first or 'the compiler failed'}"
    return binary, None
